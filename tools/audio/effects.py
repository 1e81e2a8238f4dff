"""The game's short sounds: the death puff, the jump and the looping invincibility sparkle."""
import numpy as np

from dsp import RATE, decay_env, fade_tail, fft_filter, one_pole_lowpass, rng, samples, time_axis


def explode():
    """A soft crayon-dust puff: a breathy noise burst closing down, over a low thump and a pop."""
    n = samples(0.7)
    t = time_axis(n)
    noise = rng(11).standard_normal(n)
    cutoff = 300 + 5200 * np.exp(-t / 0.07)
    breath = one_pole_lowpass(one_pole_lowpass(noise, cutoff), cutoff)
    breath *= decay_env(n, 0.006, 0.16) * 2.2
    thump_freq = 45 + 120 * np.exp(-t / 0.05)
    thump = np.sin(2 * np.pi * np.cumsum(thump_freq) / RATE) * decay_env(n, 0.002, 0.09)
    pop_freq = 900 * np.exp(-t / 0.03) + 300
    pop = np.sin(2 * np.pi * np.cumsum(pop_freq) / RATE) * decay_env(n, 0.001, 0.02) * 0.35
    mix = 0.55 * breath + 0.6 * thump + pop
    return fade_tail(fft_filter(mix, low_hz=35, slope_hz=10), 0.08)


def jump():
    """A springy rising 'boing': a soft square sweeping up an octave and a half."""
    n = samples(0.26)
    t = time_axis(n)
    freq = 260 * 2 ** (1.6 * (1 - np.exp(-t / 0.06)))
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    tone = np.sin(phase) + 0.3 * np.sin(3 * phase) + 0.1 * np.sin(5 * phase)
    env = decay_env(n, 0.004, 0.09)
    return fade_tail(0.6 * tone * env, 0.03)

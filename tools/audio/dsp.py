"""Sample-level building blocks shared by every sound: envelopes, filters, noise, panning.

All buffers are float64 numpy arrays at RATE samples per second; stereo buffers
have shape (n, 2). Randomness always comes from a seeded generator, so every run
renders the same samples.
"""
import numpy as np

RATE = 44100


def seconds(n):
    return n / RATE


def samples(t):
    return int(round(t * RATE))


def time_axis(n):
    return np.arange(n) / RATE


def rng(seed):
    return np.random.default_rng(seed)


def adsr(n, attack, decay, sustain, release, hold=None):
    """Attack/decay/sustain envelope held for `hold` seconds, then released over `release`."""
    hold = seconds(n) - release if hold is None else hold
    t = time_axis(n)
    env = np.where(t < attack, t / max(attack, 1e-6),
                   sustain + (1 - sustain) * np.exp(-(t - attack) / max(decay, 1e-6)))
    after = t > hold
    if after.any():
        level_at_hold = np.interp(hold, t, env)
        env[after] = level_at_hold * np.exp(-(t[after] - hold) / max(release / 4, 1e-6))
    return env


def decay_env(n, attack, tau):
    """Percussive envelope: a short linear rise, then exponential decay with time constant tau."""
    t = time_axis(n)
    rise = np.clip(t / max(attack, 1e-6), 0, 1)
    return rise * np.exp(-t / tau)


def fade_tail(x, fade_s):
    """Fades the last fade_s seconds to zero so that a sound never ends with a click."""
    m = min(len(x), samples(fade_s))
    if m > 0:
        x[-m:] *= np.linspace(1, 0, m) ** 2
    return x


def one_pole_lowpass(x, cutoff_hz):
    """Gentle 6 dB/oct low-pass for short sounds; cutoff may vary per sample (an array)."""
    a = np.broadcast_to(np.exp(-2 * np.pi * np.asarray(cutoff_hz, dtype=float) / RATE), x.shape)
    y = np.empty_like(x)
    state = 0.0
    for i, (value, coef) in enumerate(zip(x.tolist(), a.tolist())):
        state = (1 - coef) * value + coef * state
        y[i] = state
    return y


def fft_filter(x, low_hz=None, high_hz=None, slope_hz=50.0):
    """Zero-phase band filter done in the frequency domain with soft edges (circular)."""
    n = len(x)
    spectrum = np.fft.rfft(x, axis=0)
    f = np.fft.rfftfreq(n, 1 / RATE)
    gain = np.ones_like(f)
    if low_hz is not None:
        gain *= 1 / (1 + np.exp(-(f - low_hz) / slope_hz))
    if high_hz is not None:
        gain *= 1 / (1 + np.exp((f - high_hz) / slope_hz))
    if spectrum.ndim == 2:
        gain = gain[:, None]
    return np.fft.irfft(spectrum * gain, n, axis=0)


def pan(mono, position):
    """Equal-power pan: position -1 is left, +1 is right."""
    angle = (position + 1) * np.pi / 4
    return np.stack([mono * np.cos(angle), mono * np.sin(angle)], axis=1)


def peak_db(x):
    return 20 * np.log10(max(np.max(np.abs(x)), 1e-12))


def rms_db(x):
    return 20 * np.log10(max(np.sqrt(np.mean(np.square(x))), 1e-12))

"""The band: each instrument turns (frequency, length, velocity) into a mono note buffer.

Timbres are additive or FM so that they stay band-limited and need no filters; each note
rings out for its own tail, which the sequencer mixes past the note's written length.
"""
import numpy as np

from dsp import RATE, adsr, decay_env, fade_tail, fft_filter, rng, samples, time_axis

NYQUIST_HZ = RATE / 2
SQUARE_ROLLOFF_HZ = 3500.0  # keeps the square lead soft: harmonics fade out well below the hiss range


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def _partials(freq, t, ratios, amps, taus):
    """Sum of decaying sine partials, skipping those above the Nyquist frequency."""
    out = np.zeros_like(t)
    for ratio, amp, tau in zip(ratios, amps, taus):
        if freq * ratio < NYQUIST_HZ * 0.9:
            out += amp * np.sin(2 * np.pi * freq * ratio * t) * np.exp(-t / tau)
    return out


def toy_piano(freq, length, velocity):
    """Struck metal tine: a bright inharmonic ping that fades fast."""
    n = samples(length + 0.9)
    t = time_axis(n)
    tone = _partials(freq, t, [1, 2.01, 3.9, 5.8, 9.3], [1, 0.35, 0.25, 0.12, 0.05],
                     [0.55, 0.25, 0.08, 0.05, 0.02])
    return fade_tail(tone * decay_env(n, 0.002, 1.2) * velocity, 0.05)


def marimba(freq, length, velocity):
    """Wooden bar: round fundamental with the bar's 4x and 10x overtones knocked in."""
    n = samples(min(length, 0.6) + 0.6)
    t = time_axis(n)
    tone = _partials(freq, t, [1, 3.93, 9.2], [1, 0.28, 0.06], [0.38, 0.06, 0.02])
    return fade_tail(tone * decay_env(n, 0.003, 1.0) * velocity, 0.05)


def pizzicato(freq, length, velocity):
    """Plucked string: harmonics whose upper members die first."""
    n = samples(0.7)
    t = time_axis(n)
    k = np.arange(1, 13)
    tone = _partials(freq, t, k, 1 / k ** 1.3, 0.35 / k ** 0.6)
    return fade_tail(tone * decay_env(n, 0.004, 0.5) * velocity, 0.05)


def _vibrato_phase(freq, n, depth=0.004, rate_hz=5.5, delay_s=0.18):
    t = time_axis(n)
    ramp = np.clip((t - delay_s) / 0.25, 0, 1)
    inst = freq * (1 + depth * ramp * np.sin(2 * np.pi * rate_hz * t))
    return 2 * np.pi * np.cumsum(inst) / RATE


def soft_square(freq, length, velocity):
    """Rounded square lead with delayed vibrato: odd harmonics rolled off above the fifth."""
    n = samples(length + 0.12)
    phase = _vibrato_phase(freq, n)
    tone = np.zeros(n)
    for k in range(1, 40, 2):
        if freq * k > NYQUIST_HZ * 0.8:
            break
        tone += np.sin(k * phase) / k * np.exp(-k * freq / SQUARE_ROLLOFF_HZ)
    env = adsr(n, 0.012, 0.15, 0.7, 0.1, hold=length)
    return fade_tail(0.8 * tone * env * velocity, 0.02)


def whistle(freq, length, velocity):
    """Breathy flute-like lead: a near-sine with a little second harmonic and air."""
    n = samples(length + 0.15)
    phase = _vibrato_phase(freq, n, depth=0.006)
    tone = np.sin(phase) + 0.12 * np.sin(2 * phase) + 0.04 * np.sin(3 * phase)
    air = fft_filter(rng(int(freq * 7) % 100000).standard_normal(n), low_hz=900, high_hz=3500, slope_hz=250)
    air *= 0.015
    env = adsr(n, 0.04, 0.2, 0.85, 0.12, hold=length)
    return fade_tail((tone + air) * env * velocity, 0.02)


def bell(freq, length, velocity):
    """Glassy bell (the icy world's voice): FM with a non-integer ratio and a long ring."""
    n = samples(length + 2.2)
    t = time_axis(n)
    index = 2.2 * np.exp(-t / 0.5)
    mod = np.sin(2 * np.pi * freq * 3.5 * t)
    tone = np.sin(2 * np.pi * freq * t + index * mod)
    tone += 0.3 * np.sin(2 * np.pi * freq * 2.0 * t) * np.exp(-t / 0.4)
    return fade_tail(0.6 * tone * decay_env(n, 0.002, 1.1) * velocity, 0.1)


def celesta(freq, length, velocity):
    """Soft music-box chime for sparkle runs."""
    n = samples(length + 1.0)
    t = time_axis(n)
    tone = _partials(freq, t, [1, 4.0, 8.1], [1, 0.2, 0.05], [0.6, 0.1, 0.04])
    return fade_tail(tone * decay_env(n, 0.001, 1.0) * velocity, 0.05)


def pluck_bass(freq, length, velocity):
    """Round plucked bass: fundamental with a touch of second and third harmonic."""
    n = samples(length + 0.15)
    t = time_axis(n)
    tone = np.sin(2 * np.pi * freq * t) + 0.35 * np.sin(4 * np.pi * freq * t) * np.exp(-t / 0.15)
    tone += 0.15 * np.sin(6 * np.pi * freq * t) * np.exp(-t / 0.08)
    env = adsr(n, 0.005, 0.35, 0.55, 0.08, hold=length)
    return fade_tail(tone * env * velocity, 0.02)


def square_bass(freq, length, velocity):
    """Buzzy but soft bass for the arena: a few odd harmonics."""
    n = samples(length + 0.1)
    t = time_axis(n)
    phase = 2 * np.pi * freq * t
    tone = np.sin(phase) + 0.3 * np.sin(3 * phase) + 0.12 * np.sin(5 * phase)
    env = adsr(n, 0.005, 0.2, 0.6, 0.06, hold=length)
    return fade_tail(0.8 * tone * env * velocity, 0.02)


def pad(freq, length, velocity):
    """Slow warm chord pad from detuned soft saws."""
    n = samples(length + 0.6)
    t = time_axis(n)
    tone = np.zeros(n)
    for detune in (-0.003, 0.0, 0.0035):
        f = freq * (1 + detune)
        for k in range(1, 8):
            if f * k > NYQUIST_HZ * 0.5:
                break
            tone += np.sin(2 * np.pi * f * k * t + k * detune * 300) / k ** 1.6
    env = adsr(n, 0.35, 0.5, 0.8, 0.5, hold=length)
    return fade_tail(0.25 * tone * env * velocity, 0.05)


INSTRUMENTS = {
    "toy": toy_piano, "marimba": marimba, "pizz": pizzicato, "square": soft_square,
    "whistle": whistle, "bell": bell, "celesta": celesta, "bass": pluck_bass,
    "sqbass": square_bass, "pad": pad,
}

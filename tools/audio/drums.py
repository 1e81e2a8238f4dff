"""Light hand-percussion kit: soft kick, brushy snare, closed hat, shaker, woodblock, clap.

Every hit is rendered once per kit (same noise each time, fixed seeds) and reused.
"""
import numpy as np

from dsp import RATE, decay_env, fade_tail, fft_filter, rng, samples, time_axis


def kick():
    n = samples(0.35)
    t = time_axis(n)
    freq = 48 + 90 * np.exp(-t / 0.035)
    body = np.sin(2 * np.pi * np.cumsum(freq) / RATE) * np.exp(-t / 0.12)
    click = rng(1).standard_normal(n) * np.exp(-t / 0.003) * 0.15
    return fade_tail(body + click, 0.02)


def snare():
    n = samples(0.3)
    t = time_axis(n)
    noise = fft_filter(rng(2).standard_normal(n), low_hz=1500, high_hz=9000, slope_hz=400)
    tone = np.sin(2 * np.pi * 190 * t) * np.exp(-t / 0.04)
    return fade_tail(0.5 * noise * np.exp(-t / 0.07) + 0.5 * tone, 0.02)


def hat():
    n = samples(0.08)
    t = time_axis(n)
    noise = fft_filter(rng(3).standard_normal(n), low_hz=7000, slope_hz=800)
    return fade_tail(0.5 * noise * np.exp(-t / 0.015), 0.01)


def shaker():
    n = samples(0.1)
    t = time_axis(n)
    noise = fft_filter(rng(4).standard_normal(n), low_hz=5000, high_hz=12000, slope_hz=900)
    return fade_tail(0.35 * noise * decay_env(n, 0.02, 0.025), 0.01)


def woodblock():
    n = samples(0.12)
    t = time_axis(n)
    tone = np.sin(2 * np.pi * 880 * t) + 0.4 * np.sin(2 * np.pi * 1330 * t)
    return fade_tail(0.5 * tone * np.exp(-t / 0.025), 0.01)


def clap():
    n = samples(0.25)
    t = time_axis(n)
    noise = fft_filter(rng(5).standard_normal(n), low_hz=900, high_hz=6000, slope_hz=300)
    bursts = sum(np.exp(-np.clip(t - d, 0, None) / 0.006) * (t >= d) for d in (0, 0.011, 0.022))
    tail = np.exp(-np.clip(t - 0.03, 0, None) / 0.06) * (t >= 0.03)
    return fade_tail(0.4 * noise * (bursts * 0.6 + tail), 0.02)


def kit():
    """Maps the drum letters used in patterns to (sample, pan position)."""
    return {
        "k": (kick(), 0.0), "s": (snare(), 0.05), "h": (hat(), 0.3), "x": (shaker(), -0.3),
        "w": (woodblock(), -0.2), "c": (clap(), 0.0),
    }

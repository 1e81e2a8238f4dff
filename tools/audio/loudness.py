"""Perceived loudness, roughly: RMS after weighting away deep bass and lifting the presence range.

Plain RMS would let bass-heavy tracks sound quieter than bright ones at the same number;
this weighting is close enough to the ear for matching the game's tracks to each other.
"""
import numpy as np

from dsp import RATE

BASS_CORNER_HZ = 120.0
PRESENCE_CORNER_HZ = 1800.0
PRESENCE_LIFT = 1.5  # about +3.5 dB above the presence corner


def weighted_rms_db(x):
    mono = x.mean(axis=1) if x.ndim == 2 else x
    spectrum = np.fft.rfft(mono)
    f = np.fft.rfftfreq(len(mono), 1 / RATE)
    weight = (f / BASS_CORNER_HZ) ** 2 / (1 + (f / BASS_CORNER_HZ) ** 2)
    weight *= 1 + (PRESENCE_LIFT - 1) / (1 + (PRESENCE_CORNER_HZ / np.maximum(f, 1)) ** 2)
    weighted = np.fft.irfft(spectrum * weight, len(mono))
    return 20 * np.log10(max(np.sqrt(np.mean(weighted ** 2)), 1e-12))


def match(x, target_db):
    return x * 10 ** ((target_db - weighted_rms_db(x)) / 20)

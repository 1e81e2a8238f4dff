#!/usr/bin/python3
"""Renders every sound and music file of the game into assets/audio/ (deterministic).

Run with Debian's /usr/bin/python3 (python3-numpy) and `lame` on the path; see README.md.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
from dsp import peak_db  # noqa: E402
from encode import write_wav  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "audio")
EFFECT_PEAK_DB = -3.0


def normalise_peak(x, target_db):
    return x * (10 ** (target_db / 20) / np.max(np.abs(x)))


def make_effects():
    write_wav(os.path.join(OUT_DIR, "Explode.wav"), normalise_peak(effects.explode(), EFFECT_PEAK_DB))


def main():
    os.makedirs(OUT_DIR, exist_ok=True)
    make_effects()
    for name in sorted(os.listdir(OUT_DIR)):
        print(name)


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""Measures the files in assets/audio/ as the game will hear them, and draws them.

For each file: decoded length, peak, RMS and loudness, and for loops the size of the
step from the last sample back to the first compared with ordinary sample-to-sample
steps (a click at the seam shows as a large ratio). Spectrograms and waveforms go to
out/audio/ (sox), with a waveform picture, for looking at.
"""
import os
import subprocess
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import loudness  # noqa: E402
from dsp import RATE, peak_db, rms_db  # noqa: E402
from encode import decoded_mp3, read_wav, write_wav  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
AUDIO_DIR = os.path.join(ROOT, "assets", "audio")
PICTURE_DIR = os.path.join(ROOT, "out", "audio")
LOOPS = {"invincible.wav", "wave.mp3", "practice.mp3", "world1.mp3", "world2.mp3", "world3.mp3",
         "bonus.mp3", "arena.mp3"}


def decode(path):
    return decoded_mp3(path) if path.endswith(".mp3") else read_wav(path)


def seam_ratio(x):
    """Step across the seam over the 99.9th percentile of all steps inside the file."""
    mono = x.mean(axis=1) if x.ndim == 2 else x
    steps = np.abs(np.diff(mono))
    seam = abs(mono[0] - mono[-1])
    return seam / max(np.percentile(steps, 99.9), 1e-9)


WAVE_W, WAVE_H = 1200, 200


def draw_waveform(path, x):
    """Min/max of each pixel column, as a grey PGM picture (any viewer or `convert` opens it)."""
    mono = x.mean(axis=1) if x.ndim == 2 else x
    columns = np.array_split(mono, WAVE_W)
    picture = np.full((WAVE_H, WAVE_W), 255, dtype=np.uint8)
    picture[WAVE_H // 2, :] = 180
    for i, col in enumerate(columns):
        top = int((1 - col.max()) * (WAVE_H - 1) / 2)
        bottom = int((1 - col.min()) * (WAVE_H - 1) / 2)
        picture[top:bottom + 1, i] = 40
    with open(path, "wb") as f:
        f.write(b"P5 %d %d 255\n" % (WAVE_W, WAVE_H))
        f.write(picture.tobytes())


def draw(name, x):
    base = os.path.join(PICTURE_DIR, os.path.splitext(name)[0])
    draw_waveform(base + "_waveform.pgm", x)
    wav = base + ".wav"
    write_wav(wav, x)
    subprocess.run(["sox", wav, "-n", "spectrogram", "-x", "1200", "-y", "300", "-t", name,
                    "-o", base + "_spectrogram.png"], check=True)
    if name in LOOPS:
        # the seam: last 50 ms followed by the first 50 ms, as the loop plays it
        half = RATE // 20
        seam = np.concatenate([x[-half:], x[:half]])
        write_wav(base + "_seam.wav", seam)
        subprocess.run(["sox", base + "_seam.wav", "-n", "spectrogram", "-x", "600", "-y", "200",
                        "-t", name + " seam", "-o", base + "_seam.png"], check=True)
        os.remove(base + "_seam.wav")
    os.remove(wav)


def main():
    os.makedirs(PICTURE_DIR, exist_ok=True)
    for name in sorted(os.listdir(AUDIO_DIR)):
        x = decode(os.path.join(AUDIO_DIR, name))
        line = (f"{name:16s} {len(x) / RATE:6.2f} s  peak {peak_db(x):5.1f}  rms {rms_db(x):5.1f}  "
                f"loudness {loudness.weighted_rms_db(x):5.1f}")
        if name in LOOPS:
            line += f"  seam step {seam_ratio(x):4.2f}"
        print(line)
        draw(name, x)


if __name__ == "__main__":
    main()

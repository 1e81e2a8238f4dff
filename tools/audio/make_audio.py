#!/usr/bin/python3
"""Renders every sound and music file of the game into assets/audio/ (deterministic).

Run with Debian's /usr/bin/python3 (python3-numpy) and `lame` on the path; see README.md.
Each looping MP3 is decoded again afterwards to prove it comes back at its exact length.
"""
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import effects  # noqa: E402
import loudness  # noqa: E402
import mixer  # noqa: E402
import songs  # noqa: E402
from dsp import peak_db  # noqa: E402
from encode import decoded_mp3, write_mp3, write_wav  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT_DIR = os.path.join(ROOT, "assets", "audio")

EFFECT_PEAK_DB = -3.0
JUMP_PEAK_DB = -8.0             # heard on every jump: kept well under the music
MUSIC_LOUDNESS_DB = -19.0       # every music track, so that screens and levels match
SPARKLE_LOUDNESS_DB = -24.0     # the invincibility loop plays on top of the level music

# file name, song; loops are written so that their last sample runs into their first
MUSIC = [(song.name + ".mp3", song) for song in songs.LEVEL_SONGS] + [
    ("wave.mp3", songs.WAVE), ("Title.mp3", songs.TITLE), ("Intro.mp3", songs.INTRO),
]


def normalise_peak(x, target_db):
    return x * (10 ** (target_db / 20) / np.max(np.abs(x)))


def render_music(song, loudness_db):
    mix = loudness.match(mixer.render(song), loudness_db)
    return mixer.master(mix)


def check_decoded(path, source):
    """Fails loudly if an MP3 does not decode to the same length as what was encoded."""
    decoded = decoded_mp3(path)
    if len(decoded) != len(source):
        sys.exit(f"{path}: decodes to {len(decoded)} samples, encoded {len(source)}")
    return decoded


def make_effects():
    write_wav(os.path.join(OUT_DIR, "Explode.wav"), normalise_peak(effects.explode(), EFFECT_PEAK_DB))
    jump = normalise_peak(effects.jump(), JUMP_PEAK_DB)
    write_mp3(os.path.join(OUT_DIR, "jump.mp3"), jump)
    check_decoded(os.path.join(OUT_DIR, "jump.mp3"), jump)
    write_wav(os.path.join(OUT_DIR, "invincible.wav"), render_music(songs.INVINCIBLE, SPARKLE_LOUDNESS_DB))


def make_music(only=None):
    for name, song in MUSIC:
        if only and name not in only:
            continue
        samples = render_music(song, MUSIC_LOUDNESS_DB)
        path = os.path.join(OUT_DIR, name)
        write_mp3(path, samples)
        decoded = check_decoded(path, samples)
        print(f"{name:14s} {len(samples) / 44100:6.2f} s  peak {peak_db(decoded):5.1f} dBFS  "
              f"loudness {loudness.weighted_rms_db(decoded):6.1f} dB")


def main():
    """Renders everything, or only the files named on the command line."""
    only = set(sys.argv[1:])
    os.makedirs(OUT_DIR, exist_ok=True)
    if not only or only & {"Explode.wav", "jump.mp3", "invincible.wav"}:
        make_effects()
    make_music(only)


if __name__ == "__main__":
    main()

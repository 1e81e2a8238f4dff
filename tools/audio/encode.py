"""Writes rendered buffers to disk: 16-bit WAV, MP3 through Debian's `lame`, and decode checks.

lame records its encoder delay and padding in the Info tag, so gapless decoders (mpg123,
which SDL2_mixer uses, and lame's own decoder) give back exactly the samples put in;
`decoded_mp3` is used to prove that for every loop.
"""
import os
import subprocess
import tempfile
import wave

import numpy as np

from dsp import RATE

MP3_KBPS = 128


def to_int16(x):
    return np.round(np.clip(x, -1, 1) * 32767).astype("<i2")


def write_wav(path, x):
    channels = 1 if x.ndim == 1 else x.shape[1]
    with wave.open(path, "wb") as f:
        f.setnchannels(channels)
        f.setsampwidth(2)
        f.setframerate(RATE)
        f.writeframes(to_int16(x).tobytes())


def read_wav(path):
    with wave.open(path, "rb") as f:
        channels = f.getnchannels()
        data = np.frombuffer(f.readframes(f.getnframes()), dtype="<i2").astype(float) / 32767
    return data if channels == 1 else data.reshape(-1, channels)


def write_mp3(path, x):
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "source.wav")
        write_wav(source, x)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-q", "2", "--cbr", "-b", str(MP3_KBPS),
                        source, path], check=True)


def decoded_mp3(path):
    """Decodes an MP3 with lame's gapless decoder and returns its samples."""
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "decoded.wav")
        subprocess.run(["lame", "--quiet", "--decode", path, out], check=True)
        return read_wav(out)

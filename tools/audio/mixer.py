"""Renders a Song into a stereo buffer: notes, a shared room reverb, and mastering.

Looping songs are rendered circularly: whatever rings past the loop end (note tails,
reverb) is folded back onto the start, so the last sample flows into the first.
"""
import numpy as np

import drums
from dsp import RATE, fft_filter, pan, rng, samples
from instruments import INSTRUMENTS, midi_hz
from score import bar_chords, layer_notes

TIMING_JITTER_S = 0.004   # hand-played looseness of note starts
VELOCITY_JITTER = 0.06
REVERB_S = 1.6            # room tail length
LOOP_RING_S = 3.0         # longest note tail (the bell) that a loop must fold back onto its start
LIMIT_THRESHOLD = 0.7     # soft limiter starts bending here
PEAK_CEILING = 0.89       # about -1 dBFS


class NoteCache:
    """Renders each (instrument, pitch, length) once; velocity only scales it."""

    def __init__(self):
        self.cache = {}

    def get(self, instrument, midi, length_s):
        key = (instrument, midi, round(length_s, 3))
        if key not in self.cache:
            self.cache[key] = INSTRUMENTS[instrument](midi_hz(midi), length_s, 1.0)
        return self.cache[key]


def step_time(step, song):
    beat_step = step % song.steps_per_beat
    swing = song.swing * song.step_s if (song.steps_per_beat == 2 and beat_step == 1) else 0.0
    return step * song.step_s + swing


def song_events(song, sections):
    """(step, layer, note) for every note of the given sections, and their total steps."""
    events = []
    offset = 0
    for section in sections:
        chords = bar_chords(section.chords, song.steps_per_bar) * section.repeat
        for layer in section.layers:
            for note in layer_notes(layer, chords, song):
                events.append((offset + note.step, layer, note))
        offset += len(chords)
    return events, offset


def reverb_impulse(seed=7):
    n = samples(REVERB_S)
    t = np.arange(n) / RATE
    gen = rng(seed)
    ir = gen.standard_normal((n, 2)) * np.exp(-t / (REVERB_S / 6.9))[:, None]
    ir = fft_filter(ir, low_hz=200, high_hz=7000, slope_hz=300)
    ir[: samples(0.012)] = 0  # pre-delay keeps the dry attack clear
    return ir / np.sqrt(np.sum(ir ** 2) / 2)


def convolve(x, ir, circular):
    """Convolution by FFT; circular wraps the tail onto the start (for loops)."""
    n = len(x) if circular else len(x) + len(ir)
    if circular and len(ir) > n:
        raise ValueError("loop shorter than the reverb")
    size = n if circular else 1 << (n - 1).bit_length()
    out = np.fft.irfft(np.fft.rfft(x, size, axis=0) * np.fft.rfft(ir, size, axis=0), size, axis=0)
    return out[:n]


def place(buffer, start, stereo):
    end = min(len(buffer), start + len(stereo))
    buffer[start:end] += stereo[: end - start]


def render_events(events, song, length, kit):
    dry = np.zeros((length, 2))
    send = np.zeros((length, 2))
    cache = NoteCache()
    gen = rng(sum(map(ord, song.name)))
    for step, layer, note in events:
        start = samples(step_time(step, song) + gen.uniform(-1, 1) * TIMING_JITTER_S) + samples(0.01)
        velocity = note.velocity * (1 + gen.uniform(-1, 1) * VELOCITY_JITTER) * layer.gain
        if layer.kind == "drums":
            hit, position = kit[note.midi]
            stereo = pan(hit * velocity, position + layer.pan)
        else:
            length_s = note.steps * song.step_s * (layer.gate if note.steps <= 1 else 0.97)
            stereo = pan(cache.get(layer.instrument, note.midi, length_s) * velocity, layer.pan)
        place(dry, start, stereo)
        place(send, start, stereo * layer.reverb)
    return dry, send


def render(song):
    """The song's stereo samples, loop-ready when song.loop is set."""
    sections = song.sections + ([] if song.loop else song.ending)
    events, total_steps = song_events(song, sections)
    loop_len = samples(total_steps * song.step_s)
    tail = samples(LOOP_RING_S if song.loop else song.tail_s)
    dry, send = render_events(events, song, loop_len + tail, drums.kit())
    if song.loop:
        dry = fold(dry, loop_len)
        send = fold(send, loop_len)
        wet = convolve(send, reverb_impulse(), circular=True)
    else:
        wet = convolve(send, reverb_impulse(), circular=False)[: len(dry)]
    mix = dry + wet
    mix = fft_filter(mix, low_hz=28, slope_hz=6) if song.loop else mix - np.mean(mix, axis=0)
    if not song.loop:
        mix = end_fade(mix, song.fade_s)
    return mix


def fold(x, loop_len):
    out = x[:loop_len].copy()
    rest = x[loop_len:]
    while len(rest):
        part = rest[:loop_len]
        out[: len(part)] += part
        rest = rest[loop_len:]
    return out


def end_fade(x, fade_s):
    m = min(len(x), samples(fade_s))
    x[-m:] *= np.linspace(1, 0, m)[:, None] ** 2
    return x


def master(x):
    """Bends peaks under the ceiling without clicks (the level is set before, by loudness)."""
    y = x.copy()
    over = np.abs(y) > LIMIT_THRESHOLD
    knee = 1 - LIMIT_THRESHOLD
    y[over] = np.sign(y[over]) * (LIMIT_THRESHOLD + knee * np.tanh((np.abs(y[over]) - LIMIT_THRESHOLD) / knee))
    return y * min(1.0, PEAK_CEILING / np.max(np.abs(y)))

"""Text notation for the songs, turned into timed note events.

A song is a list of sections; a section has chord bars and layers. Every layer
string is a run of space-separated steps on the song's grid ('|' only marks bars):
  melody  "e5 - g5 . c6"   a note starts, '-' holds it, '.' rests
  bass    "1 . 5 - 8"      chord degrees: 1 root, 3 third, 5 fifth, 7 seventh, 8 octave
  comp    ". x . x"        'x' strikes the chord, voiced around the layer's centre note
  arp     "0 1 2 1"        index into the chord's tones stacked upwards from the base note
  drums   "k h s h"        letters of the kit (several letters hit together)
Bar patterns shorter than the section repeat; chords are given per bar ("C | F G").
"""
from dataclasses import dataclass, field

NOTE_OFFSETS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
CHORD_SHAPES = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10],
    "maj7": [0, 4, 7, 11], "sus4": [0, 5, 7], "sus2": [0, 2, 7], "dim": [0, 3, 6],
    "add9": [0, 4, 7, 14], "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "aug": [0, 4, 8],
}
BASS_LOW_MIDI = 36  # roots sit between C2 and B2


@dataclass
class Note:
    step: float
    steps: float
    midi: object  # MIDI note number, or the kit letter of a drum hit
    velocity: float


@dataclass
class Layer:
    kind: str            # melody, bass, comp, arp, pad, drums
    instrument: str      # instrument name, or "kit" for drums
    text: str
    gain: float = 1.0
    pan: float = 0.0
    reverb: float = 0.2
    transpose: int = 0   # semitones, for melody doubling and arp/comp register
    centre: int = 64     # comp voicing centre, arp base note
    gate: float = 0.9    # fraction of the written length that short notes sound


@dataclass
class Section:
    chords: str
    layers: list
    repeat: int = 1


@dataclass
class Song:
    name: str
    bpm: float
    sections: list
    steps_per_beat: int = 2
    beats_per_bar: int = 4
    swing: float = 0.0       # delay of off-beat steps, as a fraction of a step
    loop: bool = True
    tail_s: float = 1.5      # ring-out kept after a song that does not loop
    fade_s: float = 3.5      # its last seconds fade out, so held final chords die away smoothly
    ending: list = field(default_factory=list)  # extra sections played once at the end

    @property
    def steps_per_bar(self):
        return self.steps_per_beat * self.beats_per_bar

    @property
    def step_s(self):
        return 60.0 / self.bpm / self.steps_per_beat


def note_midi(token):
    letter = token[0].lower()
    rest = token[1:]
    shift = 0
    if rest[:1] == "#":
        shift, rest = 1, rest[1:]
    elif rest[:1] == "b" and len(rest) > 1:
        shift, rest = -1, rest[1:]
    return 12 * (int(rest) + 1) + NOTE_OFFSETS[letter] + shift


def chord_tones(symbol):
    """Root pitch class and interval list of a chord symbol like 'F#m7' or 'Bbmaj7'."""
    root = NOTE_OFFSETS[symbol[0].lower()]
    quality = symbol[1:]
    if quality[:1] in ("#", "b"):
        root += 1 if quality[0] == "#" else -1
        quality = quality[1:]
    return root % 12, CHORD_SHAPES[quality]


def steps_of(text):
    return [tok for tok in text.replace("|", " ").split()]


def bar_chords(chords, steps_per_bar):
    """One chord symbol per step, for every step of the section's bars."""
    per_step = []
    for bar in chords.split("|"):
        symbols = bar.split()
        if not symbols:
            continue
        span = steps_per_bar // len(symbols)
        for symbol in symbols:
            per_step += [symbol] * span
    return per_step


def held_events(tokens, total_steps, pitch_of):
    """Turns '-' / '.' step tokens into (step, steps, token) events, cycling the pattern."""
    events = []
    current = None
    for i in range(total_steps):
        tok = tokens[i % len(tokens)]
        if tok == "-" and current is not None:
            current[1] += 1
            continue
        if current is not None:
            events.append(current)
            current = None
        if tok not in (".", "-"):
            current = [i, 1, tok]
    if current is not None:
        events.append(current)
    return [(s, n, tok) for s, n, tok in events if pitch_of(tok, s) is not None]


def accent(step, steps_per_beat, steps_per_bar):
    if step % steps_per_bar == 0:
        return 1.0
    if step % steps_per_beat == 0:
        return 0.88
    return 0.76


def voice_near(pitch_class, centre):
    midi = centre - 6 + (pitch_class - (centre - 6)) % 12
    return midi


def degree_midi(symbol, degree):
    root, shape = chord_tones(symbol)
    base = BASS_LOW_MIDI + (root - BASS_LOW_MIDI) % 12
    offsets = {"1": 0, "3": shape[1], "5": shape[2], "8": 12,
               "7": shape[3] if len(shape) > 3 else 12}
    return base + offsets[degree]


def arp_midi(symbol, index, base):
    root, shape = chord_tones(symbol)
    tones = sorted(voice_near((root + iv) % 12, base + 6) for iv in shape[:3])
    octave, i = divmod(int(index), len(tones))
    return tones[i] + 12 * octave


def layer_notes(layer, chords_per_step, song):
    """Note events of one layer over a section (steps relative to the section start)."""
    total = len(chords_per_step)
    tokens = steps_of(layer.text)
    spb, spbar = song.steps_per_beat, song.steps_per_bar
    chord_at = lambda s: chords_per_step[s]  # noqa: E731
    if layer.kind == "pad":
        notes = []
        start = 0
        for s in range(1, total + 1):
            if s == total or chord_at(s) != chord_at(start):
                root, shape = chord_tones(chord_at(start))
                for iv in shape[:4]:
                    notes.append(Note(start, s - start, voice_near((root + iv) % 12, layer.centre), 0.8))
                start = s
        return notes
    pitch = {
        "melody": lambda tok, s: note_midi(tok) + layer.transpose,
        "bass": lambda tok, s: degree_midi(chord_at(s), tok) + layer.transpose,
        "arp": lambda tok, s: arp_midi(chord_at(s), tok, layer.centre),
        "comp": lambda tok, s: 0,
        "drums": lambda tok, s: 0,
    }[layer.kind]
    notes = []
    for step, length, tok in held_events(tokens, total, pitch):
        vel = accent(step, spb, spbar)
        if layer.kind == "comp":
            root, shape = chord_tones(chord_at(step))
            for iv in shape[:3]:
                notes.append(Note(step, length, voice_near((root + iv) % 12, layer.centre), vel * 0.8))
        elif layer.kind == "drums":
            for letter in tok:
                notes.append(Note(step, length, letter, vel))
        else:
            notes.append(Note(step, length, pitch(tok, step), vel))
    return notes

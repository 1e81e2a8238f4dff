"""The game's music, written out bar by bar (notation in score.py).

Each world has its own key, tempo, band and groove; the icy world rings with bells.
The title theme, the splash jingle and the credits loop share the hero's motif.
"""
from score import Layer, Section, Song


def lead(instrument, text, gain=0.5, pan=0.0, transpose=0, reverb=0.25):
    return Layer("melody", instrument, text, gain=gain, pan=pan, transpose=transpose, reverb=reverb)


def bass(text, instrument="bass", gain=0.4):
    return Layer("bass", instrument, text, gain=gain, pan=0.0, reverb=0.05)


def comp(instrument, text, centre=64, gain=0.16, pan=-0.35):
    return Layer("comp", instrument, text, gain=gain, pan=pan, centre=centre, reverb=0.2)


def arp(instrument, text, base=72, gain=0.18, pan=0.4):
    return Layer("arp", instrument, text, gain=gain, pan=pan, centre=base, reverb=0.35)


def pad(gain=0.12, centre=60):
    return Layer("pad", "pad", "", gain=gain, centre=centre, reverb=0.4)


def beat(text, gain=0.45):
    return Layer("drums", "kit", text, gain=gain, reverb=0.08)


# --- Practice stage: an easy-going marimba tune in C --------------------------------------
PRACTICE_A_CHORDS = "C | G | Am | F | C | G | F G | C"
PRACTICE_A = ("e5 - - c5 d5 - e5 - | d5 - - b4 g4 - b4 - | c5 - - a4 c5 - e5 - | f5 - - - e5 - d5 - |"
              "e5 - g5 - c6 - b5 - | a5 - g5 - d5 - - - | f5 - e5 f5 g5 - d5 - | c5 - - - . . g4 - ")
PRACTICE_B_CHORDS = "F | C | Dm | G | Em | Am | Dm | G"
PRACTICE_B = ("a4 - c5 - f5 - - - | e5 - d5 - c5 - - - | d5 - f5 - a5 - - - | g5 - f5 - d5 - - - |"
              "e5 - g5 - b5 - - - | a5 - g5 - e5 - c5 - | d5 - e5 - f5 - a5 - | g5 - - - d5 - - - ")
PRACTICE_GROOVE = "k x . x s x . x | k x . k s x . x"

PRACTICE = Song("practice", bpm=104, swing=0.12, sections=[
    Section(PRACTICE_A_CHORDS, [lead("marimba", PRACTICE_A, 0.6, -0.1), bass("1 - . 5 8 - 5 ."),
                                comp("pizz", ". . x . . . x .", gain=0.28), beat(PRACTICE_GROOVE)]),
    Section(PRACTICE_B_CHORDS, [lead("square", PRACTICE_B, 0.3, 0.1), lead("marimba", PRACTICE_B, 0.25, -0.3, 12),
                                bass("1 - . 5 8 - 5 ."), comp("marimba", ". x . x . x . x", gain=0.20),
                                beat(PRACTICE_GROOVE)]),
    Section(PRACTICE_A_CHORDS, [lead("toy", PRACTICE_A, 0.5, -0.1), lead("marimba", PRACTICE_A, 0.3, 0.2, -12),
                                bass("1 - . 5 8 - 5 ."), arp("celesta", "0 1 2 1 3 2 1 2", gain=0.1),
                                comp("pizz", ". . x . . . x .", gain=0.28), beat(PRACTICE_GROOVE)]),
])

# --- Stage 1: a bouncy F-major romp for marimba and square lead ---------------------------
WORLD1_A_CHORDS = "F | Dm | Bb | C | F | Dm | Bb C | F"
WORLD1_A = ("c5 f5 a5 f5 c6 - a5 - | d5 f5 a5 f5 d6 - a5 - | bb4 d5 f5 d5 bb5 - a5 g5 | g5 - e5 - c5 - e5 g5 |"
            "a5 - c6 a5 g5 - f5 - | f5 - a5 f5 e5 - d5 - | d5 f5 bb5 - c6 - bb5 g5 | a5 - f5 - f5 . . . ")
WORLD1_B_CHORDS = "Bb | C | Am | Dm | Gm | C | F | C7"
WORLD1_B = ("f5 - - - d5 - f5 - | g5 - - - e5 - c5 - | a5 - - - g5 - e5 - | f5 - - - - - d5 e5 |"
            "f5 - g5 - bb5 - a5 g5 | e5 - g5 - c6 - bb5 - | a5 - - - f5 - a5 - | g5 - - - e5 - c5 - ")
WORLD1_GROOVE = "k h s h k k s h"

WORLD1 = Song("world1", bpm=128, sections=[
    Section(WORLD1_A_CHORDS, [lead("marimba", WORLD1_A, 0.6, -0.15), bass("1 . 5 . 8 . 5 ."),
                              comp("pizz", ". x . x . x . x", gain=0.25), beat(WORLD1_GROOVE)]),
    Section(WORLD1_B_CHORDS, [lead("square", WORLD1_B, 0.32, 0.1), bass("1 . 1 5 8 . 5 ."),
                              arp("marimba", "0 1 2 3 2 1 2 1", gain=0.16, base=67), beat(WORLD1_GROOVE)]),
    Section(WORLD1_A_CHORDS, [lead("marimba", WORLD1_A, 0.5, -0.15), lead("square", WORLD1_A, 0.2, 0.2, -12),
                              bass("1 . 5 . 8 . 5 ."), comp("pizz", ". x . x . x . x", gain=0.25),
                              beat("k h s h k k s h | k h s h k c s c")]),
    Section(WORLD1_B_CHORDS, [lead("toy", WORLD1_B, 0.45, 0.1), lead("square", WORLD1_B, 0.18, -0.2, -12),
                              bass("1 . 1 5 8 . 5 ."), comp("marimba", ". x . x . x . x", gain=0.20),
                              beat(WORLD1_GROOVE)]),
])

# --- Stage 2: a lilting 6/8 jig for pizzicato strings and a whistle ------------------------
WORLD2_A_CHORDS = "G | C | D | G | Em | C | D | G"
WORLD2_A = ("d5 - b4 g4 - b4 | c5 - e5 g5 - e5 | f#5 - e5 d5 - c5 | b4 - - d5 - - |"
            "e5 - g5 b5 - g5 | a5 - g5 e5 - c5 | d5 - f#5 a5 - f#5 | g5 - - - . . ")
WORLD2_B_CHORDS = "Em | Bm | C | G | Am | D | G | D"
WORLD2_B = ("b5 - a5 g5 - e5 | f#5 - - d5 - - | e5 - d5 c5 - e5 | d5 - - b4 - - |"
            "c5 - e5 a5 - g5 | f#5 - e5 d5 - a4 | b4 - d5 g5 - b5 | a5 - - f#5 - - ")
WORLD2_GROOVE = "k . x w . x | k . x w x x"

WORLD2 = Song("world2", bpm=66, steps_per_beat=3, beats_per_bar=2, sections=[
    Section(WORLD2_A_CHORDS, [lead("whistle", WORLD2_A, 0.42, 0.05), bass("1 - - 5 - -"),
                              comp("pizz", ". x x . x x", gain=0.28), beat(WORLD2_GROOVE, 0.3)]),
    Section(WORLD2_B_CHORDS, [lead("pizz", WORLD2_B, 0.55, -0.1), lead("whistle", WORLD2_B, 0.2, 0.2, 12),
                              bass("1 - - 5 - 8"), arp("marimba", "0 1 2 3 2 1", gain=0.14, base=67),
                              beat(WORLD2_GROOVE, 0.3)]),
    Section(WORLD2_A_CHORDS, [lead("whistle", WORLD2_A, 0.4, 0.05), lead("marimba", WORLD2_A, 0.25, -0.3, -12),
                              bass("1 - - 5 - -"), comp("pizz", ". x x . x x", gain=0.28),
                              beat(WORLD2_GROOVE, 0.3)]),
    Section(WORLD2_B_CHORDS, [lead("toy", WORLD2_B, 0.4, -0.1), bass("1 - - 5 - 8"),
                              comp("pizz", ". x x . x x", gain=0.25), beat("k . x w . x", 0.36)]),
])

# --- Stage 3, the icy world: bells and music-box chimes over a soft pad in E minor ---------
WORLD3_A_CHORDS = "Em | Cmaj7 | Am7 | B7 | Em | Cmaj7 | Am7 B7 | Em"
WORLD3_A = ("b5 - - - g5 - e5 - | g5 - - - f#5 - e5 - | e5 - - - c6 - b5 a5 | b5 - - - f#5 - d#5 - |"
            "e5 - - - g5 - b5 - | c6 - - - b5 - g5 - | a5 - c6 - b5 - f#5 - | e5 - - - - - . . ")
WORLD3_B_CHORDS = "Cmaj7 | D | Bm7 | Em | Am7 | D | Gmaj7 | B7"
WORLD3_B = ("e6 - - - d6 - b5 - | a5 - - - f#5 - d5 - | b5 - - - a5 - f#5 - | g5 - - - - - e5 - |"
            "c6 - - - b5 - a5 - | a5 - - - f#5 - d6 - | b5 - - - - - d6 - | d#6 - - - b5 - - - ")
WORLD3_SPARKLE = "0 2 4 2 3 1 2 4"

WORLD3 = Song("world3", bpm=92, sections=[
    Section(WORLD3_A_CHORDS, [lead("bell", WORLD3_A, 0.42, 0.1), bass("1 - - - 5 - - -"), pad(0.14),
                              arp("celesta", WORLD3_SPARKLE, gain=0.12, base=76), beat("k . . . . . x .", 0.33)]),
    Section(WORLD3_B_CHORDS, [lead("celesta", WORLD3_B, 0.4, -0.15), lead("bell", WORLD3_B, 0.18, 0.25, -12),
                              bass("1 - - - 5 - 8 -"), pad(0.14), arp("bell", "0 . 2 . 4 . 2 .", gain=0.1, base=76),
                              beat("k . x . w . x .", 0.33)]),
    Section(WORLD3_A_CHORDS, [lead("bell", WORLD3_A, 0.4, 0.1), lead("whistle", WORLD3_A, 0.12, -0.2, -12),
                              bass("1 - - - 5 - - -"), pad(0.14), arp("celesta", WORLD3_SPARKLE, gain=0.12, base=76),
                              beat("k . x . w . x .", 0.33)]),
])

# --- Bonus stages: a quick, sparkling D-major dash ----------------------------------------
BONUS_A_CHORDS = "D | Bm | G | A | D | Bm | G A | D"
BONUS_A = ("f#5 a5 d6 a5 f#5 a5 d6 e6 | f#6 - d6 - b5 - d6 - | g5 b5 d6 b5 g5 b5 d6 e6 | e6 - c#6 - a5 - - - |"
           "a5 - f#5 a5 d6 - a5 - | b5 - d6 b5 f#5 - b5 - | g5 b5 d6 g6 e6 c#6 a5 e6 | d6 - - - . . a5 - ")
BONUS_B_CHORDS = "G | A | F#m | Bm | Em | A | D | A7"
BONUS_B = ("b5 - - a5 b5 - d6 - | c#6 - - b5 a5 - e5 - | f#5 - - e5 f#5 - a5 - | b5 - - - d6 - f#6 - |"
           "g6 - - f#6 e6 - b5 - | c#6 - e6 - a6 - g6 - | f#6 - d6 - a5 - f#5 - | e5 - g5 - c#6 - e6 - ")
BONUS_GROOVE = "k h c h k k c h"

BONUS = Song("bonus", bpm=150, sections=[
    Section(BONUS_A_CHORDS, [lead("toy", BONUS_A, 0.5, 0.1, -12), bass("1 8 1 8 1 8 5 8"),
                             comp("marimba", ". x . x . x . x", gain=0.20), beat(BONUS_GROOVE)]),
    Section(BONUS_B_CHORDS, [lead("square", BONUS_B, 0.28, -0.05, -12), bass("1 8 1 8 1 8 5 8"),
                             arp("celesta", "0 1 2 3 4 3 2 1", gain=0.12, base=74), beat(BONUS_GROOVE)]),
    Section(BONUS_A_CHORDS, [lead("square", BONUS_A, 0.26, -0.05, -12), lead("toy", BONUS_A, 0.3, 0.3),
                             bass("1 8 1 8 1 8 5 8"), comp("marimba", ". x . x . x . x", gain=0.20),
                             beat("k h c h k k c h | k h c h k c c c")]),
    Section(BONUS_B_CHORDS, [lead("marimba", BONUS_B, 0.55, 0.1, -12), bass("1 8 1 8 1 8 5 8"),
                             arp("toy", "0 1 2 3 4 3 2 1", gain=0.1, base=74), beat(BONUS_GROOVE)]),
])

# --- Two-player arena: a driving A-minor duel -----------------------------------------------
ARENA_A_CHORDS = "Am | F | G | Em | Am | F | G | E"
ARENA_A = ("a5 - e5 a5 c6 - b5 a5 | c6 - a5 - f5 - a5 c6 | b5 - g5 - d5 - g5 b5 | b5 - - - e5 - g5 b5 |"
           "c6 - b5 a5 e6 - c6 a5 | f5 - a5 c6 f6 - e6 d6 | d6 - b5 g5 d6 - e6 f6 | e6 - - - g#5 - b5 - ")
ARENA_B_CHORDS = "Dm | Am | Dm | E | F | G | Am | E"
ARENA_B = ("a5 - - - f5 - d5 - | e5 - - - c5 - a4 - | d5 - f5 - a5 - d6 - | b5 - - - g#5 - e5 - |"
           "a5 - c6 - f6 - - - | g6 - f6 - e6 - d6 - | c6 - b5 - a5 - e5 - | g#5 - - - b5 - - - ")
ARENA_GROOVE = "k h s h k k s h"

ARENA = Song("arena", bpm=140, sections=[
    Section(ARENA_A_CHORDS, [lead("square", ARENA_A, 0.3, 0.1, -12), bass("1 1 8 1 1 1 8 1", "sqbass", 0.32),
                             comp("marimba", ". x . x . x . x", gain=0.20), beat(ARENA_GROOVE)]),
    Section(ARENA_B_CHORDS, [lead("marimba", ARENA_B, 0.55, -0.1, -12), lead("square", ARENA_B, 0.16, 0.3, -24),
                             bass("1 1 8 1 1 1 8 1", "sqbass", 0.32), arp("pizz", "0 1 2 1 0 1 2 3", gain=0.16, base=60),
                             beat(ARENA_GROOVE)]),
    Section(ARENA_A_CHORDS, [lead("square", ARENA_A, 0.28, 0.1, -12), lead("toy", ARENA_A, 0.22, -0.3),
                             bass("1 1 8 1 1 1 8 1", "sqbass", 0.32), comp("pizz", ". x . x . x . x", gain=0.25),
                             beat("k h s h k k s h | k h s h k s s s")]),
    Section(ARENA_B_CHORDS, [lead("toy", ARENA_B, 0.45, -0.1, -12), bass("1 . 8 . 1 . 8 .", "sqbass", 0.32),
                             pad(0.1, 57), beat("k h s h k h s h")]),
])

# --- Credits and win screen: an unhurried, warm F-major loop ----------------------------------
WAVE_A_CHORDS = "F | Am | Bb | C | F | Am | Bb C | F"
WAVE_A = ("a5 - - - g5 - f5 - | e5 - - - c5 - e5 - | d5 - f5 - bb5 - a5 - | g5 - - - - - - - |"
          "a5 - c6 - a5 - f5 - | e5 - g5 - e5 - c5 - | d5 - f5 - e5 - g5 - | f5 - - - - - . . ")
WAVE_B_CHORDS = "Dm | Am | Bb | F | Gm | C | F | C"
WAVE_B = ("f5 - a5 - d6 - - - | c6 - - - a5 - e5 - | d5 - f5 - bb5 - - - | a5 - - - c5 - f5 - |"
          "g5 - bb5 - d6 - - - | c6 - bb5 - g5 - e5 - | f5 - a5 - c6 - a5 - | g5 - - - - - . . ")

WAVE = Song("wave", bpm=96, swing=0.15, sections=[
    Section(WAVE_A_CHORDS, [lead("whistle", WAVE_A, 0.38), bass("1 - - 5 8 - - -"), pad(0.12),
                            arp("marimba", "0 1 2 3 4 3 2 1", gain=0.14, base=65), beat("k . x . . x x .", 0.29)]),
    Section(WAVE_B_CHORDS, [lead("toy", WAVE_B, 0.42, 0.1), lead("whistle", WAVE_B, 0.15, -0.2, -12),
                            bass("1 - - 5 8 - - -"), pad(0.12), arp("celesta", "0 1 2 3 4 3 2 1", gain=0.1, base=72),
                            beat("k . x . w x x .", 0.29)]),
])

# --- Title theme: the hero's motif, built up over a minute, played once ------------------------
TITLE_A_CHORDS = "C | Am | F | G | C | Am | F G | C"
TITLE_A = ("c5 - e5 g5 - - e5 - | a5 - g5 e5 - - c5 - | f5 - a5 f5 - e5 d5 - | g5 - - - d5 e5 f5 d5 |"
           "e5 - g5 c6 - - b5 a5 | g5 - e5 c5 - - a4 b4 | c5 - a5 - g5 - f5 d5 | c5 - - - . . g4 - ")
TITLE_B_CHORDS = "F | G | Em | Am | F | G | Am | G"
TITLE_B = ("a4 - c5 - f5 - e5 - | d5 - - - b4 - g4 - | e5 - g5 - b5 - a5 g5 | a5 - - - e5 - - - |"
           "f5 - e5 f5 a5 - g5 f5 | g5 - f5 g5 b5 - a5 g5 | e5 - c5 - a4 - c5 e5 | d5 - - - b4 - d5 - ")
TITLE_GROOVE = "k x . x s x . x | k x . k s x . x"

TITLE = Song("Title", bpm=120, loop=False, sections=[
    Section("C | Am | F | G", [arp("celesta", "0 1 2 3 4 3 2 1", gain=0.16, base=67), pad(0.12),
                               bass("1 - - - - - - -")]),
    Section(TITLE_A_CHORDS, [lead("toy", TITLE_A, 0.5), bass("1 - . 5 8 - 5 ."),
                             comp("marimba", ". x . x . x . x", gain=0.20), beat("k x . x . x . x", 0.36)]),
    Section(TITLE_B_CHORDS, [lead("square", TITLE_B, 0.3, 0.1), lead("marimba", TITLE_B, 0.22, -0.3, 12),
                             bass("1 - . 5 8 - 5 ."), pad(0.1), comp("pizz", ". . x . . . x .", gain=0.25),
                             beat(TITLE_GROOVE)]),
    Section(TITLE_A_CHORDS, [lead("toy", TITLE_A, 0.45), lead("square", TITLE_A, 0.2, 0.25, -12),
                             bass("1 - . 5 8 - 5 ."), arp("celesta", "0 1 2 3 4 3 2 1", gain=0.1, base=72),
                             comp("marimba", ". x . x . x . x", gain=0.20), beat(TITLE_GROOVE)]),
], ending=[
    Section("F G | C | C", [lead("toy", "a5 - - - b5 - - - | c6 - - - - - - - | - - - - - - - -", 0.5),
                            lead("square", "f5 - - - g5 - - - | e5 - - - - - - - | - - - - - - - -", 0.2, 0.2),
                            bass("1 - - - 1 - - - | 1 - - - - - - - | - - - - - - - -"), pad(0.12),
                            beat("k . . . k . . . | k . . . . . . . | . . . . . . . .", 0.39)]),
])

# --- Splash jingle: a sparkle rising into the hero's motif (11.5 s) -------------------------
INTRO = Song("Intro", bpm=120, loop=False, sections=[], ending=[
    Section("C | Am | F G | C | C", [
        lead("celesta", "g4 c5 e5 g5 c6 - - - | a4 c5 e5 a5 c6 - - - | f5 - a5 - g5 - b5 d6 | c6 - - - - - - - |"
                        "- - - - - - - -", 0.45),
        lead("toy", ". . . . e5 - - - | . . . . e5 - - - | c5 - f5 - d5 - g5 - | e5 - - - - - - - |"
                    "- - - - - - - -", 0.3, 0.25),
        bass("1 - - - - - - - | 1 - - - - - - - | 1 - - - 1 - - - | 1 - - - - - - - | - - - - - - - -"),
        pad(0.12),
        beat(". . . . . . . . | . . . . . . . . | k . . . k . k . | k . . . . . . . | . . . . . . . .", 0.39)]),
])

# --- Invincibility: a bright two-bar sparkle that loops under the level music -------------------
INVINCIBLE = Song("invincible", bpm=150, steps_per_beat=4, sections=[
    Section("C F | G C", [arp("celesta", "0 1 2 3 4 5 4 3 2 3 4 5 6 5 4 3", gain=0.4, base=72, pan=0.2),
                          arp("toy", "0 . 2 . 4 . 2 . 0 . 2 . 4 . 5 .", gain=0.25, base=60, pan=-0.2),
                          beat("x x x x x x x x x x x x x x x x", 0.39)]),
])

LEVEL_SONGS = [PRACTICE, WORLD1, WORLD2, WORLD3, BONUS, ARENA]

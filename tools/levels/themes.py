"""The look of each world: the crayon colours its tileset and backdrop are drawn with.

One row per theme; colours are (r, g, b) in 0..1. `cap` is what grows on top of the
ground (grass, sand, snow), `accent` colours flowers, flags and small ornaments.
"""
from dataclasses import dataclass


@dataclass(frozen=True)
class Theme:
    name: str
    body: tuple      # the ground's fill
    shade: tuple     # hatching and specks in the ground
    outline: tuple   # the ground's edge
    cap: tuple       # the layer on top of the ground
    cap_kind: str    # "grass", "sand", "snow" or "moss"
    ledge: tuple     # thin platforms
    cave: tuple      # walk-through back wall
    accent: tuple    # flowers, flags
    seed: int


THEMES = {t.name: t for t in (
    #     name        body                shade               outline             cap                 cap_kind  ledge               cave                accent              seed
    Theme("practice", (0.93, 0.78, 0.55), (0.80, 0.60, 0.38), (0.45, 0.30, 0.20), (0.47, 0.80, 0.35), "grass", (0.62, 0.74, 0.93), (0.86, 0.80, 0.70), (0.96, 0.45, 0.62), 101),
    Theme("meadow",   (0.62, 0.42, 0.24), (0.47, 0.30, 0.16), (0.30, 0.19, 0.11), (0.30, 0.72, 0.25), "grass", (0.72, 0.50, 0.28), (0.54, 0.43, 0.33), (0.98, 0.84, 0.20), 202),
    Theme("bonus",    (0.96, 0.76, 0.22), (0.86, 0.56, 0.10), (0.55, 0.32, 0.10), (0.64, 0.36, 0.82), "moss",  (0.96, 0.60, 0.22), (0.60, 0.48, 0.30), (0.93, 0.22, 0.45), 303),
    Theme("canyon",   (0.86, 0.45, 0.27), (0.70, 0.30, 0.18), (0.42, 0.18, 0.12), (0.97, 0.80, 0.48), "sand",  (0.78, 0.55, 0.35), (0.55, 0.32, 0.25), (0.30, 0.68, 0.45), 404),
    Theme("ice",      (0.50, 0.70, 0.90), (0.36, 0.56, 0.82), (0.10, 0.22, 0.45), (0.99, 0.99, 1.00), "snow",  (0.42, 0.62, 0.88), (0.50, 0.62, 0.78), (0.35, 0.55, 0.95), 505),
    Theme("glacier",  (0.80, 0.92, 0.99), (0.60, 0.78, 0.94), (0.08, 0.16, 0.38), (0.99, 0.99, 1.00), "snow",  (0.86, 0.94, 1.00), (0.26, 0.34, 0.52), (0.45, 0.95, 0.80), 707),
    Theme("arena",    (0.62, 0.58, 0.70), (0.46, 0.42, 0.56), (0.24, 0.20, 0.32), (0.90, 0.30, 0.30), "moss",  (0.70, 0.62, 0.74), (0.40, 0.36, 0.48), (0.98, 0.80, 0.20), 606),
)}

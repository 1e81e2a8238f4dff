// The HUD strip: lives, the crayon gauge, time, score and Bebos, drawn over the level in screen space.
#pragma once

// Fonts are numbered in load order after the loading screen released them: 1 the loading screen's,
// 2 the HUD's, 3 and 4 the pause menu's (the arena loads no HUD font, so there 3 is the label font).
constexpr unsigned kHudFont = 2;

constexpr int kLifeIconX = 80; // first life icon
constexpr int kLifeIconStepPx = 32;
constexpr int kLifeIconY = 3;

// The whole seconds the HUD shows for a countdown's remaining time: never negative, truncated.
int hudSeconds(float remainingSeconds);

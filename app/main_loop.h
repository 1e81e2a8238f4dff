// The fixed-rate main loop: a frame runs when more than 1/60 s has passed since the previous one.
#pragma once

constexpr float kFrameRate = 60.0f;            // frames per second
constexpr float kFrameTime = 1.0f / kFrameRate; // minimum seconds between two frames

extern bool gRunning;
extern double gMainLoopSeconds; // last "MAIN LOOP" duration in seconds; -1 when never measured

// One pass: at most one window event, then a frame if one is due, else a wait toward it.
void runFrame();
// Runs passes while gRunning.
void runMainLoop();

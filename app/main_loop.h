// The fixed-rate main loop: each frame is due 1/60 s after the previous frame's scheduled start, or after its
// actual start when that was late.
#pragma once

#include <cstdint>

constexpr float kFrameRate = 60.0f;             // frames per second
constexpr float kFrameTime = 1.0f / kFrameRate; // seconds from one frame's scheduled start to the next

extern bool gRunning;
extern double gMainLoopSeconds; // last "MAIN LOOP" duration in seconds; -1 when never measured

// The first frame is due one frame time from now; start-up calls it once everything is loaded.
void startFrameSchedule();
// One pass: at most one window event, then a frame if one is due, else a wait toward it.
void runFrame();
// The time the last game frame read (after any load it did): what a trace after the frame should read too.
std::int64_t lastFrameClock();
// Runs passes while gRunning.
void runMainLoop();

// A fingerprint of the game's state for replays: the state, scoring, the camera, the clocks and every
// entity's place and motion, so a replay that drifts from its recording is caught within 60 frames.
#pragma once

#include <cstdint>

class cGame;

std::uint32_t gameStateChecksum(const cGame& game);

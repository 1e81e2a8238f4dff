// What a stage's set-up tells the moving things, the camera, the HUD and the pause card about its rules, so that
// they never ask which stage is running: a new stage states its facts in its row of the stage tables.
#pragma once

#include <optional>

// Whose landings decide whether the ground underfoot is slippery (everywhere but on drawn blocks).
enum class eIcyGround {
    none,       // every landing leaves firm ground
    everyone,   // every landing decides
    playerOnly, // only the player's landings decide; other landings leave the ground as it was
};

struct cStageFacts {
    eIcyGround icyGround = eIcyGround::none;
    // Standing still this long also hands back a block each frame, besides the usual refill.
    std::optional<float> quickRefillIdleSeconds = std::nullopt;
    // Two players of arena classes on the collapsing floor, seen by a fixed camera with no time limit; the players'
    // marks and the winner card replace the HUD, and the pause card names no stage.
    bool arenaRules = false;
    bool blockTool = true; // the crayon draws blocks, and the cursor and the HUD's gauge show it
};

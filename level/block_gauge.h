// The HUD's crayon gauge: a crayon sprite that shrinks toward its left edge as blocks are drawn, under a frame.
#pragma once

#include "draw/sprite.h"
#include "level/tile.h"

class cBlockTool;

constexpr float kGaugeCrayonX = 530.0f;
constexpr float kGaugeCrayonY = 5.0f;
constexpr float kGaugeFrameX = 500.0f;
constexpr float kGaugeFrameY = 1.0f;

class cBlockGauge {
public:
    explicit cBlockGauge(cBlockTool* blockTool);

    // Places the crayon at (x, y) and the frame at its usual distance from it.
    void setPosition(float x, float y);
    void update();
    void draw();

    cBlockTool* tool; // the tool it watches
    cTile tile;       // updated, never drawn
    cSprite crayon;
    cSprite frame;
};

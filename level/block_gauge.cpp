// Block gauge: its pieces are screen-space still pictures; the crayon's width is the share of blocks left.
#include "level/block_gauge.h"

#include "entities/block_tool.h"

// Turns the tool's block counts into the crayon's horizontal scale. The constructor puts the
// pieces into screen space and places them; update recomputes the scale, and draw shows the result
// of the last update. The tool is not owned and must outlive that use.
cBlockGauge::cBlockGauge(cBlockTool* blockTool) : tool(blockTool), crayon(0, 0), frame(0, 0)
{
    for (cDrawable* piece :
         {static_cast<cDrawable*>(&tile), static_cast<cDrawable*>(&crayon), static_cast<cDrawable*>(&frame)}) {
        piece->setWorldSpace(false);
        piece->setAnimated(false);
    }
    setPosition(kGaugeCrayonX, kGaugeCrayonY);
}

void cBlockGauge::setPosition(float x, float y)
{
    crayon.setPosition(x, y);
    frame.setPosition(x + (kGaugeFrameX - kGaugeCrayonX), y + (kGaugeFrameY - kGaugeCrayonY));
}

void cBlockGauge::update()
{
    tile.update();
    crayon.update();
    const int limit = tool->limit;
    // With 3 of 10 blocks used the scale is 0.7; a limit of 0 or less gives 0 instead of a
    // division by zero.
    crayon.scaleX = limit > 0 ? static_cast<float>(limit - tool->used) / static_cast<float>(limit) : 0.0f;
    frame.update();
}

void cBlockGauge::draw()
{
    crayon.draw();
    frame.draw();
}

// Hint signs of the stages: placed after the level file is loaded, drawn behind the entities.
#include "level/hint.h"
#include "level/stages.h"

void placeHints(std::span<const cHintPlacement> hints)
{
    for (const cHintPlacement& h : hints) new cHint(h.kind, h.x, h.y);
}

void drawHints()
{
    for (cHint* hint = cAutoList<cHint>::first(); hint; hint = cAutoList<cHint>::next()) hint->sign.draw();
}

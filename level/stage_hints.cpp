// Hint signs of the stages: placed after the level file is loaded, drawn behind the entities.
// The signs themselves come with the front end; until they are built in, stages place none.
#include "level/stages.h"

#if __has_include("level/hint.h")
#include "level/hint.h"

void placeHints(std::span<const cHintPlacement> hints)
{
    for (const cHintPlacement& h : hints) new cHint(h.type, h.x, h.y);
}

void drawHints()
{
    for (cHint* hint = cHint::first(); hint; hint = cHint::next()) hint->sign.draw();
}
#else
void placeHints(std::span<const cHintPlacement>) {}
void drawHints() {}
#endif

// A Bebo: a body with a tinted eye that looks around every few seconds. Creating one counts it into
// the level's total; touching it collects it for points, and it stays behind as an empty shell.
#pragma once

#include "app/timer.h"
#include "entities/auto_list.h"
#include "entities/entity.h"
#include "platform/colors.h"

class cTile;
class cSprite;

class cCollectible : public cAutoList<cCollectible> {
public:
    cCollectible(float x, float y, tColor eyeColour);
    ~cCollectible() override;

    void collect(bool value);
    void update();
    void draw();

    cTile* body;  // owned
    cSprite* eye; // owned, drawn behind the body
    cCircle circle;
    int bodyIdle;
    int bodyCollect;
    int bodyEmpty;
    int collectedState = 0;              // 1 once collected
    cTimer blinkTimer{eTimeBase::world}; // time since the eye's last change
    int eyeIdle;
    int eyeBlink;
    int eyeCollect;
    bool collected = false;
    int behaviour = 0; // 0 waiting, 1 looking around, 2 collected

private:
    void cutAnimations();
    void lookAround();
    void finishLookAround();
};

// The black pen: walks, stands at ledges, turns at walls, sulks after bumping into a wall too soon,
// and hops on the spot where the player died next to it.
#pragma once

#include "entities/behaviors.h"

class cEntity;

class cBlackPen : public cBehaviors {
public:
    cBlackPen();
    void update() override;

    int standAnimation;
    int walkAnimation;
    int turnAnimation;
    int hopAnimation;
    int bumpAAnimation;
    int bumpBAnimation;
    int bumpCAnimation;
    int restAnimation;
    int getUpAnimation;

private:
    void walk();
    void standAtLedge();
    void finishTurn();
    void bumped();
    void restAfterBump();
    void getUp();
    void noticeDeadPlayer();
    void faceTheSpot();
    void finishTurnToSpot();
    void waitBeforeHopping();
    void hop();
};

// True when the column ahead of the entity's feet (its own column when not moving right) has no solid
// tile in the row of its feet.
bool isLedgeAhead(const cEntity& e);

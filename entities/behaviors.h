// Base of the enemy behaviours: a small state machine driving one enemy's velocity and pictures.
// Each behaviour cuts its animations from its own sprite sheet when constructed.
#pragma once

#include "app/timer.h"

class cEnemy;

constexpr int kFacingRight = 2;
constexpr int kFacingLeft = 1;

class cBehaviors {
public:
    cBehaviors() = default;
    cBehaviors(const cBehaviors&) = delete;
    cBehaviors& operator=(const cBehaviors&) = delete;
    virtual ~cBehaviors() = default;

    virtual void update() {}
    virtual void attach(cEnemy* e) { owner = e; }

    void setAnimation(int id);
    void turnAround();
    bool animationFinished() const;

    cEnemy* owner = nullptr;
    int anim = 0; // animation shown on the owner's sprite
    int state = 0;
    int facing = kFacingRight;
    int count = 0;                  // frames, used by the pen
    cTimer timer{eTimeBase::world}; // used by the chalk

protected:
    // One animation cut from a row of the behaviour's sheet.
    struct cSheetRow {
        unsigned frames;
        unsigned msPerFrame;
        int originX;
        int originY;
        int loopLimit; // -1 loops forever, n >= 0 plays n + 1 times
    };
    static int cutAnimation(unsigned texture, int frameWidth, int frameHeight, const cSheetRow& row);
    bool blockedLeft() const;
    bool blockedRight() const;
    bool onGround() const;
};

// Base of everything that moves under physics: a pooled sprite, a velocity, an integer box and
// contact circle kept in step with the sprite, life state and a death puff.
#pragma once

#include "app/timer.h"
#include "entities/auto_list.h"
#include "platform/colors.h"

class cSprite;
class cSpritePool;
class cParticleEffect;

// Contact circle in world pixels.
struct cCircle {
    float centreX = 0.0f;
    float centreY = 0.0f;
    float radius = 1.0f;
};

constexpr float kDefaultMass = 1.0f;
constexpr float kDefaultArenaAcceleration = 0.02f; // px per frame per frame
constexpr tColor kDeathTint = colorGrey;

class cEntity : public cAutoList<cEntity> {
public:
    cEntity(int entityId, int animationId);
    ~cEntity() override;

    virtual void update();
    virtual void pause();
    virtual void resume();
    virtual void restartAnimation();
    virtual void setPosition(float x, float y);
    virtual void moveTo(float x, float y);
    virtual void setX(float x);
    virtual void setY(float y);
    virtual void drawAt(float x, float y);
    virtual void draw();
    virtual bool isDead();
    virtual void setDead(bool value);

    int id;
    cSprite* sprite;        // owned by the sprite pool
    float velocityX = 0.0f; // px per frame, before speed
    float velocityY = 0.0f; // px per frame, before speed; y grows downwards
    float speed = 0.0f;     // multiplier of the velocity when moving
    float accelX = 0.0f;    // added to velocityX every frame, scaled
    int boxX = 0;
    int boxY = 0;
    int boxW = 0;
    int boxH = 0; // one less than the sprite's height
    cCircle circle;
    int animIdle;
    int animRun;
    int animJump;
    int animDeath;
    bool dead = false;
    bool jumping = false;  // rising from a jump
    bool harmful = false;  // kills the player on contact (enemies only)
    bool jumpHeld = false; // the jump key has stayed down since the last jump
    cTimer deathTimer;
    cParticleEffect* deathEffect; // owned by the particle effect manager
    int arenaClass = 0;
    float mass = kDefaultMass;
    float acceleration = kDefaultArenaAcceleration;

private:
    // 1.5 for the game's first player while it burns red, else 1.
    float fireFactor();
    void fitBoxToSprite();
    void refreshCircleX();
    void refreshCircleY();
    void configureDeathEffect();
    void showDeathPuff();
};

// Names the pool entity constructors take their sprites from; the first entity manager sets it.
extern cSpritePool* gEntitySpritePool;

// Measured frame time x 60: about 1.0 at 60 frames per second.
float frameScale();

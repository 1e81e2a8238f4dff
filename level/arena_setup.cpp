// The two-player arena: the same level file every match, no time limit, no HUD, two crayons of random classes.
#include "app/timer_ex.h"
#include "draw/gui.h"
#include "draw/particle_effect_manager.h"
#include "draw/sprite.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/player_setup.h"
#include "level/stages.h"
#include "level/trigger.h"
#include "platform/animations.h"
#include "platform/clock.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/world_offset.h"

namespace {

constexpr const char* kArenaFile = "multilevel.qmtl";
constexpr float kArenaPlayer1X = 736.0f;
constexpr float kArenaPlayer2X = 864.0f;
constexpr float kArenaPlayersY = 324.0f;
constexpr int kArenaClassCount = 3;

struct cArenaClass {
    tColor colour;
    float mass;
    float acceleration; // per frame while running
};

// clang-format off
constexpr cArenaClass kArenaClasses[kArenaClassCount] = {
    // colour      mass   acceleration
    {colorRed,     2.0f,  0.015f},
    {colorGreen,   1.0f,  0.02f},
    {colorBlue,    0.75f, 0.04f},
};
// clang-format on

void doNothing() {}

void clearPreviousScreen(cGame& game)
{
    gFonts->releaseAll();
    gAnimations->clear();
    game.entities->clear();
    gGraphics->particleEffects->clear();
    gGUI->clear();
}

void restartCollapse()
{
    gPhysics->arenaRunning = false;
    gPhysics->arenaTimer.restart();
    gPhysics->collapseStep = 0;
}

// Runs on the real clock take their classes from the time; on the virtual clock the caller's seed stands,
// so a recorded run replays the same match.
void seedFromTickCount()
{
    if (usingVirtualClock()) return;
    seedRandom(static_cast<unsigned>(counterNow() * 1000 / counterFrequency()));
}

cPlayer* createArenaPlayer(const cPlayerAnimations& animations, float x)
{
    cPlayer* player = createAnimatedPlayer(animations);
    player->arenaClass = nextRandom() % kArenaClassCount;
    player->setPosition(x, kArenaPlayersY);
    const cArenaClass& arenaClass = kArenaClasses[player->arenaClass];
    player->sprite->setColor(arenaClass.colour);
    player->mass = arenaClass.mass;
    player->acceleration = arenaClass.acceleration;
    return player;
}

void createArenaPlayers(cGame& game)
{
    game.jumpSound = gSound->loadSound("jump.mp3", true, false, kSoundModeHardware);
    const cPlayerAnimations animations = buildPlayerAnimations();
    seedFromTickCount();
    game.player1 = createArenaPlayer(animations, kArenaPlayer1X);
    gWorldOffset->x = static_cast<int>(game.player1->sprite->x);
    gWorldOffset->y = static_cast<int>(game.player1->sprite->y);
    game.player2 = createArenaPlayer(animations, kArenaPlayer2X);
    game.player2->sprite->flip = true;
}

} // namespace

void cGame::setupArena()
{
    restartLevel = startArena;
    clearPreviousScreen(*this);
    if (!loadLevelOrGiveUp(*this, kArenaFile)) return;
    cTrigger::first()->callback = doNothing;
    stageFacts = kArenaFacts;
    countdown->restart(1.0f);
    countdown->stop();
    setupPauseMenu();
    restartCollapse();
    createArenaPlayers(*this);
    state = kStateArena;
    gSound->play(music);
}

// Per-frame dispatch of the game object: enter the odd state, update and render the running one.
#include "game/game.h"

#include "app/profiler.h"
#include "app/timer.h"
#include "app/world_clock.h"
#include "game/replay_player.h"
#include "game/replay_recorder.h"
#include "game/run_timing.h"
#include "draw/particle_effect_manager.h"
#include "game/play_aids.h"
#include "level/stages.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/textures.h"

namespace {

// Runs a frame in three steps, enter, update and render, all steered by the state number. enter()
// builds a screen or stage when the state is an enter state, and resets what the last one left
// behind. update() refreshes input, sound and shared effects before the state's own update, then
// reports to timing, recorder and replay. render() draws the state and presents the frame. An
// enter state written during update() is built by the next enter().
const char kUpdateSection[] = "GS UPDATE";
const char kRenderSection[] = "GS RENDER";
const char kPresentSection[] = "PRESENT"; // rasterising the recorded frame and showing it

// The enter steps of the screens and the arena; a single-player stage's is its row's set-up.
struct cScreenEnter {
    int state;
    void (cGame::*enter)();
};

// clang-format off
constexpr cScreenEnter kScreenEnters[] = {
    {kStateEnterSplash,   &cGame::enterSplash},
    {kStateEnterTitle,    &cGame::enterTitle},
    {kStateEnterOptions,  &cGame::enterOptions},
    {kStateEnterControls, &cGame::enterControls},
    {kStateEnterPrompt,   &cGame::enterPrompt},
    {kStateEnterCredits,  &cGame::enterCredits},
    {kStateEnterWin,      &cGame::enterWin},
    {kStateEnterLose,     &cGame::enterLose},
    {kStateEnterArena,    &cGame::setupArena},
    {kStateEnterRecords,  &cGame::enterRecords},
};
// clang-format on

const cScreenEnter* screenEnteredBy(int state)
{
    for (const cScreenEnter& screen : kScreenEnters)
        if (screen.state == state) return &screen;
    return nullptr;
}

// Enter states come from two places: the table above for the screens and the arena, and the stage
// rows for single-player stages. runEnterHandler searches the same two.
bool isEnterState(int state) { return screenEnteredBy(state) != nullptr || stageSetupOfState(state) != nullptr; }

// The two halves of the cursor picture: the plain cursor, and the one shown where no block can be drawn.
constexpr uvRect kCursorHalf{0.0f, 0.5f, 0.0f, 1.0f};
constexpr uvRect kRefusedCursorHalf{0.5f, 1.0f, 0.0f, 1.0f};

// Both cursor tiles stand on the input layer's cursor (x low, y high 16 bits, both signed).
void moveCursorTiles(cTile* cursor, cTile* drawCursor)
{
    // The signed 16-bit casts keep positions left of or above the origin negative: 0xFFFE0005
    // gives x 5 and y -2, where an unsigned reading would give y 65534.
    const std::uint32_t packed = gInput->getCursor();
    const float x = static_cast<std::int16_t>(packed & 0xFFFF);
    const float y = static_cast<std::int16_t>(packed >> 16);
    for (cTile* tile : {cursor, drawCursor}) {
        if (tile != nullptr) tile->setPosition(x, y);
    }
}

} // namespace

void cGame::enter()
{
    if (gReplayPlayer != nullptr) gReplayPlayer->plantSeed();
    if (gRecorder != nullptr) gRecorder->frameStarted();
    if (!isEnterState(state)) return;
    // Kept because the handler overwrites state: entering the credits turns 9 into 8, and the
    // recorder is told the 9.
    const int entered = state;
    if (gRecorder != nullptr) gRecorder->levelEntering(*this);
    runEnterHandler();
    afterEnter();
    timeLevelEntered(*this);
    if (gRecorder != nullptr) gRecorder->levelEntered(*this, entered);
    saveChangedRecords();
    holdClockAfterLoad();
    // Laps the frame timer once the building is done, so the load time does not count as movement
    // in the update that follows.
    gFrameTimer->lap();
}

void cGame::runEnterHandler()
{
    if (const cScreenEnter* screen = screenEnteredBy(state))
        (this->*screen->enter)();
    else if (const cStageSetup* stage = stageSetupOfState(state))
        setupSingleStage(*this, *stage);
}

void cGame::afterEnter()
{
    // The cursor tiles outlive the screens, but an enter handler may have released the textures,
    // so their images are loaded again after it has run.
    cursor->setImage(static_cast<int>(gTextures->loadImage("newer_cursor.png", kCursorHalf)));
    drawCursor->setImage(static_cast<int>(gTextures->loadImage("newer_cursor.png", kRefusedCursorHalf)));
    gWorldOffset->x = 0;
    gWorldOffset->y = 0;
    cameraPlaced = false;
    arenaRounds.hideCard();
    setMasterVolume(1.0f);
    paused = false;
    thawWorldClock();
    // Only a slower clock slows everything evenly: counters and gravity count frames, movement measures time.
    const bool slowed = isLevelState(state) && gPlayAids.gameSpeedPercent != 100;
    // A game speed of 80 gives a rate of 0.8. The 1.0 branch matters too: it restores full speed
    // when a slowed level gives way to a menu.
    setClockRate(slowed ? gPlayAids.gameSpeedPercent / 100.0 : 1.0);
}

void cGame::update()
{
    cProfileScope section(kUpdateSection);
    updating = true;
    exitReached = false;
    // The state's own update may write a new state, so timing and recorder get the one this frame
    // began in.
    const int stateBefore = state;
    const std::int64_t stepTicks = gFrameTimer->elapsedTicks(); // what the entities move by in this frame
    gInput->update();
    moveCursorTiles(cursor, drawCursor);
    gSound->update();
    // A pause stops the map and the particles here, while dispatchUpdate still runs for the state.
    if (!paused) {
        gGraphics->tileMap->update();
        gGraphics->particleEffects->updateAll();
    }
    dispatchUpdate();
    const cFinishedRun finished = timeFrame(*this, stateBefore, stepTicks);
    if (gRecorder != nullptr) gRecorder->frameEnded(*this, stateBefore, finished);
    if (gReplayPlayer != nullptr) gReplayPlayer->frameEnded(*this);
    updating = false;
}

void cGame::dispatchUpdate()
{
    switch (state) {
    case kStateSplash: updateSplash(); break;
    case kStateTitle: updateTitle(); break;
    case kStateOptions: updateOptions(); break;
    case kStateControls: updateControls(); break;
    case kStatePrompt: updatePrompt(); break;
    case kStateCredits: updateCredits(); break;
    case kStateWin: updateWin(); break;
    case kStateLose: updateLose(); break;
    case kStateRecords: updateRecords(); break;
    // A state without a case lands here and is run as a level, so a new front-end screen needs its
    // own case.
    default:
        updateWipe();
        levelUpdate();
        break;
    }
}

void cGame::render()
{
    {
        cProfileScope section(kRenderSection);
        gGraphics->beginFrame(true, colorWhite);
        dispatchRender();
        // Drawn after the state, so the mark lies over the cursor as well.
        if (gReplayPlayer != nullptr) drawReplayMark();
    }
    cProfileScope section(kPresentSection);
    gGraphics->endFrame(true);
}

void cGame::dispatchRender()
{
    switch (state) {
    case kStateSplash: renderSplash(); break;
    case kStateTitle:
        renderTitle();
        cursor->draw();
        break;
    case kStateOptions:
        renderOptions();
        cursor->draw();
        break;
    case kStateControls:
        renderControls();
        cursor->draw();
        break;
    case kStatePrompt:
        renderPrompt();
        cursor->draw();
        break;
    case kStateCredits:
        // Starts the frame again with black in place of the white that render() passed.
        gGraphics->beginFrame(true, colorBlack);
        renderCredits();
        cursor->draw();
        break;
    case kStateWin:
        gGraphics->beginFrame(true, colorBlack);
        renderWin();
        cursor->draw();
        break;
    case kStateLose:
        gGraphics->beginFrame(true, colorBlack);
        renderLose();
        cursor->draw();
        break;
    case kStateRecords:
        gGraphics->beginFrame(true, colorBlack);
        renderRecords();
        cursor->draw();
        break;
    default:
        if (isLevelState(state)) levelRender();
        break;
    }
}

void cGame::setMasterVolume(float volume)
{
    if (gSound->masterGroup != nullptr) gSound->masterGroup->setVolume(volume);
}

// The game object: one state number drives every screen and level. An odd state is a one-shot
// enter step that builds its screen or level and sets the even running state below it; writing
// an odd state from anywhere changes screens on the next frame.
#pragma once

#include "level/arena_rounds.h"
#include "level/stage_facts.h"
#include "platform/colors.h"

#include <string>

class cTimerEx;
class cTile;
class cVolumeSlider;
class cBlockTool;
class cBlockGauge;
class cParticleEffect;
class cEntityManager;
class cPlayer;
class cSpritePool;
struct cStageSetup;

using tSoundId = unsigned;
using tAction = void (*)();

enum eGameState : int {
    kStateSplash = 0,
    kStateEnterSplash = 1,
    kStateTitle = 2,
    kStateEnterTitle = 3,
    kStateOptions = 4,
    kStateEnterOptions = 5,
    kStatePrompt = 6,
    kStateEnterPrompt = 7,
    kStateCredits = 8,
    kStateEnterCredits = 9,
    kStateWin = 10,
    kStateEnterWin = 11,
    kStateLose = 12,
    kStateEnterLose = 13,
    kStateArena = 14,
    kStateEnterArena = 15,
    kStatePractice = 16,
    kStateEnterPractice = 17,
    kStateStage1 = 18,
    kStateEnterStage1 = 19,
    kStateBonusStage2 = 20,
    kStateEnterBonusStage2 = 21,
    kStateStage2 = 22,
    kStateEnterStage2 = 23,
    kStateBonusStage3 = 24,
    kStateEnterBonusStage3 = 25,
    kStateStage3 = 26,
    kStateEnterStage3 = 27,
    kStateControls = 28, // the Controls screen with its pages, the assists among them
    kStateEnterControls = 29,
    kStateRecords = 30,
    kStateEnterRecords = 31,
};

constexpr int kWipeTileCount = 6;
constexpr int kStartingLives = 3;
constexpr int kMaxLivesFromPoints = 5;
constexpr int kPointsPerLife = 1000;
constexpr tColor kBlackPowerUp = 0xFF000000; // the warp power-up's colour
constexpr tSoundId kNoSound = 0;

// The player's music and effects volumes, 0..1 in tenths: the settings keep them, the sound groups play at them,
// the options screen's sliders show and step them.
struct cVolumes {
    float music = 1.0f;
    float effects = 1.0f;
};

// Whether an assist was on in any frame of play: of the current stage attempt, and of the game since the
// prompt. Whatever keeps times or scores reads these.
struct cAssistMarks {
    bool stage = false;
    bool game = false;
};

class cGame {
public:
    int levelWidth = 0;  // pixels
    int levelHeight = 0; // pixels
    int lives = kStartingLives;
    int levelNumber = 0;
    int worldNumber = 0;
    int score = 0;
    int pointsBank = 0;             // points of the current attempt at the current level
    cTimerEx* levelTimer = nullptr; // time spent in the level, for the exit bonus
    int livesAwarded = 0;           // 1000-point steps of score already turned into lives
    int attemptLives = 0;           // lives actually given for steps the current attempt's points crossed
    int crayonLeft = 0;
    cVolumes volumes;
    cVolumeSlider* musicSlider = nullptr;   // shows volumes.music
    cVolumeSlider* effectsSlider = nullptr; // shows volumes.effects
    cTile* loadingScreen = nullptr;
    int bebosCollected = 0;
    int bebosTotal = 0;
    tAction restartLevel = nullptr; // start function of the current level
    int state = kStateEnterTitle;
    cStageFacts stageFacts; // of the level being played, set by its set-up
    cArenaRounds arenaRounds;
    bool paused = false;
    cAssistMarks assisted;
    bool cameraPlaced = false; // the level's camera has followed the player once since the level was entered
    bool updating = false;     // inside update(), where the first transition written in the frame wins
    bool exitReached = false;  // the player touched the open exit in this frame's update
    bool wipeActive = false;
    int wipeIndex = 0; // the moving wipe tile; kWipeTileCount when done
    int playerStartX = 0;
    int playerStartY = 0;
    cTimerEx* countdown = nullptr; // the level's time limit
    cBlockTool* blockTool = nullptr;
    cBlockGauge* blockGauge = nullptr;
    cParticleEffect* levelEndEffect = nullptr; // not owned
    cTile* backdrop1 = nullptr;
    cTile* backdrop2 = nullptr;
    cTile* backdrop3 = nullptr;
    cTile* hudFrame = nullptr;
    cTile* pauseLayer = nullptr;
    cTile* hudIcon = nullptr;
    cTile* cursor = nullptr;
    cTile* drawCursor = nullptr;
    cTile* blockImage = nullptr;
    cTile* wipeTiles[kWipeTileCount] = {};
    tSoundId music = kNoSound;
    cEntityManager* entities = nullptr;
    cPlayer* player1 = nullptr; // owned by entities
    cPlayer* player2 = nullptr; // owned by entities
    tSoundId jumpSound = kNoSound;
    tSoundId powerUpSound = kNoSound;

    explicit cGame(cSpritePool* spritePool);
    ~cGame();
    cGame(const cGame&) = delete;
    cGame& operator=(const cGame&) = delete;

    // Per-frame dispatch, in this order, every frame.
    void enter();
    void update();
    void render();
    void afterEnter();

    void pause();
    void resume();
    // The music and effects groups to volumes: after a change and whenever new music is loaded.
    void applyVolumes();
    void updateWipe();

    void addExitBonus();
    void awardLives();
    bool allBebosCollected() const;
    void settleScore(int expectedState);
    void clearLevelObjects();
    void turnPlayerBlack(); // the warp power-up's mark on player1
    // The options night with its clouds and trophy painted out: the backdrop of credits, lose and records.
    void showPlainNight();

    // Front-end screens.
    void enterSplash();
    void updateSplash();
    void renderSplash();
    void enterTitle();
    void updateTitle();
    void renderTitle();
    void enterOptions();
    void updateOptions();
    void renderOptions();
    void enterControls();
    void updateControls();
    void renderControls();
    void enterPrompt();
    void updatePrompt();
    void renderPrompt();
    void enterCredits();
    void updateCredits();
    void renderCredits();
    void enterWin();
    void updateWin();
    void renderWin();
    void enterLose();
    void updateLose();
    void renderLose();
    void enterRecords();
    void updateRecords();
    void renderRecords();

    // The arena's set-up; each single-player stage is set up from its row (setupSingleStage).
    void setupArena();

    // One frame of a level state.
    void levelUpdate();
    void levelRender();

    // Level building and level play pieces, used by the set-ups and the level frame.
    bool loadLevel(const std::string& name);
    void createPlayer();
    void updateCamera();
    void placeFloors();
    void setupHud();
    void setupPauseMenu();
    void setupWipe();
    void showLoadingScreen();
    void drawHud();

private:
    void runEnterHandler();
    void dispatchUpdate();
    void dispatchRender();
    void setMasterVolume(float volume);
    bool isPlayerDead() const;
    void takeBackAttemptPoints();
};

extern cGame* gGame;

// Transition functions: plain functions so they can be stored as button and trigger actions.
void goTitle();
void goOptions();
void goControls();
void goAssists();
void goPrompt();
void goCredits();
void goRecords();
void quitGame();
void startArena();
void startPractice();
// Enters `stage`; unless it is the practice stage, the level being left is banked first (or, left for itself,
// its attempt is taken back).
void startStage(const cStageSetup& stage);
// The running stage's own restart, exit (to its next stage, or the win) and warp (to its bonus stage).
void restartStage();
void leaveStage();
void warpToBonusStage();
void finishGame();
void loseGame();

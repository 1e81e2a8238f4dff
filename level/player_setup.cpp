// cGame::createPlayer and the crayon's animations, shared with the arena's two players.
#include "level/player_setup.h"

#include "draw/sprite.h"
#include "entities/entity_manager.h"
#include "entities/player.h"
#include "game/game.h"
#include "platform/animations.h"
#include "platform/sound.h"
#include "platform/textures.h"
#include "platform/world_offset.h"

namespace {

// Cuts the crayon's animations out of two sprite sheets and hands them to a new player.
// buildPlayerAnimations returns animation numbers, which createAnimatedPlayer stores in the
// player, so both steps can be used apart from cGame::createPlayer. That method joins them for a
// single player and places it at the start position the level load left in cGame.
constexpr unsigned kRunFrameWidthPx = 48;
constexpr unsigned kFrameHeightPx = 96;
constexpr unsigned kDieFrameWidthPx = 110;
constexpr unsigned kIdleFirstFrameMs = 2000; // the crayon stands still a while between blinks

// One horizontal run of equally wide frames. Frames are 96 px high, so the origins 0, 96 and 192
// are the first, second and third rows of a sheet.
struct cSheetCut {
    unsigned frames;
    unsigned msPerFrame;
    unsigned frameWidth;
    std::int16_t originY;
};

// Animation       frames  ms  width              origin y
constexpr cSheetCut kIdleCut{4, 10, kRunFrameWidthPx, 0};
constexpr cSheetCut kRunCut{8, 10, kRunFrameWidthPx, 96};
constexpr cSheetCut kJumpCut{5, 15, kRunFrameWidthPx, 192};
constexpr cSheetCut kDeathCut{10, 90, kDieFrameWidthPx, 0};
// The frame counts must add up to kDeathCut's: 4 + 4 + 2 = 10. The times are 0 because
// buildDeathAnimation takes just the images from these cuts; the 90 ms come from kDeathCut.
constexpr cSheetCut kDieRows[] = {
    {4, 0, kDieFrameWidthPx, 0},
    {4, 0, kDieFrameWidthPx, 96},
    {2, 0, kDieFrameWidthPx, 192},
};

unsigned cut(unsigned texture, const cSheetCut& c)
{
    return gAnimations->createFromSheet(texture, c.frames, c.msPerFrame, c.frameWidth, kFrameHeightPx,
                                        cSheetOrigin{0, c.originY});
}

// The death animation is made with ten frames, then its frames are replaced row by row from the die sheet.
unsigned buildDeathAnimation(unsigned dieSheet)
{
    const unsigned death = cut(dieSheet, kDeathCut);
    // Runs on across the rows instead of restarting: the first row fills frames 0 to 3, the second
    // 4 to 7 and the third 8 and 9.
    unsigned frame = 0;
    for (const cSheetCut& row : kDieRows) {
        const cAnimation source = gAnimations->getAnimation(cut(dieSheet, row));
        for (unsigned image : source.frames) gAnimations->getAnimation(death).setFrameImage(frame++, image);
    }
    gAnimations->getAnimation(death).loopLimit = 0;
    return death;
}

} // namespace

cPlayerAnimations buildPlayerAnimations()
{
    const unsigned sheet = gTextures->loadTexture("grey_sprite_sheet.png");
    const unsigned dieSheet = gTextures->loadTexture("grey_die_sheet.png");
    cPlayerAnimations animations{};
    animations.idle = static_cast<int>(cut(sheet, kIdleCut));
    // Changes frame 0 alone; the other three keep the 10 ms of kIdleCut, which makes the blink
    // short against the 2000 ms pause.
    gAnimations->getAnimation(static_cast<unsigned>(animations.idle)).setFrameDuration(0, kIdleFirstFrameMs);
    animations.run = static_cast<int>(cut(sheet, kRunCut));
    animations.jump = static_cast<int>(cut(sheet, kJumpCut));
    gAnimations->getAnimation(static_cast<unsigned>(animations.jump)).loopLimit = 0;
    animations.death = static_cast<int>(buildDeathAnimation(dieSheet));
    return animations;
}

cPlayer* createAnimatedPlayer(const cPlayerAnimations& animations)
{
    // The entity manager creates the player with the idle animation alone, so the other three and
    // the speed are filled in afterwards.
    cPlayer* player = gGame->entities->createPlayer(animations.idle);
    player->animRun = animations.run;
    player->animJump = animations.jump;
    player->animDeath = animations.death;
    player->speed = kPlayerSpeed;
    return player;
}

void cGame::createPlayer()
{
    jumpSound = gSound->loadSound("jump.mp3", true, false, kSoundModeHardware);
    powerUpSound = gSound->loadSound("invincible.wav", true, true, kSoundModeHardware);
    player1 = createAnimatedPlayer(buildPlayerAnimations());
    player1->setPosition(static_cast<float>(playerStartX), static_cast<float>(playerStartY));
    // A starting value for the camera, not its final place: followPlayer receives this offset in
    // the first updateCamera and works out the view from it.
    gWorldOffset->x = static_cast<int>(player1->sprite->x);
    gWorldOffset->y = static_cast<int>(player1->sprite->y);
}

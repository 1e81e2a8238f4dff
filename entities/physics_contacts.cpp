// Contacts of the player with enemies (death, or a burnt enemy while red) and with Bebos.
#include "draw/sprite.h"
#include "entities/enemy.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/collectible.h"

namespace {

// Walks the enemy and Bebo lists and tests each circle against that of the first player. A red
// player burns a harmful enemy for points; any other player dies of the touch unless
// gPlayAids.sturdyCrayon is set. Burning and collecting share awardContactPoints, so score and
// points bank rise by the same amount.
constexpr int kContactPoints = 100; // a burnt enemy or a collected Bebo

void awardContactPoints()
{
    gGame->score += kContactPoints;
    gGame->pointsBank += kContactPoints;
    gGame->awardLives();
}

void burn(cEnemy* enemy)
{
    // With harmful off, playerVsEnemies skips this enemy from now on, so it can neither score
    // twice nor kill.
    enemy->harmful = false;
    enemy->setDead(true);
    enemy->sprite->visible = false; // only its death puff shows
    awardContactPoints();
}

} // namespace

void cPhysics::playerVsEnemies() const
{
    cPlayer* player = gGame->player1;
    if (!player) {
        return;
    }
    for (cEnemy* enemy = cAutoList<cEnemy>::first(); enemy; enemy = cAutoList<cEnemy>::next()) {
        // Tested for each enemy, because a contact earlier in this same loop may have killed the
        // player.
        if (player->isDead()) {
            break;
        }
        if (!enemy->harmful || !circlesOverlap(player->circle, enemy->circle)) {
            continue;
        }
        if (player->powerUp == colorRed) {
            burn(enemy);
        } else if (!gPlayAids.sturdyCrayon) {
            player->jumping = false;
            player->setDead(true);
        }
    }
}

void cPhysics::playerVsCollectibles() const
{
    cPlayer* player = gGame->player1;
    if (!player) {
        return;
    }
    for (cCollectible* bebo = cAutoList<cCollectible>::first(); bebo; bebo = cAutoList<cCollectible>::next()) {
        if (player->isDead()) {
            break;
        }
        if (bebo->collected || !circlesOverlap(player->circle, bebo->circle)) {
            continue;
        }
        bebo->collect(true);
        gGame->bebosCollected += 1;
        awardContactPoints();
    }
}

// The player's contacts: harmful enemies kill it or, while it burns red, die for 100 points;
// Bebos are collected once for 100 points.
#include <gtest/gtest.h>

#include "draw/particle_effect.h"
#include "draw/sprite.h"
#include "entities/enemy.h"
#include "entities/entity_manager.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "game/play_aids.h"
#include "level/collectible.h"
#include "tests/entities/gameplay_fixture.h"

namespace {

constexpr int kFloorRow = 10;

class ContactsTest : public GameplayTest {
protected:
    void SetUp() override
    {
        GameplayTest::SetUp();
        wallRow(0, 30, kFloorRow);
        // The floor's top is at 10 * 32 = 320, and the 95 pixel box reaches 226 + 95 = 321, so the
        // player starts out standing on it.
        player = makePlayer(100.0f, 226.0f);
        gGame->score = 0;
        gGame->pointsBank = 0;
    }

    // An enemy whose circle sits right on the player's.
    cEnemy* enemyOnPlayer()
    {
        // The entity manager creates the enemy and keeps it listed; the returned pointer is only
        // for looking at it.
        cEnemy* enemy = gGame->entities->createEnemy(0);
        enemy->setPosition(player->sprite->getX(), player->sprite->getY() + 40.0f);
        return enemy;
    }

    cPlayer* player = nullptr;
};

} // namespace

TEST_F(ContactsTest, HarmfulEnemyKillsThePlayerAndCostsALife)
{
    // The count is read beforehand so that the test checks the change and doesn't depend on how
    // many lives a game starts with.
    const int lives = gGame->lives;
    enemyOnPlayer();
    step();
    EXPECT_TRUE(player->isDead());
    EXPECT_FALSE(player->jumping);
    EXPECT_EQ(gGame->lives, lives - 1);
    EXPECT_TRUE(player->deathEffect->visible);
}

TEST_F(ContactsTest, TheSturdyCrayonAssistOutlivesEnemiesButNotFalls)
{
    gPlayAids.sturdyCrayon = true;
    const int lives = gGame->lives;
    cEnemy* enemy = enemyOnPlayer();
    step(3);
    EXPECT_FALSE(player->isDead());
    EXPECT_TRUE(enemy->harmful) << "the enemy is not burnt either";
    EXPECT_EQ(gGame->lives, lives);
    // The aids are global, so the defaults are put back for the tests that follow. The checks
    // above use EXPECT, which carries on after a failure, so this line is still reached.
    gPlayAids = cPlayAids{};
}

TEST_F(ContactsTest, RedPlayerBurnsAnEnemyOnceForOneHundredPoints)
{
    player->setPowerUp(colorRed);
    cEnemy* enemy = enemyOnPlayer();
    step();
    EXPECT_FALSE(player->isDead());
    EXPECT_TRUE(enemy->isDead());
    EXPECT_FALSE(enemy->harmful);
    EXPECT_FALSE(enemy->sprite->visible);
    EXPECT_EQ(gGame->score, 100);
    EXPECT_EQ(gGame->pointsBank, 100);
    // The burnt enemy remains listed where it died, on top of the player. Its cleared harmful flag
    // is what keeps these five frames from paying another 100 points.
    step(5);
    EXPECT_EQ(gGame->score, 100);
    EXPECT_EQ(cAutoList<cEnemy>::count(), 1u); // dead enemies stay listed
}

TEST_F(ContactsTest, EnemyFarAwayDoesNothing)
{
    cEnemy* enemy = gGame->entities->createEnemy(0);
    enemy->setPosition(player->sprite->getX() + 48.0f, player->sprite->getY()); // circles out of reach
    step();
    EXPECT_FALSE(player->isDead());
}

TEST_F(ContactsTest, BeboIsCollectedOnceAndAwardsLivesFromPoints)
{
    gGame->bebosCollected = 0;
    gGame->bebosTotal = 0;
    // 950 + 100 = 1050 crosses 1000, which earns one life. livesAwarded starts at 0 so that this
    // life doesn't count as already given.
    gGame->score = 950;
    gGame->livesAwarded = 0;
    const int lives = gGame->lives;
    // The constructor adds the Bebo to bebosTotal itself, which is why the total is zeroed before
    // this line.
    auto* bebo = new cCollectible(player->sprite->getX(), player->sprite->getY(), colorBlue);
    EXPECT_EQ(gGame->bebosTotal, 1);
    step();
    EXPECT_TRUE(bebo->collected);
    EXPECT_EQ(gGame->bebosCollected, 1);
    EXPECT_EQ(gGame->score, 1050);
    EXPECT_EQ(gGame->lives, lives + 1);
    // The player still overlaps the Bebo during these frames, so only the collected flag prevents
    // a second count.
    step(3);
    EXPECT_EQ(gGame->bebosCollected, 1);
    EXPECT_EQ(gGame->score, 1050);
}

TEST_F(ContactsTest, DeadPlayerCollectsNothing)
{
    // The Bebo lies exactly on the player, so the dead state is the only thing that can stop the
    // collection.
    player->setDead(true);
    auto* bebo = new cCollectible(player->sprite->getX(), player->sprite->getY(), colorBlue);
    step();
    EXPECT_FALSE(bebo->collected);
}

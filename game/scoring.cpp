// Score, lives from points, the exit bonus and banking a level's points when it is left.
#include "game/game.h"

#include "app/timer_ex.h"

namespace {

struct cTimeBonus {
    float maxSeconds; // bonus applies when the level took at most this long
    int points;
};

constexpr cTimeBonus kTimeBonuses[] = {
    {30.0f, 2000},
    {45.0f, 1000},
    {60.0f, 500},
};

constexpr int kPointsPerCrayon = 10;

int lifeSteps(int score) { return score / kPointsPerLife; }

} // namespace

void cGame::awardLives()
{
    const int stepsBeforeAttempt = lifeSteps(score - pointsBank);
    while (livesAwarded < lifeSteps(score)) {
        ++livesAwarded;
        if (lives < kMaxLivesFromPoints) {
            ++lives;
            if (livesAwarded > stepsBeforeAttempt) ++attemptLives;
        }
    }
}

void cGame::addExitBonus()
{
    const float seconds = levelTimer->elapsed();
    for (const cTimeBonus& bonus : kTimeBonuses) {
        if (seconds <= bonus.maxSeconds) {
            pointsBank += bonus.points;
            break;
        }
    }
    if (crayonLeft > 0) pointsBank += kPointsPerCrayon * crayonLeft;
    awardLives();
}

bool cGame::allBebosCollected() const { return bebosCollected >= bebosTotal; }

void cGame::settleScore(int expectedState)
{
    if (state == expectedState) {
        if (!isPlayerDead()) takeBackAttemptPoints();
    } else if (state == kStatePractice) {
        score = 0;
    } else {
        addExitBonus();
        score += pointsBank;
    }
}

// A restart from the pause menu undoes the attempt, including the lives its points had earned; a step
// crossed at the lives cap gave none, so none is taken back for it.
void cGame::takeBackAttemptPoints()
{
    const int oldScore = score;
    score -= pointsBank;
    livesAwarded -= lifeSteps(oldScore) - lifeSteps(score);
    lives -= attemptLives;
    attemptLives = 0;
}

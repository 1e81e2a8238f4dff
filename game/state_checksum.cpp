// FNV-1a over the values that show where a run has got to.
#include "game/state_checksum.h"

#include "app/timer_ex.h"
#include "draw/sprite.h"
#include "entities/entity.h"
#include "game/game.h"
#include "platform/graphics.h"

#include <bit>

namespace {

// Folds the run's integers, flags, floats and clocks into one 32-bit value. The add overloads turn
// each type into 32-bit words, and the word overload mixes those into the hash. gameStateChecksum
// feeds the game's own values first and then the entities in list order, so order counts as well
// as values.
class cChecksum {
public:
    void add(std::uint32_t value)
    {
        for (int i = 0; i < 4; ++i) {
            // Low byte first whatever the machine's byte order: 0x01020304 mixes in 04, 03, 02,
            // 01.
            hash ^= value >> (8 * i) & 0xFFu;
            hash *= 16777619u;
        }
    }
    void add(int value) { add(static_cast<std::uint32_t>(value)); }
    void add(bool value) { add(value ? 1u : 0u); }
    // The exact bits count, so the smallest drift matters and 0.0 differs from -0.0.
    void add(float value) { add(std::bit_cast<std::uint32_t>(value)); }
    void add(std::int64_t value)
    {
        add(static_cast<std::uint32_t>(value));
        add(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value) >> 32));
    }
    std::uint32_t hash = 2166136261u;
};

} // namespace

std::uint32_t gameStateChecksum(const cGame& game)
{
    cChecksum sum;
    for (const int value : {game.state, game.score, game.lives, game.livesAwarded, game.pointsBank, game.bebosCollected,
                            game.crayonLeft, gWorldOffset->x, gWorldOffset->y})
        sum.add(value);
    sum.add(game.paused);
    // A missing timer adds nothing, not even a zero.
    if (game.countdown != nullptr) sum.add(game.countdown->elapsedTicks());
    if (game.levelTimer != nullptr) sum.add(game.levelTimer->elapsedTicks());
    for (const cEntity* entity = cAutoList<cEntity>::first(); entity; entity = cAutoList<cEntity>::next()) {
        sum.add(entity->sprite->x);
        sum.add(entity->sprite->y);
        sum.add(entity->velocityX);
        sum.add(entity->velocityY);
        sum.add(entity->dead);
    }
    return sum.hash;
}

// Routes through the seven levels as the level sources lay them out (tools/levels/maps/). The
// autopilot burns through enemies with F and H held, so it never takes the green power-up's high
// jumps: where the level offers one, it draws a block to climb on instead, just before using it
// (a drawn block lasts under a second).
#include "tools/autopilot/autopilot_routes.h"

#include "game/game.h"

namespace {

constexpr cGoal kFireOn{eGoal::Fire, 1, 0};

constexpr cGoal stand(int column, int row) { return {eGoal::Stand, column, row}; }
constexpr cGoal draw(int column, int row) { return {eGoal::Draw, column, row}; }
constexpr cGoal kJump{eGoal::Jump, 0, 0};
constexpr cGoal kFireOff{eGoal::Fire, 0, 0};
constexpr cGoal kDig{eGoal::Dig, 0, 0};
constexpr cGoal wait(int frames) { return {eGoal::Wait, frames, 0}; }

// clang-format off
constexpr cGoal kPracticeGoals[] = {
    kFireOn,
    stand(36, 32), draw(38, 29), stand(40, 26), // the drawing sign's cliff
    stand(34, 17),                              // purple Bebo
    stand(4, 24),                               // orange Bebo
    stand(4, 9),                                // green Bebo
    stand(1, 9),                                // exit
};

constexpr cGoal kStage1ExitGoals[] = {
    kFireOn,
    stand(28, 87),                              // blue Bebo
    stand(4, 73),                               // red Bebo
    stand(23, 75), draw(26, 72), stand(24, 69), // where the green power-up would jump
    draw(26, 66), stand(27, 63),
    stand(24, 35), kJump,                       // brown Bebo, overhead
    stand(9, 20),                               // yellow Bebo
    stand(1, 10),                               // exit
};

constexpr cGoal kStage1WarpGoals[] = {
    kFireOn,
    stand(8, 121), // the black power-up at the bottom of the hidden cave
};

constexpr cGoal kBonusStage2Goals[] = {
    kFireOn,
    stand(1, 49), // exit
};

constexpr cGoal kStage2ExitGoals[] = {
    kFireOn,
    stand(11, 59), draw(9, 56), stand(4, 54), // up the left tower
    stand(24, 26),                            // red Bebo
    stand(0, 20),                             // red Bebo
    stand(63, 14),                            // orange Bebo
    stand(98, 31),                            // yellow Bebo in the dip
    stand(134, 15),                           // orange Bebo
    stand(185, 36), wait(360),                // the crushers over the shaft's ledge and over the brown
    stand(174, 42), wait(360),                // power-up come down on a burning player: both burn
    kFireOff, stand(177, 42),                 // brown
    stand(195, 35), kDig,                     // through the trapdoor to the yellow Bebo
    kFireOn,
    stand(184, 59),                           // exit
};

constexpr cGoal kStage2WarpGoals[] = {
    kFireOn,
    stand(195, 56), kJump, // the black power-up behind the false wall
};

constexpr cGoal kBonusStage3Goals[] = {
    kFireOn,
    stand(245, 19), // exit
};

constexpr cGoal kStage3Goals[] = {
    kFireOn,
    stand(49, 12),                                 // green Bebo under the plane
    stand(4, 73),                                  // green Bebo at the foot of the shaft
    stand(86, 79),                                 // blue Bebo in the first valley
    stand(139, 73), draw(142, 70), stand(148, 67), // where the green power-up would jump: blue Bebo
    stand(162, 79),                                // purple Bebo in the second valley
    stand(195, 79),                                // purple Bebo in the last dip
    stand(159, 79), draw(157, 76), stand(154, 73), // out of the second valley
    kFireOff, stand(135, 73),                      // green: the rungs need its high jumps
    stand(145, 47),                                // purple Bebo under the red fire
    kFireOn,
    stand(89, 42),                                 // blue Bebo
    stand(81, 42),                                 // exit
};
// clang-format on

} // namespace

const cRoute kPracticeRoute{"practice", kStateEnterPractice, kPracticeGoals};
const cRoute kStage1ExitRoute{"1-1-exit", kStateEnterStage1, kStage1ExitGoals};
const cRoute kStage1WarpRoute{"1-1-warp", kStateEnterStage1, kStage1WarpGoals};
const cRoute kBonusStage2Route{"2-0", kStateEnterBonusStage2, kBonusStage2Goals};
const cRoute kStage2ExitRoute{"2-1-exit", kStateEnterStage2, kStage2ExitGoals};
const cRoute kStage2WarpRoute{"2-1-warp", kStateEnterStage2, kStage2WarpGoals};
const cRoute kStage3Route{"3-1", kStateEnterStage3, kStage3Goals};
const cRoute kBonusStage3Route{"3-0", kStateEnterBonusStage3, kBonusStage3Goals};

std::vector<cRoute> wholeGameRoutes()
{
    return {kPracticeRoute, kStage1WarpRoute, kBonusStage2Route, kStage2WarpRoute, kBonusStage3Route, kStage3Route};
}

const cRoute* routeNamed(std::string_view name)
{
    static const cRoute* const kAllRoutes[] = {&kPracticeRoute,    &kStage1ExitRoute, &kStage1WarpRoute,
                                               &kBonusStage2Route, &kStage2ExitRoute, &kStage2WarpRoute,
                                               &kBonusStage3Route, &kStage3Route};
    for (const cRoute* route : kAllRoutes)
        if (name == route->name) return route;
    return nullptr;
}

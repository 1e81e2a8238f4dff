// The autopilot's routes: for each stage, where to stand (Bebos, power-ups, the exit), where to draw
// the blocks it climbs on, and when to burn with F and H. Cells are tile columns and rows.
#pragma once

#include "tools/autopilot/autopilot.h"

#include <string_view>
#include <vector>

extern const cRoute kPracticeRoute;    // all three Bebos, then the exit
extern const cRoute kStage1ExitRoute;  // all four Bebos, then the exit at the top
extern const cRoute kStage1WarpRoute;  // down the hidden cave to the black power-up
extern const cRoute kBonusStage2Route; // down the shaft to the exit
extern const cRoute kStage2ExitRoute;  // all six Bebos, digging through the trapdoor, then the exit
extern const cRoute kStage2WarpRoute;  // along the bottom to the room behind the false wall
extern const cRoute kBonusStage3Route; // left to right over the ice to the exit
extern const cRoute kStage3Route;      // all eight Bebos over the ice caves, then the exit

// A whole game from the splash screen: every stage, through both bonus stages, to the win screen.
std::vector<cRoute> wholeGameRoutes();

// One of the routes above by its name ("practice", "1-1-exit", "2-0", ...), or null.
const cRoute* routeNamed(std::string_view name);

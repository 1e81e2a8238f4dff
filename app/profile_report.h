// The profiler's sections as a readable table, printed by the game at exit when asked for.
#pragma once

#include <ostream>

#include "app/profiler.h"

// Environment variable that asks the game for the table at exit ("1" asks).
constexpr const char* kProfileVariable = "GLIMMERDASH_PROFILE";

bool profileSummaryWanted();
// One line per section below node, indented by nesting: runs, mean and longest milliseconds.
void writeProfileSummary(std::ostream& out, const cProfileNode& node);

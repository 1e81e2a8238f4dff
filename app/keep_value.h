// Passed as a countdown's duration or as the block tool's limit, this value keeps the stored one, so a
// power-up can restart both without knowing what the stage set.
#pragma once

constexpr int kKeepValue = 751;

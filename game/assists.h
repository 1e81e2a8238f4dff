// Whether the run being played has an assist on. Anything that keeps times or scores asks here, so a run
// with help is marked as such. The assists (game speed, a longer time limit, a crayon enemies cannot kill)
// answer this query when they land; until then no run is assisted.
#pragma once

bool isRunAssisted();

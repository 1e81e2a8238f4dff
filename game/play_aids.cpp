// The play aids in force: off until the settings or the Assists screen switch them on.
#include "game/play_aids.h"

cPlayAids gPlayAids;

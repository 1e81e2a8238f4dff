// No assists yet: every run is unassisted.
#include "game/assists.h"

bool isRunAssisted() { return false; }

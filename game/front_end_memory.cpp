// The run's front-end memory, created on first use.
#include "game/front_end_memory.h"

cFrontEndMemory& frontEndMemory()
{
    static cFrontEndMemory memory;
    return memory;
}

// The process-wide profiler.
#include "app/profiler.h"

cProfiler gProfiler;

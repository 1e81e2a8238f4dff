// The process-wide frame input switch and its observer.
#include "platform/frame_input.h"

cFrameInputSource* gFrameInputSource = nullptr;
cInputObserver* gInputObserver = nullptr;

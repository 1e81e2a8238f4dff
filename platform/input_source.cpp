// The process-wide input source switch.
#include "platform/input_source.h"

cInputSource* gInputSource = nullptr;

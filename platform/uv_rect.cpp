// Texture rectangle construction with the one-sided clamps the drawing code relies on.
#include "platform/uv_rect.h"

#include <algorithm>

uvRect setUvRect(float uLeft, float uRight, float vTop, float vBottom)
{
    return {std::max(uLeft, 0.0f), std::min(uRight, 1.0f), std::max(vTop, 0.0f), std::min(vBottom, 1.0f)};
}

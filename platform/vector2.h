// Two-component float vector used for velocities and directions.
#pragma once

#include <cmath>

class cVector2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    cVector2() = default;
    cVector2(float newX, float newY) : x(newX), y(newY) {}

    // Unit length in place; a zero vector stays (0, 0).
    cVector2& normalize()
    {
        const float length = std::sqrt(x * x + y * y);
        if (length == 0.0f) {
            x = 0.0f;
            y = 0.0f;
        } else {
            x /= length;
            y /= length;
        }
        return *this;
    }

    cVector2 scaled(float s) const { return {x * s, y * s}; }
};

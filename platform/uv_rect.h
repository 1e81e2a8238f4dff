// Texture rectangle in texture units 0..1; note the order: both u values come first.
#pragma once

struct uvRect {
    float uLeft = 0.0f;
    float uRight = 1.0f;
    float vTop = 0.0f;
    float vBottom = 1.0f;
};

constexpr uvRect kWholePicture{0.0f, 1.0f, 0.0f, 1.0f};

// Fills a rectangle, clamping uLeft and vTop to at least 0 and uRight and vBottom to at most 1.
uvRect setUvRect(float uLeft, float uRight, float vTop, float vBottom);

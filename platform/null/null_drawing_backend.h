// The null drawing backend: every clear, draw and present is dropped. The game's render pass still
// runs in full and textures keep their sizes, so nothing the game decides can differ; only the
// pixels are never made.
#pragma once

#include "platform/drawing_backend.h"

class cNullDrawingBackend final : public cDrawingBackend {
public:
    void clear(tColor) override {}
    void drawTriangles(cTexture*, const cVertex*, int, const int*, int) override {}
    void drawRectangle(cTexture*, const cVertex&, const cVertex&) override {}
    void present() override {}
};

// The renderer behind cGraphics: draws into a fixed-size picture that is scaled, aspect kept,
// onto the window (or straight into a window that shows it 1:1). Pixel-exact at any window size because the
// picture is drawn first.
#pragma once

#include "platform/texture.h"
#include "platform/vertex.h"

#include <string>
#include <vector>

struct cWindow;

bool createRenderDevice(cWindow* window, int width, int height);
void destroyRenderDevice();
bool renderDeviceExists();
// False when a frame may go straight to the window: after its present the picture is gone, so showing it again
// means drawing it again.
bool pictureKeptAfterPresent();

void clearPicture(tColor colour);
// Triangles given by index triples; already culled. Colour modulates the texture, source alpha blends.
void drawTriangles(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices, int indexCount);
// An upright rectangle in the colour of its corners, copied rather than rasterised as triangles; the same blending.
void drawRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight);
// Copies the picture to the window, letterboxed, and shows it.
void presentPicture();

// With null drawing on, clear, draw and present do nothing, while textures are still made with their
// sizes: for runs nobody looks at. Switchable between frames; a frame drawn for real is whole,
// because every frame starts by clearing.
void useNullDrawing(bool wanted);
bool nullDrawingInUse();

// The current picture as ARGB pixels, row by row.
bool readPicture(std::vector<tColor>& pixels, int& width, int& height);
// Writes the current picture as a PNG through a temporary file; false, with the reason in `error` and any file
// already at `path` untouched, when any part of it cannot be written.
bool savePicturePng(const char* path, std::string& error);

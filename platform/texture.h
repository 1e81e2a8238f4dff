// Textures in the graphics device: created from ARGB pixels, drawn by cGraphics, sampled without filtering.
#pragma once

#include "platform/colors.h"

struct cTexture; // opaque; lives in the backend

// width x height ARGB pixels, row by row; null when the device cannot hold it.
cTexture* createTexture(int width, int height, const tColor* pixels);
// A picture at the top-left of a larger canvas that texture coordinates span, transparent beyond the picture: only
// the picture's width x height pixels are kept, and whatever falls past them is not drawn.
cTexture* createCanvasTexture(int canvasWidth, int canvasHeight, int width, int height, const tColor* pixels);
void destroyTexture(cTexture* texture);
// Counts every creation and destruction of a texture: an unchanged count means unchanged pictures.
unsigned long textureChangeCount();

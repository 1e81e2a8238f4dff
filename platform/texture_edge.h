// Triangles on a picture that sits at the top-left of a larger canvas: their texture coordinates are rescaled from
// the canvas to the picture, and whatever lies past the picture's edge (the canvas's transparent rest) is cut off.
#pragma once

#include "platform/vertex.h"

#include <vector>

// The triangles given by index triples, with u multiplied by scaleU and v by scaleV, cut where u or v passes 1;
// `out` gets the parts that are left as plain vertex triples. Position, colour and texture coordinates of a cut
// corner are interpolated along the edge it lies on.
void cutAtTextureEdge(const cVertex* vertices, const int* indices, int indexCount, float scaleU, float scaleV,
                      std::vector<cVertex>& out);

// Frame record: the commands are kept flat (one vertex and one index array for the whole frame), so recording
// does not allocate once the busiest frame has been seen.
#include "platform/frame_record.h"

#include "platform/render_device.h"

#include <algorithm>

namespace {

// Stores a frame's draw calls so that cGraphics can compare two frames and replay one. start
// empties the record, add and addRectangle append in drawing order, and replay clears the picture
// and issues the calls in that same order.
bool sameVertex(const cVertex& a, const cVertex& b)
{
    return a.x == b.x && a.y == b.y && a.colour == b.colour && a.u == b.u && a.v == b.v;
}

} // namespace

void cFrameRecord::start(tColor colour)
{
    clearColour = colour;
    calls.clear();
    vertices.clear();
    indices.clear();
}

void cFrameRecord::add(cTexture* texture, const cVertex* callVertices, int vertexCount, const int* callIndices,
                       int indexCount)
{
    // The offsets are taken before the data is appended. Indices stay relative to their own call:
    // with 4 vertices already stored, the next call has firstVertex 4 and its indices still count
    // from 0.
    calls.push_back(
        {texture, static_cast<int>(vertices.size()), vertexCount, static_cast<int>(indices.size()), indexCount});
    vertices.insert(vertices.end(), callVertices, callVertices + vertexCount);
    indices.insert(indices.end(), callIndices, callIndices + indexCount);
}

void cFrameRecord::addRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight)
{
    // An index count of 0 is what tells replay to draw a rectangle.
    calls.push_back({texture, static_cast<int>(vertices.size()), 2, static_cast<int>(indices.size()), 0});
    vertices.push_back(topLeft);
    vertices.push_back(bottomRight);
}

void cFrameRecord::replay() const
{
    clearPicture(clearColour);
    for (const cDrawCall& call : calls) {
        const cVertex* first = &vertices[static_cast<size_t>(call.firstVertex)];
        if (call.indexCount == 0)
            drawRectangle(call.texture, first[0], first[1]);
        else
            drawTriangles(call.texture, first, call.vertexCount, &indices[static_cast<size_t>(call.firstIndex)],
                          call.indexCount);
    }
}

bool cFrameRecord::sameAs(const cFrameRecord& other) const
{
    // Textures are compared by pointer, not by content; cGraphics checks the texture change count
    // separately.
    return clearColour == other.clearColour && calls == other.calls && indices == other.indices &&
           std::equal(vertices.begin(), vertices.end(), other.vertices.begin(), other.vertices.end(), sameVertex);
}

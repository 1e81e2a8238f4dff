// Renderer backend on SDL: every frame is drawn into a fixed-size target texture, then scaled with nearest
// sampling and black bars onto the window; on a real display a window whose output is the picture's own size is
// drawn straight into, which saves the copy. The clear waits for the first draw, which may cover it.
#include "platform/render_device.h"

#include "platform/drawing_backend.h"
#include "platform/graphics.h"
#include "platform/null/null_drawing_backend.h"
#include "platform/sdl/picture_view.h"
#include "platform/sdl/sdl_renderer_choice.h"
#include "platform/sdl/sdl_window.h"
#include "platform/texture_edge.h"
#include "platform/whole_file.h"

#include <SDL_image.h>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

struct cRenderDevice {
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* picture = nullptr;
    int width = 0;
    int height = 0;
    bool software = false;             // SDL's software renderer: copies land on whole pixels, truncated
    bool straightWhenUnscaled = false; // may draw straight to the window when it shows the picture 1:1
    bool straight = false;             // the frame in progress goes straight to the window
    std::optional<tColor> pendingClear;
    SDL_BlendMode drawBlendMode = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> scratch; // reused for every draw
    std::vector<cVertex> cut;        // triangles on a canvas texture, cut at the picture's edge
};

cRenderDevice gDevice;

SDL_Color toSdlColor(tColor colour) { return {redOf(colour), greenOf(colour), blueOf(colour), alphaOf(colour)}; }

// The canvas texels between two corners' texture coordinates, as SDL's software renderer reads an upright quad of
// triangles (edges truncated), so that the copy shows what the triangles showed; a reversed side becomes a flip.
SDL_Rect texelRectangle(const cTexture& texture, const cVertex& topLeft, const cVertex& bottomRight, int& flip)
{
    const float width = static_cast<float>(texture.canvasWidth), height = static_cast<float>(texture.canvasHeight);
    SDL_Rect texels;
    texels.x = static_cast<int>(topLeft.u * width);
    texels.y = static_cast<int>(topLeft.v * height);
    texels.w = static_cast<int>(bottomRight.u * width - static_cast<float>(texels.x));
    texels.h = static_cast<int>(bottomRight.v * height - static_cast<float>(texels.y));
    if (texels.w < 0) {
        flip |= SDL_FLIP_HORIZONTAL;
        texels.w = -texels.w;
        texels.x -= texels.w;
    }
    if (texels.h < 0) {
        flip |= SDL_FLIP_VERTICAL;
        texels.h = -texels.h;
        texels.y -= texels.h;
    }
    return texels;
}

// Leaves out the texels past the picture's `size` (the canvas's transparent rest) and the target that shows them,
// at the target's far side or, mirrored, its near side; false when nothing is left.
bool cutAtPictureEdge(int& texelStart, int& texelCount, float& targetStart, float& targetSize, int size, bool mirrored)
{
    const int past = texelStart + texelCount - size;
    if (past <= 0) return true;
    if (past >= texelCount) return false;
    const float cut = targetSize * static_cast<float>(past) / static_cast<float>(texelCount);
    texelCount -= past;
    targetSize -= cut;
    if (mirrored) targetStart += cut;
    return true;
}

void setSdlVertices(const cVertex* vertices, int vertexCount)
{
    gDevice.scratch.resize(static_cast<size_t>(vertexCount));
    for (int i = 0; i < vertexCount; ++i) {
        const cVertex& v = vertices[i];
        gDevice.scratch[static_cast<size_t>(i)] = {{v.x, v.y}, toSdlColor(v.colour), {v.u, v.v}};
    }
}

bool hasCanvas(const cTexture* texture)
{
    return texture != nullptr && (texture->canvasWidth != texture->width || texture->canvasHeight != texture->height);
}

// Where the picture goes in the window's output: the one letterbox rule the mouse maps through as well.
cScreenArea pictureArea() { return pictureView(gDevice.renderer, gDevice.width, gDevice.height).picture; }

// Black where the picture does not reach; the picture's copy covers the rest, so only the bars are filled.
void fillBars(const cScreenArea& area)
{
    int outputWidth = 0, outputHeight = 0;
    SDL_GetRendererOutputSize(gDevice.renderer, &outputWidth, &outputHeight);
    const int right = area.x + area.width, bottom = area.y + area.height;
    const SDL_Rect bars[] = {{0, 0, outputWidth, area.y},
                             {0, bottom, outputWidth, outputHeight - bottom},
                             {0, area.y, area.x, area.height},
                             {right, area.y, outputWidth - right, area.height}};
    SDL_SetRenderDrawColor(gDevice.renderer, 0, 0, 0, 255);
    for (const SDL_Rect& bar : bars)
        if (bar.w > 0 && bar.h > 0) SDL_RenderFillRect(gDevice.renderer, &bar);
}

bool showsPictureUnscaled(const cScreenArea& area)
{
    return area.x == 0 && area.y == 0 && area.width == gDevice.width && area.height == gDevice.height;
}

// Drawing with full alpha over an opaque picture needs no blending: the same pixels for less work.
void setTextureBlending(cTexture& texture, bool opaque)
{
    const SDL_BlendMode wanted = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (texture.blendMode == wanted) return;
    SDL_SetTextureBlendMode(texture.texture, wanted);
    texture.blendMode = wanted;
}

void setDrawBlending(bool opaque)
{
    const SDL_BlendMode wanted = opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    if (gDevice.drawBlendMode == wanted) return;
    SDL_SetRenderDrawBlendMode(gDevice.renderer, wanted);
    gDevice.drawBlendMode = wanted;
}

bool allOpaque(const cVertex* vertices, int vertexCount)
{
    for (int i = 0; i < vertexCount; ++i)
        if (alphaOf(vertices[i].colour) != 0xFF) return false;
    return true;
}

// Whether a copy onto `shown` sets every pixel of the picture: the software renderer truncates the rectangle to
// whole pixels, the others fill the pixels whose centres lie inside.
bool coversPicture(const SDL_FRect& shown)
{
    const float width = static_cast<float>(gDevice.width), height = static_cast<float>(gDevice.height);
    if (gDevice.software)
        return static_cast<int>(shown.x) <= 0 && static_cast<int>(shown.y) <= 0 &&
               static_cast<int>(shown.x) + static_cast<int>(shown.w) >= gDevice.width &&
               static_cast<int>(shown.y) + static_cast<int>(shown.h) >= gDevice.height;
    return shown.x <= 0.0f && shown.y <= 0.0f && shown.x + shown.w >= width && shown.y + shown.h >= height;
}

void clearNow()
{
    if (!gDevice.pendingClear) return;
    const tColor colour = *gDevice.pendingClear;
    gDevice.pendingClear.reset();
    SDL_SetRenderDrawColor(gDevice.renderer, redOf(colour), greenOf(colour), blueOf(colour), alphaOf(colour));
    SDL_RenderClear(gDevice.renderer);
}

// Rasterises into the picture with SDL's renderer; the picture is scaled onto the window at present.
class cSdlDrawingBackend final : public cDrawingBackend {
public:
    // Every frame starts here, so here it is decided where the frame goes.
    void clear(tColor colour) override
    {
        const bool straight = gDevice.straightWhenUnscaled && showsPictureUnscaled(pictureArea());
        if (straight != gDevice.straight) {
            SDL_SetRenderTarget(gDevice.renderer, straight ? nullptr : gDevice.picture);
            gDevice.straight = straight;
        }
        gDevice.pendingClear = colour;
    }

    void drawTriangles(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices,
                       int indexCount) override
    {
        clearNow();
        SDL_Texture* sdlTexture = texture != nullptr ? texture->texture : nullptr;
        const bool opaque = allOpaque(vertices, vertexCount);
        if (texture != nullptr)
            setTextureBlending(*texture, opaque && texture->opaque);
        else
            setDrawBlending(opaque);
        if (!hasCanvas(texture)) {
            setSdlVertices(vertices, vertexCount);
            SDL_RenderGeometry(gDevice.renderer, sdlTexture, gDevice.scratch.data(), vertexCount, indices, indexCount);
            return;
        }
        const float scaleU = static_cast<float>(texture->canvasWidth) / static_cast<float>(texture->width);
        const float scaleV = static_cast<float>(texture->canvasHeight) / static_cast<float>(texture->height);
        cutAtTextureEdge(vertices, indices, indexCount, scaleU, scaleV, gDevice.cut);
        if (gDevice.cut.empty()) return;
        const int cutCount = static_cast<int>(gDevice.cut.size());
        setSdlVertices(gDevice.cut.data(), cutCount);
        SDL_RenderGeometry(gDevice.renderer, sdlTexture, gDevice.scratch.data(), cutCount, nullptr, 0);
    }

    void drawRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight) override
    {
        const SDL_FRect target = {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        const tColor colour = topLeft.colour;
        const bool opaque = alphaOf(colour) == 0xFF;
        if (texture == nullptr) {
            if (!(opaque && coversPicture(target))) clearNow();
            gDevice.pendingClear.reset();
            setDrawBlending(opaque);
            SDL_SetRenderDrawColor(gDevice.renderer, redOf(colour), greenOf(colour), blueOf(colour), alphaOf(colour));
            SDL_RenderFillRectF(gDevice.renderer, &target);
            return;
        }
        int flip = SDL_FLIP_NONE;
        SDL_Rect source = texelRectangle(*texture, topLeft, bottomRight, flip);
        SDL_FRect shown = target;
        if (source.w == 0 || source.h == 0 ||
            !cutAtPictureEdge(source.x, source.w, shown.x, shown.w, texture->width,
                              (flip & SDL_FLIP_HORIZONTAL) != 0) ||
            !cutAtPictureEdge(source.y, source.h, shown.y, shown.h, texture->height, (flip & SDL_FLIP_VERTICAL) != 0)) {
            clearNow();
            return;
        }
        // An opaque picture over the whole frame hides the clear: it need not be made.
        if (!(opaque && texture->opaque && coversPicture(shown))) clearNow();
        gDevice.pendingClear.reset();
        setTextureBlending(*texture, opaque && texture->opaque);
        SDL_SetTextureColorMod(texture->texture, redOf(colour), greenOf(colour), blueOf(colour));
        SDL_SetTextureAlphaMod(texture->texture, alphaOf(colour));
        if (flip == SDL_FLIP_NONE)
            SDL_RenderCopyF(gDevice.renderer, texture->texture, &source, &shown);
        else
            SDL_RenderCopyExF(gDevice.renderer, texture->texture, &source, &shown, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(flip));
    }

    void present() override
    {
        clearNow();
        if (gDevice.straight) {
            SDL_RenderPresent(gDevice.renderer);
            return;
        }
        SDL_SetRenderTarget(gDevice.renderer, nullptr);
        const cScreenArea area = pictureArea();
        setDrawBlending(true);
        fillBars(area);
        const SDL_Rect target = {area.x, area.y, area.width, area.height};
        SDL_RenderCopy(gDevice.renderer, gDevice.picture, nullptr, &target);
        SDL_RenderPresent(gDevice.renderer);
        SDL_SetRenderTarget(gDevice.renderer, gDevice.picture);
    }
};

cSdlDrawingBackend gSdlDrawing;
cNullDrawingBackend gNullDrawing;
cDrawingBackend* gDrawing = &gSdlDrawing;

// A write-only stream that appends to `out`: the PNG is made in memory, then written to disk with every write checked.
SDL_RWops* pngCollector(std::string& out)
{
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return nullptr;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &out;
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        const auto* bytes = static_cast<std::string*>(self->hidden.unknown.data1);
        return offset == 0 && whence != RW_SEEK_SET ? static_cast<Sint64>(bytes->size()) : -1;
    };
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        return count;
    };
    stream->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return stream;
}

} // namespace

SDL_Renderer* sdlRenderer() { return gDevice.renderer; }

bool createRenderDevice(cWindow* window, int width, int height)
{
    if (window == nullptr) return false;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest"); // the quickest scaling, and pixel-exact
    const cChosenRenderer chosen = createChosenRenderer(window->window);
    gDevice.renderer = chosen.renderer;
    if (gDevice.renderer == nullptr) {
        std::fprintf(stderr, "Renderer could not be created: %s\n", SDL_GetError());
        return false;
    }
    gDevice.picture =
        SDL_CreateTexture(gDevice.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (gDevice.picture == nullptr) {
        std::fprintf(stderr, "Picture target could not be created: %s\n", SDL_GetError());
        destroyRenderDevice();
        return false;
    }
    gDevice.width = width;
    gDevice.height = height;
    SDL_RendererInfo info;
    gDevice.software = SDL_GetRendererInfo(gDevice.renderer, &info) == 0 && std::strcmp(info.name, "software") == 0;
    gDevice.straightWhenUnscaled = chosen.onDisplay;
    SDL_SetTextureScaleMode(gDevice.picture, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(gDevice.picture, SDL_BLENDMODE_NONE); // the picture is opaque, like a back buffer
    SDL_SetRenderDrawBlendMode(gDevice.renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(gDevice.renderer, gDevice.picture);
    return true;
}

void destroyRenderDevice()
{
    if (gDevice.picture != nullptr) SDL_DestroyTexture(gDevice.picture);
    if (gDevice.renderer != nullptr) SDL_DestroyRenderer(gDevice.renderer);
    gDevice = cRenderDevice{};
}

bool renderDeviceExists() { return gDevice.renderer != nullptr; }

bool pictureKeptAfterPresent() { return !gDevice.straightWhenUnscaled; }

void clearPicture(tColor colour)
{
    if (renderDeviceExists()) gDrawing->clear(colour);
}

void drawTriangles(cTexture* texture, const cVertex* vertices, int vertexCount, const int* indices, int indexCount)
{
    if (renderDeviceExists()) gDrawing->drawTriangles(texture, vertices, vertexCount, indices, indexCount);
}

void drawRectangle(cTexture* texture, const cVertex& topLeft, const cVertex& bottomRight)
{
    if (renderDeviceExists()) gDrawing->drawRectangle(texture, topLeft, bottomRight);
}

void presentPicture()
{
    if (renderDeviceExists()) gDrawing->present();
}

void useNullDrawing(bool wanted) { gDrawing = wanted ? static_cast<cDrawingBackend*>(&gNullDrawing) : &gSdlDrawing; }

bool nullDrawingInUse() { return gDrawing == &gNullDrawing; }

bool readPicture(std::vector<tColor>& pixels, int& width, int& height)
{
    if (!renderDeviceExists()) return false;
    drawPictureForReading(); // a frame in progress is only recorded so far; one drawn straight is gone
    if (gDrawing == &gSdlDrawing) clearNow();
    width = gDevice.width;
    height = gDevice.height;
    pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
    if (SDL_RenderReadPixels(gDevice.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                             width * static_cast<int>(sizeof(tColor))) != 0)
        return false;
    // Blending leaves alpha in the target; the picture itself has none.
    for (tColor& pixel : pixels) pixel |= 0xFF000000u;
    return true;
}

bool savePicturePng(const char* path, std::string& error)
{
    std::vector<tColor> pixels;
    int width = 0, height = 0;
    if (!readPicture(pixels, width, height)) {
        error = "no picture to save";
        return false;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), width, height, 32, width * static_cast<int>(sizeof(tColor)), SDL_PIXELFORMAT_ARGB8888);
    std::string png;
    SDL_RWops* memory = surface ? pngCollector(png) : nullptr;
    const bool encoded = memory && IMG_SavePNG_RW(surface, memory, 1) == 0;
    SDL_FreeSurface(surface);
    if (!encoded) {
        error = SDL_GetError();
        return false;
    }
    return writeWholeFile(path, png, error);
}

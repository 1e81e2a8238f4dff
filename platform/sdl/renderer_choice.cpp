// Renderer choice on SDL: a hidden probe window asks OpenGL who rasterises, before the game window has any
// renderer, so that a software renderer chosen afterwards owns the window alone.
#include "platform/renderer_choice.h"

#include "platform/sdl/sdl_renderer_choice.h"

#include <cstdio>
#include <cstring>

namespace {

eRenderer gRequested = eRenderer::automatic;
std::string gDescription;

constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER

// Mesa's names for its rasterisers that run on the CPU.
bool isSoftwareRasteriser(const std::string& name)
{
    for (const char* software : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
        if (name.find(software) != std::string::npos) return true;
    return false;
}

// The OpenGL renderer string of this display, empty when OpenGL cannot run here.
std::string probeGlRenderer()
{
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (probe == nullptr) return {};
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        using tGetString = const unsigned char* (*)(unsigned);
        const auto getString = reinterpret_cast<tGetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString != nullptr ? getString(kGlRenderer) : nullptr;
        if (text != nullptr) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

int driverIndex(const char* name)
{
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::strcmp(info.name, name) == 0) return i;
    }
    return -1;
}

SDL_Renderer* createNamed(SDL_Window* window, eRenderer renderer)
{
    if (renderer == eRenderer::software) {
        // Straight into the window through shared memory; SDL would otherwise show the software picture through
        // an OpenGL texture, which on a software rasteriser costs more than the drawing itself.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    const int index = driverIndex(rendererName(renderer));
    return index < 0 ? nullptr : SDL_CreateRenderer(window, index, SDL_RENDERER_TARGETTEXTURE);
}

bool headlessVideo()
{
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}

std::string nameOf(SDL_Renderer* renderer)
{
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 ? info.name : "unknown";
}

} // namespace

std::optional<eRenderer> rendererNamed(const std::string& name)
{
    for (const eRenderer renderer :
         {eRenderer::automatic, eRenderer::opengl, eRenderer::opengles2, eRenderer::software})
        if (name == rendererName(renderer)) return renderer;
    return std::nullopt;
}

const char* rendererName(eRenderer renderer)
{
    switch (renderer) {
    case eRenderer::opengl: return "opengl";
    case eRenderer::opengles2: return "opengles2";
    case eRenderer::software: return "software";
    case eRenderer::automatic: break;
    }
    return "auto";
}

void requestRenderer(eRenderer renderer) { gRequested = renderer; }

eRenderer requestedRenderer() { return gRequested; }

std::string rendererDescription() { return gDescription; }

cChosenRenderer createChosenRenderer(SDL_Window* window)
{
    // Headless runs, and a renderer named through SDL's own variable, keep SDL's choice.
    if (headlessVideo() || SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr) {
        SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
        if (renderer != nullptr) gDescription = nameOf(renderer) + " (SDL's choice)";
        return {renderer, false};
    }
    if (gRequested != eRenderer::automatic) {
        if (SDL_Renderer* renderer = createNamed(window, gRequested)) {
            gDescription = nameOf(renderer) + " (asked for)";
            return {renderer, true};
        }
        std::fprintf(stderr, "Renderer %s could not be made (%s); choosing one.\n", rendererName(gRequested),
                     SDL_GetError());
    }
    const std::string glRenderer = probeGlRenderer();
    if (isSoftwareRasteriser(glRenderer)) {
        if (SDL_Renderer* renderer = createNamed(window, eRenderer::software)) {
            gDescription = "software (OpenGL runs on " + glRenderer + ", no GPU)";
            return {renderer, true};
        }
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer != nullptr)
        gDescription =
            nameOf(renderer) + (glRenderer.empty() ? std::string(" (no OpenGL)") : " (on " + glRenderer + ")");
    return {renderer, true};
}

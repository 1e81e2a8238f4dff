// Which renderer draws the picture on a real display. By default it is chosen by what the machine has: where
// OpenGL runs on a software rasteriser (Mesa's llvmpipe or softpipe, no GPU) the software renderer, which draws
// straight into the window's shared memory and measured fastest there; with a GPU, SDL's own first choice. The
// player can ask for one by name (settings file or environment); headless runs keep the software renderer
// whatever is asked.
#pragma once

#include <optional>
#include <string>

// Environment variable that overrides the settings file's renderer for one run.
constexpr const char* kRendererVariable = "GLIMMERDASH_RENDERER";

enum class eRenderer { automatic, opengl, opengles2, software };

// "auto", "opengl", "opengles2" or "software"; nothing for any other text.
std::optional<eRenderer> rendererNamed(const std::string& name);
const char* rendererName(eRenderer renderer);

// The renderer the next render device is made with.
void requestRenderer(eRenderer renderer);
eRenderer requestedRenderer();

// What the current render device draws with and why, one line for the start-up log.
std::string rendererDescription();

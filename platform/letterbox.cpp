// Letterbox placement of the picture in the window.
#include "platform/letterbox.h"

#include <algorithm>
#include <cmath>

// Scales a picture into an output area and maps pointer positions back through that placement.
// letterbox() computes the area; pictureUnderPointer() takes it inside the view and runs the same
// calculation for each axis.
cScreenArea letterbox(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0) return {};
    // The smaller ratio fits both ways: 800 x 600 in 1920 x 1080 gives min(2.4, 1.8), so 1440 x
    // 1080 at x 240.
    const double scale =
        std::min(static_cast<double>(outputWidth) / pictureWidth, static_cast<double>(outputHeight) / pictureHeight);
    const int width = static_cast<int>(pictureWidth * scale);
    const int height = static_cast<int>(pictureHeight * scale);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

namespace {

// One axis: window points to output pixels, then through the letterbox into picture pixels.
int pictureCoordinate(int pointer, int windowSize, int outputSize, int areaStart, int areaSize, int pictureSize)
{
    if (windowSize <= 0 || areaSize <= 0) return 0;
    // The half aims at the middle of the pointer's point: with 960 points across those 1920
    // pixels, 480 gives 961, then 400.
    const double output = (pointer + 0.5) * outputSize / windowSize;
    const double picture = (output - areaStart) * pictureSize / areaSize;
    return std::clamp(static_cast<int>(std::floor(picture)), 0, pictureSize);
}

} // namespace

cPicturePoint pictureUnderPointer(int pointerX, int pointerY, int windowWidth, int windowHeight,
                                  const cOutputView& view, int pictureWidth, int pictureHeight)
{
    const cScreenArea& area = view.picture;
    return {pictureCoordinate(pointerX, windowWidth, view.outputWidth, area.x, area.width, pictureWidth),
            pictureCoordinate(pointerY, windowHeight, view.outputHeight, area.y, area.height, pictureHeight)};
}

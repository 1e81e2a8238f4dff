// Letterbox placement of the picture in the window.
#include "platform/letterbox.h"

#include <algorithm>

cScreenArea letterbox(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight)
{
    if (pictureWidth <= 0 || pictureHeight <= 0)
        return {};
    const double scale = std::min(static_cast<double>(outputWidth) / pictureWidth,
                                  static_cast<double>(outputHeight) / pictureHeight);
    const int width = static_cast<int>(pictureWidth * scale);
    const int height = static_cast<int>(pictureHeight * scale);
    return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

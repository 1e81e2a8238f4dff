// Where the fixed-size picture goes in a window of any size: as large as fits, aspect kept, centred.
#pragma once

struct cScreenArea
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

cScreenArea letterbox(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);

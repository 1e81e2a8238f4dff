// Where the fixed-size picture goes in a window of any size: as large as fits, aspect kept, centred.
#pragma once

struct cScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

cScreenArea letterbox(int pictureWidth, int pictureHeight, int outputWidth, int outputHeight);

struct cPicturePoint {
    int x = 0;
    int y = 0;
};

// The picture point under a pointer at (pointerX, pointerY) in window coordinates, for a window whose
// drawable has outputWidth x outputHeight pixels (more than the window's size on a HiDPI screen). Clamped
// to 0..pictureWidth x 0..pictureHeight, so a pointer on a bar gives the picture's nearest edge.
cPicturePoint pictureUnderPointer(int pointerX, int pointerY, int windowWidth, int windowHeight, int outputWidth,
                                  int outputHeight, int pictureWidth, int pictureHeight);

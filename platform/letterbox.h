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

// A window's drawable pixels (more than its size in points on a HiDPI screen) and the picture's place among them.
struct cOutputView {
    int outputWidth = 0;
    int outputHeight = 0;
    cScreenArea picture;
};

// The picture point under a pointer at (pointerX, pointerY) in window coordinates, through the view the picture is
// shown in. Clamped to 0..pictureWidth x 0..pictureHeight, so a pointer on a bar gives the picture's nearest edge.
cPicturePoint pictureUnderPointer(int pointerX, int pointerY, int windowWidth, int windowHeight,
                                  const cOutputView& view, int pictureWidth, int pictureHeight);

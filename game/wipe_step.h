// One wipe tile's step: 40 pixels along its diagonal, and whether it has left the screen.
#pragma once

struct cWipeStep {
    float x;
    float y;
    bool offScreen;
};

cWipeStep stepWipeTile(int index, float x, float y);

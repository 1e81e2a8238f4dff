// The diagonal wipe that uncovers a freshly loaded level; cGame::updateWipe slides its pieces away.
#pragma once

struct cWipeStart {
    float x;
    float y;
};

// Where each of the six pieces starts, covering the screen.
constexpr cWipeStart kWipeStarts[] = {
    {-800, -100}, {-150, -500}, {-300, -100}, {100, -250}, {200, -100}, {600, -250},
};

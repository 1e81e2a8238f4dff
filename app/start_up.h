// Creates the process-wide objects in their fixed order and deletes them in theirs.
#pragma once

// Start-up defines gInput, gSound, gGUI and gPhysics, which it creates; each is declared in its class's header.
// Stops at the first failure with its message; gRunning is true only after a complete start-up.
// The window starts full screen (the desktop's size) or as a window of the picture's size.
void startUp(bool fullscreen = true);
// Deletes whatever exists, in order, and clears the pointers.
void shutDown();

// Creates the process-wide objects in their fixed order and deletes them in theirs.
#pragma once

class cInput;
class cSound;
class cGUIManager;
class cGame;
class cPhysics;

// Defined with start-up, which creates them; each class's header declares its own pointer too.
extern cInput* gInput;
extern cSound* gSound;
extern cGUIManager* gGUI;
extern cPhysics* gPhysics;

// Stops at the first failure with its message; gRunning is true only after a complete start-up.
// The window starts full screen (the desktop's size) or as a window of the picture's size.
void startUp(bool fullscreen = true);
// Deletes whatever exists, in order, and clears the pointers.
void shutDown();

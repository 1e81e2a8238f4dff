// cGame::loadLevel reads a whole ".qmtl" file and checks it before clearing the running level, so a file that
// cannot be used leaves the game as it was.
#pragma once

#include <string>

// Folder the level files are read from; tests point it at their fixtures.
extern std::string gLevelFolder;

// The file a level name opens: the folder and the name, lower-cased as a whole.
std::string levelPath(const std::string& name);

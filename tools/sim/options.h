// Command line of glimmerdash-sim.
#pragma once

#include <string>
#include <vector>

struct cShot {
    int frame;
    std::string path;
};

struct cSimOptions {
    int frames = 600;
    unsigned seed = 1;
    std::string inputPath; // empty: no input
    std::string autopilot; // "game": the autopilot plays a whole game; a route's name: that stage
    bool trace = false;
    bool jitter = false;         // frames late by up to half a frame, as on a busy desktop
    bool drawEveryFrame = false; // otherwise only the frames of --shot are rasterised
    std::vector<cShot> shots;
    std::string recordsFolder; // empty: records and replays are kept in memory only
    bool ghost = false;        // the ghost setting on: a stage with a best replay shows the best run's crayon
    std::string recordPath;    // the session's replay goes there
    std::string replayPath;    // plays and verifies this replay instead of running frames
    std::string settingsPath;  // empty: the game's defaults
    int startState = 1; // the game's state on the first frame: the splash screen, or e.g. 17 for the practice stage
};

// False with a message when the arguments cannot be understood.
bool parseSimOptions(int argc, char** argv, cSimOptions& options, std::string& error);

extern const char* const kSimUsage;

// Scripted keyboard and mouse: a plain-text script, one command a line, '#' starts a comment.
//   A-B down KEY...   holds the keys in frames A to B inclusive (a single frame may be written A)
//   A-B button N      holds mouse button N (0 left, 1 right, 2 middle)
//   A mouse X Y       moves the cursor to screen point (X, Y) by relative motion in frame A
//   A-B tap KEY...    presses and lets go of the keys again before each of frames A to B (shorter than a frame)
//   A-B unfocused     the window has no focus in frames A to B: nothing is held, tapped or moved
//   A-B pad [P] BUTTON        holds a game controller button on pad P (1 or 2, default 1)
//   A-B axis [P] AXIS VALUE   holds a pad axis at VALUE (sticks -32768..32767, triggers 0..32767)
// BUTTON is A B X Y BACK GUIDE START LEFTSTICK RIGHTSTICK LEFTSHOULDER RIGHTSHOULDER DPAD_UP DPAD_DOWN
// DPAD_LEFT DPAD_RIGHT; AXIS is LEFTX LEFTY RIGHTX RIGHTY TRIGGERLEFT TRIGGERRIGHT. A pad the script names
// is connected from the first frame.
// KEY is a key name (ESCAPE RETURN W A S D F H SPACE UP LEFT RIGHT DOWN, the other letters and digits, ...;
// platform/key_names.cpp) or a key code such as 0x1C.
// Frames count from 1: the first snapshot read is frame 1.
#pragma once

#include "platform/input_source.h"

#include <array>
#include <istream>
#include <sstream>
#include <string>
#include <vector>

class cInputScript : public cInputSource {
public:
    // Adds the script's commands; false with a message naming the line on the first bad one.
    bool parse(std::istream& text, std::string& error);

    void holdKey(int firstFrame, int lastFrame, int code);
    void tapKey(int firstFrame, int lastFrame, int code);
    void loseFocus(int firstFrame, int lastFrame);
    void holdButton(int firstFrame, int lastFrame, int button);
    void moveMouse(int frame, int x, int y);
    void holdPadButton(int firstFrame, int lastFrame, int pad, ePadButton button);
    void holdPadAxis(int firstFrame, int lastFrame, int pad, ePadAxis axis, int value);

    void read(cInputSnapshot& snapshot) override;
    int framesRead() const { return frame; }

private:
    struct cSpan {
        int firstFrame;
        int lastFrame;
        bool covers(int at) const;
    };
    struct cHold : cSpan {
        int code; // key code or button number
    };
    struct cMove {
        int frame;
        int x;
        int y;
    };

    std::vector<cHold> keyHolds;
    std::vector<cHold> keyTaps;
    std::vector<cSpan> unfocused;
    std::vector<cHold> buttonHolds;
    std::vector<cMove> moves;
    struct cPadHold {
        int firstFrame;
        int lastFrame;
        int pad;     // 0 or 1
        int control; // button or axis number
        int value;   // axis value
    };
    std::vector<cPadHold> padButtonHolds;
    std::vector<cPadHold> padAxisHolds;
    std::array<bool, kPads> padsNamed{};
    int frame = 0;
    int cursorX = 0; // where the input layer's cursor is after the motion handed out so far
    int cursorY = 0;

    bool parseLine(const std::string& line, std::string& error);
    bool parsePadLine(const std::string& command, std::istringstream& words, int first, int last, std::string& error);
    void applyPads(cInputSnapshot& snapshot) const;
    void applyMoves(cInputSnapshot& snapshot);
};

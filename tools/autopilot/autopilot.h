// An autopilot that plays the real game through the input layer, as a player at the keyboard and
// mouse would: each frame it looks where the player stands, plans a way over the tile map to the next
// goal of its route (walking, dropping off edges and jumping), and presses the keys for the next step
// of that way. Routes are data: per stage, a list of places to stand, blocks to draw and so on.
#pragma once

#include "platform/input_source.h"

#include <span>
#include <string>
#include <vector>

class cPlayer;

enum class eGoal {
    Stand, // get to standing cell (column, row): feet on row `row`, left edge in column `column`
    Jump,  // jump straight up once where the player stands (to touch something overhead)
    Draw,  // draw a crayon block at tile (column, row)
    Fire,  // hold F and H from now on (column 1) or stop (column 0): enemies burn instead of kill
    Wait,  // stand still for `column` frames (a crusher overhead comes down and burns)
    Dig,   // hold S until the floor under the feet gives way (needs the brown power-up)
};

struct cGoal {
    eGoal kind;
    int column;
    int row;
};

// The goals that finish one stage, and the game state the stage's exit leads to.
struct cRoute {
    const char* name;
    int enterState; // the state that starts the stage
    std::span<const cGoal> goals;
};

class cAutopilot : public cInputSource {
public:
    // Plays the routes one after another: each time the game enters a route's stage, that route starts.
    // On the splash, title and prompt screens it presses Return, the way into a new game.
    explicit cAutopilot(std::vector<cRoute> routes);

    void read(cInputSnapshot& snapshot) override;

    // Empty while all goes well; otherwise why the autopilot gave up.
    const std::string& failure() const { return problem; }
    // Goals reached in the current route.
    int goalsDone() const { return goalIndex; }

private:
    struct cCell {
        int c;
        int r;
        bool operator==(const cCell&) const = default;
    };
    struct cMove {
        cCell to;
        bool jump;
    };
    enum class ePhase { Plan, Walk, Align, Leap, Fly };

    std::vector<cRoute> routes;
    const cRoute* route = nullptr;
    int goalIndex = 0;
    int lastState = -1;
    const cPlayer* lastPlayer = nullptr; // a restart of the stage makes a new player
    bool fire = false;
    ePhase phase = ePhase::Plan;
    cMove move{};
    cCell moveFrom{}; // where the current move started
    int framesOnMove = 0;
    bool backingUp = false; // on ice, going back for a run-up
    float lastX = 0.0f;     // the player's x in the previous frame
    int framesOnGoal = 0;
    bool jumpKeyWasDown = false;
    bool returnWasDown = false;
    std::string problem;

    static bool onAScreenThatReturnLeaves(int state);
    void tapReturn(cInputSnapshot& snapshot);
    void startRouteOnEnter(int state);
    void act(cInputSnapshot& snapshot);
    bool pursue(const cGoal& goal, cInputSnapshot& snapshot);
    bool standAt(cCell target, cInputSnapshot& snapshot);
    void stepMove(cInputSnapshot& snapshot);
    bool runningJump(int direction) const;
    void runUpAndLeap(float takeoff, int direction, cInputSnapshot& snapshot);
    float groundEdgeX(cCell from, int direction) const;
    float takeoffX(cCell from, int direction) const;
    float landingXOf(cCell cell) const;
    bool mayDriftSideways(int direction);
    bool jumpInPlace(cInputSnapshot& snapshot);
    bool drawBlock(cCell tile, cInputSnapshot& snapshot);
    bool digThrough(cInputSnapshot& snapshot);
    void steerTowards(float targetX, cInputSnapshot& snapshot);
    void brakeOrPushTowards(float targetX, int direction, cInputSnapshot& snapshot);
    void pressJump(int direction, cInputSnapshot& snapshot);
    void hold(unsigned char key, cInputSnapshot& snapshot);
    void fail(const std::string& why);

    // Planning over the live tile map.
    bool solid(int c, int r) const;
    bool clear(int c0, int c1, int r0, int r1) const;
    bool canStand(int c, int r) const;
    int landingRow(int c, int r) const; // -1 when the drop never lands
    std::vector<cMove> movesFrom(cCell from) const;
    bool planPath(cCell from, cCell to, std::vector<cMove>& path) const;
    static cMove firstLeg(cCell from, const std::vector<cMove>& path);
    cCell standingCell() const;
    bool grounded() const;
};

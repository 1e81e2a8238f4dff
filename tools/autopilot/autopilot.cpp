// The autopilot: a route follower that plans over the live tile map and drives the real input layer.
#include "tools/autopilot/autopilot.h"

#include "draw/sprite.h"
#include "entities/block_tool.h"
#include "entities/physics.h"
#include "entities/player.h"
#include "game/game.h"
#include "level/tile.h"
#include "level/tile_map.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/key_codes.h"
#include "platform/world_offset.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <queue>
#include <sstream>

namespace {

constexpr int kPlayerRows = 3;    // the player is 96 px tall
constexpr int kPlainJumpRows = 3; // a plain jump climbs 133 px
constexpr int kHighJumpRows = 6;  // the green one 215 px
// Columns a jump carries the player sideways, by rows climbed (index = rows).
constexpr int kJumpColumnsByRise[] = {0, 6, 5, 4, 5, 5, 4};
constexpr int kJumpCost = 3;          // planning: a jump costs as much as walking this much further
constexpr int kMoveFrameLimit = 600;  // a single walk or jump that takes longer is stuck
constexpr int kGoalFrameLimit = 7200; // two minutes on one goal
constexpr int kDrawFrameLimit = 90;
constexpr int kDigFrameLimit = 60;
constexpr int kTakeoffInsetPx = 12;            // from the edge of the take-off cell: more than a frame's slide
constexpr float kWalkStepPx = 5.0f;            // normal running speed
constexpr float kIceSpeedPerPx = 1.0f / 80.0f; // wanted ice velocity per pixel still to go
constexpr float kIceTolerance = 0.04f;
constexpr float kIceTakeoffLeadPx = 8.0f;   // a sliding player jumps a little before the edge
constexpr float kIceClimbSetbackPx = 40.0f; // from a ledge's side, for a running climb on ice
constexpr float kIceLeapSpeed = 0.4f;       // slower than this a jump on ice falls short
constexpr float kIceRunUpPx = 64.0f;
constexpr float kIceRunUpTolerancePx = 8.0f;
constexpr float kIceEdgeMarginPx = 12.0f; // a run-up ends this far inside the ground's edge: a frame's slide and more
constexpr int kClimbScanColumns = 12;     // how far ahead a ledge over the take-off is looked for
// Braking at full push (0.02 of speed 5 a frame): stopping takes 5 v^2 / (2 * 0.02) px.
constexpr float kIceStoppingPxPerSpeedSquared = 125.0f;

cPlayer* player() { return gGame ? gGame->player1 : nullptr; }

int floorDiv(float v) { return static_cast<int>(std::floor(v / kTileSizePx)); }

} // namespace

cAutopilot::cAutopilot(std::vector<cRoute> routesToPlay) : routes(std::move(routesToPlay)) {}

void cAutopilot::read(cInputSnapshot& snapshot)
{
    snapshot = {};
    if (!gGame || !problem.empty()) return;
    if (onAScreenThatReturnLeaves(gGame->state)) return tapReturn(snapshot);
    startRouteOnEnter(gGame->state);
    if (!route || !player()) return;
    if (player()->isDead()) return fail("the player died");
    act(snapshot);
    jumpKeyWasDown = snapshot.keys[kKeyW] & kKeyDown;
}

// The splash, the title and the "GO!" prompt lead on towards a new game when Return is pressed.
bool cAutopilot::onAScreenThatReturnLeaves(int state)
{
    return state == kStateSplash || state == kStateTitle || state == kStatePrompt;
}

// A key press counts once: Return goes down every other frame.
void cAutopilot::tapReturn(cInputSnapshot& snapshot)
{
    returnWasDown = !returnWasDown;
    if (returnWasDown) hold(kKeyReturn, snapshot);
}

// A stage's set-up has run when its running state shows up with a new player (a restart makes a new one).
void cAutopilot::startRouteOnEnter(int state)
{
    if (state == lastState && player() == lastPlayer) return;
    lastState = state;
    lastPlayer = player();
    route = nullptr;
    for (const cRoute& candidate : routes)
        if (candidate.enterState - 1 == state) route = &candidate;
    goalIndex = 0;
    framesOnGoal = 0;
    phase = ePhase::Plan;
    fire = false;
}

void cAutopilot::act(cInputSnapshot& snapshot)
{
    if (fire) {
        hold(kKeyF, snapshot);
        hold(kKeyH, snapshot);
    }
    if (goalIndex >= static_cast<int>(route->goals.size())) return;
    if (++framesOnGoal > kGoalFrameLimit) return fail("goal takes too long");
    if (pursue(route->goals[static_cast<std::size_t>(goalIndex)], snapshot)) {
        ++goalIndex;
        framesOnGoal = 0;
        phase = ePhase::Plan;
    }
}

bool cAutopilot::pursue(const cGoal& goal, cInputSnapshot& snapshot)
{
    switch (goal.kind) {
    case eGoal::Stand: return standAt({goal.column, goal.row}, snapshot);
    case eGoal::Jump: return jumpInPlace(snapshot);
    case eGoal::Draw: return drawBlock({goal.column, goal.row}, snapshot);
    case eGoal::Fire: fire = goal.column != 0; return true;
    case eGoal::Wait: return framesOnGoal >= goal.column;
    case eGoal::Dig: return digThrough(snapshot);
    }
    return true;
}

bool cAutopilot::standAt(cCell target, cInputSnapshot& snapshot)
{
    if (phase == ePhase::Plan) {
        if (!grounded()) return false; // still falling: plan from where it lands
        const cCell here = standingCell();
        if (here == target) return true;
        std::vector<cMove> path;
        if (!planPath(here, target, path)) {
            std::ostringstream why;
            why << "no way from (" << here.c << ", " << here.r << ") to (" << target.c << ", " << target.r << ")";
            fail(why.str());
            return false;
        }
        move = firstLeg(here, path);
        phase = move.jump ? ePhase::Align : ePhase::Walk;
        backingUp = false;
        moveFrom = here;
        framesOnMove = 0;
    }
    stepMove(snapshot);
    return false;
}

void cAutopilot::stepMove(cInputSnapshot& snapshot)
{
    if (++framesOnMove > kMoveFrameLimit) return fail("stuck on a move");
    const float x = player()->sprite->x;
    const int direction = move.to.c > moveFrom.c ? 1 : (move.to.c < moveFrom.c ? -1 : 0);
    const float landingX = static_cast<float>(move.to.c * kTileSizePx + kTileSizePx / 2);
    switch (phase) {
    case ePhase::Walk:
        steerTowards(landingX, snapshot);
        if (grounded() && framesOnMove > 1 && standingCell() == move.to)
            phase = ePhase::Plan;
        else if (grounded() && std::fabs(x - landingX) < kWalkStepPx && standingCell() != move.to)
            phase = ePhase::Plan;
        else if (grounded() && standingCell().r != moveFrom.r && standingCell().r != move.to.r)
            phase = ePhase::Plan; // slid off
        return;
    case ePhase::Align: {
        const float takeoff = takeoffX(moveFrom, direction);
        if (runningJump(direction)) return runUpAndLeap(takeoff, direction, snapshot);
        steerTowards(takeoff, snapshot);
        const bool againstAWall = framesOnMove > 2 && x == lastX; // a step in the way: jump from here
        if (grounded() && (std::fabs(x - takeoff) <= kWalkStepPx || againstAWall)) phase = ePhase::Leap;
        lastX = x;
        return;
    }
    case ePhase::Leap:
        if (gPhysics->slippery && direction != 0) hold(direction > 0 ? kKeyD : kKeyA, snapshot);
        if (jumpKeyWasDown) return;                                  // the jump key must come up between jumps
        pressJump(move.to.r < moveFrom.r ? 0 : direction, snapshot); // a climb goes up first
        phase = ePhase::Fly;
        framesOnMove = 1;
        return;
    case ePhase::Fly:
        if (direction != 0 && gPhysics->slippery) {
            // Rising past a ledge's side the run-up's speed must carry the player over it: hands off.
            if (mayDriftSideways(direction)) brakeOrPushTowards(landingXOf(move.to), direction, snapshot);
        } else if (direction != 0 && mayDriftSideways(direction) &&
                   ((direction > 0 && x < landingX - kWalkStepPx) || (direction < 0 && x > landingX + kWalkStepPx))) {
            hold(direction > 0 ? kKeyD : kKeyA, snapshot);
        }
        if (framesOnMove > 3 && grounded() && !player()->jumping) phase = ePhase::Plan;
        return;
    case ePhase::Plan: return;
    }
}

// Where to come down on a cell: its middle, but on ice a cell half over an edge is aimed at from the
// ground's side, as a player landing there would slide off.
float cAutopilot::landingXOf(cCell cell) const
{
    const float middle = static_cast<float>(cell.c * kTileSizePx + kTileSizePx / 2);
    if (!gPhysics->slippery) return middle;
    const bool left = solid(cell.c, cell.r), right = solid(cell.c + 1, cell.r);
    if (left == right) return middle;
    return middle + (right ? kTileSizePx / 2 : -kTileSizePx / 2);
}

// On ice a jump carries only as far as the run-up's speed, so every sideways jump over a drop runs.
// A climb onto a step or a ledge over the same ground goes straight up, as on dry ground.
bool cAutopilot::runningJump(int direction) const
{
    if (!gPhysics->slippery || direction == 0) return false;
    if (move.to.r >= moveFrom.r) return true;
    const int nearFoot = direction > 0 ? move.to.c : move.to.c + 1; // the landing foot nearer the take-off
    const int nearColumn = solid(nearFoot, move.to.r) ? nearFoot : nearFoot + direction;
    return !solid(nearColumn - direction, moveFrom.r);
}

// Runs through the take-off point and leaps there, fast enough; a player too slow there (it landed
// close to the edge, or slid the wrong way) first backs up for a run-up.
void cAutopilot::runUpAndLeap(float takeoff, int direction, cInputSnapshot& snapshot)
{
    const float x = player()->sprite->x;
    if (backingUp) {
        const float back = groundEdgeX(moveFrom, -direction);
        const float runUpX =
            direction > 0 ? std::max(back, takeoff - kIceRunUpPx) : std::min(back, takeoff + kIceRunUpPx);
        steerTowards(runUpX, snapshot);
        if (std::fabs(x - runUpX) < kIceRunUpTolerancePx && std::fabs(player()->velocityX) < kIceTolerance)
            backingUp = false;
        return;
    }
    hold(direction > 0 ? kKeyD : kKeyA, snapshot);
    const bool there = direction > 0 ? x >= takeoff - kIceTakeoffLeadPx : x <= takeoff + kIceTakeoffLeadPx;
    if (!grounded() || !there) return;
    const bool dropping = move.to.r > moveFrom.r; // a long fall carries the player far enough
    if (dropping || player()->velocityX * static_cast<float>(direction) >= kIceLeapSpeed)
        phase = ePhase::Leap;
    else
        backingUp = true;
}

// The x from which the player's edge is just inside the ground it stands on, going in `direction`.
float cAutopilot::groundEdgeX(cCell from, int direction) const
{
    int edge = from.c;
    while (solid(edge + direction, from.r) &&
           clear(edge + direction, edge + direction, from.r - kPlayerRows, from.r - 1))
        edge += direction;
    const float playerW = player()->sprite->getWidth();
    return direction > 0 ? static_cast<float>((edge + 1) * kTileSizePx) - playerW - kIceEdgeMarginPx
                         : static_cast<float>(edge * kTileSizePx) + kIceEdgeMarginPx;
}

// Where to leave from: the edge of the cell in the jump's direction (for a running jump on ice, the
// far edge of the ground, for the longest run-up), but for a climb no nearer to the ledge than lets
// the head rise clear of it.
float cAutopilot::takeoffX(cCell from, int direction) const
{
    float x = player()->sprite->x;
    if (direction == 0) return x;
    const int playerW = static_cast<int>(player()->sprite->getWidth());
    x = static_cast<float>(from.c * kTileSizePx + (direction > 0 ? kTileSizePx - kTakeoffInsetPx : kTakeoffInsetPx));
    if (runningJump(direction)) x = groundEdgeX(from, direction);
    const int rise = from.r - move.to.r;
    if (rise <= 0) return x;
    for (int c = from.c + direction; c != from.c + direction * kClimbScanColumns; c += direction) {
        if (clear(c, c, from.r - kPlayerRows - rise, from.r - 1)) continue;
        // A running jump on ice moves on while it rises: leave room for that.
        const float setback = runningJump(direction) ? kIceClimbSetbackPx : 1.0f;
        const float limit = direction > 0 ? static_cast<float>(c * kTileSizePx - playerW) - setback
                                          : static_cast<float>((c + 1) * kTileSizePx) + setback;
        return direction > 0 ? std::min(x, limit) : std::max(x, limit);
    }
    return x;
}

// Rising onto a ledge, the player goes straight up until its feet clear the ledge or nothing is in the
// way beside it, so its head does not catch the ledge's underside.
bool cAutopilot::mayDriftSideways(int direction)
{
    cSprite* sprite = player()->sprite;
    const bool climbing = move.to.r < moveFrom.r;
    if (!climbing || sprite->y + sprite->getHeight() <= static_cast<float>(move.to.r * kTileSizePx)) return true;
    const float edge = direction > 0 ? sprite->x + sprite->getWidth() + 1.0f : sprite->x - 1.0f;
    for (int r = floorDiv(sprite->y); r <= floorDiv(sprite->y + sprite->getHeight() - 1.0f); ++r)
        if (solid(floorDiv(edge), r)) return false;
    return true;
}

bool cAutopilot::jumpInPlace(cInputSnapshot& snapshot)
{
    if (phase == ePhase::Plan) {
        if (!grounded() || jumpKeyWasDown) return false;
        pressJump(0, snapshot);
        phase = ePhase::Fly;
        framesOnMove = 0;
        return false;
    }
    ++framesOnMove;
    return framesOnMove > 3 && grounded() && !player()->jumping;
}

bool cAutopilot::drawBlock(cCell tile, cInputSnapshot& snapshot)
{
    const cTile& target = registeredTileMap()->tileAt(tile.c, tile.r);
    if (target.solid && target.tileIndex == kDrawnBlockIndex) return true;
    if (framesOnGoal > kDrawFrameLimit) {
        fail("could not draw a block");
        return false;
    }
    const int screenX = tile.c * kTileSizePx + kTileSizePx / 2 - gGraphics->worldOffset->x;
    const int screenY = tile.r * kTileSizePx + kTileSizePx / 2 - gGraphics->worldOffset->y;
    const std::uint32_t cursor = gInput->getCursor();
    const int cursorX = static_cast<int>(cursor & 0xFFFF), cursorY = static_cast<int>(cursor >> 16);
    snapshot.mouseDx = screenX - cursorX;
    snapshot.mouseDy = screenY - cursorY;
    if (snapshot.mouseDx == 0 && snapshot.mouseDy == 0) snapshot.buttons[0] = kKeyDown;
    return false;
}

bool cAutopilot::digThrough(cInputSnapshot& snapshot)
{
    if (!grounded()) return true; // the floor is gone: the next goal waits for the landing
    if (framesOnGoal > kDigFrameLimit) {
        fail("could not dig");
        return false;
    }
    hold(kKeyS, snapshot);
    return false;
}

// In the air over ice: push on while the spot is further than it takes to stop, then brake.
void cAutopilot::brakeOrPushTowards(float targetX, int direction, cInputSnapshot& snapshot)
{
    const float ahead = (targetX - player()->sprite->x) * static_cast<float>(direction);
    const float velocity = player()->velocityX * static_cast<float>(direction);
    const float stoppingPx = velocity > 0.0f ? kIceStoppingPxPerSpeedSquared * velocity * velocity : 0.0f;
    if (ahead > stoppingPx)
        hold(direction > 0 ? kKeyD : kKeyA, snapshot);
    else if (velocity > 0.0f)
        hold(direction > 0 ? kKeyA : kKeyD, snapshot);
}

// Runs to an x; on ice it eases the speed down as the spot comes near, since letting go only slides.
void cAutopilot::steerTowards(float targetX, cInputSnapshot& snapshot)
{
    const float gap = targetX - player()->sprite->x;
    if (gPhysics->slippery) {
        const float wanted = std::clamp(gap * kIceSpeedPerPx, -1.0f, 1.0f);
        const float velocity = player()->velocityX;
        if (velocity < wanted - kIceTolerance)
            hold(kKeyD, snapshot);
        else if (velocity > wanted + kIceTolerance)
            hold(kKeyA, snapshot);
        return;
    }
    if (gap > kWalkStepPx / 2)
        hold(kKeyD, snapshot);
    else if (gap < -kWalkStepPx / 2)
        hold(kKeyA, snapshot);
}

void cAutopilot::pressJump(int direction, cInputSnapshot& snapshot)
{
    hold(kKeyW, snapshot);
    if (direction > 0) hold(kKeyD, snapshot);
    if (direction < 0) hold(kKeyA, snapshot);
}

void cAutopilot::hold(unsigned char key, cInputSnapshot& snapshot) { snapshot.keys[key] = kKeyDown; }

void cAutopilot::fail(const std::string& why)
{
    if (!problem.empty()) return;
    std::ostringstream text;
    text << (route ? route->name : "?") << ", goal " << goalIndex << ": " << why;
    if (player())
        text << " (player at " << player()->sprite->x << ", " << player()->sprite->y << ", state " << gGame->state
             << ")";
    problem = text.str();
}

bool cAutopilot::solid(int c, int r) const
{
    const int columns = gGame->levelWidth / kTileSizePx, rows = gGame->levelHeight / kTileSizePx;
    if (c < 0 || r < 0 || c >= columns || r >= rows) return false;
    return registeredTileMap()->tileAt(c, r).solid;
}

bool cAutopilot::clear(int c0, int c1, int r0, int r1) const
{
    for (int c = c0; c <= c1; ++c)
        for (int r = r0; r <= r1; ++r)
            if (solid(c, r)) return false;
    return true;
}

bool cAutopilot::canStand(int c, int r) const
{
    const int columns = gGame->levelWidth / kTileSizePx, rows = gGame->levelHeight / kTileSizePx;
    if (c < 0 || c + 1 >= columns || r <= kPlayerRows || r >= rows) return false;
    return (solid(c, r) || solid(c + 1, r)) && clear(c, c + 1, r - kPlayerRows, r - 1);
}

int cAutopilot::landingRow(int c, int r) const
{
    const int rows = gGame->levelHeight / kTileSizePx;
    for (int rr = r; rr < rows; ++rr) {
        if (!clear(c, c + 1, rr - kPlayerRows, rr - 1)) return -1;
        if (canStand(c, rr)) return rr;
    }
    return -1;
}

// Walks and drops to the neighbouring columns, and jumps that climb up to the jump's height and carry
// as far sideways as it does. A jump needs the rows above clear from the column next to the take-off
// on, since the player leaves from the edge and has moved on before its head gets high.
std::vector<cAutopilot::cMove> cAutopilot::movesFrom(cCell from) const
{
    std::vector<cMove> moves;
    const int jumpRows = player()->powerUp == colorGreen ? kHighJumpRows : kPlainJumpRows;
    for (int step : {-1, 1}) {
        const int n = from.c + step;
        if (clear(n, n + 1, from.r - kPlayerRows, from.r - 1)) {
            const int land = landingRow(n, from.r);
            if (land >= 0) moves.push_back({{n, land}, false});
        }
    }
    for (int step : {-1, 1}) {
        for (int rise = 1; rise <= jumpRows; ++rise) {
            const int top = from.r - kPlayerRows - rise;
            if (top < 0 || !clear(from.c + step, from.c + 1 + step, top, from.r - kPlayerRows - 1)) break;
            for (int k = 1; k <= kJumpColumnsByRise[rise]; ++k) {
                const int n = from.c + step * k;
                if (!clear(std::min(from.c + step, n), std::max(from.c + step, n) + 1, top, top + kPlayerRows - 1))
                    break;
                const int land = landingRow(n, from.r - rise);
                if (land >= 0) moves.push_back({{n, land}, true});
            }
        }
    }
    return moves;
}

// The cheapest way (each column walked costs 1, a jump also kJumpCost), as the list of moves from
// `from` to `to`: a jump where walking does is only a risk.
bool cAutopilot::planPath(cCell from, cCell to, std::vector<cMove>& path) const
{
    auto key = [](cCell cell) { return cell.c * 1000 + cell.r; };
    struct cStep {
        int cost;
        cCell previous;
        cMove move;
    };
    using tQueued = std::pair<int, int>; // cost, key
    std::map<int, cStep> best;
    std::priority_queue<tQueued, std::vector<tQueued>, std::greater<>> todo;
    best[key(from)] = {0, from, {from, false}};
    todo.push({0, key(from)});
    while (!todo.empty()) {
        const auto [cost, cellKey] = todo.top();
        todo.pop();
        const cCell cell{cellKey / 1000, cellKey % 1000};
        if (cost > best[cellKey].cost) continue;
        if (cell == to) {
            path.clear();
            for (cCell at = to; !(at == from); at = best[key(at)].previous)
                path.insert(path.begin(), best[key(at)].move);
            return true;
        }
        for (const cMove& next : movesFrom(cell)) {
            const int nextCost = cost + std::abs(next.to.c - cell.c) + (next.jump ? kJumpCost : 0);
            const auto found = best.find(key(next.to));
            if (found != best.end() && found->second.cost <= nextCost) continue;
            best[key(next.to)] = {nextCost, cell, next};
            todo.push({nextCost, key(next.to)});
        }
    }
    return false;
}

// The first move of the way, a walk stretched over the steps that follow it on the same row and
// in the same direction: aiming at the far end keeps the run going (on ice, stopping at every
// column crawls).
cAutopilot::cMove cAutopilot::firstLeg(cCell from, const std::vector<cMove>& path)
{
    cMove leg = path.front();
    if (leg.jump || leg.to.r != from.r) return leg;
    const int direction = leg.to.c > from.c ? 1 : -1;
    for (std::size_t i = 1; i < path.size(); ++i) {
        const cMove& next = path[i];
        if (next.jump || next.to.r != from.r || next.to.c != leg.to.c + direction) break;
        leg = next;
    }
    return leg;
}

cAutopilot::cCell cAutopilot::standingCell() const
{
    cSprite* sprite = player()->sprite;
    return {floorDiv(sprite->x), floorDiv(sprite->y + sprite->getHeight())};
}

bool cAutopilot::grounded() const { return gPhysics->isOnGround(player()); }

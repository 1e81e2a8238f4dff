// Records screen: the personal best time and score of each stage and of the whole game, the runs made with an
// assist on shown apart and marked, and the ghost's switch.
#include "game/game.h"

#include "draw/gui.h"
#include "game/front_end.h"
#include "game/ghost.h"
#include "game/run_timing.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"

#include <string>

namespace {

constexpr destRect kHeadingArea = {0, 30, kScreenWidth, 90};
// Eight rows fit above the footnote, the last ending at 110 + 8 * 38 = 414: the headings, up to
// six stages and the whole game.
constexpr int kFirstRowY = 110; // px
constexpr int kRowHeight = 38;  // px
// Each column ends where the next begins, so moving one edge resizes two columns.
constexpr int kNameLeft = 170, kTimeLeft = 320, kScoreLeft = 500, kRowRight = 640;
constexpr tColor kRecordsTextColor = colorWhite;
constexpr int kGhostButtonX = 125, kAssistedButtonX = 525, kSwitchButtonY = 450; // px, beside Main Menu
constexpr destRect kFootnoteArea = {0, 418, 800, 446};                           // between the table and the buttons
const char kNoRecord[] = "-";
const char kAssistedMark[] = " *";

// Outlives a visit to the screen, so enterRecords clears it. renderRecords reads it afresh on each
// draw.
bool gShowingAssisted = false; // which table the screen lists

// The mark goes on a real time only; a missing one is a bare dash, in either table.
std::string timeText(const std::optional<cRunTime>& time, const char* mark)
{
    return time ? formatRunTime(*time) + mark : kNoRecord;
}

// Tests whether a score exists, not its value: a record of 0 shows as 0, not as a dash.
std::string scoreText(const std::optional<int>& score, const char* mark)
{
    return score ? std::to_string(*score) + mark : kNoRecord;
}

// Names the table a click leads to, not the one now listed.
const char* assistedSwitchLabel() { return gShowingAssisted ? "Unassisted" : "Assisted"; }

// Finds the button by its callback, so two buttons sharing one callback would both take the label.
void relabel(tButtonAction action, const char* label)
{
    for (auto& [key, button] : gGUI->getButtons())
        if (button.callback == action) button.setLabel(label);
}

void switchGhost()
{
    gShowGhost = !gShowGhost;
    relabel(switchGhost, ghostSwitchLabel());
}

void switchTable()
{
    // Flipped before relabelling, because assistedSwitchLabel reads the flag.
    gShowingAssisted = !gShowingAssisted;
    relabel(switchTable, assistedSwitchLabel());
}

// Row 0 holds the column headings. Row 2, for example, spans 110 + 2 * 38 = 186 to 224.
void drawCell(const std::string& text, int left, int right, int row, unsigned format)
{
    const int top = kFirstRowY + row * kRowHeight;
    const destRect area = {left, top, right, top + kRowHeight};
    drawShadowed(kFont2, text.c_str(), area, kRecordsTextColor, kBodyShadowColor, format);
}

void drawRow(const std::string& name, const cBest& best, int row, const char* mark)
{
    drawCell(name, kNameLeft, kTimeLeft, row, kFormatLeft);
    drawCell(timeText(best.time, mark), kTimeLeft, kScoreLeft, row, kFormatLeft);
    drawCell(scoreText(best.score, mark), kScoreLeft, kRowRight, row, kFormatRight);
}

} // namespace

void cGame::enterRecords()
{
    // Comes before the loads below, which a later release of everything would undo.
    releaseForScreen(kReleaseEverything);
    showPlainNight();
    loadStandardFonts();
    addMainMenuButton();
    // Must precede the assisted button, whose first label is taken from this flag.
    gShowingAssisted = false;
    gGUI->addButton(ghostSwitchLabel(), switchGhost, kGhostButtonX, kSwitchButtonY, kMenuButtonImage, kMenuButtonSize,
                    kMenuButtonSize);
    gGUI->addButton(assistedSwitchLabel(), switchTable, kAssistedButtonX, kSwitchButtonY, kMenuButtonImage,
                    kMenuButtonSize, kMenuButtonSize);
    state = kStateRecords;
}

void cGame::updateRecords()
{
    if (gInput->wasKeyPressed(kKeyEscape)) goTitle();
    gGUI->update();
}

void cGame::renderRecords()
{
    // Drawn back to front: the backdrops first, then the buttons, then the text over both.
    backdrop1->draw();
    backdrop2->draw();
    gGUI->draw();
    drawShadowed(kFont1, gShowingAssisted ? "Assisted records" : "Records", kHeadingArea, kTitleTextColor,
                 kTitleShadowColor, kFormatCentred);
    drawCell("Stage", kNameLeft, kTimeLeft, 0, kFormatLeft);
    drawCell("Best time", kTimeLeft, kScoreLeft, 0, kFormatLeft);
    drawCell("Best score", kScoreLeft, kRowRight, 0, kFormatRight);
    const cRecordTable& table = gRecords.table(gShowingAssisted);
    const char* mark = gShowingAssisted ? kAssistedMark : "";
    // Stage n goes to row n + 1, below the headings, which leaves row kStageCount + 1 for the
    // whole game.
    for (int stage = 0; stage < kStageCount; ++stage)
        drawRow(stageName(stage), table.stages[static_cast<std::size_t>(stage)], stage + 1, mark);
    drawRow("Whole game", table.game, kStageCount + 1, mark);
    if (gShowingAssisted) // the small font is too fine for a shadow
        gFonts->drawTextInRect(kFontSmall, "* set with an assist on (game speed, longer time or the sturdy crayon)",
                               &kFootnoteArea, kRecordsTextColor, kFormatCentred);
}

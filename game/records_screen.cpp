// Records screen: the personal best time and score of each stage and of the whole game.
#include "game/game.h"

#include "draw/gui.h"
#include "game/front_end.h"
#include "game/run_timing.h"
#include "level/tile.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"

#include <string>

namespace {

constexpr destRect kHeadingArea = {0, 30, kScreenWidth, 90};
constexpr int kFirstRowY = 110; // px
constexpr int kRowHeight = 38;  // px
constexpr int kNameLeft = 170, kTimeLeft = 320, kScoreLeft = 500, kRowRight = 640;
constexpr tColor kRecordsTextColor = colorWhite;
const char kNoRecord[] = "-";

std::string timeText(const std::optional<cRunTime>& time) { return time ? formatRunTime(*time) : kNoRecord; }
std::string scoreText(const std::optional<int>& score) { return score ? std::to_string(*score) : kNoRecord; }

void drawCell(const std::string& text, int left, int right, int row, unsigned format)
{
    const int top = kFirstRowY + row * kRowHeight;
    const destRect area = {left, top, right, top + kRowHeight};
    drawShadowed(kFont2, text.c_str(), area, kRecordsTextColor, kBodyShadowColor, format);
}

void drawRow(const std::string& name, const cBest& best, int row)
{
    drawCell(name, kNameLeft, kTimeLeft, row, kFormatLeft);
    drawCell(timeText(best.time), kTimeLeft, kScoreLeft, row, kFormatLeft);
    drawCell(scoreText(best.score), kScoreLeft, kRowRight, row, kFormatRight);
}

} // namespace

void cGame::enterRecords()
{
    releaseForScreen(kReleaseEverything);
    showPlainNight();
    loadStandardFonts();
    addMainMenuButton();
    state = kStateRecords;
}

void cGame::updateRecords()
{
    if (gInput->wasKeyPressed(kKeyEscape)) goTitle();
    gGUI->update();
}

void cGame::renderRecords()
{
    backdrop1->draw();
    backdrop2->draw();
    gGUI->draw();
    drawShadowed(kFont1, "Records", kHeadingArea, kTitleTextColor, kTitleShadowColor, kFormatCentred);
    drawCell("Stage", kNameLeft, kTimeLeft, 0, kFormatLeft);
    drawCell("Best time", kTimeLeft, kScoreLeft, 0, kFormatLeft);
    drawCell("Best score", kScoreLeft, kRowRight, 0, kFormatRight);
    const cRecordTable& table = gRecords.plain;
    for (int stage = 0; stage < kStageCount; ++stage)
        drawRow(stageName(stage), table.stages[static_cast<std::size_t>(stage)], stage + 1);
    drawRow("Whole game", table.game, kStageCount + 1);
}

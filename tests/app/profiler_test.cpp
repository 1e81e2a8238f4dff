// Frame profiler: the section tree, recursion, identity by address, the tree after a level frame, the summary.
#include "app/main_loop.h"
#include "app/profile_report.h"
#include "app/profiler.h"
#include "game/game.h"
#include "tests/level/level_fixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <sstream>
#include <thread>

namespace {

// Sections are told apart by the address of their name, so the tests share these arrays and
// compare pointers, not text.
const char kA[] = "A";
const char kB[] = "B";
const char kC[] = "C";

// Waits long enough for any clock to move.
void spendTime() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }

// Looks at direct children only and compares text, because the names opened by the main loop are
// arrays or literals of other files, whose addresses a test does not have. Null when there is no
// such child.
const cProfileNode* childNamed(const cProfileNode& node, const char* text)
{
    for (const auto& child : node.children) {
        if (std::strcmp(child->name, text) == 0) return child.get();
    }
    return nullptr;
}

} // namespace

TEST(ProfilerTest, NestedSectionsFormATreeInOrderOfFirstOpen)
{
    cProfiler profiler;
    profiler.begin(kA);
    profiler.begin(kB);
    profiler.end();
    profiler.begin(kC);
    profiler.end();
    // Opening B again under A returns to the node made before: its count goes to 2 and the order
    // of the children stays B, C.
    profiler.begin(kB);
    profiler.end();
    profiler.end();

    EXPECT_EQ(profiler.current, &profiler.root);
    ASSERT_EQ(profiler.root.children.size(), 1u);
    const cProfileNode& a = *profiler.root.children[0];
    EXPECT_EQ(a.name, kA);
    EXPECT_EQ(a.parent, &profiler.root);
    ASSERT_EQ(a.children.size(), 2u);
    EXPECT_EQ(a.children[0]->name, kB);
    EXPECT_EQ(a.children[0]->callCount, 2);
    EXPECT_EQ(a.children[1]->name, kC);
    // The search goes deeper than direct children: C hangs below A, not below the root.
    EXPECT_EQ(profiler.root.find(kC), a.children[1].get());
}

TEST(ProfilerTest, RecursionCountsEveryOpenButOnlyTheOuterCloseRecordsTime)
{
    cProfiler profiler;
    profiler.begin(kA);
    profiler.begin(kA);
    // The time passes inside the inner opening, so a close that recorded too early would leave a
    // value above 0 in lastSeconds.
    spendTime();
    profiler.end();
    const cProfileNode& a = *profiler.root.find(kA);
    EXPECT_EQ(profiler.root.children.size(), 1u);
    EXPECT_EQ(a.callCount, 2);
    // Depth counts the openings still to be closed: two begins and one end leave 1, and A remains
    // the current section until the second end.
    EXPECT_EQ(a.depth, 1);
    EXPECT_EQ(a.lastSeconds, 0.0);
    EXPECT_EQ(profiler.current, &a);

    profiler.end();
    EXPECT_EQ(a.depth, 0);
    EXPECT_GT(a.lastSeconds, 0.0);
    EXPECT_EQ(profiler.current, &profiler.root);
}

TEST(ProfilerTest, EqualTextsAtDifferentAddressesAreTwoSections)
{
    // Two named arrays have addresses of their own, whereas equal string literals may be merged
    // into one, which would make this a single section.
    static const char first[] = "same";
    static const char second[] = "same";
    cProfiler profiler;
    profiler.begin(first);
    profiler.end();
    profiler.begin(second);
    profiler.end();
    ASSERT_EQ(profiler.root.children.size(), 2u);
    EXPECT_EQ(profiler.root.find(first), profiler.root.children[0].get());
    EXPECT_EQ(profiler.root.find(second), profiler.root.children[1].get());
}

TEST(ProfilerTest, ASectionIsFoundAnywhereBelowTheCurrentOneAndDirectChildrenComeFirst)
{
    cProfiler profiler;
    profiler.begin(kC); // root/C
    profiler.end();
    profiler.begin(kA);
    // The search starts at the current section, A, and looks below it. The C at the root is
    // outside that, so a second node is made.
    profiler.begin(kC); // not below A yet: A/C
    profiler.end();
    profiler.end();
    ASSERT_EQ(profiler.root.children.size(), 2u);
    const cProfileNode* rootC = profiler.root.children[0].get();
    const cProfileNode* deepC = profiler.root.children[1]->children[0].get();

    EXPECT_EQ(profiler.root.find(kC), rootC);
    EXPECT_EQ(profiler.root.children[1]->find(kC), deepC);
    // No section was opened with this literal's address, so the search ends in null.
    EXPECT_EQ(profiler.root.find("never opened"), nullptr);

    profiler.begin(kA);
    profiler.begin(kB); // A/B
    profiler.end();
    profiler.end();
    profiler.begin(kB); // opened at the root, found at A/B rather than made again
    EXPECT_EQ(profiler.current, profiler.root.children[1]->children[1].get());
    // One opening came from inside A and one from the root, and both count on the same node. The
    // root therefore still has two children, C and A.
    EXPECT_EQ(profiler.current->callCount, 2);
    EXPECT_EQ(profiler.root.children.size(), 2u);
}

TEST(ProfilerTest, AnUnmatchedEndLeavesTheCurrentSectionAndRecordsNothing)
{
    cProfiler profiler;
    profiler.end();
    EXPECT_EQ(profiler.current, &profiler.root);
    // Each end without a begin takes one off the root's depth and leaves the root current.
    EXPECT_EQ(profiler.root.depth, -1);

    profiler.begin(kA);
    profiler.end();
    // The end before this one closed A and did not touch the root's depth. This one has nothing
    // left to close, so the depth goes from -1 to -2.
    profiler.end();
    EXPECT_EQ(profiler.current, &profiler.root);
    EXPECT_EQ(profiler.root.depth, -2);
    EXPECT_EQ(profiler.root.lastSeconds, 0.0);
}

using ProfiledFrameTest = LevelTest;

TEST_F(ProfiledFrameTest, OneLevelFrameNestsTheLevelSectionsInsideTheGameSectionsInsideTheMainLoop)
{
    enterBareLevel();
    runFrames(1);

    const cProfileNode* mainLoop = childNamed(gProfiler.root, "MAIN LOOP");
    ASSERT_NE(mainLoop, nullptr);
    // Stops the test here if sections are missing, since the lines below index the first three
    // children. More may follow them.
    ASSERT_GE(mainLoop->children.size(), 3u);
    EXPECT_STREQ(mainLoop->children[0]->name, "GS UPDATE");
    EXPECT_STREQ(mainLoop->children[1]->name, "GS RENDER");
    EXPECT_STREQ(mainLoop->children[2]->name, "PRESENT"); // drawing and showing, apart from building the frame
    EXPECT_NE(childNamed(*mainLoop->children[0], "LEVEL UPDATE"), nullptr);
    EXPECT_NE(childNamed(*mainLoop->children[1], "LEVEL RENDER"), nullptr);
    // Back at the root after a whole frame means that the sections opened in it were closed again.
    EXPECT_EQ(gProfiler.current, &gProfiler.root);
    EXPECT_GT(gMainLoopSeconds, 0.0);
    // Compared exactly: both must hold the same measurement, not two readings of the clock.
    EXPECT_EQ(gMainLoopSeconds, mainLoop->lastSeconds);
}

TEST(ProfileSummary, CountsRunsAndListsSectionsByNesting)
{
    static const char outer[] = "OUTER";
    static const char inner[] = "INNER";
    cProfiler profiler;
    for (int i = 0; i < 3; ++i) {
        profiler.begin(outer);
        profiler.begin(inner);
        profiler.end();
        profiler.end();
    }
    const cProfileNode* node = profiler.root.find(outer);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->runs, 3);
    // The three times are checked only against each other, which holds however fast the machine
    // is: a total is at least its longest run, and the longest at least the last.
    EXPECT_GE(node->totalSeconds, node->longestSeconds);
    EXPECT_GE(node->longestSeconds, node->lastSeconds);

    std::ostringstream out;
    writeProfileSummary(out, profiler.root);
    const std::string text = out.str();
    const auto outerLine = text.find("\nOUTER ");
    // Two spaces of indent mark one level of nesting, and the line of the outer section has to
    // come before those inside it.
    const auto innerLine = text.find("\n  INNER ");
    ASSERT_NE(outerLine, std::string::npos) << text;
    ASSERT_NE(innerLine, std::string::npos) << text;
    EXPECT_LT(outerLine, innerLine);
}

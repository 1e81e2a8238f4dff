// The game's command line: what each option asks for, and what is refused.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

// Puts a program name at index 0, where main's argv has it, so a test lists only the options. The
// vector holds no null pointer after the last argument, so the count is the only mark of the end.
cCommandLine parse(std::vector<const char*> arguments)
{
    arguments.insert(arguments.begin(), "glimmerdash");
    return parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

} // namespace

TEST(CommandLine, EachOptionAsksForItsAction)
{
    struct cCase {
        std::vector<const char*> arguments;
        eCommandAction action;
        // Empty when the command line says nothing about the mode, which is a different answer
        // from false, a window asked for.
        std::optional<bool> fullscreen;
    };
    const cCase cases[] = {
        {{}, eCommandAction::play, std::nullopt}, // as the desktop starts it: the saved mode
        {{"--window"}, eCommandAction::play, false},
        {{"--fullscreen"}, eCommandAction::play, true},
        {{"--window", "--fullscreen"}, eCommandAction::play, true}, // the last one wins
        {{"--version"}, eCommandAction::showVersion, std::nullopt},
        {{"--window", "--help"}, eCommandAction::showHelp, false},
        {{"-h"}, eCommandAction::showHelp, std::nullopt},
        {{"--export-splits", "pb.lss"}, eCommandAction::exportSplits, std::nullopt},
    };
    for (const cCase& test : cases) {
        const cCommandLine line = parse(test.arguments);
        EXPECT_EQ(line.action, test.action) << test.arguments.size();
        EXPECT_EQ(line.fullscreen, test.fullscreen) << test.arguments.size();
    }
}

TEST(CommandLine, RefusesWhatItDoesNotKnowByName)
{
    for (const char* unknown : {"--windowed", "-w", "window", "--version=2", ""}) {
        // The unknown word stands between two good options, so neither the mode before it nor the
        // help request after it may hide the refusal.
        const cCommandLine line = parse({"--window", unknown, "--help"});
        EXPECT_EQ(line.action, eCommandAction::refuse) << unknown;
        // The quotes make the empty argument visible too: it has to show up as ''.
        EXPECT_NE(line.error.find(std::string("'") + unknown + "'"), std::string::npos) << line.error;
    }
}

TEST(CommandLine, AnOptionThatNamesAFileNeedsOne)
{
    EXPECT_EQ(parse({"--export-splits", "pb.lss"}).splitsPath, "pb.lss");
    EXPECT_EQ(parse({"--export-splits"}).action, eCommandAction::refuse);
}

TEST(CommandLine, UsageNamesEveryOptionOnALineOfItsOwn)
{
    const std::string usage = kGameUsage;
    // The newline and indent tie each option to the start of a line, and the space after it keeps
    // a longer name from matching.
    for (const char* option :
         {"\n  --window ", "\n  --fullscreen ", "\n  --export-splits ", "\n  --version ", "\n  --help "})
        EXPECT_NE(usage.find(option), std::string::npos) << option;
}

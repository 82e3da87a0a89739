// The start-up log: begun afresh at each start, one line per step, removed at an orderly end.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "game/headless_host.h"
#include "game/startup_log.h"
#include "platform/game_folders.h"

namespace {

std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(StartupLog, EachStartBeginsAfreshAndAnOrderlyEndLeavesNothing) {
    HeadlessHost host;
    const StartupLog log = StartupLog::InUserRoot(host.Folders());
    ASSERT_EQ(log.File(), host.Folders().UserRoot() / "StartupLog.txt");
    std::ofstream(log.File()) << "STEP 0: a start that crashed\nSTEP 5: here\n";

    StartupLog next = log;
    next.Begin("STEP 0: Startup log");
    next.Write("STEP 1: one");
    next.Write("STEP 2: two");
    EXPECT_EQ(FileText(next.File()), "STEP 0: Startup log\nSTEP 1: one\nSTEP 2: two\n");
    next.Remove();
    EXPECT_FALSE(std::filesystem::exists(next.File()));
    next.Remove();  // nothing to remove is no error
}

// A run that only looks (a screenshot, an input script) must not disturb the log a crashed start
// left for the player.
TEST(StartupLog, ARunThatKeepsNoLogLeavesTheLastOneAlone) {
    HeadlessHost host;
    const std::filesystem::path kept = StartupLog::InUserRoot(host.Folders()).File();
    std::ofstream(kept) << "STEP 0: a start that crashed\n";
    StartupLog none({});
    none.Begin("STEP 0");
    none.Write("STEP 1");
    none.Remove();
    EXPECT_EQ(FileText(kept), "STEP 0: a start that crashed\n");
}

}  // namespace

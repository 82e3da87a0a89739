// Starting the table window as the program does, in-process on SDL's "dummy" video driver:
// what a start costs the settings file, what the player is told about a damaged one, and
// which choices come back after a restart.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/modal_box.h"
#include "game/game.h"
#include "game/options.h"
#include "game/table.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

// The program is started and stopped repeatedly over one home folder, so what one start leaves in
// the settings file is what the next one finds. Tests plant a file with WriteAll or change
// switches through menu commands, then look at the file, the write count, the boxes shown and the
// game's state. Files are handled as raw bytes, so comparisons are exact.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before a
    // following Start reads it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class StartUp : public WindowTest {
protected:
    // The program's start, then the report of a settings file that could not be used; boxes
    // are answered with Enter and remembered.
    void Start() {
        StartTable();
        // The hook has to be in place before the report, because the box is answered from inside
        // the pump while it is open.
        host->afterPump = [this] {
            if (const ModalBox* box = host->OpenModal(); box && !box->lines.empty()) {
                // A box can still be up at the next pump. Skipping a repeated first line counts it
                // once, and also merges two boxes in a row that begin alike.
                if (boxes.empty() || boxes.back() != box->lines.front()) boxes.push_back(box->lines.front());
                PushKey(*host, "Return");
            }
        };
        session->ReportSettingsProblem();
        host->afterPump = nullptr;
    }
    void Stop() { StopTable(); }
    fs::path SettingsFile() const { return m_home / "config" / "TambHearts" / "settings.ini"; }

    std::vector<std::string> boxes;
};

TEST_F(StartUp, AStartWhereNothingChangedWritesNoSettings) {
    Start();
    // The count belongs to the current start: the second one below must end at 0, whatever the
    // first wrote.
    const int firstStart = host->Settings().WriteCount();
    EXPECT_LE(firstStart, 3) << "a first start writes the few values the next start reads early";
    Stop();
    // Reading after Stop puts anything written while closing into the baseline too.
    const std::string before = ReadAll(SettingsFile());

    Start();
    EXPECT_EQ(host->Settings().WriteCount(), 0);
    Stop();
    EXPECT_EQ(ReadAll(SettingsFile()), before);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, ADamagedSettingsFileIsReportedInTheWindowAndEveryDamagedCopyIsKept) {
    // With the plain ".bad" name taken, the new damaged copy has to go to "settings.ini.2.bad" and
    // leave this one untouched.
    WriteAll(SettingsFile().string() + ".bad", "an earlier damaged copy");
    WriteAll(SettingsFile(), "[Game Options]\nthis line is not a setting\n");
    Start();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("was damaged"), std::string::npos) << boxes[0];
    EXPECT_NE(boxes[0].find("settings.ini.2.bad"), std::string::npos) << boxes[0];
    Stop();
    EXPECT_EQ(ReadAll(SettingsFile().string() + ".bad"), "an earlier damaged copy");
    EXPECT_EQ(ReadAll(SettingsFile().parent_path() / "settings.ini.2.bad"),
              "[Game Options]\nthis line is not a setting\n");

    // The list grows across starts, so the first report must be cleared before an empty list can
    // mean anything.
    boxes.clear();
    Start();
    EXPECT_TRUE(boxes.empty()) << "the next start has nothing to report";
}

TEST_F(StartUp, TheViewMenusSwitchesComeBackAfterARestart) {
    Start();
    // The starting values are read rather than assumed, since the commands flip whatever is there.
    const bool trickcard = game->TricksTaken().m_visible;
    const bool indicator = game->TurnIndicator().m_visible;
    const bool statusBar = game->Table().m_viewStatusbar;
    for (const char* command : {"&Trickcard", "&Indicator", "Status bar"})
        session->RunCommand(command);
    Stop();

    Start();
    EXPECT_EQ(game->TricksTaken().m_visible, !trickcard);
    EXPECT_EQ(game->TurnIndicator().m_visible, !indicator);
    EXPECT_EQ(game->Table().m_viewStatusbar, !statusBar);
    session->RunCommand("&Trickcard");
    Stop();

    Start();
    EXPECT_EQ(game->TricksTaken().m_visible, trickcard) << "switched back is remembered too";
}

// A hand-edited display setting reaches only the display's own switches.
TEST_F(StartUp, TheSavedDisplaySwitchesCannotChangeTheRules) {
    // VT and VI must reach the two visible flags, while G:7 on the same line must leave that
    // option at "100".
    WriteAll(SettingsFile(), "[Game Options]\nDisplay=VT:N,G:7,Hands:2,VI:N\n");
    Start();
    EXPECT_FALSE(game->TricksTaken().m_visible);
    EXPECT_FALSE(game->TurnIndicator().m_visible);
    EXPECT_EQ(game->Options().GetOpt("G"), "100");
}

}  // namespace

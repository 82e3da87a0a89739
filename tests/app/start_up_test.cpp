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

namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

class StartUp : public testing::Test {
protected:
    void SetUp() override {
        m_data = std::getenv("TAMB_DATA_DIR") ? std::getenv("TAMB_DATA_DIR") : "";
        if (m_data.empty() || !fs::exists(fs::path(m_data) / "Images")) GTEST_SKIP() << "no game data";
        std::string pattern = (fs::temp_directory_path() / "tambhearts-start-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
    }
    void TearDown() override {
        Stop();
        std::error_code ec;
        if (!m_home.empty()) fs::remove_all(m_home, ec);
    }

    // The program's start: window, game with its default options, the table, then the report
    // of a settings file that could not be used. Boxes are answered with Enter and remembered.
    void Start() {
        host = std::make_unique<SdlHost>(GameFolders::FromEnvironment(m_data),
                                         GameFolders::SettingsFileFromEnvironment());
        std::string error;
        ASSERT_TRUE(host->OpenMainWindow(&error, 1024, 768)) << error;
        game = std::make_unique<Game>(*host);
        game->Options().ResetOptions("");
        session = std::make_unique<TableSession>(*host, *game);
        session->Start();
        host->afterPump = [this] {
            if (const ModalBox* box = host->OpenModal(); box && !box->lines.empty()) {
                if (boxes.empty() || boxes.back() != box->lines.front()) boxes.push_back(box->lines.front());
                PushKey(*host, "Return");
            }
        };
        session->ReportSettingsProblem();
        host->afterPump = nullptr;
    }
    void Stop() {
        session.reset();
        game.reset();
        host.reset();
    }
    fs::path SettingsFile() const { return m_home / "config" / "TambHearts" / "settings.ini"; }

    std::string m_data;
    fs::path m_home;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Game> game;
    std::unique_ptr<TableSession> session;
    std::vector<std::string> boxes;
};

TEST_F(StartUp, AStartWhereNothingChangedWritesNoSettings) {
    Start();
    const int firstStart = host->Settings().WriteCount();
    EXPECT_LE(firstStart, 3) << "a first start writes the few values the next start reads early";
    Stop();
    const std::string before = ReadAll(SettingsFile());

    Start();
    EXPECT_EQ(host->Settings().WriteCount(), 0);
    Stop();
    EXPECT_EQ(ReadAll(SettingsFile()), before);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(StartUp, ADamagedSettingsFileIsReportedInTheWindowAndEveryDamagedCopyIsKept) {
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

    boxes.clear();
    Start();
    EXPECT_TRUE(boxes.empty()) << "the next start has nothing to report";
}

TEST_F(StartUp, TheViewMenusSwitchesComeBackAfterARestart) {
    Start();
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
    WriteAll(SettingsFile(), "[Game Options]\nDisplay=VT:N,G:7,Hands:2,VI:N\n");
    Start();
    EXPECT_FALSE(game->TricksTaken().m_visible);
    EXPECT_FALSE(game->TurnIndicator().m_visible);
    EXPECT_EQ(game->Options().GetOpt("G"), "100");
}

}  // namespace

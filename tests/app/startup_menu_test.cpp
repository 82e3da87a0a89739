// The startup menu in the table window, answered through the window's own event queue: each key
// and click leaves the choice and the requests it should, and a choice with no work behind it
// answers nothing.
#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/main_window_commands.h"
#include "app/startup_menu_run.h"
#include "dialogs/picture_menu.h"
#include "dialogs/startup_menu.h"
#include "game/requests.h"
#include "game/saved_games.h"
#include "platform/settings_store.h"
#include "window_test.h"

namespace {

// Two plain functions are checked by table: which shimmer frame shows at a time, and whether the
// menu is wanted at all. Between them the real menu is run by RunStartupMenu, which returns once a
// choice is made, so the inputs are queued beforehand and played from the host's pump. Run gathers
// the choice, the highlights seen and whether a new game was requested. A saved game on disk
// decides whether the first button means Continue or Tutorial.
TEST(StartupMenuShimmer, RunsThroughTheFramesThenRestsOnTheLast) {
    struct Case {
        int frames;
        int64_t at;
        int expected;
    };
    // Twelve frames have eleven steps between them, so the last frame begins at this time. It then
    // rests for kShimmerRestMs before frame 1 returns, which makes a full round run +
    // kShimmerRestMs.
    const int64_t run = 11 * kShimmerFrameMs;  // twelve frames
    // No frames give 0, a single frame stays at 1, and a time before the start gives 1. Two full
    // rounds plus one frame length land on frame 2.
    const Case cases[] = {
        {0, 0, 0},
        {0, 5000, 0},
        {1, 0, 1},
        {1, 99999, 1},
        {12, 0, 1},
        {12, kShimmerFrameMs - 1, 1},
        {12, kShimmerFrameMs, 2},
        {12, run - 1, 11},
        {12, run, 12},
        {12, run + kShimmerRestMs - 1, 12},
        {12, run + kShimmerRestMs, 1},
        {12, 2 * (run + kShimmerRestMs) + kShimmerFrameMs, 2},
        {12, -50, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShimmerFrameAt(c.frames, c.at), c.expected) << c.frames << " frames at " << c.at;
}

class StartupMenuWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip inside the base SetUp returns from that function alone, so it must be checked
        // here before a table is started.
        if (IsSkipped()) return;
        StartTable();
    }

    // A saved game of the player's waits to be continued.
    void LeaveSavedGame() {
        std::string error;
        // The path comes from the running game, so the table must be started before this is
        // called.
        const auto file = AutoSavePath(*game, &error);
        ASSERT_TRUE(file) << error;
        std::filesystem::create_directories(file->parent_path());
        std::ofstream(*file) << "a saved game\n";
    }

    const StartupMenu* Menu() const { return OpenContent<StartupMenu>(); }

    void ClickOn(int answer) {
        // The menu must be open here, since its pointer is used without a check.
        const ScreenRect r = Menu()->ButtonPlace(answer);
        PushClick(*host, r.x + r.w / 2, r.y + r.h / 2);
    }

    // Runs the menu with one input per pump while a box is up; the New Game command's question
    // of the variation is answered with its first one.
    StartupChoice Run(std::deque<std::function<void()>> inputs) {
        // This step goes last and does nothing unless the picture window is open, so choices other
        // than New Game are unaffected.
        inputs.push_back([this] {
            if (OpenContent<PictureWindow>()) PushKey(*host, "1");
        });
        Steps(std::move(inputs), [this] {
            if (Menu()) highlights.push_back(Menu()->Highlighted());
        });
        const StartupChoice choice = RunStartupMenu(*game, *host, *session);
        host->afterPump = nullptr;
        // Taking the requests empties the queue, so one run's request cannot be counted in the
        // next. The flag is never lowered here: a test that runs the menu again must reset it
        // itself.
        for (const Request& r : game->Requests().TakeAll())
            newGameAsked = newGameAsked || r.kind == RequestKind::NewGame;
        return choice;
    }

    std::function<void()> Key(const char* name) {
        // The name is kept as a pointer until the pump runs the step, so it must outlive the run,
        // as a string literal does.
        return [this, name] { PushKey(*host, name); };
    }

    std::vector<int> highlights;
    bool newGameAsked = false;
};

struct KeyCase {
    bool savedGame;
    std::vector<const char*> keys;
    StartupChoice expected;
};

std::string Describe(const KeyCase& c) {
    std::string text = c.savedGame ? "saved game:" : "no saved game:";
    for (const char* key : c.keys)
        text += std::string(" ") + key;
    return text;
}

TEST_F(StartupMenuWindow, EachKeyLeavesItsChoice) {
    // The three choices form a ring: from Continue, Down three times comes back to Continue and Up
    // once lands on Exit. Escape takes the first choice, like Return without moving.
    const KeyCase cases[] = {
        {true, {"Escape"}, StartupChoice::Continue},
        {true, {"Return"}, StartupChoice::Continue},
        {true, {"C"}, StartupChoice::Continue},
        {true, {"T"}, StartupChoice::Continue},
        {true, {"N"}, StartupChoice::NewGame},
        {true, {"Down", "Return"}, StartupChoice::NewGame},
        {true, {"Right", "Right", "Return"}, StartupChoice::Exit},
        {true, {"Up", "Return"}, StartupChoice::Exit},
        {true, {"Down", "Down", "Down", "Return"}, StartupChoice::Continue},
        // Without a saved game the first choice is the tutorial.
        {false, {"Escape"}, StartupChoice::Tutorial},
        {false, {"T"}, StartupChoice::Tutorial},
        {false, {"Return"}, StartupChoice::Tutorial},
        {false, {"Up", "Return"}, StartupChoice::Exit},
        {false, {"Down", "Return"}, StartupChoice::NewGame},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(Describe(c));
        // Each row gets a new table and an empty data folder, so neither a saved game nor a quit
        // request from the row before survives. The saved game is written after the start because
        // its path needs the game.
        StopTable();
        std::filesystem::remove_all(m_home / "data");
        StartTable();
        if (c.savedGame) LeaveSavedGame();
        std::deque<std::function<void()>> inputs;
        for (const char* key : c.keys)
            inputs.push_back(Key(key));
        newGameAsked = false;
        // As integers the two choices print readably when they differ.
        EXPECT_EQ(int(Run(inputs)), int(c.expected));
        EXPECT_EQ(newGameAsked, c.expected == StartupChoice::NewGame);
        EXPECT_EQ(host->QuitRequested(), c.expected == StartupChoice::Exit);
    }
}

TEST_F(StartupMenuWindow, TheFirstChoiceIsHighlightedContinueOrTutorial) {
    LeaveSavedGame();
    Run({[this] { Shot("startup-menu-continue.png"); }, Key("Escape")});
    ASSERT_FALSE(highlights.empty());
    EXPECT_EQ(highlights.front(), kStartupContinue);

    StopTable();
    std::filesystem::remove_all(m_home / "data");
    StartTable();
    // Without this, front() would still be the highlight from the run with a saved game.
    highlights.clear();
    Run({[this] {
             ASSERT_TRUE(Menu());
             // The same button serves both meanings, so it must stay enabled when there is nothing
             // to continue.
             EXPECT_TRUE(Menu()->Enabled(kStartupContinue));
             Shot("startup-menu-tutorial.png");
         },
         Key("N")});
    ASSERT_FALSE(highlights.empty());
    EXPECT_EQ(highlights.front(), kStartupContinue);
}

TEST_F(StartupMenuWindow, EachClickLeavesItsChoice) {
    LeaveSavedGame();
    // The order matters: the new game flag is checked before a run raises it, and Exit comes last
    // because its quit request stays on the host.
    EXPECT_EQ(Run({[this] { ClickOn(kStartupContinue); }}), StartupChoice::Continue);
    EXPECT_FALSE(newGameAsked);
    EXPECT_EQ(Run({[this] { ClickOn(kStartupNew); }}), StartupChoice::NewGame);
    EXPECT_TRUE(newGameAsked);
    EXPECT_FALSE(host->QuitRequested());
    EXPECT_EQ(Run({[this] { ClickOn(kStartupExit); }}), StartupChoice::Exit);
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(StartupMenuWindow, AClickOnTheTutorialStartsIt) {
    EXPECT_EQ(Run({[this] { ClickOn(kStartupContinue); }}), StartupChoice::Tutorial);
    EXPECT_FALSE(newGameAsked);
}

TEST(StartupMenuWanted, FollowsTheSettingTheTableAndTheTutorialSwitch) {
    struct Case {
        const char* menu;     // "Player Options"/"MenuOnStartup", nullptr: unset
        const char* network;  // "Network"/"Startup", nullptr: unset
        std::vector<std::string> args;
        bool expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, {}, true},
        {"Y", "Normal", {}, true},
        {"N", nullptr, {}, false},
        {nullptr, "Lobby", {}, false},
        {nullptr, nullptr, {"/tutorial"}, false},
    };
    for (const Case& c : cases) {
        // A new store for each row keeps one row's settings out of the next. A null leaves the key
        // unset, so the first row tests the defaults, which want the menu.
        SettingsStore settings;
        if (c.menu) settings.Set("Player Options", "MenuOnStartup", c.menu);
        if (c.network) settings.Set("Network", "Startup", c.network);
        EXPECT_EQ(StartupMenuWanted(settings, ParseCommandLine(c.args)), c.expected)
            << (c.menu ? c.menu : "-") << " " << (c.network ? c.network : "-") << " " << c.args.size();
    }
}

}  // namespace

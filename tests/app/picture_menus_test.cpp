// The picture menus and pickers in the table window, answered through the window's own event
// queue: the keys and the pointer choose, the choice takes effect at once, and the pictures
// chosen are there again after a restart.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>

#include "app/picture_menus.h"
#include "dialogs/options_window.h"
#include "dialogs/picture_menu.h"
#include "game/deck.h"
#include "game/requests.h"
#include "game/table.h"
#include "window_test.h"

namespace {

// Opens picture windows by command or key and answers them from inside the running command. Tests
// queue their steps first and then run the command, which returns when the last window has closed;
// choices are then read from the options, the table or the request queue. The titles seen on the
// way are kept in the fixture, so a test can tell which picture windows came up.
class PictureMenus : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable();
    }

    // The window's steps, noting the title of each picture window seen on the way.
    void Steps(std::deque<std::function<void()>> steps) {
        titles.clear();
        WindowTest::Steps(std::move(steps), [this] {
            if (const PictureWindow* window = Window())
                if (titles.empty() || titles.back() != window->Title()) titles.push_back(window->Title());
        });
    }

    // Null when nothing is open or the open content is of another kind, such as an options dialog.
    // Tests use that to tell the two apart.
    const PictureWindow* Window() const { return OpenContent<PictureWindow>(); }

    // The picture whose caption is the text; the test fails when there is none.
    int PictureIndex(const std::string& caption) const {
        const PictureWindow* window = Window();
        if (!window) return -1;
        for (size_t k = 0; k < window->Pictures().size(); ++k)
            if (window->Pictures()[k].caption == caption) return int(k);
        ADD_FAILURE() << "no picture " << caption;
        return -1;
    }

    void Click(int k) {
        // Uses the window's own layout and aims at the middle of the picture, so the tests hold no
        // coordinates.
        const PictureRect r = Window()->PlaceOf(k);
        PushClick(*host, r.x + r.w / 2, r.y + r.h / 2);
    }

    // Walks to the picture with the arrows and takes it with Enter.
    void KeysTo(int k) {
        // The highlight is read once, before the queued keys take effect, and i does the counting:
        // from 0 to 2 sends two Rights. It only walks forward; for a k at or before the highlight,
        // Enter takes the picture already highlighted.
        for (int i = Window()->Highlighted(); i < k; ++i)
            PushKey(*host, "Right");
        PushKey(*host, "Return");
    }

    // Needed where a key pushed to the table opens the menu, since nothing handles the queue until
    // it is pumped. Tests that use RunCommand don't need it.
    void Pump(int times = 5) {
        for (int i = 0; i < times; ++i)
            host->PumpMessages();
    }

    // Whether a new game was asked for since the last look.
    bool NewGameAsked() {
        bool asked = false;
        // Taking the requests empties the queue, so a second call reports only what came after the
        // first. Requests of other kinds are dropped along with them.
        for (const Request& r : game->Requests().TakeAll())
            asked = asked || r.kind == RequestKind::NewGame;
        return asked;
    }

    std::vector<std::string> titles;
};

TEST_F(PictureMenus, EscapeAndTabOpenTheGameMenuAndEscapeClosesIt) {
    for (const char* key : {"Escape", "Tab"}) {
        bool open = false;
        // Reset for both keys, so the Tab round cannot pass on what the Escape round found. The
        // Escape sent inside the step closes the menu, while the one pushed below opens it.
        Steps({[&] {
            open = Window() != nullptr;
            EXPECT_EQ(Window()->Pictures().size(), 6u);
            Shot("issue20-game-menu.png");
            PushKey(*host, "Escape");
        }});
        PushKey(*host, key);
        Pump();
        EXPECT_TRUE(open) << key;
        EXPECT_EQ(titles, (std::vector<std::string>{"Game Menu"})) << key;
        EXPECT_EQ(host->OpenModal(), nullptr) << key;
        // The flag must be down once the menu has closed, whichever key opened it.
        EXPECT_FALSE(host->pictureGuards.menuOpen);
    }
    // The steps hold references to locals, so the hook is cleared before the test ends.
    host->afterPump = nullptr;
}

TEST_F(PictureMenus, TheGameMenuRunsWhatTheArrowsAndEnterChoose) {
    bool settingsShown = false, settingsOfferBack = false, backInMenu = false;
    Steps({[&] {
               // New Game, Practice, Exit, Settings.
               EXPECT_EQ(Window()->Highlighted(), 0);
               EXPECT_TRUE(Window()->Pictures()[1].enabled);
               // Three Rights move the highlight from 0 to 3, Settings. One short would be Exit,
               // which is why the test ends by checking that no quit was requested.
               PushKey(*host, "Right");
               PushKey(*host, "Right");
               PushKey(*host, "Right");
           },
           [&] {
               EXPECT_EQ(Window()->Highlighted(), 3);
               PushKey(*host, "Return");
           },
           [&] {
               const ModalBox* box = host->OpenModal();
               // The open modal is looked at directly, because Window() sees picture windows only.
               // The cast gives null for other content and the flags then stay false.
               const auto* settings = box ? dynamic_cast<const OptionsWindow*>(box->content) : nullptr;
               settingsShown = settings != nullptr;
               settingsOfferBack = settings && settings->backButton;
               PushKey(*host, "Escape");
           },
           [&] {
               backInMenu = Window() != nullptr;
               PushKey(*host, "Escape");
           }});
    session->RunCommand("Game Menu");
    host->afterPump = nullptr;
    EXPECT_TRUE(settingsShown);
    EXPECT_TRUE(settingsOfferBack);
    EXPECT_TRUE(backInMenu) << "Back from the settings shows the game menu again";
    EXPECT_EQ(titles, (std::vector<std::string>{"Game Menu"}));
    EXPECT_FALSE(host->QuitRequested());
}

TEST_F(PictureMenus, NewGameInTheGameMenuStartsAGameUnderTheRulesInForce) {
    const std::string preset = game->Options().GetCurPresetName();
    // A single Return takes the first picture, New Game. Exactly one title may be noted: the game
    // starts under the current rules without the variation menu coming up.
    Steps({[&] { PushKey(*host, "Return"); }});
    session->RunCommand("Game Menu");
    host->afterPump = nullptr;
    EXPECT_EQ(titles, (std::vector<std::string>{"Game Menu"})) << "no second picture menu inside the first";
    EXPECT_TRUE(NewGameAsked());
    EXPECT_EQ(game->Options().GetCurPresetName(), preset);
    EXPECT_FALSE(host->pictureGuards.menuOpen);
}

TEST_F(PictureMenus, NewGameOffersTheVariationsAndAppliesTheOneChosen) {
    Steps({[&] {
        ASSERT_EQ(Window()->Pictures().size(), 7u);
        EXPECT_EQ(Window()->Pictures()[2].caption, "Jacks: 100p LRA JOD bonus");
        EXPECT_EQ(Window()->Pictures()[5].caption, "Custom Rules");
        Shot("issue20-variation-menu.png");
        // The number keys count from 1, so "3" takes the picture at index 2, the Jacks variation
        // checked just above.
        PushKey(*host, "3");
    }});
    session->RunCommand("&New Game...");
    EXPECT_EQ(titles, (std::vector<std::string>{"Select the Game Variation to Play"}));
    EXPECT_EQ(game->Options().m_cachedPresetName, "Jacks");
    EXPECT_EQ(game->Options().GetOpt("JD"), "-10");
    // This look also empties the queue. Without it the request made here would still be there for
    // the check after the Escape, which expects none.
    EXPECT_TRUE(NewGameAsked());

    // Escape leaves the rules as they were.
    Steps({[&] { PushKey(*host, "Escape"); }});
    session->RunCommand("&New Game...");
    host->afterPump = nullptr;
    EXPECT_EQ(game->Options().m_cachedPresetName, "Jacks");
    EXPECT_FALSE(NewGameAsked());
}

TEST_F(PictureMenus, ArtOpensTheArtSettingsAndComesBackToTheVariations) {
    bool artShown = false;
    // Leaving the art settings brings the variations back, so a second Escape is needed to end the
    // command. Both showings have the same title, which is why only one is noted.
    Steps({[&] { Click(PictureIndex("Custom Art")); },
           [&] {
               artShown = host->OpenModal() && dynamic_cast<const OptionsWindow*>(host->OpenModal()->content);
               Shot("issue20-art-settings.png");
               PushKey(*host, "Escape");
           },
           [&] {
               EXPECT_NE(Window(), nullptr) << "the variations are offered again";
               PushKey(*host, "Escape");
           }});
    session->RunCommand("&New Game...");
    host->afterPump = nullptr;
    EXPECT_TRUE(artShown);
    EXPECT_FALSE(NewGameAsked()) << "Escape at the last showing chooses nothing";
    EXPECT_EQ(titles, (std::vector<std::string>{"Select the Game Variation to Play"}));
    EXPECT_FALSE(host->pictureGuards.menuOpen);
}

TEST_F(PictureMenus, TheCoachMenuSetsWhoGivesTheHints) {
    Steps({[&] {
        Shot("issue20-coach-menu.png");
        Click(PictureIndex("Professor suggests your hints"));
    }});
    session->RunCommand("Coach to suggest hints...");
    EXPECT_EQ(game->Options().GetOpt("Hlp"), "7");
    // Index 0 takes the first coach by Enter alone if the highlight starts there. The expected "4"
    // differs from the "7" set by the click before, so the change must come from this second
    // visit.
    Steps({[&] { KeysTo(0); }});
    session->RunCommand("Coach to suggest hints...");
    host->afterPump = nullptr;
    EXPECT_EQ(game->Options().GetOpt("Hlp"), "4");
    Steps({[&] { Click(PictureIndex("Champion suggests your hints")); }});
    session->RunCommand("Coach to suggest hints...");
    host->afterPump = nullptr;
    EXPECT_EQ(game->Options().GetOpt("Hlp"), "9");
}

TEST_F(PictureMenus, PickedPicturesShowAtOnceAndAreThereAfterARestart) {
    struct Case {
        const char* command;
        const char* caption;
        bool byKeys;
        const char* shot;
    };
    // Card faces appear twice, once by pointer and once by keys; the later choice, Large Print, is
    // the one that must last. An empty shot name means no picture is saved for that row.
    const Case cases[] = {
        {"Change Card Faces...", "Four Color", false, "issue20-card-picker.png"},
        {"Change Decks...", "Tartan", true, "issue20-deck-picker.png"},
        {"Change Tables...", "Burgundy", false, "issue20-table-picker.png"},
        {"Change Card Faces...", "Large Print", true, ""},
    };
    for (const Case& c : cases) {
        Steps({[&] {
            if (*c.shot) Shot(c.shot);
            const int k = PictureIndex(c.caption);
            if (c.byKeys)
                KeysTo(k);
            else
                Click(k);
        }});
        session->RunCommand(c.command);
        EXPECT_EQ(titles.size(), 1u) << c.command;
    }
    host->afterPump = nullptr;
    const Table& table = game->Table();
    EXPECT_EQ(table.m_picCardFrontFname, "Large Print.png");
    EXPECT_EQ(table.m_deckFname, "Tartan.png");
    EXPECT_EQ(table.m_picTableFname, "Burgundy.png");

    StopTable();
    StartTable();
    // Read again through the game after the restart, not through the reference taken before the
    // table was stopped.
    EXPECT_EQ(game->Table().m_picCardFrontFname, "Large Print.png");
    EXPECT_EQ(game->Table().m_deckFname, "Tartan.png");
    EXPECT_EQ(game->Table().m_picTableFname, "Burgundy.png");
}

TEST_F(PictureMenus, BrowseCopiesThePlayersOwnPictureAndChoosesIt) {
    // The picture lies outside the game's data folder and in a folder with a space in its name, so
    // the test covers both the copying and a path typed with a space.
    const std::filesystem::path outside = m_home / "my pictures" / "Mine.png";
    std::filesystem::create_directories(outside.parent_path());
    ASSERT_TRUE(SavePng(Surface(71, 96, Rgb(200, 40, 40)), outside));
    const auto type = [this](const std::string& text) {
        // A text event carries a few characters at a time.
        for (size_t i = 0; i < text.size(); i += 16)
            PushText(*host, text.substr(i, 16));
        PushKey(*host, "Return");
    };
    std::vector<std::string> boxes;
    // The first path names a file that does not exist. It must give a message naming that file and
    // leave the picker open, so that "b" can be pressed again; the second path is accepted and
    // ends the picker without another key.
    Steps({[&] { PushKey(*host, "b"); },
           [&] {
               boxes.push_back(host->OpenModal()->caption);
               type((m_home / "nowhere.png").string());
           },
           [&] {
               boxes.push_back(host->OpenModal()->lines.empty() ? "" : host->OpenModal()->lines.front());
               PushKey(*host, "Return");
           },
           [&] {
               EXPECT_NE(Window(), nullptr) << "the picker is still up after a refusal";
               PushKey(*host, "b");
           },
           [&] { type(outside.string()); }});
    session->RunCommand("Change Decks...");
    host->afterPump = nullptr;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[1].find("nowhere.png"), std::string::npos) << boxes[1];
    EXPECT_EQ(game->Table().m_deckFname, "Mine.png");
    EXPECT_TRUE(std::filesystem::exists(m_home / "data" / "TambHearts" / "Decks" / "Mine.png"));
}

TEST_F(PictureMenus, EscapeLeavesAPickerWithoutChanging) {
    const std::string before = game->Table().m_deckFname;
    // Right only moves the highlight. Nothing is taken until Enter or a click, so the deck must be
    // the same after Escape.
    Steps({[&] { PushKey(*host, "Right"); }, [&] { PushKey(*host, "Escape"); }});
    session->RunCommand("Change Decks...");
    host->afterPump = nullptr;
    EXPECT_EQ(game->Table().m_deckFname, before);
    EXPECT_FALSE(host->pictureGuards.pickerOpen[0]);
}

}  // namespace

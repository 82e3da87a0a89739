// The options dialogs opened from the Options menu and answered through the window's own event
// queue: choices cycle and drop down, OK keeps them, Cancel leaves the game as it was.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "app/main_window_commands.h"
#include "app/options_commands.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "dialogs/option_items.h"
#include "dialogs/options_window.h"
#include "platform/media/picture_file.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

// Drives an options dialog while the command that opened it is still running. A test first hands
// Steps a list of lambdas, then calls Run, which returns only once the dialogs are closed; the
// lambdas run in turn in between. Keys and clicks are merely queued, so a step that pushes input
// leaves the result to be read by the next step. The helpers find an item by its label and turn it
// into the number of Down presses, or the point to click, that reaches it.
class OptionsDialog : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here before a table is started.
        if (IsSkipped()) return;
        StartTable();
    }

    const OptionsWindow* Window() const { return OpenContent<OptionsWindow>(); }

    // The item whose label begins with the text; the test fails when there is none.
    int ItemIndex(const std::string& label) const {
        // Null when no options window is the open content. That case gives -1 without a failure,
        // while a label that is missing from an open window is reported.
        const OptionsWindow* window = Window();
        if (!window) return -1;
        // Matches only at the start of the label and takes the first hit, so "End game at" finds
        // its item without the test spelling out the rest of the text. ADD_FAILURE does not stop
        // the test.
        for (size_t k = 0; k < window->Items().size(); ++k)
            if (ShownLabel(window->Items()[k]).rfind(label, 0) == 0) return int(k);
        ADD_FAILURE() << "no item " << label;
        return -1;
    }

    // From OK (where the focus starts): down past Cancel and Help to the item.
    void FocusItem(int k) {
        // The focus order is OK, Cancel, Help, item 0, item 1 and so on, so three presses reach
        // item 0 and item 2 takes five. The count is right only while the focus is still on OK, as
        // it is in a freshly opened dialog.
        for (int i = 0; i < 3 + k; ++i)
            PushKey(*host, "Down");
    }

    // The middle of what the window shows at its item (or OK, Cancel, Help).
    void ClickOn(int target, bool right = false) {
        // Asks the window what lies at every fourth column and second row of the 1024 by 768 area
        // and averages the hits, so the test needs no layout numbers of its own. The average lies
        // on the target as long as its area is one plain block.
        int sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < 768; y += 2)
            for (int x = 0; x < 1024; x += 4)
                if (Window()->ButtonAt(x, y) == target) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
        // Also guards the divisions below: a fatal assertion returns from this helper, so no click
        // is sent when nothing was hit.
        ASSERT_GT(count, 0) << "nothing shows " << target;
        PushClick(*host, sumX / count, sumY / count, right);
    }

    // Replaces a typed box's text and answers OK.
    void TypeOver(const std::string& text) {
        // The caret goes to the end first so that Backspace can reach the whole text. Twenty
        // presses clear up to 20 characters; a longer old value would keep its beginning, and the
        // loop would need a higher count.
        PushKey(*host, "End");
        for (int i = 0; i < 20; ++i)
            PushKey(*host, "Backspace");
        PushText(*host, text);
        PushKey(*host, "Return");
    }

    // From item k down past the items after it to OK.
    void ToOk(int k) {
        // The focus wraps from the last item to OK. With 10 items and the focus on item 7, three
        // presses pass items 8 and 9 and land on OK. The focus must really be on item k when this
        // is called.
        for (int i = k; i < int(Window()->Items().size()); ++i)
            PushKey(*host, "Down");
    }

    // Only the caption is filled in, so the command is found by its menu text. The call blocks
    // while the dialog is up, which is why Steps has to be set before it.
    void Run(const std::string& command) {
        MenuItem item;
        item.caption = command;
        RunMainWindowCommand(item, *game, session->view, *host);
    }
};

}  // namespace

TEST_F(OptionsDialog, TheMenuOpensTheRulesAndOkKeepsACycledChoice) {
    // Pins the starting value; without it the Y expected at the end would not prove that the
    // dialog made the change.
    ASSERT_EQ(game->Options().GetOpt("Rev"), "N");
    std::string caption;
    std::string shown;
    Steps({[&] {
               caption = host->OpenModal()->caption;
               FocusItem(ItemIndex("Reverse Scoring?"));
               PushKey(*host, "Return");
           },
           [&] {
               // The label is looked up again because this step runs after the Return has been
               // handled, and the item text now carries the new choice.
               shown = GetOptionString(Window()->Items()[size_t(ItemIndex("Reverse Scoring?"))]);
               Shot("options-rules.png");
               ToOk(ItemIndex("Reverse Scoring?"));
           },
           [&] {
               // Checks that ToOk really ended on OK before Return is sent; on an item, Return
               // would change or open that item instead.
               EXPECT_EQ(Window()->Focus(), OptionsWindow::kFocusOk);
               PushKey(*host, "Return");
           }});
    Run("&Game options...");
    EXPECT_EQ(caption, "Game Rules");
    EXPECT_EQ(shown, "Reverse Scoring?: Yes");
    EXPECT_EQ(game->Options().GetOpt("Rev"), "Y");
    EXPECT_EQ(host->OpenModal(), nullptr);
}

TEST_F(OptionsDialog, CancelPutsTheRulesBackAsTheyWere) {
    Steps({[&] {
               // Three changes, an odd number: between N and Y they go Y, N, Y. The rule therefore
               // differs from its old value when Escape arrives, and Cancel has something to undo.
               FocusItem(ItemIndex("Reverse Scoring?"));
               PushKey(*host, "Return");
               PushKey(*host, "Right");
               PushKey(*host, "Right");
           },
           [&] { PushKey(*host, "Escape"); }});
    Run("&Game options...");
    EXPECT_EQ(game->Options().GetOpt("Rev"), "N");
    // Cancel must also leave the rules under a preset name, not as an unnamed set of changed
    // rules.
    EXPECT_FALSE(game->Options().GetCurPresetName().empty());
}

TEST_F(OptionsDialog, ADropDownListPicksAChoice) {
    const std::string before = game->Options().GetOpt("Pass");
    std::vector<std::string> rows;
    // First round: a row is picked from the list, but the dialog itself is cancelled, so the pick
    // must not reach the game's options.
    Steps({[&] {
               FocusItem(ItemIndex("Passing Scheme?"));
               PushKey(*host, "Space");
           },
           [&] {
               // A fatal assertion in a lambda leaves only that lambda. Here it keeps the two Down
               // keys from being sent to the dialog when no list is open.
               ASSERT_TRUE(Window()->DropDownOpen());
               rows = Window()->DropDownRows();
               PushKey(*host, "Down");
               PushKey(*host, "Down");
           },
           [&] {
               Shot("options-dropdown.png");
               PushKey(*host, "Return");
           },
           [&] {
               // Return closed the list alone and the dialog is still up, so the Escape that
               // follows goes to the dialog.
               EXPECT_FALSE(Window()->DropDownOpen());
               PushKey(*host, "Escape");  // Cancel: the rules as they were
           }});
    Run("&Game options...");
    EXPECT_EQ(rows.size(), 9u);
    EXPECT_EQ(game->Options().GetOpt("Pass"), before);

    // Second round: the same item, this time kept with OK. One Down moves off the current row, so
    // the choice is bound to differ from the old one.
    Steps({[&] {
               FocusItem(ItemIndex("Passing Scheme?"));
               PushKey(*host, "Space");
           },
           [&] {
               PushKey(*host, "Down");
               PushKey(*host, "Return");
           },
           [&] {
               ToOk(ItemIndex("Passing Scheme?"));
               PushKey(*host, "Return");
           },
           // Rules of no preset: the question for a name, answered Cancel.
           [&] { PushKey(*host, "Escape"); }});
    Run("&Game options...");
    // Escape at the name question declines only the saving of a named variation; the changed rule
    // itself stays in force.
    EXPECT_NE(game->Options().GetOpt("Pass"), before);
    EXPECT_EQ(host->OpenModal(), nullptr);
}

TEST_F(OptionsDialog, TheScoringDialogOpensFromTheRulesAndTakesTypedValues) {
    // The path goes through nested boxes: rules, scoring, the box for the typed value, back to
    // scoring, back to rules, then the name question, its refusal and the question again. Each
    // step answers the box on top at that moment, so adding or dropping a box shifts every later
    // step.
    std::vector<std::string> captions;
    std::string naming, refusal;
    Steps({[&] {
               captions.push_back(host->OpenModal()->caption);
               FocusItem(ItemIndex("Game Scoring..."));
               PushKey(*host, "Return");
           },
           [&] {
               captions.push_back(host->OpenModal()->caption);
               FocusItem(ItemIndex("End game at"));
               PushKey(*host, "Return");
           },
           [&] {
               // The typed value's own box.
               captions.push_back(host->OpenModal()->caption);
               TypeOver("75");
           },
           [&] {
               Shot("options-scoring.png");
               // Scoring OK, then the rules' OK.
               ToOk(ItemIndex("End game at"));
               PushKey(*host, "Return");
           },
           [&] {
               captions.push_back(host->OpenModal()->caption);
               ToOk(ItemIndex("Game Scoring..."));
               PushKey(*host, "Return");
           },
           [&] {
               // Rules of no preset are offered a name; a built-in one is refused and asked again.
               naming = host->OpenModal()->lines.empty() ? "" : host->OpenModal()->lines.front();
               TypeOver("Modern");
           },
           [&] {
               // Return only dismisses the refusal; the name question then comes up again and the
               // last step answers it with a name that is accepted.
               refusal = host->OpenModal()->lines.empty() ? "" : host->OpenModal()->lines.front();
               PushKey(*host, "Return");
           },
           [&] { TypeOver("Short75"); }});
    Run("&Game options...");
    EXPECT_EQ(
        naming,
        "Please enter a name for your Custom Variation to save it, or hit Cancel to continue without saving "
        "the variation");
    EXPECT_EQ(refusal, "Sorry, but \"Modern\" is a built-in preset.  Please try another name.");
    EXPECT_EQ(game->Options().GetCurPresetName(), "Short75");
    // Fatal, because the lines below index the vector. Entry 2 is the caption of the typed value's
    // box and is left unchecked.
    ASSERT_EQ(captions.size(), 4u);
    EXPECT_EQ(captions[0], "Game Rules");
    EXPECT_EQ(captions[1], "Game Scoring");
    EXPECT_EQ(captions[3], "Game Rules");
    EXPECT_EQ(game->Options().GetOpt("G"), "75");
}

TEST_F(OptionsDialog, ResetToDefaultsAsksFirst) {
    // Set directly in the options, away from the default N, so that a refused reset and an
    // accepted one give different results: Y after "n", N after "y".
    game->Options().SetOpt("Rev", "Y");
    std::string question;
    Steps({[&] {
        question = host->OpenModal()->lines.empty() ? "" : host->OpenModal()->lines.front();
        PushKey(*host, "n");
    }});
    Run("&Reset to defaults...");
    EXPECT_EQ(question, kResetQuestion);
    EXPECT_EQ(game->Options().GetOpt("Rev"), "Y");

    Steps({[&] { PushKey(*host, "y"); }});
    Run("&Reset to defaults...");
    EXPECT_EQ(game->Options().GetOpt("Rev"), "N");
}

TEST_F(OptionsDialog, TheOptionsMenuItemsHaveWorkBehindThem) {
    EXPECT_TRUE(IsMainWindowCommandBuilt("&Game options..."));
    EXPECT_TRUE(IsMainWindowCommandBuilt("&Reset to defaults..."));
}

TEST_F(OptionsDialog, PreferencesChangeTheSortAndOfferTheCoachMenu) {
    const std::string before = game->Options().GetOpt("SortAlgo");
    std::string caption;
    bool coachDisabled = false;
    Steps({[&] {
               caption = host->OpenModal()->caption;
               // Read before the sort is touched, and stored in a local because the window is gone
               // by the time Run returns and the checks are made.
               coachDisabled =
                   IsItemDisabled(Window()->Items()[size_t(ItemIndex("Coach to suggest hints..."))]);
               FocusItem(ItemIndex("Sort Cards By?"));
               PushKey(*host, "Right");
           },
           [&] {
               Shot("options-preferences.png");
               ToOk(ItemIndex("Sort Cards By?"));
               PushKey(*host, "Return");
           }});
    Run("Player pr&eferences...");
    EXPECT_EQ(caption, "Player Preferences");
    EXPECT_FALSE(coachDisabled) << "the coach menu is built";
    EXPECT_NE(game->Options().GetOpt("SortAlgo"), before);
}

TEST_F(OptionsDialog, TheSettingsMenuOpensDialogsThatGoBackToIt) {
    std::vector<std::string> captions;
    // Each flag starts at the opposite of what is expected below, so a step that never runs makes
    // the test fail instead of passing unnoticed.
    bool artDisabled = true, soundDisabled = true, outerBack = true, innerBack = false;
    Steps({[&] {
               captions.push_back(host->OpenModal()->caption);
               artDisabled = IsItemDisabled(Window()->Items()[size_t(ItemIndex("Art Settings..."))]);
               soundDisabled = IsItemDisabled(Window()->Items()[size_t(ItemIndex("Sound Settings..."))]);
               outerBack = Window()->backButton;
               Shot("options-settings.png");
               FocusItem(ItemIndex("Game Rules..."));
               PushKey(*host, "Return");
           },
           [&] {
               captions.push_back(host->OpenModal()->caption);
               // The rules opened from the settings offer a way back, while the settings opened
               // straight from the menu bar do not. Escape in the inner dialog returns to the
               // settings, so a second Escape is needed to finish.
               innerBack = Window()->backButton;
               PushKey(*host, "Escape");
           },
           [&] {
               captions.push_back(host->OpenModal()->caption);
               PushKey(*host, "Escape");
           }});
    Run("&Settings...");
    EXPECT_EQ(captions, (std::vector<std::string>{"Settings Menu", "Game Rules", "Settings Menu"}));
    EXPECT_FALSE(artDisabled);
    EXPECT_FALSE(soundDisabled);
    EXPECT_FALSE(outerBack);
    EXPECT_TRUE(innerBack);
}

TEST_F(OptionsDialog, ANewDifficultyFromTheSettingsMenuAsksItsQuestion) {
    const std::string level = game->Options().GetOpt("D");
    std::string shown, question;
    Steps({[&] {
               // Relies on the difficulty being item 0 of the settings menu; the check on the
               // "Difficulty: " prefix below catches a change in that order.
               shown = GetOptionString(Window()->Items()[0]);
               FocusItem(0);
               PushKey(*host, "Right");
           },
           [&] {
               ToOk(0);
               PushKey(*host, "Return");
           },
           [&] {
               // Pressing OK with a changed level brings up a question box. Answering "n" must
               // leave the stored level as it was, even though the dialog was left by OK.
               question = host->OpenModal()->caption;
               PushKey(*host, "n");
           }});
    Run("&Settings...");
    EXPECT_EQ(shown.rfind("Difficulty: ", 0), 0u) << shown;
    EXPECT_FALSE(question.empty());
    EXPECT_EQ(game->Options().GetOpt("D"), level);
}

TEST_F(OptionsDialog, ClicksCycleChoicesAndARightClickDropsTheListDown) {
    const std::string pass = game->Options().GetOpt("Pass");
    std::string preset, nextPreset;
    std::vector<std::string> rows;
    Steps({[&] {
               // Item 0 of the rules dialog is the preset line. A left click steps it on, which
               // may change the passing scheme as well, so the final check covers undoing a whole
               // preset and not just one item.
               preset = GetOptionString(Window()->Items()[0]);
               ClickOn(0);
           },
           [&] {
               // A click on the preset line takes the next preset's rules.
               nextPreset = GetOptionString(Window()->Items()[0]);
               // The second argument makes this a right click, which drops the list down where a
               // left click would cycle the choice.
               ClickOn(ItemIndex("Passing Scheme?"), true);
           },
           [&] {
               ASSERT_TRUE(Window()->DropDownOpen());
               rows = Window()->DropDownRows();
               // The current choice's row lies over the item.
               ClickOn(ItemIndex("Passing Scheme?"));
           },
           [&] {
               EXPECT_FALSE(Window()->DropDownOpen()) << "a click on the current row picks it";
               ClickOn(OptionsWindow::kFocusCancel);
           }});
    Run("&Game options...");
    EXPECT_NE(preset, nextPreset);
    EXPECT_EQ(rows.size(), 9u);
    EXPECT_EQ(game->Options().GetOpt("Pass"), pass) << "Cancel keeps the rules as they were";
}

TEST_F(OptionsDialog, AResetFromTheSettingsMenuIsNotUndoneByTheMenuClosing) {
    game->Options().SetOpt("Rev", "Y");
    game->Options().SetOpt("D", "4");
    // No step closes the settings menu after the "y", so the null modal below shows that the reset
    // closes it too. Both options were moved off their usual values first: if the closing menu
    // wrote back what it held on opening, Rev would be Y again.
    Steps({[&] {
               FocusItem(ItemIndex("Reset to Defaults"));
               PushKey(*host, "Return");
           },
           [&] { PushKey(*host, "y"); }});
    Run("&Settings...");
    EXPECT_EQ(host->OpenModal(), nullptr);
    EXPECT_EQ(game->Options().GetOpt("Rev"), "N");
    EXPECT_EQ(game->Options().GetOpt("D"), game->Options().GetDefaultValue("D"));
}

// Each text-defined menu: its caption, and every command item it offers enabled has work behind
// it while the others show disabled.
TEST_F(OptionsDialog, TheTextMenusOfferOnlyCommandsThatWork) {
    const std::pair<const char*, const char*> menus[] = {{"History...", "History Menu"},
                                                         {"Practice...", "Practice Menu"},
                                                         {"Art Settings...", "Art Settings"},
                                                         {"Help...", "Help Menu"}};
    for (const auto& [command, title] : menus) {
        std::string caption;
        std::vector<std::string> items;
        // The items are copied because the window does not outlive Run, and the checks are made
        // after it.
        Steps({[&] {
            caption = host->OpenModal()->caption;
            items = Window()->Items();
            Shot(std::string("text-menu-") + title + ".png");
            PushKey(*host, "Escape");
        }});
        Run(command);
        EXPECT_EQ(caption, title);
        ASSERT_FALSE(items.empty()) << title;
        for (const std::string& item : items) {
            // Other kinds of item have no command to look up. For a command the two answers must
            // be opposite: built means enabled, not built means disabled, so a wrong state fails
            // in either direction.
            if (KindOfItem(item) != ItemKind::Command) continue;
            const std::string label = ShownLabel(item);
            EXPECT_EQ(IsItemDisabled(item), !IsMainWindowCommandBuilt(label)) << title << ": " << label;
        }
    }
}

TEST_F(OptionsDialog, ACommandOfTheHistoryMenuRunsAndTheMenuCloses) {
    std::vector<std::string> captions;
    // No hand has been played on the new table, so the command answers with a message box. One
    // Return closes it and no Escape follows for the menu, which must have closed by itself.
    Steps({[&] {
               captions.push_back(host->OpenModal()->caption);
               FocusItem(ItemIndex("Last Hand Scoring"));
               PushKey(*host, "Return");
           },
           [&] {
               captions.push_back(host->OpenModal()->caption + ": " + host->OpenModal()->lines.at(0));
               PushKey(*host, "Return");
           }});
    // The bare word opens the same menu as "History..." does in the test above.
    Run("History");
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "History Menu");
    EXPECT_NE(captions[1].find("Sorry, you must play a full hand first."), std::string::npos) << captions[1];
    EXPECT_EQ(host->OpenModal(), nullptr);
}

// The dialog's title band moves it, its buttons with it.
TEST_F(OptionsDialog, TheDialogIsDraggedByItsTitleBand) {
    // The same sampling as in ClickOn, but it returns the point, or -1, -1 when OK is not found.
    // The drag of 60 by 40 is a multiple of the 4 by 2 grid, so the same number of samples hits OK
    // at both places and the average shifts by exactly that much.
    const auto okCentre = [this] {
        int sumX = 0, sumY = 0, count = 0;
        for (int y = 0; y < 768; y += 2)
            for (int x = 0; x < 1024; x += 4)
                if (Window()->ButtonAt(x, y) == OptionsWindow::kFocusOk) {
                    sumX += x;
                    sumY += y;
                    ++count;
                }
        return count > 0 ? std::pair<int, int>{sumX / count, sumY / count} : std::pair<int, int>{-1, -1};
    };
    std::pair<int, int> before{-1, -1}, after{-1, -1};
    int step = 0;
    // Sets the hook by hand instead of using Steps, because the second stage has to wait until OK
    // has moved, however many pumps that takes. Stage 0 measures and queues the drag, stage 1
    // waits and closes the dialog, stage 2 does nothing more.
    host->afterPump = [&] {
        if (!Window()) return;
        host->Paint();
        if (step == 0) {
            before = okCentre();
            // The title band runs across the top of the frame, above the first item.
            int top = before.second;
            // Climbs from the middle of OK to the first row above it, which bounds the search for
            // the title band below.
            while (top > 0 && Window()->ButtonAt(before.first, top) == OptionsWindow::kFocusOk)
                --top;
            int frameTop = 0;
            for (int y = 0; y < top; ++y)
                if (Window()->InTitleBand(512, y)) {
                    frameTop = y;
                    break;
                }
            // Grabs the band six pixels below its first row, at the middle column, and lets go 60
            // to the right and 40 down: 512 to 572, and 6 to 46.
            PushDrag(*host, 512, frameTop + 6, 572, frameTop + 46);
            step = 1;
        } else if (step == 1 && okCentre() != before) {
            after = okCentre();
            Shot("issue19-dragged-dialog.png");
            PushKey(*host, "Escape");
            step = 2;
        }
    };
    Run("&Settings...");
    // The lambda refers to locals of this test, so it must not stay on the host after they are
    // gone.
    host->afterPump = nullptr;
    EXPECT_EQ(after.first - before.first, 60);
    EXPECT_EQ(after.second - before.second, 40);
}

// The boxes the game opens over the table, answered through the window's own event queue: the
// moon-shot choice, a typed answer and the file chooser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "dialogs/modal_box.h"
#include "model/players.h"
#include "platform/media/picture_file.h"
#include "rules/scorecard.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

// Opens the game's boxes through the host and answers them with pushed keys, text and mouse
// events. A call that shows a box does not return until the box is answered, so the answers come
// from host->afterPump, a hook that runs while the box is waiting. WhenBoxOpens answers one box
// once, AnswerBoxes passes a running number for a chain of boxes, and tests that follow changes
// inside a box install a watcher with a step counter. The hook stays in place until it is replaced
// or cleared, and it often refers to the test's own variables.
class ModalWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip in the base class only returns from that function, so it has to be asked about
        // here before a table is started.
        if (IsSkipped()) return;
        StartTable();
    }

    // Runs `input` once, the first time a box is up, then lets the box finish.
    void WhenBoxOpens(std::function<void(const ModalBox&)> input) {
        // The flag lives inside the hook itself, so it starts afresh with each call of
        // WhenBoxOpens. The hook keeps running while the box is open, and without the flag the
        // same keys would be pushed again and again.
        host->afterPump = [this, input, done = false]() mutable {
            const ModalBox* box = host->OpenModal();
            if (!box || done) return;
            // Set before painting and before the input runs, so that a message pump started by
            // either could not run the input a second time.
            done = true;
            host->Paint();
            input(*box);
        };
    }
};

// Queues a release with no press before it, which an ordinary key push would not give. SDL copies
// the event into its queue, so the local one may go out of scope.
void PushKeyUp(SdlHost& host, SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYUP;
    e.key.windowID = host.MainWindow() ? SDL_GetWindowID(host.MainWindow()) : 0;
    e.key.state = SDL_RELEASED;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

}  // namespace

TEST_F(ModalWindow, TheShotBoxGivesUnlessDeductIsChosen) {
    struct Case {
        const char* key;
        bool gives;
    };
    // The first three keys all choose to give the points; only d chooses to deduct.
    for (const Case& c : {Case{"Escape", true}, Case{"Return", true}, Case{"g", true}, Case{"d", false}}) {
        std::string caption;
        WhenBoxOpens([&](const ModalBox& box) {
            caption = box.caption;
            // The comparison goes through std::string because two plain C strings would be
            // compared by address and not by their letters.
            if (c.key == std::string("d")) Shot("shot-choice.png");
            PushKey(*host, c.key);
        });
        EXPECT_EQ(host->AskShotChoice(ShotInfo{false, 26, false}), c.gives) << c.key;
        EXPECT_EQ(caption, "Congratulations!");
    }
}

TEST_F(ModalWindow, AKeyReleasedWithoutBeingPressedInTheBoxAnswersNothing) {
    // The Enter that chose a menu item goes up once the question it opened is showing.
    WhenBoxOpens([&](const ModalBox&) {
        // Had the stray release counted as Enter, it could have settled the question before the n
        // arrived. The n then answers No, which gives false.
        PushKeyUp(*host, SDLK_RETURN);
        PushKey(*host, "n");
    });
    EXPECT_FALSE(host->AskYesNo("Are you sure you want to view all the players' cards?"));
}

TEST_F(ModalWindow, TypedTextIsAnsweredAndCancelAnswersNothing) {
    WhenBoxOpens([&](const ModalBox& box) {
        EXPECT_EQ(box.lines.at(0), "Enter desired score for Amber");
        // The box starts with "0" in it. The first character typed replaces that and the second is
        // added after it, so the answer is "75" and neither "075" nor "5".
        PushText(*host, "7");
        PushText(*host, "5");
        Shot("input-text.png");
        PushKey(*host, "Return");
    });
    EXPECT_EQ(host->InputText("Enter desired score for Amber", "0"), "75");
    WhenBoxOpens([&](const ModalBox&) {
        PushText(*host, "12");
        PushKey(*host, "Escape");
    });
    // Cancelling gives no value at all, so a caller can tell it from the text typed so far or the
    // one offered at the start.
    EXPECT_EQ(host->InputText("Enter desired score for Amber", "0"), std::nullopt);
}

TEST_F(ModalWindow, TheFileChooserSavesInsideTheUserFolderAndAsksBeforeReplacing) {
    WhenBoxOpens([&](const ModalBox&) {
        // Just a bare name is typed; the chooser supplies the folder and the .txt ending.
        PushText(*host, "Monday");
        PushKey(*host, "Return");
    });
    // The last argument is true for saving and false for loading. Saving may name a file that does
    // not exist yet, and the chooser returns its path without writing it, which is why the test
    // creates the file itself below.
    const auto saved = host->ChooseFile("Save game", "SaveGame/Hearts", true);
    ASSERT_TRUE(saved);
    EXPECT_EQ(fs::path(*saved), m_home / "data/TambHearts/SaveGame/Hearts/Monday.txt");

    // Once the file exists, choosing it again asks first; No goes back to the chooser.
    std::ofstream(*saved) << "x";
    // Box 0 is the chooser, box 1 the question about replacing, and box 2 the chooser again after
    // No, where Escape gives up and no path is returned.
    const std::vector<std::string>& seen = AnswerBoxes([&](const ModalBox& box, int n) {
        if (n == 0) {
            PushText(*host, "Monday");
            PushKey(*host, "Return");
        } else if (n == 1) {
            EXPECT_NE(box.lines.at(0).find("already exists"), std::string::npos);
            PushKey(*host, "n");
        } else {
            PushKey(*host, "Escape");
        }
    });
    EXPECT_EQ(host->ChooseFile("Save game", "SaveGame/Hearts", true), std::nullopt);
    host->afterPump = nullptr;
    EXPECT_GE(seen.size(), 3u);

    // Loading lists the files by bare name. Return takes the one entry, and the result must be the
    // same full path that saving gave.
    WhenBoxOpens([&](const ModalBox& box) {
        EXPECT_EQ(box.choices, std::vector<std::string>{"Monday.txt"});
        Shot("choose-file.png");
        PushKey(*host, "Return");
    });
    EXPECT_EQ(host->ChooseFile("Load game", "SaveGame/Hearts", false), saved);
}

TEST_F(ModalWindow, TheWinnersBoxOpensTheScoreHistoryAndExitEndsTheProgram) {
    Scorecard& score = game->Scorecard();
    // The history is emptied first, then the seats get 10, 20, 30 and 40 points, and only then are
    // these scores recorded as the end of the history.
    score.ResetScoreHistory();
    for (Seat seat : AllSeats())
        score.SetScore(seat, 10 * (int(seat) + 1));
    score.SetEndScoreHistory();
    // At 1 the history is refused with a message about playing a full hand, as the next test
    // shows; 2 is enough for it to open.
    score.SetMaxHandsPlayed(2);
    std::string history;
    // The winner's box comes up twice: h opens the history from it, Return leaves the history, and
    // e is then pressed in the winner's box that has come back.
    const std::vector<std::string>& seen = AnswerBoxes([&](const ModalBox& box, int n) {
        if (n == 0) {
            PushKey(*host, "h");
        } else if (n == 1) {
            history = box.lines.at(0);
            EXPECT_TRUE(box.fixedWidth);
            Shot("score-history.png");
            PushKey(*host, "Return");
        } else {
            PushKey(*host, "e");
        }
    });
    WinnerInfo info;
    info.text = "  Guest won this game\r\n10 to 20, 30 and 40!";
    host->ShowWinnerDialog(info);
    host->afterPump = nullptr;
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].rfind("We have a winner!: ", 0), 0u);
    EXPECT_EQ(seen[1].rfind("Game Scoring History: ", 0), 0u);
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_EQ(history.rfind(" Player: ", 0), 0u) << history;
    EXPECT_NE(history.find("Total:"), std::string::npos);
    // Exit does not end the test's process; it leaves a request to quit on the host.
    EXPECT_TRUE(host->QuitRequested());
}

TEST_F(ModalWindow, TheScoreHistoryWaitsForAWholeHand) {
    game->Scorecard().SetMaxHandsPlayed(1);
    std::string said;
    WhenBoxOpens([&](const ModalBox& box) {
        said = box.lines.at(0);
        PushKey(*host, "Return");
    });
    host->ShowScoreHistory();
    EXPECT_EQ(said, "Sorry, you must play a full hand first.");
}

TEST_F(ModalWindow, LastHandScoringShowsTheResultsOnceAHandWasScored) {
    std::vector<std::string> captions;
    // The watcher is set up anew for each command, because it is spent after one box.
    auto run = [&] {
        WhenBoxOpens([&](const ModalBox& box) {
            // A box may have no lines, and front() on an empty list is undefined.
            captions.push_back(box.caption + ": " + (box.lines.empty() ? "" : box.lines.front()));
            PushKey(*host, "Return");
        });
        session->RunCommand("Last ha&nd scoring");
    };
    run();
    // The one thing that changes between the two runs: once a hand has been scored, the same
    // command shows results in place of the apology.
    game->Scorecard().ScoreHand();
    run();
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0], "TambHearts: Sorry, you must play a full hand first.");
    EXPECT_EQ(captions[1].rfind("Scoring results for the previous hand: ", 0), 0u) << captions[1];
}

TEST_F(ModalWindow, PassedCardsShowsWhatSouthPassedOnceTheTricksBegin) {
    Engine& engine = game->Engine();
    // Direction 1 passes to West, whose name the refusal is expected to contain.
    engine.m_dirToPass = 1;
    // No cards are really passed here. The text is put in by hand, and the box must show it as it
    // stands.
    engine.m_passReceiveString = "You passed 2C,3C,4C and received QS,KS,AS";
    std::vector<std::string> said;
    auto run = [&] {
        WhenBoxOpens([&](const ModalBox& box) {
            said.push_back(box.caption + ": " + box.lines.at(0));
            PushKey(*host, "Return");
        });
        session->RunCommand("&Passed cards");
    };
    // The state of the game decides the answer: during the pass the command refuses even though
    // the text is already there, and once the tricks begin it shows it.
    engine.SetState(GameState::NewPass);
    run();
    engine.SetState(GameState::NewTrick);
    run();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0],
              "TambHearts: Sorry, you must pass 3 cards to " + game->Players().GetName(kWest) + " first.");
    EXPECT_EQ(said[1], "Passed cards: You passed 2C,3C,4C and received QS,KS,AS");
}

// Every box's title band: a drag moves the box (and its buttons with it), the close box answers
// like Escape. One watcher steps through it, a step for each thing seen.
TEST_F(ModalWindow, ABoxIsDraggedByItsTitleAndClosedByItsCloseBox) {
    // The variables outlive the single calls of the hook, so each call can compare the box with
    // what an earlier one saw.
    int step = 0, before = 0, buttonBefore = 0, movedBy = 0;
    bool buttonsFollowed = false;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        host->Paint();
        if (step == 0) {
            before = box->x;
            buttonBefore = box->buttons.at(0).x;
            // The pointer goes from 40,8 to 140,58 inside the box, 100 to the right and 50 down;
            // the sideways part is what movedBy is checked against. The step is raised at once, so
            // the drag is queued a single time.
            PushDrag(*host, box->x + 40, box->y + 8, box->x + 140, box->y + 58);
            step = 1;
        } else if (step == 1 && box->x != before) {
            // Reached only when the box has left its first place, since the queued drag takes
            // effect in a later pump. Buttons carry window coordinates of their own and must have
            // shifted by the same amount.
            movedBy = box->x - before;
            buttonsFollowed = box->buttons.at(0).x - buttonBefore == movedBy;
            Shot("issue19-dragged-box.png");
            // Aimed from the box's new position; the old coordinates would miss the close box.
            PushClick(*host, box->x + box->w - 12, box->y + 12);
            step = 2;
        }
    };
    const int answer = host->ShowMsgBox("Drag me", MsgBoxButtons::YesNo, "A box");
    host->afterPump = nullptr;
    EXPECT_EQ(movedBy, 100);
    EXPECT_TRUE(buttonsFollowed);
    EXPECT_EQ(answer, kAnswerNo) << "the close box answers like Escape";
}

TEST_F(ModalWindow, TheHandResultsOfferAnotherRowWhoseRebidAsksFirst) {
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> rebidEnabled;
    std::string question;
    int step = 0;
    // The results box keeps its caption while its row of buttons changes: one watcher steps
    // through what it sees.
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        std::vector<std::string> row;
        for (const ModalButton& b : box->buttons)
            row.push_back(b.caption);
        // The number of buttons tells the two rows apart, 3 in the first and 4 in the other, as
        // the caption stays the same for both.
        if (step == 0 && row.size() == 3) {
            rows.push_back(row);
            PushKey(*host, "o");
            step = 1;
        } else if (step == 1 && row.size() == 4) {
            rows.push_back(row);
            for (const ModalButton& b : box->buttons)
                if (b.caption == "Rebid/&Play") rebidEnabled.push_back(b.enabled);
            Shot("issue19-hand-results-other.png");
            // The letter after the ampersand in a button's caption is its key, so p chooses
            // "Rebid/&Play".
            PushKey(*host, "p");
            step = 2;
        } else if (step == 2 && box->caption != "Scoring results for hand #3") {
            // A caption other than that of the results means the question is now on top. Its last
            // line is the one compared.
            question = box->lines.empty() ? "" : box->lines.back();
            PushKey(*host, "y");
            step = 3;
        }
    };
    ScoreDialogInfo info;
    info.caption = "Scoring results for hand #3";
    info.lines = {"West took 13 points", "North took 13 points"};
    // This is what makes the rebid button live; the next test leaves it at its default and finds
    // the button grey. Saying yes to the question then makes the dialog return true.
    info.offerRepass = true;
    EXPECT_TRUE(host->ShowScoreDialog(info));
    host->afterPump = nullptr;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"&Continue", "&Help", "&Other"}));
    EXPECT_EQ(rows[1], (std::vector<std::string>{"&View plays", "&Report", "Rebid/&Play", "&Cancel"}));
    EXPECT_EQ(rebidEnabled, std::vector<bool>{true});
    EXPECT_EQ(question, "Are you sure you want to repass cards on this hand again?");
}

TEST_F(ModalWindow, TheHandResultsOtherRowCancelsBackAndRebidIsGreyWhenNotOffered) {
    std::vector<std::string> lastRow;
    bool rebidEnabled = true;
    int step = 0;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        if (step == 0 && box->buttons.size() == 3) {
            PushKey(*host, "o");
            step = 1;
        } else if (step == 1 && box->buttons.size() == 4) {
            for (const ModalButton& b : box->buttons)
                if (b.caption == "Rebid/&Play") rebidEnabled = b.enabled;
            PushKey(*host, "p");  // grey: answers nothing
            // Both keys are queued in the same call. The grey button has to let p pass without
            // effect, so that c cancels back to the first row, which step 2 waits for.
            PushKey(*host, "c");
            step = 2;
        } else if (step == 2 && box->buttons.size() == 3) {
            for (const ModalButton& b : box->buttons)
                lastRow.push_back(b.caption);
            // Return continues from the first row, and the dialog reports false because no repass
            // was chosen.
            PushKey(*host, "Return");
            step = 3;
        }
    };
    ScoreDialogInfo info;
    info.caption = "Scoring results for hand #1";
    info.lines = {"Nobody took points"};
    EXPECT_FALSE(host->ShowScoreDialog(info));
    host->afterPump = nullptr;
    EXPECT_FALSE(rebidEnabled);
    EXPECT_EQ(lastRow, (std::vector<std::string>{"&Continue", "&Help", "&Other"}));
}

TEST_F(ModalWindow, TheWinnersBoxShowsAMedalOrATrophy) {
    bool emblem = false;
    WhenBoxOpens([&](const ModalBox& box) {
        // Either emblem will do, as long as there is one and it is drawn in both corners. The
        // result is copied out while the box is open, since the box is not available once the call
        // has returned.
        emblem = box.emblem != nullptr && box.emblemInBothCorners;
        Shot("issue19-winner.png");
        PushKey(*host, "Return");
    });
    WinnerInfo info;
    info.caption = "We have a winner!";
    info.text = "Guest won this game 40 to 52, 66 and 101!";
    host->ShowWinnerDialog(info);
    EXPECT_TRUE(emblem);
}

// The play-history window over the real table: opened from the View menu and from the hand's
// results, its statistics and save buttons, and the problem report from the Help menu.
// With TAMB_SHOT_DIR set (and a display) the window is shown on it and pictures are saved there.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/record_commands.h"
#include "dialogs/modal_box.h"
#include "game/host.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/text_file.h"
#include "window_test.h"

namespace {

// Drives the play-history window, the hand's results box, the problem report and hand printing by
// feeding keys to the modal boxes while a command runs. The fixture fills the trick record with
// three finished tricks and a half-played fourth, which the first test reads back cell by cell.
// Handlers are installed in host->afterPump, directly or through AnswerBoxes, before the command
// starts, because it returns only when its boxes are closed. They capture locals by reference, so
// afterPump is set back to nullptr once the command is done.
class PlayHistoryWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // A skip raised in the base SetUp returns only from that function, so without this check
        // the lines below would use a table that was never started.
        if (IsSkipped()) return;
        StartTable();
        game->Engine().SetState(GameState::NewTrick);
        game->Engine().m_passReceiveString = "You passed Amber QS,KH,AH and received Nicole's 2C,5D,9S.";
        TrickRecord& tricks = game->TrickRecord();
        // South, West, North, East; the leader's card comes first in play.
        Play(kSouth, {"2C", "AC", "5C", "KC"});
        Play(kWest, {"3D", "QD", "2D", "AD"});
        Play(kEast, {"4H", "9S", "JH", "2H"});
        tricks.SetLeader(kNorth);
        tricks.AddCard(kNorth, ParseCardName("7S"));
        tricks.AddCard(kEast, ParseCardName("KS"));
    }
    // Records a finished trick; cards are given by seat, South first.
    void Play(Seat leader, const std::vector<std::string>& cards) {
        TrickRecord& tricks = game->TrickRecord();
        tricks.SetLeader(leader);
        for (int i = 0; i < kSeats; ++i) {
            // Cards are added in playing order but looked up by seat. With East (3) leading, the
            // loop visits seats 3, 0, 1, 2 and adds 2H, 4H, 9S, JH from the third trick above.
            const Seat seat = Seat((leader + i) % kSeats);
            tricks.AddCard(seat, ParseCardName(cards[size_t(seat)]));
        }
        // The winner is worked out from the cards on the table, so this must come before SetCards
        // empties them. In the third trick hearts are led and JH beats 4H and 2H, while 9S is off
        // suit, so North wins and leads the fourth.
        tricks.TrickTaken(leader, tricks.CalcTrickWinner());
        tricks.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    }
};

}  // namespace

TEST_F(PlayHistoryWindow, OpensFromTheViewMenuAfterAQuestionAndShowsEachTrick) {
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> footer;
    int statistics = 0, history = 0;
    game->Engine().m_settings.m_confirmPractice = true;
    // AnswerBoxes fills this list while the command runs, so it must be held by reference; a copy
    // taken here would stay empty.
    const auto& seen = AnswerBoxes([&](const ModalBox& box, int) {
        if (box.caption == "Play History") {
            ++history;
            if (history == 1) {
                table = box.table;
                footer = box.footer;
                Shot("issue26-play-history.png");
            }
            PushKey(*host, history == 1 ? "m" : "Return");
        } else if (box.caption == "Detailed Player Statistics") {
            ++statistics;
            PushKey(*host, "Return");
        } else {
            PushKey(*host, "y");
        }
    });
    session->RunCommand("Play &history");
    host->afterPump = nullptr;
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], "Are you sure?: Are you sure you want to view the play history for this hand?");
    EXPECT_EQ(history, 2) << "the statistics go back to the history";
    EXPECT_EQ(statistics, 1);
    // One heading row and one row for each of the hand's thirteen tricks, though only four have
    // begun.
    ASSERT_EQ(table.size(), 14u);
    EXPECT_EQ(table[0][0], "#");
    EXPECT_EQ(table[0][1], game->Players().GetName(kSouth));
    // Columns run South, West, North, East, and the plus sign marks the card that was led, not the
    // one that won: West took this trick with AC.
    EXPECT_EQ(table[1], (std::vector<std::string>{"1", "2C+", "AC", "5C", "KC"}));
    EXPECT_EQ(table[2], (std::vector<std::string>{"2", "3D", "QD+", "2D", "AD"}));
    EXPECT_EQ(table[3], (std::vector<std::string>{"3", "4H", "9S", "JH", "2H+"}));
    EXPECT_EQ(table[4], (std::vector<std::string>{"4", "", "", "7S+", "KS"}));
    ASSERT_EQ(footer.size(), 2u);
    EXPECT_EQ(footer[0], game->Engine().m_passReceiveString);
    EXPECT_EQ(footer[1], "Won 0 out of 0 games.");
}

TEST_F(PlayHistoryWindow, SaveClosesTheWindowAndAsksTheGameToSave) {
    // The handler below answers just the history window, so a confirming question would be left
    // open with no key to close it.
    game->Engine().m_settings.m_confirmPractice = false;
    AnswerBoxes([&](const ModalBox& box, int) {
        if (box.caption == "Play History") PushKey(*host, "s");
    });
    session->RunCommand("Play History");
    host->afterPump = nullptr;
    const std::vector<Request> requests = game->Requests().TakeAll();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, RequestKind::SaveGame);
}

TEST_F(PlayHistoryWindow, TheHandResultsOfferTheHistoryAndTheReport) {
    // The results box keeps its caption while its buttons change, so boxes are told apart by
    // their first button too.
    std::vector<std::string> seen;
    std::string last, report;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        const std::string key = box->caption + "/" + (box->buttons.empty() ? "" : box->buttons[0].caption);
        // The handler runs after each pump, while one box may stay open for many pumps, so a key
        // is sent only when the box differs from the last one seen.
        if (key == last) return;
        last = key;
        seen.push_back(key);
        if (box->caption == "Report a bad play") {
            report = box->lines.front();
            Shot("issue26-problem-report.png");
            PushKey(*host, "Return");
        } else if (box->caption == "Play History") {
            PushKey(*host, "Return");
        } else if (box->buttons[0].caption == "&Continue") {
            // An empty report means the problem report has not been opened yet: O leads to the
            // second set of buttons, and on the way back C ends the box.
            PushKey(*host, report.empty() ? "o" : "c");
        } else {
            // The second set of buttons is seen twice: as the second entry it gets V for the
            // history, as the fourth R for the report.
            PushKey(*host, seen.size() < 4 ? "v" : "r");
        }
    };
    ScoreDialogInfo info;
    info.caption = "Scoring results";
    info.lines = {"South took 3 points."};
    host->ShowScoreDialog(info);
    host->afterPump = nullptr;
    EXPECT_EQ(seen, (std::vector<std::string>{"Scoring results/&Continue", "Scoring results/&View plays",
                                              "Play History/OK", "Scoring results/&View plays",
                                              "Report a bad play/OK", "Scoring results/&Continue"}));
    const std::filesystem::path file = host->Folders().UserRoot() / "badhand.txt";
    EXPECT_NE(report.find(file.string()), std::string::npos) << report;
    // The first 43 characters are exactly the expected text with its closing space; what follows
    // is not compared.
    EXPECT_EQ(ReadTextFile(file).value_or("").substr(0, 43), "To report a bug, please email this file to ");
}

TEST_F(PlayHistoryWindow, TheHelpMenuAsksBeforeReportingAndCancelWritesNothing) {
    const auto& seen = AnswerBoxes([&](const ModalBox&, int) { PushKey(*host, "Escape"); });
    session->RunCommand("Report a &bug or bad play...");
    host->afterPump = nullptr;
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].substr(0, 19), "Report a bad play: ");
    EXPECT_FALSE(std::filesystem::exists(host->Folders().UserRoot() / "badhand.txt"));
}

TEST_F(PlayHistoryWindow, PrintingAsksThenHandsTheFileToLpAndTellsThePlayer) {
    // Every seat holds one suit.
    for (Seat seat : AllSeats())
        for (int rank = 0; rank < 13; ++rank) {
            const Card card = CardValue(Suit(int(seat)), Rank(rank));
            game->Hands().SetCardDealt(seat, rank, card);
            game->Hands().SetCard(seat, rank, card);
        }
    game->Engine().m_settings.m_confirmPractice = true;
    const std::filesystem::path folder = host->Folders().UserRoot() / "printer";
    std::filesystem::create_directories(folder);
    const std::filesystem::path lp = folder / "lp";
    // A small script takes the place of lp and writes each argument it gets on its own line. The
    // temporary stream closes at the end of this statement, so the script is complete before it is
    // made executable and run.
    std::ofstream(lp) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \"" << (folder / "args").string()
                      << "\"\n";
    chmod(lp.c_str(), 0755);
    host->SetStatusText("Before printing", false);
    std::string status;
    const auto& seen = AnswerBoxes([&](const ModalBox& box, int) {
        // Read while the closing message is still open, so the old status text must be back before
        // that box appears, not merely after the command.
        if (box.caption == "Print hands") status = session->view.GetStatbarText();
        PushKey(*host, box.caption == "Print hands" ? "Return" : "y");
    });
    PrintHandsCommand(*game, *host, session->view, lp);
    host->afterPump = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], "Are you sure?: Do you want to print the current hands to the printer?");
    EXPECT_EQ(seen[1],
              "Print hands: A summary of the current hands and the play history so far has been sent to the "
              "printer.");
    EXPECT_EQ(status, "Before printing") << "the status bar is given back";
    const std::filesystem::path file = host->Folders().UserRoot() / "SaveGame" / "Hearts" / "printhand.txt";
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_NE(ReadTextFile(folder / "args").value_or("").find(file.string()), std::string::npos);
}

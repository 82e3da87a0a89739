// The statistics window over the real table: opened by its menu command and from the winner's
// box, switched between percentages and counts, and reset after a question.
// With TAMB_SHOT_DIR set (and a display) the window is shown on it and pictures are saved there.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dialogs/modal_box.h"
#include "game/host.h"
#include "game/profile.h"
#include "model/players.h"
#include "platform/media/picture_file.h"
#include "platform/settings_store.h"
#include "window_test.h"

namespace {

// Known records for two players are put in the settings, then the statistics window is opened and
// its table text compared with them. The command or dialog call returns only when its boxes are
// closed, so the keys that answer them come from the host's pump hook. That hook tells the boxes
// apart by caption and keeps its place with counters. SetUp must store the records before a test
// opens the window.
class StatisticsWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable();
        game->Players().SetMyOfflineName("Sam");
        SettingsStore& settings = host->Settings();
        // The expected texts follow from these numbers: Sam's 7 wins and 5 losses make 12 games
        // and 58%, 3 moonshots in 96 hands round to 3%, and 610 points over 96 hands give 6.4.
        const std::pair<const char*, int> kRecord[] = {
            {"Sam-Wins", 7},      {"Sam-Losses", 5},    {"Sam-Hands", 96},       {"Sam-Moonshots", 3},
            {"Sam-0PtHands", 30}, {"Sam-1PtHands", 9},  {"Sam-13+PtHands", 18},  {"Sam-TotalPoints", 610},
            {"Sam-NoTricks", 11}, {"Sam-LostTo4", 3},   {"Ann-Hands", 40},       {"Ann-Wins", 2},
            {"Ann-Losses", 3},    {"Ann-Moonshots", 1}, {"Ann-TotalPoints", 300}};
        for (const auto& [key, value] : kRecord)
            settings.SetInt(kStatisticsSection, key, value);
        settings.Set(kProfileSection, "Ann-Info", "");
        settings.Set(kProfileSection, "Sam-Info", "likes cats");
        settings.Set(kProfileSection, "Sam-Picture", "3");
        // The profile is loaded last, when its entries are already in the store.
        LoadProfileInfo(*game, "Sam");
    }
};

}  // namespace

TEST_F(StatisticsWindow, SwitchesBetweenPercentagesAndCountsAndResets) {
    std::vector<std::vector<std::vector<std::string>>> tables;
    std::vector<std::string> toggles;
    std::string question;
    int step = 0;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        if (box->caption == "Detailed Player Statistics" && int(tables.size()) == step) {
            tables.push_back(box->table);
            toggles.push_back(box->buttons.at(1).caption);
            static const char* const kShots[] = {"issue17-statistics-percent.png",
                                                 "issue17-statistics-values.png",
                                                 "issue17-statistics-reset.png"};
            if (step < 3) Shot(kShots[step]);
            // The keys walk through the window: "v" changes to counts, "r" asks for the reset, and
            // Escape closes it after the third table is captured.
            PushKey(*host, step == 0 ? "v" : step == 1 ? "r" : "Escape");
            ++step;
        } else if (box->caption != "Detailed Player Statistics" && question.empty()) {
            // Keeping the first question also stops this branch from answering again, since it
            // runs only while the text is empty.
            question = box->lines.front();
            PushKey(*host, "y");
        }
    };
    session->RunCommand("&Statistics");
    host->afterPump = nullptr;
    // The checks below index three tables, so a shorter list has to end the test here.
    ASSERT_EQ(tables.size(), 3u);
    // The button names the view it would change to: percentages offer "&Values", and after the
    // reset the window is still showing counts.
    EXPECT_EQ(toggles, (std::vector<std::string>{"&Values", "&Percents", "&Percents"}));
    // Tables are indexed by capture, row and column. Column 0 holds the labels, 1 is Sam and 2 is
    // Ann.
    EXPECT_EQ(tables[0][0], (std::vector<std::string>{"Player name:", "Sam", "Ann", "<none>", "<none>"}));
    EXPECT_EQ(tables[0][1][1], "58% of 12");
    EXPECT_EQ(tables[0][3][1], "3%");
    EXPECT_EQ(tables[0][7][1], "6.4");
    EXPECT_EQ(tables[0][9][1], "Wes");
    EXPECT_EQ(tables[0][10][1], "Apprentice 3rd Class");
    EXPECT_EQ(tables[1][3][1], "3 of 96");
    EXPECT_EQ(question, "Do you really wish to reset all offline game statistics for Sam?");
    EXPECT_EQ(tables[2][2][1], "0") << "Sam's hands are gone";
    EXPECT_EQ(tables[2][2][2], "40") << "Ann's record stays";
    // The reset clears Sam's figures but must leave his entries in the profile section.
    EXPECT_EQ(host->Settings().Get(kProfileSection, "Sam-Info"), "likes cats") << "the profile itself stays";
}

TEST_F(StatisticsWindow, OpensFromTheWinnersBox) {
    int statisticsShown = 0, winnerShown = 0;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box) return;
        // Equal counters mean it is the winner's box's turn. It opens the statistics with "s" (1
        // and 0), Return closes them (1 and 1), and the winner's box, back on top, is closed with
        // "c" (2 and 1).
        if (box->caption == "We have a winner!" && winnerShown == statisticsShown) {
            ++winnerShown;
            PushKey(*host, winnerShown == 1 ? "s" : "c");
        } else if (box->caption == "Detailed Player Statistics" && statisticsShown < winnerShown) {
            ++statisticsShown;
            PushKey(*host, "Return");
        }
    };
    WinnerInfo info;
    info.text = "  Sam won this game\r\n40 to 60, 70 and 80!";
    info.statistics = "Sam has now won 8 out of 13 solo games.";
    host->ShowWinnerDialog(info);
    host->afterPump = nullptr;
    EXPECT_EQ(winnerShown, 2);
    EXPECT_EQ(statisticsShown, 1);
}

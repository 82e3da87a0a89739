// The end of a game: the test after every hand, ties, the hand limit, the winner's text and
// the score history.
#include <gtest/gtest.h>

#include <array>

#include "game/engine.h"
#include "game/game_loop.h"
#include "game/options.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// One finished hand and the verdict expected after it. The numbers in scores go straight into the
// score slots, so a team row fills slots 1 and 2 and leaves 0 and 3 at zero.
struct EndCase {
    const char* what;
    const char* options;
    std::array<int, 4> scores;  // S, W, N, E (team play: slots, so NS in [2] and WE in [1])
    // The number of the hand just finished, before EndOfHandTest moves the counter on.
    int handNumber;
    Seat absent;  // kNoSeat: four seats
    bool over;
    // Compared in every row, including those where play goes on: "handlimit" once the hand limit
    // is reached, "scorelimit" otherwise, even when no score is near the end.
    const char* reason;
    const char* messageStart;  // "" when no message
};

// The lowest score wins, so reaching 100 ends a game only if the lead is not shared: with 60, 60,
// 101, 80 South and West tie and play continues. An absent seat neither triggers the end nor ties:
// North's 150 is ignored, and North's 40 does not tie with South's 40 once West has 101. A limit
// of 15 stops the game after hand 15, not after hand 14.
const EndCase kEnds[] = {
    {"North reaches 100", "", {40, 95, 102, 60}, 5, kNoSeat, true, "scorelimit", ""},
    {"nobody reaches 100", "", {40, 95, 99, 60}, 5, kNoSeat, false, "scorelimit", ""},
    {"the winners are tied",
     "",
     {60, 60, 101, 80},
     5,
     kNoSeat,
     false,
     "scorelimit",
     "The game would normally end at 100 points, except the winners are currently tied."},
    {"a seat sitting out counts for nothing", "", {40, 95, 150, 60}, 5, kNorth, false, "scorelimit", ""},
    {"a seat sitting out cannot tie", "", {40, 101, 40, 60}, 5, kNorth, true, "scorelimit", ""},
    {"the hand limit", "Hands:15", {40, 45, 50, 60}, 15, kNoSeat, true, "handlimit", ""},
    {"before the hand limit", "Hands:15", {40, 45, 50, 60}, 14, kNoSeat, false, "scorelimit", ""},
    {"teams tied at the hand limit",
     "Team:Y,Hands:15",
     {0, 70, 70, 0},
     15,
     kNoSeat,
     false,
     "handlimit",
     "The game would normally end at 15 hands, except the winner(s) are currently tied."},
    {"teams tied past the end score",
     "Team:Y",
     {0, 110, 110, 0},
     8,
     kNoSeat,
     false,
     "scorelimit",
     "The game would normally end at 100 points, except the winner(s) are currently tied."},
    {"teams tied below everything say nothing",
     "Team:Y",
     {0, 50, 50, 0},
     8,
     kNoSeat,
     false,
     "scorelimit",
     ""},
    {"a team reaches the end", "Team:Y", {0, 104, 80, 0}, 8, kNoSeat, true, "scorelimit", ""},
};

TEST(GameEnd, TheTestAfterEveryHand) {
    for (const auto& c : kEnds) {
        // A fresh game for each row keeps options, absent seats and scores from leaking into the
        // next one.
        TestGame t;
        t.game.Options().ResetOptions("");
        t.game.Options().SetOptsString(std::string("*Opts:,") + c.options);
        if (c.absent != kNoSeat) t.game.Players().SetNotPlaying(c.absent, true);
        Scorecard& score = t.game.Scorecard();
        const bool teams = score.m_teams;
        // SetScore has to treat the number as a plain slot here, so team mode is off during the
        // loop. It must be restored before EndOfHandTest, which would otherwise judge 0, 70, 70, 0
        // as four seats and not as two tied teams.
        score.m_teams = false;  // set the slots directly
        for (int slot = 0; slot < 4; ++slot)
            score.SetScore(Seat(slot), c.scores[size_t(slot)]);
        score.m_teams = teams;
        score.SetHandNumInGame(c.handNumber);
        const GameEndResult result = score.EndOfHandTest();
        EXPECT_EQ(result.over, c.over) << c.what;
        EXPECT_EQ(result.reason, c.reason) << c.what;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test. An empty prefix matches any message, which is why the next check demands an
        // empty message for those rows.
        EXPECT_EQ(result.message.rfind(c.messageStart, 0), 0u) << c.what << ": " << result.message;
        if (!*c.messageStart) {
            EXPECT_EQ(result.message, "") << c.what;
        }
        // The counter moves on by one whatever the verdict: hand 5 becomes 6 both when the game
        // ends and when it continues.
        EXPECT_EQ(score.GetHandNumInGame(), c.handNumber + 1) << c.what;
    }
}

TEST(GameEnd, TheHumanWinsATieWithAComputerSeat) {
    TestGame t;
    Players& players = t.game.Players();
    // Three seats get a computer style and South keeps its own, so the tie at 30 is between South
    // and a computer seat.
    for (Seat seat : {kWest, kNorth, kEast})
        players.SetStyle(seat, 1);
    Scorecard& score = t.game.Scorecard();
    score.SetScore(kSouth, 30);
    score.SetScore(kWest, 30);
    score.SetScore(kNorth, 100);
    score.SetScore(kEast, 50);
    EXPECT_EQ(score.GetWinner(false), kSouth);
    // Only the direction changes, not the scores: the highest now wins, so North's 100 beats the
    // shared 30.
    score.m_reverse = true;
    EXPECT_EQ(score.GetWinner(false), kNorth);
}

// One final score and the announcement it must produce, down to line breaks and font size. Here
// scores are indexed by seat in the order S, W, N, E.
struct WinnerCase {
    const char* what;
    const char* options;
    std::array<int, 4> scores;
    Seat absent;
    // Runs one ahead of the finished hands: 16 means that fifteen were completed.
    int handsPlayed;
    const char* text;
    float fontSize;
};

// When South wins, the other playing seats' scores follow in seat order and an absent seat is left
// out. When a computer seat wins, only South's score is quoted. The limit suffix appears at 16
// under a 15-hand limit but not at 15, and the longer text drops the font from 12 to 11.
const WinnerCase kWinners[] = {
    {"South wins", "", {40, 95, 102, 60}, kNoSeat, 6, "  Guest won this game\r\n40 to 95, 102 and 60!", 12},
    {"three seats", "", {40, 95, 0, 60}, kNorth, 6, "  Guest won this game\r\n40 to 95 and 60!", 12},
    {"a computer seat wins", "", {90, 30, 102, 60}, kNoSeat, 6, "  Wes won this game \r\n30 to your 90!", 12},
    {"at the hand limit",
     "Hands:15",
     {40, 45, 50, 60},
     kNoSeat,
     16,
     "  Guest won this game\r\n40 to 45, 50 and 60! (15-hand limit)",
     11},
    {"by score in the hand before the limit",
     "Hands:15",
     {40, 45, 50, 102},
     kNoSeat,
     15,
     "  Guest won this game\r\n40 to 45, 50 and 102!",
     12},
};

TEST(GameEnd, TheWinnerIsAnnounced) {
    for (const auto& c : kWinners) {
        TestGame t;
        t.game.Options().ResetOptions("");
        t.game.Options().SetOptsString(std::string("*Opts:,") + c.options);
        // West is renamed because one expected text contains this name.
        t.game.Players().SetName(kWest, "Wes");
        if (c.absent != kNoSeat) t.game.Players().SetNotPlaying(c.absent, true);
        Scorecard& score = t.game.Scorecard();
        for (Seat seat : AllSeats())
            score.SetScore(seat, c.scores[size_t(seat)]);
        score.SetMaxHandsPlayed(c.handsPlayed);
        // WinnerText writes the font size through the pointer, so a zero left here would show that
        // it was never set.
        float size = 0;
        EXPECT_EQ(score.WinnerText(score.GetWinner(false), &size), c.text) << c.what;
        EXPECT_EQ(size, c.fontSize) << c.what;
    }
}

TEST(GameEnd, AWholeGameEndsWithAWinnerDialog) {
    TestGame t;
    t.game.Options().ResetOptions("");
    // With computers in all four seats PlayGame can run to the end without input.
    t.ComputerPlaysEverySeat();
    t.game.Engine().m_playoutGame = false;  // let the dialogs show
    t.host.recordTranscript = true;
    PlayGame(t.game);
    ASSERT_TRUE(t.game.Engine().IsState(GameState::GameOver));
    // Must stop the test on failure, since the next line reads the first dialog.
    ASSERT_EQ(t.host.winnerDialogs.size(), 1u);
    EXPECT_NE(t.host.winnerDialogs[0].text.find("won this game"), std::string::npos);
    const Scorecard& score = t.game.Scorecard();
    // One score dialog per finished hand; the counter is already one past the last of them.
    EXPECT_EQ(t.host.scoreDialogs.size(), size_t(score.GetMaxHandsPlayed() - 1));
    EXPECT_EQ(t.host.scoreDialogs[0].caption, "Scoring results for hand #1");
}

TEST(ScoreHistory, ShowsOneRowPerHandPlayed) {
    TestGame t;
    t.game.Options().ResetOptions("");
    t.ComputerPlaysEverySeat();
    Scorecard& score = t.game.Scorecard();
    score.m_gameHandLimit = 3;
    // Out of reach in three hands, so the hand limit decides how long the game lasts.
    score.m_gameEndScore = 1000;
    PlayGame(t.game);
    const std::string text = score.ScoreHistoryText();
    EXPECT_NE(text.find("Hand #3"), std::string::npos) << text;
    EXPECT_EQ(text.find("Hand #4"), std::string::npos) << text;
    // Seven characters in a cell of nine leave one blank on either side, so the label starts at
    // index 1.
    EXPECT_EQ(text.find("Player:"), 1u) << "cells are centred in nine characters";
    // The totals row adds up the hands.
    for (Seat seat : AllSeats()) {
        // Entry 0 is the amount a seat starts from and belongs in the total. std::stoi throws on
        // text without a leading number, so each entry must hold one.
        int sum = std::stoi(score.GetScoreHistory(seat, 0));
        for (int hand = 1; hand <= 3; ++hand)
            sum += std::stoi(score.GetScoreHistory(seat, hand));
        EXPECT_EQ(sum, score.GetEndScoreHistory(seat)) << SeatName(seat);
    }
    // Six spare columns split into three and three; text longer than the width keeps its first
    // nine characters.
    EXPECT_EQ(PadCenter("abc", 9), "   abc   ");
    EXPECT_EQ(PadCenter("abcdefghijk", 9), "abcdefghi");
}

}  // namespace

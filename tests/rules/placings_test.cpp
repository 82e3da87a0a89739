// Placings at the end of a game: only the seats that play are placed, and a team is placed as a
// team, never taken for a seat.
#include <gtest/gtest.h>

#include <array>

#include "game/options.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Final scores with the placing expected for each seat. Places run from 1 for the lowest score,
// and 0 marks a seat that sits out.
struct PlaceCase {
    const char* what;
    std::array<int, 4> scores;  // S, W, N, E
    Seat absent;                // kNoSeat: four seats
    Seat winner, second;
    std::array<int, 4> places;
};

// In the tie row West and North both have 30: North, the later seat, comes second and West third.
// With North absent, its score of 0 would be the lowest but takes no place, so the others share
// places 1 to 3.
const PlaceCase kPlaces[] = {
    {"four seats", {20, 50, 30, 80}, kNoSeat, kSouth, kNorth, {1, 3, 2, 4}},
    {"four seats, ties go to the last seat", {20, 30, 30, 80}, kNoSeat, kSouth, kNorth, {1, 3, 2, 4}},
    {"North sits out with the lowest score", {20, 50, 0, 30}, kNorth, kSouth, kEast, {1, 3, 0, 2}},
    {"North sits out and West wins", {40, 10, 0, 30}, kNorth, kWest, kEast, {3, 1, 0, 2}},
    {"East sits out", {40, 10, 30, 0}, kEast, kWest, kNorth, {3, 1, 2, 0}},
};

}  // namespace

TEST(Placings, OnlySeatsThatPlayArePlaced) {
    for (const PlaceCase& c : kPlaces) {
        TestGame t;
        t.game.Options().ResetOptions("");
        Scorecard& score = t.game.Scorecard();
        // Marked before anything is asked, since the winner and the places depend on who plays.
        if (c.absent != kNoSeat) t.game.Players().SetNotPlaying(c.absent, true);
        for (Seat seat : AllSeats())
            score.SetScore(seat, c.scores[size_t(seat)]);
        EXPECT_EQ(score.GetWinner(false), c.winner) << c.what;
        EXPECT_EQ(score.GetSecondPlace(false), c.second) << c.what;
        for (Seat seat : AllSeats())
            EXPECT_EQ(score.GetPlace(seat), c.places[size_t(seat)]) << c.what << ", " << SeatName(seat);
    }
}

TEST(Placings, ATeamIsPlacedAsATeam) {
    TestGame t;
    t.game.Options().ResetOptions("");
    t.game.Options().SetOpt("Team", "Y");
    Scorecard& score = t.game.Scorecard();
    // The scores below are addressed by team, which makes sense only if the option really switched
    // team play on.
    ASSERT_TRUE(score.m_teams);
    score.SetScore(kTeamNorthSouth, 40);
    score.SetScore(kTeamWestEast, 90);
    EXPECT_EQ(score.GetWinner(false), kTeamNorthSouth);
    EXPECT_EQ(score.GetPlace(kTeamNorthSouth), 1);
    EXPECT_EQ(score.GetPlace(kTeamWestEast), 2);
    // A seat asked for by itself gets the place of its side: 40 against 90 puts South and North
    // first and East second.
    EXPECT_EQ(score.GetPlace(kSouth), 1);
    EXPECT_EQ(score.GetPlace(kNorth), 1);
    EXPECT_EQ(score.GetPlace(kEast), 2);

    // A separate game without the team option, so the first game's team mode cannot affect the
    // answer.
    TestGame solo;
    solo.game.Options().ResetOptions("");
    EXPECT_EQ(solo.game.Scorecard().GetPlace(kTeamNorthSouth), 0) << "outside team play a team has no place";
}

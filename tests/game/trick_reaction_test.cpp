/*
 * Checks how a seat reacts to a finished trick and how its words are found and laid out. The
 * reaction tests build the facts of one trick, pass them to CalcHappyAndTaunt with a fixed number
 * in place of chance, and compare the kind of taunt and the four smiles. The text tests look up
 * taunts by name and kind in the game's own taunt file and check where a long one is broken into
 * two lines.
 */
#include "game/trick_reaction.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

namespace {

// Sets only these four facts; the rest keep their TrickFacts defaults, and a test changes what its
// case needs afterwards.
TrickFacts Trick(Seat seat, Seat winner, int points) {
    TrickFacts f;
    f.seat = seat;
    f.winner = winner;
    f.points = points;
    f.tauntFrequency = 0.75f;  // a taunt whenever one is due
    return f;
}

// The order is that of the seat numbers, since the result is indexed by seat, as in smiles[kWest].
std::array<bool, 4> Smiles(bool s, bool w, bool n, bool e) {
    return {s, w, n, e};
}

}  // namespace

TEST(TrickReaction, TauntKindFollowsTheTrick) {
    struct Case {
        const char* what;
        TrickFacts facts;
        int16_t taunt;
        std::array<bool, 4> smiles;
    };
    // In these cases the taunt is West's, while the smiles cover the whole table. Kind 3 always
    // comes with a smile from West here; kinds 1 and 2 never do.
    TrickFacts qs = Trick(kWest, kSouth, 13);
    qs.queenOfSpades = true;
    TrickFacts big = Trick(kWest, kNorth, 4);
    TrickFacts wonByShooter = Trick(kWest, kWest, 4);
    wonByShooter.shooter = kWest;
    TrickFacts shooterAbroad = Trick(kWest, kSouth, 4);
    shooterAbroad.shooter = kSouth;
    TrickFacts stop = Trick(kWest, kWest, 1);
    stop.shooter = kSouth;
    stop.shooterPoints = 12;
    // The same trick as `stop` with only the shooter's points raised from 12 to 20, which turns
    // West's taunt from kind 2 to kind 3 and makes it smile.
    TrickFacts stopLate = stop;
    stopLate.shooterPoints = 20;
    TrickFacts warn = Trick(kWest, kNorth, 1);
    warn.shooter = kSouth;
    warn.shooterPoints = 20;
    TrickFacts split = warn;
    split.pointsSplit = true;
    TrickFacts reverse = Trick(kWest, kEast, 5);
    reverse.reverse = true;
    const Case kCases[] = {
        {"Queen dumped on South: everyone but South smiles", qs, 3, Smiles(false, true, true, true)},
        {"points given to another seat, no shooter", big, 3, Smiles(false, true, false, false)},
        {"points taken by the shooter itself", wonByShooter, 3, Smiles(false, true, false, false)},
        {"points taken, nobody shooting", Trick(kWest, kWest, 4), 2, Smiles(false, false, false, false)},
        {"a shooter elsewhere", shooterAbroad, 2, Smiles(false, false, false, false)},
        {"a small trick, nobody shooting", Trick(kWest, kSouth, 1), kNoTaunt,
         Smiles(false, false, false, false)},
        {"a small trick stopping an early shooter", stop, 2, Smiles(false, false, false, false)},
        {"a small trick stopping a late shooter", stopLate, 3, Smiles(false, true, false, false)},
        {"another seat stops a late shooter", warn, 1, Smiles(false, false, false, false)},
        {"the points are already split", split, kNoTaunt, Smiles(false, false, false, false)},
        {"reverse scoring: the winner smiles", reverse, 2, Smiles(false, false, false, true)},
        {"no points, no taunt", Trick(kWest, kSouth, 0), kNoTaunt, Smiles(false, false, false, false)},
    };
    for (const Case& c : kCases) {
        // 0.5 is the draw that decides whether a due taunt is spoken. Being fixed, it makes an
        // expected kNoTaunt mean that none was due.
        const TrickReaction r = CalcHappyAndTaunt(c.facts, 0.5);
        EXPECT_EQ(r.taunt, c.taunt) << c.what;
        EXPECT_EQ(r.smiles, c.smiles) << c.what;
    }
}

TEST(TrickReaction, TeamsSmileTogether) {
    TrickFacts f = Trick(kWest, kSouth, 4);
    // Without teams, four points given to another seat make only West smile, as in the table
    // above; here its partner joins in.
    f.teams = true;
    const TrickReaction r = CalcHappyAndTaunt(f, 0.5);
    EXPECT_EQ(r.smiles, Smiles(false, true, false, true));  // West and East, not South and North
}

TEST(TrickReaction, TheFrequencyDecidesWhetherATauntIsMade) {
    TrickFacts f = Trick(kWest, kNorth, 4);
    f.tauntFrequency = 0.25f;  // a chance of 0.05
    EXPECT_EQ(CalcHappyAndTaunt(f, 0.04).taunt, 3);
    EXPECT_EQ(CalcHappyAndTaunt(f, 0.06).taunt, kNoTaunt);
    EXPECT_TRUE(CalcHappyAndTaunt(f, 0.06).smiles[kWest]) << "a silent seat still smiles";
    f.points = 13;  // a big trick always draws a remark
    EXPECT_EQ(CalcHappyAndTaunt(f, 0.99).taunt, 3);
    // The points are still 13, so a frequency of zero silences even a big trick, and even at the
    // lowest draw.
    f.tauntFrequency = 0;
    EXPECT_EQ(CalcHappyAndTaunt(f, 0.0).taunt, kNoTaunt);
}

TEST(TauntText, EachPersonalityHasItsOwnTauntOfEachKind) {
    std::ifstream in(TAMB_SOURCE_DIR "/data/Taunts/Taunts.txt");
    ASSERT_TRUE(in) << "the taunt file is missing";
    std::stringstream text;
    text << in.rdbuf();
    std::set<std::string> seen;
    for (const char* name : {"Cleo", "Rasha", "Nicole", "Amber", "Wes", "Starla", "Sparky", "Chuckles"})
        for (int kind = 1; kind <= 3; ++kind) {
            // The empty second name switches off the fallback, so each of the 24 taunts must stand
            // under the personality's own name.
            const std::string taunt = FindTauntText(text.str(), name, "", kind);
            EXPECT_FALSE(taunt.empty()) << name << kind;
            EXPECT_TRUE(seen.insert(taunt).second) << "repeated: " << taunt;
        }
    // A renamed personality falls back to its roster name.
    EXPECT_EQ(FindTauntText(text.str(), "Zed", "Wes", 2), FindTauntText(text.str(), "Wes", "", 2));
    EXPECT_EQ(FindTauntText(text.str(), "Zed", "", 2), "");
}

TEST(TauntText, LongTauntsBreakAtTheLastBlankWithin25Characters) {
    // The blank at position 20 becomes the line break. In the next text the first blank comes only
    // after 27 characters, so it stays whole although it is too long.
    EXPECT_EQ(BreakTaunt("abcdefghijklmnopqrs abcdefghij"), "abcdefghijklmnopqrs\nabcdefghij");
    EXPECT_EQ(BreakTaunt("abcdefghijklmnopqrstuvwxyz0 end"), "abcdefghijklmnopqrstuvwxyz0 end");
    EXPECT_EQ(BreakTaunt("short one"), "short one");
}

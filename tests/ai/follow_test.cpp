// Following suit: ducking and keeping the Queen of Spades away in the avoid mood, and the cheap
// tricks of normal play (exit cards, splitting a shot, gates, the no-trick bonus).
#include "play_fixture.h"

namespace {

void Teams(AiTable& t) {
    AfterOneTrick(t);
    t.score().m_teams = true;
}
void ClubsOnceBefore(AiTable& t) {
    t.RecordTrick(kWest, "2C,3C,4C,TC");
}
void NoTrickBonus(AiTable& t) {
    t.RecordTrick(kWest, "2D,3D,AD,4D");  // won by East
    t.score().m_noTrickBonus = -5;
}
void EastHasSixPoints(AiTable& t) {
    AfterOneTrick(t);
    t.field().m_heartsBroken = true;
    t.score().SetHandPoints(kEast, 6);
}
// Gates every 50 points worth 20; South on 48. Cleo (Skill 0) coaches South, so the gate rule
// is not pre-empted by the skilled "risk" rules.
void OnTheGateStep(AiTable& t) {
    ClubsOnceBefore(t);
    t.field().m_heartsBroken = true;
    t.score().m_gatesAtPoints = 50;
    t.score().m_gateBonusAmount = -20;
    t.score().SetScore(kSouth, 48);
    t.game.Roster().m_helpStyle = 0;
}

void QueenTaken(AiTable& t) {
    t.RecordTrick(kWest, "2C,3C,4C,5C");
    t.RecordTrick(kWest, "AD,QS,2D,3D");
}

const PlayCase kFollows[] = {
    {"the Queen goes under a King of Spades", "QS,7S,3D", "KS,8D,9D", "4S,TD,JD", "5S,QD,KD", kWest,
     "KS,4S,5S", AfterOneTrick, Routine::Avoid, "QS", "dump the deadly QS under "},
    {"but never onto the partner", "QS,7S,3D", "4S,8D,9D", "KS,TD,JD", "5S,QD,KD", kWest, "4S,KS,5S", Teams,
     Routine::Avoid, "7S", "play your high 7S"},
    {"last to play on a clean trick, take it high", "5C,9C,3D", "6C,8D,9D", "7C,TD,JD", "8C,QD,KD", kWest,
     "6C,7C,8C", ClubsOnceBefore, Routine::Avoid, "9C", "play your high 9C and try to take this trick"},
    {"unless the suit is all the seat holds: duck", "5C,9C", "6C,8D,9D", "7C,TD,JD", "8C,QD,KD", kWest,
     "6C,7C,8C", ClubsOnceBefore, Routine::Avoid, "5C", "play your 5C and avoid getting stuck with lead"},
    {"with a no-trick bonus in reach, duck first", "5C,9C,KC", "7C,8D,9D", "6C,TD,JD", "8C,QD,KD", kWest,
     "7C", NoTrickBonus, Routine::Normal, "5C", "play the closest loser 5C to try for no-trick bonus"},
    {"sacrifice to stop a shooter's heart trick", "3H,KH,6C", "7C,8D,9D", "5H,TD,JD", "9H,QD,KD", kNorth,
     "5H,9H", EastHasSixPoints, Routine::Normal, "KH", "sacrifice ourselves to stop moonshot attempt"},
    {"take two points to land on the gate", "5C,JC,6D", "6C,8D,9D", "2H,TD,JD", "3H,QD,KD", kWest, "6C,2H,3H",
     OnTheGateStep, Routine::Normal, "JC", "to hit gate and receive -20-point gate bonus"},
    {"with Hearts led one point does it", "4H,9H,6D", "5H,8D,9D", "7C,TD,JD", "8C,QD,KD", kWest, "5H,7C,8C",
     OnTheGateStep, Routine::Normal, "9H", "to hit gate and receive -20-point gate bonus"},
    // The reason given for a middling spade is true of where the Queen is.
    {"a middling spade with the Queen held back", "QS,KS,TS,4S,3D", "5S,8D,9D", "9S,TD,JD", "6S,QD,KD", kWest,
     "5S,9S", AfterOneTrick, Routine::Normal, "TS", "play the medium TS and keep your QS back"},
    {"a middling spade with the Queen out", "JS,8S,4S,3D", "5S,8D,9D", "9S,TD,JD", "QS,QD,KD", kWest, "5S,9S",
     AfterOneTrick, Routine::Normal, "JS", "play the medium JS since deadly QS still out"},
    {"a middling spade with the Queen gone", "JS,8S,4S,3D", "5S,8D,9D", "9S,TD,JD", "6S,QD,KD", kWest,
     "5S,9S", QueenTaken, Routine::Normal, "JS", "play the medium JS"},
};

TEST(Following, FixturePositionsPlayTheExpectedCard) {
    RunCases(kFollows, std::size(kFollows));
}

TEST(Following, TheQueenNeverDucksUnderASpadeLeadWhenALowerSpadeCan) {
    // Spades led low, the seat holding the Queen and lower spades: both routines keep the Queen.
    for (Routine routine : {Routine::Avoid, Routine::Normal}) {
        AiTable t;
        t.SetHand(kSouth, "QS,3S,8S,6D");
        t.SetHand(kWest, "5S,8D,9D");
        t.SetHand(kNorth, "9S,TD,JD");
        t.SetHand(kEast, "4S,QD,KD");
        AfterOneTrick(t);
        t.SetTrick(kWest, "5S,9S,4S");
        EXPECT_NE(Ask(t, routine).card, C("QS"));
    }
}

}  // namespace

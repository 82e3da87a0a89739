// Taking tricks: a shooting seat keeps its winners and its Queen, a seat stopping a shot throws
// its dangerous cards, and the Jack of Diamonds plays.
#include "play_fixture.h"

namespace {

// The state for the rows that ask for Routine::Shoot: South already holds 5 points this hand, so
// South is the seat trying the shot. The points are set after AfterOneTrick, which builds the
// position they are laid over.
void SouthHasPoints(AiTable& t) {
    AfterOneTrick(t);
    t.score().SetHandPoints(kSouth, 5);
    t.field().m_heartsBroken = true;
}
// The state for the rows that ask for Routine::Stop: all 16 points set here sit with West, which
// makes West the seat to be stopped.
void WestSuspected(AiTable& t) {
    AfterOneTrick(t);
    t.score().SetHandPoints(kWest, 16);
    t.field().m_heartsBroken = true;
}
// Adds only a South with skill and predict at 0 to WestSuspected. Two rows share the same cards
// and trick, so the change from AS to 3S comes from these two settings alone.
void WestSuspectedSouthNovice(AiTable& t) {
    WestSuspected(t);
    t.game.Roster().SetSkill(t.ai().GetPers(kSouth), 0);
    t.game.Roster().SetPredict(t.ai().GetPers(kSouth), 0);
}
void Jacks(AiTable& t) {
    AfterOneTrick(t);
    t.score().m_jodBonus = -10;
}

// A row gives the hands of South, West, North and East, the leader, the cards already on the table
// from the leader onward, the setup, the routine, then the expected card and reason. The played
// cards stay listed in their owners' hands, and South must be next: with kNorth and "KS,4S", North
// played KS and East 4S, so South answers while West still waits.
const PlayCase kTakes[] = {
    {"a shooter that cannot win keeps its Queen", "QS,3S,5C", "8D,9D,6S", "KS,TD,JD", "4S,QD,KD", kNorth,
     "KS,4S", SouthHasPoints, Routine::Shoot, "3S", "since you cannot win this trick, play your low 3S"},
    {"a stopper in the same spot throws it", "QS,3S,5C", "8D,9D,6S", "KS,TD,JD", "4S,QD,KD", kNorth, "KS,4S",
     WestSuspected, Routine::Stop, "QS", "don't hold to stop shooter and dump the deadly QS"},
    {"unless Spades are led under the Queen", "QS,3S,5C", "8D,9D,6S", "4S,TD,JD", "2S,QD,KD", kNorth, "4S,2S",
     WestSuspected, Routine::Stop, "3S", "don't hold to stop shooter and dump the high 3S"},
    {"but never onto the shooter's winning card", "QS,3S,5C", "KS,8D,9D", "6S,TD,JD", "4S,QD,KD", kWest,
     "KS,6S,4S", WestSuspected, Routine::Stop, "3S", "since you cannot win this trick, play your low 3S"},
    {"a skilled seat takes the Queen from a live shooter", "AS,3S,5C", "KS,8D,9D", "QS,TD,JD", "2S,QD,KD",
     kWest, "KS,QS,2S", WestSuspected, Routine::Stop, "AS", "sacrifice yourself (taking the QS)"},
    {"a novice who does not read the play still ducks under it", "AS,3S,5C", "KS,8D,9D", "QS,TD,JD",
     "2S,QD,KD", kWest, "KS,QS,2S", WestSuspectedSouthNovice, Routine::Stop, "3S",
     "slide the 3S under current trick winner"},
    {"a void stopper keeps its top Heart for later", "4H,9H,KH", "8D,9D,6C", "7C,TD,JD", "5C,QD,KD", kEast,
     "5C", WestSuspected, Routine::Stop, "9H",
     "boldly stop shooter and dump your 9H saving your KH to stop shot later"},
    {"with the Queen in the trick and few sure winners even a shooter ducks", "AS,5S,3C", "KS,8D,9D",
     "QS,TD,JD", "2S,QD,KD", kWest, "KS,QS,2S", SouthHasPoints, Routine::Shoot, "5S",
     "slide the 5S under current trick winner since shoot not guaranteed yet"},
    {"last to play with the Jack over a Nine", "JD,3D,6C", "9D,8C,9C", "4D,TC,JC", "5D,QC,KC", kWest,
     "9D,4D,5D", Jacks, Routine::JackOfDiamonds, "JD", "play JD for bonus since our JD is high card"},
    {"the only Diamond must go", "8D,6C", "9D,8C,9C", "4D,TC,JC", "5D,JD,KC", kWest, "9D,4D,5D", Jacks,
     Routine::JackOfDiamonds, "8D", "play your only remaining Diamond, the 8D"},
    {"no catcher: play low", "8D,3D,6C", "9D,8C,9C", "4D,TC,JC", "5D,JD,KC", kWest, "9D,4D,5D", Jacks,
     Routine::JackOfDiamonds, "3D", "since you have no high Diamonds to catch JOD"},
    {"another suit led without the Jack: no rule", "KD,3D,6C", "9C,8D,9D", "4C,TD,JD", "5C,QD,KC", kWest,
     "9C,4C,5C", Jacks, Routine::JackOfDiamonds, "", ""},
};

TEST(Taking, FixturePositionsPlayTheExpectedCard) {
    RunCases(kTakes, std::size(kTakes));
}

TEST(Taking, ChoosingToShootIsRemembered) {
    AiTable t;
    t.SetHand(kSouth, "AH,KH,7C");
    t.SetHand(kWest, "8C,TC,AD");
    t.SetHand(kNorth, "7D,8D,9D");
    t.SetHand(kEast, "JC,KC,AC");
    AfterOneTrick(t);
    // Cleared after the setup, so the checks below see only what the two calls to Ask do. Stop
    // goes first because Shoot leaves the flag set.
    t.hearts().m_triedShot.fill(false);
    Ask(t, Routine::Stop);
    EXPECT_FALSE(t.hearts().m_triedShot[kSouth]);
    Ask(t, Routine::Shoot);
    EXPECT_TRUE(t.hearts().m_triedShot[kSouth]);
}

}  // namespace

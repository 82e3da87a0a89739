// Leading: the suit weights and the card within the chosen suit, and the leads of a seat that
// wants tricks, shooting the moon itself or stopping another seat's shot.
#include "play_fixture.h"

namespace {

void AceOfSpadesGone(AiTable& t) {
    t.RecordTrick(kWest, "2C,3C,4C,AS");
}
void OneDiamondRound(AiTable& t) {
    t.RecordTrick(kWest, "2D,3D,4D,5D");
}
void HeartsBroken(AiTable& t) {
    AfterOneTrick(t);
    t.field().m_heartsBroken = true;
}
void WestSuspected(AiTable& t) {
    AfterOneTrick(t);
    t.score().SetHandPoints(kWest, 16);
}
void QueenGone(AiTable& t) {
    t.score().m_jodBonus = -10;
    t.RecordTrick(kWest, "2C,3C,QS,5C");
}

const PlayCase kLeads[] = {
    {"the Queen goes onto the only seat left with a top spade", "QS,5S,2D,3D", "KS,6C,7C,8C", "7D,8D,9D,TD",
     "9C,TC,JC,QC", kSouth, "", AceOfSpadesGone, Routine::Lead, "QS",
     "lead the deadly QS off onto the poor player with the solo outstanding KS or AS"},
    {"the only spade out is the Queen: lead under it", "4S,9S,6D,7D", "QS,6C,7C,8C", "8D,9D,TD,JD",
     "9C,TC,JC,QC", kSouth, "", AfterOneTrick, Routine::Lead, "4S",
     "lead the deadly 4S forcing the poor QS holder to get stuck eating the trick"},
    {"unbroken hearts are never led", "2H,3H,4H,KC", "6C,7C,8C,5H", "7D,8D,9D,TD", "9C,TC,JC,QC", kSouth, "",
     AfterOneTrick, Routine::Lead, "KC", "lead the KC"},
    {"a fresh suit is led from the middle", "6C,7C,9C,QC,KD", "8C,TC,AD,6H", "7D,8D,9D,TD", "JC,KC,AC,7H",
     kSouth, "", OneDiamondRound, Routine::Lead, "9C", "since other players probably still have Clubs"},
    {"a seat holding the Queen and two more spades keeps off Spades", "QS,6S,7S,6C", "8C,TC,AD,6H",
     "7D,8D,9D,TD", "JC,KC,AC,7H", kSouth, "", AfterOneTrick, Routine::Lead, "6C",
     "to exit lead and void Clubs"},
    {"a shooter with every Heart left cashes them", "AH,KH,7C", "8C,TC,AD", "7D,8D,9D", "JC,KC,AC", kSouth,
     "", HeartsBroken, Routine::LeadToShoot, "AH", "for points since I am the only player with Hearts left"},
    {"a stopper leads into the shooter's void", "4C,9D,3S", "TD,JD,KD", "7D,8D,5S", "JC,KC,AC", kSouth, "",
     WestSuspected, Routine::LeadToStop, "4C", "so others can dump a point card on shooter's void suit"},
    {"but not while the shooter holds the Queen", "4C,9D,3S", "TD,JD,QS", "7D,8D,5S", "JC,KC,AC", kSouth, "",
     WestSuspected, Routine::LeadToStop, "3S", "and flush the QS out from shooter"},
    {"with the Queen gone the top Diamond draws the Jack", "KD,5D,8C", "JD,7C,9C", "6D,7D,TC", "JC,QC,AC",
     kSouth, "", QueenGone, Routine::JackOfDiamonds, "KD", "lead high KD to draw out the JD for bonus"},
    {"without Diamonds there is no Jack play and no word", "8C,9C,TC", "JD,7C,6C", "6D,7D,JC", "QC,KC,AC",
     kSouth, "", QueenGone, Routine::JackOfDiamonds, "", ""},
};

TEST(Leading, FixturePositionsLeadTheExpectedCard) {
    RunCases(kLeads, std::size(kLeads));
}

TEST(Leading, EqualWeightsGoToDiamonds) {
    // The mirror images of one another: Diamonds and Clubs weigh the same.
    AiTable t;
    t.SetHand(kSouth, "7D,8D,7C,8C");
    t.SetHand(kWest, "9D,9C");
    t.SetHand(kNorth, "TD,TC");
    t.SetHand(kEast, "JD,JC");
    t.RecordTrick(kWest, "2S,3S,4S,5S");
    EXPECT_EQ(CardSuit(Ask(t, Routine::Lead).card), kDiamonds);
}

TEST(Leading, ALeadIsAlwaysFoundAndIsLegal) {
    // Hearts not broken and the seat holds Hearts and every spade left: spades are set aside, the
    // hearts may not be led, and still a legal card comes back.
    AiTable t;
    t.SetHand(kSouth, "2H,9H,AS,KS");
    t.SetHand(kWest, "7D,8D");
    t.SetHand(kNorth, "9D,TD");
    t.SetHand(kEast, "JD,QD");
    AfterOneTrick(t);
    const Card c = Ask(t, Routine::Lead).card;
    EXPECT_TRUE(c == C("AS") || c == C("KS")) << CardName(c);
}

}  // namespace

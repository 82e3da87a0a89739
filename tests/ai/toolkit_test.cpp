// The strategy engine's card questions, pickers and hint text on small fixture hands.
#include <functional>

#include "ai_table.h"

namespace {

// --- Suit and rank questions ---

struct QueryCase {
    const char* what;
    const char* west;   // West's hand
    const char* north;  // North's hand
    // Returns int so that one table can hold yes/no answers, suits, counts and means. A mean is
    // multiplied by ten and cut to a whole number, which keeps one decimal place for the
    // comparison.
    std::function<int(AiToolkit&)> ask;
    int expected;
};

// Ranks count from 0 for the Two to 12 for the Ace, so 2C,4C has the mean (0 + 2) / 2 = 1, shown
// as 10, and 2C,4C,AH has 14 / 3 = 4.67, shown as 46. Clubs come after Diamonds in suit order,
// which is why 6C against 6D answers Clubs. The named rank itself is left out: above the Jack,
// QH,KH,JH,2H counts 2.
const QueryCase kQueries[] = {
    {"clubs 2..3 in range", "2C,5C,9C,AH", "",
     [](AiToolkit& a) { return a.IsSuitCountInRange(kWest, kClubs, 2, 3); }, 1},
    {"clubs 0..2 out of range", "2C,5C,9C,AH", "",
     [](AiToolkit& a) { return a.IsSuitCountInRange(kWest, kClubs, 0, 2); }, 0},
    {"only hearts left", "2H,5H", "", [](AiToolkit& a) { return a.IsOnlySuitLeft(kWest, kHearts); }, 1},
    {"not only hearts", "2H,5C", "", [](AiToolkit& a) { return a.IsOnlySuitLeft(kWest, kHearts); }, 0},
    {"any suit is never the only suit", "2H,5H", "",
     [](AiToolkit& a) { return a.IsOnlySuitLeft(kWest, kAnySuit); }, 0},
    {"no seat holds nothing", "2H", "", [](AiToolkit& a) { return a.IsOnlySuitLeft(kNoSeat, kHearts); }, 0},
    {"long suit count", "2C,5C,9C,AH,KH,3S", "", [](AiToolkit& a) { return a.LongSuitCount(kWest); }, 3},
    {"longest suit: a tie goes to the later suit", "2C,5C,AH,KH", "",
     [](AiToolkit& a) { return a.LongestSuit(kWest); }, kHearts},
    {"shortest suit ignores voids", "2C,5C,AH,3S,4S", "", [](AiToolkit& a) { return a.ShortestSuit(kWest); },
     kHearts},
    {"shortest suit: a tie goes to the later suit", "2C,AH", "",
     [](AiToolkit& a) { return a.ShortestSuit(kWest); }, kHearts},
    {"shortest suit of an empty hand", "", "", [](AiToolkit& a) { return a.ShortestSuit(kWest); }, kDiamonds},
    {"mean rank of a suit (x10)", "2C,4C,AH", "",
     [](AiToolkit& a) { return int(a.SuitMean(kWest, kClubs) * 10); }, 10},
    {"mean rank of every card (x10)", "2C,4C,AH", "",
     [](AiToolkit& a) { return int(a.SuitMean(kWest, kAnySuit) * 10); }, 46},
    {"mean rank of a void suit", "2C", "", [](AiToolkit& a) { return int(a.SuitMean(kWest, kSpades) * 10); },
     0},
    {"highest mean suit", "2C,AC,KD", "", [](AiToolkit& a) { return a.HighestMeanSuit(kWest); }, kDiamonds},
    {"highest mean: a tie goes to the later suit", "6C,6D", "",
     [](AiToolkit& a) { return a.HighestMeanSuit(kWest); }, kClubs},
    {"cards below a rank", "2C,5C,9C", "3C",
     [](AiToolkit& a) { return a.BelowRankCount(kWest, kClubs, kRankSeven); }, 2},
    {"cards below a rank, every seat", "2C,5C,9C", "3C",
     [](AiToolkit& a) { return a.BelowRankCount(kEverySeat, kClubs, kRankSeven); }, 3},
    {"cards above a rank", "QH,KH,JH,2H", "AH",
     [](AiToolkit& a) { return a.AboveRankCount(kWest, kHearts, kRankJack); }, 2},
    {"cards above a rank, every seat", "QH,KH,JH,2H", "AH",
     [](AiToolkit& a) { return a.AboveRankCount(kEverySeat, kHearts, kRankJack); }, 3},
    {"cards above a rank, no seat", "QH", "",
     [](AiToolkit& a) { return a.AboveRankCount(kNoSeat, kHearts, kRankTwo); }, 0},
    {"a higher card in another hand is not boss", "KH", "AH",
     [](AiToolkit& a) { return a.HighestNotPlayed(C("KH")); }, 0},
    {"the highest card left is boss", "KH", "QH", [](AiToolkit& a) { return a.HighestNotPlayed(C("KH")); },
     1},
    {"no card is never boss", "KH", "", [](AiToolkit& a) { return a.HighestNotPlayed(kNoCard); }, 0},
};

TEST(CardKnowledge, AnswersQuestionsAboutASeatsSuitsAndRanks) {
    for (const QueryCase& c : kQueries) {
        AiTable t;
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        // A question must leave the hands exactly as it found them. The two snapshots are compared
        // directly, with no restoring step in between, so a card left set aside would show.
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(c.ask(t.ai()), c.expected) << c.what;
        EXPECT_TRUE(t.Snapshot() == before) << c.what << ": the hands changed";
    }
}

TEST(CardKnowledge, ASetAsideCardIsInvisibleUntilRestored) {
    AiTable t;
    t.SetHand(kWest, "2C,5C,KD");
    // HideCard works on a slot, hence the lookup by card name. With the King hidden the highest
    // card in sight is the 5C; the King never leaves the hand and counts again once it is
    // restored.
    t.hand().HideCard(kWest, t.SlotOf(kWest, "KD"));
    EXPECT_EQ(t.ai().PickHighRank(kWest, kAnySuit), C("5C"));
    EXPECT_EQ(t.ai().LongestSuit(kWest), kClubs);
    t.hand().UnHideAllCards(kWest);
    EXPECT_EQ(t.ai().PickHighRank(kWest, kAnySuit), C("KD"));
}

TEST(CardKnowledge, ACardBeatenInTheTrickIsNotBoss) {
    AiTable t;
    t.SetHand(kWest, "KH");
    t.SetTrick(kSouth, "AH");  // the Ace lies in the trick, in no hand
    // The toolkit's question looks at the hands and the trick, the hand's own question of the same
    // name at the hands alone. A play decision needs the first, or it would take a King under the
    // Ace for a winner.
    EXPECT_FALSE(t.ai().HighestNotPlayed(C("KH")));
    EXPECT_TRUE(t.hand().HighestNotPlayed(C("KH"))) << "the hands alone do not know the trick";
}

TEST(CardKnowledge, FindsACardNameStandingAsAWord) {
    // The position is that of the suit letter, not of the rank: in "play the 9C under" the 9
    // stands at 9 and the C at 10. These rows find a name after a space and before a space, a
    // comma or the end of the text, but not at the very start, before a full stop, or with the Ten
    // written as 10.
    const struct {
        const char* text;
        int position;
    } cases[] = {
        {"play the 9C under", 10}, {"lead the QS, to", 10}, {"the KC", 5},   {"QS first", kNone},
        {"the 10C now", kNone},    {"the TH. ok", kNone},   {"xx ?? 2D", 7}, {"", kNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AiToolkit::FindCardStringIndex(c.text), c.position) << c.text;
}

// --- Pickers ---

enum class Pick { Low, High, Med, Run, Winner, Loser };

struct PickCase {
    const char* what;
    const char* west;
    const char* north;
    const char* trick;  // led by South
    // Need not be West, whose cards are picked. From QS,7S,2C the high Spade is the 7S while West
    // is on turn, but the QS while North is.
    Seat onTurn;
    // When false, a pick from any suit passes over hearts, but a pick that names Hearts still
    // returns one.
    bool heartsAllowed;
    Pick pick;
    // Holds kNone in the Run row, because PickHighestInRun takes a card and no suit.
    int suit;
    const char* ref;  // the card given to Run, Winner and Loser ("" = 0)
    // An empty string means the picker must return no card.
    const char* expected;
};

// Winner and Loser measure against the card winning the trick unless ref names another: over the
// 9C, the hand 2C,TC,KC gives the TC, but over the JC it gives the KC. Winner returns no card when
// none can win, and Loser none when every card of the suit would win. A void seat is different,
// since Loser then throws its high card, the KD from 5H,KD,3S.
const PickCase kPicks[] = {
    {"low", "9C,2C,5C", "", "", kWest, true, Pick::Low, kClubs, "", "2C"},
    {"low of any suit", "9C,3D,5C", "", "", kWest, true, Pick::Low, kAnySuit, "", "3D"},
    {"low skips hearts while they may not be played", "2H,9C", "", "", kWest, false, Pick::Low, kAnySuit, "",
     "9C"},
    {"low of hearts asked for by name", "2H,9C", "", "", kWest, false, Pick::Low, kHearts, "", "2H"},
    {"low of a void suit", "9C", "", "", kWest, true, Pick::Low, kSpades, "", ""},
    {"high", "9C,2C,KC", "", "", kWest, true, Pick::High, kClubs, "", "KC"},
    {"high skips hearts while they may not be played", "AH,KC,2D", "", "", kWest, false, Pick::High, kAnySuit,
     "", "KC"},
    {"high takes a heart when it may be played", "AH,KC,2D", "", "", kWest, true, Pick::High, kAnySuit, "",
     "AH"},
    {"the seat on turn keeps its Queen back", "QS,7S,2C", "", "", kWest, true, Pick::High, kSpades, "", "7S"},
    {"another seat's Queen is its high spade", "QS,7S,2C", "", "", kNorth, true, Pick::High, kSpades, "",
     "QS"},
    {"a lone Queen comes out even on turn", "QS,2C", "", "", kWest, true, Pick::High, kSpades, "", "QS"},
    {"medium: highest of Six to Jack", "2C,7C,JC,KC", "", "", kWest, true, Pick::Med, kClubs, "", "JC"},
    {"medium without Six to Jack is the lowest", "2C,3C,QC", "", "", kWest, true, Pick::Med, kClubs, "",
     "2C"},
    {"medium spade stays below the King", "KS,8S,7S", "", "", kWest, true, Pick::Med, kSpades, "", "8S"},
    {"a run climbs only for an expert", "9H,TH,JH,KH", "QH", "", kSouth, true, Pick::Run, kNone, "9H", "9H"},
    {"winner: lowest card over the trick", "2C,TC,KC", "", "9C", kWest, true, Pick::Winner, kClubs, "", "TC"},
    {"winner over a named card", "2C,TC,KC", "", "9C", kWest, true, Pick::Winner, kClubs, "JC", "KC"},
    {"winner when nothing beats the trick", "2C,TC", "", "AC", kWest, true, Pick::Winner, kClubs, "", ""},
    {"winner before any card is played", "2C,TC", "", "", kWest, true, Pick::Winner, kClubs, "", ""},
    {"loser: highest card under the trick", "2C,8C,QC", "", "9C", kWest, true, Pick::Loser, kClubs, "", "8C"},
    {"loser when every card wins", "TC,QC", "", "9C", kWest, true, Pick::Loser, kClubs, "", ""},
    {"loser when void throws the high card", "5H,KD,3S", "", "9C", kWest, true, Pick::Loser, kClubs, "",
     "KD"},
};

TEST(Pickers, ChooseTheCardOfTheKindAskedFor) {
    for (const PickCase& c : kPicks) {
        AiTable t;
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        t.SetHand(kEast, "3C");  // someone else still holds a card
        // The recorded trick takes the hand past the opening trick, and the flag marks hearts as
        // broken. Rows that skip this stay in a position where West may not lead a heart.
        if (c.heartsAllowed) {
            t.RecordTrick(kSouth, "AD,2D,3D,4D");
            t.field().m_heartsBroken = true;
        }
        t.SetTrick(kSouth, c.trick);
        t.OnTurn(c.onTurn);
        // Works out whether West may play hearts, so it has to follow the recorded trick, the
        // broken flag, the current trick and the seat on turn. The picks from any suit depend on
        // the result.
        t.hearts().CalcHeartPlayOk(kWest);
        const HandSnapshot before = t.Snapshot();
        AiToolkit& ai = t.ai();
        Card got = kNoCard;
        switch (c.pick) {
            case Pick::Low:
                got = ai.PickLowRank(kWest, Suit(c.suit));
                break;
            case Pick::High:
                got = ai.PickHighRank(kWest, Suit(c.suit));
                break;
            case Pick::Med:
                got = ai.PickMedRank(kWest, Suit(c.suit));
                break;
            case Pick::Run:
                got = ai.PickHighestInRun(kWest, C(c.ref));
                break;
            case Pick::Winner:
                // An empty ref becomes kNoCard, which leaves the trick's current winner as the
                // card to beat.
                got = ai.PickClosestWinner(kWest, Suit(c.suit), *c.ref ? C(c.ref) : kNoCard);
                break;
            case Pick::Loser:
                got = ai.PickClosestLoser(kWest, Suit(c.suit), *c.ref ? C(c.ref) : kNoCard);
                break;
        }
        EXPECT_EQ(CardName(got), *c.expected ? c.expected : "??") << c.what;
        t.ExpectRestorable(before, kWest, c.what);
    }
}

// The pick is the 8S in both phases; what differs is the trace it leaves. During trick play the KS
// stays hidden afterwards, so later picks do not see it until UnHideAllCards runs. In the NewPass
// state the same pick must leave no card hidden.
TEST(Pickers, TheMediumSpadeLeavesTheKingSetAsideDuringTrickPlay) {
    AiTable t;
    t.SetHand(kWest, "KS,8S,7S,2C");
    t.OnTurn(kWest);
    EXPECT_EQ(t.ai().PickMedRank(kWest, kSpades), C("8S"));
    // IsCardHidden answers kNone for a card in plain view, so any other value means the King is
    // still hidden.
    EXPECT_NE(t.hand().IsCardHidden(kWest, C("KS")), kNone) << "left set aside for the rest of the decision";

    // Outside trick play nothing is set aside.
    t.hand().UnHideAllCards(kWest);
    t.game.Engine().SetState(GameState::NewPass);
    EXPECT_EQ(t.ai().PickMedRank(kWest, kSpades), C("8S"));
    EXPECT_EQ(t.hand().CountHiddenCards(kWest), 0);
}

// West has no Clubs, so the pick is a discard from its other suits. The hidden King takes no part
// in it, which leaves the 5H as the high card, and then every hidden card comes back. A caller
// that wants its own cards kept out after this call has to hide them again.
TEST(Pickers, AVoidLoserRestoresEverythingTheSeatHadSetAside) {
    AiTable t;
    t.SetHand(kWest, "5H,KD,3S");
    t.RecordTrick(kSouth, "AD,2D,3D,4D");
    t.SetTrick(kSouth, "9C");
    t.hearts().CalcHeartPlayOk(kWest);
    t.hand().HideCard(kWest, t.SlotOf(kWest, "KD"));
    EXPECT_EQ(t.ai().PickClosestLoser(kWest, kClubs, kNoCard), C("5H")) << "the King was out of sight";
    EXPECT_EQ(t.hand().CountHiddenCards(kWest), 0);
}

struct RunCase {
    const char* what;
    const char* west;
    const char* north;
    const char* trick;  // led by South
    const char* from;
    const char* expected;
};

// From the 9H the first row climbs over the TH and JH and stops, because North holds the QH. With
// the 5H led, the KH is played across that gap. In the third row the TH and QH are in no hand, so
// they do not break the run, and the climb ends at the KH below North's AH. In the last row
// North's TH blocks the first step.
const RunCase kRuns[] = {
    {"climbs its own run up to another seat's card", "9H,TH,JH,KH", "QH", "", "9H", "JH"},
    {"jumps the gap when that still wins the trick cheaply", "9H,TH,JH,KH", "QH", "5H", "9H", "KH"},
    {"climbs past cards already played", "9H,JH,KH", "AH", "", "9H", "KH"},
    {"stops below the next card another seat holds", "9H,JH", "TH", "", "9H", "9H"},
};

// Climbing the run takes skill 2: in kPicks the same hand, 9H,TH,JH,KH against the QH, just gives
// back the 9H. Chuckles is seated for that skill, and the assertion stops the test if the name
// ever brings a different one.
TEST(Pickers, AnExpertPlaysTheTopOfItsRun) {
    for (const RunCase& c : kRuns) {
        AiTable t;
        t.game.Players().SetPosition(kWest, "Chuckles", false);
        ASSERT_EQ(t.ai().GetSkill(t.ai().GetPers(kWest)), 2);
        t.SetHand(kWest, c.west);
        t.SetHand(kNorth, c.north);
        t.RecordTrick(kSouth, "AD,2D,3D,4D");
        t.SetTrick(kSouth, c.trick);
        t.OnTurn(kWest);
        const HandSnapshot before = t.Snapshot();
        EXPECT_EQ(CardName(t.ai().PickHighestInRun(kWest, C(c.from))), c.expected) << c.what;
        t.ExpectRestorable(before, kWest, c.what);
    }
}

// The hated suit is the one with the lowest shoot value. Before hearts are broken only Diamonds
// and Clubs are weighed, so the lone 2S is passed over despite its low score; afterwards the other
// two suits take part as well.
TEST(Pickers, TheHatedSuitIsOnlyAMinorSuitWhileHeartsAreUnbroken) {
    AiTable t;
    t.SetHand(kWest, "AD,KD,AC,KC,2H,2S");
    EXPECT_EQ(t.ai().HatedSuit(kWest), kDiamonds) << "a tie goes to the earlier suit";
    t.field().m_heartsBroken = true;
    EXPECT_EQ(t.ai().HatedSuit(kWest), kSpades) << "one low spade scores below a low heart";
    EXPECT_EQ(t.ai().SuitShootValue(kWest, kSpades), -1);
    // None of the recorded cards are West's, so its AC,KC stay as they were and only the number of
    // leads changes the value. With 2 taken off for one lead the result is 3, so the suit starts
    // at 5, and a second lead brings it to 5 - 4 = 1.
    t.RecordTrick(kSouth, "3C,4C,5C,6C");
    EXPECT_EQ(t.ai().SuitShootValue(kWest, kClubs), 3) << "a suit led once is worth 2 less";
    t.RecordTrick(kSouth, "7C,8C,9C,TC");
    EXPECT_EQ(t.ai().SuitShootValue(kWest, kClubs), 1) << "a suit led twice is worth 4 less";
}

// --- Hint text ---

TEST(HintText, IsWrittenOnceAndOnlyForSouth) {
    AiTable t;
    AiToolkit& ai = t.ai();
    t.OnTurn(kSouth);
    // The parts are joined just as they are given, and kNoCard adds nothing, so callers must
    // supply the spaces around the card themselves.
    ai.AddHintText("avoid point cards and ", kNoCard, "");
    ai.AddHintText("sneak the ", C("9C"), " under the current trick winner");
    // A phrase that the text already holds is dropped, so asking twice does not show it twice.
    ai.AddHintText("sneak the ", C("9C"), " under the current trick winner");
    EXPECT_EQ(ai.Hints().m_text, "avoid point cards and sneak the 9C under the current trick winner");
    t.OnTurn(kWest);
    ai.AddHintText("play the ", C("2C"), "");
    // South goes back on turn before the mute is tried, so that the 3C hint is dropped for being
    // muted and not for coming from another seat.
    t.OnTurn(kSouth);
    ai.Hints().m_muted = true;
    ai.AddHintText("play the ", C("3C"), "");
    EXPECT_EQ(ai.Hints().m_text, "avoid point cards and sneak the 9C under the current trick winner");
}

// Neighbouring steps merge only when they differ in nothing but the card: two discards to void
// Clubs join, but one for Clubs and one for Diamonds do not, nor do two with another step between
// them. When one step is left the word "first" goes, and when two are left they are joined by "and
// then". The rows with only two steps, or with a first step that names no card, come back
// unchanged.
TEST(HintText, RepeatedPassPhrasesAreMerged) {
    const struct {
        const char* text;
        const char* merged;
    } cases[] = {
        {"first discard the KC to void Clubs, then discard the QC to void Clubs, and then pass the 9H, your "
         "highest Heart.",
         "first discard the KC and QC to void Clubs, and then pass the 9H, your highest Heart."},
        {"first discard the KC to void Clubs, then discard the QC to void Clubs, and then discard the JC to "
         "void "
         "Clubs.",
         "discard the KC, QC, and JC to void Clubs."},
        {"try to shoot and first discard the 2D, then discard the 3D, and then discard the 4D.",
         "try to shoot and discard the 2D, 3D, and 4D."},
        {"first dump the deadly QS, then discard the 3C, and then discard the 4C.",
         "first dump the deadly QS, and then discard the 3C and 4C."},
        {"first dump the deadly QS, then discard the KC to void Clubs, and then discard the 9D to void "
         "Diamonds.",
         "first dump the deadly QS, then discard the KC to void Clubs, and then discard the 9D to void "
         "Diamonds."},
        {"first discard the KC to void Clubs, then pass the AH, and then discard the QC to void Clubs.",
         "first discard the KC to void Clubs, then pass the AH, and then discard the QC to void Clubs."},
        {"first do nothing, then discard the KC, and then discard the QC.",
         "first do nothing, then discard the KC, and then discard the QC."},
        {"first discard the KC, then discard the QC.", "first discard the KC, then discard the QC."},
        {"no separators at all.", "no separators at all."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AiToolkit::CollapseDuplicateHintText(c.text), c.merged) << c.text;
}

// --- Traits and personalities ---

TEST(Traits, SummariesAndNamesOfPersonalities) {
    AiTable t;
    AiToolkit& ai = t.ai();
    // A summary is the personality's number followed by its traits in brackets. Passing true
    // leaves the name out, false puts it in front, and a third argument, such as "X" below, takes
    // the place of the stored name.
    EXPECT_EQ(ai.DumpStats(3, true), "3(S1,M1,P0,A2)");
    EXPECT_EQ(ai.DumpStats(3, false), "Amber 3(S1,M1,P0,A2)");
    EXPECT_EQ(ai.DumpStats(kPersonalityRemote, false, "X"), "X N (unranked)");
    EXPECT_EQ(ai.DumpStats(12, false), " ");
    EXPECT_EQ(ai.GetName(kPersonalityChampion), "Champion");
    EXPECT_EQ(ai.GetSkill(kPersonalityChampion), 2);
    // A number that belongs to no personality still gets an answer: "Unknown" for a name and 0 for
    // a trait, whether it lies below the range or above it.
    EXPECT_EQ(ai.GetName(-1), "Unknown");
    EXPECT_EQ(ai.GetName(kPersonalityCustom), "Custom");
    EXPECT_EQ(ai.GetName(7), "Chuckles");
    EXPECT_EQ(ai.GetSkill(99), 0);
    EXPECT_EQ(ai.GetAggress(-2), 0);
}

// A computer seat answers with the personality seated there, but South, once it is a named human,
// answers with m_helpStyle, here 6. kNoSeat falls back to the same number, so a caller with no
// seat at hand still gets a personality.
TEST(Traits, ASeatPlaysWithItsPlayersPersonalityOrTheCoachs) {
    AiTable t;
    AiToolkit& ai = t.ai();
    EXPECT_EQ(ai.GetPers(kNorth), 4) << "Wes";
    EXPECT_EQ(ai.GetPers(kWest), 3) << "Amber";
    t.game.Players().SetMyOfflineName("Pat");
    t.game.Roster().m_helpStyle = 6;
    EXPECT_EQ(ai.GetPers(kSouth), 6) << "a human plays with the hint personality's traits";
    EXPECT_EQ(ai.GetPers(kNoSeat), 6);
}

}  // namespace

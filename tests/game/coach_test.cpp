// The coach on fixture positions and in whole hands: the hinted card, the coach's sentence and
// its reasons, what the hint raises and selects, and the recommendation carried out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ai/ai_table.h"
#include "game/coach.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/passing.h"

namespace {

// South's hand as given and the rest of the deck dealt round the other seats.
void DealRest(AiTable& t, const char* south) {
    t.SetHand(kSouth, south);
    const std::vector<Card> mine = Cards(south);
    std::array<std::string, kSeats> others;
    int next = 0;
    for (int n = 0; n < 52; ++n) {
        const Card c{n};
        if (std::find(mine.begin(), mine.end(), c) != mine.end()) continue;
        // `next` advances only for cards dealt here, so the index runs 1, 2, 3, 1 for West, North,
        // East, West. South's entry 0 stays empty, and a South hand of 13 leaves 39 cards, 13 for
        // each other seat.
        std::string& text = others[size_t(1 + next++ % 3)];
        text += (text.empty() ? "" : ",") + CardName(c);
    }
    for (Seat s : {kWest, kNorth, kEast})
        t.SetHand(s, others[size_t(s)]);
}

struct PassTable : AiTable {
    explicit PassTable(const char* south, int16_t direction = 1) {
        DealRest(*this, south);
        game.Engine().SetState(GameState::NewPass);
        game.Engine().m_dirToPass = direction;
        OnTurn(kSouth);
    }
};

// The Clubs are just 9C and TC, so three passes can remove the Queen and the whole Club suit
// together. The hint expected below rests on that count.
const char* const kQueenHand = "QS,4S,2S,3D,5D,6D,7D,8D,9C,TC,2H,3H,4H";

TEST(PassHint, TheCoachNamesTheThreeCardsAndRaisesThem) {
    PassTable t(kQueenHand);
    ASSERT_TRUE(PlayHint(t.game, false));
    const HintSink& hints = t.game.Hints();
    EXPECT_EQ(hints.m_text,
              "\"I would first dump the deadly QS, and then discard the TC and 9C to void Clubs.\"");
    EXPECT_EQ(hints.m_cards, "QS,TC,9C");
    EXPECT_TRUE(hints.m_shown);
    EXPECT_EQ(t.hand().GetPassSelectionString(), "QS,TC,9C");
    EXPECT_FALSE(t.host.redraws == 0) << "the hint is drawn at once";
}

TEST(PassHint, OnAHoldHandTheCoachOnlyConfirms) {
    PassTable t(kQueenHand, kPassHold);
    ASSERT_TRUE(PlayHint(t.game, false));
    // PlayHint still succeeds here, with a sentence but no cards, so an empty card list must not
    // be taken for a failed hint.
    EXPECT_EQ(t.game.Hints().m_text, "\"I would confirm because it is the hold rotation.\"");
    EXPECT_EQ(t.game.Hints().m_cards, "");
    EXPECT_EQ(t.hand().GetPassSelectCount(), 0);
}

TEST(PassHint, TheTutorialLeavesTheChoiceToSouthUnlessSouthAsksToPass) {
    for (bool carryOut : {false, true}) {
        PassTable t(kQueenHand);
        t.game.Engine().m_tutorialStep = 3;
        t.game.Table().m_notSelected = true;
        ASSERT_TRUE(PlayHint(t.game, carryOut));
        // Three two-character names and two commas make 3 * 2 + 2 = 8 characters, so this checks
        // for three cards without fixing which ones.
        EXPECT_EQ(t.game.Hints().m_cards.size(), 8u) << t.game.Hints().m_cards;
        EXPECT_EQ(t.hand().GetPassSelectCount(), carryOut ? 3 : 0) << carryOut;
        // Carried out, the selections stand as South's confirmed choice.
        EXPECT_EQ(t.game.Table().m_notSelected, !carryOut);
    }
}

// A trick under way: one trick played, West and North followed to a spade lead.
struct SpadeTrick : AiTable {
    // South is third to play, behind 5S and 9S, and can follow with QS, KS, TS or 4S. East's lone
    // spade, 6S, is still to come.
    SpadeTrick() {
        SetHand(kSouth, "QS,KS,TS,4S,3D");
        SetHand(kWest, "5S,8D,9D");
        SetHand(kNorth, "9S,TD,JD");
        SetHand(kEast, "6S,QD,KD");
        AfterOneTrick();
        SetTrick(kWest, "5S,9S");
        OnTurn(kSouth);
    }
    void AfterOneTrick() { RecordTrick(kWest, "2C,3C,4C,5C"); }
};

TEST(PlayHint, TheCoachNamesTheCardAndWhyAndRaisesIt) {
    SpadeTrick t;
    ASSERT_TRUE(PlayHint(t.game, false));
    const HintSink& hints = t.game.Hints();
    EXPECT_EQ(hints.m_cards, "TS");
    EXPECT_EQ(hints.m_text.rfind("\"I suggest you ", 0), 0u) << hints.m_text;
    // The words before the card are left open, while the closing quote in the searched text pins
    // the end of the sentence.
    EXPECT_NE(hints.m_text.find("the medium TS and keep your QS back.\""), std::string::npos) << hints.m_text;
    EXPECT_EQ(t.hand().GetCardPopup(), t.SlotOf(kSouth, "TS"));
    EXPECT_TRUE(hints.m_shown);
}

TEST(PlayHint, ALeadSaysLead) {
    SpadeTrick t;
    // An empty trick from South replaces the one West began. m_suitLed is cleared as well, because
    // a suit still marked as led would make this a follow instead of a lead.
    t.SetTrick(kSouth, "");
    t.field().m_suitLed = kNoSuit;
    ASSERT_TRUE(PlayHint(t.game, false));
    const std::string& text = t.game.Hints().m_text;
    EXPECT_EQ(text.rfind("\"I suggest you ", 0), 0u) << text;
    EXPECT_NE(text.find("lead"), std::string::npos) << text;
    EXPECT_EQ(text.find("play "), std::string::npos) << text;
    EXPECT_NE(text.find(t.game.Hints().m_cards), std::string::npos) << text;
    EXPECT_EQ(t.hand().GetCardPopup(), t.hand().Card2Index(kSouth, ParseCardName(t.game.Hints().m_cards)));
}

TEST(PlayHint, TheChampionCoachesWhenChosen) {
    SpadeTrick t;
    t.game.Options().SetOpt("Hlp", "9");
    EXPECT_EQ(t.game.Roster().m_helpStyle, kPersonalityChampion);
    EXPECT_EQ(t.game.Options().GetOpt("Hlp"), "9");
    ASSERT_TRUE(PlayHint(t.game, false));
    // Whatever it weighs up, its card follows the spade lead and is the one raised.
    const Card card = ParseCardName(t.game.Hints().m_cards);
    EXPECT_EQ(CardSuit(card), kSpades) << t.game.Hints().m_cards;
    EXPECT_EQ(t.hand().GetCardPopup(), t.hand().Card2Index(kSouth, card));
    EXPECT_EQ(t.game.Hints().m_text.rfind("\"I suggest you ", 0), 0u) << t.game.Hints().m_text;
    // Any other number out of the roster still clamps into it.
    t.game.Options().SetOpt("Hlp", "8");
    EXPECT_EQ(t.game.Roster().m_helpStyle, kPersonalities - 1);
}

TEST(PlayHint, CarriedOutTheCardIsSouthsChoice) {
    SpadeTrick t;
    t.game.Table().m_notSelected = true;
    ASSERT_TRUE(PlayHint(t.game, true));
    // The hint's choice goes through the same two fields that a click sets, so it stands as an
    // ordinary selection. Unlike a plain hint, nothing is left shown.
    EXPECT_EQ(t.game.Table().m_selected, t.SlotOf(kSouth, "TS"));
    EXPECT_FALSE(t.game.Table().m_notSelected);
    EXPECT_FALSE(t.game.Hints().m_shown);
}

TEST(PlayHint, NothingWhenItIsNotSouthsTurnOrPracticeIsOff) {
    SpadeTrick t;
    t.OnTurn(kEast);
    EXPECT_FALSE(PlayHint(t.game, false));
    // The turn goes back to South so that the second refusal can come only from the practice
    // setting.
    t.OnTurn(kSouth);
    t.game.Engine().m_settings.m_allowPractice = false;
    EXPECT_FALSE(PlayHint(t.game, false));
    EXPECT_FALSE(t.game.Hints().m_shown);
    EXPECT_EQ(t.hand().GetCardPopup(), kNone);
}

// South follows every hint the game gives by itself; each must read whole and be true.
struct HintChecker {
    explicit HintChecker(TestGame& t) : t(t) {}
    void Check() {
        const HintSink& hints = t.game.Hints();
        const std::string& text = hints.m_text;
        // Counted before the assertions, because a failed ASSERT returns from Check at once and
        // the total compared at the end of the test should still include this hint.
        ++hintsSeen;
        SCOPED_TRACE(text);
        ASSERT_TRUE(hints.m_shown);
        EXPECT_EQ(text.rfind("\"I ", 0), 0u);
        EXPECT_EQ(text.back(), '"');
        EXPECT_EQ(std::count(text.begin(), text.end(), '"'), 2);
        const bool hold =
            t.game.Engine().IsState(GameState::NewPass) && t.game.Engine().m_dirToPass == kPassHold;
        if (!hold) {
            ASSERT_FALSE(hints.m_cards.empty());
            // Names start three characters apart, so in QS,TC,9C they are read at 0, 3 and 6. The
            // hold hint has no names to look for and is left out.
            for (size_t at = 0; at < hints.m_cards.size(); at += 3)
                EXPECT_NE(text.find(hints.m_cards.substr(at, 2)), std::string::npos);
        }
        const Hands& hand = t.game.Hands();
        // A hidden card still counts as South's, so both places are searched before the sentence
        // is judged.
        const bool southHasQueen =
            hand.HasCardValue(kSouth, kQueenOfSpades) || hand.IsCardHidden(kSouth, kQueenOfSpades) != kNone;
        // Only what the sentence says is tested: a hint that does not mention the Queen passes
        // whichever seat holds her.
        if (text.find("QS still out") != std::string::npos) {
            EXPECT_FALSE(southHasQueen);
        }
        if (text.find("your QS") != std::string::npos || text.find("your deadly QS") != std::string::npos) {
            EXPECT_TRUE(southHasQueen);
        }
    }
    void Pump() {
        Table& table = t.game.Table();
        // Acting only while South is waited for ties each Check to one decision, which the exact
        // hint count at the end of the test depends on.
        if (!table.m_notSelected || t.game.TurnIndicator().GetPosition() != kSouth) return;
        const Engine& engine = t.game.Engine();
        if (engine.IsState(GameState::NewPass)) {
            Check();
            // The hint chose the cards: confirm them.
            table.m_selected = kNone;
            table.m_notSelected = false;
        } else if (engine.IsState(GameState::NewTrick)) {
            Check();
            table.m_selected =
                t.game.Hands().Card2Index(kSouth, ParseCardName(t.game.Hints().m_cards.substr(0, 2)));
            table.m_notSelected = false;
        }
    }
    TestGame& t;
    int hintsSeen = 0;
};

TEST(AutoHint, AHintAskedForWhilePassingLeavesTheCardsReadyToConfirm) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Engine().m_firstGame = false;
    bool asked = false;
    std::string confirmPrompt;
    t.host.onPump = [&] {
        const Engine& engine = t.game.Engine();
        if (!engine.IsState(GameState::NewPass) || !t.game.Table().m_notSelected) return;
        if (!asked) {
            asked = true;
            // This pump only posts the request and leaves South unanswered. A later one, still in
            // the pass, reads the prompt that followed the hint.
            t.game.Requests().Post({RequestKind::ShowHint});
            return;
        }
        confirmPrompt = t.host.prompts.back();
        // Ends the game without confirming, so the three raised cards are still there to be
        // counted after PlayGame returns.
        t.game.Engine().m_newGame = true;
    };
    PlayGame(t.game);
    EXPECT_EQ(t.game.Hands().GetPassSelectCount(), 3);
    EXPECT_EQ(confirmPrompt.rfind("Click here or press Enter to confirm pass", 0), 0u) << confirmPrompt;
}

struct HandCounter : GameObserver {
    void HandScored(const Game&) override { ++scored; }
    int scored = 0;
};

TEST(AutoHint, EveryHintOfWholeHandsReadsWholeAndIsTrue) {
    // 29039545 once hinted a spade "since deadly QS still out" with the Queen in South's hand.
    for (int32_t deal : {29039545, 7, 1234, 99, 2026}) {
        SCOPED_TRACE(deal);
        TestGame t;
        t.game.Engine().m_settings.m_delaySecs = 0;
        t.game.Engine().m_firstGame = false;
        t.game.Table().m_autoHintMode = true;
        // The fixed seed selects the deal, so a failure traced to one of these numbers can be
        // played again. Auto-hint mode supplies the hints without a request.
        t.game.Table().m_customSeed = deal;
        HintChecker checker(t);
        HandCounter hands;
        t.game.SetObserver(&hands);
        t.host.onPump = [&] {
            // Once the hand is scored, the pump asks for a new game instead of playing on, so only
            // one hand's hints are counted.
            if (hands.scored == 1)
                t.game.Engine().m_newGame = true;
            else
                checker.Pump();
        };
        PlayGame(t.game);
        EXPECT_EQ(hands.scored, 1);
        // Thirteen plays and the pass.
        EXPECT_EQ(checker.hintsSeen, 14);
    }
}

}  // namespace

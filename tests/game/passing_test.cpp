// Passing three cards: the direction of each hand, South's choice, the exchange and its report.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "game/deck.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/options.h"
#include "game/passing.h"
#include "game/play_checker.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Checks passing step by step: the direction each hand gets under the nine schemes, the seat that
// receives each card, the exchange itself and South's choosing. Whole games run with an observer
// that notes the direction at each pass, while single hands are dealt by name and driven through
// NewPass or ExchangePassedCards. The passed-cards buffers in Hands link the two halves: choosing
// fills them and the exchange moves the cards they name. A host callback plays South where clicks
// are needed.
struct DirectionWatcher : GameObserver {
    // Hold hands must be reported here too, since the expected lists contain a 0 for each of them.
    void CardsPassed(const Game& g) override { directions.push_back(g.Engine().m_dirToPass); }
    std::vector<int> directions;
};

TEST(PassDirection, EachSchemeOverAGame) {
    const struct {
        int scheme;
        std::vector<int> firstHands;
    } cases[] = {
        {0, {1, 3, 2, 0, 1, 3, 2, 0}},    // left, right, across, hold
        {1, {3, 1, 2, 0, 3, 1, 2, 0}},    // right, left, across, hold
        {2, {1, 3, -2, 0, 1, 3, -2, 0}},  // left, right, scatter, hold
        {3, {1, 3, 2, 1, 3, 2, 1, 3}},    // left, right, across, without a hold
        {4, {1, 2, 3, 0, 1, 2, 3, 0}},    // left, across, right, hold
        {5, {2, 2, 2, 2, 2, 2, 2, 2}},   {6, {3, 3, 3, 3, 3, 3, 3, 3}},
        {7, {1, 1, 1, 1, 1, 1, 1, 1}},   {8, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        TestGame t;
        t.ComputerPlaysEverySeat();
        t.game.Options().ResetOptions("");
        t.ComputerPlaysEverySeat();
        // The scheme and the limits are set after ResetOptions, so the reset cannot overwrite
        // them.
        t.game.Scorecard().m_passingScheme = int16_t(c.scheme);
        // At the usual 26 points a hand, 8 hands give at most 208, so the score never ends the
        // game early and the hand limit decides its length.
        t.game.Scorecard().m_gameEndScore = 1000;
        t.game.Scorecard().m_gameHandLimit = 8;
        DirectionWatcher watch;
        t.game.SetObserver(&watch);
        PlayGame(t.game);
        // The length is asserted first because resize(8) would pad a shorter list with zeros,
        // which read as hold hands.
        ASSERT_GE(watch.directions.size(), 8u) << "scheme " << c.scheme;
        watch.directions.resize(8);
        EXPECT_EQ(watch.directions, c.firstHands) << "scheme " << c.scheme;
    }
}

TEST(PassDirection, ShortTablesPassOnlyToPlayingSeats) {
    TestGame t;
    Players& players = t.game.Players();
    players.SetNotPlaying(kNorth, true);
    // Left, right and across each send every seat's cards to a different playing seat.
    const struct {
        int16_t direction;
        Seat south, west, east;
    } cases[] = {
        {1, kWest, kEast, kSouth},
        {3, kEast, kSouth, kWest},
        {2, kEast, kSouth, kWest},
    };
    // Left from West would reach the absent North, so the cards go on to East. Across uses the
    // same receivers as right: South's cards go to East in North's place, so West's must go to
    // South, or East would get six cards and South none.
    for (const auto& c : cases) {
        EXPECT_EQ(PassReceiver(players, kSouth, c.direction, 0), c.south) << c.direction;
        EXPECT_EQ(PassReceiver(players, kWest, c.direction, 0), c.west) << c.direction;
        EXPECT_EQ(PassReceiver(players, kEast, c.direction, 0), c.east) << c.direction;
    }
    // Scatter at three seats: the three cards go round the two others.
    EXPECT_EQ(PassReceiver(players, kSouth, kPassScatter, 0), kWest);
    // The last argument is the index of the card within the pass. With two receivers the third
    // card comes round to West again.
    EXPECT_EQ(PassReceiver(players, kSouth, kPassScatter, 1), kEast);
    EXPECT_EQ(PassReceiver(players, kSouth, kPassScatter, 2), kWest);
}

TEST(PassDirection, ShortTablesKeepThirteenCardsUnderEveryScheme) {
    for (int scheme = 0; scheme <= 8; ++scheme) {
        for (Seat absent : {kWest, kNorth}) {
            TestGame t(uint64_t(scheme + 1));
            t.game.Options().ResetOptions("");
            // The seats are handed to the computer after the reset and before one of them is taken
            // out of play, so no remaining seat waits for a click.
            t.ComputerPlaysEverySeat();
            t.game.Players().SetNotPlaying(absent, true);
            t.game.Scorecard().m_passingScheme = int16_t(scheme);
            PlayChecker checker;
            // No hand is counted here; the test rests on what the checker finds wrong while the
            // game is played.
            t.game.SetObserver(&checker);
            PlayGame(t.game);
            EXPECT_FALSE(checker.Failed()) << "scheme " << scheme << ": " << checker.Failure();
        }
    }
}

TEST(Exchange, ScatterSendsOneCardToEachOtherSeat) {
    TestGame t;
    t.SetHand(kSouth, "2C,3C,4C");
    t.SetHand(kWest, "5C,6C,7C");
    t.SetHand(kNorth, "8C,9C,TC");
    t.SetHand(kEast, "JC,QC,KC");
    Hands& hand = t.game.Hands();
    // Each seat passes its whole hand of three, so a card found in a hand afterwards must have
    // been received. South's cards leave in order, to West, North and East.
    for (Seat seat : AllSeats())
        hand.SetCardsPassedBufferString(seat, hand.GetCardsString(seat));
    t.game.Engine().m_dirToPass = kPassScatter;
    ExchangePassedCards(t.game);
    EXPECT_TRUE(hand.HasCardValue(kWest, ParseCardName("2C")));
    EXPECT_TRUE(hand.HasCardValue(kNorth, ParseCardName("3C")));
    EXPECT_TRUE(hand.HasCardValue(kEast, ParseCardName("4C")));
    // Every seat gave three cards and got one from each of the three others, so the count is back
    // at 3.
    for (Seat seat : AllSeats())
        EXPECT_EQ(hand.CountCards(seat), 3) << SeatName(seat);
}

// South passes by script: each entry clicks a card by name, or "" confirms.
struct ScriptedPass {
    // The callback captures this object, so it must stay in place and alive for as long as the
    // host can still pump. Declaring it after the TestGame, as the tests do, also keeps its
    // reference valid.
    explicit ScriptedPass(TestGame& game) : t(game) {
        t.host.onPump = [this] {
            Table& table = t.game.Table();
            // Clicks are given only while the table waits for a selection during the passing;
            // other pumps pass by and use up no step.
            if (!table.m_notSelected || !t.game.Engine().IsState(GameState::NewPass)) return;
            // Counted before the script is looked at, so a wait with no step left counts as well.
            ++asked;
            if (script.empty()) {
                t.game.Engine().m_newGame = true;  // the script ran out: stop the hand
                return;
            }
            const std::string step = script.front();
            script.pop_front();
            // The slot is looked up at the moment of the click, not when the script is written.
            // The selection is stored before the flag is cleared, because the cleared flag ends
            // the wait.
            table.m_selected = step.empty() ? int16_t(kNone) : t.SlotOf(kSouth, step);
            table.m_notSelected = false;
        };
    }
    TestGame& t;
    std::deque<std::string> script;
    int asked = 0;
};

// Each seat gets one whole suit, so any card found elsewhere later tells who gave it. The names
// are chosen for their length: "Wilhelmina" is cut to eight letters in the report of the pass but
// not in the prompt, and "Eastwood" just fits.
void DealForPassing(TestGame& t, int scheme) {
    t.game.Options().ResetOptions("");
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Scorecard().m_passingScheme = int16_t(scheme);
    t.game.Players().SetName(kWest, "Wilhelmina");
    t.game.Players().SetName(kEast, "Eastwood");
    t.SetHand(kSouth, "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC");
    t.SetHand(kWest, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD,KD,AD");
    t.SetHand(kNorth, "2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS,AS");
    t.SetHand(kEast, "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
}

TEST(SouthPasses, AFourthCardIsRefusedAndAChoiceCanBeChanged) {
    TestGame t;
    DealForPassing(t, 7);  // always left, to West
    ScriptedPass south(t);
    // Ace, King and Queen fill the choice and the Jack is refused as a fourth card. The second
    // click on the King takes it back, which makes room for the Ten, so the empty step confirms
    // AC, QC and TC.
    south.script = {"AC", "KC", "QC", "JC", "KC", "TC", ""};
    t.game.Engine().NewPass();
    Hands& hand = t.game.Hands();
    EXPECT_EQ(hand.GetCardsPassedBufferString(kSouth), "AC,QC,TC");
    EXPECT_TRUE(hand.HasCardValue(kWest, ParseCardName("AC")));
    int badPlays = 0;
    for (SoundSlot slot : t.host.sounds)
        badPlays += slot == SoundSlot::BadPlay;
    EXPECT_EQ(badPlays, 1) << "the fourth card sounds the bad-play slot once";
    // The computer chooses East's cards, so the expected text takes them from East's buffer
    // instead of naming them.
    EXPECT_EQ(t.game.Engine().m_passReceiveString,
              "Gave AC,QC,TC to Wilhelmi for Eastwood's " + hand.GetCardsPassedBufferString(kEast) + ".");
    EXPECT_EQ(hand.CountCards(kSouth), 13);
}

TEST(SouthPasses, ConfirmingTwoCardsAsksForOneMore) {
    TestGame t;
    DealForPassing(t, 7);
    ScriptedPass south(t);
    // Two cards are chosen, so the prompt asks for 3 - 2 = 1 more, with "card" in the singular.
    south.script = {"AC", "KC", ""};  // then the script runs out and stops the hand
    t.game.Engine().NewPass();
    ASSERT_FALSE(t.host.prompts.empty());
    EXPECT_EQ(t.host.prompts.back(), "Select 1 card to pass to Wilhelmina...");
    // Stopping the hand must not leave the two clicked cards counted as passed.
    EXPECT_EQ(t.game.Hands().CountPassedCards(kSouth), 0);
}

TEST(SouthPasses, AHoldHandDoesNotWaitForSouth) {
    TestGame t;
    DealForPassing(t, 8);  // always hold
    ScriptedPass south(t);
    t.game.Engine().NewPass();
    // South's script is empty, so a single wait would have raised this count and stopped the hand.
    EXPECT_EQ(south.asked, 0);
    EXPECT_EQ(t.host.lastStatus, "No cards were passed this round.");
    for (Seat seat : AllSeats())
        EXPECT_EQ(t.game.Hands().CountCards(seat), 13);
}

TEST(Passing, TheExchangeIsWholeOrNothing) {
    TestGame t;
    t.SetHand(kSouth, "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC");
    t.SetHand(kWest, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD,KD,AD");
    t.SetHand(kNorth, "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
    t.SetHand(kEast, "2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS,AS");
    Hands& hand = t.game.Hands();
    // NewPass is not run here, so the direction is set by hand: 1, to the left.
    t.game.Engine().m_dirToPass = 1;
    hand.SetCardsPassedBufferString(kSouth, "2C,3C,4C");
    hand.SetCardsPassedBufferString(kWest, "2D,3D,4D");
    hand.SetCardsPassedBufferString(kNorth, "2H,3H,4H");
    // East could not choose: nobody passes.
    ExchangePassedCards(t.game);
    // The refused exchange also empties the buffers of the three seats that had chosen, so all
    // four are filled again before the second try.
    for (Seat seat : AllSeats()) {
        EXPECT_EQ(hand.CountCards(seat), 13) << SeatName(seat);
        EXPECT_EQ(hand.CountPassedCards(seat), 0) << SeatName(seat);
    }
    EXPECT_TRUE(hand.HasCardValue(kSouth, ParseCardName("2C")));
    EXPECT_TRUE(t.host.transcript.empty()) << "no redeal notice: the hand goes on unpassed";
    EXPECT_FALSE(t.game.Engine().m_redealHand);

    hand.SetCardsPassedBufferString(kSouth, "2C,3C,4C");
    hand.SetCardsPassedBufferString(kWest, "2D,3D,4D");
    hand.SetCardsPassedBufferString(kNorth, "2H,3H,4H");
    hand.SetCardsPassedBufferString(kEast, "2S,3S,4S");
    ExchangePassedCards(t.game);
    // To the left, South's Two of Clubs goes to West and East's Two of Spades comes round to
    // South.
    EXPECT_TRUE(hand.HasCardValue(kWest, ParseCardName("2C")));
    EXPECT_TRUE(hand.HasCardValue(kSouth, ParseCardName("2S")));
}

}  // namespace

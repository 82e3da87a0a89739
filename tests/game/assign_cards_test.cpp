// Assigning the cards of a hand: typed ranks are tidied and read, a seat's new cards swap
// places with whoever held them, the checks name the first problem, and a legal set becomes
// the deal of a hand that is passed again.
#include <gtest/gtest.h>

#include "game/assign_cards.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "support/test_game.h"

namespace {

// Every seat holds one whole suit: South clubs, West diamonds, North hearts, East spades.
AssignedHands SuitPerSeat() {
    AssignedHands hands{};
    // Indexed by seat, in the order South, West, North, East. A card's number is its suit times 13
    // plus a rank from 0 for the two to 12 for the ace.
    const Suit suits[] = {kClubs, kDiamonds, kHearts, kSpades};
    for (Seat seat : AllSeats())
        for (int rank = 0; rank < 13; ++rank)
            hands[size_t(seat)][size_t(rank)] = Card(suits[seat] * 13 + rank);
    return hands;
}

// Tidying turns letters to capitals, reads 10 as T and treats spaces and commas alike as
// separators.
TEST(AssignCards, TypedRanksAreTidiedAndRead) {
    const struct {
        const char* typed;
        const char* tidy;
    } kCases[] = {{"hqt93", "H Q T 9 3"}, {" q 10 9  3", "Q T 9 3"}, {"a,k,2", "A K 2"}, {"", ""}};
    for (const auto& c : kCases)
        EXPECT_EQ(TidyRanks(c.typed), c.tidy) << c.typed;
    // The four boxes stand for spades, hearts, diamonds and clubs in that order, so "10" in the
    // third is the TD.
    const auto cards = CardsFromSuitBoxes({"a k", "", "10", "2"});
    ASSERT_TRUE(cards);
    EXPECT_EQ(*cards, Cards("AS,KS,TD,2C"));
    EXPECT_FALSE(CardsFromSuitBoxes({"A X", "", "", ""})) << "X is no rank";
    EXPECT_EQ(SuitBoxesOf(SuitPerSeat(), kSouth),
              (std::array<std::string, 4>{"", "", "", "A K Q J T 9 8 7 6 5 4 3 2"}));
}

TEST(AssignCards, ASeatsNewCardsChangePlacesWithWhoeverHeldThem) {
    AssignedHands hands = SuitPerSeat();
    // West keeps twelve diamonds and asks for the AS, which East holds. The AD that West no longer
    // has goes to East in exchange, so both still hold thirteen cards.
    const auto west = CardsFromSuitBoxes({"A", "", "K Q J T 9 8 7 6 5 4 3 2", ""});
    ASSERT_TRUE(west);
    ASSERT_TRUE(GiveCards(hands, kWest, *west));
    TestGame t;
    EXPECT_EQ(CheckAssignedHands(hands, t.game.Players()), "") << "no card lost or doubled";
    EXPECT_EQ(SuitBoxesOf(hands, kWest)[0], "A");
    EXPECT_EQ(SuitBoxesOf(hands, kEast)[2], "A") << "East took the card West gave up";

    const AssignedHands before = hands;
    EXPECT_FALSE(GiveCards(hands, kWest, Cards("2C,3C,4C"))) << "twelve or three cards are no hand";
    // Thirteen cards this time, but the 2C is in there twice.
    EXPECT_FALSE(GiveCards(hands, kWest, Cards("2C,2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC")));
    // A refusal must leave all the hands as they were, with no card already moved.
    EXPECT_EQ(hands, before);
}

// The checks run in the order count, doubles, missing cards. Each broken deal also lacks a card,
// so the message shows which check came first.
TEST(AssignCards, TheChecksNameTheFirstProblem) {
    TestGame t;
    AssignedHands shortHand = SuitPerSeat();
    shortHand[kNorth][12] = kNoCard;
    AssignedHands twice = SuitPerSeat();
    // This is the 7H, as rank 5 is the seven. It replaces East's 2S, so East still has thirteen
    // cards and the count check passes.
    twice[kEast][0] = Card(kHearts * 13 + 5);
    AssignedHands joker = SuitPerSeat();
    // The joker takes the place of the 2C. The count is right and nothing is doubled, which leaves
    // the missing card to be found.
    joker[kSouth][0] = kHighJoker;
    const struct {
        const char* what;
        AssignedHands hands;
        const char* message;
    } kCases[] = {
        {"legal", SuitPerSeat(), ""},
        {"twelve cards", shortHand,
         "Sorry, the North player has 12 cards.  They need 13.  Please complete the hand."},
        {"a card twice", twice,
         "Sorry, but you assigned the 7H to the North player and East player. Please update the hands to be "
         "legal "
         "before proceeding."},
        {"a card nobody holds", joker,
         "Sorry, all cards are not accounted for.  You are missing at least the 2C.  Please update the hands "
         "to be "
         "legal before proceeding."},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(CheckAssignedHands(c.hands, t.game.Players()), c.message) << c.what;
}

TEST(AssignCards, AShortTableLeavesThirteenCardsOut) {
    TestGame t;
    t.game.Players().SetNotPlaying(kEast, true);
    AssignedHands hands = SuitPerSeat();
    // The thirteen spades are now in no hand, which would be an error if East were playing.
    hands[kEast].fill(kNoCard);
    EXPECT_EQ(CheckAssignedHands(hands, t.game.Players()), "");
}

TEST(AssignCards, TheHandsTravelAsTextAndBecomeTheDealOfAHandPassedAgain) {
    const AssignedHands hands = SuitPerSeat();
    const auto back = ParseAssignedHands(AssignedHandsText(hands));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, hands);
    EXPECT_FALSE(ParseAssignedHands("2C,XX"));

    TestGame t;
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    bool posted = false, checked = false;
    // The callback steers the running game by its state: it posts the hands once, switches playout
    // on during the new pass, and checks the deal at the first trick. The flags keep the stages in
    // order and the checks from running twice.
    t.host.onPump = [&] {
        if (!posted && (engine.IsState(GameState::NewPass) || engine.IsState(GameState::NewHand))) {
            posted = true;
            // The seat sent with the request becomes the dealer, which is checked below.
            t.game.Requests().Post({RequestKind::AssignHands, kWest, 0, AssignedHandsText(hands)});
        } else if (posted && engine.IsState(GameState::NewPass) && !engine.m_playout) {
            // The computer passes and plays for South from the new deal on.
            t.game.Requests().Post({RequestKind::TogglePlayout});
        } else if (posted && !checked && engine.IsState(GameState::NewTrick)) {
            checked = true;
            // The cards as dealt are compared, so passing in between does not alter the expected
            // hearts.
            EXPECT_EQ(t.game.Hands().GetCardsDealtString(kNorth), "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
            EXPECT_EQ(t.game.Players().GetDealer(), kWest);
            engine.m_newGame = true;
        }
    };
    PlayGame(t.game);
    // Without this, a game that never reached a trick would pass with none of the checks made.
    EXPECT_TRUE(checked);

    // The state is set by hand so that each refusal has one cause: first legal hands at the wrong
    // time, then a hand of twelve cards at the right time.
    engine.SetState(GameState::GameOver);
    AssignedHands broken = hands;
    broken[kSouth][0] = kNoCard;
    EXPECT_FALSE(ApplyAssignedHands(t.game, hands)) << "no hand under way";
    engine.SetState(GameState::NewPass);
    EXPECT_FALSE(ApplyAssignedHands(t.game, broken)) << "illegal hands are never dealt";
    // Neither refused call may leave the mark for passing the hand again.
    EXPECT_FALSE(engine.m_rebidHand);
}

}  // namespace

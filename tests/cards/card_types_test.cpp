// A seat and a card are told apart by the compiler: a seat given where a card belongs, a card
// given where a seat belongs, or a bare number given for either does not build. These checks
// fail the build the day Card or Seat turns back into a plain integer, or a public function
// goes back to taking one.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "ai/strategy.h"
#include "cards/card.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/legality.h"
#include "rules/scorecard.h"

namespace {

template <typename A, typename B>
concept EqualityComparable = requires(A a, B b) {
    a == b;
};

// Neither turns into the other, nor comes from a number unasked.
static_assert(!std::is_convertible_v<Card, Seat>);
static_assert(!std::is_convertible_v<Seat, Card>);
static_assert(!std::is_constructible_v<Card, Seat>);
static_assert(!std::is_convertible_v<int, Card>);
static_assert(!std::is_convertible_v<int, Seat>);
static_assert(!std::is_convertible_v<int16_t, Card>);
static_assert(!std::is_convertible_v<int16_t, Seat>);
static_assert(!EqualityComparable<Card, Seat>);
static_assert(!EqualityComparable<Seat, Card>);

// Reading one stays as cheap as the number it holds.
static_assert(std::is_convertible_v<Card, int16_t>);
static_assert(std::is_convertible_v<Seat, int>);
static_assert(sizeof(Card) == sizeof(int16_t) && std::is_trivially_copyable_v<Card>);
static_assert(sizeof(Seat) == sizeof(int) && std::is_trivially_copyable_v<Seat>);
static_assert(EqualityComparable<Card, Card> && EqualityComparable<Seat, Seat>);

// The helpers. Each refusal sits beside the call that must work, so a changed signature cannot
// make the refusal pass by accident.
static_assert(std::is_invocable_v<decltype(&CardName), Card>);
static_assert(!std::is_invocable_v<decltype(&CardName), Seat>);
static_assert(!std::is_invocable_v<decltype(&CardName), int>);
static_assert(std::is_invocable_v<decltype(&SeatName), Seat>);
static_assert(!std::is_invocable_v<decltype(&SeatName), Card>);
static_assert(!std::is_invocable_v<decltype(&SeatName), int>);
static_assert(std::is_same_v<decltype(WrapSeat(5)), Seat>);
static_assert(std::is_same_v<decltype(ParseCardName("QS")), Card>);
static_assert(std::is_same_v<decltype(CardValue(kRankQueen, kSpades)), Card>);

// The model.
static_assert(std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Card, Seat>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, int, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Seat, int>);
static_assert(std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Seat, int, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Card, int, Seat>);
static_assert(!std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Seat, int, int>);
static_assert(std::is_invocable_v<decltype(&TrickRecord::AddCard), TrickRecord&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&TrickRecord::AddCard), TrickRecord&, Card, Seat>);
static_assert(std::is_invocable_v<decltype(&TrickRecord::GetCard), const TrickRecord&, Seat>);
static_assert(!std::is_invocable_v<decltype(&TrickRecord::GetCard), const TrickRecord&, Card>);
static_assert(std::is_invocable_v<decltype(&Players::GetName), const Players&, Seat>);
static_assert(!std::is_invocable_v<decltype(&Players::GetName), const Players&, Card>);
static_assert(!std::is_invocable_v<decltype(&Players::GetName), const Players&, int>);
static_assert(std::is_invocable_v<decltype(&TricksTaken::AddTaken), TricksTaken&, Seat>);
static_assert(!std::is_invocable_v<decltype(&TricksTaken::AddTaken), TricksTaken&, Card>);

// The rules.
static_assert(std::is_invocable_v<decltype(&CheckPlay), const PlayPosition&, int, Seat>);
static_assert(!std::is_invocable_v<decltype(&CheckPlay), const PlayPosition&, int, Card>);
static_assert(std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, Seat>);
static_assert(!std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, Card>);
static_assert(!std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, int>);

// The strategy engine.
static_assert(std::is_invocable_v<decltype(&Strategy::IsExitCard), const Strategy&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&Strategy::IsExitCard), const Strategy&, Card, Seat>);

// Loops over the table rely on this order: it is the order the seats play in.
TEST(SeatHelpers, AllSeatsWalksTheTableInPlayingOrder) {
    std::vector<Seat> seats;
    for (Seat seat : AllSeats())
        seats.push_back(seat);
    EXPECT_EQ(seats, (std::vector<Seat>{kSouth, kWest, kNorth, kEast}));
}

}  // namespace

// Seats, cards, suits and ranks are told apart by the compiler: one given where another belongs,
// or a bare number given for any of them, does not build. These checks fail the build the day
// one of them turns back into a plain integer, or a public function goes back to taking one.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/card.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/legality.h"
#include "rules/scorecard.h"

namespace {

// True when a == b compiles for the two types. The expression is never run, and a comparison that
// does not compile makes the concept false instead of stopping the build, which is what lets the
// refusals below be written as assertions.
template <typename A, typename B>
concept EqualityComparable = requires(A a, B b) {
    a == b;
};

// Neither turns into the other, nor comes from a number unasked.
static_assert(!std::is_convertible_v<Card, Seat>);
// Each direction is its own check, because a conversion can be declared on either of the two
// types.
static_assert(!std::is_convertible_v<Seat, Card>);
// Constructibility is the stricter question: it also covers the explicit form Card(seat), which
// could otherwise get through by way of the integer a seat reads as.
static_assert(!std::is_constructible_v<Card, Seat>);
static_assert(!std::is_convertible_v<int, Card>);
static_assert(!std::is_convertible_v<int, Seat>);
// The narrower type is asked about separately, since a constructor taking int16_t could be left
// implicit while the one taking int is not.
static_assert(!std::is_convertible_v<int16_t, Card>);
static_assert(!std::is_convertible_v<int16_t, Seat>);
// Both types read as integers without a cast, so a mixed == would quietly compare the two numbers
// unless the types rule it out. Card 2 and seat 2 must not count as equal.
static_assert(!EqualityComparable<Card, Seat>);
static_assert(!EqualityComparable<Seat, Card>);

static_assert(!std::is_convertible_v<int, Suit>);
static_assert(!std::is_convertible_v<int, Rank>);
static_assert(!std::is_convertible_v<Suit, Rank>);
static_assert(!std::is_convertible_v<Rank, Suit>);
// Suit and Rank can be built from an int on request, and a seat turns into an int unasked, so
// Suit(seat) would compile unless the types refuse it. The same goes for the other pairs here.
static_assert(!std::is_constructible_v<Suit, Seat>);
static_assert(!std::is_constructible_v<Suit, Card>);
static_assert(!std::is_constructible_v<Rank, Suit>);
static_assert(!std::is_constructible_v<Rank, Seat>);
static_assert(!std::is_constructible_v<Rank, Card>);
// The explicit form must keep working: together with the refusals above, this means Suit(2) builds
// while passing a bare 2 for a Suit does not.
static_assert(std::is_constructible_v<Suit, int> && std::is_constructible_v<Rank, int>);
static_assert(!EqualityComparable<Suit, Rank>);
static_assert(!EqualityComparable<Rank, Suit>);
static_assert(!EqualityComparable<Suit, Seat>);
static_assert(!EqualityComparable<Suit, Card>);
static_assert(!EqualityComparable<Rank, Seat>);
static_assert(!EqualityComparable<Rank, Card>);

// Reading one stays as cheap as the number it holds.
static_assert(std::is_convertible_v<Card, int16_t>);
// Only the way out is implicit, so a seat can serve as an array index or in arithmetic, but the
// result needs an explicit step to become a seat again.
static_assert(std::is_convertible_v<Seat, int>);
// A second field or a virtual function would break the size, and a hand-written copy constructor
// would break the trivial copy. Arrays of cards therefore take no more room than arrays of
// int16_t.
static_assert(sizeof(Card) == sizeof(int16_t) && std::is_trivially_copyable_v<Card>);
static_assert(sizeof(Seat) == sizeof(int) && std::is_trivially_copyable_v<Seat>);
// This also shows that the concept can come out true, so the refusals above are not passing merely
// because it never does.
static_assert(EqualityComparable<Card, Card> && EqualityComparable<Seat, Seat>);
static_assert(sizeof(Suit) == sizeof(int) && std::is_trivially_copyable_v<Suit>);
static_assert(sizeof(Rank) == sizeof(int) && std::is_trivially_copyable_v<Rank>);
static_assert(EqualityComparable<Suit, Suit> && EqualityComparable<Rank, Rank>);
// The named constants must carry their type as well. The const is part of the comparison because
// decltype of a variable's name gives its declared type.
static_assert(std::is_same_v<decltype(kHearts), const Suit> &&
              std::is_same_v<decltype(kRankAce), const Rank>);

// The helpers. Each refusal sits beside the call that must work, so a changed signature cannot
// make the refusal pass by accident.
static_assert(std::is_invocable_v<decltype(&CardName), Card>);
// is_invocable tries the same implicit conversions as a real call, so it answers whether
// CardName(seat) would compile. Taking the address needs a single function of that name: adding an
// overload makes these lines fail to build until they name the one they mean.
static_assert(!std::is_invocable_v<decltype(&CardName), Seat>);
static_assert(!std::is_invocable_v<decltype(&CardName), int>);
static_assert(std::is_invocable_v<decltype(&SeatName), Seat>);
static_assert(!std::is_invocable_v<decltype(&SeatName), Card>);
static_assert(!std::is_invocable_v<decltype(&SeatName), int>);
// The call inside decltype is not run; only its result type is read. WrapSeat takes a plain number
// and hands back a Seat, so seat arithmetic returns to the typed world here.
static_assert(std::is_same_v<decltype(WrapSeat(5)), Seat>);
static_assert(std::is_same_v<decltype(ParseCardName("QS")), Card>);
static_assert(std::is_same_v<decltype(CardValue(kSpades, kRankQueen)), Card>);
static_assert(std::is_invocable_v<decltype(&CardValue), Suit, Rank>);
// With plain integers the swapped order would compile and name another card: suit 3 and rank 2
// make 3 * 13 + 2 = 41, but suit 2 and rank 3 make 29.
static_assert(!std::is_invocable_v<decltype(&CardValue), Rank, Suit>);
static_assert(!std::is_invocable_v<decltype(&CardValue), Seat, Rank>);
static_assert(!std::is_invocable_v<decltype(&CardValue), Card, Rank>);
static_assert(!std::is_invocable_v<decltype(&CardValue), int, int>);
// A card is taken apart into typed pieces, so the two results cannot be put back into CardValue in
// the wrong order.
static_assert(std::is_same_v<decltype(CardSuit(kQueenOfSpades)), Suit>);
static_assert(std::is_same_v<decltype(CardRank(kQueenOfSpades)), Rank>);
static_assert(std::is_invocable_v<decltype(&SuitWord), Suit>);
static_assert(!std::is_invocable_v<decltype(&SuitWord), Rank>);
static_assert(!std::is_invocable_v<decltype(&SuitWord), Seat>);
static_assert(!std::is_invocable_v<decltype(&SuitWord), int>);
static_assert(std::is_invocable_v<decltype(&SuitLetter), Suit>);
static_assert(!std::is_invocable_v<decltype(&SuitLetter), Rank>);
static_assert(std::is_invocable_v<decltype(&RankWord), Rank>);
static_assert(!std::is_invocable_v<decltype(&RankWord), Suit>);
// A card holds a rank but is not one, so the caller has to go through CardRank first.
static_assert(!std::is_invocable_v<decltype(&RankWord), Card>);
static_assert(!std::is_invocable_v<decltype(&RankWord), int>);
static_assert(std::is_invocable_v<decltype(&RankChar), Rank>);
static_assert(!std::is_invocable_v<decltype(&RankChar), Suit>);

// The model.
static_assert(std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Seat, Card>);
// For a member function the first argument type is the object. Naming it const Hands& also demands
// that the query stay callable on a hand that cannot be changed.
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Card, Seat>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, int, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCardValue), const Hands&, Seat, int>);
// The setter is asked about on a non-const object. Its middle argument stays a plain int, so the
// two typed arguments around it are what guard against a mixed-up call.
static_assert(std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Seat, int, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Card, int, Seat>);
static_assert(!std::is_invocable_v<decltype(&Hands::SetCard), Hands&, Seat, int, int>);
static_assert(std::is_invocable_v<decltype(&TrickRecord::AddCard), TrickRecord&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&TrickRecord::AddCard), TrickRecord&, Card, Seat>);
static_assert(std::is_invocable_v<decltype(&TrickRecord::GetCard), const TrickRecord&, Seat>);
// The lookup goes by seat, so a card cannot be passed as if it were the key.
static_assert(!std::is_invocable_v<decltype(&TrickRecord::GetCard), const TrickRecord&, Card>);
static_assert(std::is_invocable_v<decltype(&Players::GetName), const Players&, Seat>);
static_assert(!std::is_invocable_v<decltype(&Players::GetName), const Players&, Card>);
static_assert(!std::is_invocable_v<decltype(&Players::GetName), const Players&, int>);
static_assert(std::is_invocable_v<decltype(&TricksTaken::AddTaken), TricksTaken&, Seat>);
static_assert(!std::is_invocable_v<decltype(&TricksTaken::AddTaken), TricksTaken&, Card>);
static_assert(std::is_invocable_v<decltype(&Hands::HasCard), const Hands&, Seat, Suit, Rank>);
// Seat, suit and rank are all small integers underneath, so any mix-up of the three would give a
// believable answer at run time instead of an error. The swaps are refused one by one.
static_assert(!std::is_invocable_v<decltype(&Hands::HasCard), const Hands&, Seat, Rank, Suit>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCard), const Hands&, Suit, Seat, Rank>);
static_assert(!std::is_invocable_v<decltype(&Hands::HasCard), const Hands&, Seat, int, int>);
static_assert(std::is_invocable_v<decltype(&Hands::SuitCount), const Hands&, Seat, Suit>);
// The second argument is tried with each of the other typed values and a bare number, because
// accepting any one of them would reopen the gap.
static_assert(!std::is_invocable_v<decltype(&Hands::SuitCount), const Hands&, Seat, Rank>);
static_assert(!std::is_invocable_v<decltype(&Hands::SuitCount), const Hands&, Seat, Seat>);
static_assert(!std::is_invocable_v<decltype(&Hands::SuitCount), const Hands&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&Hands::SuitCount), const Hands&, Seat, int>);
static_assert(std::is_invocable_v<decltype(&Hands::LowestInSuit), const Hands&, Seat, Suit>);
static_assert(!std::is_invocable_v<decltype(&Hands::LowestInSuit), const Hands&, Suit, Seat>);
static_assert(std::is_invocable_v<decltype(&TrickRecord::SuitRounds), const TrickRecord&, Suit>);
static_assert(!std::is_invocable_v<decltype(&TrickRecord::SuitRounds), const TrickRecord&, Rank>);
static_assert(!std::is_invocable_v<decltype(&TrickRecord::SuitRounds), const TrickRecord&, int>);

// The rules.
static_assert(std::is_invocable_v<decltype(&CheckPlay), const PlayPosition&, int, Seat>);
// Only the last argument changes from the call that works, so the refusal can come from nothing
// but the card standing where the seat belongs.
static_assert(!std::is_invocable_v<decltype(&CheckPlay), const PlayPosition&, int, Card>);
static_assert(std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, Seat>);
static_assert(!std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, Card>);
static_assert(!std::is_invocable_v<decltype(&Scorecard::GetScore), const Scorecard&, int>);

// The strategy engine.
static_assert(std::is_invocable_v<decltype(&Strategy::IsExitCard), const Strategy&, Seat, Card>);
// Both arguments are typed here, so the swapped call is refused at either position.
static_assert(!std::is_invocable_v<decltype(&Strategy::IsExitCard), const Strategy&, Card, Seat>);
static_assert(std::is_invocable_v<decltype(&AiToolkit::PickLowRank), const AiToolkit&, Seat, Suit>);
static_assert(!std::is_invocable_v<decltype(&AiToolkit::PickLowRank), const AiToolkit&, Suit, Seat>);
static_assert(!std::is_invocable_v<decltype(&AiToolkit::PickLowRank), const AiToolkit&, Seat, Rank>);
static_assert(!std::is_invocable_v<decltype(&AiToolkit::PickLowRank), const AiToolkit&, Seat, Card>);
static_assert(!std::is_invocable_v<decltype(&AiToolkit::PickLowRank), const AiToolkit&, Seat, int>);
static_assert(std::is_invocable_v<decltype(&AiToolkit::AboveRankCount), const AiToolkit&, Seat, Suit, Rank>);
// The two trailing arguments get a swap as well as a bare number, since a rank read as a suit
// would count cards of the wrong suit.
static_assert(!std::is_invocable_v<decltype(&AiToolkit::AboveRankCount), const AiToolkit&, Seat, Rank, Suit>);
static_assert(!std::is_invocable_v<decltype(&AiToolkit::AboveRankCount), const AiToolkit&, Seat, Suit, int>);

// Loops over the table rely on this order: it is the order the seats play in.
TEST(SeatHelpers, AllSeatsWalksTheTableInPlayingOrder) {
    // Comparing whole vectors checks the order, the number of seats and that none is visited
    // twice, all in one expectation.
    std::vector<Seat> seats;
    for (Seat seat : AllSeats())
        seats.push_back(seat);
    EXPECT_EQ(seats, (std::vector<Seat>{kSouth, kWest, kNorth, kEast}));
}

}  // namespace

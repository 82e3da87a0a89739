// The strategy engine decides between two animation frames: its questions allocate nothing
// (only the hint text written for South may). Every allocation of this test program is counted.
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include "ai_table.h"

namespace {
// Counts for the whole program and is never reset, so tests compare two readings. The constant
// initial value makes it ready before other globals run constructors that may allocate, and being
// atomic it stays right if another thread allocates.
std::atomic<long> g_allocations{0};

// Shared by the two throwing forms of operator new. A size of 0 is raised to 1 because malloc(0)
// may return null, which would be mistaken here for a lack of memory.
void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

// These replacements must stand at global scope, outside the unnamed namespace. They then serve
// the whole test program, library code such as std::string included.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
// Does not go through Allocate: an exception leaving a noexcept function would end the program,
// and callers of this form expect null on failure.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
// Memory from every replaced form of new comes from malloc, so each matching delete has to hand it
// to free. The sized forms below can ignore the size for the same reason.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}

namespace {

TEST(NoAllocation, TheToolkitAndTheMoonRulesAllocateNothing) {
    AiTable t;
    t.SetHand(kWest, "AH,KH,QH,JH,TH,QS,3S,7C,8C,5D,6D");
    t.SetHand(kSouth, "2H,3H,4H,AS,KS,JS,3C,9C,7D,8D,9D");
    t.SetHand(kNorth, "5H,6H,7H,TS,9S,8S,TC,JC,QC,TD,JD");
    t.SetHand(kEast, "8H,9H,7S,6S,5S,4S,2S,KC,AC,QD,KD");
    t.RecordTrick(kSouth, "2C,4C,5C,6C");
    t.RecordTrick(kEast, "2D,3D,AD,4D");
    t.score().SetHandPoints(kWest, 3);
    t.OnTurn(kWest);
    t.hearts().CalcHeartPlayOk(kWest);
    AiToolkit& ai = t.ai();
    Strategy& hearts = t.hearts();

    // Read only after the table is built, because setting up hands and tricks may allocate and is
    // not under test.
    const long before = g_allocations.load();
    // Collects the results so that every call's value is used; the sum itself means nothing and
    // only appears in the failure text.
    long sink = 0;
    for (int suit : {kDiamonds, kClubs, kHearts, kSpades, kAnySuit}) {
        sink += ai.PickLowRank(kWest, Suit(suit)) + ai.PickHighRank(kWest, Suit(suit)) +
                ai.PickMedRank(kWest, Suit(suit));
        sink += ai.PickClosestWinner(kWest, Suit(suit), C("9C")) +
                ai.PickClosestLoser(kWest, Suit(suit), C("9C"));
        sink += ai.LongestSuit(kWest) + ai.ShortestSuit(kWest) + ai.HighestMeanSuit(kWest);
        sink += ai.AboveRankCount(kEverySeat, Suit(suit), kRankTen) +
                ai.BelowRankCount(kEverySeat, Suit(suit), kRankTen);
        // Gives West its full hand back before the next suit, so that cards hidden during one
        // round of questions do not thin out the following one.
        t.hand().UnHideAllCards(kWest);
    }
    sink += ai.PickHighestInRun(kWest, C("TH")) + ai.HatedSuit(kWest) + ai.GetPers(kWest) + ai.GetSkill(3);
    sink += hearts.IsShootingAppropriate(kWest) + hearts.WhoIsShooting() + hearts.IsPointsSplit();
    sink += hearts.GuaranteedWinCards(kWest) + hearts.LeadsLookLikeShoot(kWest) + hearts.IsQSStillOut();
    sink += hearts.ChooseShotPoints(kWest, 26) + hearts.PointsToNextGate(kWest);
    ai.AddHintText("play the ", C("2C"), " as West");  // not South's decision: no text is built
    EXPECT_EQ(g_allocations.load() - before, 0) << sink;
}

}  // namespace

namespace {

TEST(NoAllocation, PlayAndPassDecisionsAllocateNothing) {
    AiTable t;
    t.SetHand(kWest, "AH,KH,QH,JH,TH,QS,3S,7C,8C,5D,6D");
    t.SetHand(kSouth, "2H,3H,4H,AS,KS,JS,3C,9C,7D,8D,9D");
    t.SetHand(kNorth, "5H,6H,7H,TS,9S,8S,TC,JC,QC,TD,JD");
    t.SetHand(kEast, "8H,9H,7S,6S,5S,4S,2S,KC,AC,QD,KD");
    t.RecordTrick(kSouth, "2C,4C,5C,6C");
    t.RecordTrick(kEast, "2D,3D,AD,4D");
    t.score().SetHandPoints(kNorth, 3);
    Strategy& hearts = t.hearts();

    long sink = 0;
    long allocations = 0;
    // Leading, following and void, for every personality.
    for (const char* trick : {"", "KC", "9S,TS", "4H,5H,KD"}) {
        t.SetTrick(trick[0] == '4' ? kEast : kSouth, trick);
        for (int16_t pers = 0; pers < 8; ++pers) {
            t.OnTurn(kWest);
            // The reading starts after the trick and the turn are set, so only the decisions and
            // the unhiding that follows them are counted.
            const long before = g_allocations.load();
            sink += hearts.ChoosePlay(pers, kWest, 0) + hearts.DiscardHigh(kWest) +
                    hearts.PlayLowOrDiscard(kWest);
            t.hand().UnHideAllCards(kWest);
            allocations += g_allocations.load() - before;
        }
    }
    t.game.Engine().SetState(GameState::NewPass);
    t.SetTrick(kSouth, "");
    for (int16_t pers = 0; pers < 8; ++pers) {
        // ChoosePass writes its three slots through these variables, so they start as kNone for
        // each personality and carry nothing over from the last.
        int16_t a = kNone, b = kNone, c = kNone;
        t.OnTurn(kWest);
        const long before = g_allocations.load();
        hearts.ChoosePass(pers, kWest, a, b, c);
        allocations += g_allocations.load() - before;
        sink += a + b + c;
    }
    EXPECT_EQ(allocations, 0) << sink;
}

}  // namespace

namespace {

TEST(NoAllocation, TheLeadFollowAndTakeRulesAllocateNothing) {
    AiTable t;
    t.SetHand(kWest, "AH,KH,QH,JD,TH,QS,3S,7C,8C,5D,6D");
    t.SetHand(kSouth, "2H,3H,4H,AS,KS,JS,3C,9C,7D,8D,9D");
    t.SetHand(kNorth, "5H,6H,7H,TS,9S,8S,TC,JC,QC,TD,JH");
    t.SetHand(kEast, "8H,9H,7S,6S,5S,4S,2S,KC,AC,QD,KD");
    t.RecordTrick(kSouth, "2C,4C,5C,6C");
    t.RecordTrick(kEast, "2D,3D,AD,4D");
    t.score().SetHandPoints(kNorth, 16);
    // The Jack bonus, the gates and broken Hearts are all switched on here so that the rules
    // depending on them have something to work with. West holds the JD in this deal.
    t.score().m_jodBonus = -10;
    t.score().m_gatesAtPoints = 25;
    t.score().m_gateBonusAmount = -25;
    t.field().m_heartsBroken = true;
    t.OnTurn(kWest);
    t.hearts().CalcHeartPlayOk(kWest);
    Strategy& hearts = t.hearts();
    long sink = 0;
    long allocations = 0;
    // West leading, second, third and last to play.
    const std::pair<Seat, const char*> tricks[] = {
        {kWest, ""}, {kSouth, "TC"}, {kEast, "TS,4S"}, {kNorth, "KD,TD,9D"}};
    for (const auto& [leader, trick] : tricks) {
        t.SetTrick(leader, trick);
        const long before = g_allocations.load();
        sink += hearts.PlayToAvoid(kWest) + hearts.PlayNormal(kWest) + hearts.PlayForJOD(kWest);
        // Both groups of rules start from the complete hand: cards hidden by the first three would
        // otherwise be missing when PlayToTake chooses.
        t.hand().UnHideAllCards(kWest);
        sink += hearts.PlayToTake(kWest, true) + hearts.PlayToTake(kWest, false);
        t.hand().UnHideAllCards(kWest);
        allocations += g_allocations.load() - before;
    }
    EXPECT_EQ(allocations, 0) << sink;
}

}  // namespace

// The strategy engine decides between two animation frames: its questions allocate nothing
// (only the hint text written for South may). Every allocation of this test program is counted.
#include <atomic>
#include <cstdlib>
#include <new>

#include "ai_table.h"

namespace {
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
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
    clsAIShared& ai = t.ai();
    clsAIHearts& hearts = t.hearts();

    const long before = g_allocations.load();
    long sink = 0;
    for (int suit : {kDiamonds, kClubs, kHearts, kSpades, kAnySuit}) {
        sink += ai.PickLowRank(kWest, suit) + ai.PickHighRank(kWest, suit) + ai.PickMedRank(kWest, suit);
        sink += ai.PickClosestWinner(kWest, suit, C("9C")) + ai.PickClosestLoser(kWest, suit, C("9C"));
        sink += ai.LongestSuit(kWest) + ai.ShortestSuit(kWest) + ai.HighestMeanSuit(kWest);
        sink += ai.AboveRankCount(-1, suit, kRankTen) + ai.BelowRankCount(-1, suit, kRankTen);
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

// Where a moving sprite is and how long its flight takes, the fan of backs for the cut.
#include <gtest/gtest.h>

#include "view/flight.h"

namespace {

struct DurationCase {
    int fromX, fromY, toX, toY;
    double speed;  // pixels per second at a delay of 3 seconds
    double delay;
    int64_t ms;
};

TEST(Flight, DurationFollowsDistanceSpeedAndDelay) {
    const DurationCase kCases[] = {
        // A card 71 wide played at delay 1 travels 3 * 71 / (1 / 3) = 639 pixels a second.
        {0, 0, 300, 0, 213, 1.0, 469},      {0, 0, 0, 300, 213, 1.0, 469},
        {10, 10, 190, 250, 300, 3.0, 1000},  // 180-240 right triangle: 300 pixels
        {0, 0, 600, 0, 600, 3.0, 1000},     {0, 0, 600, 0, 5000, 3.0, 1000},  // cut to 600
        {0, 0, 10, 0, 0, 3.0, 10000},                                         // raised to 1
        {0, 0, 10, 0, -5, 3.0, 10000},      {5, 5, 5, 5, 213, 1.0, 0},        // no length: over at once
        {0, 0, 300, 0, 213, 0.0, 0},                                          // no delay: nothing moves
        {0, 0, 300, 0, 213, -1.0, 0},
    };
    for (const DurationCase& c : kCases)
        EXPECT_EQ(FlightDurationMs(c.fromX, c.fromY, c.toX, c.toY, c.speed, c.delay), c.ms)
            << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY << " speed " << c.speed
            << " delay " << c.delay;
}

struct PositionCase {
    int64_t now;
    FlightRect expected;
};

TEST(Flight, PositionAlongTheLine) {
    Flight f;
    f.from = {100, 200, 71, 96};
    f.to = {300, 100, 71, 96};
    f.startMs = 1000;
    f.durationMs = 400;
    const PositionCase kCases[] = {
        {900, {100, 200, 71, 96}},   // before the start: at the start
        {1000, {100, 200, 71, 96}},  // start
        {1100, {150, 175, 71, 96}},  // a quarter
        {1200, {200, 150, 71, 96}},  // half
        {1399, {300, 100, 71, 96}},  // rounded onto the end
        {1400, {300, 100, 71, 96}},  // end
        {9999, {300, 100, 71, 96}},  // long after: stays at the end
    };
    for (const PositionCase& c : kCases)
        EXPECT_EQ(FlightAt(f, c.now), c.expected) << "at " << c.now;
    EXPECT_FALSE(FlightDone(f, 1399));
    EXPECT_TRUE(FlightDone(f, 1400));
}

TEST(Flight, ZoomBoxShrinksOnTheWay) {
    Flight f;
    f.from = {0, 0, 71, 96};
    f.to = {100, 100, 1, 1};
    f.startMs = 0;
    f.durationMs = 100;
    EXPECT_EQ(FlightAt(f, 50), (FlightRect{50, 50, 36, 48}));
    EXPECT_EQ(FlightAt(f, 100), (FlightRect{100, 100, 1, 1}));
}

TEST(Flight, ZeroDurationEndsAtOnceWithoutDividing) {
    Flight f;
    f.from = {10, 10, 71, 96};
    f.to = {10, 10, 71, 96};
    f.startMs = 500;
    f.durationMs = 0;
    EXPECT_TRUE(FlightDone(f, 0));  // even before its start
    EXPECT_EQ(FlightAt(f, 500), f.to);
    f.to = {400, 10, 71, 96};  // a jump: no time given, so it lands
    EXPECT_EQ(FlightAt(f, 500), f.to);
}

TEST(Flight, MinimumStepHoldsBackSmallMoves) {
    const FlightRect shown{100, 100, 71, 96};
    EXPECT_FALSE(MovedEnough(shown, shown, 1));
    EXPECT_TRUE(MovedEnough(shown, {101, 100, 71, 96}, 1));
    EXPECT_FALSE(MovedEnough(shown, {102, 97, 71, 96}, 4));
    EXPECT_TRUE(MovedEnough(shown, {104, 100, 71, 96}, 4));
    EXPECT_TRUE(MovedEnough(shown, {100, 100, 60, 96}, 4));  // the zoom box shrank
    EXPECT_TRUE(MovedEnough(shown, shown, 0));
}

TEST(Flight, DirtyAreaHoldsBothRectanglesAndTheMargin) {
    EXPECT_EQ(UnionRect({10, 20, 71, 96}, {30, 10, 71, 96}, 10), (FlightRect{0, 0, 111, 126}));
    EXPECT_EQ(UnionRect({}, {30, 10, 71, 96}, 0), (FlightRect{30, 10, 71, 96}));
    EXPECT_EQ(UnionRect({}, {}, 10), FlightRect{});
}

TEST(CutFan, SpreadsFiftyOneBacksInAnArc) {
    // A 624-pixel table and cards 71 wide: 542 / 51 = 10 pixels between backs.
    const std::vector<FanPoint> fan = CutFan(624, 71, 400, 51);
    ASSERT_EQ(fan.size(), 51u);
    EXPECT_EQ(fan[1].x - fan[0].x, 10);
    EXPECT_EQ(fan[0].x, (624 - (10 * 51 + 71 - 10)) / 2);
    EXPECT_EQ(fan[0].y, 400);
    EXPECT_EQ(fan[25].y, 300);  // the top of the arc, 100 pixels up
    EXPECT_LE(fan[50].y, 400);
    EXPECT_GE(fan[50].y, 399);
    EXPECT_LE(fan[50].x + 71, 624);
}

TEST(CutFan, SmallFansStayOnTheTable) {
    EXPECT_TRUE(CutFan(624, 71, 400, 0).empty());
    const std::vector<FanPoint> one = CutFan(624, 71, 400, 1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].x, (624 - 71) / 2);
}

TEST(CutFan, APointFindsTheBackOnTop) {
    const std::vector<FanPoint> fan = CutFan(624, 71, 400, 51);
    // Where two backs overlap, the later one lies on top.
    EXPECT_EQ(CutFanCardAt(fan, 71, 96, fan[3].x + 12, fan[3].y + 50), 4);
    EXPECT_EQ(CutFanCardAt(fan, 71, 96, fan[50].x + 70, fan[50].y + 95), 50);
    EXPECT_EQ(CutFanCardAt(fan, 71, 96, 0, 0), -1);
}

}  // namespace

namespace {

struct DealTimingCase {
    int passes, seats;
    double delay;
    DealTiming timing;
};

TEST(DealFlight, TheWholeDealTakesAboutTheDelay) {
    const DealTimingCase kCases[] = {
        {2, 4, 1.0, {125, 125}},  // the usual deal: eight backs, an eighth of a second each
        {1, 4, 1.0, {250, 250}},  // one back to each seat
        {2, 3, 1.0, {167, 167}},  // three seats play
        {13, 4, 1.0, {19, 60}},   // every card: each still flies long enough to be seen
        {2, 4, 3.0, {375, 375}},  // a slower game deals slower
        {4, 4, 0.1, {6, 60}},      {2, 4, 0.0, {0, 60}},  // no pause: every back leaves at once
        {0, 4, 1.0, {1000, 1000}},                        // nothing to deal divides by nothing
    };
    for (const DealTimingCase& c : kCases)
        EXPECT_EQ(DealTimingFor(c.passes, c.seats, c.delay), c.timing)
            << c.passes << " passes, " << c.seats << " seats, delay " << c.delay;
}

struct DealCountCase {
    int64_t elapsed;
    int left, landed;
};

TEST(DealFlight, BacksLeaveOneByOneAndLandAFlightLater) {
    // Eight backs an eighth of a second apart, each in the air for 125 ms.
    const DealTiming usual{125, 125};
    const DealCountCase kUsual[] = {
        {-1, 0, 0},  {0, 1, 0},   {124, 1, 0}, {125, 2, 1},  {500, 5, 4},
        {874, 7, 6}, {875, 8, 7}, {999, 8, 7}, {1000, 8, 8}, {5000, 8, 8},
    };
    for (const DealCountCase& c : kUsual) {
        EXPECT_EQ(DealCardsLeft(usual, 8, c.elapsed), c.left) << c.elapsed;
        EXPECT_EQ(DealCardsLanded(usual, 8, c.elapsed), c.landed) << c.elapsed;
    }
    // Quicker than a flight: several backs in the air at once, the last lands a flight after it left.
    const DealTiming quick{19, 60};
    EXPECT_EQ(DealCardsLeft(quick, 52, 59), 4);
    EXPECT_EQ(DealCardsLanded(quick, 52, 59), 0);
    EXPECT_EQ(DealCardsLanded(quick, 52, 60), 1);
    EXPECT_EQ(DealCardsLanded(quick, 52, 51 * 19 + 59), 51);
    EXPECT_EQ(DealCardsLanded(quick, 52, 51 * 19 + 60), 52);
    // No interval: everything leaves at once and lands together.
    EXPECT_EQ(DealCardsLeft({0, 60}, 8, 0), 8);
    EXPECT_EQ(DealCardsLanded({0, 60}, 8, 59), 0);
    EXPECT_EQ(DealCardsLanded({0, 60}, 8, 60), 8);
    EXPECT_EQ(DealCardsLeft(usual, 0, 500), 0);
}

TEST(DealFlight, PilesGrowAQuarterCardAPassUpToFivePasses) {
    const int kShifts2[] = {0, 17};
    const int kShifts4[] = {0, 17, 34, 51};
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_EQ(DealPileShift(71, pass, 2), kShifts2[pass]);
    for (int pass = 0; pass < 4; ++pass)
        EXPECT_EQ(DealPileShift(71, pass, 4), kShifts4[pass]);
    // Six passes and more lie like a hidden hand: the first back, and the rest a quarter over.
    for (int pass = 1; pass < 13; ++pass)
        EXPECT_EQ(DealPileShift(71, pass, 13), 17) << pass;
    EXPECT_EQ(DealPileShift(71, 0, 13), 0);
    EXPECT_EQ(DealPileShift(71, 0, 1), 0);
}

}  // namespace

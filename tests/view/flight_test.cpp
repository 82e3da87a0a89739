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

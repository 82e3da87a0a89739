// The arithmetic of a sprite moving across the table: how long a flight takes, where the sprite
// is at a moment, and whether it moved far enough to be drawn again. No drawing here.
#pragma once

#include <cstdint>
#include <vector>

struct FlightRect {
    int x = 0, y = 0, width = 0, height = 0;
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
    bool operator==(const FlightRect&) const = default;
};

// The smallest rectangle holding both, grown by `margin` on every side (an empty one adds nothing).
FlightRect UnionRect(const FlightRect& a, const FlightRect& b, int margin = 0);

inline constexpr double kMinFlightSpeed = 1;
inline constexpr double kMaxFlightSpeed = 600;

// How long a flight of that length takes. `speed` is pixels per second at an engine delay of 3
// seconds (cut to 1 ... 600); a shorter delay flies faster. Zero length, or a delay of 0, takes
// no time at all.
int64_t FlightDurationMs(int fromX, int fromY, int toX, int toY, double speed, double delaySecs);

struct Flight {
    FlightRect from;  // the sprite at the start (its size is the size at the start)
    FlightRect to;    // and at the end; only a zoom box changes size on the way
    int64_t startMs = 0;
    int64_t durationMs = 0;
};

// The sprite's rectangle at `nowMs`: on the straight line from start to end, rounded to pixels.
// Before the start it is at the start; once the duration has passed (at once for a zero
// duration) it is at the end.
FlightRect FlightAt(const Flight& flight, int64_t nowMs);
bool FlightDone(const Flight& flight, int64_t nowMs);

// Whether the sprite moved (or changed size) by at least `minStep` pixels since it was last
// drawn; a step of 0 or less always redraws.
bool MovedEnough(const FlightRect& shown, const FlightRect& now, int minStep);

// The deck fanned out for the cut: the top-left corners of `count` backs spread across a table
// `tableWidth` wide, their bottoms `baseY`, rising in an arc `arcHeight` high in the middle.
// A fan of one card sits in the middle of the table.
struct FanPoint {
    int x = 0, y = 0;
};
std::vector<FanPoint> CutFan(int tableWidth, int cardWidth, int baseY, int count, int arcHeight = 100);
// The back under a point of the fan (the one on top where they overlap); -1 for none.
int CutFanCardAt(const std::vector<FanPoint>& fan, int cardWidth, int cardHeight, int x, int y);

// The deal shown going out from the dealer: `passes` rounds of one back to each of `seats`
// seats, the whole taking about the engine's delay. Back k (from 0) leaves at k × interval and
// lands `flightMs` later; a flight never takes less than kMinDealFlightMs, so that it can be
// seen, and quick deals then have several backs in the air at once.
inline constexpr int64_t kMinDealFlightMs = 60;
struct DealTiming {
    int64_t intervalMs = 0;
    int64_t flightMs = 0;
    bool operator==(const DealTiming&) const = default;
};
DealTiming DealTimingFor(int passes, int seats, double delaySecs);
// How many of the deal's `cards` backs have left the dealer, and how many have landed,
// `elapsedMs` after the first one left.
int DealCardsLeft(const DealTiming& timing, int cards, int64_t elapsedMs);
int DealCardsLanded(const DealTiming& timing, int cards, int64_t elapsedMs);
// How far from the hand's anchor the back of pass `pass` (from 0) lies: a quarter card further
// each pass, but from six passes on only the first and the rest, as a hidden hand is drawn.
int DealPileShift(int cardWidth, int pass, int passes);

/*
 * Turns positions, sizes and times into sprite rectangles and card counts. The functions keep no
 * state and read no clock: the caller passes the moment in, so the same arguments give the same
 * answer. For a single flight, the duration worked out from distance and speed belongs in a
 * Flight, which is then sampled by time. For a deal, one DealTiming must feed both counts so that
 * they agree.
 */
#include "view/flight.h"

#include <algorithm>
#include <cmath>

FlightRect UnionRect(const FlightRect& a, const FlightRect& b, int margin) {
    const bool aEmpty = a.width <= 0 || a.height <= 0;
    const bool bEmpty = b.width <= 0 || b.height <= 0;
    if (aEmpty && bEmpty) return {};
    const FlightRect& first = aEmpty ? b : a;
    // With one empty input both references name the other rectangle, so the empty one's x and y
    // cannot stretch the result.
    const FlightRect& second = bEmpty ? first : b;
    const int left = std::min(first.x, second.x) - margin;
    const int top = std::min(first.y, second.y) - margin;
    const int right = std::max(first.Right(), second.Right()) + margin;
    const int bottom = std::max(first.Bottom(), second.Bottom()) + margin;
    return {left, top, right - left, bottom - top};
}

int64_t FlightDurationMs(int fromX, int fromY, int toX, int toY, double speed, double delaySecs) {
    if (delaySecs <= 0) return 0;
    const double distance = std::hypot(double(toX - fromX), double(toY - fromY));
    if (distance <= 0) return 0;
    speed = std::clamp(speed, kMinFlightSpeed, kMaxFlightSpeed);
    // At speed 300 and a delay of 1 second this is 900 pixels per second, so 450 pixels take 500
    // ms.
    const double pixelsPerSecond = speed / (delaySecs / 3.0);
    return int64_t(std::llround(distance / pixelsPerSecond * 1000.0));
}

FlightRect FlightAt(const Flight& flight, int64_t nowMs) {
    // Past this check durationMs is above zero, which the division below relies on.
    if (FlightDone(flight, nowMs)) return flight.to;
    const double f =
        nowMs <= flight.startMs ? 0.0 : double(nowMs - flight.startMs) / double(flight.durationMs);
    auto along = [f](int a, int b) { return a + int(std::lround((b - a) * f)); };
    return {along(flight.from.x, flight.to.x), along(flight.from.y, flight.to.y),
            along(flight.from.width, flight.to.width), along(flight.from.height, flight.to.height)};
}

bool FlightDone(const Flight& flight, int64_t nowMs) {
    return flight.durationMs <= 0 || nowMs >= flight.startMs + flight.durationMs;
}

bool MovedEnough(const FlightRect& shown, const FlightRect& now, int minStep) {
    if (minStep <= 0) return true;
    auto far = [minStep](int a, int b) { return std::abs(a - b) >= minStep; };
    // Comparing edges instead of sizes also catches a sprite that grows in place.
    return far(shown.x, now.x) || far(shown.y, now.y) || far(shown.Right(), now.Right()) ||
           far(shown.Bottom(), now.Bottom());
}

std::vector<FanPoint> CutFan(int tableWidth, int cardWidth, int baseY, int count, int arcHeight) {
    std::vector<FanPoint> fan;
    if (count <= 0) return fan;
    if (count == 1) {
        fan.push_back({(tableWidth - cardWidth) / 2, baseY});
        return fan;
    }
    const int steps = count;  // n cards overlap n times across the table less one card
    // Whole pixels: table 800, card 70 and 52 cards give 720 / 52 = 13, and left becomes 33.
    const int overlap = int(std::lround(tableWidth - 1.15 * cardWidth)) / steps;
    const int left = (tableWidth - (overlap * steps + cardWidth - overlap)) / 2;
    constexpr double kHalfTurn = 3.14285714285714;  // the arc's own figure, kept for its shape
    for (int i = 0; i < count; ++i) {
        // The early return for one card keeps count - 1 from being zero.
        const double rise = arcHeight * std::sin(double(i) / double(count - 1) * kHalfTurn);
        fan.push_back({left + overlap * i, int(std::lround(baseY - rise))});
    }
    return fan;
}

int CutFanCardAt(const std::vector<FanPoint>& fan, int cardWidth, int cardHeight, int x, int y) {
    // Later cards lie on top, so the search runs from the last one back.
    for (int i = int(fan.size()) - 1; i >= 0; --i) {
        const FanPoint& p = fan[size_t(i)];
        if (x >= p.x && x < p.x + cardWidth && y >= p.y && y < p.y + cardHeight) return i;
    }
    return -1;
}

DealTiming DealTimingFor(int passes, int seats, double delaySecs) {
    const int cards = std::max(1, passes * seats);
    DealTiming timing;
    // 13 passes to 4 seats in 3 seconds give 58 ms, and the flight is then raised to 60.
    timing.intervalMs = std::max<int64_t>(0, std::llround(std::max(0.0, delaySecs) * 1000.0 / cards));
    timing.flightMs = std::max(timing.intervalMs, kMinDealFlightMs);
    return timing;
}

int DealCardsLeft(const DealTiming& timing, int cards, int64_t elapsedMs) {
    if (cards <= 0 || elapsedMs < 0) return 0;
    if (timing.intervalMs <= 0) return cards;
    // The + 1 counts back 0, which leaves at once: at 116 ms with a 58 ms interval, 3 have left.
    return int(std::min<int64_t>(cards, elapsedMs / timing.intervalMs + 1));
}

int DealCardsLanded(const DealTiming& timing, int cards, int64_t elapsedMs) {
    // Before the first landing the shifted time is negative, which DealCardsLeft answers with 0.
    return DealCardsLeft(timing, cards, elapsedMs - timing.flightMs);
}

int DealPileShift(int cardWidth, int pass, int passes) {
    const int quarter = cardWidth / 4;
    if (pass <= 0) return 0;
    return passes >= 6 ? quarter : quarter * pass;
}

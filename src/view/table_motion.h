// Sprites moving over the still table: a played card on its way to the trick, the won trick on
// its way to the winner, and the fan of backs offered for the cut. The table picture itself
// never holds a moving sprite; the window lays the sprites over it and shows only the area
// that changed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cards/card.h"
#include "platform/media/surface.h"
#include "view/flight.h"

class TableView;

class TableMotion {
public:
    // More at once is refused; the caller then goes on without waiting.
    static constexpr int kMaxRunning = 19;

    explicit TableMotion(TableView& view) : m_view(view) {}

    // Each answers false (and starts nothing) when too many run or the flight has no time.
    // The card of that slot of the seat's hand flies to the seat's place in the trick.
    bool StartPlay(Seat seat, int slot, Card card, int64_t nowMs, double delaySecs);
    // The winner's card flies from its place in the trick halfway to the winner's face...
    bool StartTrickToMiddle(Seat winner, Card card, int64_t nowMs, double delaySecs);
    // ...then a white box shrinks from there onto the face.
    bool StartZoomToFace(Seat winner, int64_t nowMs, double delaySecs);

    // A back of the deal from the dealer's side to the seat's pile, leaving at `startMs`.
    bool StartDeal(Seat dealer, Seat seat, int pass, int passes, int64_t startMs, int64_t flightMs);

    // A pie from the thrower's frame to the target's; then its splat, held a second on the face.
    bool StartPie(Seat target, Seat thrower, int64_t nowMs, double delaySecs);
    bool StartSplat(Seat target, int64_t nowMs);

    // Moves every sprite to where it is at `nowMs`; answers the area of the table that changed
    // (empty when nothing moved far enough to show).
    FlightRect Tick(int64_t nowMs);
    // Draws every sprite that is shown onto a window picture whose table starts `top` pixels down.
    void Draw(Surface& window, int top);
    bool IsRunning(const std::string& name) const;
    // Where the sprites of that name are drawn now.
    std::vector<FlightRect> Shown(const std::string& name) const;
    bool AnyRunning() const;
    // Sprites left at their destination go once the caller has drawn the table beneath them.
    void DropFinished();
    // A resize makes every position wrong: everything stops where it is.
    void RemoveAll();

    // Where the seat's card lies in the trick, and the point on the winner's face a won trick
    // goes to.
    FanPoint TrickPlace(Seat seat) const;
    FanPoint FacePoint(Seat seat) const;
    FanPoint TrickMiddle(Seat winner) const;

private:
    enum class Kind { Card, ZoomBox, Picture };
    struct Sprite {
        std::string name;
        Kind kind = Kind::Card;
        Flight flight;
        FlightRect shown;
        Card card = kNoCard;
        const Surface* picture = nullptr;
        const Surface* shadow = nullptr;  // drawn first, offset from the picture
        int reach = 0;                    // how far the shadow lies outside the sprite
        bool keepLast = false;            // stays at the destination until the table below shows it
        bool finished = false;
    };
    bool Start(Sprite sprite, double speed, double delaySecs, int64_t nowMs);
    // The pie's pictures, loaded and scaled at the first throw.
    bool LoadPies();
    FanPoint PiePoint(Seat seat) const;

    TableView& m_view;
    std::vector<Sprite> m_sprites;
    Surface m_pie;
    Surface m_splat;
    Surface m_pieShadow;
    Surface m_splatShadow;
    int m_shadowBlur = 0;
    int m_shadowOffset = 0;
    bool m_piesTried = false;
};

// Where the back of that pass of the deal lands on the seat's pile.
FanPoint DealLanding(const TableView& view, Seat seat, int pass, int passes);
// The fan of backs offered for the cut, as it lies on the table now.
std::vector<FanPoint> CutFanOf(const TableView& view);
// Draws the first `shown` backs of the fan (all when negative).
void DrawCutFan(TableView& view, int shown);
// The frame that marks the winning card of a trick.
void DrawWinnerMark(Surface& surface, int x, int y, int width, int height);

/*
 * Keeps the list of sprites in flight over the table and works out where each is drawn. The Start
 * methods build a sprite from the current layout and append it; Tick then moves each sprite's
 * shown rectangle to the given time and answers the area to repaint, and Draw paints from those
 * rectangles. Times come from the caller; no clock is read here. A sprite ends by being erased in
 * Tick or, with keepLast, stays marked as finished until DropFinished. The free functions place
 * the deal's piles, the fan for the cut and the winner's frame.
 */
#include "view/table_motion.h"

#include <algorithm>
#include <cmath>

#include "game/deck.h"
#include "game/game.h"
#include "game/table.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "view/drawing_toolkit.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

// Around the sprite for its drop shadow.
constexpr int kDirtyMargin = 10;
constexpr Colour kZoomColour = Rgb(255, 255, 255);
constexpr Colour kWinnerMark = Rgb(255, 215, 0);
// How long a splat stays on the face.
constexpr int64_t kSplatMs = 1000;
// The pie's shadow: a little below and to the left, as the cards' shadows fall, soft-edged.
constexpr double kPieShadowOffset = 5;
constexpr double kPieShadowBlur = 3;
constexpr int kPieShadowOpacity = 110;

}  // namespace

// Steps out from the trick's middle by one offset towards the seat. TablePainter::DrawTrick takes
// the same steps, and the two must stay equal, or a card would jump when its flight ends and the
// table draws it.
FanPoint TableMotion::TrickPlace(Seat seat) const {
    const SeatLayout& layout = m_view.Layout();
    int x = layout.trickLeft, y = layout.trickTop;
    if (seat == kSouth) y += layout.trickYOffset;
    if (seat == kWest) x -= layout.trickXOffset;
    if (seat == kNorth) y -= layout.trickYOffset;
    if (seat == kEast) x += layout.trickXOffset;
    return {x, y};
}

// Picks a point on the edge of the face: for West the middle of the right edge, for East the
// middle of the left edge, for North the bottom right corner, for South the top right corner.
FanPoint TableMotion::FacePoint(Seat seat) const {
    const SeatLayout& layout = m_view.Layout();
    const size_t s = size_t(WrapSeat(seat));
    const int x = layout.faceX[s] + (seat == kEast ? 0 : layout.faceWidth);
    int y = layout.faceY[s];
    if (seat == kNorth) y += layout.faceHeight;
    if (seat == kWest || seat == kEast) y += layout.faceHeight / 2;
    return {x, y};
}

// Here the two legs of a won trick meet: StartTrickToMiddle ends at this point and StartZoomToFace
// begins at it. The mean is rounded with halves away from zero: from 100 to 301 gives 200.5, so
// 201.
FanPoint TableMotion::TrickMiddle(Seat winner) const {
    const FanPoint from = TrickPlace(winner), to = FacePoint(winner);
    return {int(std::lround(to.x + (from.x - to.x) / 2.0)), int(std::lround(to.y + (from.y - to.y) / 2.0))};
}

// The limit counts every sprite in the list, also finished ones that wait for DropFinished.
bool TableMotion::Start(Sprite sprite, double speed, double delaySecs, int64_t nowMs) {
    if (int(m_sprites.size()) >= kMaxRunning) return false;
    Flight& f = sprite.flight;
    f.startMs = nowMs;
    f.durationMs = FlightDurationMs(f.from.x, f.from.y, f.to.x, f.to.y, speed, delaySecs);
    // A flight of no length or no time has nothing to show.
    if (f.durationMs <= 0) return false;
    sprite.shown = f.from;
    m_sprites.push_back(std::move(sprite));
    return true;
}

bool TableMotion::StartPlay(Seat seat, int slot, Card card, int64_t nowMs, double delaySecs) {
    const Deck& deck = m_view.GetGame().Deck();
    const SeatLayout& layout = m_view.Layout();
    if (!layout.valid || seat < 0 || seat >= kSeats) return false;
    // The corner of the hand serves for the other seats. South's card leaves from where it was
    // drawn, lift included, so this must be called while the slot still holds the card:
    // SouthPlaces skips empty slots.
    FanPoint from{layout.cardsLeft[size_t(seat)], layout.cardsTop[size_t(seat)]};
    if (seat == kSouth) {
        for (const CardPlace& place : m_view.Painter().HandPlaces(kSouth))
            if (place.slot == slot) from = {place.x, place.y};
    }
    const FanPoint to = TrickPlace(seat);
    Sprite sprite;
    sprite.name = "Play";
    sprite.card = card;
    sprite.keepLast = true;
    sprite.flight.from = {from.x, from.y, deck.m_cardX, deck.m_cardY};
    sprite.flight.to = {to.x, to.y, deck.m_cardX, deck.m_cardY};
    return Start(std::move(sprite), 3.0 * deck.m_cardX, delaySecs, nowMs);
}

bool TableMotion::StartTrickToMiddle(Seat winner, Card card, int64_t nowMs, double delaySecs) {
    const Deck& deck = m_view.GetGame().Deck();
    if (!m_view.Layout().valid || winner < 0 || winner >= kSeats) return false;
    const FanPoint from = TrickPlace(winner), to = TrickMiddle(winner);
    Sprite sprite;
    sprite.name = "Trick";
    sprite.card = card;
    sprite.flight.from = {from.x, from.y, deck.m_cardX, deck.m_cardY};
    sprite.flight.to = {to.x, to.y, deck.m_cardX, deck.m_cardY};
    return Start(std::move(sprite), 1.5 * deck.m_cardX, delaySecs, nowMs);
}

bool TableMotion::StartZoomToFace(Seat winner, int64_t nowMs, double delaySecs) {
    const Deck& deck = m_view.GetGame().Deck();
    if (!m_view.Layout().valid || winner < 0 || winner >= kSeats) return false;
    const FanPoint from = TrickMiddle(winner), to = FacePoint(winner);
    Sprite sprite;
    sprite.name = "Zoom";
    sprite.kind = Kind::ZoomBox;
    sprite.flight.from = {from.x, from.y, deck.m_cardX, deck.m_cardY};
    sprite.flight.to = {to.x, to.y, 1, 1};
    return Start(std::move(sprite), 1.5 * deck.m_cardX, delaySecs, nowMs);
}

bool TableMotion::StartDeal(Seat dealer, Seat seat, int pass, int passes, int64_t startMs, int64_t flightMs) {
    const Deck& deck = m_view.GetGame().Deck();
    // The caller sets both start and duration, so the sprite is added here without Start, and the
    // limit and the flight's time are checked here instead. A flight of no length is accepted.
    if (int(m_sprites.size()) >= kMaxRunning || !m_view.Layout().valid || dealer < 0 || dealer >= kSeats ||
        seat < 0 || seat >= kSeats || flightMs <= 0)
        return false;
    // The dealer holds the deck in front of its hand, where its cards go into a trick.
    const FanPoint from = TrickPlace(dealer), to = DealLanding(m_view, seat, pass, passes);
    Sprite sprite;
    sprite.name = "Deal";
    sprite.card = kNoCard;
    sprite.flight.from = {from.x, from.y, deck.m_cardX, deck.m_cardY};
    sprite.flight.to = {to.x, to.y, deck.m_cardX, deck.m_cardY};
    sprite.flight.startMs = startMs;
    sprite.flight.durationMs = flightMs;
    sprite.shown = sprite.flight.from;
    m_sprites.push_back(std::move(sprite));
    return true;
}

// Tries once only: the flag is set first, so a failed load isn't repeated at each throw and later
// calls just give the same answer.
bool TableMotion::LoadPies() {
    if (!m_piesTried) {
        m_piesTried = true;
        const Table& table = m_view.GetGame().Table();
        if (m_view.Files().SafeFindLoadPicture(m_pie, GamePath("Images", table.m_picPieFlyFname), true))
            m_view.ScaleBitmapBuffer(m_pie, -2, -2, false);
        if (m_view.Files().SafeFindLoadPicture(m_splat, GamePath("Images", table.m_picPieSplatFname), true))
            m_view.ScaleBitmapBuffer(m_splat, -2, -2, false);
        const double scale = m_view.GfxScale();
        // Blur and offset come before the shadows, which need the blur, and the shadows after the
        // scaling, so that they fit the pictures as drawn.
        m_shadowBlur = std::max(1, int(std::lround(kPieShadowBlur * scale)));
        m_shadowOffset = std::max(1, int(std::lround(kPieShadowOffset * scale)));
        m_pieShadow = SoftShadowOf(m_pie, m_shadowBlur, kPieShadowOpacity);
        m_splatShadow = SoftShadowOf(m_splat, m_shadowBlur, kPieShadowOpacity);
    }
    return !m_pie.IsEmpty() && !m_splat.IsEmpty();
}

// Gives the top left corner that centres the pie on the seat's frame: a frame at x = 40, 100 wide,
// and a pie 30 wide give 40 + 50 - 15 = 75. It reads the pie's size, so LoadPies must have run.
FanPoint TableMotion::PiePoint(Seat seat) const {
    const SeatLayout& layout = m_view.Layout();
    const size_t s = size_t(WrapSeat(seat));
    return {layout.faceX[s] + m_view.m_framePicture.Width() / 2 - m_pie.Width() / 2,
            layout.faceY[s] + m_view.m_framePicture.Height() / 2 - m_pie.Height() / 2};
}

bool TableMotion::StartPie(Seat target, Seat thrower, int64_t nowMs, double delaySecs) {
    if (!m_view.Layout().valid || target < 0 || target >= kSeats || thrower < 0 || thrower >= kSeats)
        return false;
    if (!LoadPies()) return false;
    const FanPoint from = PiePoint(thrower), to = PiePoint(target);
    Sprite sprite;
    sprite.name = "Pie";
    sprite.kind = Kind::Picture;
    sprite.picture = &m_pie;
    sprite.shadow = &m_pieShadow;
    // At scale 1 this is 3 + 5 + 1 = 9, less than kDirtyMargin, so Tick keeps 10; at scale 2 it is
    // 6 + 10 + 1 = 17 and Tick widens the area to that.
    sprite.reach = m_shadowBlur + m_shadowOffset + 1;
    sprite.flight.from = {from.x, from.y, m_pie.Width(), m_pie.Height()};
    sprite.flight.to = {to.x, to.y, m_pie.Width(), m_pie.Height()};
    return Start(std::move(sprite), 4.0 * m_pie.Width(), delaySecs, nowMs);
}

bool TableMotion::StartSplat(Seat target, int64_t nowMs) {
    if (int(m_sprites.size()) >= kMaxRunning || !m_view.Layout().valid || target < 0 || target >= kSeats ||
        !LoadPies())
        return false;
    const FanPoint to = PiePoint(target);
    Sprite sprite;
    sprite.name = "Splat";
    sprite.kind = Kind::Picture;
    sprite.picture = &m_splat;
    sprite.shadow = &m_splatShadow;
    sprite.reach = m_shadowBlur + m_shadowOffset + 1;
    // It stays where it landed: a flight of no length that takes a second.
    sprite.flight.from =
        sprite.flight.to = {to.x, to.y - m_splat.Height() / 2, m_splat.Width(), m_splat.Height()};
    sprite.flight.startMs = nowMs;
    sprite.flight.durationMs = kSplatMs;
    sprite.shown = sprite.flight.from;
    m_sprites.push_back(std::move(sprite));
    return true;
}

FlightRect TableMotion::Tick(int64_t nowMs) {
    FlightRect dirty;
    for (auto it = m_sprites.begin(); it != m_sprites.end();) {
        Sprite& sprite = *it;
        if (sprite.finished) {
            ++it;
            continue;
        }
        const bool done = FlightDone(sprite.flight, nowMs);
        const FlightRect now = FlightAt(sprite.flight, nowMs);
        const int margin = std::max(kDirtyMargin, sprite.reach);
        if (done && !sprite.keepLast) {
            dirty = UnionRect(dirty, sprite.shown, margin);
            it = m_sprites.erase(it);
            continue;
        }
        // The move is measured from the place last drawn, not from the last call, so the small
        // steps of a slow flight add up until they show. The end counts even if it is a tiny step,
        // so the sprite rests where its flight ends.
        if (done || MovedEnough(sprite.shown, now, 1)) {
            dirty = UnionRect(dirty, UnionRect(sprite.shown, now, margin));
            sprite.shown = now;
        }
        sprite.finished = done;
        ++it;
    }
    return dirty;
}

// Paints in the order the sprites were started, later ones on top, and takes the places Tick
// stored, so the picture agrees with the area Tick answered. A sprite still waiting for its start
// time is drawn too.
void TableMotion::Draw(Surface& window, int top) {
    for (const Sprite& sprite : m_sprites) {
        const FlightRect& r = sprite.shown;
        if (sprite.kind == Kind::Card) {
            m_view.Painter().DrawCard(window, sprite.card, r.x, r.y + top, true, kNoTint, 255);
        } else if (sprite.kind == Kind::Picture) {
            // The shadow goes down before the picture. Its soft border of m_shadowBlur is taken
            // off on both axes, then the offset moves it left and down.
            const DrawingToolkit& drawing = m_view.Drawing();
            if (sprite.shadow && !sprite.shadow->IsEmpty() && drawing.shadowsOn && !drawing.playoutGame)
                BlendRect(window, r.x - m_shadowBlur - m_shadowOffset,
                          r.y + top - m_shadowBlur + m_shadowOffset, *sprite.shadow);
            if (sprite.picture) BlendRect(window, r.x, r.y + top, *sprite.picture);
        } else {
            FillRect(window, r.x, r.y + top, r.width, 1, kZoomColour);
            FillRect(window, r.x, r.Bottom() - 1 + top, r.width, 1, kZoomColour);
            FillRect(window, r.x, r.y + top, 1, r.height, kZoomColour);
            FillRect(window, r.Right() - 1, r.y + top, 1, r.height, kZoomColour);
        }
    }
}

// A sprite that landed and waits for DropFinished no longer counts as running, though Shown still
// lists it.
bool TableMotion::IsRunning(const std::string& name) const {
    return std::any_of(m_sprites.begin(), m_sprites.end(),
                       [&](const Sprite& s) { return !s.finished && s.name == name; });
}

std::vector<FlightRect> TableMotion::Shown(const std::string& name) const {
    std::vector<FlightRect> shown;
    for (const Sprite& sprite : m_sprites)
        if (sprite.name == name) shown.push_back(sprite.shown);
    return shown;
}

bool TableMotion::AnyRunning() const {
    return std::any_of(m_sprites.begin(), m_sprites.end(), [](const Sprite& s) { return !s.finished; });
}

// Tick erases the other sprites as they end, so what goes here are those with keepLast, the played
// cards.
void TableMotion::DropFinished() {
    std::erase_if(m_sprites, [](const Sprite& s) { return s.finished; });
}

void TableMotion::RemoveAll() {
    m_sprites.clear();
}

// StartDeal ends its flights here and TablePainter::DealPlaces draws the landed backs here, so a
// back stays put when its flight ends.
FanPoint DealLanding(const TableView& view, Seat seat, int pass, int passes) {
    const SeatLayout& layout = view.Layout();
    const size_t s = size_t(WrapSeat(seat));
    const int cardWidth = view.GetGame().Deck().m_cardX;
    const int shift = DealPileShift(cardWidth, pass, passes);
    // East's hand lies against the right edge: its pile grows inwards from where a hidden
    // hand's second back lies.
    if (seat == kEast) return {layout.cardsLeft[s] + cardWidth / 4 - shift, layout.cardsTop[s]};
    return {layout.cardsLeft[s] + shift, layout.cardsTop[s]};
}

std::vector<FanPoint> CutFanOf(const TableView& view) {
    const Game& game = view.GetGame();
    const Deck& deck = game.Deck();
    const SeatLayout& layout = view.Layout();
    // The fan's base lies one card height and 30 scaled pixels above the top of South's hand.
    const int baseY = layout.cardsTop[kSouth] - deck.m_cardY - int(std::lround(30 * view.GfxScale()));
    // The arc grows with the cards, so the fan keeps its shape on a large table.
    const int arc = int(std::lround(100 * view.GfxScale()));
    return CutFan(view.m_windowPicture.Width(), deck.m_cardX, baseY, deck.GetCutCount(), arc);
}

void DrawCutFan(TableView& view, int shown) {
    const std::vector<FanPoint> fan = CutFanOf(view);
    const size_t count = shown < 0 ? fan.size() : std::min(fan.size(), size_t(shown));
    for (size_t i = 0; i < count; ++i)
        view.Painter().DrawCard(view.m_windowPicture, kNoCard, fan[i].x, fan[i].y, true, kNoTint, 255);
}

// Lies 3 pixels outside the card on each side: a card 80 by 110 at (100, 200) gets a frame 86 by
// 116 at (97, 197).
void DrawWinnerMark(Surface& surface, int x, int y, int width, int height) {
    StrokeRoundedRect(surface, x - 3, y - 3, width + 6, height + 6, 6, 3, kWinnerMark);
}

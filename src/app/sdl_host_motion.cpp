// The window's side of moving cards: starting sprites over the still table, ticking them every
// 10 ms while their caller waits, and showing only the part of the window that changed.
#include <algorithm>

#include "app/sdl_host.h"
#include "dialogs/menu_bar.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/table.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "platform/clock.h"
#include "platform/media/draw.h"
#include "sound/game_sound.h"
#include "view/flight.h"
#include "view/table_motion.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

constexpr int64_t kMotionTickMs = 10;
// The pause after each back while the fan for the cut spreads.
constexpr int64_t kCutSpreadStepMs = 10;

}  // namespace

// Takes an area in table coordinates, restores the still table there, lays the sprites over it and
// sends just that rectangle to the window. Does nothing without a window or a view, or while
// minimised.
void SdlHost::PresentArea(const FlightRect& area) {
    if (!m_window || !m_view || IsMainWindowMinimised()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    // A partial copy holds only if the rest of the window picture is current and of the window's
    // size. An open menu or box also forces a full Paint, since copying straight from the table's
    // picture would draw over it.
    const bool whole = m_needsPresent || m_view->NeedsPaint() || m_modal || (m_menu && m_menu->IsOpen()) ||
                       m_windowPicture.Width() != w || m_windowPicture.Height() != h;
    if (whole) {
        Paint();
        return;
    }
    const Surface& table = m_view->m_windowPicture;
    const int top = m_menu ? m_menu->Height() : 0;
    // Clips to what both the table and the window have, leaving room for the menu bar. With a bar
    // 20 high, an area from y -10 and 50 high becomes table rows 0 to 40, which are window rows 20
    // to 60.
    const int x0 = std::max(0, area.x), y0 = std::max(0, area.y);
    const int x1 = std::min({table.Width(), area.Right(), w}),
              y1 = std::min({table.Height(), area.Bottom(), h - top});
    if (x1 <= x0 || y1 <= y0) return;
    // The copy must come before the sprites: it wipes their old positions, and Draw then puts them
    // at the new ones.
    CopyRect(m_windowPicture, x0, y0 + top, table, x0, y0, x1 - x0, y1 - y0);
    if (m_motion) m_motion->Draw(m_windowPicture, top);

    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (!target) return;
    // Wraps the picture's own pixels without copying them, so freeing the SDL surface leaves the
    // picture intact. The row length of w * 4 bytes is right only because a picture of another
    // size went to Paint above.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(m_windowPicture.Data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_Rect rect{x0, y0 + top, x1 - x0, y1 - y0};
    // SDL writes the clipped result back into the destination rectangle, so the blit gets a copy
    // and rect stays whole for the update call.
    SDL_Rect dest = rect;
    SDL_BlitSurface(source, &rect, target, &dest);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurfaceRects(m_window, &rect, 1);
}

void SdlHost::EndMotionTick(const FlightRect& changed, int64_t& nextTick) {
    if (m_needsPresent || m_view->NeedsPaint())
        Paint();
    else if (changed.width > 0)
        PresentArea(changed);
    if (onMotionTick) onMotionTick();
    // The next tick is counted from the planned time, not from now, so drawing time does not slow
    // the pace: planned 1000 and finished at 1004 leaves 6 ms to sleep. Finished at 1025, the plan
    // restarts from 1025 and the missed ticks are dropped instead of being run in a burst.
    nextTick += kMotionTickMs;
    const int64_t wait = nextTick - TickCountMs();
    if (wait > 0)
        SleepMs(wait);
    else
        nextTick = TickCountMs();
}

void SdlHost::WaitForMotion(const std::string& name) {
    int64_t nextTick = TickCountMs();
    while (m_motion && m_motion->IsRunning(name) && !m_quitRequested) {
        PumpMessages();
        // Handling messages can remove the sprites, for instance by a resize, so the state is
        // tested again before ticking.
        if (!m_motion || !m_motion->IsRunning(name)) break;
        const FlightRect changed = m_motion->Tick(TickCountMs());
        EndMotionTick(changed, nextTick);
    }
    // What was left at its destination is drawn by the table from now on.
    if (m_motion) m_motion->DropFinished();
}

// Returns at once, with nothing drawn, while any sprite is still running or the window is
// minimised.
void SdlHost::AnimatePlay(Seat seat, int16_t slot, Card card) {
    if (!m_view || !m_motion || m_motion->AnyRunning() || IsMainWindowMinimised()) return;
    const double delay = m_view->GetGame().Engine().m_settings.m_delaySecs;
    // The layout the flight starts from is the one on the screen.
    m_view->PaintIfNeeded();
    if (!m_motion->StartPlay(seat, slot, card, TickCountMs(), delay)) return;
    // Marked only after the flight has started, so a refused start leaves no slot in flight. The
    // mark lasts just for the wait and goes back to -1 below.
    if (seat == kSouth) {
        m_view->m_southSlotInFlight = slot;
        m_view->RedrawTable();
    }
    Paint();
    WaitForMotion("Play");
    m_view->m_southSlotInFlight = -1;
    m_view->RedrawTable();
}

void SdlHost::AnimateTrick(Seat winner, Card card) {
    if (!m_view || !m_motion || IsMainWindowMinimised()) return;
    const double delay = m_view->GetGame().Engine().m_settings.m_delaySecs;
    // The count is compared after the wait, because a stopped sprite and a landed one both end
    // WaitForMotion in the same way.
    const int resets = m_motionResets;
    m_view->PaintIfNeeded();
    if (!m_motion->StartTrickToMiddle(winner, card, TickCountMs(), delay)) return;
    Paint();
    WaitForMotion("Trick");
    // A resize stopped the card: the box would start from a place no longer on the table.
    if (resets != m_motionResets || m_quitRequested) return;
    if (!m_motion->StartZoomToFace(winner, TickCountMs(), delay)) return;
    Paint();
    WaitForMotion("Zoom");
}

void SdlHost::MarkTrickWinner(Seat winner) {
    if (!m_view) return;
    m_view->m_markedWinner = winner;
    m_view->RedrawTable();
    Paint();
}

// Adds the backs one at a time when asked to, and otherwise goes straight to the final repaint.
// Both ways end with the count at -1, also when the spread is broken off.
void SdlHost::SpreadCut(bool gradually) {
    if (!m_view) return;
    Game& game = m_view->GetGame();
    const Table& table = game.Table();
    const Engine& engine = game.Engine();
    if (gradually && !IsMainWindowMinimised()) {
        m_view->m_cutFanShown = 0;
        m_view->RedrawTable();
        Paint();
        const std::vector<FanPoint> fan = CutFanOf(*m_view);
        const int cardWidth = game.Deck().m_cardX, cardHeight = game.Deck().m_cardY;
        for (size_t i = 0; i < fan.size(); ++i) {
            // Tested before each back because the sleep below handles messages, during which the
            // cut may be chosen or the game ended.
            if (!table.m_notSelected || engine.m_newGame || engine.m_shuttingDown || m_quitRequested) break;
            // One more back on the still table; a repaint meanwhile draws the same count.
            m_view->Painter().DrawCard(m_view->m_windowPicture, kNoCard, fan[i].x, fan[i].y, true, kNoTint,
                                       255);
            m_view->m_cutFanShown = int(i) + 1;
            // The margin is 10 on every side: a 71 by 96 card at 200, 150 shows the area from 190,
            // 140, sized 91 by 116.
            PresentArea({fan[i].x - 10, fan[i].y - 10, cardWidth + 20, cardHeight + 20});
            Sleep(kCutSpreadStepMs);
        }
    }
    m_view->m_cutFanShown = -1;
    m_view->RedrawTable();
    Paint();
}

void SdlHost::AnimateDeal(Seat dealer, int passes) {
    if (!m_view || !m_motion || m_motion->AnyRunning() || IsMainWindowMinimised() || passes <= 0) return;
    const Game& game = m_view->GetGame();
    const Engine& engine = game.Engine();
    const Players& players = game.Players();
    // Round the table from the dealer's left, the dealer last.
    std::vector<Seat> order;
    for (Seat seat = players.NextPlayer(dealer); int(order.size()) < players.GetNumPlaying();
         seat = players.NextPlayer(seat))
        order.push_back(seat);
    if (order.empty()) return;
    const int seats = int(order.size());
    // Cards are numbered in dealing order: card n goes to order[n % seats] in pass n / seats. With
    // 4 seats, card 6 goes to the third seat in the second pass, both counted from one.
    const int cards = passes * seats;
    const DealTiming timing = DealTimingFor(passes, seats, engine.m_settings.m_delaySecs);
    const int cardWidth = game.Deck().m_cardX, cardHeight = game.Deck().m_cardY;
    const int resets = m_motionResets;

    m_view->PaintIfNeeded();
    m_view->m_dealPasses = passes;
    m_view->m_dealLanded.fill(0);
    m_view->RedrawTable();
    Paint();
    const int64_t start = TickCountMs();
    int64_t nextTick = start;
    int left = 0, landed = 0;
    while (landed < cards) {
        PumpMessages();
        // A resize, a new game or the end of the program: the hands simply appear.
        if (resets != m_motionResets || m_quitRequested || engine.m_newGame || engine.m_redealHand ||
            engine.m_shuttingDown)
            break;
        const int64_t now = TickCountMs();
        FlightRect changed;
        // A back that landed joins its seat's pile on the still table, under the seat's frame.
        const int landedBefore = landed;
        // The count due comes from the elapsed time, so a late tick lands several cards at once
        // and none is lost.
        for (const int upTo = DealCardsLanded(timing, cards, now - start); landed < upTo; ++landed) {
            const Seat seat = order[size_t(landed % seats)];
            const FanPoint at = DealLanding(*m_view, seat, landed / seats, passes);
            ++m_view->m_dealLanded[size_t(seat)];
            changed = UnionRect(changed, {at.x, at.y, cardWidth, cardHeight}, 10);
        }
        if (landed != landedBefore) {
            // Painting the piles into the table's picture now lets the end of the tick show only
            // the changed area.
            m_view->RedrawTable();
            m_view->PaintIfNeeded();
        }
        // One that cannot fly (too many in the air) just lands on time.
        for (const int upTo = DealCardsLeft(timing, cards, now - start); left < upTo; ++left) {
            // After a stall, cards may be due to leave that have already landed. With left at 5,
            // landed at 8 and 10 due, cards 5 to 7 are skipped and 8 and 9 take off.
            if (left < landed) continue;
            // The start time is the planned one, not now, so a card launched late still keeps to
            // its landing time.
            m_motion->StartDeal(dealer, order[size_t(left % seats)], left / seats, passes,
                                start + left * timing.intervalMs, timing.flightMs);
        }
        changed = UnionRect(changed, m_motion->Tick(now));
        EndMotionTick(changed, nextTick);
    }
    // Also reached when the deal is broken off, so backs still in the air are removed before the
    // table returns to its normal drawing.
    if (m_motion) m_motion->RemoveAll();
    m_view->m_dealPasses = 0;
    m_view->m_dealLanded.fill(0);
    m_view->RedrawTable();
    Paint();
}

bool SdlHost::PiesFly() const {
    if (!m_view) return false;
    const Game& game = m_view->GetGame();
    return game.ViewOptions().m_viewAnimation && game.Engine().m_settings.m_delaySecs > 0;
}

// Runs in two waits, the flight and then the splat; a resize or quitting during the first cancels
// the second along with its sound.
void SdlHost::ThrowPie(Seat target) {
    if (!m_view || !m_motion || !PiesFly() || IsMainWindowMinimised()) return;
    Game& game = m_view->GetGame();
    const double delay = game.Engine().m_settings.m_delaySecs;
    const int resets = m_motionResets;
    m_view->PaintIfNeeded();
    if (!m_motion->StartPie(target, kSouth, TickCountMs(), delay)) return;
    Paint();
    WaitForMotion("Pie");
    if (resets != m_motionResets || m_quitRequested) return;
    if (!m_motion->StartSplat(target, TickCountMs())) return;
    const SoundOptions& sound = game.SoundOptions();
    // Muting drops only the sound; the splat is still shown.
    if (m_sound && !sound.IsAllSoundDisabled() && !sound.m_mutedForThisRun)
        m_sound->board.PlayFile("PieSplat", false);
    Paint();
    WaitForMotion("Splat");
}

// The "Last trick taken" window: the four cards of the last trick in their seats' places, who
// led it and who took it. It lies over the table without stopping the game.
#include <algorithm>

#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"
#include "view/table_painter.h"
#include "view/table_view.h"

// Draws straight onto the window picture, centred, with the box kept at or below coordinate 0 when
// it is larger than the picture. The function borrows the surface's font and puts it back at the
// end.
void TableView::DrawLastTrick() {
    const TrickRecord& field = m_game.TrickRecord();
    // The last finished trick is the one before the current round, capped at 13. In round 1 this
    // gives 0 and nothing is drawn; round 5 shows trick 4, and a counter of 15 still shows trick
    // 13.
    const int round = std::min<int>(field.GetRound() - 1, 13);
    if (round < 1) return;
    const Players& players = m_game.Players();
    Surface& view = m_windowPicture;
    const FontSpec saved = view.font;
    view.font = FontSpec{"Arial", ScaleFontSize(11, m_drawing.dpi) * m_gfxScale, true, false, false};
    const int lineHeight = TextHeight(view.font);
    const int cardW = m_game.Deck().m_cardX, cardH = m_game.Deck().m_cardY;

    const int gap = 8;
    // Three card columns and the four gaps around them. Cards 60 wide would need 212, so the
    // minimum of 220 applies and leaves room for the text.
    const int w = std::max(3 * cardW + 4 * gap, 220);
    const int cardsTop = lineHeight + 2 * gap;
    const int cardsHeight = 2 * cardH + cardH / 2;
    const int h = cardsTop + cardsHeight + 3 * lineHeight + 4 * gap + lineHeight;
    const int x = std::max(0, view.Width() / 2 - w / 2);
    const int y = std::max(0, view.Height() / 2 - h / 2);

    if (m_drawing.shadowsOn) m_drawing.DrawShadow(view, x, y, w, h, 8, 0);
    FillRect(view, x, y, w, h, Rgb(0, 64, 32));
    for (int edge = 0; edge < 2; ++edge) {
        const Colour c = edge == 0 ? kWhite : Rgb(192, 160, 64);
        DrawLine(view, x + edge, y + edge, x + w - 1 - edge, y + edge, c);
        DrawLine(view, x + w - 1 - edge, y + edge, x + w - 1 - edge, y + h - 1 - edge, c);
        DrawLine(view, x + w - 1 - edge, y + h - 1 - edge, x + edge, y + h - 1 - edge, c);
        DrawLine(view, x + edge, y + h - 1 - edge, x + edge, y + edge, c);
    }
    const std::string title = "Last trick was";
    DrawText(view, x + w / 2 - TextWidth(view, title) / 2, y + gap, title, kWhite);

    // Each seat's card where that seat sits: North above, South below, West and East between.
    const int middleX = x + w / 2 - cardW / 2;
    const int top = y + cardsTop;
    // West and East start halfway between the North and South rows. With cards 96 high the rows
    // begin at 0, 72 and 144, so South ends at 240, which is the 2.5 card heights reserved in
    // cardsHeight.
    const struct {
        Seat seat;
        int cx, cy;
    } kPlaces[] = {
        {kNorth, middleX, top},
        {kWest, x + gap, top + cardH * 3 / 4},
        {kEast, x + w - gap - cardW, top + cardH * 3 / 4},
        {kSouth, middleX, top + cardH * 3 / 2},
    };
    for (const auto& place : kPlaces) {
        if (players.IsNotPlaying(place.seat)) continue;
        const Card card = field.GetHistory(round, place.seat);
        if (card != kNoCard) m_painter->DrawCard(view, card, place.cx, place.cy, false, kNoTint, 255);
    }

    const Seat leader = field.GetLeader(round), winner = field.GetWinner(round);
    int ty = top + cardsHeight + gap;
    // A leader or winner that is no valid seat shows as "?", and the players are not asked for its
    // name.
    const auto name = [&](Seat seat) { return ValidSeat(seat) ? players.GetName(seat) : std::string("?"); };
    DrawText(view, x + gap * 2, ty, "Led by: " + name(leader), kWhite);
    ty += lineHeight + 2;
    DrawText(view, x + gap * 2, ty, "Taken by: " + name(winner), Rgb(255, 255, 160));
    ty += lineHeight + gap;

    // The OK button; any click or key closes the window.
    const int bw = 70, bh = lineHeight + 8;
    // The button ends lineHeight + 6 pixels above the bottom of the box, so a change to the text
    // steps above must be matched in h.
    const int bx = x + w / 2 - bw / 2;
    FillRect(view, bx, ty, bw, bh, Rgb(192, 160, 64));
    DrawLine(view, bx, ty, bx + bw - 1, ty, kWhite);
    DrawLine(view, bx, ty, bx, ty + bh - 1, kWhite);
    DrawText(view, bx + bw / 2 - TextWidth(view, "OK") / 2, ty + 4, "OK", kBlack);
    view.font = saved;
}

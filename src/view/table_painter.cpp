/*
 * Paints the hands, the trick and the seats' frames or labels into the window picture, from the
 * state of the game and the view's layout. Working out places is kept apart from drawing:
 * HandPlaces chooses between deal piles, South's row, open rows and hidden backs, and DrawCards,
 * the passed cards note and TableMotion all use its answer. DrawSeat does one seat, cards first
 * and then frame or label, and DrawTrick the middle. Cards pass through DrawCard, which reuses one
 * card buffer in the view; fonts changed for measuring or drawing are put back afterwards.
 */
#include "view/table_painter.h"
#include "ai/roster.h"
#include "game/statistics.h"

#include <algorithm>
#include <array>
#include <optional>

#include "ai/toolkit.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "rules/scorecard.h"
#include "view/table_layout.h"
#include "view/table_motion.h"
#include "view/table_view.h"
#include "view/text_helpers.h"

namespace {

constexpr Colour kHintTint = Rgb(255, 255, 97);
constexpr Colour kDimFace = Rgb(64, 64, 64);
constexpr Colour kTurnRing = Rgb(255, 236, 64);
// Of 255, so a dimmed card keeps two thirds of itself (170 / 255) and takes one third from the
// bare table.
constexpr int kDimOpacity = 170;

bool InState(const Game& game, GameState state) {
    return game.Engine().IsState(state);
}

}  // namespace

// Cuts the setup text at '-' or '(', whichever comes first: "Abc-3(x)" gives "Abc". A mark that is
// missing gives npos, the largest value, so the minimum still picks the other one, and with
// neither the whole text is kept.
std::string SeatPersonalityName(std::string_view setup) {
    const size_t dash = setup.find('-');
    const size_t paren = setup.find('(');
    return std::string(setup.substr(0, std::min(dash, paren)));
}

std::string SeatFaceName(const Game& game, Seat seat) {
    if (seat == kSouth) {
        // The profile's portrait: a personality's face, or the player's own picture kept under
        // the profile's name.
        const Players& players = game.Players();
        // The tests go from the most particular to the most general: own picture, chosen name,
        // then the roster's name for the number. Where no name is found the answer is
        // "Unknown.gif", so the caller gets a file name in each case.
        const int16_t picture = players.GetPicture(kSouth);
        if (picture == kCustomPortrait) return players.GetMyOfflineName() + ".gif";
        const std::string& chosen = players.GetSouthPicName();
        if (!chosen.empty() && chosen != "<custom>") return SafeFileStem(chosen) + ".gif";
        const std::string name = game.Roster().GetName(picture);
        return name.empty() ? "Unknown.gif" : SafeFileStem(name) + ".gif";
    }
    if (seat < 0 || seat >= kSeats) return "Unknown.gif";
    const std::string name = SeatPersonalityName(game.Players().m_seatSetup[size_t(seat)]);
    return name.empty() ? "Unknown.gif" : name + ".gif";
}

TablePainter::TablePainter(TableView& view) : m_view(view), m_game(view.GetGame()) {}

// Compares the first word only, and as a whole: "Master 2" is red, and "Grandmaster" isn't taken
// for "Master". Other words, such as the "Robot" that DrawPlayerFrame passes for the seats besides
// South, end at the blue.
Colour TablePainter::GetRatingColor(std::string_view ratingClass) {
    const std::string_view first = ratingClass.substr(0, ratingClass.find(' '));
    if (first == "Grandmaster") return kBlack;
    if (first == "Master") return Rgb(192, 0, 0);
    if (first == "Expert") return Rgb(128, 0, 128);
    if (first == "Specialist") return Rgb(192, 0, 192);
    if (first == "Professional") return Rgb(128, 64, 0);
    if (first == "Challenger") return Rgb(255, 255, 128);
    if (first == "Apprentice" || first == "Novice") return Rgb(255, 255, 200);
    return Rgb(64, 64, 255);
}

// --- One card ---

void TablePainter::DrawCard(Surface& surface, Card card, int x, int y, bool shadow, Colour tint,
                            int opacity) {
    // Three cases: 0 to 51 is a face, kCardOutline four lines in the tint colour, and other
    // values, kNoCard among them, the deck's back. Opacity counts only for faces, and `shadow`
    // only for backs; a face's shadow follows the drawing option alone.
    const Deck& deck = m_game.Deck();
    const DrawingToolkit& drawing = m_view.Drawing();
    Surface& m_cardPicture = m_view.m_cardPicture;
    if (card >= 0 && card <= 51) {
        const int cX = deck.m_cardX, cY = deck.m_cardY;
        if (m_cardPicture.Width() != cX || m_cardPicture.Height() != cY) m_cardPicture.Resize(cX, cY);
        // The sheet holds ranks side by side and suits below each other: at 80 by 110 pixels a
        // card with CardRank 3 and CardSuit 2 is cut from x = 240, y = 220.
        CopyRect(m_cardPicture, 0, 0, m_view.m_cardFaces, CardRank(Card(card)) * cX,
                 CardSuit(Card(card)) * cY, cX, cY);
        m_cardPicture.SetHasAlpha(m_view.m_cardFaces.HasAlpha());
        if (opacity < 255) {
            // Faded against the bare table, never against what is already drawn there, and
            // keeping the card's own shape.
            const int op = std::max(0, opacity);
            const Surface& table = m_view.m_tableBuffer;
            for (int j = 0; j < cY; ++j) {
                uint32_t* row = m_cardPicture.Row(j);
                for (int i = 0; i < cX; ++i) {
                    const uint32_t ca = row[i] >> 24;
                    // The table pixel is made opaque, then scaled by the card's own alpha, so
                    // outside the rounded corner (alpha 0) it adds nothing. With op 170 the sum
                    // below is 170 parts card and 85 parts table.
                    const uint32_t under = ScalePixel(table.Pixel(x + i, y + j) | 0xFF000000u, ca);
                    row[i] = ScalePixel(row[i], uint32_t(op)) + ScalePixel(under, uint32_t(255 - op));
                }
            }
        }
        // Comes after the fading, so the tint isn't faded with the card. It takes 64 of 255 parts,
        // about a quarter, and is scaled by the alpha so that clear corners stay clear.
        if (tint != kNoTint && drawing.shadowsOn) {
            const uint32_t t = Premultiply(tint);
            for (int j = 0; j < cY; ++j) {
                uint32_t* row = m_cardPicture.Row(j);
                for (int i = 0; i < cX; ++i) {
                    const uint32_t ca = row[i] >> 24;
                    row[i] = ScalePixel(row[i], 255 - 64) + ScalePixel(ScalePixel(t, ca), 64);
                }
            }
        }
        m_view.m_cardRoundness = drawing.BlitRoundedCard(surface, m_cardPicture, x, y,
                                                         drawing.shadowsOn ? 8 : 0, m_view.m_cardRoundness);
    } else if (card == kCardOutline) {
        const int w = deck.m_cardX, h = deck.m_cardY;
        DrawLine(surface, x, y, x + w, y, tint);
        DrawLine(surface, x + w, y, x + w, y + h, tint);
        DrawLine(surface, x + w, y + h, x, y + h, tint);
        DrawLine(surface, x, y + h, x, y, tint);
    } else {
        const Surface* back = &m_view.m_deckBack;
        Surface tinted;
        if (shadow && tint != kNoTint && drawing.shadowsOn && !drawing.playoutGame) {
            // The tint is worked into a copy, because m_deckBack serves the next backs as well.
            tinted = *back;
            const uint32_t t = Premultiply(tint);
            for (int j = 0; j < tinted.Height(); ++j) {
                uint32_t* row = tinted.Row(j);
                for (int i = 0; i < tinted.Width(); ++i)
                    row[i] = ScalePixel(row[i], 255 - 64) + ScalePixel(ScalePixel(t, row[i] >> 24), 64);
            }
            back = &tinted;
        }
        drawing.BlitRoundedCard(surface, *back, x, y, shadow ? 8 : 0, m_view.m_cardRoundness);
    }
}

// --- Hands ---

bool TablePainter::IsHandFaceUp(Seat seat) const {
    const Hands& hand = m_game.Hands();
    return seat == kSouth || hand.m_viewCards || (seat == kNorth && hand.m_viewPartnersCards);
}

// A popped up card rises by the full lift and a highlighted one by a quarter, and the first wins
// if both hold: at scale 1.5 that is 24 and 6 pixels.
int TablePainter::SouthCardLift(int slot) const {
    const Hands& hand = m_game.Hands();
    const Card c = hand.GetCard(kSouth, slot);
    const int full = RoundToInt(16 * m_game.Deck().m_scaleFactor);
    if (c != kNoCard && hand.GetPopupStatus(c)) return full;
    if (slot == hand.m_highLight) return full / 4;
    return 0;
}

bool TablePainter::SouthCardDimmed(int slot) const {
    const Engine& engine = m_game.Engine();
    // Dimming is for following to a trick that another seat leads. When South leads, no card is
    // dimmed, and IsValidPlay is asked only for a slot that holds a card.
    if (!engine.IsState(GameState::NewTrick)) return false;
    if (!m_game.ViewOptions().m_dimInvalid || engine.AnyPlayout()) return false;
    if (m_game.TrickRecord().TrickLeader() == kSouth) return false;
    return m_game.Hands().CardExists(kSouth, slot) && !m_game.Table().IsValidPlay(slot, kSouth, false);
}

std::vector<CardPlace> TablePainter::HandPlaces(Seat seat) const {
    if (m_game.Players().IsNotPlaying(seat) || m_game.Engine().m_replayToRound) return {};
    // The deal comes before the test for South, so while it runs South's hand also shows as backs
    // piling up.
    if (m_view.m_dealPasses > 0) return DealPlaces(seat);
    if (seat == kSouth) return SouthPlaces();
    return IsHandFaceUp(seat) ? FaceUpPlaces(seat) : HiddenPlaces(seat);
}

void TablePainter::DrawCards(Seat seat) {
    if (seat == kSouth && !m_game.Players().IsNotPlaying(seat)) DrawPassedCardsNote();
    for (const CardPlace& place : HandPlaces(seat)) {
        // TableMotion draws the flying card. Its place was still counted in HandPlaces, so the
        // rest of the hand doesn't close up meanwhile.
        if (seat == kSouth && place.slot == m_view.m_southSlotInFlight) continue;
        DrawCard(m_view.m_windowPicture, place.card, place.x, place.y, true, place.tint, place.opacity);
    }
}

std::vector<CardPlace> TablePainter::SouthPlaces() const {
    std::vector<CardPlace> places;
    const Hands& hand = m_game.Hands();
    const Deck& deck = m_game.Deck();
    const SeatLayout& layout = m_view.Layout();
    const AiToolkit& ai = m_game.AiToolkit();
    const bool high = m_game.Scorecard().m_sortHigh;
    int v = 0;
    for (int i = 0; i < kSlots; ++i) {
        // With m_sortHigh the slots are read from the last to the first, and v counts only the
        // cards found, so empty slots leave no gap.
        const int slot = high ? kSlots - 1 - i : i;
        const Card c = hand.GetCard(kSouth, slot);
        if (c == kNoCard) continue;
        CardPlace place;
        place.card = c;
        place.slot = slot;
        place.x = layout.cardsLeft[kSouth] + RoundToInt(v * deck.m_cardX * deck.m_cardXPercent);
        place.y = layout.cardsTop[kSouth] - SouthCardLift(slot);
        if (ai.Hints().m_shown && ai.Hints().m_cards.find(CardName(c)) != std::string::npos)
            place.tint = kHintTint;
        place.opacity = SouthCardDimmed(slot) ? kDimOpacity : 255;
        places.push_back(place);
        ++v;
    }
    return places;
}

std::vector<CardPlace> TablePainter::FaceUpPlaces(Seat seat) const {
    std::vector<CardPlace> places;
    const Hands& hand = m_game.Hands();
    const Deck& deck = m_game.Deck();
    const SeatLayout& layout = m_view.Layout();
    const int cX = deck.m_cardX, cY = deck.m_cardY;
    // The step across lies halfway between m_cardXPercent and a quarter: 0.45 gives 0.35, so 28
    // pixels for a card 80 wide.
    const double s = (deck.m_cardXPercent - 0.25) / 2 + 0.25;
    const double across = cX * s;
    const double down = cY * deck.m_cardYPercent;
    const int textX = TextHeight(m_view.m_windowPicture);
    const Players& players = m_game.Players();

    // Rows are counted from 1, since the first card opens one: no suit equals kNone.
    int r = 0, c = 0, suit = kNone, runInSuit = 0;
    std::array<int, 4> placedOfSuit{};
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card card = hand.GetCard(seat, slot);
        if (card == kNoCard) continue;
        const int cardSuit = CardSuit(card);
        // A new row at each change of suit and after eight cards of one suit.
        if (cardSuit != suit || runInSuit == 8) {
            ++r;
            runInSuit = 0;
            c = 0;
            // East's rows are filled towards the right edge, with c counting down to 0. For ten
            // cards of a suit the first row starts at min(7, 9) = 7 and the second at min(7, 10 -
            // 1 - 8) = 1, so both end at the edge.
            if (seat == kEast)
                c = std::min(7, hand.SuitCount(seat, Suit(cardSuit)) - 1 - placedOfSuit[size_t(cardSuit)]);
        } else {
            c += seat == kEast ? -1 : 1;
        }
        suit = cardSuit;
        ++runInSuit;
        ++placedOfSuit[size_t(cardSuit)];

        CardPlace place;
        place.card = card;
        place.slot = slot;
        if (seat == kWest) {
            place.x = layout.cardsLeft[kWest] + RoundToInt(c * across);
            place.y = layout.cardsTop[kWest] - cY / 2 + RoundToInt(r * down);
        } else if (seat == kEast) {
            // Here c counts from the right: at 0 the card's right side is 12 pixels from the
            // window's edge.
            place.x = m_view.m_windowPicture.Width() - 12 - cX - RoundToInt(c * across);
            place.y = layout.cardsTop[kEast] - cY / 2 + RoundToInt(r * down);
        } else {
            place.x = layout.faceX[kNorth] + RoundToInt(c * across);
            if (hand.m_viewCards || hand.m_viewPartnersCards || !players.m_viewFaces)
                place.y = layout.cardsTop[kNorth] + textX + RoundToInt(r * down);
            else
                place.y = std::max(2, layout.cardsTop[kNorth] + 18 + RoundToInt(r * down));
        }
        places.push_back(place);
    }
    return places;
}

std::vector<CardPlace> TablePainter::HiddenPlaces(Seat seat) const {
    std::vector<CardPlace> places;
    // The number only decides between no back, one and two, so a hand of thirteen looks like one
    // of two.
    const int n = m_game.Hands().CountCards(seat);
    const SeatLayout& layout = m_view.Layout();
    const int x = layout.cardsLeft[size_t(seat)], y = layout.cardsTop[size_t(seat)];
    const int backWidth = m_view.m_deckBack.IsEmpty() ? m_game.Deck().m_cardX : m_view.m_deckBack.Width();
    // Slot -2 is none of the hand's slots, which count from 0, as a hidden back stands for no
    // known card.
    const CardPlace first{kNoCard, -2, x, y, kNoTint, 255};
    const CardPlace second{kNoCard, -2, x + backWidth / 4, y, kNoTint, 255};
    // North lays its right-hand back first, so the left one covers it.
    if (seat == kNorth) {
        if (n >= 2) places.push_back(second);
        if (n >= 1) places.push_back(first);
    } else {
        if (n >= 1) places.push_back(first);
        if (n >= 2) places.push_back(second);
    }
    return places;
}

std::vector<CardPlace> TablePainter::DealPlaces(Seat seat) const {
    std::vector<CardPlace> places;
    const int passes = m_view.m_dealPasses;
    const int landed = std::min(m_view.m_dealLanded[size_t(WrapSeat(seat))], passes);
    for (int pass = 0; pass < landed; ++pass) {
        const FanPoint at = DealLanding(m_view, seat, pass, passes);
        places.push_back({kNoCard, -2, at.x, at.y, kNoTint, 255});
    }
    return places;
}

TablePainter::PassedNote TablePainter::PassedCardsNote() const {
    PassedNote note;
    const Hands& hand = m_game.Hands();
    const Engine& engine = m_game.Engine();
    // An answer without lines means nothing to draw; DrawPassedCardsNote tests just that.
    if (!hand.m_viewCards && !hand.m_viewPartnersCards) return note;
    std::string first = engine.m_passedCards, second = engine.m_passedCards2;
    if (first.empty()) std::swap(first, second);
    if (first.empty()) return note;
    Surface& view = m_view.m_windowPicture;
    const FontSpec saved = view.font;
    // DrawPassedCardsNote sets the same size; if the two differed, the lines would be wrapped and
    // placed by another font than the one drawn.
    view.font.size = std::max(4.0, view.font.size - 3);
    note.lineHeight = TextHeight(view);
    const SeatLayout& layout = m_view.Layout();
    const TablePieces pieces = m_view.Pieces();
    note.x = 4;
    note.y = std::max(4 + m_view.m_trickCardPicture.Height(), pieces.scorepad.y + pieces.scorepad.h) + 5;
    const int room = std::max(60, layout.faceX[kNorth] - note.x - 6);
    for (const std::string& text : {first, second}) {
        if (text.empty()) continue;
        for (const std::string& line : LineWrapText(view, text, room)) {
            note.lines.push_back(line);
            // The extra pixel is for the dark copy of the text, drawn one pixel to the right.
            note.width = std::max(note.width, TextWidth(view, line) + 1);
        }
    }
    // Put back before the loop below, because HandPlaces and TakenLabelRect measure the window's
    // font for North, and the smaller one would move their places.
    view.font = saved;
    // Under the scorepad when the felt is free there, else in the nearest free felt: never over
    // a seat's cards or frame.
    std::vector<TableRect> keepClear{pieces.scorepad, pieces.trickcard, pieces.hintBar};
    const Deck& deck = m_game.Deck();
    for (Seat seat : AllSeats()) {
        keepClear.push_back(pieces.frames[size_t(seat)]);
        keepClear.push_back(TakenLabelRect(seat));
        for (const CardPlace& place : HandPlaces(seat))
            keepClear.push_back({place.x, place.y, deck.m_cardX, deck.m_cardY});
    }
    const int W = view.Width(), H = view.Height();
    if (const std::optional<TableRect> place =
            PlacePrompt(note.x, note.width, note.Height(), {note.y}, keepClear, W, H, std::max(4, W / 160))) {
        note.x = place->x;
        note.y = place->y;
    }
    return note;
}

void TablePainter::DrawPassedCardsNote() {
    const PassedNote note = PassedCardsNote();
    if (note.lines.empty()) return;
    Surface& view = m_view.m_windowPicture;
    const FontSpec saved = view.font;
    view.font.size = std::max(4.0, view.font.size - 3);
    for (size_t i = 0; i < note.lines.size(); ++i) {
        const int y = note.y + int(i) * note.lineHeight;
        DrawText(view, note.x + 1, y, note.lines[i], Rgb(0, 0, 128));
        DrawText(view, note.x, y - 1, note.lines[i], Rgb(255, 255, 0));
    }
    view.font = saved;
}

// --- The trick ---

void TablePainter::DrawTrick() {
    const TrickRecord& field = m_game.TrickRecord();
    if (!field.GetView() || m_game.Engine().m_replayToRound) return;
    const SeatLayout& layout = m_view.Layout();
    // Drawn from the leader on, wrapping round the table, so a later card covers an earlier one
    // where they overlap.
    const Seat leader = WrapSeat(field.TrickLeader());
    for (int i = 0; i < kSeats; ++i) {
        const Seat seat = WrapSeat(leader + i);
        const Card card = field.GetCard(seat);
        if (card == kNoCard) continue;
        int x = layout.trickLeft, y = layout.trickTop;
        if (seat == kSouth) y += layout.trickYOffset;
        if (seat == kWest) x -= layout.trickXOffset;
        if (seat == kNorth) y -= layout.trickYOffset;
        if (seat == kEast) x += layout.trickXOffset;
        DrawCard(m_view.m_windowPicture, card, x, y, true, kNoTint, 255);
    }
    // On top of the cards after it, so the whole frame shows.
    const Seat marked = m_view.m_markedWinner;
    // Without a card of that seat in the trick there is nothing to mark, so no empty frame
    // appears.
    if (marked >= 0 && marked < kSeats && field.GetCard(marked) != kNoCard) {
        int x = layout.trickLeft, y = layout.trickTop;
        if (marked == kSouth) y += layout.trickYOffset;
        if (marked == kWest) x -= layout.trickXOffset;
        if (marked == kNorth) y -= layout.trickYOffset;
        if (marked == kEast) x += layout.trickXOffset;
        DrawWinnerMark(m_view.m_windowPicture, x, y, m_game.Deck().m_cardX, m_game.Deck().m_cardY);
    }
}

// --- Seats ---

void TablePainter::DrawSeat(Seat seat) {
    if (InState(m_game, GameState::Startup) || InState(m_game, GameState::StartupDone)) return;
    DrawCards(seat);
    const Players& players = m_game.Players();
    if (players.IsNotPlaying(seat)) return;
    const bool frameOn = seat == kSouth ? players.m_viewAvatar : players.m_viewFaces;
    if (!frameOn) return;
    // With the hands face up the seat is named by its points label instead of its frame.
    if (const TableRect label = TakenLabelRect(seat); !label.Empty()) {
        DrawTakenLabel(seat, label);
        return;
    }
    const SeatLayout& layout = m_view.Layout();
    const DrawingToolkit& drawing = m_view.Drawing();
    const int x = layout.faceX[size_t(seat)], y = layout.faceY[size_t(seat)];
    if (drawing.shadowsOn && !drawing.playoutGame)
        drawing.DrawShadow(m_view.m_windowPicture, x, y, m_view.m_framePicture.Width(),
                           m_view.m_framePicture.Height(), 8, 0);
    DrawPlayerFrame(seat, m_view.m_windowPicture, x, y);
    // The ring covers the frame's outer edge, so it must come after it.
    if (IsOnTurn(seat)) DrawTurnRing(x, y);
}

bool TablePainter::IsOnTurn(Seat seat) const {
    // The indicator's position counts only in these two states; in the others no seat gets the
    // ring, whatever position it holds.
    if (!InState(m_game, GameState::NewTrick) && !InState(m_game, GameState::NewPass)) return false;
    return seat == m_game.TurnIndicator().GetPosition();
}

void TablePainter::DrawTurnRing(int x, int y) {
    // A bright band round the frame: whose turn it is shows at a glance, South's own included.
    Surface& view = m_view.m_windowPicture;
    const int w = m_view.m_framePicture.Width(), h = m_view.m_framePicture.Height();
    const int band = std::max(2, RoundToInt(3 * m_view.GfxScale()));
    FillRect(view, x, y, w, band, kTurnRing);
    FillRect(view, x, y + h - band, w, band, kTurnRing);
    FillRect(view, x, y, band, h, kTurnRing);
    FillRect(view, x + w - band, y, band, h, kTurnRing);
}

TableRect TablePainter::TakenLabelRect(Seat seat) const {
    const Players& players = m_game.Players();
    const Hands& hand = m_game.Hands();
    const bool frameOn = seat == kSouth ? players.m_viewAvatar : players.m_viewFaces;
    // The same test as IsHandFaceUp but without South, whose frame stays. The empty answer tells
    // DrawSeat to draw the frame instead.
    const bool faceUp = (seat != kSouth && hand.m_viewCards) || (seat == kNorth && hand.m_viewPartnersCards);
    if (players.IsNotPlaying(seat) || !frameOn || !faceUp) return {};
    const Deck& deck = m_game.Deck();
    const SeatLayout& layout = m_view.Layout();
    DrawingToolkit& drawing = m_view.Drawing();
    const int labelHeight = drawing.GetBrassButtonHeight(7);
    const int labelWidth = drawing.GetBrassButtonWidth(7);
    const int step = RoundToInt(deck.m_cardY * deck.m_cardYPercent);
    // `bottom` starts as the top of the first open row: the sums repeat those of FaceUpPlaces with
    // r = 1 and must change with them, or the label would cover the cards or drift from them.
    // East's label ends 12 pixels from the right edge, as its cards do.
    int bottom = 0, left = 0;
    if (seat == kNorth) {
        bottom = layout.cardsTop[kNorth] + TextHeight(m_view.m_windowPicture) + step;
        left = layout.faceX[kNorth] + 1;
    } else {
        bottom = layout.cardsTop[size_t(seat)] - deck.m_cardY / 2 + step;
        left = seat == kEast ? m_view.m_windowPicture.Width() - 12 - labelWidth
                             : layout.cardsLeft[size_t(seat)] + 1;
    }
    return {left, bottom - 4 - labelHeight, labelWidth, labelHeight};
}

void TablePainter::DrawTakenLabel(Seat seat, const TableRect& label) {
    const std::string text =
        TakenLabelText(m_game.Players().GetName(seat), m_game.Scorecard().GetHandPoints(seat));
    m_view.Drawing().DrawBrassButton(m_view.m_windowPicture, label.x, label.y, text, 7, -2, false, -2,
                                     "Arial");
}

void TablePainter::DrawPlayerFrame(Seat seat, Surface& surface, int x, int y, int,
                                   const std::string& nameOverride) {
    // Two tests of the seat number: 0 to 19 takes the margins at the table's scale, while dimming,
    // balloon and dealer's tab need one of the four seats.
    const bool onTable = seat >= 0 && seat < 20;
    const float scale = onTable ? m_view.GfxScale() : 1.0f;
    const Surface& frame = m_view.m_framePicture;
    const int fW = frame.Width(), fH = frame.Height();
    const int m = onTable ? RoundToInt(8 * scale) : 8;

    const std::array<std::pair<int, int>, 4> corners{
        {{x, y}, {x + fW - 1, y}, {x, y + fH - 1}, {x + fW - 1, y + fH - 1}}};
    // Read before the frame goes down and written back last, so the corner pixels keep the
    // background and whatever is drawn between can't fill them.
    std::array<uint32_t, 4> savedCorners{};
    for (size_t i = 0; i < 4; ++i)
        savedCorners[i] = surface.Pixel(corners[i].first, corners[i].second);

    BlendRect(surface, x, y, frame);

    // A seat outside the four borrows the face of seat 0, and its name too unless nameOverride
    // gives one.
    const Seat faceSeat{seat >= 0 && seat < kSeats ? seat : 0};
    const Surface& face =
        m_view.IsSmiling(faceSeat) ? m_view.m_happyFaces[size_t(faceSeat)] : m_view.m_faces[size_t(faceSeat)];
    // A missing face counts as a square as wide as the frame's inside, so the dimming and the name
    // still get a sensible place.
    const int faceW = face.IsEmpty() ? fW - 2 * m : face.Width();
    const int faceH = face.IsEmpty() ? fW - 2 * m : face.Height();
    BlendRect(surface, x + m, y + m, face);

    const Engine& engine = m_game.Engine();
    const bool tableSeat = seat >= 0 && seat < kSeats;
    if (tableSeat && m_game.ViewOptions().m_dimFaces && seat != m_game.TurnIndicator().GetPosition() &&
        !engine.AnyPlayout())
        BlendFill(surface, x + m, y + m, faceW, faceH, kDimFace, 128);

    // The name on the frame's plate.
    const std::string name = !nameOverride.empty() ? nameOverride : m_game.Players().GetName(faceSeat);
    const Colour colour = GetRatingColor(seat == kSouth ? SeatRating(m_game, kSouth) : "Robot");
    const FontSpec saved = surface.font;
    surface.font = m_view.m_windowPicture.font;
    surface.font.bold = true;
    const int top = y + m + faceH + RoundToInt(1 * scale);
    const int bottom = y + fH - m + RoundToInt(4 * scale);
    const int left = x + m, width = fW - 2 * m;
    std::string shown = name;
    // Shortened from the end until it fits; one byte is kept, so the loop ends even on a very
    // narrow frame.
    while (shown.size() > 1 && TextWidth(surface, shown) > width)
        shown.pop_back();
    const int textY = top + (bottom - top - TextHeight(surface)) / 2;
    DrawText(surface, left + (width - TextWidth(surface, shown)) / 2, textY, shown, colour);
    surface.font = saved;

    if (tableSeat && seat == m_game.Players().m_taunting && seat != kSouth && m_game.Players().m_viewFaces)
        DrawTauntBalloon(surface, RoundToInt(x + m + 0.85 * fW - 21), y + m);
    if (tableSeat) DrawDealerTab(seat, surface, x, y, m);

    for (size_t i = 0; i < 4; ++i)
        surface.SetPixel(corners[i].first, corners[i].second, savedCorners[i]);
}

void TablePainter::DrawTauntBalloon(Surface& surface, int d, int f) {
    // The inside is filled first, then the outline goes through twelve points of which the last
    // repeats the first, which closes it.
    FillRect(surface, d + 1, f + 1, 21, 15, kWhite);
    const std::array<std::pair<int, int>, 12> outline{{{d + 2, f},
                                                       {d + 20, f},
                                                       {d + 22, f + 2},
                                                       {d + 22, f + 14},
                                                       {d + 20, f + 16},
                                                       {d + 11, f + 16},
                                                       {d + 5, f + 22},
                                                       {d + 8, f + 16},
                                                       {d + 2, f + 16},
                                                       {d, f + 14},
                                                       {d, f + 2},
                                                       {d + 2, f}}};
    for (size_t i = 0; i + 1 < outline.size(); ++i)
        DrawLine(surface, outline[i].first, outline[i].second, outline[i + 1].first, outline[i + 1].second,
                 kBlack);
    // The white lines come after the outline, as they open its lower edge from d + 8 to d + 11 and
    // so join the tail to the balloon.
    const int ends[] = {12, 11, 10, 9};
    for (int k = 0; k < 4; ++k)
        DrawLine(surface, d + 8, f + 15 + k, d + ends[k], f + 15 + k, kWhite);
    DrawLine(surface, d + 7, f + 19, d + 8, f + 19, kWhite);
}

// Only 1 takes the singular: 0 gives "(took 0 points)".
std::string TablePainter::TakenLabelText(const std::string& name, int points) {
    return name + " (took " + std::to_string(points) + (points == 1 ? " point)" : " points)");
}

// Empty means no tab: for a seat that doesn't deal, and for all seats while a trick is on. The "D"
// only tells DrawDealerTab which kind to draw; it puts the dealer picture there.
std::string TablePainter::DealerTabText(Seat seat) const {
    const Engine& engine = m_game.Engine();
    if (m_game.Players().IsNotPlaying(seat) || engine.IsState(GameState::NewTrick)) return "";
    if (seat != m_game.Players().GetDealer()) return "";
    return engine.IsState(GameState::NewHand) && m_game.Deck().m_shuffling ? "Dealing" : "D";
}

void TablePainter::DrawDealerTab(Seat seat, Surface& surface, int x, int y, int m) {
    const std::string tab = DealerTabText(seat);
    if (tab.empty()) return;
    const bool dealing = tab == "Dealing";
    const float scale = m_view.GfxScale();
    const Surface& icon = m_view.m_dealerPicture;
    const int iconW = icon.Width(), iconH = icon.Height();
    const int R = x + m_view.m_framePicture.Width() - m;
    const int f = y + m;
    const int e = f + iconH;
    const FontSpec saved = surface.font;
    surface.font = m_view.m_windowPicture.font;
    const int w = TextWidth(surface, "Dealing");
    // The tab is laid out from its right edge R leftwards. With R = 212 and scale 1, an icon 16
    // wide gives left = 194 and starts at 195; a text 40 wide gives 170 and starts at 171, one
    // pixel inside the line.
    const int left = dealing ? R - (w + RoundToInt(scale)) - 1 : R - iconW - RoundToInt(2 * scale);
    DrawLine(surface, left, e, left, e - iconH - 1, kBlack);
    DrawLine(surface, left, e, R, e, kBlack);
    FillRect(surface, left + 1, e - iconH, R - 1 - (left + 1), iconH - 1, kWhite);
    if (dealing)
        DrawText(surface, R - 1 - w, f - RoundToInt(scale), "Dealing", kBlack);
    else
        MaskedBlit(surface, icon, m_view.m_dealerMask, left + RoundToInt(scale), f);
    surface.font = saved;
}

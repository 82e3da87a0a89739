/*
 * Paints the score pad, the trick pad, the hint bar, the turn arrow and the coach's hint onto the
 * table's window picture. Both pad painters call Resize first, because the shared pad height and
 * the button rectangles come from it and are then used by DrawNotepad, the rectangle getters and
 * the hint bar. The arrow painter draws the hint text instead of the arrow while a hint is shown.
 * Arrow and coach pictures are kept between calls and loaded again only when what they depend on
 * changes. During the start-up states the pad and arrow painters return without drawing.
 */
#include "view/scorepad_painter.h"

#include <algorithm>
#include <vector>

#include "ai/roster.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "rules/scorecard.h"
#include "view/drawing_toolkit.h"
#include "view/table_layout.h"
#include "view/table_view.h"

namespace {

constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kRed = Rgb(255, 0, 0);
// Light enough to read on the pad's dark red binding.
constexpr Colour kBindingText = Rgb(255, 240, 200);
// The pad picture's width and where its red margin line runs, in the picture's own pixels.
constexpr float kPadPictureWidth = 168;
// DrawScorepad scales this by the loaded picture's width over kPadPictureWidth, not by the
// graphics scale: on a pad 252 wide the line runs at 150.
constexpr float kPadMarginX = 100;
constexpr Colour kHintBack = Rgb(255, 255, 97);

// Pixels at a graphics scale of 1.
constexpr int kNamesLeft = 8;
constexpr int kScoreLeft = 110;
constexpr int kBagsOrHandLeft = 140;
// Moves the score column right when the hand column is hidden. At scale 1 the score is centred at
// 110 - 16 = 94 beside the hand points, and at 118 without them.
constexpr int kNoBagOffset = 24;
constexpr int kHeaderTop = 14;
// The four rows are 18 apart. The row arithmetic for games without teams uses a literal 18, so
// both must change together.
constexpr int kLine1Top = 30;
constexpr int kLine2Top = 48;
constexpr int kLine3Top = 66;
constexpr int kLine4Top = 84;
constexpr int kTickApart = 4;
constexpr int kTickHeight = 10;
constexpr int kMadeLeft = 130;
constexpr int kHintButtonSize = 4;

std::string Left(const std::string& text, size_t n) {
    return text.substr(0, std::min(n, text.size()));
}

// Here x is the centre of the text, while DrawText is given its left edge. The width is measured
// in the surface's current font, so set the font before calling.
void TextCentred(Surface& s, int x, int y, const std::string& text, Colour colour) {
    DrawText(s, x - TextWidth(s, text) / 2, y, text, colour);
}

}  // namespace

ScorepadPainter::ScorepadPainter(TableView& view) : m_view(view), m_game(view.GetGame()) {}

// Inside the class this name hides the free function that resizes a Surface, which is why the
// picture loaders write ::Scaled.
int ScorepadPainter::Scaled(double v) const {
    return RoundToInt(v * m_view.GfxScale());
}

// Works out the pad height and the three button rectangles from the current window, chat and pad
// picture. It must run before anything reads them, so both pad painters call it on every draw.
void ScorepadPainter::Resize() {
    const Surface& pad = m_view.m_trickCardPicture;
    // Fewer than three players count as three. Without the chat the pad loses 76 - 19 × n pixels
    // before scaling: none for four players, 19 for three, which is about one row. With the chat
    // visible it keeps its full height.
    const int n = m_game.Players().GetNumPlaying() >= 4 ? 4 : 3;
    m_notepadHeight = pad.Height();
    if (!m_view.m_chatVisible && pad.Height() > 0)
        m_notepadHeight = std::max(1, pad.Height() - Scaled(76 - 19 * n));

    const DrawingToolkit& drawing = m_view.Drawing();
    const int bw = drawing.GetBrassButtonWidth(kHintButtonSize);
    const int bh = drawing.GetBrassButtonHeight(kHintButtonSize);
    const int H = m_view.m_windowPicture.Height();
    const int chat = m_view.m_chatVisible ? m_view.m_chatHeight : 0;
    // The pad height cancels out here, so the buttons depend only on the window, the chat and the
    // button height. In a window 600 high with no chat and buttons 24 high, Menu is at 568, Undo
    // at 540 and Hint at 512.
    const int menuTop = H - m_notepadHeight - 4 - chat + m_notepadHeight - bh - 4;
    m_menuButton = {14, menuTop, bw, bh};
    m_undoButton = {14, menuTop - 4 - bh, bw, bh};
    m_hintButton = {14, menuTop - 8 - 2 * bh, bw, bh};
}

// The height is the one left by the last Resize, so it is current only after a draw. A hidden pad
// answers a default rectangle.
PadRect ScorepadPainter::ScorepadRect() const {
    if (!m_game.Scorecard().m_visible) return {};
    return {GetLeft(), GetTop(), m_view.m_trickCardPicture.Width(), m_notepadHeight};
}

// Sits 4 pixels in from the top and right edges of the window. DrawTrickcard takes its own
// position from here, so the drawing and the rectangle cannot drift apart.
PadRect ScorepadPainter::TrickcardRect() const {
    if (!m_game.TricksTaken().m_visible) return {};
    const int w = m_view.m_trickCardPicture.Width();
    return {m_view.m_windowPicture.Width() - w - 4, 4, w, m_notepadHeight};
}

// The y of a seat's name on the score pad, or -2 for a seat out of range or not playing; callers
// must test for -2 before drawing.
int ScorepadPainter::GetTopPos(Seat seat) const {
    const Players& players = m_game.Players();
    if (seat < 0 || seat > 3 || players.IsNotPlaying(Seat(seat))) return -2;
    if (m_game.Scorecard().m_teams) {
        // Indexed by seat: seats 0 and 2 take the first two rows and seats 1 and 3 the last two,
        // which puts partners next to each other.
        static const int kTeamRows[] = {kLine1Top, kLine3Top, kLine2Top, kLine4Top};
        return GetTop() + Scaled(kTeamRows[seat]);
    }
    // Without teams the rows close up over absent seats. If seat 1 is not playing, seat 3 has two
    // players before it and lands at 30 + 36 = 66 at scale 1.
    int k = 0;
    for (int s = 0; s < seat; ++s)
        if (!players.IsNotPlaying(Seat(s))) ++k;
    return GetTop() + Scaled(kLine1Top) + RoundToInt(18 * m_view.GfxScale() * k);
}

void ScorepadPainter::DrawNotepad(int x, int y) {
    const Surface& pad = m_view.m_trickCardPicture;
    if (pad.IsEmpty()) return;
    const int h = m_notepadHeight > 0 ? m_notepadHeight : pad.Height();
    m_view.Drawing().DrawShadow(m_view.m_windowPicture, x, y, pad.Width(), h, 8, 0);
    // A shorter pad keeps its bottom edge: the rows in the middle are left out.
    const int bottom = std::min(12, h / 3);
    // With a picture 130 high and a pad of 111, rows 0 to 98 are copied here and rows 118 to 129
    // below them, so the 19 rows between are dropped.
    BlendRect(m_view.m_windowPicture, x, y, pad, 0, 0, pad.Width(), h - bottom);
    BlendRect(m_view.m_windowPicture, x, y + h - bottom, pad, 0, pad.Height() - bottom, pad.Width(), bottom);
}

// Draws the pad only when the scorecard is visible, but the hint bar in either case. Positions
// come from Resize and GetTopPos, and scores from the scorecard.
void ScorepadPainter::DrawScorepad() {
    const Engine& engine = m_game.Engine();
    Scorecard& score = m_game.Scorecard();
    const Players& players = m_game.Players();
    Surface& view = m_view.m_windowPicture;
    if (engine.IsState(GameState::StartupDone) || engine.IsState(GameState::Startup)) return;
    Resize();
    const float s = m_view.GfxScale();

    if (score.m_visible) {
        const int L = GetLeft(), T = GetTop();
        DrawNotepad(L, T);
        const FontSpec saved = view.font;
        const bool hashes = m_game.TricksTaken().m_viewHashes;
        const int c = Scaled(kScoreLeft + (hashes ? 0 : kNoBagOffset));
        const int scoreX = L + c - Scaled(16);
        const int handX = L + Scaled(kBagsOrHandLeft) - Scaled(6);
        // The heading ends short of the pad's margin line, whatever the font makes of it.
        const float padScale = float(m_view.m_trickCardPicture.Width()) / kPadPictureWidth;
        const int marginX = L + RoundToInt(kPadMarginX * padScale);
        // The smaller centre wins. At scale 1 with the margin at 100 and a heading 30 wide, the
        // limit is 100 - 3 - 15 = 82, so the heading moves left of the score column's 94.
        const int headingX = std::min(scoreX, marginX - Scaled(3) - TextWidth(view.font, "Score") / 2);
        TextCentred(view, headingX, T + Scaled(kHeaderTop), "Score", kNavy);
        if (hashes) TextCentred(view, handX, T + Scaled(kHeaderTop), "Hnd", kNavy);

        const Seat leader = Seat(score.GetWinner(false));
        const Seat last = Seat(score.GetLoser(false));
        const Seat onTurn = m_game.TurnIndicator().GetPosition();
        const bool teams = score.m_teams;
        for (Seat seat : AllSeats()) {
            const int top = GetTopPos(seat);
            if (top == -2) continue;
            Colour colour = kNavy;
            // When winner and loser are the same seat there is nothing to tell apart, and all
            // names stay navy. Team games use no colours either.
            if (!teams && leader != last) {
                if (seat == leader) colour = kGreen;
                if (seat == last) colour = kRed;
            }
            // A tie takes the colour away again: if two playing seats share the leading score,
            // neither is shown as the leader. This has to come after the green and red are chosen.
            for (Seat other : AllSeats())
                if (other != seat && !players.IsNotPlaying(other) &&
                    score.GetScore(other) == score.GetScore(seat) && !teams)
                    colour = kNavy;
            const std::string name = Left(players.GetName(seat), 8);
            // The white copy goes one pixel right and down and is drawn first, so the coloured
            // name lies on top and the seat on turn seems to glow.
            if (seat == onTurn) DrawText(view, L + Scaled(kNamesLeft) + 1, top + 1, name, kWhite);
            DrawText(view, L + Scaled(kNamesLeft), top, name, colour);
            // Team scores belong to a pair, so they are drawn once after the loop and not in each
            // seat's row.
            if (teams) continue;
            TextCentred(view, scoreX, top, std::to_string(score.GetScore(seat)), colour);
            if (hashes) {
                const int points = score.GetHandPoints(seat);
                // Only a gain gets a sign of its own: 5 reads "+5", 0 reads "0", and a negative
                // number brings its minus.
                TextCentred(view, handX, top, (points > 0 ? "+" : "") + std::to_string(points), colour);
            }
        }
        if (teams) {
            const int mid = RoundToInt(2 * s);
            // The score stands between the partners' two rows, a little lowered. Rows at 30 and 48
            // give 39, plus 2 at scale 1, so 41.
            const int nsTop = (GetTopPos(kSouth) + GetTopPos(kNorth)) / 2 + mid;
            const int weTop = (GetTopPos(kWest) + GetTopPos(kEast)) / 2 + mid;
            TextCentred(view, scoreX, nsTop, std::to_string(score.GetScore(kTeamNorthSouth)), kNavy);
            TextCentred(view, scoreX, weTop, std::to_string(score.GetScore(kTeamWestEast)), kNavy);
            if (hashes) {
                // The hand points are kept by seat, so the pair's figure is added up here, unlike
                // the score, which is asked for by team.
                const int ns = score.GetHandPoints(kSouth) + score.GetHandPoints(kNorth);
                const int we = score.GetHandPoints(kWest) + score.GetHandPoints(kEast);
                TextCentred(view, handX, nsTop, (ns > 0 ? "+" : "") + std::to_string(ns), kNavy);
                TextCentred(view, handX, weTop, (we > 0 ? "+" : "") + std::to_string(we), kNavy);
            }
            // Two lines make a rule 2 pixels thick just above the third row, parting the two
            // teams.
            const int y = T + Scaled(kLine3Top) - 2;
            const int w = m_view.m_trickCardPicture.Width();
            DrawLine(view, L + 4, y, L + w - 8, y, kRed);
            DrawLine(view, L + 4, y + 1, L + w - 8, y + 1, kRed);
        }

        view.font = FontSpec{"Arial", 7 * s, false, false, false};
        const int hand = score.GetHandNumInGame();
        // Up to 98 hands the length is shown, as in "H3 of 10"; from 99 on only "Hand #3" is
        // written.
        const int hands = score.GetMaxHands();
        // Once the game is over the counter has moved past the last hand played.
        const std::string counter = engine.IsState(GameState::GameOver) ? "Final"
                                    : hands > 98
                                        ? "Hand #" + std::to_string(hand)
                                        : "H" + std::to_string(hand) + " of " + std::to_string(hands);
        DrawText(view, L + Scaled(8), T + Scaled(kHeaderTop) + Scaled(2), counter, kNavy);
        // A seed of 0 means there is no deal number to show, and the line is also left out while
        // the deck is being cut.
        const int32_t seed = m_game.Random().GetDealSeed();
        if (seed != 0 && !m_game.Deck().m_cuttingDeck) {
            view.font = FontSpec{"Arial", std::max(6.0f, 6 * s), true, false, false};
            // The first letter of the dealer's seat follows the number directly: seed 1234 with a
            // seat name starting with N reads "Deal #: 1234N".
            const std::string dealer = SeatName(players.GetDealer()).substr(0, 1);
            DrawText(view, L + Scaled(6), T, "Deal #: " + std::to_string(seed) + dealer, kBindingText);
        }
        // The font belongs to the shared surface. Without this the button bar and later text that
        // sets no font of its own would start from the small Arial.
        view.font = saved;
    }

    // The hint bar.
    DrawingToolkit& drawing = m_view.Drawing();
    for (const auto& [button, caption] : {std::pair{m_hintButton, "Hint"}, std::pair{m_undoButton, "Undo"},
                                          std::pair{m_menuButton, "Menu"}}) {
        m_view.DrawRegion(button.x - 8, button.y, button.w + 8, button.h + 8);
        if (drawing.shadowsOn) drawing.DrawShadow(view, button.x, button.y, button.w, button.h, 4, 4);
        drawing.DrawBrassButton(view, button.x, button.y, caption, kHintButtonSize, -2, false, -2,
                                "Humanist 521 BT");
    }
}

// Draws tally marks in fives, four strokes and a bar across them, for up to ten marks. x is the
// middle of the group and y its top.
void ScorepadPainter::DrawTally(int x, int y, int count, Colour colour) {
    Surface& view = m_view.m_windowPicture;
    const int s = std::max(1, Scaled(1));
    const int apart = Scaled(kTickApart), height = Scaled(kTickHeight);
    // Shifts the start left by half the estimated width, counting at most ten marks: with strokes
    // 4 apart, 3 tricks start 6 pixels left of x, and 13 tricks start 20 left, as 10 do.
    const int x0 = x - std::min(count, 10) * apart / 2;
    // One stroke is three lines side by side. The left one starts lower and the right one ends
    // higher, which gives the upright mark a slight slant.
    auto stroke = [&](int sx) {
        DrawLine(view, sx - s, y + 5 * s, sx - s, y + height + s, colour);
        DrawLine(view, sx, y - s, sx, y + height + s, colour);
        DrawLine(view, sx + s, y - s, sx + s, y + 7 * s, colour);
    };
    auto strike = [&](int sx) {
        // Three parallel lines give the bar its thickness. With s = 1 and strokes 4 apart the
        // first runs from sx - 2 to sx + 12, the place of the fourth stroke, so the bar crosses
        // the whole group.
        for (int k = 0; k < 3; ++k)
            DrawLine(view, sx - (2 - k) * s, y - s, sx - (4 - k) * s + 4 * apart + 2 * s - 2 * s,
                     y + height + s, colour);
    };
    const int marks = TallyMarks(count);
    // Marks 1 to 4 and 6 to 9 are strokes, 5 and 10 the bars. Seven marks give a full group and
    // two strokes of the second, which starts 17 × s further right. Marks past ten draw nothing.
    for (int m = 1; m <= marks; ++m) {
        if (m <= 4) stroke(x0 + 2 * s + apart * (m - 1));
        if (m == 5) strike(x0 + 2 * s);
        if (m >= 6 && m <= 9) stroke(x0 + 19 * s + apart * (m - 6));
        if (m == 10) strike(x0 + 19 * s);
    }
}

// The trick pad follows the score pad's row order but works out its rows itself, so a change to
// the order in GetTopPos must be made here too.
void ScorepadPainter::DrawTrickcard() {
    const Engine& engine = m_game.Engine();
    const TricksTaken& tricks = m_game.TricksTaken();
    const Players& players = m_game.Players();
    if (engine.IsState(GameState::StartupDone) || engine.IsState(GameState::Startup) || !tricks.m_visible)
        return;
    Resize();
    Surface& view = m_view.m_windowPicture;
    const PadRect pad = TrickcardRect();
    const int L = pad.x, T = pad.y;
    DrawNotepad(L, T);
    const bool teams = m_game.Scorecard().m_teams;
    const float s = m_view.GfxScale();
    TextCentred(view, L + Scaled(kMadeLeft), T + Scaled(kHeaderTop), "Made", kNavy);

    // The row of each seat: in seat order, or the partners together in a team game.
    std::array<int, 4> row{};
    // Counts the playing seats already placed. An absent seat is given the row of the next player
    // but does not advance the count, which does no harm because the drawing loop skips it.
    int k = 0;
    for (Seat seat : AllSeats()) {
        if (teams) {
            static const int kTeamRows[] = {kLine1Top, kLine3Top, kLine2Top, kLine4Top};
            row[size_t(seat)] = T + Scaled(kTeamRows[seat]);
        } else {
            row[size_t(seat)] = T + Scaled(kLine1Top) + RoundToInt(18 * s * k);
            if (!players.IsNotPlaying(seat)) ++k;
        }
    }
    const Seat onTurn = m_game.TurnIndicator().GetPosition();
    const bool newTrick = engine.IsState(GameState::NewTrick);
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        const int top = row[size_t(seat)];
        DrawText(view, L + Scaled(8), top, Left(players.GetName(seat), 12), kNavy);
        // A count of -1 shows as "?". Zero leaves the column empty, except that DrawTally is still
        // called in the NewTrick state.
        const int taken = tricks.GetTaken(seat);
        if (taken == -1)
            TextCentred(view, L + Scaled(kMadeLeft), top, "?", kNavy);
        else if (taken > 0 || newTrick)
            DrawTally(L + Scaled(kMadeLeft), top + Scaled(2), taken, kNavy);
        // Three upright lines, each shorter than the one before, and a short flat one form a small
        // arrowhead pointing right at the name.
        if (seat == onTurn) {
            const int x = L + Scaled(kNamesLeft);
            const int mid = top + 8;
            DrawLine(view, x - 5, mid - 3, x - 5, mid + 4, kNavy);
            DrawLine(view, x - 4, mid - 2, x - 4, mid + 3, kNavy);
            DrawLine(view, x - 3, mid - 1, x - 3, mid + 2, kNavy);
            DrawLine(view, x - 2, mid, x, mid, kNavy);
        }
    }
    // The icon shares the column with the tally, so it is drawn only while the dealer has taken
    // exactly 0 tricks; the first trick taken, or a "?", removes it.
    const Seat dealer = players.GetDealer();
    // At the end of a hand the marks stay up; the dealer's icon does not cover them.
    if (!newTrick && dealer >= 0 && dealer < 4 && !players.IsNotPlaying(dealer) &&
        !m_view.m_dealerPicture.IsEmpty() && tricks.GetTaken(dealer) == 0)
        MaskedBlit(view, m_view.m_dealerPicture, m_view.m_dealerMask, L + Scaled(kMadeLeft),
                   row[size_t(dealer)]);
}

// Fills m_arrows with one picture for each seat, already at the table's scale, so that drawing
// needs no resizing.
void ScorepadPainter::LoadArrows() {
    const float s = m_view.GfxScale();
    const ViewOptions& options = m_game.ViewOptions();
    // Loaded again when the scale, the chosen arrows or the skin change.
    std::string key = m_view.Files().CurrentSkinFolder().string();
    for (const std::string& name : options.m_arrowPicture)
        key += "|" + name;
    // An empty first slot also forces a load, which covers the very first call, when nothing is
    // cached yet.
    if (m_arrowScale == s && m_arrowKey == key && !m_arrows[0].IsEmpty()) return;
    m_arrowScale = s;
    m_arrowKey = key;
    m_arrows = {};
    for (size_t seat = 0; seat < 4; ++seat) {
        Surface picture;
        // A picture that cannot be loaded leaves its slot empty and the other seats carry on;
        // DrawIndicator copes with the empty slot.
        if (!m_view.Files().SafeFindLoadPicture(picture, GamePath("Images", options.m_arrowPicture[seat]),
                                                false))
            continue;
        // The minimum of 1 keeps a tiny picture from rounding to a width or height of 0 at a small
        // scale.
        if (s != 1)
            picture = ::Scaled(picture, std::max(1, RoundToInt(picture.Width() * s)),
                               std::max(1, RoundToInt(picture.Height() * s)));
        m_arrows[seat] = std::move(picture);
    }
}

// Places the turn arrow and remembers its rectangle in m_indicator. It is also the way to the hint
// box: DrawHintText is called from here.
void ScorepadPainter::DrawIndicator() {
    const Engine& engine = m_game.Engine();
    if (engine.IsState(GameState::StartupDone) || engine.IsState(GameState::Startup)) return;
    const TurnIndicator& indicator = m_game.TurnIndicator();
    LoadArrows();
    const Seat seat = indicator.GetPosition();
    // Stays null for a position outside 0 to 3, so the array is not read out of range. The size
    // then falls back to 30 scaled pixels, as it does for an empty picture.
    const Surface* arrow = seat >= 0 && seat < 4 ? &m_arrows[size_t(seat)] : nullptr;
    const int w = arrow && !arrow->IsEmpty() ? arrow->Width() : Scaled(30);
    const int h = arrow && !arrow->IsEmpty() ? arrow->Height() : Scaled(30);
    // Beside the frame of the seat on turn, pointing at it; a seat not on the table has none.
    const SeatLayout& layout = m_view.Layout();
    // With no seat on turn or no valid layout the rectangle is cleared, but a hint that is shown
    // is still drawn.
    if (seat < 0 || seat >= 4 || !layout.valid) {
        m_indicator = {};
        if (m_game.Hints().m_shown) DrawHintText();
        return;
    }
    const int x = layout.arrowX[size_t(seat)], y = layout.arrowY[size_t(seat)];
    // Set before the visibility tests below, so the rectangle is there even when no arrow is
    // drawn.
    m_indicator = {x, y, w, h};
    // The hint takes the arrow's place; the two are not drawn together.
    if (m_game.Hints().m_shown) {
        DrawHintText();
        return;
    }
    if (!indicator.m_visible || !arrow || arrow->IsEmpty()) return;
    const Surface noMask;
    m_view.Drawing().MaskedBlitShadow(m_view.m_windowPicture, *arrow, noMask, x, y, 90, 4, false);
}

void ScorepadPainter::LoadCoach() {
    // The professor coaches for the expert personalities, Devodaz for everyone else.
    const Roster& roster = m_game.Roster();
    const std::string name = roster.GetSkill(roster.m_helpStyle) == 2 ? "Professor" : "Devodaz";
    const float s = m_view.GfxScale();
    // Name and scale are stored before the load is tried, so a picture that fails is not looked
    // for on every draw, only when the coach or the scale changes.
    if (name == m_coachName && s == m_coachScale) return;
    m_coachName = name;
    m_coachScale = s;
    // Emptied first, so that a failed load leaves no picture and not the previous coach;
    // DrawHintText then draws the speech box alone.
    m_coach = Surface();
    Surface picture;
    if (!m_view.Files().SafeFindLoadPicture(picture, GamePath("Images", "picCoach" + name + ".gif"), false))
        return;
    if (s != 1)
        picture = ::Scaled(picture, std::max(1, RoundToInt(picture.Width() * s)),
                           std::max(1, RoundToInt(picture.Height() * s)));
    m_coach = std::move(picture);
}

// Wraps the hint into a box above South's cards, then adds the coach's box to its left. The font
// must be set before measuring, since the wrapping and the box size both depend on it.
void ScorepadPainter::DrawHintText() {
    // The text is the coach's quotation already; a stray fragment is not worth a box.
    const std::string& hint = m_game.Hints().m_text;
    if (hint.size() <= 1 || hint[0] == ',') return;
    std::string text = hint;
    // Line breaks become blanks; the box wraps the text itself.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    LoadCoach();
    Surface& view = m_view.m_windowPicture;
    const SeatLayout& layout = m_view.Layout();
    const float s = m_view.GfxScale();
    const FontSpec saved = view.font;
    view.font = FontSpec{"Comic Sans MS", 10 * s, true, false, false};
    const int left = layout.cardsLeft[kSouth];
    // The bottom edge is fixed just above South's hand and the box grows upward with the number of
    // lines. The width may reach the right edge of East's face, but is allowed at least 80.
    const int bottom = layout.cardsTop[kSouth] - RoundToInt(16 * m_game.Deck().m_scaleFactor) - Scaled(4);
    const int maxWidth = std::max(80, layout.faceX[kEast] + layout.faceWidth - left);
    // Wrap at blanks to the box's width.
    std::vector<std::string> lines;
    std::string line;
    size_t start = 0;
    // Takes the text word by word, each with the blank that follows it: "Lead the queen" is read
    // as "Lead ", "the " and "queen". The last word has no blank and ends the loop.
    while (start < text.size()) {
        size_t blank = text.find(' ', start);
        const std::string word =
            text.substr(start, blank == std::string::npos ? std::string::npos : blank - start + 1);
        // The allowance for border and padding is 8 pixels at scale 1. The test for an empty line
        // lets a word wider than the box stand on its own line, without an empty line pushed
        // before it.
        if (!line.empty() && TextWidth(view, line + word) >= maxWidth - 2 * (Scaled(1) + 3)) {
            lines.push_back(line);
            line.clear();
        }
        line += word;
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    if (!line.empty()) lines.push_back(line);
    int widest = 0;
    for (const std::string& l : lines)
        widest = std::max(widest, TextWidth(view, l));
    const int lh = TextHeight(view, "W");
    const int sp = std::max(1, Scaled(1));
    // The box shrinks to its widest line, so a short hint does not fill the whole allowed width.
    const int w = widest + 2 * (sp + 3);
    const int h = sp + lh * int(lines.size()) + 3;
    const int top = bottom - h;
    DrawingToolkit& drawing = m_view.Drawing();
    drawing.DrawShadow(view, left, top, w, h, 8, 2 * sp);
    // A black rectangle with a smaller coloured one on top leaves a border sp pixels thick.
    FillRect(view, left, top, w, h, kBlack);
    FillRect(view, left + sp, top + sp, w - 2 * sp, h - 2 * sp, kHintBack);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(view, left + sp + 3, top + (sp + 3) / 2 + int(i) * lh, lines[i], kBlack);
    // Put back before the early return below, so the font is restored with or without a coach.
    view.font = saved;
    if (m_coach.IsEmpty()) return;
    // The coach sits in a framed box of its own left of the speech box's lower part, joined to
    // it by a strip of the speech box's colour, so the words come from the picture.
    const int pad = 2 * sp;
    // Border and padding add 3 × sp on each side: at scale 1 the box is 6 pixels wider and higher
    // than the picture.
    const int cw = m_coach.Width() + 2 * (sp + pad), ch = m_coach.Height() + 2 * (sp + pad);
    const int gap = Scaled(6);
    const int cx = std::max(0, left - gap - cw);
    const int cy = bottom - ch;
    drawing.DrawShadow(view, cx, cy, cw, ch, 8, 2 * sp);
    // The strip is a third of the lower box's height and centred on it. With boxes 46 and 86 high
    // it is 15 high and starts 30 above the common bottom edge.
    const int stripH = std::max(2, std::min(h, ch) / 3);
    const int stripY = bottom - std::min(h, ch) / 2 - stripH / 2;
    // The order matters here: the black bar comes first as the strip's outline, then the coach's
    // box, and last the coloured strip, which runs sp pixels into both boxes and so opens their
    // borders where they join.
    FillRect(view, cx + cw - sp, stripY - sp, left - (cx + cw) + 2 * sp, stripH + 2 * sp, kBlack);
    FillRect(view, cx, cy, cw, ch, kBlack);
    FillRect(view, cx + sp, cy + sp, cw - 2 * sp, ch - 2 * sp, kHintBack);
    FillRect(view, cx + cw - sp, stripY, left - (cx + cw) + 2 * sp, stripH, kHintBack);
    m_coachRect = {cx, cy, cw, ch};
    const Surface noMask;
    MaskedBlit(view, m_coach, noMask, cx + sp + pad, cy + sp + pad);
}

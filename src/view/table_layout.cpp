/*
 * Works out pixel positions and sizes for the table from plain numbers, with y growing downwards.
 * Seat placement runs in two stages: ComputeSeatLayout fixes the corner points of frames, hands,
 * trick and arrows, and ComputeTablePieces takes the same input together with that result and
 * widens the points into rectangles. PlacePrompt works on such rectangles, searching for a box
 * that touches none of those it is told to avoid. Nothing is remembered between calls; the
 * previous card step comes in through the input. Seats are indexed South 0, West 1, North 2, East
 * 3 throughout.
 */
#include "view/table_layout.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

int RoundToInt(double value) {
    return int(std::nearbyint(value));
}

namespace {

constexpr int kPadShadow = 8;

// The trick's band, South's arrow and South's hand rectangle all take the rise from here, so they
// agree on how far a chosen card reaches: 24 pixels at a card scale of 1.5.
int RaisedBy(const SeatLayoutInput& in) {
    return RoundToInt(16 * in.cardScale);
}

}  // namespace

WindowSize DefaultWindowSize(int screenWidth, int screenHeight, bool chatVisible, int chatHeight) {
    if (screenWidth == 640) return {640, 454};
    // The size the window opens at, so "Default size" brings back what a new player first saw.
    WindowSize size{kOpeningWindowWidth, kOpeningWindowHeight};
    // A screen size of 0 or less sets no limit, here and for the height below.
    if (screenWidth > 0) size.width = std::min(size.width, screenWidth);
    if (chatVisible) {
        size.width += RoundToInt(0.6 * chatHeight);
        size.height += RoundToInt(0.6 * chatHeight);
    }
    if (screenHeight > 0) size.height = std::min(size.height, screenHeight);
    return size;
}

// Scales the whole window, frame included, by the client's shortfall: a window 500 high with a
// client of 300 becomes 500 / 300 * 360 = 600. The frame does not grow, so the client ends at or
// above the minimum. A client size of 0 is skipped, which also avoids dividing by it.
WindowSize GrowToMinimumClient(WindowSize window, WindowSize client) {
    if (client.height > 0 && client.height < kMinClientHeight)
        window.height = RoundToInt(double(window.height) / client.height * kMinClientHeight);
    if (client.width > 0 && client.width < kMinClientWidth)
        window.width = RoundToInt(double(window.width) / client.width * kMinClientWidth);
    return window;
}

ViewArea ComputeViewArea(int clientWidth, int clientHeight, bool statusBar, bool startup, int paneHeight) {
    ViewArea area;
    if (statusBar && !startup && clientHeight > 0) {
        // One pixel stays free between the table surface and the panes.
        area.viewHeight = clientHeight - paneHeight - 1;
        area.paneHeight = paneHeight;
    } else if (clientHeight < 400 || clientWidth < 500) {
        area.useDefaultSize = true;
        area.viewHeight = clientHeight;
    } else {
        area.viewHeight = clientHeight;
    }
    area.viewWidth = clientWidth;
    area.rightPaneWidth = area.viewWidth / 3;
    area.leftPaneX = 0;
    // The 6 pixels are split into 3 between the panes and 3 at the right edge. A client 900 wide
    // gives a left pane of 594, and a right pane of 300 starting at 597 and ending at 897.
    area.leftPaneWidth = clientWidth - area.rightPaneWidth - 6;
    area.rightPaneX = area.leftPaneX + area.leftPaneWidth + 3;
    area.paneY = clientHeight - paneHeight;
    return area;
}

// The tests run from small to large and each relies on the earlier ones having returned, so the
// order matters. A low height holds the scale down however wide the view is. Below 600 wide only
// the graphics shrink; the cards stay at 1.
GraphicsScale ChooseGraphicsScale(int w, int h, bool scaleGraphics) {
    if (!scaleGraphics) return {1.0f, 1.0f};
    if (w < 600) return {0.75f, 1.0f};
    if ((w >= 600 && w <= 750) || h < 400) return {1.0f, 1.0f};
    if ((w > 750 && w < 1000) || h < 550) return {1.0f, 1.0f};
    const float stepped = ((w >= 1000 && w < 1500) || h < 700) ? 1.5f : 2.0f;
    // Past that, everything keeps growing with the window, a quarter at a time so a small drag
    // does not rescale every picture.
    const double fits = std::min(w / 682.0, h / 497.0);
    // A view of 2400 x 1400 fits 2.81 times by height, floored to 2.75, which beats the stepped 2.
    // At 1600 x 900 the fit is only 1.75, so the stepped 2 stands.
    const float grown = std::min(kLargestScale, float(std::floor(fits * 4) / 4));
    const float scale = std::max(stepped, grown);
    return {scale, scale};
}

// A factor of 3 becomes 2, and 1.5 becomes 1, the picture's own size. Factors outside that range
// come back unchanged.
float LargePictureFactor(float factor) {
    // The large pictures are drawn for a scale of 1.5.
    if (factor >= 1.5f && factor <= kLargestScale) return factor / 1.5f;
    return factor;
}

SeatLayout ComputeSeatLayout(const SeatLayoutInput& in) {
    SeatLayout out;
    const int W = in.width, H = in.height;
    const int fW = in.frameWidth, fH = in.frameHeight;
    const int cX = in.cardX, cY = in.cardY;
    const int chat = in.chatHeight;
    out.faceWidth = fW;
    out.faceHeight = fH;
    out.cardXPercent = in.cardXPercent;

    int b = H / 2 - fH / 2;
    // Without a deck or card size the result keeps valid false, with only the frame size and the
    // incoming card step filled in. The divisions by card size further down depend on this exit.
    if (!in.deckLoaded || cY == 0 || cX == 0) return out;
    b -= cY / 2;

    constexpr int S = 0, Wst = 1, N = 2, E = 3;
    out.faceX[Wst] = 24;
    out.faceY[Wst] = std::max(b, 1) - chat / 4;
    // The side seats keep clear of the notepads in the top corners.
    const int padBottom = std::max(in.scorepadHeight, in.trickcardHeight);
    // The sum is the pad's top margin of 4, its height, its shadow and a gap of 4, matching the
    // pad rectangles in ComputeTablePieces.
    if (padBottom > 0) out.faceY[Wst] = std::max(out.faceY[Wst], 4 + padBottom + kPadShadow + 4);
    out.faceX[E] = W - fW - 24;
    out.faceY[E] = out.faceY[Wst];

    const bool faceUp = in.allCards || in.partnerCards;
    if (in.playing == 3 && in.westEmpty) {
        out.faceX[N] = 12;
    } else if (in.playing == 3 && in.eastEmpty) {
        out.faceX[N] = RoundToInt(W - 24 - fW - 1.25 * cX);
    } else {
        // North's frame stands left of centre to leave room for the hand at its right.
        out.faceX[N] = W / 2 - fW / 2 - cX - 4;
        if (chat > 0) out.faceX[N] -= cX / 4;
        if (faceUp) out.faceX[N] += cX;
    }
    out.faceY[N] = 4;

    out.faceX[S] = in.hintBarLeft + in.hintBarWidth + 12;
    out.faceY[S] = H - chat - fH - 4;

    out.cardsLeft[S] = in.avatar ? out.faceX[S] + fW + 12 : out.faceX[S] + 24;
    out.cardsTop[S] = in.chatVisible && H < 500 ? H - chat - cY / 2 - 2 : H - chat - cY - 2;

    out.cardsLeft[Wst] = out.faceX[Wst];
    // The side hands start just below the middle of their frames and so cover the lower part.
    out.cardsTop[Wst] = RoundToInt(out.faceY[Wst] + fH / 2.0 + 12);
    out.cardsTop[E] = out.cardsTop[Wst];

    if (in.allCards)
        out.cardsLeft[N] = out.faceX[N];
    else if (!in.faces)
        out.cardsLeft[N] = RoundToInt(W / 2 - 0.75 * cX);
    else
        out.cardsLeft[N] = RoundToInt(out.faceX[N] + fW - 0.25 * cY);
    out.cardsTop[N] = out.faceY[N];
    if (faceUp) out.cardsTop[N] = out.cardsTop[N] - in.textHeightX + 12;

    if (in.allCards)
        out.cardsLeft[E] = RoundToInt(out.faceX[E] + fW - 10.4 * cX * ((in.cardXPercent - 0.25) / 2 + 0.25));
    else
        out.cardsLeft[E] = RoundToInt(out.faceX[E] + fW - 1.25 * in.backWidth);

    out.cardYPercent = std::clamp(float(H / 4 - cY) / float(3 * cY), 0.2f, 1.0f);
    const int room = W - out.faceX[S] - 36 - (in.avatar ? fW + 12 : 0);
    // Counting at least 13 cards keeps the fan from spreading as South's hand empties. With 888
    // pixels of room and cards 80 wide, the step is 888 / (16 * 80), about 0.69 of a card.
    out.cardXPercent = std::clamp(float(room) / float((std::max(in.southCards, 13) + 3) * cX), 0.2f, 0.8f);

    out.trickLeft = (W - cX) / 2;
    out.trickXOffset = cX / 3;
    out.trickYOffset = cY / 3;
    // The trick sits in the middle of the felt between North's backs and South's raised cards.
    const int bandTop = out.cardsTop[N] + cY;
    const int bandBottom = out.cardsTop[S] - RaisedBy(in);
    out.trickTop = (bandTop + bandBottom) / 2 - cY / 2;

    // The arrow stands beside the frame of the seat it points at: right of West, left of East,
    // under North, and over South's cards beside the trick.
    const int gap = RoundToInt(8 * in.gfxScale);
    const int aW = in.arrowWidth, aH = in.arrowHeight;
    out.arrowX[Wst] = out.faceX[Wst] + fW + gap;
    out.arrowY[Wst] = out.faceY[Wst] + gap;
    out.arrowX[E] = out.faceX[E] - aW - gap;
    out.arrowY[E] = out.faceY[E] + gap;
    out.arrowX[N] = out.faceX[N] + fW / 2 - aW / 2;
    out.arrowY[N] = out.faceY[N] + fH + gap / 2;
    out.arrowX[S] = out.trickLeft + out.trickXOffset + cX + gap;
    out.arrowY[S] = out.cardsTop[S] - RaisedBy(in) - aH - gap / 2;
    out.valid = true;
    return out;
}

// Expects the layout computed from this same input and does not check its valid flag. Hidden pads
// and frames are left as empty rectangles, which Intersects ignores.
TablePieces ComputeTablePieces(const SeatLayoutInput& in, const SeatLayout& l, int hintBarHeight) {
    TablePieces p;
    const int W = in.width, H = in.height, cX = in.cardX, cY = in.cardY;
    if (in.scorepadHeight > 0)
        p.scorepad = {14, 4, in.scorepadWidth + kPadShadow, in.scorepadHeight + kPadShadow};
    if (in.trickcardHeight > 0)
        // Its shadow's right edge falls beyond the table's.
        p.trickcard = {W - in.trickcardWidth - 4, 4, in.trickcardWidth + 4, in.trickcardHeight + kPadShadow};
    p.hintBar = {in.hintBarLeft, H - in.chatHeight - 8 - hintBarHeight, in.hintBarWidth, hintBarHeight};
    const int backs = in.backWidth + in.backWidth / 4;
    for (size_t seat = 0; seat < 4; ++seat) {
        p.frames[seat] = {l.faceX[seat], l.faceY[seat], in.frameWidth, in.frameHeight};
        p.hands[seat] = {l.cardsLeft[seat], l.cardsTop[seat], backs, cY};
        p.arrows[seat] = {l.arrowX[seat], l.arrowY[seat], in.arrowWidth, in.arrowHeight};
    }
    const int raised = RaisedBy(in);
    const int step = RoundToInt(cX * l.cardXPercent);
    // Replaces the back-sized rectangle the loop gave South. The top moves up by the rise so that
    // chosen cards are covered too; 13 cards 80 wide at a step of 40 span 80 + 12 * 40 = 560.
    p.hands[0] = {l.cardsLeft[0], l.cardsTop[0] - raised, cX + (std::max(in.southCards, 13) - 1) * step,
                  cY + raised};
    if (!in.avatar) p.frames[0] = {};
    if (!in.faces)
        for (size_t seat = 1; seat < 4; ++seat)
            p.frames[seat] = {};
    // Reaches one offset beyond the centre card on each side; South's arrow starts one gap past
    // the right edge.
    p.trick = {l.trickLeft - l.trickXOffset, l.trickTop - l.trickYOffset, cX + 2 * l.trickXOffset,
               cY + 2 * l.trickYOffset};
    return p;
}

std::optional<TableRect> PlacePrompt(int x, int w, int h, const std::vector<int>& tops,
                                     const std::vector<TableRect>& keepClear, int tableWidth, int tableHeight,
                                     int step) {
    // Boxes that merely share an edge do not intersect, so the prompt may sit flush against a
    // piece.
    const auto clear = [&](const TableRect& box) {
        return box.Inside(tableWidth, tableHeight) &&
               std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const TableRect& r) { return box.Intersects(r); });
    };
    for (int top : tops)
        if (clear({x, top, w, h})) return TableRect{x, top, w, h};
    // With no first top there is no point to search from, and a box larger than the table fits
    // nowhere.
    if (tops.empty() || w > tableWidth || h > tableHeight) return std::nullopt;
    step = std::max(1, step);
    // Rings of growing distance round the first choice; on each ring the straightest moves first.
    const int y = tops.front();
    // Enough rings to cross the longer side of the table from a start on it: 1024 pixels in steps
    // of 4 gives 257.
    const int reach = std::max(tableWidth, tableHeight) / step + 1;
    std::vector<std::pair<int, int>> ring;
    for (int d = 1; d <= reach; ++d) {
        ring.clear();
        for (int j = -d; j <= d; ++j)
            for (int i = -d; i <= d; ++i)
                if (std::abs(i) == d || std::abs(j) == d) ring.emplace_back(i, j);
        // On the first ring the four straight moves come before the diagonals. The stable sort
        // keeps equal distances in the order they were added, so up is tried first, then left,
        // right and down, and the same input always gives the same place.
        std::stable_sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) {
            return a.first * a.first + a.second * a.second < b.first * b.first + b.second * b.second;
        });
        for (const auto& [i, j] : ring) {
            const TableRect box{x + i * step, y + j * step, w, h};
            if (clear(box)) return box;
        }
    }
    return std::nullopt;
}

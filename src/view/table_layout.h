// The arithmetic of the table window: the graphics scale chosen from the window's size, the
// window's size limits, the table surface and status panes inside the client area, and where
// every seat's frame and hand and the trick sit. Pure functions of their inputs, so every rule
// can be checked at any size without a window.
#pragma once

#include <array>
#include <optional>
#include <vector>

// --- Window size ---
inline constexpr int kMinWindowWidth = 624;  // the window cannot be dragged smaller
inline constexpr int kMinWindowHeight = 430;
inline constexpr int kMinClientWidth = 624;
inline constexpr int kMinClientHeight = 360;

inline constexpr int kOpeningWindowWidth = 1024;  // a new window's size
inline constexpr int kOpeningWindowHeight = 768;

struct WindowSize {
    int width = 0;
    int height = 0;
};
// The size "Default size" gives the window.
WindowSize DefaultWindowSize(int screenWidth, int screenHeight, bool chatVisible, int chatHeight);
// The window size that brings a too small client area up to the minimum (window and client
// sizes differ by the frame and menu bar); the size as given when nothing is too small.
WindowSize GrowToMinimumClient(WindowSize window, WindowSize client);

// The table surface and the two status panes inside the client area.
struct ViewArea {
    bool useDefaultSize = false;  // the client area is too small without a status bar
    int viewWidth = 0;
    int viewHeight = 0;
    int leftPaneX = 0, leftPaneWidth = 0;
    int rightPaneX = 0, rightPaneWidth = 0;
    int paneY = 0, paneHeight = 0;
};
ViewArea ComputeViewArea(int clientWidth, int clientHeight, bool statusBar, bool startup, int paneHeight);

// --- Graphics scale ---
struct GraphicsScale {
    float gfx = 1.0f;    // GfxScale
    float cards = 1.0f;  // the card pictures' scale
};
inline constexpr float kLargestScale = 3.0f;
GraphicsScale ChooseGraphicsScale(int viewWidth, int viewHeight, bool scaleGraphics);
// The factor a picture is scaled by when it was loaded from its large ("150") variant.
float LargePictureFactor(float factor);

// --- Seats ---
struct SeatLayoutInput {
    int width = 0;  // the table surface
    int height = 0;
    int frameWidth = 0;  // the player frame picture
    int frameHeight = 0;
    int cardX = 0;  // one card cell
    int cardY = 0;
    int backWidth = 0;  // the card back
    bool deckLoaded = true;
    int chatHeight = 0;  // room kept for the chat panel, 0 when hidden
    bool chatVisible = false;
    int hintBarLeft = 14;  // the scorepad's hint bar
    int hintBarWidth = 0;
    int playing = 4;
    bool westEmpty = false;
    bool eastEmpty = false;
    bool allCards = false;      // every hand face up
    bool partnerCards = false;  // North's hand face up
    bool avatar = true;         // South's own frame shown
    bool faces = true;          // the other seats' frames shown
    int textHeightX = 0;        // height of "X" in the table font
    int southCards = 13;
    float cardXPercent = 0.25f;  // the step in force before this layout
    // The notepads in the top corners (shadow included), 0 high when hidden: the side seats
    // sit below them.
    int scorepadWidth = 0, scorepadHeight = 0;
    int trickcardWidth = 0, trickcardHeight = 0;
    int arrowWidth = 30, arrowHeight = 30;  // the turn arrow
    float gfxScale = 1.0f;
    float cardScale = 1.0f;  // a chosen card is raised by 16 x this
};

struct SeatLayout {
    bool valid = false;
    std::array<int, 4> faceX{}, faceY{};
    std::array<int, 4> cardsLeft{}, cardsTop{};
    int faceWidth = 0, faceHeight = 0;
    float cardXPercent = 0.25f;
    float cardYPercent = 0.25f;
    int trickTop = 0, trickLeft = 0, trickXOffset = 0, trickYOffset = 0;
    // Where the turn arrow stands for each seat: beside the seat's frame, pointing at it.
    std::array<int, 4> arrowX{}, arrowY{};
};
SeatLayout ComputeSeatLayout(const SeatLayoutInput& in);

// --- What covers the table ---
struct TableRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Intersects(const TableRect& o) const {
        return !Empty() && !o.Empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    bool Inside(int width, int height) const { return x >= 0 && y >= 0 && x + w <= width && y + h <= height; }
};
// The rectangles a dealt table (thirteen cards each, all four cards of a trick) covers, with
// the hint bar's height: none of them may cover another, whatever the window's size.
struct TablePieces {
    TableRect scorepad, trickcard, hintBar;
    std::array<TableRect, 4> frames, hands, arrows;
    TableRect trick;
};
TablePieces ComputeTablePieces(const SeatLayoutInput& in, const SeatLayout& layout, int hintBarHeight);

// Where the table prompt, a box `w` x `h`, goes: at its left edge `x` and the first of `tops` (in
// order of preference) where it lies on the table clear of everything in `keepClear`; failing
// that, the free place nearest to (x, first top), looked for in steps of `step` pixels. Empty
// when the table has no such place.
std::optional<TableRect> PlacePrompt(int x, int w, int h, const std::vector<int>& tops,
                                     const std::vector<TableRect>& keepClear, int tableWidth, int tableHeight,
                                     int step = 4);

// A layout figure stored as an integer: to nearest, halves to even, so sizes match at every scale.
int RoundToInt(double value);

/*
 * Draws a title picture with a column of three picture buttons and turns mouse and keyboard input
 * into an answer number, 0 meaning no choice yet. Layout fixes the window's origin, and Draw,
 * AnswerAt and Hover all take button positions from ButtonPlace, so what is drawn and what can be
 * hit agree. Layout therefore has to run before either. Mouse and arrow keys share one highlight,
 * while Tick moves the shimmer on from the time that has passed.
 */
#include "dialogs/startup_menu.h"

#include <algorithm>
#include <utility>

#include "dialogs/dialog_look.h"
#include "platform/media/draw.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

// Places on the title picture, in its pixels.
constexpr int kTitleLeft = 12;
constexpr int kTitleTop = 36;
constexpr int kGameTitleTop = 86;
// The shimmer ends at x 400 and y 79 of the title, short of the buttons at 410 and of the game's
// line at 86, so its frames can be copied without covering either.
constexpr int kShimmerLeft = 28, kShimmerTop = 18, kShimmerWidth = 372, kShimmerHeight = 61;
constexpr int kButtonLeft = 410, kButtonTop = 20, kButtonGap = 10;
constexpr int kGameTitleGap = 8;  // between the game's line and the buttons
constexpr int kBottomMargin = 12;
constexpr int kShadowDepth = 8, kShadowSoftness = 4;
constexpr int kHighlightOpacity = 64;
constexpr int kHighlightRoundness = 4;
// A choice without work behind it is dimmed this much.
constexpr int kDisabledDim = 150;

// Top to bottom order of the buttons. Step counts from 1 to the size of this list and uses the
// count as the answer itself, so the values must stay 1, 2, 3 without gaps.
constexpr int kAnswers[] = {kStartupContinue, kStartupNew, kStartupExit};

}  // namespace

// One cycle is every frame but the last for its frame time, then the last for the rest time. With
// 4 frames the run is 3 * 150 = 450 ms and the cycle 3450: 0 ms gives frame 1, 449 gives 3, 450 to
// 3449 give 4, and 3450 starts again at 1. A single frame has a run of 0 and is shown throughout.
int ShimmerFrameAt(int frameCount, int64_t elapsedMs) {
    if (frameCount <= 0) return 0;
    const int64_t run = int64_t(frameCount - 1) * kShimmerFrameMs;
    // A clock reading before the opening time counts as 0, since a negative remainder would give a
    // frame below 1.
    const int64_t inCycle = std::max<int64_t>(elapsedMs, 0) % (run + kShimmerRestMs);
    if (inCycle >= run) return frameCount;
    return int(1 + inCycle / kShimmerFrameMs);
}

StartupMenu::StartupMenu(StartupMenuPictures pictures, bool firstEnabled, int64_t now)
    : m_pictures(std::move(pictures)), m_firstEnabled(firstEnabled), m_openedAt(now) {
    // Every frame fills the same area, whatever size it was drawn at.
    for (Surface& frame : m_pictures.shimmer)
        if (frame.Width() != kShimmerWidth || frame.Height() != kShimmerHeight)
            frame = Scaled(frame, kShimmerWidth, kShimmerHeight);
    m_frame = ShimmerFrameAt(int(m_pictures.shimmer.size()), 0);
    // Starting before the first choice lands on Continue, or on New when Continue has nothing
    // behind it.
    m_highlight = Step(0, 1);
}

const Surface& StartupMenu::Picture(int answer) const {
    switch (answer) {
        case kStartupContinue:
            return m_pictures.first;
        case kStartupNew:
            return m_pictures.newGame;
        default:
            return m_pictures.exit;
    }
}

void StartupMenu::Layout(int windowWidth, int windowHeight, const DrawingToolkit&) {
    const int titleW = std::max(m_pictures.title.Width(), kButtonLeft + m_pictures.first.Width());
    // ButtonPlace adds whatever m_titleY holds from an earlier layout; taking it off again leaves
    // the plain offset within the title, so the height comes out the same on each call. The window
    // grows when the button column reaches below the title.
    int below = m_pictures.title.Height();
    for (int answer : kAnswers)
        below = std::max(below, ButtonPlace(answer).y - m_titleY + Picture(answer).Height());
    m_place.w = titleW + 2 * kTitleLeft;
    m_place.h = kTitleTop + below + kBottomMargin;
    // In a window smaller than the menu the top left corner stays in view and the overflow goes
    // right and down.
    m_place.x = std::max((windowWidth - m_place.w) / 2, 0);
    m_place.y = std::max((windowHeight - m_place.h) / 2, 0);
    m_titleX = m_place.x + kTitleLeft;
    m_titleY = m_place.y + kTitleTop;
}

// Each button starts below the real heights of those before it. With pictures 40 high the offsets
// from the title are 20, 70 and 120. An unknown answer gives an empty place.
ScreenRect StartupMenu::ButtonPlace(int answer) const {
    int y = m_titleY + kButtonTop;
    for (int other : kAnswers) {
        const Surface& picture = Picture(other);
        if (other == answer) return {m_titleX + kButtonLeft, y, picture.Width(), picture.Height()};
        y += picture.Height() + kButtonGap;
    }
    return {};
}

void StartupMenu::Draw(Surface& window, const DrawingToolkit& drawing) const {
    dialog_look::DrawWindowFrame(window, drawing, m_place.x, m_place.y, m_place.w, m_place.h, "TambHearts");
    CopyRect(window, m_titleX, m_titleY, m_pictures.title);
    // The line is cut at 410 - 8 = 402 pixels so a long one does not run under the buttons.
    const Surface& line = m_pictures.gameTitle;
    if (!line.IsEmpty())
        BlendRect(window, m_titleX, m_titleY + kGameTitleTop, line, 0, 0,
                  std::min(line.Width(), kButtonLeft - kGameTitleGap), line.Height());
    // m_frame counts from 1, with 0 for no frames, hence the 1 taken off for the index.
    if (m_frame > 0)
        CopyRect(window, m_titleX + kShimmerLeft, m_titleY + kShimmerTop,
                 m_pictures.shimmer[size_t(m_frame - 1)]);
    for (int answer : kAnswers) {
        const Surface& picture = Picture(answer);
        if (picture.IsEmpty()) continue;
        const ScreenRect r = ButtonPlace(answer);
        drawing.DrawShadow(window, r.x, r.y, r.w, r.h, kShadowDepth, kShadowSoftness);
        BlendRect(window, r.x, r.y, picture);
        if (!Enabled(answer)) {
            BlendFill(window, r.x, r.y, r.w, r.h, Rgb(60, 60, 60), kDisabledDim);
        } else if (answer == m_highlight) {
            FillRoundedRect(window, r.x, r.y, r.w, r.h, kHighlightRoundness,
                            (Colour(kHighlightOpacity) << 24) | (kWhite & 0xFFFFFF));
            // A stroke one pixel wide is centred on its path, so the half pixel inset keeps it on
            // the button's outermost pixels.
            StrokeRoundedRect(window, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1, kHighlightRoundness, 1, kWhite);
        }
    }
}

// A disabled button gives 0 like empty space, so it can be neither clicked nor highlighted by the
// mouse.
int StartupMenu::AnswerAt(int x, int y) const {
    for (int answer : kAnswers)
        if (Enabled(answer) && ButtonPlace(answer).Contains(x, y)) return answer;
    return 0;
}

int StartupMenu::Press(int x, int y, bool leftButton) {
    return leftButton ? AnswerAt(x, y) : 0;
}

// True means the highlight moved. Leaving the buttons keeps the last one highlighted, so Enter
// still has a choice to take.
bool StartupMenu::Hover(int x, int y) {
    const int answer = AnswerAt(x, y);
    if (answer == 0 || answer == m_highlight) return false;
    m_highlight = answer;
    return true;
}

// The next choice that has work behind it, going round; `from` 0 starts before the first.
int StartupMenu::Step(int from, int direction) const {
    const int count = int(std::size(kAnswers));
    int at = from;
    // As many tries as choices brings the search back to `from` at the latest. With Continue
    // disabled, going up from 2 skips 1, wraps from 0 to 3 and returns Exit.
    for (int tries = 0; tries < count; ++tries) {
        at += direction;
        if (at > count) at = 1;
        if (at < 1) at = count;
        if (Enabled(at)) return at;
    }
    return 0;
}

int StartupMenu::Key(int keyCode, bool) {
    switch (keyCode) {
        case TableKey::kEscape:
            // Escape goes on with the game, unlike closing the window, which answers Exit. With
            // Continue disabled it does nothing.
            return Enabled(kStartupContinue) ? kStartupContinue : 0;
        case TableKey::kUp:
        case TableKey::kLeft:
            m_highlight = Step(m_highlight, -1);
            return 0;
        case TableKey::kDown:
        case TableKey::kRight:
            m_highlight = Step(m_highlight, 1);
            return 0;
        case TableKey::kEnter:
            if (m_highlight != 0) return m_highlight;
            return Enabled(kStartupContinue) ? kStartupContinue : 0;
        // Both letters work whichever caption the first button's picture carries, as Continue and
        // Tutorial share one answer.
        case 'C':
        case 'T':
            return Enabled(kStartupContinue) ? kStartupContinue : 0;
        case 'N':
            return kStartupNew;
        default:
            return 0;
    }
}

// `now` must come from the same clock as the constructor's. True is returned just when the frame
// changes, so the long rest asks for no redrawing.
bool StartupMenu::Tick(int64_t now) {
    const int frame = ShimmerFrameAt(int(m_pictures.shimmer.size()), now - m_openedAt);
    if (frame == m_frame) return false;
    m_frame = frame;
    return true;
}

ModalBox StartupMenuBox(StartupMenu& menu) {
    ModalBox box;
    box.caption = "TambHearts";
    // The box holds a pointer to the menu, which must outlive it.
    box.content = &menu;
    box.cancelAnswer = kStartupExit;
    return box;
}

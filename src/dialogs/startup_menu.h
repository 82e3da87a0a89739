// The small window over the table after start-up: continue the saved game (or, with none, take
// the tutorial), start a new game, or leave. The title shimmers now and then. The window only
// answers which choice was made; start-up and the first game carry it out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogs/modal_box.h"
#include "dialogs/screen_rect.h"
#include "platform/media/surface.h"

// The window's answers. Continue stands for the tutorial when there is no game to continue.
enum StartupAnswer : int {
    kStartupContinue = 1,
    kStartupNew = 2,
    kStartupExit = 3,
};

struct StartupMenuPictures {
    Surface title;                 // the whole title, behind everything
    Surface gameTitle;             // the game's own line, laid over the lower title
    std::vector<Surface> shimmer;  // the frames of the title's shimmer, in order
    Surface first;                 // Continue or Tutorial
    Surface newGame;
    Surface exit;
};

inline constexpr int64_t kShimmerFrameMs = 150;
// The last frame (the title at rest) stays this long before the shimmer runs again.
inline constexpr int64_t kShimmerRestMs = 3000;

// The shimmer frame (1-based) showing that long after the window opened; 0 without frames.
int ShimmerFrameAt(int frameCount, int64_t elapsedMs);

class StartupMenu : public ModalContent {
public:
    // `firstEnabled`: the first choice has work behind it (a saved game to continue, or a
    // tutorial to take); otherwise it shows greyed and answers nothing. `now` starts the shimmer.
    StartupMenu(StartupMenuPictures pictures, bool firstEnabled, int64_t now);

    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) override;
    void Draw(Surface& window, const DrawingToolkit& drawing) const override;
    int Press(int x, int y, bool leftButton) override;
    int Key(int keyCode, bool shift) override;
    bool Hover(int x, int y) override;
    bool Tick(int64_t now) override;

    // The highlighted answer, 0 none.
    int Highlighted() const { return m_highlight; }
    bool Enabled(int answer) const { return answer != kStartupContinue || m_firstEnabled; }
    // Window coordinates of a choice's button after Layout.
    ScreenRect ButtonPlace(int answer) const;
    int ShimmerFrame() const { return m_frame; }
    const ScreenRect& Frame() const { return m_place; }

private:
    int Step(int from, int direction) const;
    int AnswerAt(int x, int y) const;
    const Surface& Picture(int answer) const;

    StartupMenuPictures m_pictures;
    bool m_firstEnabled;
    int64_t m_openedAt;
    int m_frame = 0;
    int m_highlight = 0;
    ScreenRect m_place;
    int m_titleX = 0, m_titleY = 0;
};

// The menu run as a modal box; closing the window answers as Exit.
ModalBox StartupMenuBox(StartupMenu& menu);

// The splash window shown while the program starts: the splash picture, our studio logo, the
// animated logo and then the mascot, in a borderless window centred on the screen. A click or a
// key cuts it short; it closes once start-up is done and it has been seen long enough.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/media/surface.h"

class GameFolders;

// What the splash shows at a moment of its life: the timing alone, so it can be checked without a
// window.
struct SplashMoment {
    bool logo = false;       // the studio logo over the picture
    int frame = 0;           // a frame of the animated logo (1-based); 0: the still picture
    bool character = false;  // the mascot, once the animation is over
    bool finished = false;   // seen long enough: it may close
};

struct SplashPlan {
    bool animated = true;   // our own splash picture (a player's picture is shown still)
    bool soundOff = false;  // no start-up sound: no show either, only the mascot
};

inline constexpr int64_t kSplashLogoMs = 1500;
inline constexpr int64_t kSplashFrameMs = 100;
inline constexpr int kSplashFrames = 16;
inline constexpr int64_t kSplashMinimumMs = 3000;

SplashMoment SplashAt(const SplashPlan& plan, int64_t elapsedMs, bool cutShort);

// The splash picture a setting names, or ours when it is missing; never leaves the game folders.
std::string SplashPictureName(const std::string& setting);
inline constexpr const char* kDefaultSplashPicture = "WQStartup.jpg";

class SplashWindow {
public:
    SplashWindow() = default;
    ~SplashWindow();
    SplashWindow(const SplashWindow&) = delete;
    SplashWindow& operator=(const SplashWindow&) = delete;

    // Opens the window on the picture the setting names; false (and nothing shown) without a
    // picture or a window.
    bool Open(const GameFolders& folders, const std::string& pictureSetting, bool soundOff, int64_t now);
    bool IsOpen() const { return m_window != nullptr; }
    // Takes the splash's own events (a click or a key cuts it short; a request to quit is kept)
    // and shows what is due. The table window is still hidden, so nothing else wants events.
    void Pump(int64_t now);
    bool Finished(int64_t now) const;
    bool QuitAsked() const { return m_quitAsked; }
    // What the window shows now.
    const Surface& Shown() const { return m_canvas; }
    void Close();

private:
    void Show(const SplashMoment& moment);

    const GameFolders* m_folders = nullptr;
    SDL_Window* m_window = nullptr;
    SplashPlan m_plan;
    int64_t m_openedAt = 0;
    bool m_cutShort = false;
    bool m_quitAsked = false;
    SplashMoment m_shown{};
    bool m_drawnOnce = false;
    Surface m_picture;
    Surface m_logo;
    Surface m_character;
    Surface m_frame;
    Surface m_canvas;
};

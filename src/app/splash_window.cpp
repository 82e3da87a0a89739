/*
 * Works out what the splash shows at a given time and draws it in a borderless SDL window.
 * SplashAt holds the timing alone; Open loads the pictures and paints the first moment, and each
 * later Pump takes events, asks SplashAt and repaints when the answer differs or the window was
 * exposed. Finished asks SplashAt with the same plan and clock, so drawing and closing agree. Open
 * keeps a pointer to the folders and animation frames are read through it later, so the folders
 * must outlive the pumping.
 */
#include "app/splash_window.h"

#include <algorithm>
#include <cstdio>

#include "platform/ascii.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/picture_file.h"

namespace {

constexpr int kCharacterMargin = 10;

bool LoadPicture(const GameFolders& folders, const std::string& name, Surface& into) {
    const auto file = folders.Find(GamePath("Images", name));
    return file && LoadPictureFile(*file, into);
}

std::string FrameName(int frame) {
    char name[48];
    std::snprintf(name, sizeof name, "frmAnimatedLogo_%02d.png", frame);
    return name;
}

}  // namespace

SplashMoment SplashAt(const SplashPlan& plan, int64_t elapsedMs, bool cutShort) {
    SplashMoment moment;
    // Set before the early returns so that it holds for them too: a silent or still splash also
    // stays up for the full 3000 ms unless it is cut short.
    moment.finished = cutShort || elapsedMs >= kSplashMinimumMs;
    if (plan.soundOff || cutShort) {
        moment.character = true;
        return moment;
    }
    if (!plan.animated) return moment;
    if (elapsedMs < kSplashLogoMs) {
        moment.logo = true;
        return moment;
    }
    // Frames count from 1 and last 100 ms each: 1500 ms gives frame 1, 1600 gives 2, 3099 gives
    // 16, and 3100 gives 17, which is past the end.
    const int64_t frame = 1 + (elapsedMs - kSplashLogoMs) / kSplashFrameMs;
    if (frame <= kSplashFrames) {
        moment.frame = int(frame);
        // The minimum of 3000 ms falls inside frame 16, which lasts until 3100, so the flag is
        // taken back here to let the animation run out.
        moment.finished = false;
        return moment;
    }
    moment.frame = kSplashFrames;
    moment.character = true;
    return moment;
}

std::string SplashPictureName(const std::string& setting) {
    const std::string name = TrimmedText(setting);
    // The name is tested after trimming and before it is joined to a path; a blank or unsafe one
    // falls back to the default picture.
    if (name.empty() || !IsSafeNameComponent(name)) return kDefaultSplashPicture;
    return name;
}

SplashWindow::~SplashWindow() {
    Close();
}

bool SplashWindow::Open(const GameFolders& folders, const std::string& pictureSetting, bool soundOff,
                        int64_t now) {
    m_folders = &folders;
    const std::string name = SplashPictureName(pictureSetting);
    bool ours = EqualsIgnoringCase(name, kDefaultSplashPicture) || EqualsIgnoringCase(name, "WQStartup.gif");
    if (!LoadPicture(folders, name, m_picture)) {
        // The fallback counts as our own picture, so a setting that names an unreadable file still
        // gets the animated show.
        ours = true;
        if (!LoadPicture(folders, kDefaultSplashPicture, m_picture)) return false;
    }
    m_plan.animated = ours;
    m_plan.soundOff = soundOff;
    if (ours) LoadPicture(folders, "VarnholtLogo.gif", m_logo);
    // The mascot stands in the corner beside the fanned hand, small enough to leave the cards be.
    Surface character;
    // Multiplying before dividing matters in whole numbers: a width of 100 becomes 70, whereas 7 /
    // 10 by itself would be 0. Without this picture m_character stays as it is and Show skips it
    // while empty.
    if (LoadPicture(folders, "frmChuckles.gif", character))
        m_character = Scaled(character, character.Width() * 7 / 10, character.Height() * 7 / 10);
    m_window = SDL_CreateWindow("TambHearts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                m_picture.Width(), m_picture.Height(), SDL_WINDOW_BORDERLESS);
    if (!m_window) return false;
    // The opening time and the canvas size must be in place before Pump, which measures from the
    // one and draws on the other.
    m_openedAt = now;
    m_canvas.Resize(m_picture.Width(), m_picture.Height());
    Pump(now);
    return true;
}

void SplashWindow::Pump(int64_t now) {
    if (!m_window) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                m_quitAsked = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_KEYDOWN:
                m_cutShort = true;
                break;
            case SDL_WINDOWEVENT:
                // Forgetting that anything was drawn makes the comparison below fail, so the same
                // moment is painted again.
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED) m_drawnOnce = false;
                break;
            default:
                break;
        }
    }
    const SplashMoment moment = SplashAt(m_plan, now - m_openedAt, m_cutShort);
    // The finished flag is left out of the comparison because it changes nothing on the screen.
    if (m_drawnOnce && moment.logo == m_shown.logo && moment.frame == m_shown.frame &&
        moment.character == m_shown.character)
        return;
    Show(moment);
}

bool SplashWindow::Finished(int64_t now) const {
    return !m_window || SplashAt(m_plan, now - m_openedAt, m_cutShort).finished;
}

void SplashWindow::Show(const SplashMoment& moment) {
    // A frame is read from disk when its number changes or a repaint is forced, not on each Pump.
    if (moment.frame != m_shown.frame || !m_drawnOnce) {
        // A frame that cannot be read leaves the still picture showing.
        if (moment.frame == 0 || !LoadPicture(*m_folders, FrameName(moment.frame), m_frame)) m_frame.Clear();
    }
    const Surface& base = m_frame.IsEmpty() ? m_picture : m_frame;
    CopyRect(m_canvas, 0, 0, base);
    if (moment.logo && !m_logo.IsEmpty())
        BlendRect(m_canvas, (m_canvas.Width() - m_logo.Width()) / 2,
                  (m_canvas.Height() - m_logo.Height()) / 2, m_logo);
    if (moment.character && !m_character.IsEmpty())
        BlendRect(m_canvas, m_canvas.Width() - m_character.Width() - kCharacterMargin,
                  m_canvas.Height() - m_character.Height() - kCharacterMargin, m_character);
    m_shown = moment;
    m_drawnOnce = true;

    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (!target) return;
    // This surface borrows the canvas's pixels and copies nothing, so it is freed before the
    // canvas is drawn on again. A row is the width times 4 bytes.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(m_canvas.Data(), m_canvas.Width(), m_canvas.Height(), 32,
                                           m_canvas.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!source) return;
    // A surface with an alpha channel blends by default in SDL2; switching that off copies the
    // pixels straight over whatever the window held.
    SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(source, nullptr, target, nullptr);
    SDL_FreeSurface(source);
    SDL_UpdateWindowSurface(m_window);
}

void SplashWindow::Close() {
    if (m_window) SDL_DestroyWindow(m_window);
    // Clearing the pointer makes IsOpen false and Finished true, and lets the destructor call
    // Close a second time without harm.
    m_window = nullptr;
}

#include "app/sdl_host.h"

#include <algorithm>

#include "platform/clock.h"

namespace {

constexpr int kInitialWidth = 1024;
constexpr int kInitialHeight = 768;
// The felt colour shown before the table pictures exist.
constexpr Uint8 kTableRed = 0x1d, kTableGreen = 0x6b, kTableBlue = 0x3a;

}  // namespace

SdlHost::SdlHost(GameFolders folders, std::filesystem::path settingsFile)
    : m_folders(std::move(folders)),
      m_settings(std::move(settingsFile)),
      m_random(static_cast<uint64_t>(TickCountMs()) ^ 0x5deece66dULL) {}

SdlHost::~SdlHost() {
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_Quit();
}

bool SdlHost::OpenMainWindow(std::string* error) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Wayland-only desktops and test drivers: let SDL pick.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (error) *error = SDL_GetError();
            return false;
        }
    }
    m_sdlStarted = true;
    m_window = SDL_CreateWindow("TambHearts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kInitialWidth,
                                kInitialHeight, SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        if (error) *error = SDL_GetError();
        return false;
    }
    Paint();
    return true;
}

void SdlHost::PumpMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                m_quitRequested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_CLOSE) m_quitRequested = true;
                if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    m_needsPaint = true;
                break;
            default:
                break;
        }
    }
    if (m_needsPaint) Paint();
}

int64_t SdlHost::TickCount() const {
    return TickCountMs();
}

void SdlHost::Sleep(int64_t ms) {
    // Never sleep long without answering the window.
    const int64_t deadline = TickCountMs() + ms;
    for (;;) {
        PumpMessages();
        const int64_t left = deadline - TickCountMs();
        if (left <= 0) break;
        SleepMs(std::min<int64_t>(left, 10));
    }
}

bool SdlHost::IsMainWindowMinimised() const {
    return m_window && (SDL_GetWindowFlags(m_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlHost::Paint() {
    m_needsPaint = false;
    if (!m_window) return;
    SDL_Surface* surface = SDL_GetWindowSurface(m_window);
    if (!surface) return;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, kTableRed, kTableGreen, kTableBlue));
    if (onPaint) onPaint(surface);
    SDL_UpdateWindowSurface(m_window);
}

void SdlHost::Redraw(TablePart, int16_t) {
    m_needsPaint = true;
}
void SdlHost::PresentTable() {
    Paint();
}
void SdlHost::SetStatusText(const std::string& text, bool) {
    m_status = text;
}
void SdlHost::SetPrompt(const std::string&) {}
void SdlHost::PlaySoundSlot(int16_t) {}

int SdlHost::ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) {
    SDL_MessageBoxButtonData data[3];
    int count = 0;
    auto add = [&](int id, const char* label, Uint32 flags) { data[count++] = {flags, id, label}; };
    switch (buttons) {
        case MsgBoxButtons::Ok:
            add(kAnswerOk, "OK",
                SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
        case MsgBoxButtons::OkCancel:
            add(kAnswerOk, "OK", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
            add(kAnswerCancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
        case MsgBoxButtons::YesNo:
            add(kAnswerYes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
            add(kAnswerNo, "No", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
        case MsgBoxButtons::YesNoCancel:
            add(kAnswerYes, "Yes", SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT);
            add(kAnswerNo, "No", 0);
            add(kAnswerCancel, "Cancel", SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT);
            break;
    }
    const std::string caption = title.empty() ? "TambHearts" : title;
    SDL_MessageBoxData box{
        SDL_MESSAGEBOX_INFORMATION, m_window, caption.c_str(), text.c_str(), count, data, nullptr};
    int answer = kAnswerCancel;
    if (SDL_ShowMessageBox(&box, &answer) != 0 || answer < 0)
        answer = buttons == MsgBoxButtons::Ok ? kAnswerOk : kAnswerCancel;
    return answer;
}

bool SdlHost::AskYesNo(const std::string& question) {
    return ShowMsgBox(question, MsgBoxButtons::YesNo, "TambHearts") == kAnswerYes;
}

void SdlHost::ShowScoreDialog(const ScoreDialogInfo& info) {
    std::string text;
    for (const std::string& line : info.lines)
        text += line + "\n\n";
    ShowMsgBox(text, MsgBoxButtons::Ok, info.caption);
}

bool SdlHost::AskShotChoice(const ShotInfo& info) {
    const std::string text = std::string("You shot the ") + (info.isSun ? "sun" : "moon") +
                             "!\n\nYes: add the points to everyone else.\nNo: take them off your own score.";
    return ShowMsgBox(text, MsgBoxButtons::YesNo, "TambHearts") == kAnswerYes;
}

void SdlHost::ShowWinnerDialog(const WinnerInfo& info) {
    ShowMsgBox(info.text, MsgBoxButtons::Ok, info.caption);
}

std::optional<std::string> SdlHost::InputText(const std::string&, const std::string&) {
    return std::nullopt;
}

std::optional<std::string> SdlHost::ChooseFile(const std::string&, const std::string&, bool) {
    return std::nullopt;
}

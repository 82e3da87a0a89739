#include "app/sdl_host.h"

#include <algorithm>
#include <vector>

#include "dialogs/menu_bar.h"
#include "platform/clock.h"
#include "platform/media/picture_file.h"
#include "view/frm_view.h"
#include "view/table_layout.h"

namespace {

// The felt colour shown before the table pictures exist.
constexpr Colour kFelt = Rgb(0x1d, 0x6b, 0x3a);

}  // namespace

SdlHost::SdlHost(GameFolders folders, std::filesystem::path settingsFile)
    : m_folders(std::move(folders)),
      m_settings(std::move(settingsFile)),
      m_random(static_cast<uint64_t>(TickCountMs()) ^ 0x5deece66dULL) {}

SdlHost::~SdlHost() {
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_Quit();
}

bool SdlHost::OpenMainWindow(std::string* error, int width, int height) {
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
    width = std::max(width, kMinWindowWidth);
    height = std::max(height, kMinWindowHeight);
    m_window = SDL_CreateWindow("TambHearts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!m_window) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kMinWindowWidth, kMinWindowHeight);
    SetIcon();
    Paint();
    return true;
}

void SdlHost::SetIcon() {
    const auto file = m_folders.Find("\\Images\\IconWQ.gif");
    Surface icon;
    if (!file || !LoadPictureFile(*file, icon)) return;
    std::vector<uint32_t> pixels(size_t(icon.Width()) * size_t(icon.Height()));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Unpremultiply(icon.Data()[i]);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

void SdlHost::Attach(frmView* view, MenuBar* menu) {
    m_view = view;
    m_menu = menu;
    Relayout();
}

void SdlHost::RequestQuit() {
    if (m_quitRequested) return;
    m_quitRequested = true;
    if (onQuit) onQuit();
}

void SdlHost::SetWindowSize(int width, int height) {
    if (!m_window) return;
    SDL_RestoreWindow(m_window);
    SDL_SetWindowSize(m_window, std::max(width, kMinWindowWidth), std::max(height, kMinWindowHeight));
    Relayout();
}

void SdlHost::Relayout() {
    if (!m_window || !m_view) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const int top = m_menu ? m_menu->Height() : 0;
    m_view->SetClientSize(w, std::max(0, h - top), w, h, IsMainWindowMinimised());
    if (auto wanted = m_view->TakeRequestedWindowSize()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        if (wanted->width != ww || wanted->height != wh) {
            SDL_SetWindowSize(m_window, std::max(wanted->width, kMinWindowWidth),
                              std::max(wanted->height, kMinWindowHeight));
            SDL_GetWindowSize(m_window, &w, &h);
            m_view->SetClientSize(w, std::max(0, h - top), w, h, IsMainWindowMinimised());
            m_view->TakeRequestedWindowSize();
        }
    }
    m_needsPresent = true;
}

void SdlHost::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (code == SDLK_LALT || code == SDLK_RALT) {
        if (down && !key.repeat) m_altAlone = true;
        if (!down && m_altAlone && m_menu) m_menu->AltAlone();
        m_altAlone = false;
        return;
    }
    m_altAlone = false;
    if (!down || !m_menu) return;
    const bool letter = code >= SDLK_a && code <= SDLK_z;
    if (alt && letter) {
        m_menu->AltLetter(char(code));
        return;
    }
    if (m_menu->IsActive()) {
        switch (code) {
            case SDLK_LEFT:
                m_menu->Key(MenuKey::Left);
                return;
            case SDLK_RIGHT:
                m_menu->Key(MenuKey::Right);
                return;
            case SDLK_UP:
                m_menu->Key(MenuKey::Up);
                return;
            case SDLK_DOWN:
                m_menu->Key(MenuKey::Down);
                return;
            case SDLK_HOME:
                m_menu->Key(MenuKey::Home);
                return;
            case SDLK_END:
                m_menu->Key(MenuKey::End);
                return;
            case SDLK_RETURN:
            case SDLK_KP_ENTER:
                m_menu->Key(MenuKey::Enter);
                return;
            case SDLK_ESCAPE:
                m_menu->Key(MenuKey::Escape);
                return;
            default:
                if (letter || (code >= SDLK_0 && code <= SDLK_9)) m_menu->Letter(char(code));
                return;
        }
    }
    if (ctrl && letter) {
        m_menu->RunShortcut(std::string("Ctrl+") + char(code - SDLK_a + 'A'));
    }
}

void SdlHost::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    RequestQuit();
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    Relayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    m_needsPresent = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key, true);
            break;
        case SDL_KEYUP:
            HandleKey(event.key, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (m_menu && event.button.button == SDL_BUTTON_LEFT)
                m_menu->MouseDown(event.button.x, event.button.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (m_menu && event.button.button == SDL_BUTTON_LEFT)
                m_menu->MouseUp(event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (m_menu) m_menu->MouseMove(event.motion.x, event.motion.y);
            break;
        default:
            break;
    }
}

void SdlHost::PumpMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    if (m_view) m_view->RunTimers(TickCountMs());
    if (m_menu && m_menu->TakeRedraw()) m_needsPresent = true;
    if (m_needsPresent || (m_view && m_view->NeedsPaint())) Paint();
    if (afterPump) afterPump();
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
    if (m_view) m_view->PaintIfNeeded();
    Present();
}

void SdlHost::Present() {
    m_needsPresent = false;
    if (!m_window || IsMainWindowMinimised()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (m_windowPicture.Width() != w || m_windowPicture.Height() != h) m_windowPicture.Resize(w, h, kFelt);
    const int top = m_menu ? m_menu->Height() : 0;
    if (m_view) {
        m_view->DrawClientArea(m_windowPicture, top);
        if (m_view->Caption() != m_shownCaption && !m_view->Caption().empty()) {
            m_shownCaption = m_view->Caption();
            SDL_SetWindowTitle(m_window, m_shownCaption.c_str());
        }
    } else {
        m_windowPicture.Fill(kFelt);
    }
    if (m_menu) m_menu->Draw(m_windowPicture);

    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (!target) return;
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(m_windowPicture.Data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (source) {
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(m_window);
}

void SdlHost::Redraw(TablePart, int16_t) {
    // Every change repaints the whole table from its background: one copy and the seats, well
    // within a frame even at full screen.
    if (m_view) m_view->RedrawTable();
}

void SdlHost::PresentTable() {
    Paint();
}

void SdlHost::SetStatusText(const std::string& text, bool contrast) {
    m_status = text;
    if (m_view) {
        m_view->SetStatbarText(text, contrast);
        m_needsPresent = true;
    }
}

void SdlHost::SetPrompt(const std::string& text) {
    if (m_view) m_view->setStatusPrompt(text);
}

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
    m_needsPresent = true;
    return answer;
}

bool SdlHost::AskYesNo(const std::string& question) {
    return ShowMsgBox(question, MsgBoxButtons::YesNo, "TambHearts") == kAnswerYes;
}

void SdlHost::ShowScoreDialog(const ScoreDialogInfo& info) {
    std::string text;
    for (const std::string& line : info.lines)
        text += line + "\n\n";
    if (m_view) Paint();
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

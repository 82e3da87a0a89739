/*
 * Runs the table in one SDL window: it turns events into calls on the menu, the table and the open
 * box, and paints them all into one picture that is copied to the window. PumpMessages is the
 * normal turn of work and Sleep repeats it; RunModal has its own loop, which takes over until its
 * box is answered. Handlers mostly just set m_needsPresent, and the next turn of either loop
 * paints. The window comes from OpenMainWindow and the view from Attach; until both exist, dialogs
 * return a fixed answer without showing.
 */
#include "app/sdl_host.h"

#include "game/requests.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string_view>
#include <vector>

#include "dialogs/file_choice.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "dialogs/text_field.h"
#include "game/deck.h"
#include "game/game.h"
#include "platform/clock.h"
#include "platform/media/draw.h"
#include "platform/media/picture_file.h"
#include "rules/scorecard.h"
#include "sound/game_sound.h"
#include "view/chat_history.h"
#include "view/table_input.h"
#include "view/table_layout.h"
#include "view/table_motion.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

// The felt colour shown before the table pictures exist.
constexpr Colour kFelt = Rgb(0x1d, 0x6b, 0x3a);

// SDL's masks cover the left and the right key alike. The flags add up, so Ctrl and Shift together
// give kShiftKey | kCtrlKey.
int ShiftState(Uint16 mod) {
    int shift = 0;
    if (mod & KMOD_SHIFT) shift |= kShiftKey;
    if (mod & KMOD_CTRL) shift |= kCtrlKey;
    if (mod & KMOD_ALT) shift |= kAltKey;
    return shift;
}

std::string NoDisplayText(const std::string& detail) {
    return "TambHearts needs a graphical display (X11 or Wayland), and none was found" +
           (detail.empty() ? std::string() : " (" + detail + ")") +
           ".  Start it from your desktop, or set DISPLAY or WAYLAND_DISPLAY.";
}

// SDL's mouse button events carry no modifier keys, so the clicks ask for the current state here.
int ShiftStateNow() {
    return ShiftState(Uint16(SDL_GetModState()));
}

}  // namespace

// Letters come out as capitals whatever Shift says: the C key gives 'C', 67. Digits keep their
// character code, and both Enter keys give the same one. The result is 0 for a key the table does
// not know, and HandleKey then drops it.
int TableKeyCode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return int('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return int(key);
    switch (key) {
        case SDLK_BACKSPACE:
            return TableKey::kBack;
        case SDLK_TAB:
            return TableKey::kTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TableKey::kEnter;
        case SDLK_ESCAPE:
            return TableKey::kEscape;
        case SDLK_SPACE:
            return TableKey::kSpace;
        case SDLK_LEFT:
            return TableKey::kLeft;
        case SDLK_UP:
            return TableKey::kUp;
        case SDLK_RIGHT:
            return TableKey::kRight;
        case SDLK_DOWN:
            return TableKey::kDown;
        case SDLK_DELETE:
            return TableKey::kDelete;
        case SDLK_PAGEUP:
            return TableKey::kPageUp;
        case SDLK_PAGEDOWN:
            return TableKey::kPageDown;
        case SDLK_HOME:
            return TableKey::kHome;
        case SDLK_END:
            return TableKey::kEnd;
        case SDLK_F1:
            return TableKey::kF1;
        default:
            return 0;
    }
}

// Starts nothing in SDL; OpenMainWindow does that. The random numbers are seeded from the clock.
SdlHost::SdlHost(GameFolders folders, std::filesystem::path settingsFile)
    : m_folders(std::move(folders)),
      m_settings(std::move(settingsFile)),
      m_random(static_cast<uint64_t>(TickCountMs()) ^ 0x5deece66dULL) {}

// The cursors and the window belong to SDL and must go before SDL_Quit. A host whose SDL never
// started skips the quit.
SdlHost::~SdlHost() {
    if (m_handCursor) SDL_FreeCursor(m_handCursor);
    if (m_arrowCursor) SDL_FreeCursor(m_arrowCursor);
    if (m_window) SDL_DestroyWindow(m_window);
    if (m_sdlStarted) SDL_Quit();
}

// On failure it fills error, if given, and returns false. What was already started stays for the
// destructor to undo. The hints must be set before SDL_Init, which reads the driver choice.
bool SdlHost::OpenMainWindow(std::string* error, int width, int height, bool hidden) {
    // A driver named in the SDL_VIDEODRIVER environment variable outranks a hint set this way, so
    // a test can still choose its own.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // The table is drawn in software and only copied to the window: the display's own shared
    // memory does that without starting a GL driver (slow to start, and it keeps memory it
    // never frees).
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Wayland-only desktops and test drivers: let SDL pick.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            if (error) *error = NoDisplayText(SDL_GetError());
            return false;
        }
    }
    // Set before the driver check, so that the destructor also shuts SDL down when that check
    // fails.
    m_sdlStarted = true;
    // Without a display SDL may settle for a driver that shows nothing, and the game would wait
    // for a player who cannot see it. Only a driver asked for by name (the tests' dummy) is kept.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const bool shows = driver && (std::string_view(driver) == "x11" || std::string_view(driver) == "wayland");
    if (!shows && !(asked && *asked)) {
        if (error)
            *error = NoDisplayText(driver ? std::string("only the \"") + driver + "\" driver started" : "");
        return false;
    }
    width = std::max(width, kMinWindowWidth);
    height = std::max(height, kMinWindowHeight);
    m_window = SDL_CreateWindow("TambHearts", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | (hidden ? SDL_WINDOW_HIDDEN : 0));
    if (!m_window) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_SetWindowMinimumSize(m_window, kMinWindowWidth, kMinWindowHeight);
    SetIcon();
    // With no view attached yet, this shows plain felt.
    Paint();
    return true;
}

void SdlHost::ShowMainWindow() {
    if (!m_window) return;
    SDL_ShowWindow(m_window);
    SDL_RaiseWindow(m_window);
    m_needsPresent = true;
    Paint();
}

void SdlHost::SetIcon() {
    // A missing or unreadable picture is no error: the window keeps its default icon, and m_icon
    // stays empty, which RunModal tests for.
    const auto file = m_folders.Find(GamePath("Images", "IconWQ.gif"));
    Surface icon;
    if (!file || !LoadPictureFile(*file, icon)) return;
    // The boxes show it small in their title band; scaled once, here.
    m_icon = Scaled(icon, 16, 16);
    // SDL expects colours not yet multiplied by their alpha, so they are converted into a copy.
    // The SDL surface only borrows that memory, so the vector must live until the surface is
    // freed.
    std::vector<uint32_t> pixels(size_t(icon.Width()) * size_t(icon.Height()));
    for (size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = Unpremultiply(icon.Data()[i]);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), icon.Width(), icon.Height(), 32,
                                                              icon.Width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
}

// The motion object refers to its view, so it is made anew for each view and dropped for none. The
// link handler keeps a pointer to this host, which must therefore still exist when the view calls
// it.
void SdlHost::Attach(TableView* view, MenuBar* menu) {
    m_view = view;
    m_menu = menu;
    m_motion = m_view ? std::make_unique<TableMotion>(*m_view) : nullptr;
    if (m_view)
        m_view->openLink = [this](const std::string& link) {
            // Only web and mail addresses are handed to the desktop, and never to a shell.
            const std::optional<std::string> address = ChatLinkAddress(link);
            // A refused address and a failed opening end in the same message.
            if (!address || SDL_OpenURL(address->c_str()) != 0)
                ShowMsgBox("This link cannot be opened here:\n" + link, MsgBoxButtons::Ok, "TambHearts");
        };
    Relayout();
}

void SdlHost::RequestQuit() {
    if (m_quitRequested) return;
    // Set before the hook runs, so a hook that asks to quit again returns at once and onQuit runs
    // only once. RunModal watches this flag, which closes nested boxes one after another.
    m_quitRequested = true;
    if (onQuit) onQuit();
}

void SdlHost::SetWindowSize(int width, int height) {
    if (!m_window) return;
    // A maximised or minimised window is brought back to normal first, so that the new size
    // applies to what is seen.
    SDL_RestoreWindow(m_window);
    SDL_SetWindowSize(m_window, std::max(width, kMinWindowWidth), std::max(height, kMinWindowHeight));
    Relayout();
}

// Gives the view its room: the window less the menu's height. A window of 800 by 600 with a menu
// 24 high leaves a table of 800 by 576, and the full size is passed along as well.
void SdlHost::Relayout() {
    if (!m_window || !m_view) return;
    // Every sprite's way was worked out for the old size.
    if (m_motion && m_motion->AnyRunning()) ++m_motionResets;
    if (m_motion) m_motion->RemoveAll();
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    const int top = m_menu ? m_menu->Height() : 0;
    m_view->SetClientSize(w, std::max(0, h - top), w, h, IsMainWindowMinimised());
    // Laying out can make the view ask for another window size. It is granted once, and the table
    // is laid out again for the size the window really got.
    if (auto wanted = m_view->TakeRequestedWindowSize()) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(m_window, &ww, &wh);
        if (wanted->width != ww || wanted->height != wh) {
            SDL_SetWindowSize(m_window, std::max(wanted->width, kMinWindowWidth),
                              std::max(wanted->height, kMinWindowHeight));
            SDL_GetWindowSize(m_window, &w, &h);
            m_view->SetClientSize(w, std::max(0, h - top), w, h, IsMainWindowMinimised());
            // Throws away a request raised by the second layout. Left standing, it would be picked
            // up by the next relayout and could make the window change size again and again.
            m_view->TakeRequestedWindowSize();
        }
    }
    m_needsPresent = true;
}

// Tries the takers in a fixed order: Alt on its own, key releases, Alt with a letter, an active
// menu, Ctrl shortcuts, and last the table. Each stage returns once it has taken the key, so a key
// for the menu does not also play a card.
void SdlHost::HandleKey(const SDL_KeyboardEvent& key, bool down) {
    const SDL_Keycode code = key.keysym.sym;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    const bool ctrl = (key.keysym.mod & KMOD_CTRL) != 0;
    if (code == SDLK_LALT || code == SDLK_RALT) {
        // Alt acts at its release, and only if no other key came between. Alt+F clears the flag at
        // the F, so letting go of Alt afterwards does nothing more.
        if (down && !key.repeat) m_altAlone = true;
        if (!down && m_altAlone && m_menu) m_menu->AltAlone();
        m_altAlone = false;
        return;
    }
    m_altAlone = false;
    if (!down) {
        // While the menu is active the table gets no releases, just as it gets no presses.
        if (m_input && (!m_menu || !m_menu->IsActive())) {
            const int tableKey = TableKeyCode(code);
            if (tableKey != 0) m_input->KeyUp(tableKey, ShiftState(key.keysym.mod));
        }
        return;
    }
    if (!m_menu) return;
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
    // Builds the shortcut's name with a capital: Ctrl and n look for "Ctrl+N". A combination the
    // menu does not know goes on to the table as a key.
    if (ctrl && letter && m_menu->RunShortcut(std::string("Ctrl+") + char(code - SDLK_a + 'A'))) return;
    if (!m_input) return;
    const int tableKey = TableKeyCode(code);
    if (tableKey == 0) return;
    m_input->KeyDown(tableKey, ShiftState(key.keysym.mod));
    // A character follows the key press only without Ctrl and Alt and only for codes 32 to 127. It
    // is made from the table's key code, so letters arrive as capitals with or without Shift.
    if (!ctrl && !alt && tableKey >= 32 && tableKey < 128 && tableKey != TableKey::kEnter)
        m_input->KeyPress(char(tableKey));
}

// The menu is offered mouse events before the table. Positions for the table are counted from
// below the menu bar, so its height is taken off each y.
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
                // SDL also sends this one after the program's own size changes, so Relayout can
                // run again for a size it has just set.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    Relayout();
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    m_needsPresent = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (m_input) m_input->Activated();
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
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            const int x = event.button.x, y = event.button.y;
            const bool left = event.button.button == SDL_BUTTON_LEFT;
            const bool right = event.button.button == SDL_BUTTON_RIGHT;
            if (!left && !right) break;
            if (m_menu) {
                // Releases are offered too, so that a click the menu took does not end on the
                // table.
                if (left && (down ? m_menu->MouseDown(x, y) : m_menu->MouseUp(x, y))) break;
                // Another button anywhere closes an open menu and does nothing else.
                if (right && m_menu->IsOpen()) {
                    if (down) m_menu->Close();
                    break;
                }
            }
            const int top = m_menu ? m_menu->Height() : 0;
            // A click in the menu's band that the menu did not want is dropped here.
            if (!m_input || y < top) break;
            const int button = left ? kLeftButton : kRightButton;
            if (down)
                m_input->MouseDown(button, ShiftStateNow(), x, y - top);
            else
                m_input->MouseUp(button, ShiftStateNow(), x, y - top);
            break;
        }
        case SDL_MOUSEMOTION:
            if (m_menu && m_menu->MouseMove(event.motion.x, event.motion.y)) break;
            if (m_input) {
                // Unlike clicks, moves above the table are passed on: y 10 under a menu 24 high
                // becomes -14.
                const int top = m_menu ? m_menu->Height() : 0;
                m_input->MouseMove(event.motion.x, event.motion.y - top, TickCountMs());
                UpdateCursor();
            }
            break;
        case SDL_MOUSEWHEEL:
            if (m_input && !(m_menu && m_menu->IsOpen()))
                m_input->Wheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y
                                                                               : event.wheel.y);
            break;
        default:
            break;
    }
}

// One turn of the window's work, in an order that matters: events and timers change the view
// first, then it is painted, then requests are carried out. A command may open a box in here, so
// one turn can last as long as the player takes to answer.
void SdlHost::PumpMessages() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        HandleEvent(event);
    if (m_view) m_view->RunTimers(TickCountMs());
    if (m_sound) m_sound->Poll();
    if (showRequested && showRequested() && m_window) {
        SDL_RestoreWindow(m_window);
        SDL_RaiseWindow(m_window);
    }
    // Folded into the flag before the test below, so an altered menu is shown in this same turn.
    if (m_menu && m_menu->TakeRedraw()) m_needsPresent = true;
    if (m_needsPresent || (m_view && m_view->NeedsPaint())) Paint();
    if (watchMenus) watchMenus();
    // What the window asked for is carried out before the game reads its state again.
    if (m_view) CarryOutRequests(m_view->GetGame());
    if (afterPump) afterPump();
}

void SdlHost::UpdateCursor() {
    const bool hand = m_input && m_input->WantsHandCursor();
    // The mouse moves far more often than the shape changes, so SDL is only called on a change.
    // The cursors are made when first needed and kept for the destructor; if one cannot be made,
    // the present pointer stays.
    if (hand == m_showingHand) return;
    m_showingHand = hand;
    if (!m_handCursor) m_handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    if (!m_arrowCursor) m_arrowCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SDL_Cursor* cursor = hand ? m_handCursor : m_arrowCursor;
    if (cursor) SDL_SetCursor(cursor);
}

// Works on m_modal, so it may only run inside RunModal. Setting answer to anything but 0 closes
// the box; 0 means that it stays open.
void SdlHost::HandleModalEvent(const SDL_Event& event, int& answer) {
    switch (event.type) {
        case SDL_QUIT:
            RequestQuit();
            // The box is answered as cancelled, so its caller does not take closing the window for
            // consent.
            answer = m_modal->cancelAnswer;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
                RequestQuit();
                answer = m_modal->cancelAnswer;
            } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                       event.window.event == SDL_WINDOWEVENT_RESTORED ||
                       event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                // A window restored under a box shows the table again, not what it last held.
                Relayout();
            }
            m_needsPresent = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT &&
                m_modal->InTitleBand(event.button.x, event.button.y)) {
                m_dragging = true;
                m_dragFromX = event.button.x;
                m_dragFromY = event.button.y;
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT) {
                const int entry = m_modal->ChoiceAt(event.button.x, event.button.y);
                if (entry >= 0) {
                    // The entry is chosen before the click count is looked at, so a double click
                    // answers with that entry and not the one before.
                    m_modal->Choose(entry);
                    m_needsPresent = true;
                    // A double click on an entry takes it at once.
                    if (event.button.clicks >= 2) answer = m_modal->defaultAnswer;
                }
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // The release that ends a drag is swallowed, so that letting go over a button does not
            // press it.
            if (m_dragging) {
                m_dragging = false;
                break;
            }
            if (event.button.button == SDL_BUTTON_LEFT &&
                m_modal->OnCloseBox(event.button.x, event.button.y)) {
                answer = m_modal->cancelAnswer;
                break;
            }
            if (m_modal->content) {
                // Content of its own decides about every press, the right button included, and its
                // result is the answer. The box's own buttons are tried only when there is no
                // content.
                answer = m_modal->content->Press(event.button.x, event.button.y,
                                                 event.button.button == SDL_BUTTON_LEFT);
                m_needsPresent = true;
            } else if (event.button.button == SDL_BUTTON_LEFT) {
                const int chosen = m_modal->ButtonAt(event.button.x, event.button.y);
                if (chosen != 0) answer = chosen;
            }
            break;
        case SDL_MOUSEMOTION:
            if (m_dragging) {
                if (m_modal->content)
                    m_modal->content->DragBy(event.motion.x - m_dragFromX, event.motion.y - m_dragFromY);
                m_modal->dragX += event.motion.x - m_dragFromX;
                m_modal->dragY += event.motion.y - m_dragFromY;
                // The start point follows the pointer, so each move adds only the newest step:
                // from 100 to 104 to 110 moves the box by 4 and then by 6.
                m_dragFromX = event.motion.x;
                m_dragFromY = event.motion.y;
                m_needsPresent = true;
            } else if (m_modal->content && m_modal->content->Hover(event.motion.x, event.motion.y)) {
                m_needsPresent = true;
            }
            break;
        case SDL_MOUSEWHEEL:
            m_modal->ScrollChoices(event.wheel.y > 0 ? -3 : 3);
            m_needsPresent = true;
            break;
        case SDL_TEXTINPUT:
            if (m_modal->field && m_modal->field->Insert(event.text.text)) m_needsPresent = true;
            break;
        case SDL_KEYDOWN:
            // Remembered so that the release below can tell a key pressed in this box from one
            // held since before it opened.
            m_modalKeysDown.insert(event.key.keysym.sym);
            if (EditModalField(event.key)) m_needsPresent = true;
            break;
        case SDL_KEYUP: {
            // Keys act at release, so the key that closes the box does not reach the table; and
            // only keys pressed while the box showed, so the Enter that chose a menu item does
            // not answer the question it opened.
            const SDL_Keycode code = event.key.keysym.sym;
            if (m_modalKeysDown.erase(code) == 0) break;
            const int tableKey = TableKeyCode(code);
            // The letter can press a button by its shortcut; any other key passes 0 and is judged
            // by its table code alone.
            const char letter = code >= SDLK_a && code <= SDLK_z ? char(code) : 0;
            if (m_modal->content) {
                answer = m_modal->content->Key(tableKey, (event.key.keysym.mod & KMOD_SHIFT) != 0);
                m_needsPresent = true;
                break;
            }
            const int chosen = m_modal->AnswerForKey(tableKey, letter);
            if (chosen != 0) answer = chosen;
            break;
        }
        default:
            break;
    }
}

// Runs at the key press, not the release, so a held arrow or Backspace repeats. The list of
// choices is asked first, and a field only gets what the list did not take. True means that the
// box needs painting.
bool SdlHost::EditModalField(const SDL_KeyboardEvent& key) {
    const int code = TableKeyCode(key.keysym.sym);
    if (m_modal->ChoiceKey(code)) return true;
    TextField* field = m_modal->field;
    if (!field) return false;
    if ((key.keysym.mod & KMOD_CTRL) && key.keysym.sym == SDLK_a) return field->Key(FieldKey::SelectAll);
    switch (key.keysym.sym) {
        case SDLK_LEFT:
            return field->Key(FieldKey::Left);
        case SDLK_RIGHT:
            return field->Key(FieldKey::Right);
        case SDLK_HOME:
            return field->Key(FieldKey::Home);
        case SDLK_END:
            return field->Key(FieldKey::End);
        case SDLK_BACKSPACE:
            return field->Key(FieldKey::Backspace);
        case SDLK_DELETE:
            return field->Key(FieldKey::Delete);
        default:
            return false;
    }
}

// Shows the box and returns only when it has an answer. The box stays the caller's and may be run
// again with its text and choice kept. Boxes can nest: the outer one's state is put aside here and
// put back at the end.
int SdlHost::RunModal(ModalBox& box) {
    if (m_menu) m_menu->Close();
    ModalBox* outer = m_modal;
    m_modal = &box;
    m_dragging = false;
    if (!box.icon && !m_icon.IsEmpty()) box.icon = &m_icon;
    std::set<SDL_Keycode> outerKeys;
    // This box starts with no keys down, and the outer one gets its own set back afterwards.
    outerKeys.swap(m_modalKeysDown);
    // The key that opened the box has its character still queued: it belongs to the table.
    SDL_FlushEvent(SDL_TEXTINPUT);
    // Brings the table's picture up to date first, as it will be seen around the box.
    if (m_view) m_view->PaintIfNeeded();
    m_needsPresent = true;
    int answer = 0;
    std::string fieldText = box.field ? box.field->Text() : std::string();
    int chosen = box.chosen;
    while (answer == 0) {
        SDL_Event event;
        // Stops at the first answer, so events after it stay queued for whichever loop runs next.
        while (answer == 0 && SDL_PollEvent(&event))
            HandleModalEvent(event, answer);
        // Changes are found by comparison, wherever they came from. This comes before the test of
        // the answer, so an edit made in the same pass as the closing key still reaches the hook.
        if (box.onFieldChange && box.field && box.field->Text() != fieldText) {
            fieldText = box.field->Text();
            box.onFieldChange(box);
            m_needsPresent = true;
        }
        if (box.onChoiceChange && box.chosen != chosen) {
            chosen = box.chosen;
            box.onChoiceChange(box);
            m_needsPresent = true;
        }
        if (answer != 0) break;
        // The table's timers go on under the box, but requests to the game are not carried out in
        // this loop; they wait for PumpMessages.
        if (m_view) m_view->RunTimers(TickCountMs());
        if (box.content && box.content->Tick(TickCountMs())) m_needsPresent = true;
        if (m_needsPresent || (m_view && m_view->NeedsPaint())) Paint();
        if (afterPump) afterPump();
        if (m_quitRequested) {
            // A box without a cancel answer has 0 there, which would mean "no answer yet", so the
            // default is used instead.
            answer = box.cancelAnswer != 0 ? box.cancelAnswer : box.defaultAnswer;
            break;
        }
        // Keeps the loop from taking a whole processor while it waits.
        SleepMs(10);
    }
    m_modal = outer;
    m_modalKeysDown.swap(outerKeys);
    // Keys held while the box was up must not act on the table afterwards.
    if (m_input) m_input->Activated();
    m_needsPresent = true;
    Paint();
    return answer;
}

int64_t SdlHost::TickCount() const {
    return TickCountMs();
}

// Pumps at least once, even for 0 or less. A wait of 25 ms is cut into naps of about 10, 10 and 5,
// less the time the pumping takes. If a box opened in between has used up the time, it ends
// straight after.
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

// The view first renews its own picture where needed; Present then puts the layers together.
void SdlHost::Paint() {
    if (m_view) m_view->PaintIfNeeded();
    Present();
}

// Draws from back to front: table, moving sprites, menu, box. Only the innermost box is drawn, so
// an outer one is out of sight while another is open over it.
void SdlHost::Present() {
    // Cleared even if nothing can be shown. A minimised window loses nothing by this, as restoring
    // it goes through Relayout, which sets the flag again.
    m_needsPresent = false;
    if (!m_window || IsMainWindowMinimised()) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(m_window, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (m_windowPicture.Width() != w || m_windowPicture.Height() != h) m_windowPicture.Resize(w, h, kFelt);
    const int top = m_menu ? m_menu->Height() : 0;
    if (m_view) {
        m_view->DrawClientArea(m_windowPicture, top);
        if (m_motion) m_motion->Draw(m_windowPicture, top);
        // An empty caption leaves the last title standing, and an unchanged one is not sent again
        // for each frame.
        if (m_view->Caption() != m_shownCaption && !m_view->Caption().empty()) {
            m_shownCaption = m_view->Caption();
            SDL_SetWindowTitle(m_window, m_shownCaption.c_str());
        }
    } else {
        m_windowPicture.Fill(kFelt);
    }
    if (m_menu) m_menu->Draw(m_windowPicture);
    if (m_modal && m_view) {
        // Laid out for every frame, because the window may have changed size or the box been
        // dragged since the last.
        m_modal->Layout(w, h, m_view->Drawing());
        m_modal->Draw(m_windowPicture, m_view->Drawing());
    }

    // Asked for each time: SDL's window surface is no longer valid after the window changes size.
    SDL_Surface* target = SDL_GetWindowSurface(m_window);
    if (!target) return;
    // Only wraps the picture's own pixels, so freeing this surface leaves m_windowPicture as it
    // was.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(m_windowPicture.Data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (source) {
        // A plain copy; with blending on, SDL would mix the picture with the frame before it by
        // its alpha.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(source, nullptr, target, nullptr);
        SDL_FreeSurface(source);
    }
    SDL_UpdateWindowSurface(m_window);
}

void SdlHost::Redraw(TablePart, Seat) {
    // Every change repaints the whole table from its background: one copy and the seats, well
    // within a frame even at full screen.
    if (m_view) m_view->RedrawTable();
}

void SdlHost::PresentTable() {
    Paint();
}

void SdlHost::SetStatusText(const std::string& text, bool contrast) {
    // Kept even without a view. The new text is not painted here but in the next turn, so a caller
    // about to do long work must call PresentTable as well.
    m_status = text;
    if (m_view) {
        m_view->SetStatbarText(text, contrast);
        m_needsPresent = true;
    }
}

void SdlHost::SetPrompt(const std::string& text) {
    if (m_view) m_view->SetStatusPrompt(text);
}

void SdlHost::PlaySoundSlot(SoundSlot slot) {
    if (m_sound) m_sound->board.PlaySoundSlot(slot);
}

void SdlHost::ShowSmiles(const std::array<bool, 4>& smiles) {
    if (m_view) m_view->ShowSmiles(smiles);
}

void SdlHost::ShowTaunt(Seat seat, const std::string& text) {
    if (!m_view) return;
    m_view->SetTaunt(seat, text);
    // Painted at once rather than in the next turn, so the words are already up when the caller
    // goes on.
    Paint();
}

bool SdlHost::PlayTauntSound(const std::string& name, int kind) {
    // False also when there is no sound at all, so the caller knows that nothing was played.
    return m_sound && m_sound->PlayRecordedTaunt(name, kind);
}

bool SdlHost::SpeakTaunt(const std::string& text, int personality) {
    return m_sound && m_sound->speech.Say(text, personality);
}

void SdlHost::AddChat(const std::string& text) {
    if (m_view) m_view->AddChat(text);
}

void SdlHost::ClearChat() {
    if (!m_view) return;
    m_view->Chat().Clear();
    m_view->RedrawTable();
}

void SdlHost::ShowChatPanel(bool on) {
    if (!m_view) return;
    // The tutorial closing its panel leaves it open for a player who keeps it open.
    m_view->ShowChat(on || Settings().Get(kChatSection, kChatVisibleKey, "N") == "Y");
    Relayout();
}

// The close box and Escape take the cancel answer, which is the mildest one on offer; with OK
// alone both answers are the same.
int SdlHost::ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) {
    ModalBox box;
    box.caption = title.empty() ? "TambHearts" : title;
    box.lines = {text};
    switch (buttons) {
        case MsgBoxButtons::Ok:
            box.buttons = {{"OK", kAnswerOk, 'o'}};
            box.defaultAnswer = box.cancelAnswer = kAnswerOk;
            break;
        case MsgBoxButtons::OkCancel:
            box.buttons = {{"OK", kAnswerOk, 'o'}, {"Cancel", kAnswerCancel, 'c'}};
            box.defaultAnswer = kAnswerOk;
            box.cancelAnswer = kAnswerCancel;
            break;
        case MsgBoxButtons::YesNo:
            box.buttons = {{"Yes", kAnswerYes, 'y'}, {"No", kAnswerNo, 'n'}};
            box.defaultAnswer = kAnswerYes;
            box.cancelAnswer = kAnswerNo;
            break;
        case MsgBoxButtons::YesNoCancel:
            box.buttons = {{"Yes", kAnswerYes, 'y'}, {"No", kAnswerNo, 'n'}, {"Cancel", kAnswerCancel, 'c'}};
            box.defaultAnswer = kAnswerYes;
            box.cancelAnswer = kAnswerCancel;
            break;
    }
    // With nobody to ask, the default stands. For the yes and no questions that is Yes, so they
    // count as agreed to when no window is open.
    if (!m_window || !m_view) return box.defaultAnswer;
    return RunModal(box);
}

bool SdlHost::AskYesNo(const std::string& question) {
    return ShowMsgBox(question, MsgBoxButtons::YesNo, "TambHearts") == kAnswerYes;
}

namespace {
// These only have to differ from each other and from the standard answers used in the same box,
// and must not be 0, which keeps a box open.
constexpr int kAnswerOther = 111;
constexpr int kAnswerViewPlays = 112;
constexpr int kAnswerReport = 113;
constexpr int kAnswerRepass = 114;
}  // namespace

// True only when the player asked to repass and confirmed it. One box serves both rows of buttons:
// the loop swaps the row and its default and shows the box again.
bool SdlHost::ShowScoreDialog(const ScoreDialogInfo& info) {
    ModalBox box;
    box.caption = info.caption;
    box.lines = info.lines;
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    if (!m_window || !m_view) return false;
    const std::vector<ModalButton> first = {
        {"&Continue", kAnswerOk, 'c'}, {"&Help", kAnswerHelp, 'h'}, {"&Other", kAnswerOther, 'o'}};
    // The second row's Cancel goes back to the first.
    std::vector<ModalButton> other = {{"&View plays", kAnswerViewPlays, 'v'},
                                      {"&Report", kAnswerReport, 'r'},
                                      {"Rebid/&Play", kAnswerRepass, 'p'},
                                      {"&Cancel", kAnswerCancel, 'c'}};
    // A hook that is not set disables its button. The switch below calls the hooks without testing
    // them again.
    other[0].enabled = bool(showPlayHistory);
    other[1].enabled = bool(writeProblemReport);
    other[2].enabled = info.offerRepass;
    box.buttons = first;
    for (;;) {
        const int answer = RunModal(box);
        // Quitting is tested first because the second row's cancel answer would only bring back
        // the first row and open the box again during shutdown.
        if (m_quitRequested || answer == kAnswerOk) return false;
        switch (answer) {
            case kAnswerHelp:
                OpenHelp(HelpTopic::Rules);
                break;
            case kAnswerOther:
                box.buttons = other;
                // Escape and Enter now both mean going back to the first row. There they mean
                // Continue, so the default has to change together with the buttons.
                box.defaultAnswer = box.cancelAnswer = kAnswerCancel;
                break;
            case kAnswerCancel:
                box.buttons = first;
                box.defaultAnswer = box.cancelAnswer = kAnswerOk;
                break;
            case kAnswerViewPlays:
                // The second row stays up afterwards, whereas a report goes back to the first.
                showPlayHistory();
                break;
            case kAnswerReport:
                writeProblemReport();
                box.buttons = first;
                box.defaultAnswer = box.cancelAnswer = kAnswerOk;
                break;
            case kAnswerRepass:
                // Saying No leaves the second row showing and the hand as it was.
                if (AskYesNo("Are you sure you want to repass cards on this hand again?")) return true;
                break;
            default:
                return false;
        }
    }
}

void SdlHost::OpenHelp(HelpTopic topic) {
    const std::string name = HelpPageName(topic);
    const auto page = m_folders.Find(GamePath("Help", name));
    // Looked for first, so that a missing page is named to the player instead of being left to the
    // browser.
    if (!page) {
        ShowMsgBox("The help page \"" + name + "\" is missing from the game's data folder.",
                   MsgBoxButtons::Ok, "Help");
        return;
    }
    // The page opens in the desktop's browser; SDL hands the address over without a shell.
    if (SDL_OpenURL(FileUrl(*page).c_str()) != 0)
        ShowMsgBox("The help page could not be opened in a browser (" + std::string(SDL_GetError()) +
                       ").  You can open it yourself: " + page->string(),
                   MsgBoxButtons::Ok, "Help");
}

// True means that the points are given to the others, false that they are deducted from the
// player's own score.
bool SdlHost::AskShotChoice(const ShotInfo& info) {
    const std::string points = std::to_string(info.bonus);
    ModalBox box;
    box.caption = "Congratulations!";
    box.lines = {std::string("You shot the ") + (info.isSun ? "sun" : "moon") + "!",
                 "You may deduct " + points + " points or give them " + points + " points."};
    std::vector<Card> hearts;
    for (int rank = 0; rank < 13; ++rank)
        hearts.push_back(CardValue(kHearts, Rank(rank)));
    std::vector<Card> others = {kQueenOfSpades};
    // The second row is the queen of spades, joined by the jack of diamonds only when the shot's
    // details ask for it.
    if (info.showsJack) others.push_back(kJackOfDiamonds);
    box.cardRows = {hearts, others};
    // Giving is the safe choice: every way of leaving the box without choosing gives.
    box.buttons = {{"&Deduct", kAnswerNo, 'd'}, {"&Give", kAnswerYes, 'g'}};
    box.defaultAnswer = box.cancelAnswer = kAnswerYes;
    if (!m_window || !m_view) return true;
    box.cardWidth = m_view->GetGame().Deck().m_cardX;
    box.cardHeight = m_view->GetGame().Deck().m_cardY;
    // Cards are drawn by the table's own painter, at the deck's current size, so they look as they
    // do in play.
    box.drawCard = [this](Surface& surface, Card card, int x, int y) {
        m_view->Painter().DrawCard(surface, card, x, y, false, kNoTint, 255);
    };
    return RunModal(box) == kAnswerYes;
}

namespace {
constexpr int kAnswerStatistics = 100;
constexpr int kAnswerHistory = 101;
constexpr int kAnswerExit = 102;

}  // namespace

void SdlHost::ShowWinnerDialog(const WinnerInfo& info) {
    ModalBox box;
    box.caption = info.caption;
    box.lines = {info.text};
    if (!info.statistics.empty()) box.lines.push_back(info.statistics);
    box.buttons = {{"&Continue", kAnswerOk, 'c'}};
    // Offered only when the hook is set, which is why the call in the loop does not test it.
    if (showStatistics) box.buttons.push_back({"&Statistics", kAnswerStatistics, 's'});
    box.buttons.push_back({"&History", kAnswerHistory, 'h'});
    box.buttons.push_back({"&Exit Game", kAnswerExit, 'e'});
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    if (!m_window || !m_view) return;
    // A medal or a trophy, as luck has it: the clock decides, so the game's own random numbers
    // (and so its next deals) are the same with a window or without.
    Surface emblem;
    const bool medal = TickCountMs() % 2 == 0;
    const auto file =
        m_folders.Find(GamePath("Images", medal ? "frmWinnerMedal.gif" : "frmWinnerTrophy.gif"));
    // The box only points to the emblem, so the picture is declared out here, where it lives
    // through every showing. If it cannot be loaded, the box appears without one.
    if (file && LoadPictureFile(*file, emblem)) box.emblem = &emblem;
    box.emblemInBothCorners = true;
    // The statistics and the history open over the winner's box, which stays until Continue.
    for (;;) {
        const int answer = RunModal(box);
        if (m_quitRequested || answer == kAnswerOk) return;
        if (answer == kAnswerExit) {
            // Only asks for the end; the window is taken down later, by whoever owns the host.
            RequestQuit();
            return;
        }
        if (answer == kAnswerStatistics) showStatistics();
        if (answer == kAnswerHistory) ShowScoreHistory();
    }
}

void SdlHost::ShowScoreHistory() {
    if (!m_view) return;
    const Scorecard& score = m_view->GetGame().Scorecard();
    // A count of 0 or 1 gets the message, and 2 or more opens the history.
    if (score.GetMaxHandsPlayed() < 2) {
        ShowMsgBox("Sorry, you must play a full hand first.", MsgBoxButtons::Ok, "Game Scoring History");
        return;
    }
    ModalBox box;
    box.caption = "Game Scoring History";
    box.lines = {score.ScoreHistoryText()};
    // The history is one text laid out in columns, which line up only when all characters have the
    // same width.
    box.fixedWidth = true;
    box.buttons = {{"OK", kAnswerOk, 'o'}};
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    if (m_window) RunModal(box);
}

// Gives no value when cancelled or when there is no window, but an empty string when the player
// confirms an empty field, so callers must tell the two apart.
std::optional<std::string> SdlHost::InputText(const std::string& prompt, const std::string& initial) {
    if (!m_window || !m_view) return std::nullopt;
    TextField field(initial);
    ModalBox box;
    box.caption = "TambHearts";
    box.lines = {prompt};
    box.field = &field;
    // These buttons carry no letters, unlike those of the other boxes: typing an "o" or a "c" must
    // go into the field and not answer the box.
    box.buttons = {{"OK", kAnswerOk}, {"Cancel", kAnswerCancel}};
    box.defaultAnswer = kAnswerOk;
    box.cancelAnswer = kAnswerCancel;
    if (RunModal(box) != kAnswerOk) return std::nullopt;
    return field.Text();
}

// Gives the path of the file picked or typed, or no value if the player gives up. It neither reads
// nor writes the file.
std::optional<std::string> SdlHost::ChooseFile(const std::string& title, const std::string& gameFolder,
                                               bool forSaving) {
    if (!m_window || !m_view) return std::nullopt;
    // A title such as "*.GIF" names the kind of file wanted rather than the window.
    const std::string pattern = PatternExtension(title);
    ModalBox box;
    box.caption = !pattern.empty() ? (forSaving ? "Save" : "Open") : title;
    box.choices = ChoosableFiles(m_folders, gameFolder, pattern);
    // Opening needs something to open, but saving goes on with an empty list because a new name
    // can be typed.
    if (!forSaving && box.choices.empty()) {
        ShowMsgBox("There are no files to open yet.", MsgBoxButtons::Ok, box.caption);
        return std::nullopt;
    }
    box.lines = {forSaving ? "Type a name for the file, or pick one to replace:"
                           : "Pick a file, or type its name:"};
    TextField field({}, 64);
    box.field = &field;
    if (!forSaving) box.Choose(0);
    box.buttons = {{forSaving ? "Save" : "Open", kAnswerOk}, {"Cancel", kAnswerCancel}};
    box.defaultAnswer = kAnswerOk;
    box.cancelAnswer = kAnswerCancel;
    const std::string extension = pattern.empty() ? ".txt" : pattern;
    for (;;) {
        // The field and the box live outside the loop, so after an error or a refused replacement
        // the player finds the typed name still there.
        if (RunModal(box) != kAnswerOk) return std::nullopt;
        // Only the field's text is used, not the chosen entry, so picked and typed names go
        // through the same checks.
        const FileChoice choice =
            ResolveFileChoice(m_folders, gameFolder, field.Text(), forSaving, extension);
        if (!choice.error.empty()) {
            ShowMsgBox(choice.error, MsgBoxButtons::Ok, box.caption);
            continue;
        }
        // Asked only when saving over a file that exists. Anything but Yes, Escape included,
        // returns to the box and leaves that file alone.
        if (forSaving && choice.exists &&
            ShowMsgBox(
                "\"" + choice.path.filename().string() + "\" already exists.  Do you want to replace it?",
                MsgBoxButtons::YesNo, box.caption) != kAnswerYes)
            continue;
        return choice.path.string();
    }
}

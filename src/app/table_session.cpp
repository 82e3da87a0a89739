/*
 * Ties the table's view, mouse and key input and menus to the host and the game, and can drive
 * them from a script. Menu choices and input both arrive as command names in
 * TableSession::RunCommand, which handles two itself and passes the others on. The host holds
 * callbacks and pointers into the session, set in the constructor and withdrawn in the destructor.
 * InputScript reads a text file one line per Step and turns it into queued SDL events, a pause, or
 * a picture or text dump of the table.
 */
#include "app/table_session.h"

#include <SDL.h>

#include <fstream>
#include <sstream>

#include "app/main_window_commands.h"
#include "app/picture_menus.h"
#include "app/record_commands.h"
#include "app/sdl_host.h"
#include "dialogs/main_menu.h"
#include "dialogs/modal_box.h"
#include "dialogs/statistics_window.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/options.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "platform/clock.h"
#include "platform/media/picture_file.h"
#include "rules/scorecard.h"
#include "skins/skin_shelf.h"
#include "view/table_painter.h"

#ifndef TAMB_VERSION
#define TAMB_VERSION "0"
#endif

TableSession::TableSession(SdlHost& host, Game& game) : view(game), input(view), m_host(host), m_game(game) {
    menu.menus = BuildMainMenus("TambHearts", TAMB_VERSION);
    // Popups share the list with the menu bar's menus; OpenPopup picks them out by their visible
    // flag being false.
    for (MenuItem& popup : BuildPopupMenus())
        menu.menus.push_back(std::move(popup));
    SetMenuItems(menu, game, true);
    // This follows each refresh of the menus in this class, so that a refresh has no chance to
    // enable a command that is not built.
    DisableUnbuiltCommands(menu.menus);
    menu.onOpen = [this](MenuItem& opening) {
        // Popups are passed over here because OpenPopup refreshes them itself, with the seat they
        // were opened for.
        if (!opening.visible) return;
        RefreshMainMenus(menu, m_game, &opening);
        if (MenuItem* chat = menu.Find("C&hat panel")) chat->checked = view.m_chatVisible;
        DisableUnbuiltCommands(menu.menus);
    };
    menu.onCommand = [this](const MenuItem& item) { RunCommand(item.Command()); };
    input.runCommand = [this](const std::string& command) { RunCommand(command); };
    input.openPopup = [this](const std::string& name, int x, int y) { OpenPopup(name, x, y); };
    host.showStatistics = [this] {
        RunStatisticsWindow(m_game, [this](ModalBox& box) { return m_host.RunModal(box); });
    };
    host.showPlayHistory = [this] { ShowPlayHistory(m_game, m_host); };
    host.writeProblemReport = [this] { ReportProblem(m_game, m_host, false); };
    host.Attach(&view, &menu);
    host.AttachInput(&input);
}

TableSession::~TableSession() {
    // The host is only referred to and may live on, while these callbacks capture this session and
    // the attached pointers lead to its members. They are withdrawn before the members are
    // destroyed.
    m_host.showStatistics = nullptr;
    m_host.showPlayHistory = nullptr;
    m_host.writeProblemReport = nullptr;
    m_host.AttachInput(nullptr);
    m_host.Attach(nullptr, nullptr);
}

void TableSession::Start() {
    Engine& engine = m_game.Engine();
    // Done before the first pictures are loaded. The text it returns is kept until
    // ReportSettingsProblem shows it, so that method has to come after Start.
    m_pictureRepair = view.Files().RepairCrashedPicture();
    // Installed plug-ins are looked in for pictures and faces from the first picture on.
    SkinShelf(m_game, view.Files()).RefreshSearchPath();
    m_game.Options().RestoreDisplayOptions();
    view.LoadImageSet(false);
    engine.SetState(GameState::StartupDone);
    view.LoadImageSet(false);
    SetMenuItems(menu, m_game, false);
    DisableUnbuiltCommands(menu.menus);
    // The panel is sized from the trick card's picture, so it opens once the pictures are in.
    if (m_host.Settings().Get(kChatSection, kChatVisibleKey, "N") == "Y") view.ShowChat(true);
    m_host.Relayout();
}

void TableSession::ReportSettingsProblem() {
    const std::string& problem = m_host.Settings().LoadProblem();
    if (!problem.empty()) m_host.ShowMsgBox(problem, MsgBoxButtons::Ok, "TambHearts");
    if (!m_pictureRepair.empty()) m_host.ShowMsgBox(m_pictureRepair, MsgBoxButtons::Ok, "TambHearts");
}

void TableSession::OpenPopup(const std::string& name, int x, int y) {
    for (MenuItem& item : menu.menus)
        if (!item.visible && item.caption == name) {
            // The refresh needs to know whose popup it is, so the seat is taken from the input at
            // this moment.
            RefreshPopupMenu(item, m_game, input.PopupSeat());
            DisableUnbuiltCommands(item.items);
        }
    // The position arrives measured from the table's top, below the menu bar: y 100 under a bar 24
    // high opens at 124.
    menu.OpenPopup(name, x, y + menu.Height());
}

void TableSession::RunCommand(const std::string& command) {
    if (command == "Game Menu") {
        // The menu is modal: a playout waits for it like everything else on the table.
        ShowGameMenu(m_game, view, m_host,
                     {[this](const std::string& name) {
                          const bool again =
                              RunCommandFromPictureMenu(name, m_game, view, m_host, input.PopupSeat());
                          // This branch returns before the save at the end of RunCommand, so
                          // changes to the display made from the picture menu are saved here,
                          // after each of its commands.
                          m_game.Options().SaveDisplayOptions();
                          return again;
                      },
                      [](const std::string& name) { return IsMainWindowCommandBuilt(name); }});
        return;
    }
    if (command == "Maximise") {
        SDL_Window* window = m_host.MainWindow();
        // Without a window there is nothing to resize, and the flags below must not be asked for.
        if (!window) return;
        if (SDL_GetWindowFlags(window) & SDL_WINDOW_MAXIMIZED)
            SDL_RestoreWindow(window);
        else
            SDL_MaximizeWindow(window);
        return;
    }
    // RunMainWindowCommand works on a menu item, and a command from the keyboard or a script has
    // none, so a bare one is made that carries just the caption.
    MenuItem item;
    item.caption = command;
    RunMainWindowCommand(item, m_game, view, m_host, input.PopupSeat());
    // Writes only when a display switch really changed.
    m_game.Options().SaveDisplayOptions();
}

// --- Synthetic input ---

namespace {

Uint32 WindowId(SdlHost& host) {
    // The id goes into each made-up event to say which window it belongs to; 0 means there is
    // none.
    return host.MainWindow() ? SDL_GetWindowID(host.MainWindow()) : 0;
}

}  // namespace

void PushMove(SdlHost& host, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId(host);
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void PushClick(SdlHost& host, int x, int y, bool right) {
    // The pointer is moved first, so whatever follows the mouse has caught up with the position by
    // the time the button goes down.
    PushMove(host, x, y);
    for (Uint32 type : {Uint32(SDL_MOUSEBUTTONDOWN), Uint32(SDL_MOUSEBUTTONUP)}) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId(host);
        e.button.button = Uint8(right ? SDL_BUTTON_RIGHT : SDL_BUTTON_LEFT);
        e.button.state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED);
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
}

void PushDrag(SdlHost& host, int fromX, int fromY, int toX, int toY) {
    PushMove(host, fromX, fromY);
    const auto button = [&](Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.windowID = WindowId(host);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = Uint8(type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED);
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    };
    button(SDL_MOUSEBUTTONDOWN, fromX, fromY);
    // The move has to sit in the queue between press and release; without it the button would
    // simply come up somewhere else, with no motion while it is held.
    PushMove(host, toX, toY);
    button(SDL_MOUSEBUTTONUP, toX, toY);
}

void PushKey(SdlHost& host, const std::string& keyName) {
    const SDL_Keycode key = SDL_GetKeyFromName(keyName.c_str());
    // A name SDL does not know sends nothing, neither press nor release.
    if (key == SDLK_UNKNOWN) return;
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = WindowId(host);
        e.key.state = Uint8(type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED);
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        SDL_PushEvent(&e);
    }
}

void PushText(SdlHost& host, const std::string& text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    e.text.windowID = WindowId(host);
    // The event holds a small fixed array, so longer text is cut to fit and still ends in a zero.
    // InputScript sends one character at a time and stays well within it.
    SDL_strlcpy(e.text.text, text.c_str(), sizeof(e.text.text));
    SDL_PushEvent(&e);
}

InputScript::InputScript(SdlHost& host, TableSession& session, std::string file)
    : m_host(host), m_session(session), m_file(std::move(file)) {}

bool InputScript::ReadLine(std::string& line) {
    // The file is opened afresh for each read and m_offset remembers where the next line starts,
    // so lines can be appended while the program runs.
    std::ifstream in(m_file, std::ios::binary);
    if (!in) return false;
    in.seekg(m_offset);
    // Reaching the end of the file means that the line has no newline yet. With "wait 5" and a
    // newline followed by "qu", the second read fails and the offset stays at 7, so the line is
    // read again once it is complete.
    if (!std::getline(in, line) || in.eof()) return false;  // only whole lines
    m_offset = in.tellg();
    return true;
}

bool InputScript::Step() {
    // True means that the script goes on; a pending wait, a missing file and the lack of a new
    // line all give it. Only "quit" ends the script.
    if (TickCountMs() < m_waitUntil) return true;
    std::string line;
    if (!ReadLine(line)) return true;
    if (line == "quit") {
        m_host.RequestQuit();
        return false;
    }
    Run(line);
    return true;
}

void InputScript::Run(const std::string& line) {
    std::istringstream words(line);
    std::string command;
    words >> command;
    // Card places are measured from the table's top, so "card" and "play" add the menu's height.
    // The positions given to "click", "rclick" and "move" are used as they stand, as window
    // coordinates.
    const int top = m_session.menu.Height();
    Game& game = m_session.view.GetGame();
    if (command == "click" || command == "rclick" || command == "move") {
        int x = 0, y = 0;
        words >> x >> y;
        if (command == "move")
            PushMove(m_host, x, y);
        else
            PushClick(m_host, x, y, command == "rclick");
    } else if (command == "key") {
        std::string name;
        // The rest of the line is taken as one name, because key names may contain spaces, as in
        // "Left Shift".
        std::getline(words >> std::ws, name);
        PushKey(m_host, name);
    } else if (command == "type") {
        std::string text;
        // One word is read, so typing ends at the first space. Each character goes out both as a
        // key and as text, to reach handlers of either kind.
        words >> text;
        for (char c : text) {
            PushKey(m_host, std::string(1, c));
            PushText(m_host, std::string(1, c));
        }
    } else if (command == "card") {
        // The n-th card of South's fan from the left (0-based), clicked on its visible strip.
        size_t n = 0;
        words >> n;
        const std::vector<CardPlace> places = m_session.view.Painter().HandPlaces(kSouth);
        // A number past the end of the hand does nothing. A card at 200, 400 under a menu 24 high
        // is clicked at 204, 454, near its left edge, where the next card does not cover it.
        if (n < places.size()) PushClick(m_host, places[n].x + 4, places[n].y + top + 30);
    } else if (command == "play") {
        // South's first card that may be played now, clicked on its visible strip.
        for (const CardPlace& p : m_session.view.Painter().HandPlaces(kSouth)) {
            if (!game.Table().IsValidPlay(p.slot, kSouth, false)) continue;
            PushClick(m_host, p.x + 4, p.y + top + 30);
            break;
        }
    } else if (command == "wait") {
        int ms = 0;
        words >> ms;
        // Only the deadline is set here; Step returns early until the clock reaches it, and the
        // program keeps running meanwhile.
        m_waitUntil = TickCountMs() + ms;
    } else if (command == "shot") {
        std::string file;
        words >> file;
        // Painting first makes the picture show the table as it is now, not as it was last drawn.
        m_host.Paint();
        SavePng(m_host.WindowPicture(), file);
    } else if (command == "state") {
        std::string file;
        words >> file;
        // Opening the file this way empties it, so it holds the latest state and no earlier ones.
        std::ofstream out(file);
        out << "state " << GameStateName(game.Engine().State()) << "\n";
        out << "turn " << game.TurnIndicator().GetPosition() << "\n";
        out << "waiting " << game.Table().m_notSelected << "\n";
        out << "prompt " << m_session.view.Prompt() << "\n";
        out << "status " << m_session.view.GetStatbarText() << "\n";
        out << "modal " << (m_host.OpenModal() ? m_host.OpenModal()->caption : "") << "\n";
        // A star after a card marks one that may be played now, by the same test that "play" uses
        // to choose its card.
        out << "south ";
        for (const CardPlace& p : m_session.view.Painter().HandPlaces(kSouth))
            out << CardName(p.card) << (game.Table().IsValidPlay(p.slot, kSouth, false) ? "* " : " ");
        out << "\ntrick ";
        for (Seat seat : AllSeats())
            out << SeatName(seat) << "=" << CardName(game.TrickRecord().GetCard(seat)) << " ";
        out << "\nscores ";
        for (Seat seat : AllSeats())
            out << game.Scorecard().GetScore(seat) << " ";
        out << "\nhand " << game.Scorecard().GetHandNumInGame() << "\n";
    }
}

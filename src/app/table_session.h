// The table window put together: the table's contents, the menu bar with the table's pop-up
// menus, and the pointer and keys on the table, wired to an SDL host and a game. The program
// and the tests that drive the real window both build it here.
#pragma once

#include <string>

#include "dialogs/menu_bar.h"
#include "view/table_input.h"
#include "view/table_view.h"

class Game;
class SdlHost;

class TableSession {
public:
    TableSession(SdlHost& host, Game& game);
    ~TableSession();
    TableSession(const TableSession&) = delete;
    TableSession& operator=(const TableSession&) = delete;

    // Loads the pictures, leaves start-up and lays the window out.
    void Start();
    // Tells the player, in a box over the table, when the settings file could not be used.
    void ReportSettingsProblem();
    // Runs a command by name, as a menu item, a shortcut or a table button asks.
    void RunCommand(const std::string& command);
    void OpenPopup(const std::string& name, int x, int y);

    TableView view;
    MenuBar menu;
    TableInput input;

private:
    SdlHost& m_host;
    Game& m_game;
    // What the start-up repair of a crashing picture did, told once the table shows.
    std::string m_pictureRepair;
};

// A test hook: commands read, one per pump, from a file that may still be growing ("click
// x y", "rclick x y", "move x y", "key Return", "type text", "card n", "play" (South's first playable card),
// "shot file.png", "state file.txt", "quit"). Coordinates are the window's.
class InputScript {
public:
    InputScript(SdlHost& host, TableSession& session, std::string file);
    // Runs the next command when there is one; answers false once the script asked to quit.
    bool Step();

private:
    bool ReadLine(std::string& line);
    void Run(const std::string& line);

    SdlHost& m_host;
    TableSession& m_session;
    std::string m_file;
    std::streamoff m_offset = 0;
    int64_t m_waitUntil = 0;
};

// Pushes a left or right click (press and release) at a window point into SDL's queue.
void PushClick(SdlHost& host, int x, int y, bool right = false);
void PushMove(SdlHost& host, int x, int y);
// Presses the left button at one point, moves and releases it at another.
void PushDrag(SdlHost& host, int fromX, int fromY, int toX, int toY);
// Pushes a key press and release (an SDL key name such as "Return", "Left", "x").
void PushKey(SdlHost& host, const std::string& keyName);
// The character a printable key also sends, which text fields take.
void PushText(SdlHost& host, const std::string& text);

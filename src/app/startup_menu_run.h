// The startup menu in the table window: whether it shows, the pictures it shows, and what the
// choice leaves for start-up and the first game to carry out.
#pragma once

#include <string>

struct CommandLine;
class Game;
class SdlHost;
class SettingsStore;
class TableSession;

enum class StartupChoice {
    Continue,  // the saved game goes on (or, without one, the first game starts as usual)
    Tutorial,  // the tutorial command runs once the menu is gone
    NewGame,   // the saved game is left and a new game asked for
    Exit,      // the window is asked to close
};

// The menu shows when the player keeps it on, the program plays at its own table, and the start
// did not ask for the tutorial.
bool StartupMenuWanted(const SettingsStore& settings, const CommandLine& line);

// The command the tutorial choice runs; the choice is offered only while it has work behind it.
inline constexpr const char* kTutorialCommand = "Hearts Tutorial";

// Shows the menu over the table until a choice is made and leaves its requests: Exit asks the
// window to close, New runs the New Game command (it asks the game for a new game). The caller
// resumes the saved game only on Continue and runs the tutorial on Tutorial.
StartupChoice RunStartupMenu(Game& game, SdlHost& host, TableSession& session);

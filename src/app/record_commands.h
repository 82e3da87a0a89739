// The window's commands on the game record: the play history, printing the hands and the
// problem report.
#pragma once

#include <filesystem>

#include "game/print_hands.h"

class Game;
class SdlHost;
class TableView;

// Opens the play-history window over the table.
void ShowPlayHistory(Game& game, SdlHost& host);
// Asks, then prints the hands (or saves them where the player can print them) and says what
// happened.
void PrintHandsCommand(Game& game, SdlHost& host, TableView& view,
                       const std::filesystem::path& lpProgram = kLpProgram);
// Writes the problem report, puts it on the clipboard and tells the player where it is. From the
// Help menu (askFirst) the player is asked first unless the game already noted a problem.
void ReportProblem(Game& game, SdlHost& host, bool askFirst);

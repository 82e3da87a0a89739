// The table window's menu commands: what each menu item, pop-up entry and key names is carried
// out here, and an item whose command has no work yet is shown disabled rather than doing nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct MenuItem;
class Game;
class TableView;
class SdlHost;

// `seat` is the seat a pop-up menu acts on (the player or scorepad menu), -2 otherwise.
void RunMainWindowCommand(const MenuItem& item, Game& game, TableView& view, SdlHost& host, int seat = -2);

// A command chosen in a picture menu; true when the player came back with Back from the dialog it
// opened, so the menu shows again.
bool RunCommandFromPictureMenu(const std::string& command, Game& game, TableView& view, SdlHost& host,
                               int seat = -2);

// The command has work behind it.
bool IsMainWindowCommandBuilt(std::string_view command);
// Disables every item (and every submenu left with nothing to choose) whose command has no work yet.
void DisableUnbuiltCommands(std::vector<MenuItem>& items);

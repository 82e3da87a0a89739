// The table window's menu commands that exist so far: the View switches, the window's size,
// a new game and Exit. The full command dispatcher takes this over.
#pragma once

struct MenuItem;
class Game;
class TableView;
class SdlHost;

// `seat` is the seat a pop-up menu acts on (the player or scorepad menu), -2 otherwise.
void RunMainWindowCommand(const MenuItem& item, Game& game, TableView& view, SdlHost& host, int seat = -2);

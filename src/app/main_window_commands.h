// The table window's menu commands that exist so far: the View switches, the window's size,
// a new game and Exit. The full command dispatcher takes this over.
#pragma once

struct MenuItem;
class Game;
class frmView;
class SdlHost;

void RunMainWindowCommand(const MenuItem& item, Game& game, frmView& view, SdlHost& host);

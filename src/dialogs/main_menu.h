// The table window's menus: their captions, shortcuts and order, and the checks and enables
// read from the game whenever a menu opens. The command dispatcher runs what an item names.
#pragma once

#include <string>
#include <vector>

#include "dialogs/menu_bar.h"

class Game;

std::vector<MenuItem> BuildMainMenus(const std::string& appTitle, const std::string& version);
// Sets the checks and enables of the menu about to open (any menu when null) from the game.
void RefreshMainMenus(MenuBar& bar, const Game& game, const MenuItem* opening = nullptr);
// The start-up state: every menu disabled and the deck cut item hidden (true), or the menus
// of a running game (false).
void SetMenuItems(MenuBar& bar, const Game& game, bool disable);
// The pop-up menus of the table: hidden entries of the bar, opened at the pointer.
std::vector<MenuItem> BuildPopupMenus();
// Sets a pop-up menu's captions, checks and enables before it opens; `seat` is the seat the
// scorepad and player menus act on.
void RefreshPopupMenu(MenuItem& menu, const Game& game, int seat);
// File, Options, Help, Difficulty and Multiplayer on; Sound, View and Practice outside a tutorial.
void EnableMenus(MenuBar& bar, const Game& game);

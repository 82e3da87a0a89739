// The picture menus over the table (the game menu, the coach, the game variations) and the
// pickers of deck backs, card faces and tables, run in the table window.
#pragma once

#include <functional>
#include <string>

#include "dialogs/picture_pickers.h"

class Game;
class TableView;
class SdlHost;

struct PictureMenuHooks {
    // Runs a command of the window by its name; true when the menu should show again (the
    // player came back from the dialog it opened).
    std::function<bool(const std::string&)> run;
    // The command has work behind it; a picture whose command has none is shown disabled.
    std::function<bool(const std::string&)> built;
};

// Which picture menus are up: the three menus share one guard, each picker has its own.
struct PictureMenuGuards {
    bool menuOpen = false;
    bool pickerOpen[3] = {false, false, false};
};

// The command each game-menu picture runs.
std::string GameMenuCommand(const std::string& name);

void ShowGameMenu(Game& game, TableView& view, SdlHost& host, const PictureMenuHooks& hooks);
// True when a new game should follow: a variation was chosen, or another picture menu is
// already up (the game menu's own "New Game").
bool PromptGameVariation(Game& game, TableView& view, SdlHost& host, const PictureMenuHooks& hooks);
void PromptCoach(Game& game, TableView& view, SdlHost& host, const PictureMenuHooks& hooks);
void RunPicturePicker(Game& game, TableView& view, SdlHost& host, PickerKind kind,
                      const PictureMenuHooks& hooks);

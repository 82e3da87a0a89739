// The commands that open the option dialogs (game rules, scoring, player preferences) and reset
// the options to their defaults. Command items inside a dialog run through the window's command
// table like a menu item.
#pragma once

#include <functional>
#include <string>
#include <string_view>

class Game;
class TableView;
class SdlHost;

struct OptionsCommandHooks {
    // Runs any command of the window by its name.
    std::function<void(const std::string&)> run;
    // The command has work behind it.
    std::function<bool(const std::string&)> built;
};

constexpr std::string_view kResetQuestion =
    "Are you sure you want to reset all options (but not statistics) to system defaults?";

bool IsOptionsCommand(std::string_view command);
// False when the command is not one of these. Given `wentBack`, the dialog was opened from a
// menu: it offers Back, and *wentBack tells whether the player went back to that menu with it.
bool RunOptionsCommand(std::string_view command, Game& game, TableView& view, SdlHost& host,
                       const OptionsCommandHooks& hooks, bool* wentBack = nullptr);

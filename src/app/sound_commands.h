// The Sound menu's commands: the settings window, the volumes, and the jukebox.
#pragma once

#include <string_view>

class Game;
class SdlHost;

// True for a command of the Sound menu (and the popup's next-piece entry).
bool IsSoundCommand(std::string_view command);
// Carries out a Sound menu command; false when the command is not one of them.
bool RunSoundCommand(std::string_view command, Game& game, SdlHost& host);

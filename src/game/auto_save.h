// The game each profile keeps for itself between sessions: saved when the player switches away
// from a profile, loaded when the player switches back.
#pragma once

#include <string>

class Game;

// Saves the game in progress as the profile's auto-save game (a game name under the program
// folder).
void SaveAutoGame(Game& game, const std::string& gameName);
// Loads a profile's auto-save game; false when there is none to load.
bool LoadAutoGame(Game& game, const std::string& gameName);

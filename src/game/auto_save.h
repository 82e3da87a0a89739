// The game each profile keeps for itself between sessions: saved when the player switches away
// from a profile, loaded when the player switches back.
#pragma once

class Game;

// Saves the game in progress as the current profile's auto-save game.
void SaveAutoGame(Game& game);
// Queues the current profile's auto-save game; false when there is none to load.
bool LoadAutoGame(Game& game);

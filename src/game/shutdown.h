// Leaving the program in order: the player is told, the shut-down sound starts, customised
// personalities and the game in progress are saved, and every loop of the game is asked to end.
#pragma once

class Game;

// Runs once; later calls do nothing. A game that was never set up (the window closed while the
// program was still starting) keeps the autosave of the last run, which was not yet resumed.
// A read-only autosave is kept as it is and the player told in the prompt for two seconds.
void ShutDownGame(Game& game);

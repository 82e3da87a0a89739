#include "game/auto_save.h"

// Saved games are not written yet, so a profile has no game of its own: switching profiles keeps
// the game on the table, and there is nothing to load.
void SaveAutoGame(Game&, const std::string&) {}

bool LoadAutoGame(Game&, const std::string&) {
    return false;
}

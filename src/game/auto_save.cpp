#include "game/auto_save.h"

#include "game/engine.h"
#include "game/game.h"
#include "game/saved_games.h"

// Both act on the current profile's file: the game is saved before the name changes and loaded
// after it, and only where the program keeps autosaves at all (never in tests or simulations).
void SaveAutoGame(Game& game) {
    if (game.Engine().m_autoSave) WriteAutoSave(game);
}

bool LoadAutoGame(Game& game) {
    return game.Engine().m_autoSave && ResumeAutoSave(game);
}

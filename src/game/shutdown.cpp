#include "game/shutdown.h"

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "model/sound_slot.h"

namespace {

constexpr int64_t kReadOnlyNoticeMs = 2000;

bool GameWasSetUp(const Engine& engine) {
    return !engine.IsState(GameState::Startup) && !engine.IsState(GameState::StartupDone);
}

}  // namespace

void ShutDownGame(Game& game) {
    Engine& engine = game.Engine();
    if (engine.m_shuttingDown) return;
    Host& host = game.GetHost();
    host.SetPrompt("Shutting down game\nPlease wait...");
    // Closing the window before the table is up is no farewell.
    if (!engine.IsState(GameState::Startup)) host.PlaySoundSlot(SoundSlot::Shutdown);
    if (game.Roster().m_customized) game.Roster().SavePersonalities();
    // Saved before the loops unwind, while the hand is still as the player left it.
    if (GameWasSetUp(engine) && engine.m_tutorialStep == 0) {
        WriteAutoSave(game, [&host] {
            host.SetPrompt("Unable to save game, is game directory writeable?");
            host.Sleep(kReadOnlyNoticeMs);
        });
    }
    engine.m_shuttingDown = true;
    engine.m_newGame = true;
}

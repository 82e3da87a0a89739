// Sets up the program's sound.
#include "sound/game_sound.h"

#include "game/game.h"
#include "game/host.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"

// The struct declares device and log before board and jukebox, which are given references to them.
// Destruction runs the other way round, so sounds and music are freed while the mixer is still
// open.
GameSound::GameSound(Game& game, bool disabled)
    : game(game), log(game.GetHost().Folders()), board(game, device, log), jukebox(game, device, log) {
    if (disabled) {
        board.Disable();
        return;
    }
    if (!device.Open()) log.Write("Sound is off: " + device.Problem());
}

void GameSound::Poll() {
    board.Poll();
    jukebox.Poll();
    speech.Poll();
}

bool GameSound::PlayRecordedTaunt(const std::string& name, int kind) {
    const SoundOptions& options = game.SoundOptions();
    if (!options.m_tauntsOn || options.m_mutedForThisRun) return false;
    // The player's name comes from outside: it only ever names a file in the taunts folder.
    const std::string file = name + std::to_string(kind);
    if (!IsSafeNameComponent(file)) return false;
    const GameFolders& folders = game.GetHost().Folders();
    // The .wav is tried first, and the first file found settles the result: if it cannot be
    // played, the .ogg is not tried.
    for (const char* extension : {".wav", ".ogg"})
        if (const auto path = folders.Find(GamePath("Taunts", file + extension)))
            return board.PlayPath(*path);
    return false;
}

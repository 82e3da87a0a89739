// Sets up the program's sound.
#include "sound/game_sound.h"

#include "game/game.h"
#include "game/host.h"

GameSound::GameSound(Game& game, bool disabled)
    : log(game.GetHost().Folders()), board(game, device, log), jukebox(game, device, log) {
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

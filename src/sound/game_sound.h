// Everything that makes a sound in the program: the output, the slots, the jukebox and the
// log they share. The program makes one; the window's pump keeps it going.
#pragma once

#include <string>

#include "sound/audio_device.h"
#include "sound/jukebox.h"
#include "sound/sound_board.h"
#include "sound/sound_log.h"
#include "sound/taunt_speech.h"

class Game;

struct GameSound {
    // Opens the output unless disabled ("/nosound"); with none the game runs silent.
    GameSound(Game& game, bool disabled);
    // Between window messages: finished sounds are let go, the jukebox looks at its piece.
    void Poll();
    // Plays the seat's recorded taunt of that kind ("Taunts/Wes1.wav", or .ogg) when there is one
    // and taunts are to be heard; false when nothing plays.
    bool PlayRecordedTaunt(const std::string& name, int kind);

    Game& game;
    AudioDevice device;
    SoundLog log;
    SoundBoard board;
    Jukebox jukebox;
    TauntSpeech speech{device};
};

// A headless game whose sound requests reach a real sound board on SDL's dummy audio driver,
// so the tests hear (and count) exactly what the program would play.
#pragma once

#include <cstdlib>

#include "game/game.h"
#include "game/headless_host.h"
#include "sound/audio_device.h"
#include "sound/jukebox.h"
#include "sound/sound_board.h"
#include "sound/sound_log.h"

struct SoundHost : HeadlessHost {
    using HeadlessHost::HeadlessHost;
    void PlaySoundSlot(SoundSlot slot) override {
        HeadlessHost::PlaySoundSlot(slot);
        if (board) board->PlaySoundSlot(slot);
    }
    bool IsMainWindowMinimised() const override { return minimised; }
    SoundBoard* board = nullptr;
    bool minimised = false;
};

struct SoundTable {
    SoundTable() {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        opened = device.Open();
        host.board = &board;
    }
    ~SoundTable() { host.board = nullptr; }
    SoundHost host{7};
    Game game{host};
    AudioDevice device;
    bool opened = false;
    SoundLog log{host.Folders()};
    SoundBoard board{game, device, log};
    Jukebox jukebox{game, device, log};
};

// The eighteen sound slots on the mixer: each slot's sound loaded by the playback method, played
// at its event, previewed from the settings window. A sound that cannot be found switches its
// slot off, goes to the sound error log, and is reported in one message per reload.
//
// The methods on the one mixer: DirectX keeps each slot loaded on a channel of its own (a slot
// sounding again starts over); MCI keeps them loaded and plays them in the shared channels; File
// reads the file at every play; Sync waits for every sound to end; Async plays from memory and
// waits only where the game should hear the sound out (hand results, hearts broken, the
// Queen, a trick taken by another seat). The first five slots always play from their files.
#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/host.h"
#include "model/sound_options.h"
#include "sound/sound_names.h"

struct Mix_Chunk;
class AudioDevice;
class Game;
class SoundLog;

class SoundBoard : public SoundPlayer {
public:
    SoundBoard(Game& game, AudioDevice& device, SoundLog& log);
    ~SoundBoard() override;
    SoundBoard(const SoundBoard&) = delete;
    SoundBoard& operator=(const SoundBoard&) = delete;

    // Reloads every slot from the sound options; answers the slots that failed (now switched
    // off). One message box names them all.
    std::vector<int> Reload();
    // Sounds a slot for a game event. Options changed since the last load are picked up first.
    void PlaySoundSlot(SoundSlot slot) override;
    // Plays a sound by name from its file ("PieSplat"): at once, or waiting for its end.
    bool PlayFile(const std::string& name, bool wait);
    // Plays the sound file found at that place (a recorded taunt), at once.
    bool PlayPath(const std::filesystem::path& path);
    // Frees file sounds that have finished; called between window messages.
    void Poll();
    // Stops every sound.
    void StopAll();
    // Waits, pumping the window, until no sound plays any more or maxMs have passed.
    void WaitUntilQuiet(int64_t maxMs);

    // "/nosound": nothing loads and nothing plays.
    void Disable() { m_disabled = true; }
    bool Disabled() const { return m_disabled; }
    // True when the slot's box is ticked and the program is not shutting down.
    bool IsSoundOn(int slot) const;

    // Shown in front of the game when the prompt sounds while the window is minimised.
    std::function<void()> raiseWindow;
    // Every slot that really started playing, in order (the tests read it).
    const std::vector<SoundSlot>& Played() const { return m_played; }

private:
    enum class Kind { Off, File, Buffer, Device, Memory };
    struct Entry {
        Kind kind = Kind::Off;
        std::filesystem::path path;
        Mix_Chunk* chunk = nullptr;
    };
    struct Snapshot {
        std::array<bool, kSoundSlots> on{};
        std::array<std::string, kSoundSlots> names;
        PlaybackMethod method = PlaybackMethod::Async;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Current() const;
    void FreeAll();
    // Starts a chunk on a channel (-1: any free one of the pool); the channel or -1.
    int Start(Mix_Chunk* chunk, int channel, SoundSlot slot);
    void WaitFor(int channel, Mix_Chunk* chunk);
    bool Play(const std::filesystem::path& path, bool wait);
    // Loads a file for one play; it is freed by Poll once it has finished.
    Mix_Chunk* LoadOnce(const std::filesystem::path& path);
    void SwitchOff(int slot, const std::string& why);

    Game& m_game;
    AudioDevice& m_device;
    SoundLog& m_log;
    bool m_disabled = false;
    bool m_loaded = false;
    Snapshot m_loadedFrom;
    std::array<Entry, kSoundSlots> m_slots;
    struct Playing {
        int channel;
        Mix_Chunk* chunk;
    };
    std::vector<Playing> m_fileSounds;
    std::vector<SoundSlot> m_played;
};

// Loading and playing the sound slots.
#include "sound/sound_board.h"

#include <SDL_mixer.h>

#include <algorithm>

#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/trick_record.h"
#include "platform/game_folders.h"
#include "sound/audio_device.h"
#include "sound/sound_log.h"

namespace {

bool IsDeviceSlot(int slot) {
    return slot == 7 || slot == 8 || (slot >= 13 && slot <= 17);
}

// Bytes of the mixer's output per millisecond, to know how long a sound lasts.
int64_t ChunkMs(const Mix_Chunk* chunk) {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0) return 0;
    // The mixer converts a chunk to the output format when loading it, so the output's figures
    // apply. 44100 Hz, 2 channels and 16 bits make 176400 bytes a second, and a chunk of 88200
    // bytes lasts 500 ms.
    const int64_t bytesPerSecond = int64_t(frequency) * channels * (SDL_AUDIO_BITSIZE(format) / 8);
    return bytesPerSecond > 0 ? int64_t(chunk->alen) * 1000 / bytesPerSecond : 0;
}

}  // namespace

SoundBoard::SoundBoard(Game& game, AudioDevice& device, SoundLog& log)
    : m_game(game), m_device(device), m_log(log) {}

SoundBoard::~SoundBoard() {
    FreeAll();
}

SoundBoard::Snapshot SoundBoard::Current() const {
    const SoundOptions& sound = m_game.SoundOptions();
    return {sound.m_soundOn, sound.m_soundNames, MethodOf(sound)};
}

// Playback is halted first so that no channel is still reading a chunk while it is freed. Both the
// slots' chunks and those of file sounds are owned here.
void SoundBoard::FreeAll() {
    if (m_device.IsOpen()) Mix_HaltChannel(-1);
    for (Entry& e : m_slots) {
        if (e.chunk) Mix_FreeChunk(e.chunk);
        e = Entry{};
    }
    for (const Playing& p : m_fileSounds)
        Mix_FreeChunk(p.chunk);
    m_fileSounds.clear();
}

// Logs the reason and turns the slot off in the player's options, so later plays skip it instead
// of failing again.
void SoundBoard::SwitchOff(int slot, const std::string& why) {
    m_log.Write("Unable to open sound " + std::to_string(slot) + " (" + SlotLabel(slot) + ") \"" +
                m_game.SoundOptions().m_soundNames[size_t(slot)] + "\": " + why);
    SetSlotOn(m_game.SoundOptions(), slot, false);
}

std::vector<int> SoundBoard::Reload() {
    FreeAll();
    std::vector<int> failed;
    SoundOptions& sound = m_game.SoundOptions();
    if (!m_disabled && m_device.IsOpen()) {
        const GameFolders& folders = m_game.GetHost().Folders();
        const PlaybackMethod method = MethodOf(sound);
        for (int slot = 0; slot < kSoundSlots; ++slot) {
            std::string& name = sound.m_soundNames[size_t(slot)];
            if (!sound.m_soundOn[size_t(slot)] || name.empty()) continue;
            // The cleaned name goes back into the options, since name is a reference to the
            // setting.
            name = CleanSoundName(name);
            const auto path = FindSoundFile(folders, name);
            if (!path) {
                SwitchOff(slot, SoundGameName(name) ? "no such file in the Sounds folder"
                                                    : "not a plain file name");
                failed.push_back(slot);
                continue;
            }
            Entry& e = m_slots[size_t(slot)];
            e.path = *path;
            // Only the path is kept for these: slots 0 to 4 under any method, and every slot under
            // File. PlaySoundSlot loads the file afresh each time.
            if (method == PlaybackMethod::File || slot < 5) {
                e.kind = Kind::File;
                continue;
            }
            e.chunk = Mix_LoadWAV(path->c_str());
            if (!e.chunk) {
                e = Entry{};
                SwitchOff(slot, Mix_GetError());
                failed.push_back(slot);
                continue;
            }
            // DirectX makes every slot that gets here a Buffer. Under Mci slot 7 becomes Device
            // and slot 6 Memory; the remaining methods give Memory.
            e.kind = method == PlaybackMethod::DirectX                     ? Kind::Buffer
                     : method == PlaybackMethod::Mci && IsDeviceSlot(slot) ? Kind::Device
                                                                           : Kind::Memory;
        }
    }
    m_loaded = true;
    // Taken after the loop, because the loop itself cleans names and switches slots off. A
    // snapshot from before would differ from the options and make the next sound reload
    // everything.
    m_loadedFrom = Current();
    if (!failed.empty()) {
        std::string names;
        for (int slot : failed)
            names += std::string(names.empty() ? "" : ", ") + SlotLabel(slot);
        m_game.GetHost().ShowMsgBox("These sounds could not be opened and were switched off: " + names +
                                        ".  The sound error log " + m_log.Path().string() + " says why.",
                                    MsgBoxButtons::Ok, "Sound settings");
    }
    return failed;
}

bool SoundBoard::IsSoundOn(int slot) const {
    if (slot < 0 || slot >= kSoundSlots) return false;
    if (m_game.Engine().IsState(GameState::FinalShutdown)) return false;
    return m_game.SoundOptions().m_soundOn[size_t(slot)];
}

// Channel -1 lets the mixer choose a free one outside the reserved range. The slot is recorded
// only when a channel took the sound; -1 comes back otherwise.
int SoundBoard::Start(Mix_Chunk* chunk, int channel, SoundSlot slot) {
    if (!chunk) return -1;
    const int used = Mix_PlayChannel(channel, chunk, 0);
    if (used >= 0) m_played.push_back(slot);
    return used;
}

void SoundBoard::WaitFor(int channel, Mix_Chunk* chunk) {
    if (channel < 0) return;
    // The end is awaited through the host's pauses, which keep the window answering; the
    // sound's length bounds the wait should the output stall.
    Host& host = m_game.GetHost();
    // A sound of 500 ms is waited for at most about 600 ms; one whose length cannot be told, for
    // about 100.
    const int64_t deadline = host.TickCount() + ChunkMs(chunk) + 100;
    // The channel may be given to another sound during the pauses, so its chunk is compared too;
    // otherwise the wait would run on for the wrong sound.
    while (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk && host.TickCount() < deadline)
        host.Sleep(10);
}

// The chunk belongs to the caller, who must put it in m_fileSounds or free it. Null means it could
// not be loaded, which is logged here.
Mix_Chunk* SoundBoard::LoadOnce(const std::filesystem::path& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) m_log.Write("Unable to play " + path.string() + ": " + Mix_GetError());
    return chunk;
}

void SoundBoard::PlaySoundSlot(SoundSlot which) {
    const int slot = int(which);
    const Engine& engine = m_game.Engine();
    if (m_disabled || !m_device.IsOpen() || engine.m_playoutGame) return;
    if (m_game.GetHost().IsMainWindowMinimised()) {
        // This comes before the slot's own switch is looked at, so a prompt raises the window even
        // when its sound is turned off.
        if (which == SoundSlot::Prompt && raiseWindow) raiseWindow();
        return;
    }
    if (!IsSoundOn(slot) || engine.m_replayToRound) return;
    // Loading is put off until a sound is wanted, and repeated when the switches, names or method
    // differ from those last loaded.
    if (!m_loaded || !(m_loadedFrom == Current())) Reload();
    Entry& e = m_slots[size_t(slot)];
    const PlaybackMethod method = MethodOf(m_game.SoundOptions());
    switch (e.kind) {
        case Kind::Off:
            return;
        case Kind::File: {
            Mix_Chunk* chunk = LoadOnce(e.path);
            const int channel = Start(chunk, -1, which);
            if (channel < 0) {
                if (chunk) Mix_FreeChunk(chunk);
                return;
            }
            // From here Poll owns the chunk and frees it once the channel is done with it.
            m_fileSounds.push_back({channel, chunk});
            if (method == PlaybackMethod::Sync) WaitFor(channel, chunk);
            return;
        }
        case Kind::Buffer:
            // Each slot has its own channel, so a slot sounding again starts over.
            Start(e.chunk, slot, which);
            return;
        case Kind::Device:
            Start(e.chunk, -1, which);
            return;
        case Kind::Memory:
            break;
    }
    bool wait = method == PlaybackMethod::Sync;
    // Device slots that are held in memory pause for 250 ms before the sound and then wait for its
    // end. Under Mci such a slot is of kind Device and has already returned above.
    if (!wait && IsDeviceSlot(slot) && method != PlaybackMethod::Mci) {
        m_game.GetHost().Sleep(250);
        wait = true;
    }
    // The points sounds hold the game up only while the trick has three cards or fewer and its
    // winner so far is not kSouth. With a fourth card down, or kSouth winning, the call returns at
    // once.
    if (!wait && (which == SoundSlot::PointsTaken || which == SoundSlot::PointsGiven)) {
        const TrickRecord& trick = m_game.TrickRecord();
        wait = trick.PlayedCards() <= 3 && trick.CalcTrickWinner() != kSouth;
    }
    const int channel = Start(e.chunk, -1, which);
    if (wait) WaitFor(channel, e.chunk);
}

bool SoundBoard::PlayFile(const std::string& name, bool wait) {
    const auto path = FindSoundFile(m_game.GetHost().Folders(), name);
    return path && Play(*path, wait);
}

bool SoundBoard::PlayPath(const std::filesystem::path& path) {
    return Play(path, false);
}

// Unlike PlaySoundSlot, this looks at neither the slots' switches nor a minimised window, and it
// does not add to m_played. False means nothing was started.
bool SoundBoard::Play(const std::filesystem::path& path, bool wait) {
    if (m_disabled || !m_device.IsOpen()) return false;
    Mix_Chunk* chunk = LoadOnce(path);
    const int channel = chunk ? Mix_PlayChannel(-1, chunk, 0) : -1;
    if (channel < 0) {
        // Every channel of the pool is busy: the sound is dropped, not queued.
        if (chunk) Mix_FreeChunk(chunk);
        return false;
    }
    m_fileSounds.push_back({channel, chunk});
    if (wait || MethodOf(m_game.SoundOptions()) == PlaybackMethod::Sync) WaitFor(channel, chunk);
    return true;
}

void SoundBoard::Poll() {
    // A channel can be playing again with a different chunk, so a sound counts as finished when
    // its channel is idle or holds another one. Without regular calls the chunks of finished file
    // sounds would pile up.
    std::erase_if(m_fileSounds, [](const Playing& p) {
        if (Mix_Playing(p.channel) && Mix_GetChunk(p.channel) == p.chunk) return false;
        Mix_FreeChunk(p.chunk);
        return true;
    });
}

void SoundBoard::WaitUntilQuiet(int64_t maxMs) {
    if (!m_device.IsOpen()) return;
    Host& host = m_game.GetHost();
    const int64_t deadline = host.TickCount() + maxMs;
    // Counts all mixer channels but not the music, which plays outside them.
    while (Mix_Playing(-1) > 0 && host.TickCount() < deadline)
        host.Sleep(10);
}

// Once the channels are halted, Poll finds every file sound finished and frees it. The slots'
// chunks stay loaded for the next play.
void SoundBoard::StopAll() {
    if (m_device.IsOpen()) Mix_HaltChannel(-1);
    Poll();
}

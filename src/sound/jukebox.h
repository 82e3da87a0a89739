// The MIDI jukebox: the tunes of its folder in a random order, one after another, through
// SDL_mixer's FluidSynth. Its title is the piece playing or a state in angle brackets.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct _Mix_Music;
class AudioDevice;
class Game;
class SoundLog;

inline constexpr const char* kJukeboxWarmingUp = "<MIDI jukebox warming up>";
inline constexpr const char* kJukeboxDisabled = "<MIDI jukebox disabled>";
inline constexpr const char* kJukeboxNoFiles = "<No music files found>";
inline constexpr const char* kJukeboxBusy = "<MIDI device already in use>";
inline constexpr const char* kJukeboxWaiting = "<MIDI jukebox waiting for selection>";

class Jukebox {
public:
    Jukebox(Game& game, AudioDevice& device, SoundLog& log);
    ~Jukebox();
    Jukebox(const Jukebox&) = delete;
    Jukebox& operator=(const Jukebox&) = delete;

    // The next piece: a random one of those not yet heard in this round of the folder.
    void Next();
    // A piece chosen by name from Pieces().
    void Play(const std::string& piece);
    // Music off: the piece stops and the poll with it.
    void Stop();
    // The sound timer: once a second while the jukebox runs, it notices the end of a piece and
    // starts the next when autostart is on, or waits for a selection; it pauses the piece while
    // the window is minimised.
    void Poll();
    // The .mid (and .ogg) files of the jukebox folder, sorted (at most 500).
    std::vector<std::string> Pieces() const;

    const std::string& Title() const { return m_title; }
    bool IsRunning() const { return m_timerOn; }
    // Called whenever the title changes (the menu and the scorepad show it).
    std::function<void()> onTitle;
    // Every piece started, in order (the tests read it).
    const std::vector<std::string>& Started() const { return m_started; }

private:
    void SetTitle(const std::string& title);
    std::string Folder() const;
    void Release();

    Game& m_game;
    AudioDevice& m_device;
    SoundLog& m_log;
    std::string m_title = kJukeboxWarmingUp;
    bool m_timerOn = false;
    bool m_pausedWhileMinimised = false;
    int64_t m_nextPoll = 0;
    _Mix_Music* m_music = nullptr;
    std::vector<std::string> m_unheard;  // this round's pieces still to come
    std::vector<std::string> m_started;
};

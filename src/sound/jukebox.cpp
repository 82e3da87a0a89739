// The jukebox's steps.
#include "sound/jukebox.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>

#include "cards/general_random.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "sound/audio_device.h"
#include "sound/sound_log.h"

namespace {

constexpr size_t kMaxPieces = 500;
constexpr const char* kDefaultFolder = "Music";

// The jukebox plays MIDI tunes, and OGG recordings as well.
bool IsTuneName(const std::string& name) {
    // Five characters are one before the four of the extension, so a bare ".mid" is no tune.
    if (name.size() < 5) return false;
    std::string tail = name.substr(name.size() - 4);
    std::transform(tail.begin(), tail.end(), tail.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return tail == ".mid" || tail == ".ogg";
}

}  // namespace

Jukebox::Jukebox(Game& game, AudioDevice& device, SoundLog& log)
    : m_game(game), m_device(device), m_log(log) {}

Jukebox::~Jukebox() {
    Release();
}

// The music is halted before it is freed, and the pause flag is dropped with it so that Poll does
// not try to resume a piece that is gone. The device must still be open when a piece is held.
void Jukebox::Release() {
    m_pausedWhileMinimised = false;
    if (m_music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_music);
        m_music = nullptr;
    }
}

void Jukebox::SetTitle(const std::string& title) {
    if (title == m_title) return;
    m_title = title;
    if (onTitle) onTitle();
}

// The folder is one name inside the game's folders; anything else plays the standard folder.
std::string Jukebox::Folder() const {
    const std::string& folder = m_game.SoundOptions().m_musicFolder;
    return IsSafeNameComponent(folder) && !IsTuneName(folder) ? folder : kDefaultFolder;
}

std::vector<std::string> Jukebox::Pieces() const {
    const GameFolders& folders = m_game.GetHost().Folders();
    std::vector<std::string> pieces;
    for (const std::string& folder : {Folder(), std::string(kDefaultFolder)}) {
        for (const std::string& name : folders.ListFolder(folder)) {
            // The cap counts before sorting, so in a larger folder the listing order decides which
            // 500 are kept.
            if (pieces.size() >= kMaxPieces) break;
            if (IsTuneName(name)) pieces.push_back(name);
        }
        // A folder without tunes falls back to the game's own.
        if (!pieces.empty() || folder == kDefaultFolder) break;
    }
    // Next looks names up in this list with a binary search, which needs it sorted.
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

void Jukebox::Next() {
    SoundOptions& sound = m_game.SoundOptions();
    // Nothing changes here, the timer included, so when the call came from Poll it is tried again
    // a second later.
    if (m_game.GetHost().IsMainWindowMinimised() || m_game.Engine().m_newGame) return;
    if (!sound.m_musicOn || !m_device.IsOpen()) {
        Stop();
        return;
    }
    const std::vector<std::string> pieces = Pieces();
    if (pieces.empty()) {
        Release();
        // This changes the player's option itself, so the music stays off until it is switched on
        // again.
        sound.m_musicOn = false;
        m_timerOn = false;
        SetTitle(kJukeboxNoFiles);
        return;
    }
    // A round through the folder in random order before any piece comes again.
    std::erase_if(m_unheard,
                  [&](const std::string& p) { return !std::binary_search(pieces.begin(), pieces.end(), p); });
    // A new round leaves out the piece named in the title, so the one just heard does not come
    // twice running. A lone piece is kept, or there would be nothing to pick. A title in angle
    // brackets normally matches no piece and removes nothing.
    if (m_unheard.empty()) {
        m_unheard = pieces;
        if (m_unheard.size() > 1) std::erase(m_unheard, m_title);
    }
    GeneralRandom& random = m_game.GetHost().Random();
    // A draw of 0.6 over 4 pieces gives 2.4 and so index 2; the min holds a draw of 1.0 at the
    // last index, 3.
    const size_t pick = std::min(m_unheard.size() - 1, size_t(random.Next() * double(m_unheard.size())));
    const std::string piece = m_unheard[pick];
    m_unheard.erase(m_unheard.begin() + std::ptrdiff_t(pick));
    Play(piece);
}

void Jukebox::Play(const std::string& piece) {
    if (piece.empty() || !m_device.IsOpen()) return;
    const GameFolders& folders = m_game.GetHost().Folders();
    auto path = folders.Find(GamePath(Folder(), piece));
    if (!path) path = folders.Find(GamePath(kDefaultFolder, piece));
    if (!IsSafeNameComponent(piece) || !path) {
        m_timerOn = false;
        SetTitle("<" + piece + " not found>");
        return;
    }
    Release();
    m_music = Mix_LoadMUS(path->c_str());
    // The 1 plays the piece once, so that Poll can see it end.
    if (!m_music || Mix_PlayMusic(m_music, 1) != 0) {
        m_log.Write("Unable to play " + path->string() + ": " + Mix_GetError());
        Release();
        m_timerOn = false;
        SetTitle(kJukeboxBusy);
        return;
    }
    m_started.push_back(piece);
    m_timerOn = true;
    m_nextPoll = m_game.GetHost().TickCount() + 1000;
    SetTitle(piece);
}

void Jukebox::Stop() {
    Release();
    m_timerOn = false;
    SetTitle(kJukeboxDisabled);
}

void Jukebox::Poll() {
    if (!m_timerOn) return;
    const int64_t now = m_game.GetHost().TickCount();
    if (now < m_nextPoll) return;
    m_nextPoll = now + 1000;
    if (!m_game.SoundOptions().m_musicOn) {
        Stop();
        return;
    }
    // A minimised window is left in silence; the piece goes on where it was once it is back.
    if (m_game.GetHost().IsMainWindowMinimised()) {
        // A paused piece still counts as playing, hence both tests. The flag is set only when the
        // pause came from here, and only then does the code below resume the piece.
        if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
            Mix_PauseMusic();
            m_pausedWhileMinimised = true;
        }
        return;
    }
    if (m_pausedWhileMinimised) {
        Mix_ResumeMusic();
        m_pausedWhileMinimised = false;
        return;
    }
    if (Mix_PlayingMusic()) return;
    // The piece has ended. Without autostart the timer keeps running, so switching autostart on
    // later takes effect at the next poll; SetTitle ignores the repeated title meanwhile.
    if (m_game.SoundOptions().m_autoStartNextMidi)
        Next();
    else
        SetTitle(kJukeboxWaiting);
}

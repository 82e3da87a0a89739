// Opens and closes SDL_mixer's output.
#include "sound/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <filesystem>

// The variable's text is handed on unchecked, while the fixed paths count only if a regular file
// is there; the first hit wins.
std::string FindSoundFont() {
    if (const char* own = std::getenv("SDL_SOUNDFONTS"); own && *own) return own;
    for (const char* path : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                             "/usr/share/soundfonts/default.sf2"}) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return "";
}

AudioDevice::~AudioDevice() {
    Close();
}

bool AudioDevice::Open() {
    if (m_open) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        m_problem = std::string("no audio: ") + SDL_GetError();
        return false;
    }
    // Set before the mixer opens, so that Close can undo a half-finished Open: with m_open still
    // false it skips closing the mixer's output and shuts down the rest.
    m_subsystem = true;
    Mix_Init(MIX_INIT_MID | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 2048) != 0) {
        m_problem = std::string("no audio device: ") + Mix_GetError();
        Close();
        return false;
    }
    // Of 24 channels 18 are reserved, so a play on channel -1 gets one of 18 to 23: at most six
    // such sounds at once.
    Mix_AllocateChannels(kChannels);
    // Channels from kFirstFreeChannel on are the pool that file sounds take turns in.
    Mix_ReserveChannels(kFirstFreeChannel);
    const std::string font = FindSoundFont();
    if (!font.empty()) Mix_SetSoundFonts(font.c_str());
    m_open = true;
    return true;
}

void AudioDevice::Close() {
    if (m_open) {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        m_open = false;
    }
    if (m_subsystem) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_subsystem = false;
    }
}

// Sound names, playback methods and slot switches.
#include "sound/sound_names.h"

#include <algorithm>
#include <cctype>

#include "platform/game_folders.h"

// The order of the tests settles options with several flags set: MCI and Sync together give Mci.
PlaybackMethod MethodOf(const SoundOptions& sound) {
    if (sound.m_useDirectSound) return PlaybackMethod::DirectX;
    if (sound.m_useMCIAsyncSounds) return PlaybackMethod::Mci;
    if (sound.m_useFileSoundsOnly) return PlaybackMethod::File;
    if (sound.m_forceSoundPlaySync) return PlaybackMethod::Sync;
    return PlaybackMethod::Async;
}

// Writes all four flags, so the former choice is cleared. Async has no flag of its own: it leaves
// all four false, which MethodOf reads back as Async.
void SetMethod(SoundOptions& sound, PlaybackMethod method) {
    sound.m_useDirectSound = method == PlaybackMethod::DirectX;
    sound.m_useMCIAsyncSounds = method == PlaybackMethod::Mci;
    sound.m_useFileSoundsOnly = method == PlaybackMethod::File;
    sound.m_forceSoundPlaySync = method == PlaybackMethod::Sync;
}

const char* MethodLabel(PlaybackMethod method) {
    switch (method) {
        case PlaybackMethod::DirectX:
            return "DirectX";
        case PlaybackMethod::Mci:
            return "MCI";
        case PlaybackMethod::File:
            return "File";
        case PlaybackMethod::Sync:
            return "Sync";
        case PlaybackMethod::Async:
            break;
    }
    return "Async";
}

std::optional<PlaybackMethod> MethodFromLabel(std::string_view label) {
    for (PlaybackMethod m : kMethods)
        if (label == MethodLabel(m)) return m;
    return std::nullopt;
}

// Every method but DirectX is stored under its label, so a changed label in MethodLabel also
// changes what MethodFromSetting accepts from the store.
const char* MethodSetting(PlaybackMethod method) {
    return method == PlaybackMethod::DirectX ? "DX" : MethodLabel(method);
}

std::optional<PlaybackMethod> MethodFromSetting(std::string_view setting) {
    for (PlaybackMethod m : kMethods)
        if (setting == MethodSetting(m)) return m;
    return std::nullopt;
}

std::string CleanSoundName(std::string_view name) {
    // The cast matters: isspace is undefined for a negative char, which a non-ASCII letter can be.
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.front())))
        name.remove_prefix(1);
    while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back())))
        name.remove_suffix(1);
    std::string clean(name);
    // One ending at most is cut: "Ding.wav.ogg" becomes "Ding.wav", and a bare ".wav" becomes
    // empty, which SoundGameName then refuses.
    if (clean.size() >= 4) {
        std::string tail = clean.substr(clean.size() - 4);
        std::transform(tail.begin(), tail.end(), tail.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        if (tail == ".wav" || tail == ".ogg") clean.resize(clean.size() - 4);
    }
    return clean;
}

std::optional<std::string> SoundGameName(std::string_view name) {
    const std::string clean = CleanSoundName(name);
    if (clean.empty() || clean.front() == '-' || clean == "<off>" || !IsSafeNameComponent(clean))
        return std::nullopt;
    return GamePath("Sounds", clean + ".wav");
}

std::optional<std::filesystem::path> FindSoundFile(const GameFolders& folders, std::string_view name) {
    const auto wave = SoundGameName(name);
    if (!wave) return std::nullopt;
    // A ".wav" that Find answers wins over any ".ogg". The four characters cut for the second try
    // are the ".wav" that SoundGameName put on.
    if (auto found = folders.Find(*wave)) return found;
    return folders.Find(wave->substr(0, wave->size() - 4) + ".ogg");
}

// The flag and the "-" in the name change together. Clearing a slot twice still leaves one "-":
// "Ding" becomes "-Ding" and stays so. A slot out of range changes nothing.
void SetSlotOn(SoundOptions& sound, int slot, bool on) {
    if (slot < 0 || slot >= kSoundSlots) return;
    std::string& name = sound.m_soundNames[size_t(slot)];
    sound.m_soundOn[size_t(slot)] = on;
    if (on) {
        if (name.starts_with("-")) name.erase(0, 1);
    } else if (!name.starts_with("-")) {
        name.insert(0, "-");
    }
}

const char* SlotLabel(int slot) {
    // The position is the slot number. A label missing at the end would compile and leave a null
    // pointer there.
    static const char* const kLabels[kSoundSlots] = {
        "Startup",      "Game won",     "Game lost", "Shutdown", "Moonshot",     "Shuffle",
        "Prompt",       "Hand won",     "Hand lost", "Bad play", "Card play",    "Points taken",
        "Points given", "Hearts break", "Chat msg",  "Scream",   "Points split", "QS played"};
    return slot >= 0 && slot < kSoundSlots ? kLabels[slot] : "";
}

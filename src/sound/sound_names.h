// The rules for sound settings that need no audio device: how a slot's name becomes a file,
// the playback method the flags choose, and switching a slot on or off.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "model/sound_options.h"

class GameFolders;

// The five ways a slot can be played. On this platform they all play through one mixer; they
// differ in when the sound is read (at load or at each play) and whether the game waits for it.
enum class PlaybackMethod { DirectX, Mci, File, Sync, Async };

// The method the option flags choose: the first flag set, Async when none is.
PlaybackMethod MethodOf(const SoundOptions& sound);
// Sets the flags so that MethodOf answers the method.
void SetMethod(SoundOptions& sound, PlaybackMethod method);
// "DirectX", "MCI", "File", "Sync", "Async": the list in the settings window.
const char* MethodLabel(PlaybackMethod method);
std::optional<PlaybackMethod> MethodFromLabel(std::string_view label);
inline constexpr PlaybackMethod kMethods[] = {PlaybackMethod::DirectX, PlaybackMethod::Mci,
                                              PlaybackMethod::File, PlaybackMethod::Sync,
                                              PlaybackMethod::Async};

// The method as the settings store keeps it ("DX", "MCI", "Sync", "File", "Async") and back;
// nothing for any other text.
const char* MethodSetting(PlaybackMethod method);
std::optional<PlaybackMethod> MethodFromSetting(std::string_view setting);

// A sound name as typed: blanks trimmed, a ".wav" or ".ogg" ending (any case) cut off.
std::string CleanSoundName(std::string_view name);
// The game file of a sound name ("Sounds/Ding.wav"); nullopt for an empty name, a name switched
// off ("-Ding", "<off>") or one that would leave the sounds folder.
std::optional<std::string> SoundGameName(std::string_view name);

// The file of a sound name: "Sounds/<name>.wav", else the same name in ".ogg" (decoded in
// process), the user's folder before the game's; nothing when neither is there or the name is
// refused.
std::optional<std::filesystem::path> FindSoundFile(const GameFolders& folders, std::string_view name);

// Ticks or clears a slot's box: cleared puts one "-" in front of the name, ticked takes it away.
void SetSlotOn(SoundOptions& sound, int slot, bool on);
// The label of a slot in the settings window ("Startup", "Game won", ...).
const char* SlotLabel(int slot);

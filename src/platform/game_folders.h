// The program folder of the game, split in two roots: read-only data and the user's own files.
// Game names are relative to the program folder and written with "/" ("Images/x.gif",
// "SaveGame/Hearts/Sam.txt"); names from older settings and skins use "\" ("\Images\x.gif") and
// are read the same.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// True when a name taken from outside (a profile name, an option value, an archive entry)
// can stand as one path component: not empty, not "." or "..", no separator, no control
// character, not a drive prefix.
bool IsSafeNameComponent(std::string_view name);

// Joins a game folder (itself possibly "Faces/Happy") and a name, so every name the program builds
// is spelt one way, with "/"; an empty folder leaves the name as it is.
std::string GamePath(std::string_view folder, std::string_view name);

// A game name from outside spelt as the program spells its own, so it can be compared with them:
// every "\" becomes "/", and the leading "\" older names used for the program folder goes (so
// "\", the program folder itself, comes out empty).
std::string SlashedGameName(std::string_view gameName);

// Splits a game name into components on "\" and "/". A leading "\" means the program folder
// (a leading "/" is an absolute name). Refused (nullopt, reason in *error): an absolute name ("/x",
// "\\server", "C:..."), an empty name, or any component that IsSafeNameComponent refuses.
std::optional<std::vector<std::string>> SplitGameName(std::string_view gameName,
                                                      std::string* error = nullptr);

class GameFolders {
public:
    GameFolders(std::filesystem::path dataRoot, std::filesystem::path userRoot);

    // The data root given (or found beside the program), the user root from
    // $XDG_DATA_HOME/TambHearts (default ~/.local/share/TambHearts).
    static GameFolders FromEnvironment(const std::filesystem::path& dataRoot);
    // $XDG_CONFIG_HOME/TambHearts/settings.ini (default ~/.config/TambHearts/settings.ini).
    static std::filesystem::path SettingsFileFromEnvironment();

    const std::filesystem::path& DataRoot() const { return m_dataRoot; }
    const std::filesystem::path& UserRoot() const { return m_userRoot; }

    // The existing file for a game name: the user root first, then the data root; each
    // component matched without regard to case; a picture name (.gif, .jpg, .bmp) also
    // matches the same base name with ".png". nullopt when absent or refused.
    std::optional<std::filesystem::path> Find(std::string_view gameName) const;

    // Where a write of this game name goes: always under the user root, existing
    // components reused whatever their case, missing folders created. nullopt (and *error)
    // when the name is refused or the folders cannot be made.
    std::optional<std::filesystem::path> WritePath(std::string_view gameName,
                                                   std::string* error = nullptr) const;

    // File names (not paths) in a game folder of both roots, each name once (user root wins).
    std::vector<std::string> ListFolder(std::string_view gameFolder) const;

private:
    std::filesystem::path m_dataRoot;
    std::filesystem::path m_userRoot;
};

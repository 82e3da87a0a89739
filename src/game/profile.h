// The human's profile: its name, portrait and texts kept per name in the settings store, switching
// between profiles, and deleting one with its statistics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;
class GameFolders;
class SettingsStore;

inline constexpr const char* kProfileSection = "Profile";
inline constexpr const char* kStatisticsSection = "Statistics";
inline constexpr const char* kUnrated = "Unrated";

// A profile as stored, read without changing the game.
struct StoredProfile {
    bool exists = false;  // the profile has a stored portrait
    std::string from = "Somewhere out there";
    std::string info;
    std::string rating = "Unrated";
    std::string description;
    std::string picName = "Chuckles";
    int16_t picture = 7;
    int16_t variation = -22;
};
StoredProfile ReadStoredProfile(const SettingsStore& settings, std::string_view name);

// A new profile's texts and portrait; the rules go back to the standard variation.
void ResetProfileInfo(Game& game);
// Reads the profile of that name (the stored current name when empty); a name with no stored
// profile starts from ResetProfileInfo.
void LoadProfileInfo(Game& game, std::string_view name);
// Writes the current profile and makes it the one the next start opens.
void SaveProfileInfo(Game& game);
// Removes a profile's texts and statistics (and those of its "[1]", "[2]"... twins); its rating
// stays. Deleting what is not there is no error.
void DeleteProfile(SettingsStore& settings, std::string_view name);

// Removes the profile's own custom face pictures, which only ever live in the user root; a face
// of the same name that the game or a skin ships is never touched.
void DeleteCustomFaces(const GameFolders& folders, std::string_view name);

// Removes the profile's auto-save game from the user root.
void DeleteAutoGameFile(const GameFolders& folders, std::string_view name);

// The profiles the profile window lists: the current one first, then every stored name.
std::vector<std::string> ProfileNames(const SettingsStore& settings, std::string_view current);

// False, with the message the player sees, when a name cannot be a profile name.
bool IsNameLegal(std::string_view name, std::string* message);

// Switches the human to the profile `toName`: the game in progress is kept under the old name,
// the new profile and its own personality roster are loaded, and the new name becomes the one
// the next start opens. False when the name is refused.
bool ChangeName(Game& game, std::string_view fromName, std::string_view toName);

// What the profile window's OK asks for: switches to the profile `name` when it is another one
// (loading its own game), then keeps the texts and portrait given for it. False, with the
// message shown, when the name is refused.
bool ApplyProfile(Game& game, std::string_view name, const std::string& from, const std::string& info,
                  int16_t picture);

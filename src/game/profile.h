// The human's profile: its name, portrait and texts kept per name in the settings store, switching
// between profiles, and deleting one with its statistics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Game;
class SettingsStore;

inline constexpr const char* kProfileSection = "Profile";
inline constexpr const char* kStatisticsSection = "Statistics";
inline constexpr const char* kUnrated = "Unrated";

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

// The profiles the profile window lists: the current one first, then every stored name.
std::vector<std::string> ProfileNames(const SettingsStore& settings, std::string_view current);

// False, with the message the player sees, when a name cannot be a profile name.
bool IsNameLegal(std::string_view name, std::string* message);

// Switches the human to the profile `toName`: the game in progress is kept under the old name,
// the new profile and its own personality roster are loaded, and the new name becomes the one
// the next start opens. False when the name is refused.
bool ChangeName(Game& game, std::string_view fromName, std::string_view toName);

/*
 * Keeps South's profile as separate settings entries, each keyed by the profile's name plus a
 * suffix, and moves them between the store and Players. ApplyProfile drives a whole switch:
 * ChangeName saves the old game, sets the new name, loads that profile and roster and stores them,
 * then ApplyProfile lays the window's values over them, saves again and resumes the new profile's
 * game. SaveProfileInfo writes under whatever name Players holds at that moment, so the name must
 * be right before it is called. Settings, custom faces and the auto-save game are deleted by
 * separate functions.
 */
#include "game/profile.h"

#include <algorithm>
#include <filesystem>

#include "ai/roster.h"
#include "game/game.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "model/play_state.h"
#include "model/players.h"
#include "platform/ascii.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"

namespace {

constexpr const char* kCurrentProfileKey = "South";

// The statistics a profile owns, deleted with it.
constexpr const char* kStatisticSuffixes[] = {
    "-Wins",        "-Losses",   "-Hands",      "-Games",       "-GamesPlayed", "-MultiWins",
    "-MultiLosses", "-WonTo2",   "-WonTo3",     "-WonTo4",      "-LossTo3",     "-Moonshots",
    "-0PtHands",    "-1PtHands", "-13+PtHands", "-TotalPoints", "-NoTricks"};
// "-Rating" is not listed, so it outlives the deletion.
constexpr const char* kProfileSuffixes[] = {"-From",        "-Picture",   "-Info",
                                            "-Description", "-Variation", "-PicName"};

// Text that does not begin with a number, or whose number does not fit an int, makes stoi throw
// and gives the fallback. Trailing text is ignored: "12abc" gives 12.
int16_t NumberOr(const std::string& text, int16_t fallback) {
    if (text.empty()) return fallback;
    try {
        return int16_t(std::stoi(text));
    } catch (...) {
        return fallback;
    }
}

void DeleteOneProfile(SettingsStore& settings, const std::string& name) {
    for (const char* suffix : kProfileSuffixes)
        settings.Delete(kProfileSection, name + suffix);
    for (const char* suffix : kStatisticSuffixes)
        settings.Delete(kStatisticsSection, name + suffix);
    for (int p = 0; p < 8; ++p) {
        settings.Delete(kStatisticsSection, name + "-WonTo" + std::to_string(p));
        settings.Delete(kStatisticsSection, name + "-LostTo" + std::to_string(p));
    }
}

// Removes the words and marks a name may carry from other programs' lists.
std::string CleanedName(std::string_view raw) {
    std::string name(raw);
    for (const std::string_view mark :
         {std::string_view(" Monitor"), std::string_view("`i`"), std::string_view("\"")}) {
        // Searches from the start after each removal, so a mark that forms when the pieces close
        // up goes too: "``i`i`" first becomes "`i`" and then "".
        for (size_t at; (at = name.find(mark)) != std::string::npos;)
            name.erase(at, mark.size());
    }
    std::replace(name.begin(), name.end(), '_', ' ');
    // The inner trim keeps leading blanks from using up the length; the outer one removes a blank
    // left at the end by the cut. Underscores are blanks by now, so "_Ace_" becomes "Ace".
    return TrimmedText(TrimmedText(name).substr(0, kNameLength));
}

}  // namespace

// Changes only the values in memory; the store is untouched until SaveProfileInfo runs.
void ResetProfileInfo(Game& game) {
    Players& players = game.Players();
    players.SetStoredRating(kSouth, kUnrated);
    players.SetMyFrom("Somewhere out there");
    players.SetPicture(kSouth, 7);
    players.SetMyInfo("");
    players.SetDescription("");
    players.m_profileVariation = kProfileDefaultVariation;
}

StoredProfile ReadStoredProfile(const SettingsStore& settings, std::string_view rawName) {
    // Keys are always looked up under the name as the game keeps it.
    const std::string profile = ProfileName(rawName);
    StoredProfile stored;
    const std::string picture = settings.Get(kProfileSection, profile + "-Picture");
    // The portrait entry decides whether a profile exists. SaveProfileInfo writes it as a number
    // each time, so it is never empty for a saved profile. Without it the caller gets the defaults
    // of StoredProfile.
    if (picture.empty()) return stored;
    stored.exists = true;
    stored.picture = NumberOr(picture, 0);
    stored.rating = settings.Get(kProfileSection, profile + "-Rating", kUnrated);
    stored.from = settings.Get(kProfileSection, profile + "-From");
    stored.info = settings.Get(kProfileSection, profile + "-Info");
    stored.description = settings.Get(kProfileSection, profile + "-Description");
    stored.variation =
        NumberOr(settings.Get(kProfileSection, profile + "-Variation"), kProfileDefaultVariation);
    stored.picName = settings.Get(kProfileSection, profile + "-PicName", "Chuckles");
    // This is a status text rather than something the player wrote, so it is not shown as a
    // description.
    if (stored.description == "Pinging host...") stored.description.clear();
    // The human is never taken for a computer player.
    if (stored.rating.ends_with("robot")) stored.rating = kUnrated;
    if (stored.from == "Robotland") stored.from.clear();
    return stored;
}

void LoadProfileInfo(Game& game, std::string_view name) {
    const SettingsStore& settings = game.GetHost().Settings();
    Players& players = game.Players();
    std::string profile(name);
    // Only this case sets the name in Players. A caller that passes a name has to set it itself,
    // as ChangeName does.
    if (profile.empty()) {
        profile = settings.Get(kPlayerOptionsSection, kCurrentProfileKey);
        players.SetMyOfflineName(profile);
    }
    const StoredProfile stored = ReadStoredProfile(settings, profile);
    if (!stored.exists) {
        ResetProfileInfo(game);
        return;
    }
    players.SetPicture(kSouth, stored.picture);
    players.SetMyInfo(stored.info);
    players.m_profileVariation = stored.variation;
    players.SetSouthPicName(stored.picName);
    players.SetStoredRating(kSouth, stored.rating);
    players.SetMyFrom(stored.from);
    players.SetDescription(stored.description);
}

void SaveProfileInfo(Game& game) {
    SettingsStore& settings = game.GetHost().Settings();
    const Players& players = game.Players();
    const std::string& name = players.GetMyOfflineName();
    settings.Set(kPlayerOptionsSection, kCurrentProfileKey, name);
    const std::string rating = players.GetStoredRating(kSouth);
    // An unrated player writes nothing, so a rating already stored under this name is kept.
    if (rating != kUnrated) settings.Set(kProfileSection, name + "-Rating", rating);
    settings.Set(kProfileSection, name + "-From", players.GetFrom(kSouth));
    settings.Set(kProfileSection, name + "-Picture", std::to_string(players.GetPicture(kSouth)));
    settings.Set(kProfileSection, name + "-Info", players.GetInfo(kSouth));
    settings.Set(kProfileSection, name + "-Description", players.GetDescription());
    settings.Set(kProfileSection, name + "-Variation", std::to_string(players.m_profileVariation));
    settings.Set(kProfileSection, name + "-PicName", players.GetSouthPicName());
}

void DeleteProfile(SettingsStore& settings, std::string_view rawName) {
    const std::string name = TrimmedText(rawName);
    // With an empty name the keys would be bare suffixes such as "-Info".
    if (name.empty()) return;
    DeleteOneProfile(settings, name);
    // Older copies of a profile were kept as "Name[1]", "Name[2]"... while they had a rating.
    for (int twin = 1;; ++twin) {
        const std::string twinName = name + "[" + std::to_string(twin) + "]";
        // The first number without a rating ends the search: with "[1]" and "[3]" rated but not
        // "[2]", only "[1]" is removed. The rating has to be tested before the twin's entries are
        // deleted only in the sense that it alone marks a twin; the deletion leaves it in place.
        if (!settings.Has(kProfileSection, twinName + "-Rating")) break;
        DeleteOneProfile(settings, twinName);
    }
}

void DeleteCustomFaces(const GameFolders& folders, std::string_view rawName) {
    const std::string name = ProfileName(rawName);
    for (const char* folder : {"Common Files/Faces", "Common Files/Faces/Happy"}) {
        const std::filesystem::path dir = folders.UserRoot() / folder;
        std::error_code ec;
        if (!std::filesystem::is_directory(dir, ec)) continue;
        // Collected first and removed after the loop, because changing a folder while iterating
        // over it leaves open which entries the iterator still reports.
        std::vector<std::filesystem::path> doomed;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
            const std::filesystem::path& file = entry.path();
            // The test for a regular file follows links, so links need their own test to be
            // skipped.
            if (entry.is_symlink(ec) || !entry.is_regular_file(ec)) continue;
            // The extension is not compared, so for "Ace" both "ace.png" and "Ace.bmp" go.
            if (EqualsIgnoringCase(file.stem().string(), name)) doomed.push_back(file);
        }
        // A file that cannot go stays; the next portrait change tries again.
        for (const std::filesystem::path& file : doomed)
            std::filesystem::remove(file, ec);
    }
}

void DeleteAutoGameFile(const GameFolders& folders, std::string_view name) {
    std::error_code ec;
    // The error code form does not throw; a file that is not there is simply passed over.
    std::filesystem::remove(folders.UserRoot() / AutoSaveGameName(ProfileName(name)), ec);
}

std::vector<std::string> ProfileNames(const SettingsStore& settings, std::string_view current) {
    std::vector<std::string> names{std::string(current)};
    for (const auto& [key, value] : settings.ListSection(kProfileSection)) {
        // SaveProfileInfo writes "-Info" even when the text is empty, so each saved profile shows
        // up once through this key. The 5 below is the length of that suffix.
        if (!key.ends_with("-Info")) continue;
        const std::string name = key.substr(0, key.size() - 5);
        // ReadStoredProfile looks entries up under the name as ProfileName gives it, so a stored
        // name that ProfileName would alter could not be opened from the list.
        if (name.empty() || ProfileName(name) != name) continue;
        // Case is ignored, so the current profile, already first in the list, is not added again
        // in another spelling.
        const bool listed = std::any_of(names.begin(), names.end(),
                                        [&](const std::string& n) { return EqualsIgnoringCase(n, name); });
        if (!listed) names.push_back(name);
    }
    return names;
}

bool IsNameLegal(std::string_view name, std::string* message) {
    // Only a leading digit is refused: "9Lives" fails, "Lives9" passes, and so does an empty name.
    if (!name.empty() && name[0] >= '0' && name[0] <= '9') {
        if (message) *message = "Sorry, your nickname cannot start with a number.";
        return false;
    }
    return true;
}

bool ChangeName(Game& game, std::string_view fromName, std::string_view toName) {
    Players& players = game.Players();
    // "cmbEdit" stands for no separate new name: fromName itself is cleaned and used.
    const std::string to = CleanedName(toName == "cmbEdit" ? fromName : toName);
    // The old name has to be in place before WriteAutoSave below, and it is also the name that
    // stays when the new one is refused.
    players.SetMyOfflineName(fromName);
    std::string message;
    if (!IsNameLegal(to, &message)) {
        game.GetHost().ShowMsgBox(message, MsgBoxButtons::Ok, "TambHearts");
        return false;
    }
    const GameState state = game.State().m_state;
    const bool startingUp = state == GameState::Startup || state == GameState::StartupDone;
    // Written while Players still holds the old name and before the new profile replaces the old
    // values. During startup nothing is written.
    if (!startingUp) WriteAutoSave(game);
    players.SetMyOfflineName(to);
    LoadProfileInfo(game, players.GetMyOfflineName());
    // Each profile plays against its own roster, as that profile last left it.
    game.Roster().LoadPersonalities();
    // Skipped in Startup but not in StartupDone, unlike the auto-save above, which both states
    // skip.
    if (state != GameState::Startup) SaveProfileInfo(game);
    return true;
}

bool ApplyProfile(Game& game, std::string_view name, const std::string& from, const std::string& info,
                  int16_t picture) {
    Players& players = game.Players();
    // A copy, since ChangeName sets the name in Players and the comparison below needs the old
    // one.
    const std::string before = players.GetMyOfflineName();
    if (!ChangeName(game, before, name)) return false;
    const bool switched = players.GetMyOfflineName() != before;
    // Set after ChangeName, whose loading of the profile would overwrite them. The texts are cut
    // to 50 and 300 characters.
    players.SetMyFrom(from.substr(0, 50));
    players.SetMyInfo(info.substr(0, 300));
    players.SetPicture(kSouth, picture);
    // ChangeName saved the profile as it was loaded; this second save stores the values given
    // here.
    SaveProfileInfo(game);
    // Choosing any other portrait drops the custom pictures kept under the name now current.
    if (picture != kCustomPortrait) DeleteCustomFaces(game.GetHost().Folders(), players.GetMyOfflineName());
    // Comes last, when the name, roster and profile are in place. With the name unchanged, the
    // game on the table simply goes on.
    if (switched) ResumeAutoSave(game);
    return true;
}

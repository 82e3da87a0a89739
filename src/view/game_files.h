// Where game files are looked for, and loading pictures so that a damaged file cannot bring
// the program down. Game names are written "Images/butBrassTall.gif" (older ones from settings
// and skins "\Images\butBrassTall.gif", read alike); a picture name also finds the PNG of the
// same base name.
//
// The program folder of the game is two roots (design): the read-only data root and the user
// root. The search path maps them so that the player's own files come first, a skin's files
// come before the game's own, and everything written lands in the user root:
//   1. the user root (the folder above the program, where a player drops replacements);
//   2. <user root>/Common Files/Skins;
//   3. the current skin's folder (or the skins folder itself without a skin);
//   4. each active plug-in folder, <user root>/Common Files/Plugins/<name>;
//   5. the data root (the program folder);
//   6. <user root>/Common Files.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameFolders;
class SettingsStore;
class Surface;

class GameFiles {
public:
    GameFiles(const GameFolders& folders, SettingsStore& settings);

    std::vector<std::filesystem::path> GameSearchPath() const;
    std::filesystem::path SkinsFolder() const;
    std::filesystem::path PluginsFolder() const;
    // The current skin's folder when a skin is set ("Skin"/"Current" neither "<none>" nor
    // "<default>"), else the skins folder itself.
    std::filesystem::path CurrentSkinFolder() const;

    // A picture whose load crashed the program at the last start is set aside as ".bad" when it is
    // one of the player's own files (nothing outside the user root is ever moved). Answers what
    // the player should be told, "" when there was nothing to repair.
    std::string RepairCrashedPicture();

    // The file to use for a game name, or "" when there is none.
    std::string FindGameFile(std::string_view name);
    // Face pictures of skins and plug-ins and the program's own faces folder; "" when none.
    std::string FindFacePicture(std::string_view name) const;
    // Adds the media files matching a pattern ("Decks/*.gif") from every search folder, each
    // base name once and never a large ("150") variant, sorts what it added and answers the
    // count of entries in the list.
    int ListGameFiles(std::vector<std::string>& list, std::string_view pattern, size_t capacity = 1000) const;
    // "Classic.gif" -> "Classic150.gif"; "" for a name without ".".
    static std::string LargeImageName(std::string_view name);

    // Finds and loads a picture into the target; true when the target shows a picture
    // afterwards. A file that fails to load is renamed to ".bad" - only inside the user root,
    // never in the read-only data - so it is not tried again.
    bool SafeFindLoadPicture(Surface& target, std::string_view name, bool large);

    // The name last given to FindGameFile (the image set's error message names it).
    const std::string& LastSearchedName() const { return m_lastSearched; }
    const GameFolders& Folders() const { return m_folders; }

    // The table's graphics scale: large picture variants are used from 1.5 on.
    float gfxScale = 1.0f;
    // "multiple" on the command line: other copies may be using a file, so none is renamed.
    bool multipleInstances = false;
    bool startingUp = false;
    std::vector<std::string> activePlugins;
    // Receives the start-up log's lines while starting up.
    std::function<void(const std::string&)> startupLog;

private:
    // The file of a game name inside one folder, or "".
    static std::string FindIn(const std::filesystem::path& folder, std::string_view name);

    const GameFolders& m_folders;
    SettingsStore& m_settings;
    std::string m_lastSearched;
};

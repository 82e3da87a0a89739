// The installed skins and plug-ins and what can be done with them: list, describe, apply,
// delete, export, install from an archive. Everything lands in the user root's
// "Common Files/Skins" and "Common Files/Plugins"; the skins the game ships sit in the data
// root's "Common Files/Skins" and are only ever read. Nothing in a skin or plug-in is run.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Game;
class GameFiles;

enum class ShelfTab { Plugins, Skins, Music };

// What the description file beside an item says, and its preview picture.
struct ShelfItemInfo {
    std::string description;
    std::string author = "N/A";
    std::string updated = "N/A";
    std::filesystem::path preview;  // empty when there is none
};

// What the manager does after a plug-in went in: a plug-in of players, decks or tables is
// followed by the window that chooses among them.
enum class PluginFollowUp { None, Players, Decks, Tables };

class SkinShelf {
public:
    SkinShelf(Game& game, GameFiles& files);

    std::filesystem::path SkinsFolder() const;
    std::filesystem::path PluginsFolder() const;
    // Makes both folders when they are missing.
    void MakeFolders() const;

    // Skins: the archives of both roots, without ".zip". Plug-ins: the folders of the plug-ins
    // folder, music plug-ins ("Music -" in the name) on their own tab. Sorted, each once.
    std::vector<std::string> Names(ShelfTab tab) const;
    bool IsInstalled(ShelfTab tab, std::string_view name) const;
    ShelfItemInfo Describe(ShelfTab tab, std::string_view name) const;
    // The skin in force, "" without one.
    std::string CurrentSkin() const;

    // Expands (when needed) and applies a skin; false when it could not be applied (the
    // player was told why). "default" and "<none>" take the game's own look back.
    bool ApplySkin(std::string_view name);
    bool ApplyPlugin(std::string_view name, PluginFollowUp* followUp = nullptr);
    // `ask`: the question is put to the player first (the manager is showing).
    bool DeleteSkin(std::string_view name, bool ask);
    bool DeletePlugin(std::string_view name, bool ask);
    // Writes the current look as a skin file and, for a ".zip" target, packs the current skin's
    // folder into that archive. The target is a full path in the user root.
    bool ExportSkin(const std::filesystem::path& target);
    // An archive the player picked: a skin archive ("Skin..." names) is copied to the skins
    // folder, a plug-in unpacked into the plug-ins folder. Answers the tab it went to and its name.
    std::optional<std::pair<ShelfTab, std::string>> InstallArchive(const std::filesystem::path& archive);

    // A notice in the program's message box.
    void Tell(const std::string& text) const;

    // Reset to defaults: asks whether the plug-ins and the skin archives go too (only the user
    // root's; the skins the game ships stay). Expanded skin folders stay.
    void RemoveInstalledOnReset();

    // The plug-in folders the game search path and the face lookup look in.
    std::vector<std::string> InstalledPlugins() const;
    void RefreshSearchPath() const;

    // The status line and the prompt while something long runs (the manager shows them).
    std::function<void(const std::string&)> status;
    // A saved game is being restored: the seats keep the players it names.
    bool restoringGame = false;

private:
    std::filesystem::path TabFolder(ShelfTab tab) const;
    // The archive of a skin or plug-in: the user root's first, then the one the game ships.
    std::optional<std::filesystem::path> ArchiveOf(ShelfTab tab, std::string_view name) const;
    bool ReadSkinFile(const std::filesystem::path& skinFolder, std::string_view name);
    void ResetLook();
    // The computer seats go by their personalities' names under the skin in force (or without one).
    void RenameSeats(bool skinned);
    void Say(const std::string& text) const;
    bool Ask(const std::string& question) const;

    Game& m_game;
    GameFiles& m_files;
};

// Removes `name` (one path component) inside `folder` and everything below it. A link is
// removed as a link, never followed; nothing outside `folder` is touched. True when it is gone.
bool DeleteFolderEntry(const std::filesystem::path& folder, std::string_view name);

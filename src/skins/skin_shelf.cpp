/*
 * Lists, applies, deletes, installs and exports skins and plug-ins, which lie in two folders as
 * unpacked folders with archives beside them. A skin is listed by its archive and unpacked when
 * applied; ReadSkinFile then turns its skin file into options, while a plug-in takes effect by
 * being on the search path. The skin in force is kept in the settings and read through
 * CurrentSkin. Whatever changes the plug-ins folder must call RefreshSearchPath afterwards, and
 * names are checked with IsSafeNameComponent before they become part of a path.
 */
#include "skins/skin_shelf.h"

#include <algorithm>
#include <ctime>
#include <set>
#include <system_error>

#include "ai/keyed_text.h"
#include "ai/roster.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/options.h"
#include "game/requests.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "platform/ascii.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "skins/skin_file.h"
#include "skins/zip_archive.h"
#include "view/game_files.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSkinsGameFolder = "Common Files/Skins";
constexpr const char* kPluginsGameFolder = "Common Files/Plugins";
constexpr const char* kTitle = "Plugin Manager";
constexpr const char* kStartupPicture = "WQStartup.jpg";

// Looks at the entry itself, so a link whose target is gone still counts as existing.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// These are the ways in which the settings or a caller can say that no skin is in force.
bool IsNoSkin(std::string_view name) {
    return name.empty() || name == "<none>" || name == "<default>" || EqualsIgnoringCase(name, "default");
}

// Music plug-ins share a folder with the others, and only this part of the name, in exactly this
// spelling, tells them apart.
bool IsMusicPlugin(std::string_view name) {
    return name.find("Music -") != std::string_view::npos;
}

// Only `name` is folded, so `part` must be given in lower case.
bool NameHas(std::string_view name, std::string_view part) {
    return FoldedAscii(name).find(part) != std::string::npos;
}

// A plain file inside a folder, removed without following a link.
bool RemoveFileIn(const fs::path& folder, const std::string& name) {
    // Answers whether nothing is left to remove, so a file that was never there counts as success.
    // A folder of that name is left alone and answers false.
    if (!IsSafeNameComponent(name)) return true;
    std::error_code ec;
    const fs::path file = folder / name;
    const fs::file_status st = fs::symlink_status(file, ec);
    if (!fs::exists(st)) return true;
    if (fs::is_directory(st)) return false;
    // Windows refuses to remove a read-only file, so write permission is added first; nofollow
    // keeps this from changing the target of a link.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add | fs::perm_options::nofollow, ec);
    fs::remove(file, ec);
    // Success is judged by looking again, not by the error code, which may come from the change of
    // permissions.
    return !Exists(file);
}

// "Name" -> "Name.wav"; a name with an extension stays.
std::string WithWav(const std::string& name) {
    return name.find('.') == std::string::npos ? name + ".wav" : name;
}

// Cuts at the last dot, so "a.b.wav" gives "a.b".
std::string WithoutExtension(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

}  // namespace

// Removes a file, link or whole folder directly inside `folder`. An entry that does not exist
// counts as removed, while a name that could lead out of the folder is refused.
bool DeleteFolderEntry(const fs::path& folder, std::string_view name) {
    if (!IsSafeNameComponent(name)) return false;
    const fs::path target = folder / std::string(name);
    std::error_code ec;
    const fs::file_status st = fs::symlink_status(target, ec);
    if (!fs::exists(st)) return true;
    // A link to a folder must take this branch: the link goes and what it points to stays.
    if (fs::is_symlink(st) || !fs::is_directory(st)) {
        fs::remove(target, ec);
    } else {
        // remove_all takes links inside the folder away as links; it never walks through them.
        fs::remove_all(target, ec);
    }
    return !Exists(target);
}

SkinShelf::SkinShelf(Game& game, GameFiles& files) : m_game(game), m_files(files) {}

fs::path SkinShelf::SkinsFolder() const {
    return m_files.SkinsFolder();
}

fs::path SkinShelf::PluginsFolder() const {
    return m_files.PluginsFolder();
}

// Plug-ins and music share one folder; IsMusicPlugin separates them by name.
fs::path SkinShelf::TabFolder(ShelfTab tab) const {
    return tab == ShelfTab::Skins ? SkinsFolder() : PluginsFolder();
}

// Errors are not reported here; a folder that is still missing shows up when something is written
// into it.
void SkinShelf::MakeFolders() const {
    std::error_code ec;
    fs::create_directories(SkinsFolder(), ec);
    fs::create_directories(PluginsFolder(), ec);
}

// A stored name that means no skin, or that cannot be a plain file name, reads as "", so callers
// may join any other result to a path.
std::string SkinShelf::CurrentSkin() const {
    const std::string skin = m_game.GetHost().Settings().Get("Skin", "Current", "<none>");
    return IsNoSkin(skin) || !IsSafeNameComponent(skin) ? "" : skin;
}

// Skins are listed from their archives and the other tabs from unpacked folders, so a skin appears
// before it was ever unpacked.
std::vector<std::string> SkinShelf::Names(ShelfTab tab) const {
    std::set<std::string> seen;
    std::vector<std::string> names;
    const auto add = [&](const std::string& name) {
        // Names that differ only in case are one item. The user's root is read before the data
        // root, so the user's spelling is the one kept.
        if (IsSafeNameComponent(name) && seen.insert(FoldedAscii(name)).second) names.push_back(name);
    };
    std::error_code ec;
    if (tab == ShelfTab::Skins) {
        const GameFolders& folders = m_game.GetHost().Folders();
        for (const fs::path& root : {folders.UserRoot(), folders.DataRoot()}) {
            const fs::path folder = root / kSkinsGameFolder;
            // The error code forms keep a missing or unreadable folder from throwing; the loop
            // just ends and the next root is tried.
            for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
                const std::string file = it->path().filename().string();
                std::error_code typeEc;
                if (it->is_regular_file(typeEc) && FoldedAscii(file).ends_with(".zip"))
                    add(file.substr(0, file.size() - 4));
            }
            ec.clear();
        }
    } else {
        for (fs::directory_iterator it(PluginsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            // A link to a folder is not taken for a plug-in, even though is_directory alone would
            // follow it.
            if (it->is_symlink(typeEc) || !it->is_directory(typeEc)) continue;
            const std::string name = it->path().filename().string();
            if (name.starts_with(".")) continue;
            // Adds the name when both sides agree: "Music - Jazz" is true on the music tab and is
            // added there, while on the plug-ins tab true meets false and it is left out.
            if (IsMusicPlugin(name) == (tab == ShelfTab::Music)) add(name);
        }
    }
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return FoldedAscii(a) < FoldedAscii(b); });
    return names;
}

// True for an unpacked folder, not for a link to one. A skin can thus be listed by Names and not
// be installed, until ApplySkin unpacks it.
bool SkinShelf::IsInstalled(ShelfTab tab, std::string_view name) const {
    if (!IsSafeNameComponent(name)) return false;
    const fs::path folder = TabFolder(tab) / std::string(name);
    std::error_code ec;
    return fs::is_directory(fs::symlink_status(folder, ec));
}

// The archive in the tab's own folder is preferred; skins alone fall back to those that come with
// the game's data.
std::optional<fs::path> SkinShelf::ArchiveOf(ShelfTab tab, std::string_view name) const {
    if (!IsSafeNameComponent(name)) return std::nullopt;
    const std::string file = std::string(name) + ".zip";
    const fs::path own = TabFolder(tab) / file;
    std::error_code ec;
    if (fs::is_regular_file(fs::symlink_status(own, ec))) return own;
    if (tab != ShelfTab::Skins) return std::nullopt;
    const fs::path shipped = m_game.GetHost().Folders().DataRoot() / kSkinsGameFolder / file;
    if (fs::is_regular_file(shipped, ec)) return shipped;
    return std::nullopt;
}

// Goes through the folders in order and fills only what is still empty, so a text or picture in
// the tab's folder wins over the one in the game's data. The two are looked up separately and may
// come from different folders.
ShelfItemInfo SkinShelf::Describe(ShelfTab tab, std::string_view name) const {
    ShelfItemInfo info;
    if (!IsSafeNameComponent(name)) return info;
    std::vector<fs::path> folders = {TabFolder(tab)};
    if (tab == ShelfTab::Skins) folders.push_back(m_game.GetHost().Folders().DataRoot() / kSkinsGameFolder);
    for (const fs::path& folder : folders) {
        const fs::path text = folder / (std::string(name) + ".txt");
        std::error_code ec;
        if (info.description.empty() && fs::is_regular_file(text, ec)) {
            info.description = KeyedFileValue(text, "Desc");
            const std::string author = KeyedFileValue(text, "Author");
            const std::string updated = KeyedFileValue(text, "Updated");
            // An empty value in the file leaves what ShelfItemInfo starts with.
            if (!author.empty()) info.author = author;
            if (!updated.empty()) info.updated = updated;
        }
        // A .gif is taken before a .png of the same name.
        for (const char* ext : {".gif", ".png"}) {
            const fs::path preview = folder / (std::string(name) + ext);
            if (info.preview.empty() && fs::is_regular_file(preview, ec)) info.preview = preview;
        }
    }
    return info;
}

// Lists music after the other plug-ins, and RefreshSearchPath hands the names on in this order.
std::vector<std::string> SkinShelf::InstalledPlugins() const {
    std::vector<std::string> all = Names(ShelfTab::Plugins);
    for (std::string& music : Names(ShelfTab::Music))
        all.push_back(std::move(music));
    return all;
}

// The file finder holds its own list of plug-ins, which stays as it was until this is called after
// an install or a deletion.
void SkinShelf::RefreshSearchPath() const {
    m_files.activePlugins = InstalledPlugins();
}

// The status callback is optional. An empty text takes the last message away.
void SkinShelf::Say(const std::string& text) const {
    if (status) status(text);
}

void SkinShelf::Tell(const std::string& text) const {
    m_game.GetHost().ShowMsgBox(text, MsgBoxButtons::Ok, kTitle);
}

// Any answer other than Yes counts as No.
bool SkinShelf::Ask(const std::string& question) const {
    return m_game.GetHost().ShowMsgBox(question, MsgBoxButtons::YesNo, kTitle) == kAnswerYes;
}

// Without this, an option set by the last skin would stay wherever the next one says "<default>",
// because ReadSkinFile sets few options for such entries.
void SkinShelf::ResetLook() {
    Options& options = m_game.Options();
    options.ResetOptions(options.GetSkinRestoreOpts());
    options.ResetOptions(options.GetSoundOpts());
}

// Puts a skin in force, or the plain look for a name that IsNoSkin accepts. The skin is unpacked
// first unless its own skin file is already there. Answers false when the name, the archive or the
// skin file is no good; once the skin file has been tried, the steps at the end run in either
// case.
bool SkinShelf::ApplySkin(std::string_view requested) {
    SettingsStore& settings = m_game.GetHost().Settings();
    const std::string name(requested);
    if (!IsNoSkin(name) && !IsSafeNameComponent(name)) {
        Tell("\"" + name + "\" is not a name a skin can have.");
        return false;
    }
    Say("Restoring skin, this may take a few minutes...");
    // A copy, since ResetLook resets the sound options before the music settings are put back.
    const SoundOptions remembered = m_game.SoundOptions();
    // Must be read before the setting "Current" changes to the new skin.
    const bool leavingContrast = FoldedAscii(CurrentSkin()).find("contrast") != std::string::npos;
    bool applied = false;

    if (IsNoSkin(name)) {
        settings.Delete("Skin", "Current");
        ResetLook();
        m_game.Roster().ResetPersonalities(false, kNone);
        // While a saved game is being restored the seats keep the names they have.
        if (!restoringGame) RenameSeats(false);
        m_game.Options().SetOpt("Shadows", "Y");
        applied = true;
    } else {
        const fs::path folder = SkinsFolder() / name;
        const fs::path ownFile = folder / "Skins" / (name + ".thm");
        std::error_code ec;
        // Only a skin file named after the skin counts as unpacked, so a folder without one is
        // filled from the archive again.
        bool ready = fs::is_regular_file(fs::symlink_status(ownFile, ec));
        if (!ready) {
            const std::optional<fs::path> archive = ArchiveOf(ShelfTab::Skins, name);
            if (!archive) {
                Tell("The skin \"" + name + "\" has neither a folder nor an archive to expand.");
                Say("");
                return false;
            }
            // The previous skin's files go only when its archive can bring them back.
            const std::string previous = CurrentSkin();
            // Applying the same skin again must not delete its own folder, and a previous skin
            // without an archive keeps its files because they could not be unpacked again.
            if (!previous.empty() && previous != name && IsInstalled(ShelfTab::Skins, previous) &&
                ArchiveOf(ShelfTab::Skins, previous)) {
                Say("Removing the previously applied skin's files...");
                DeleteFolderEntry(SkinsFolder(), previous);
            }
            Say("Extracting files from " + name + "...");
            MakeFolders();
            std::string error;
            if (!UnpackArchive(*archive, folder, &error)) {
                Tell("The skin \"" + name + "\" could not be expanded: " + error);
                Say("");
                return false;
            }
            Say("Extract was successful, applying THM...");
        }
        applied = ReadSkinFile(folder, name);
    }

    // Whatever the skin said about music, the jukebox keeps playing what the player chose.
    SoundOptions& sound = m_game.SoundOptions();
    // Only these two fields go back to the player's values; the sound slots keep what the skin
    // set.
    sound.m_musicOn = remembered.m_musicOn;
    sound.m_musicFolder = remembered.m_musicFolder;
    // High-contrast skins are known by the word in their name, in any case, and keep the values
    // ReadSkinFile gave them. Choosing no skin comes through here as well.
    if (applied && FoldedAscii(name).find("contrast") == std::string::npos) {
        m_game.Options().SetOpt("VF", "Y");
        // The shadows a high-contrast skin took away come back with the next skin.
        if (leavingContrast) m_game.Options().SetOpt("Shadows", "Y");
    }
    // The new look (and new names) start with the hand passed again.
    const Engine& engine = m_game.Engine();
    // Asked for only while a hand is at its pass or at the start of a trick, and not in the
    // tutorial. In other states the new look comes in without a new pass.
    if (applied && (engine.IsState(GameState::NewPass) || engine.IsState(GameState::NewTrick)) &&
        engine.m_tutorialStep == 0)
        m_game.Requests().Post({RequestKind::Repass});
    // Done after a failed skin as well, since files may have been removed or unpacked by then.
    RefreshSearchPath();
    m_game.Roster().GetAvailableBotNames(true);
    Say("");
    return applied;
}

// Only the west, north and east seats are renamed. `skinned` chooses between the roster's name
// under the skin and its usual one.
void SkinShelf::RenameSeats(bool skinned) {
    Players& players = m_game.Players();
    const Roster& roster = m_game.Roster();
    // A seat keeps its personality; only the name it goes by follows the skin.
    for (Seat seat : {kWest, kNorth, kEast}) {
        const int16_t p = players.GetStyle(seat);
        // A skin file names eight personalities, 0 to 7, so a seat with any other style keeps its
        // name.
        if (p < 0 || p >= 8) continue;
        players.SetPosition(seat, skinned ? roster.GetSkinnedName(p) : roster.GetName(p), false);
    }
}

// Turns an unpacked skin into settings: it finds the skin file, checks its version, resets the
// look and then sets what the file names. Missing names, pictures or sounds do not stop it; it
// answers false only when the skin file is missing, unreadable or too old.
bool SkinShelf::ReadSkinFile(const fs::path& folder, std::string_view nameView) {
    const std::string name(nameView);
    const fs::path skinsSub = folder / "Skins";
    fs::path file = skinsSub / (name + ".thm");
    std::error_code ec;
    if (!fs::is_regular_file(fs::symlink_status(file, ec))) {
        // A skin packed under another name still has its one skin file; it takes the skin's name.
        std::vector<fs::path> found;
        for (fs::directory_iterator it(skinsSub, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (!it->is_symlink(typeEc) && it->is_regular_file(typeEc) &&
                FoldedAscii(it->path().extension().string()) == ".thm")
                found.push_back(it->path());
        }
        // Folder order is not fixed, so sorting makes the choice the same each time when there are
        // several skin files.
        std::sort(found.begin(), found.end());
        // After the rename, ApplySkin finds the file under the skin's own name and need not unpack
        // the archive next time.
        if (!found.empty()) fs::rename(found.front(), file, ec);
        if (found.empty() || ec) {
            Tell("ERROR: The " + skinsSub.string() +
                 " directory does not contain a valid skin file.  The skin .zip file you applied was not "
                 "created correctly.  See the Skins page of the game's help.");
            return false;
        }
    }

    SettingsStore& settings = m_game.GetHost().Settings();
    Options& options = m_game.Options();
    settings.Set("Skin", "Current", name);
    const std::optional<std::string> text = ReadTextFile(file);
    if (!text) {
        Tell("Could not open skin file at " + file.string() + ".");
        return false;
    }
    Say("Checking skin version & loading players...");
    const SkinEntries e = ReadSkinText(*text);
    // A version line without a number reads as 0 and is refused here too. A number above
    // kSkinVersion is accepted.
    if (e.version < kSkinVersion) {
        Tell("Sorry this is an older skin version " + std::to_string(e.version) +
             ".  Please upgrade your skin to skin version 7 used by TambHearts.");
        return false;
    }
    // Comes after the version check, so a skin refused above leaves the options as they were. It
    // must come before the SetOpt calls below, or it would undo them.
    ResetLook();

    // The personalities' names under this skin, read back by the roster.
    Roster& roster = m_game.Roster();
    std::string pers;
    for (int p = 0; p < 8; ++p) {
        const std::string& entry = e.names[size_t(p)];
        // A name becomes a face picture's file name, so it must be able to stand as one.
        const bool usable =
            entry != kSkinDefault && IsSafeNameComponent(entry) && entry.find(',') == std::string::npos;
        // One line for each personality, such as "Name3=Anna". An entry that cannot be used is
        // replaced by the roster's own name, so all eight lines are always there.
        pers += "Name" + std::to_string(p) + "=" + (usable ? entry : roster.GetName(p)) + "\n";
    }
    std::string error;
    // A failed write is reported, but the rest of the skin is still applied.
    if (!WriteFileAtomically(folder / "Pers.txt", pers, &error))
        Tell("The skin's names could not be written: " + error);
    // The roster has to load the new names before RenameSeats asks it for them.
    roster.GetAvailableBotNames(true);
    if (!restoringGame) RenameSeats(true);
    roster.m_customized = true;
    roster.SavePersonalities();
    settings.Set("Player options", "Customized", "1");

    Say("Loading skin graphics...");
    // An entry counts only if it is a plain file name and the file can be found in that game
    // folder. "<default>" is never looked for.
    const auto found = [&](const char* gameFolder, const std::string& value) {
        return value != kSkinDefault && IsSafeNameComponent(value) &&
               !m_files.FindGameFile(GamePath(gameFolder, value)).empty();
    };
    const std::pair<const char*, const std::string*> pictures[] = {
        {"PF", &e.frame},     {"A0", &e.arrows[0]},  {"A1", &e.arrows[1]},      {"A2", &e.arrows[2]},
        {"A3", &e.arrows[3]}, {"PieFly", &e.pieFly}, {"PieSplat", &e.pieSplat}, {"TCF", &e.trickCard}};
    // A picture that is not found keeps the value ResetLook gave it, without a message.
    for (const auto& [key, value] : pictures)
        if (found("Images", *value)) options.SetOpt(key, *value);
    if (found("Cards", e.cards)) options.SetOpt("Cards", e.cards);
    // Unlike the other pictures, this one falls back to a fixed file, and it is written to both
    // the options and the settings.
    const std::string startup = found("Images", e.startup) ? e.startup : kStartupPicture;
    options.SetOpt("Startup", startup);
    settings.Set("Game options", "Startup", startup);

    Say("Loading skin sounds...");
    if (e.music != kSkinDefault && e.music != "<done>") options.SetOpt("Music", e.music);
    if (e.hasSounds) {
        for (int s = 0; s < kSoundSlots; ++s) {
            const std::string key = "s" + std::to_string(s);
            const std::string& value = e.sounds[size_t(s)];
            // Only the "-" is stored for a slot that is turned off; a file name behind it is
            // dropped.
            if (value.starts_with("-")) {
                options.SetOpt(key, "-");
                continue;
            }
            const std::string file = WithWav(value);
            // "Boo" is looked for as "Boo.wav" and stored as "Boo" again. A "<default>", an
            // unusable name or a missing file gives the slot its default value.
            if (value != kSkinDefault && IsSafeNameComponent(file) && found("Sounds", file))
                options.SetOpt(key, WithoutExtension(file));
            else
                options.SetOpt(key, options.GetDefaultValue(key));
        }
    }

    const std::string tableProblem =
        " Your skin does not appear to be correctly installed.  This is usually because the entries in the "
        "skin "
        "file are in the wrong order or the image files are not correctly installed.  Use Reset to defaults "
        "under "
        "the Options menu if the game becomes unplayable.";
    if (e.table != kSkinDefault) {
        // SetOpt's answer is compared with the request, so a table that was found but not taken
        // over is reported like a missing one.
        if (found("Tables", e.table) && options.SetOpt("Table", e.table) == e.table) {
        } else {
            Tell("Unable to open \\Tables\\" + e.table + " for the table background." + tableProblem);
        }
    }
    if (e.deck != kSkinDefault) {
        if (found("Decks", e.deck) && options.SetOpt("Deck", e.deck) == e.deck) {
        } else {
            Tell("Unable to open \\Decks\\" + e.deck + " for the deck backs." + tableProblem);
        }
    }
    if (found("Taunts", e.taunts)) options.SetOpt("TTxt", e.taunts);

    const std::string path = FoldedAscii(file.string());
    // A high-contrast skin goes without shadows; ApplySkin turns them on again when another skin
    // follows it.
    if (path.find("contrast") != std::string::npos) {
        options.SetOpt("Shadows", "N");
        options.SetOpt("VF", "N");
    } else if (path.find("default") != std::string::npos) {
        roster.ResetPersonalities(false, kNone);
        options.SetOpt("VF", "Y");
        options.SetOpt("Shadows", "Y");
    }
    return true;
}

// Removes the archive, description, previews and unpacked folder. Answers false when the player
// says No or when something could not be removed, and each such path gets a message of its own.
bool SkinShelf::DeleteSkin(std::string_view nameView, bool ask) {
    const std::string name(nameView);
    if (!IsSafeNameComponent(name)) return false;
    if (ask && !Ask("Are you sure you want to delete the " + name + "?")) return false;
    const fs::path folder = SkinsFolder();
    std::vector<std::string> left;
    for (const char* ext : {".zip", ".txt", ".gif", ".png"})
        if (!RemoveFileIn(folder, name + ext)) left.push_back((folder / (name + ext)).string());
    if (!DeleteFolderEntry(folder, name)) left.push_back((folder / name).string());
    for (const std::string& path : left)
        Tell("Could not delete " + path +
             ".  Most likely the file was locked or in use.  To correct this, exit and restart your game and "
             "then "
             "delete it again.");
    // With the skin in force gone, its options would name files that no longer exist, so the look
    // returns to the defaults. This happens even if some files could not be deleted.
    if (CurrentSkin() == name) {
        SettingsStore& settings = m_game.GetHost().Settings();
        Options& options = m_game.Options();
        settings.Set("Game options", "Startup", kStartupPicture);
        settings.Set("Skin", "Current", "<none>");
        options.SetOpt("Startup", kStartupPicture);
        options.ResetOptions(options.GetPlayerOpts());
        ResetLook();
        options.SetOpt("Shadows", "Y");
        options.SetOpt("VF", "Y");
    }
    m_game.Roster().GetAvailableBotNames(true);
    return left.empty();
}

// Unpacks the archive lying in the plug-ins folder when there is one; otherwise the plug-in must
// already be there as a folder, as it is after InstallArchive.
bool SkinShelf::ApplyPlugin(std::string_view nameView, PluginFollowUp* followUp) {
    const std::string name(nameView);
    // Set before the first return, so a caller never reads an old value after a failure.
    if (followUp) *followUp = PluginFollowUp::None;
    if (!IsSafeNameComponent(name)) return false;
    MakeFolders();
    const ShelfTab tab = IsMusicPlugin(name) ? ShelfTab::Music : ShelfTab::Plugins;
    if (const std::optional<fs::path> archive = ArchiveOf(tab, name)) {
        std::string error;
        if (!UnpackArchive(*archive, PluginsFolder() / name, &error)) {
            Tell("The plugin \"" + name + "\" could not be installed: " + error);
            return false;
        }
        Say(name + " downloaded and installed!");
    } else if (!IsInstalled(tab, name)) {
        return false;
    }
    // A plug-in only ever brings files: a program inside one is never started.
    RefreshSearchPath();
    m_game.Roster().GetAvailableBotNames(true);
    if (followUp) {
        // The first match wins: a name with both "player" and "deck" leads to the players. Names
        // with none of these words leave None, and the manager stays open.
        if (NameHas(name, "player") || NameHas(name, "character"))
            *followUp = PluginFollowUp::Players;
        else if (NameHas(name, "deck") || NameHas(name, "board"))
            *followUp = PluginFollowUp::Decks;
        else if (NameHas(name, "tables"))
            *followUp = PluginFollowUp::Tables;
    }
    return true;
}

// Removes the folder and the files beside it, then resets the options that may have pointed into
// it. Answers false on No or when something is left over.
bool SkinShelf::DeletePlugin(std::string_view nameView, bool ask) {
    const std::string name(nameView);
    if (!IsSafeNameComponent(name)) return false;
    if (ask && !Ask("Are you sure you want to delete the " + name +
                    " plugin?  This deletion may also require some of your options to be reset."))
        return false;
    // Music is turned off before the files go, as it may be playing from the folder being deleted.
    if (IsMusicPlugin(name)) m_game.SoundOptions().m_musicOn = false;
    const fs::path folder = PluginsFolder();
    std::vector<std::string> left;
    if (!DeleteFolderEntry(folder, name)) left.push_back((folder / name).string());
    for (const char* ext : {".zip", ".txt", ".gif", ".png"})
        if (!RemoveFileIn(folder, name + ext)) left.push_back((folder / (name + ext)).string());
    for (const std::string& path : left)
        Tell("Could not delete " + path +
             ".  Most likely the file was locked or in use.  To correct this, exit and restart your game and "
             "then "
             "delete it again.");
    Options& options = m_game.Options();
    // The words in the name tell which options can depend on the plug-in: "Art - Forest" resets
    // the look alone and "Sounds - Farm" the sounds alone. A name without such a word resets both,
    // as two lists joined by a comma.
    if (name.find("Art -") != std::string::npos || name.find("Players -") != std::string::npos)
        options.ResetOptions(options.GetSkinRestoreOpts());
    else if (name.find("Sounds -") != std::string::npos || IsMusicPlugin(name))
        options.ResetOptions(options.GetSoundOpts());
    else
        options.ResetOptions(options.GetSkinRestoreOpts() + "," + options.GetSoundOpts());
    RefreshSearchPath();
    m_game.Roster().GetAvailableBotNames(true);
    return left.empty();
}

// Writes the current settings as a skin file. For a .zip target the file goes into the folder of
// the skin in force, and that folder is packed; any other target becomes the skin file itself.
// Answers true once the wanted file was written.
bool SkinShelf::ExportSkin(const fs::path& target) {
    const std::string current = CurrentSkin();
    if (current.empty()) {
        Tell("Sorry, you need to apply a skin before you can export a new one!");
        return false;
    }
    const std::string title = target.stem().string();
    // Only a note: the export goes on under the chosen name.
    if (title.find("Skin - ") == std::string::npos)
        Tell(
            "NOTE: If you do not name your skin like 'Skin - <NAME>.zip', it wont show up in the plugin "
            "manager "
            "for skins!");
    const bool zip = FoldedAscii(target.extension().string()) == ".zip";
    if (!IsSafeNameComponent(title)) return false;
    const fs::path skinFolder = SkinsFolder() / current;
    // An archive is made from the skin's unpacked folder, so without that folder there is nothing
    // to pack.
    if (zip && !IsInstalled(ShelfTab::Skins, current)) {
        Tell("Sorry, you need to first move your skin files to " + skinFolder.string() +
             " before you can create a .Zip skin file");
        return false;
    }
    // The skin in force keeps its own file: the export writes a new one beside it.
    const fs::path liveFile = skinFolder / "Skins" / (current + ".thm");
    // With the skin "Red" in force, exporting to "Blue.zip" writes Blue.thm next to Red.thm.
    // ApplySkin looks for just that name once the archive is installed as "Blue".
    const fs::path skinFile = zip ? skinFolder / "Skins" / (title + ".thm") : target;
    // False when the export has the name of the skin in force. The file written is then the live
    // one, which must not be removed at the end.
    const bool separate = skinFile != liveFile;

    Say("Exporting current settings to .thm file...");
    Options& options = m_game.Options();
    const Roster& roster = m_game.Roster();
    // Bidding and chat card are left unset, because SkinText writes "<default>" for them in any
    // case.
    SkinEntries e;
    for (int p = 0; p < 8; ++p)
        e.names[size_t(p)] = roster.GetSkinnedName(p);
    e.frame = options.GetOpt("PF");
    for (int a = 0; a < 4; ++a)
        e.arrows[size_t(a)] = options.GetOpt("A" + std::to_string(a));
    e.cards = options.GetOpt("Cards");
    e.pieFly = options.GetOpt("PieFly");
    e.pieSplat = options.GetOpt("PieSplat");
    e.startup = options.GetOpt("Startup");
    e.trickCard = options.GetOpt("TCF");
    e.table = options.GetOpt("Table");
    e.deck = options.GetOpt("Deck");
    e.taunts = options.GetOpt("TTxt");
    // The player's own music choice is not exported. Any value but "<done>" also lets SkinText
    // write the sounds.
    e.music = kSkinDefault;
    for (int s = 0; s < kSoundSlots; ++s) {
        const SoundOptions& sound = m_game.SoundOptions();
        std::string value = sound.m_soundNames[size_t(s)];
        // A name may already begin with "-". It is removed and then set from m_soundOn, so "-Boo"
        // on an inactive slot stays "-Boo" and does not become "--Boo".
        if (value.starts_with("-")) value.erase(0, 1);
        e.sounds[size_t(s)] = (sound.m_soundOn[size_t(s)] ? "" : "-") + value;
    }
    std::string error;
    std::error_code ec;
    // A failure here is not checked, as the write that follows would fail and report it.
    fs::create_directories(skinFile.parent_path(), ec);
    if (!WriteFileAtomically(skinFile, SkinText(e, title, "TambHearts", LocalTimeText("%m/%d/%Y")), &error)) {
        Tell("The skin file could not be written: " + error);
        return false;
    }
    if (!zip) {
        Tell("The current game settings have been saved to your skin file at " + skinFile.string() +
             ".  To create a full compressed skin, move all your graphics and sounds (along with their "
             "subdirectories and skin file) to " +
             (SkinsFolder() / title).string() +
             " and then Export the skin again to your desired compressed skin ZIP file.");
        Say("");
        return true;
    }

    bool packed = false;
    Say("Compressing your skin's files...");
    // The question is asked only if the target exists. On No, `packed` stays false, and the new
    // skin file is still removed below.
    if (!Exists(target) || Ask(target.string() +
                               " already exists.  Are you sure you want to overwrite the zip file "
                               "with the current skin files contained in " +
                               skinFolder.string() + "?")) {
        // Packs the whole folder, so the new skin file must have been written into it before this.
        packed = PackFolder(target, skinFolder, &error);
        if (packed) {
            Tell("Congratulations!  You have created a compressed skin.  You can now send out " +
                 target.string() + " to your friends.");
            for (const char* ext : {".txt", ".gif", ".png"}) {
                const fs::path from = SkinsFolder() / (current + ext);
                const fs::path to = target.parent_path() / (title + ext);
                // Description and previews are copied next to the archive under its title; files
                // that are already there are kept.
                if (fs::is_regular_file(fs::symlink_status(from, ec)) && !Exists(to))
                    fs::copy_file(from, to, ec);
            }
        } else {
            Tell("The skin could not be packed: " + error);
        }
    }
    // The exported skin file was needed only for packing, so it goes whether or not that worked,
    // leaving the skin's folder with its own file.
    if (separate) fs::remove(skinFile, ec);
    Say("");
    return packed;
}

// Answers the tab and name under which the item will be listed, so the caller can select it, or
// nothing on failure.
std::optional<std::pair<ShelfTab, std::string>> SkinShelf::InstallArchive(const fs::path& archive) {
    std::error_code ec;
    if (!fs::is_regular_file(archive, ec)) return std::nullopt;
    const std::string title = archive.stem().string();
    if (!IsSafeNameComponent(title) || FoldedAscii(archive.extension().string()) != ".zip") {
        Tell("\"" + archive.filename().string() + "\" is not a skin or plugin archive.");
        return std::nullopt;
    }
    MakeFolders();
    // The start of the file name decides. A skin's archive is only copied and is unpacked by
    // ApplySkin, whereas a plug-in is unpacked at once.
    if (title.starts_with("Skin")) {
        const fs::path copy = SkinsFolder() / (title + ".zip");
        // An archive picked from the skins folder itself must not be copied onto itself. If there
        // is no copy yet, equivalent answers false with an error, and copy_file sets `ec` anew.
        if (!fs::equivalent(archive, copy, ec)) {
            fs::copy_file(archive, copy, fs::copy_options::overwrite_existing, ec);
            if (ec) {
                Tell("The skin could not be copied to " + copy.string() + ".");
                return std::nullopt;
            }
        }
        return std::make_pair(ShelfTab::Skins, title);
    }
    std::string error;
    if (!UnpackArchive(archive, PluginsFolder() / title, &error)) {
        Tell("The plugin \"" + title + "\" could not be installed: " + error);
        return std::nullopt;
    }
    // Needed at once, so that the new plug-in's files can be found.
    RefreshSearchPath();
    return std::make_pair(IsMusicPlugin(title) ? ShelfTab::Music : ShelfTab::Plugins, title);
}

// Asks separately about plug-ins and skin archives, and not at all about a kind that has none.
void SkinShelf::RemoveInstalledOnReset() {
    std::error_code ec;
    // Names are gathered before anything is deleted, because changing a folder while walking
    // through it may make the walk skip or repeat entries.
    std::vector<std::string> plugins;
    for (fs::directory_iterator it(PluginsFolder(), ec), end; !ec && it != end; it.increment(ec))
        plugins.push_back(it->path().filename().string());
    if (!plugins.empty() &&
        Ask("You appear to have installed some customized graphical plugins, do you wish to remove those as "
            "well "
            "(since you should be able to re-get these plugins, we suggest you say Yes)?"))
        for (const std::string& name : plugins)
            DeleteFolderEntry(PluginsFolder(), name);
    // Goes without a question; if there is no such entry, this does nothing.
    DeleteFolderEntry(SkinsFolder(), "Current");
    std::vector<std::string> archives;
    ec.clear();
    for (fs::directory_iterator it(SkinsFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        std::error_code typeEc;
        // Only archives are gathered, so unpacked skin folders, descriptions and previews stay
        // where they are.
        if (it->is_regular_file(typeEc) && !it->is_symlink(typeEc) && FoldedAscii(name).ends_with(".zip"))
            archives.push_back(name);
    }
    if (!archives.empty() && Ask("You appear to have installed some customized graphical skins, do you wish "
                                 "to remove those as well "
                                 "(since you should be able to re-get these skins, we suggest you say Yes)?"))
        for (const std::string& name : archives)
            RemoveFileIn(SkinsFolder(), name);
    // Runs whatever the answers were, so the search path matches the plug-ins that are left.
    RefreshSearchPath();
}

#include "view/game_files.h"

#include <algorithm>
#include <system_error>

#include "platform/ascii.h"
#include "platform/atomic_file.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "platform/media/surface.h"
#include "platform/settings_store.h"

namespace fs = std::filesystem;

namespace {

// "*" and "?" wildcards, without regard to case.
bool WildcardMatch(std::string_view pattern, std::string_view name) {
    size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(a) == lower(b);
    };
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || same(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string Extension4(std::string_view name) {
    return name.size() >= 4 ? FoldedAscii(name.substr(name.size() - 4)) : "";
}

bool IsMediaFile(std::string_view name) {
    const std::string ext = Extension4(name);
    for (const char* media : {".mid", ".ogg", ".wav", ".gif", ".bmp", ".jpg", ".png"})
        if (ext == media) return true;
    return false;
}

std::string BaseName(std::string_view name) {
    const size_t dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

bool InsideFolder(const fs::path& file, const fs::path& folder) {
    if (folder.empty()) return false;
    std::error_code ec;
    const fs::path f = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path d = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    const fs::path rel = f.lexically_relative(d);
    return !rel.empty() && *rel.begin() != ".." && rel.is_relative();
}

// A picture that will not load is kept beside itself under its own name with ".bad" for its
// extension ("abc" and "Deck.png" become "abc.bad" and "Deck.bad"), numbered when that is taken.
void MoveAsideBad(const fs::path& file) {
    MoveAside(file, file.filename().replace_extension().string(), ".bad", nullptr);
}

// The form a name is taken apart in: "/" for every separator, and a leading "/" for the program
// folder whenever the name has a folder in it, so our "Faces/Sam.gif" and an older
// "\Faces\Sam.gif" read alike while a bare file name ("Blue.gif") stays bare. Never a name to
// look up as it stands: GameNameOf gives that.
std::string ParsedForm(std::string_view name) {
    std::string form = SlashedGameName(name);
    if ((!name.empty() && name[0] == '\\') || form.find('/') != std::string::npos) form.insert(0, 1, '/');
    return form;
}

// The game name a parsed form stands for.
std::string GameNameOf(std::string_view form) {
    return std::string(form.substr(form.starts_with('/') ? 1 : 0));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace

GameFiles::GameFiles(const GameFolders& folders, SettingsStore& settings)
    : m_folders(folders), m_settings(settings) {}

fs::path GameFiles::SkinsFolder() const {
    return m_folders.UserRoot() / "Common Files" / "Skins";
}

fs::path GameFiles::PluginsFolder() const {
    return m_folders.UserRoot() / "Common Files" / "Plugins";
}

fs::path GameFiles::CurrentSkinFolder() const {
    const std::string skin = m_settings.Get("Skin", "Current", "<none>");
    if (skin.empty() || skin == "<none>" || skin == "<default>" || !IsSafeNameComponent(skin))
        return SkinsFolder();
    return SkinsFolder() / skin;
}

std::vector<fs::path> GameFiles::GameSearchPath() const {
    std::vector<fs::path> path{m_folders.UserRoot(), SkinsFolder(), CurrentSkinFolder()};
    for (const std::string& plugin : activePlugins)
        if (IsSafeNameComponent(plugin)) path.push_back(PluginsFolder() / plugin);
    path.push_back(m_folders.DataRoot());
    path.push_back(m_folders.UserRoot() / "Common Files");
    return path;
}

std::string GameFiles::FindIn(const fs::path& folder, std::string_view name) {
    if (folder.empty()) return "";
    // One folder alone: the lookup matches case-blind and accepts the PNG of a picture name,
    // and refuses names that would climb out of the folder.
    const GameFolders single(folder, fs::path());
    if (auto found = single.Find(name)) return found->string();
    return "";
}

std::string GameFiles::FindFacePicture(std::string_view name) const {
    const std::string form = ParsedForm(name);
    std::vector<std::string> candidates;
    if (form.find('.') != std::string::npos) {
        candidates.push_back(form);
    } else {
        for (const char* ext : {".gif", ".jpg", ".bmp"})
            candidates.push_back(form + ext);
    }
    const bool skinSet = CurrentSkinFolder() != SkinsFolder();
    for (const std::string& candidate : candidates) {
        const std::string game = GameNameOf(candidate);
        std::string bare = candidate;
        if (bare.starts_with("/Faces/")) bare = bare.substr(7);
        std::vector<std::pair<fs::path, std::string>> tries;
        tries.emplace_back(m_folders.DataRoot(), GamePath("Faces/Custom", bare));
        tries.emplace_back(m_folders.UserRoot(), GamePath("Faces/Custom", bare));
        if (skinSet) {
            tries.emplace_back(CurrentSkinFolder(), game);
            tries.emplace_back(CurrentSkinFolder(), GamePath("Faces", bare));
        } else {
            for (const std::string& plugin : activePlugins) {
                if (!IsSafeNameComponent(plugin)) continue;
                tries.emplace_back(PluginsFolder() / plugin, game);
                tries.emplace_back(PluginsFolder() / plugin, GamePath("Faces", bare));
            }
        }
        for (const fs::path& root : {m_folders.UserRoot(), m_folders.DataRoot()}) {
            tries.emplace_back(root, game);
            tries.emplace_back(root, GamePath("Faces", bare));
        }
        tries.emplace_back(m_folders.UserRoot() / "Common Files", game);
        tries.emplace_back(m_folders.UserRoot() / "Common Files", GamePath("Faces", bare));
        tries.emplace_back(m_folders.UserRoot() / "Common Files", GamePath("Skins/Faces", bare));
        tries.emplace_back(m_folders.DataRoot(), GamePath("Faces/Online", bare));
        for (const auto& [root, rel] : tries)
            if (std::string found = FindIn(root, rel); !found.empty()) return found;
    }
    return "";
}

std::string GameFiles::FindGameFile(std::string_view name) {
    m_lastSearched = std::string(name);
    if (name.empty()) return "";
    const std::string text(name);
    const std::string form = ParsedForm(name);

    // Saved games of this game live one folder further down.
    if (form.find("SaveGame/") != std::string::npos) {
        std::string hearts = form;
        const size_t at = FoldedAscii(hearts).find("savegame");
        hearts.replace(at, 8, "SaveGame/Hearts");
        if (auto found = m_folders.Find(GameNameOf(hearts))) return found->string();
    }
    // A full path of a file that exists stands as given.
    if (!text.empty() && text[0] == '/' && FileExists(text)) return text;

    if (form.find("/Faces") != std::string::npos ||
        (form.find('.') == std::string::npos && form.find('/') == std::string::npos)) {
        const std::string game = GameNameOf(form);
        if (std::string found = FindIn(m_folders.UserRoot(), game); !found.empty()) return found;
        if (std::string found = FindIn(SkinsFolder(), game); !found.empty()) return found;
        std::string online = form;
        if (const size_t at = online.find("/Faces"); at != std::string::npos) online.erase(at, 6);
        if (std::string found = FindIn(m_folders.DataRoot(), GamePath("Faces/Online", online));
            !found.empty())
            return found;
        return FindFacePicture(name);
    }

    for (const fs::path& folder : GameSearchPath())
        if (std::string found = FindIn(folder, GameNameOf(form)); !found.empty()) return found;
    return "";
}

int GameFiles::ListGameFiles(std::vector<std::string>& list, std::string_view pattern,
                             size_t capacity) const {
    std::string folderPart, filePattern(pattern);
    const size_t slash = pattern.find_last_of("\\/");
    if (slash != std::string_view::npos) {
        folderPart = std::string(pattern.substr(0, slash));
        filePattern = std::string(pattern.substr(slash + 1));
    }
    // A pattern written for the old picture formats also lists our PNG pictures.
    std::string pngPattern;
    const std::string patternExt = Extension4(filePattern);
    if (patternExt == ".gif" || patternExt == ".bmp" || patternExt == ".jpg")
        pngPattern = filePattern.substr(0, filePattern.size() - 4) + ".png";

    const size_t firstAdded = list.size();
    for (const fs::path& folder : GameSearchPath()) {
        const GameFolders single(folder, fs::path());
        // The folder itself can only be named "\": a name starting with "/" is absolute.
        const std::vector<std::string> names = folderPart.empty() || folderPart == "\\"
                                                   ? single.ListFolder("\\")
                                                   : single.ListFolder(folderPart);
        for (const std::string& file : names) {
            if (list.size() >= capacity) break;
            if (!WildcardMatch(filePattern, file) && (pngPattern.empty() || !WildcardMatch(pngPattern, file)))
                continue;
            if (!IsMediaFile(file)) continue;
            const std::string base = BaseName(file);
            if (base.size() >= 3 && base.compare(base.size() - 3, 3, "150") == 0) continue;
            const std::string key = FoldedAscii(base);
            const bool listed = std::any_of(list.begin(), list.end(), [&](const std::string& entry) {
                return FoldedAscii(BaseName(entry)) == key;
            });
            if (!listed) list.push_back(file);
        }
    }
    std::sort(list.begin() + long(firstAdded), list.end());
    return int(list.size());
}

std::string GameFiles::LargeImageName(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return "";
    return std::string(name.substr(0, dot)) + "150" + std::string(name.substr(dot));
}

std::string GameFiles::RepairCrashedPicture() {
    const std::string file = m_settings.Get("Profile", "DeleteCorruptPic");
    if (file.empty()) return "";
    m_settings.Delete("Profile", "DeleteCorruptPic");
    std::error_code ec;
    // The setting is only a name: whatever it says, only a file of the player's own is touched.
    if (!InsideFolder(file, m_folders.UserRoot()) || !fs::is_regular_file(file, ec)) return "";
    MoveAsideBad(file);
    return "TambHearts previously crashed trying to load a corrupted image (" + file +
           "), renaming it to .bad and attempting to recover...";
}

bool GameFiles::SafeFindLoadPicture(Surface& target, std::string_view name, bool large) {
    const std::string_view requested = name.substr(0, name.find('*'));
    std::string file = FindGameFile(requested);
    if (large && gfxScale >= 1.5f && target.name.find("Unscaled") == std::string::npos && !file.empty()) {
        const std::string large = LargeImageName(file);
        if (FileExists(large)) file = large;
    }
    if (!target.IsEmpty() && !target.tag.empty() && (target.tag == name || target.tag == file)) return true;
    if (file.empty()) return false;
    if (startingUp && startupLog) startupLog("SafeFindLoadPicture: Loading " + file + "...");

    // Only the player's own files are ever moved; the game's data is read-only.
    const bool repairable = !multipleInstances && InsideFolder(file, m_folders.UserRoot());
    // Should the load crash the program, the next start finds the culprit here. The game's own
    // pictures could not be moved aside anyway, so they cost no write.
    if (repairable) m_settings.Set("Profile", "DeleteCorruptPic", file);
    target.Clear();
    const bool loaded = LoadPictureFile(file, target) && !target.IsEmpty();
    if (loaded) {
        target.tag = file;
    } else {
        target.Clear();
        if (repairable) MoveAsideBad(file);
    }
    if (repairable) m_settings.Delete("Profile", "DeleteCorruptPic");
    return loaded;
}

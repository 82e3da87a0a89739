// Game names come written for a case-blind Windows file system; here they are matched against
// the two roots one component at a time, and nothing from outside can climb out of them.
#include "platform/game_folders.h"
#include "platform/ascii.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <unordered_set>

namespace fs = std::filesystem;

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// Why a name cannot stand as one path component, or nullptr when it can.
const char* ComponentProblem(std::string_view name) {
    if (name.empty()) return "it is empty";
    if (name == "." || name == "..") return "\".\" and \"..\" may not be used as names";
    if (name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':') return "it starts with a drive letter";
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '/' || c == '\\') return "it contains \\ or /";
        if (c < 0x20 || c == 0x7F) return "it contains a control character";
        // C1 control characters (U+0080..U+009F) written in UTF-8.
        if (c == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return "it contains a control character";
        }
    }
    return nullptr;
}

// The name as it can be shown in a message: a control character would break the line.
std::string Printable(std::string_view name) {
    std::string out;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        out += (u < 0x20 || u == 0x7F) ? '?' : c;
    }
    return out;
}

bool Refuse(std::string* error, std::string_view name, const char* reason) {
    if (error) *error = "The name \"" + Printable(name) + "\" cannot be used: " + reason + ".";
    return false;
}

// The entry of folder whose name is name, exactly if there is one, else without regard to
// case (the first in byte order when several differ only in case).
std::optional<fs::path> MatchEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    fs::path exact = folder / name;
    if (fs::exists(fs::symlink_status(exact, ec))) return exact;
    std::optional<std::string> best;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (EqualsIgnoringCase(entry, name) && (!best || entry < *best)) best = std::move(entry);
    }
    if (!best) return std::nullopt;
    return folder / *best;
}

bool IsFolder(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The folder that components[0..count) name under root, or nullopt when any is missing.
std::optional<fs::path> ResolveFolder(const fs::path& root, const std::vector<std::string>& components,
                                      size_t count) {
    if (root.empty() || !IsFolder(root)) return std::nullopt;
    fs::path folder = root;
    for (size_t i = 0; i < count; ++i) {
        auto next = MatchEntry(folder, components[i]);
        if (!next || !IsFolder(*next)) return std::nullopt;
        folder = std::move(*next);
    }
    return folder;
}

bool IsPictureName(std::string_view name) {
    const std::string folded = FoldedAscii(name);
    for (const char* ext : {".gif", ".jpg", ".jpeg", ".bmp"}) {
        if (folded.ends_with(ext) && folded.size() > std::string_view(ext).size()) return true;
    }
    return false;
}

std::optional<fs::path> FindUnder(const fs::path& root, const std::vector<std::string>& components) {
    auto folder = ResolveFolder(root, components, components.size() - 1);
    if (!folder) return std::nullopt;
    const std::string& last = components.back();
    if (auto found = MatchEntry(*folder, last)) return found;
    if (IsPictureName(last)) {
        // Our own pictures are PNG; a name written for a GIF, JPEG or BMP still finds them.
        std::string png = last.substr(0, last.rfind('.')) + ".png";
        if (auto found = MatchEntry(*folder, png)) return found;
    }
    return std::nullopt;
}

fs::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/tmp";
}

// An XDG base folder: the variable when it holds an absolute path (the XDG rules say a
// relative one is ignored), else the fallback under the home folder.
fs::path XdgFolder(const char* variable, const char* homeRelative) {
    const char* value = std::getenv(variable);
    if (value && *value == '/') return value;
    return HomeFolder() / homeRelative;
}

}  // namespace

bool IsSafeNameComponent(std::string_view name) {
    return ComponentProblem(name) == nullptr;
}

std::string GamePath(std::string_view folder, std::string_view name) {
    std::string path(folder);
    if (!path.empty()) path += '/';
    path += name;
    return path;
}

std::string SlashedGameName(std::string_view gameName) {
    if (!gameName.empty() && gameName.front() == '\\') gameName.remove_prefix(1);
    std::string slashed(gameName);
    std::replace(slashed.begin(), slashed.end(), '\\', '/');
    return slashed;
}

std::optional<std::vector<std::string>> SplitGameName(std::string_view gameName, std::string* error) {
    if (gameName.empty()) {
        Refuse(error, gameName, "it is empty");
        return std::nullopt;
    }
    if (gameName[0] == '/') {
        Refuse(error, gameName, "it names a place outside the game's folders");
        return std::nullopt;
    }
    if (gameName.size() >= 2 && gameName[0] == '\\' && (gameName[1] == '\\' || gameName[1] == '/')) {
        Refuse(error, gameName, "it names a network location");
        return std::nullopt;
    }
    if (gameName.size() >= 2 && IsAsciiLetter(gameName[0]) && gameName[1] == ':') {
        Refuse(error, gameName, "it starts with a drive letter");
        return std::nullopt;
    }

    std::string_view rest = gameName;
    if (rest.front() == '\\') rest.remove_prefix(1);  // the program folder
    // A folder name may be written with a closing separator ("SaveGame\Hearts\").
    if (!rest.empty() && (rest.back() == '\\' || rest.back() == '/')) rest.remove_suffix(1);

    std::vector<std::string> components;
    if (rest.empty()) return components;  // the program folder itself
    size_t start = 0;
    while (true) {
        const size_t sep = rest.find_first_of("\\/", start);
        std::string_view component =
            rest.substr(start, sep == std::string_view::npos ? rest.npos : sep - start);
        if (const char* problem = ComponentProblem(component)) {
            Refuse(error, gameName, problem);
            return std::nullopt;
        }
        components.emplace_back(component);
        if (sep == std::string_view::npos) break;
        start = sep + 1;
    }
    return components;
}

namespace {

// Full paths answer the same wherever the program was started from: a data root given as
// "build/dev/data" must still be found once a full name is built from it.
fs::path Absolute(fs::path path) {
    std::error_code ec;
    fs::path full = path.empty() ? path : fs::absolute(path, ec);
    return ec ? path : full;
}

}  // namespace

GameFolders::GameFolders(fs::path dataRoot, fs::path userRoot)
    : m_dataRoot(Absolute(std::move(dataRoot))), m_userRoot(Absolute(std::move(userRoot))) {}

GameFolders GameFolders::FromEnvironment(const fs::path& dataRoot) {
    return GameFolders(dataRoot, XdgFolder("XDG_DATA_HOME", ".local/share") / "TambHearts");
}

fs::path GameFolders::SettingsFileFromEnvironment() {
    return XdgFolder("XDG_CONFIG_HOME", ".config") / "TambHearts" / "settings.ini";
}

std::optional<fs::path> GameFolders::Find(std::string_view gameName) const {
    auto components = SplitGameName(gameName);
    if (!components || components->empty()) return std::nullopt;
    if (auto found = FindUnder(m_userRoot, *components)) return found;
    return FindUnder(m_dataRoot, *components);
}

std::optional<fs::path> GameFolders::WritePath(std::string_view gameName, std::string* error) const {
    auto components = SplitGameName(gameName, error);
    if (!components) return std::nullopt;
    if (components->empty()) {
        Refuse(error, gameName, "it names a folder, not a file");
        return std::nullopt;
    }
    auto fail = [&](const fs::path& where, const std::string& reason) -> std::optional<fs::path> {
        if (error) *error = "Could not make the folder \"" + where.string() + "\": " + reason + ".";
        return std::nullopt;
    };
    if (m_userRoot.empty()) return fail(m_userRoot, "no folder for the player's files is known");

    std::error_code ec;
    fs::create_directories(m_userRoot, ec);
    if (ec) return fail(m_userRoot, ec.message());
    if (!IsFolder(m_userRoot)) return fail(m_userRoot, "a file of that name is in the way");

    fs::path folder = m_userRoot;
    for (size_t i = 0; i + 1 < components->size(); ++i) {
        const std::string& name = (*components)[i];
        if (auto existing = MatchEntry(folder, name)) {
            if (!IsFolder(*existing)) return fail(*existing, "a file of that name is in the way");
            folder = std::move(*existing);
            continue;
        }
        folder /= name;
        if (!fs::create_directory(folder, ec) && !IsFolder(folder)) {
            return fail(folder, ec ? ec.message() : "it could not be created");
        }
    }
    // Saving "sam.txt" over an existing "Sam.txt" replaces it instead of making a twin that
    // the case-blind lookup could not tell apart.
    if (auto existing = MatchEntry(folder, components->back())) {
        if (IsFolder(*existing)) {
            if (error)
                *error =
                    "Could not save \"" + existing->string() + "\": a folder of that name is in the way.";
            return std::nullopt;
        }
        return existing;
    }
    return folder / components->back();
}

std::vector<std::string> GameFolders::ListFolder(std::string_view gameFolder) const {
    std::vector<std::string> names;
    auto components = SplitGameName(gameFolder);
    if (!components) return names;
    std::unordered_set<std::string> taken;  // names already listed, folded to lower case
    for (const fs::path* root : {&m_userRoot, &m_dataRoot}) {
        auto folder = ResolveFolder(*root, *components, components->size());
        if (!folder) continue;
        std::error_code ec;
        for (fs::directory_iterator it(*folder, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (!it->is_regular_file(typeEc)) continue;
            std::string name = it->path().filename().string();
            if (taken.insert(FoldedAscii(name)).second) names.push_back(std::move(name));
        }
    }
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        std::string fa = FoldedAscii(a), fb = FoldedAscii(b);
        return fa != fb ? fa < fb : a < b;
    });
    return names;
}

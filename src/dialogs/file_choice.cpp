/*
 * Turns a chooser's pattern into an extension, filters a folder's names by it, and resolves a
 * chosen name to a path or an error for the player. The same lower-case extension, dot included,
 * serves the filter and the suffix added on saving. Loading takes the path that Find returns,
 * while saving asks WritePath for its target.
 */
#include "dialogs/file_choice.h"

#include "platform/ascii.h"
#include "platform/game_folders.h"

namespace {

bool IsPictureExtension(std::string_view ext) {
    return ext == ".gif" || ext == ".jpg" || ext == ".bmp" || ext == ".png";
}

// The last dot counts, so "a.b.GIF" gives ".gif"; a name whose only dot comes first, like ".gif",
// has no extension.
std::string ExtensionOf(std::string_view name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return {};
    return FoldedAscii(name.substr(dot));
}

}  // namespace

std::string PatternExtension(std::string_view title) {
    if (title.size() < 3 || title.substr(0, 2) != "*.") return {};
    return FoldedAscii(title.substr(1));
}

std::vector<std::string> ChoosableFiles(const GameFolders& folders, std::string_view gameFolder,
                                        std::string_view extension) {
    std::vector<std::string> names;
    for (std::string& name : folders.ListFolder(gameFolder)) {
        const std::string ext = ExtensionOf(name);
        // ext is already folded, so extension must come in lower case to match. A wanted ".gif"
        // also lets ".png" and the other picture types through.
        const bool wanted = extension.empty() || ext == extension ||
                            (IsPictureExtension(extension) && IsPictureExtension(ext));
        if (wanted) names.push_back(std::move(name));
    }
    return names;
}

FileChoice ResolveFileChoice(const GameFolders& folders, std::string_view gameFolder, std::string_view name,
                             bool forSaving, std::string_view extension) {
    FileChoice choice;
    std::string file = TrimmedText(name);
    if (file.empty()) {
        choice.error = "Please type a file name.";
        return choice;
    }
    if (!IsSafeNameComponent(file)) {
        choice.error = "\"" + file +
                       "\" cannot be used as a file name: please give a plain name without \"/\", "
                       "\"\\\" or \"..\".";
        return choice;
    }
    if (forSaving && ExtensionOf(file).empty() && !extension.empty()) file += std::string(extension);
    const std::string gameName = GamePath(gameFolder, file);
    if (const auto found = folders.Find(gameName)) {
        // An existing file of the user's own is replaced where it is; the game's own files are
        // never written, so a save of that name goes to the user root beside them.
        choice.exists = true;
        if (!forSaving) {
            choice.path = *found;
            return choice;
        }
    }
    if (!forSaving) {
        choice.error = "There is no file named \"" + file + "\".";
        return choice;
    }
    std::string error;
    if (const auto target = folders.WritePath(gameName, &error)) {
        choice.path = *target;
        std::error_code ec;
        // Asks again about the actual target, since Find may have met the name in the other root;
        // with the error_code overload a failed query gives false instead of throwing.
        choice.exists = std::filesystem::exists(*target, ec);
    } else {
        choice.error = "The file \"" + file + "\" cannot be written: " + error;
    }
    return choice;
}

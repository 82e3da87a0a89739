// The rules behind the file chooser: which files a game folder offers, and where a name the
// player typed or picked leads. A typed name is one file name inside the folder, never a path,
// so nothing the player types can reach outside the game's own folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class GameFolders;

// The extension a chooser shows, from a pattern title such as "*.GIF" (lower case, with the
// dot); empty when the title is not a pattern.
std::string PatternExtension(std::string_view title);

// The files of a game folder (both roots) with that extension (any when empty). Picture
// extensions also offer the same pictures saved as ".png".
std::vector<std::string> ChoosableFiles(const GameFolders& folders, std::string_view gameFolder,
                                        std::string_view extension);

struct FileChoice {
    std::filesystem::path path;  // empty when refused
    std::string error;           // why, in words for the player
    bool exists = false;
};

// Where the name leads. Loading needs a file that exists in either root; saving goes to the
// user root, with the extension added when the name has none.
FileChoice ResolveFileChoice(const GameFolders& folders, std::string_view gameFolder, std::string_view name,
                             bool forSaving, std::string_view extension);

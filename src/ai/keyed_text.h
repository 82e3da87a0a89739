// The key-value text files of personalities and taunts (Pers.txt, Taunts.txt): one entry a
// line, either `"Key"  "text"` or `Key=text`, a value over several lines between
// `Key=START BLOCK` and `Key=END BLOCK`.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The value of a key in the file's text; keys compare without regard to case and the first
// matching line wins. A key ending in "*" answers the key of the first line that starts with
// the text before the "*" and holds "=". In a value "|" is a line break and "<GAME>",
// "<LGAME>" the game's name. "" when the key is absent.
std::string KeyedTextValue(std::string_view fileText, std::string_view key);

// The same read from a file; a missing or unreadable file gives "".
std::string KeyedFileValue(const std::filesystem::path& file, std::string_view key);

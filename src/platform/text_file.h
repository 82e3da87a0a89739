// Reading and writing the game's text files: UTF-8 inside, Windows-1252 accepted from old files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool IsValidUtf8(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);

// The file as UTF-8 with LF line ends: read as UTF-8 when valid (a UTF-8 byte-order mark is
// dropped), else as Windows-1252. nullopt (and *error) when the file cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error = nullptr);

// Lines of a text, accepting CRLF, LF and lone CR; no empty last line for a final line end.
std::vector<std::string> SplitLines(std::string_view text);

// Writes UTF-8 with LF line ends, atomically.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

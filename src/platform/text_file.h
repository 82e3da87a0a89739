// Reading and writing the game's text files: UTF-8 inside, Windows-1252 accepted from old files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

bool IsValidUtf8(std::string_view text);
std::string Cp1252ToUtf8(std::string_view text);

// Bytes as UTF-8 with LF line ends: each line is read as UTF-8 when valid, else as Windows-1252.
std::string DecodeText(std::string_view bytes);

// The file's text as DecodeText reads it (a UTF-8 byte-order mark is dropped). nullopt (and
// *error) when the file cannot be read.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error = nullptr);

// Lines of a text, accepting CRLF, LF and lone CR; no empty last line for a final line end.
std::vector<std::string> SplitLines(std::string_view text);

// Writes UTF-8 with LF line ends, atomically.
bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string* error = nullptr);

// Reads a saved-game text back into a value, checking every position, number and card it reads.
// It works on any text, whatever file or folder it came from.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "game/saved_game.h"

// A text no longer than this, with lines no longer than kMaxSavedLine, is all a saved game needs.
inline constexpr size_t kMaxSavedGameBytes = 256 * 1024;
inline constexpr size_t kMaxSavedLine = 400;

struct SavedGameRead {
    std::optional<SavedGame> game;
    std::string error;  // why the text was refused; empty on success
};

// Lines may end with LF or CR LF.
SavedGameRead ParseSavedGame(std::string_view text);
SavedGameRead ReadSavedGameFile(const std::filesystem::path& file);

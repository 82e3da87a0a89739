// Every write of player data goes through here: temporary file, flush, rename.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

// Writes the whole content to a temporary file beside the target, flushes it to disk and
// renames it over the target. On any failure the target keeps its old content, the
// temporary file is removed and the reason is put into *error (when given).
// beforeRename, when set, runs just before the rename; answering false aborts the write
// (it lets tests interrupt a write at its most delicate moment).
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error,
                         const std::function<bool()>& beforeRename = {});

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

// Removes the temporary files an atomic write of the target left behind when its process was
// killed between making the file and renaming it. A file whose writer still runs is left alone.
void RemoveStaleTempFiles(const std::filesystem::path& target);

// Moves a file aside to a name in its own folder that nothing uses yet, never replacing a file:
// "<name><suffix>" first, then "<name>.2<suffix>", "<name>.3<suffix>" and so on. Answers the new
// name, or an empty path (and *error) when the file could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& name,
                                const std::string& suffix, std::string* error);

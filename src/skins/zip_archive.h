// Skin and plug-in archives: packing a folder into a ZIP file and unpacking one without letting
// the archive decide where anything lands. An archive comes from outside, so every entry name is
// checked before a byte is written, sizes are counted as they are inflated rather than believed,
// and an archive that fails any check leaves the destination exactly as it was.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What one archive may hold. The defaults are far beyond any skin of ours (a few hundred
// files, some megabytes) and far below what would fill a disk.
struct ZipLimits {
    uint64_t maxEntries = 5000;
    uint64_t maxEntryBytes = 64ull << 20;
    uint64_t maxTotalBytes = 512ull << 20;
    // Above this inflated-to-packed ratio a large entry is taken for a bomb.
    uint64_t maxRatio = 250;
};

// The path an entry name leads to below the target folder, "" (and *error) when the name is
// refused: empty, absolute ("/x", "\x", "C:x"), a ".." or any component that is not one plain
// file name. "\" counts as a separator, as archives made elsewhere use it.
std::string SafeEntryPath(std::string_view entryName, std::string* error = nullptr);

// Unpacks every entry of the archive into a new folder `destination` (which must not exist yet;
// its parent must). Works in a fresh scratch folder beside the destination and renames it into
// place only when the whole archive passed, so a refused or damaged archive writes nothing that
// stays. false and *error (words for the player) when refused.
bool UnpackArchive(const std::filesystem::path& archive, const std::filesystem::path& destination,
                   std::string* error, const ZipLimits& limits = {});

// Packs every regular file below root (symbolic links are left out) into the archive, names
// relative to root with "/", in sorted order and with a fixed time, so the same folder always
// gives the same bytes. The archive is written beside itself and renamed into place.
bool PackFolder(const std::filesystem::path& archive, const std::filesystem::path& root, std::string* error);

// Saves finished pictures under the output folder, checking each against the catalog.
#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "canvas.h"

namespace assetgen {

class PictureWriter {
public:
    explicit PictureWriter(std::filesystem::path root) : m_root(std::move(root)) {}

    // Writes the canvas as name (catalog name, e.g. "Images/PieFly.png"). Throws when the name
    // is not in the catalog, its size differs from the catalog's or the file cannot be written.
    void Save(const Canvas& canvas, const std::string& name);

    const std::filesystem::path& Root() const { return m_root; }
    const std::set<std::string>& Written() const { return m_written; }

private:
    std::filesystem::path m_root;
    std::set<std::string> m_written;
};

}  // namespace assetgen

// Saves finished pictures under the output folder, checking each against the catalog.
#include "writer.h"

#include <stdexcept>

#include "catalog.h"

namespace assetgen {

// Saves a canvas as a PNG below the root folder, but only once its size matches the catalog entry,
// so a mismatch leaves any earlier file untouched.
void PictureWriter::Save(const Canvas& canvas, const std::string& name) {
    const PictureEntry& entry = CatalogEntry(name);
    if (entry.width != canvas.Width() || entry.height != canvas.Height()) {
        throw std::runtime_error(name + ": drawn at " + std::to_string(canvas.Width()) + "x" +
                                 std::to_string(canvas.Height()) + ", the catalog says " +
                                 std::to_string(entry.width) + "x" + std::to_string(entry.height));
    }
    const std::filesystem::path path = m_root / name;
    std::filesystem::create_directories(path.parent_path());
    // Completes any pending cairo drawing before the pixels are read.
    cairo_surface_flush(canvas.Surface());
    if (cairo_surface_write_to_png(canvas.Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
    // Reached only after a successful write, so failed pictures are never listed.
    m_written.insert(name);
}

}  // namespace assetgen

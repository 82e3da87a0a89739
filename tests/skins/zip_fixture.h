// Archives made on the spot with libzip, hostile ones included, and a snapshot of a folder tree
// to show that nothing was written.
#pragma once

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

struct ZipItem {
    std::string name;
    std::string content;
    // 0: a plain file; otherwise the Unix type and mode stored with the entry (S_IFLNK | 0777).
    unsigned mode = 0;
};

// Writes the archive; false when libzip refused to build it.
inline bool MakeZip(const std::filesystem::path& file, const std::vector<ZipItem>& items) {
    std::filesystem::create_directories(file.parent_path());
    int code = 0;
    zip_t* zip = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!zip) return false;
    // The contents must outlive zip_close, which is when libzip reads them.
    std::vector<std::string> keep(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        keep[i] = items[i].content;
        zip_source_t* src = zip_source_buffer(zip, keep[i].data(), keep[i].size(), 0);
        const zip_int64_t index = zip_file_add(zip, items[i].name.c_str(), src, ZIP_FL_ENC_RAW);
        if (index < 0) {
            zip_source_free(src);
            zip_discard(zip);
            return false;
        }
        if (items[i].mode != 0)
            zip_file_set_external_attributes(zip, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(items[i].mode) << 16);
    }
    return zip_close(zip) == 0;
}

// Every path below a folder (links not followed), relative to it.
inline std::set<std::string> TreeOf(const std::filesystem::path& root) {
    std::set<std::string> paths;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec))
        paths.insert(it->path().lexically_relative(root).generic_string());
    return paths;
}

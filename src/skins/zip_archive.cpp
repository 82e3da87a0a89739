/*
 * Turns a folder into a ZIP file and back through libzip, building each result under a temporary
 * name and renaming it at the end. Unpacking runs in two passes: CheckEntries walks the archive's
 * directory and turns each name into a relative path with SafeEntryPath, then UnpackArchive makes
 * the folders and WriteEntry inflates the files, adding to one running total. The second pass uses
 * the paths the first one produced, not the names as stored. Texts for failures travel through the
 * caller's error pointer, which may be null.
 */
#include "skins/zip_archive.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <memory>
#include <system_error>
#include <vector>

#include "platform/game_folders.h"

namespace fs = std::filesystem;

namespace {

// Any fixed time will do; it keeps packed archives byte for byte the same.
constexpr time_t kPackedTime = 946684800;  // 2000-01-01

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

void Fail(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// A fresh, empty folder beside `near`, made only for this process.
fs::path MakeScratchFolder(const fs::path& parent, const char* kind) {
    std::string pattern = (parent / (std::string(".") + kind + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Accepts the empty path of a folder that was not made. A failed removal is swallowed, so it may
// leave files behind but does not change the caller's result.
void RemoveQuietly(const fs::path& folder) {
    std::error_code ec;
    if (!folder.empty()) fs::remove_all(folder, ec);
}

// Only plain files and folders may come out of an archive: links, devices and pipes are refused
// because what they point at is outside the archive's say.
bool IsPlainEntry(zip_t* archive, zip_uint64_t index, bool isFolder) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    if (system != ZIP_OPSYS_UNIX) return true;
    // The Unix mode sits in the upper 16 bits: 0120777 there masks to S_IFLNK and is refused,
    // 0100644 masks to S_IFREG and passes.
    const mode_t mode = mode_t(attributes >> 16) & S_IFMT;
    // Packers that leave the type out, or mark a folder entry as a file, are harmless.
    if (mode == 0 || mode == S_IFREG) return true;
    return isFolder && mode == S_IFDIR;
}

struct Entry {
    zip_uint64_t index = 0;
    std::string path;
    bool folder = false;
};

// Reads one entry into a new file, counting what really comes out.
bool WriteEntry(zip_t* archive, const Entry& entry, const fs::path& target, uint64_t declared,
                const ZipLimits& limits, uint64_t& total, std::string* error) {
    std::unique_ptr<zip_file_t, EntryCloser> in(zip_fopen_index(archive, entry.index, 0));
    if (!in) {
        Fail(error, "The entry \"" + entry.path + "\" cannot be read: " + zip_strerror(archive));
        return false;
    }
    // O_EXCL and O_NOFOLLOW: the scratch folder is ours and fresh, so anything already there is
    // a second entry of the same name or something planted; neither is written through.
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        Fail(error, "The archive holds \"" + entry.path + "\" twice, or it cannot be written.");
        return false;
    }
    std::vector<char> buffer(64 * 1024);
    uint64_t written = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(in.get(), buffer.data(), buffer.size());
        if (got < 0) {
            Fail(error, "The entry \"" + entry.path + "\" is damaged.");
            ok = false;
            break;
        }
        if (got == 0) break;
        written += uint64_t(got);
        total += uint64_t(got);
        // Checked before the block is written, so at most one buffer of 64 KiB is inflated beyond
        // a limit and none of it reaches the file. An entry that declares 1000 bytes and yields
        // 1001 stops here, however small it is.
        if (written > declared || written > limits.maxEntryBytes || total > limits.maxTotalBytes) {
            Fail(error, "The archive unpacks to far more than it should; it is refused.");
            ok = false;
            break;
        }
        if (::write(fd, buffer.data(), size_t(got)) != got) {
            Fail(error, "The disk refused \"" + entry.path + "\".");
            ok = false;
            break;
        }
    }
    if (::close(fd) != 0) ok = false;
    return ok;
}

// Reads the archive's directory and inflates nothing. UnpackArchive calls it before making any
// folder, so a refusal here leaves no trace on disk. After a failure entries may be partly filled.
bool CheckEntries(zip_t* archive, const ZipLimits& limits, std::vector<Entry>& entries, std::string* error) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || uint64_t(count) > limits.maxEntries) {
        Fail(error, "The archive holds more files than any skin or plug-in could (" + std::to_string(count) +
                        "); it is refused.");
        return false;
    }
    uint64_t declaredTotal = 0;
    for (zip_uint64_t i = 0; i < zip_uint64_t(count); ++i) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The name as stored: libzip's guess at an old code page would turn control bytes into
        // harmless-looking letters, and the check must see what the archive really says.
        if (zip_stat_index(archive, i, ZIP_FL_ENC_RAW, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            Fail(error, "The archive is damaged.");
            return false;
        }
        const std::string name = stat.name;
        Entry entry;
        entry.index = i;
        // A trailing separator is what marks a folder. It is cut off before the check, so "music/"
        // gives the path "music" with folder set, while a bare "/" becomes an empty name and is
        // refused.
        entry.folder = !name.empty() && (name.back() == '/' || name.back() == '\\');
        std::string why;
        entry.path = SafeEntryPath(entry.folder ? name.substr(0, name.size() - 1) : name, &why);
        if (entry.path.empty()) {
            Fail(error, "The archive names a file \"" + name + "\" that would land outside its folder (" +
                            why + "); it is refused.");
            return false;
        }
        if (!IsPlainEntry(archive, i, entry.folder)) {
            Fail(error, "The archive holds \"" + name + "\", which is a link or a device; it is refused.");
            return false;
        }
        if (!entry.folder) {
            // A size the archive does not state counts as 0 here. UnpackArchive then passes 0 as
            // the declared size, so such an entry unpacks only if it is empty.
            const uint64_t size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
            const uint64_t packed = (stat.valid & ZIP_STAT_COMP_SIZE) ? stat.comp_size : 0;
            declaredTotal += size;
            // Entries up to 1 MiB skip the ratio test. Above that, 10485760 bytes packed into
            // 40000 give 262, over the default 250, and are refused. The max keeps a packed size
            // of 0 from dividing by zero.
            const bool bomb = size > (1u << 20) && size / std::max<uint64_t>(packed, 1) > limits.maxRatio;
            if (size > limits.maxEntryBytes || declaredTotal > limits.maxTotalBytes || bomb) {
                Fail(error, "The archive unpacks to far more than it should; it is refused.");
                return false;
            }
        }
        entries.push_back(std::move(entry));
    }
    return true;
}

}  // namespace

// Works on the text alone and does not look at the disk. The result is relative, with "/" between
// its parts and no empty, "." or ".." part, so joined to a folder it names something below it. The
// empty string doubles as the refusal.
std::string SafeEntryPath(std::string_view entryName, std::string* error) {
    const auto refuse = [error](const char* why) {
        if (error) *error = why;
        return std::string();
    };
    if (entryName.empty()) return refuse("an empty name");
    if (entryName.front() == '/' || entryName.front() == '\\') return refuse("an absolute name");
    if (entryName.size() >= 2 && entryName[1] == ':') return refuse("a drive letter");
    std::string path;
    size_t start = 0;
    // A trailing separator yields one last empty part, which is skipped; start then passes the
    // size and the loop ends. "skins\old//a.png" splits into "skins", "old", "" and "a.png" and
    // comes out as "skins/old/a.png".
    while (start <= entryName.size()) {
        size_t end = entryName.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = entryName.size();
        const std::string_view part = entryName.substr(start, end - start);
        // "a//b" and "./a" are harmless spellings; ".." and anything odd are not.
        if (!part.empty() && part != ".") {
            if (part == "..") return refuse("a \"..\"");
            if (!IsSafeNameComponent(part) || part.find(':') != std::string_view::npos)
                return refuse("a name that is not a plain file name");
            if (!path.empty()) path += '/';
            path += part;
        }
        start = end + 1;
    }
    if (path.empty()) return refuse("an empty name");
    return path;
}

bool UnpackArchive(const fs::path& archivePath, const fs::path& destination, std::string* error,
                   const ZipLimits& limits) {
    int code = 0;
    Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) {
        Fail(error, "\"" + archivePath.filename().string() + "\" is not a ZIP archive that can be read.");
        return false;
    }
    std::vector<Entry> entries;
    if (!CheckEntries(archive.get(), limits, entries, error)) return false;

    // The scratch folder shares the destination's parent, so the final rename normally stays on
    // one file system and copies nothing.
    const fs::path scratch = MakeScratchFolder(destination.parent_path(), "unpack");
    if (scratch.empty()) {
        Fail(error, "No folder could be made to unpack into beside " + destination.string() + ".");
        return false;
    }
    uint64_t total = 0;
    for (const Entry& entry : entries) {
        const fs::path target = scratch / entry.path;
        std::error_code ec;
        // An archive need not list its folders, so a file's parents are made as well; folders that
        // already exist are no error. A file "a" followed by "a/b" fails here, as "a" cannot be a
        // folder too.
        fs::create_directories(entry.folder ? target : target.parent_path(), ec);
        // Every folder on the way was made here from checked names, so it is a real folder
        // inside the scratch folder; anything else means the names fought each other.
        const fs::path folder = entry.folder ? target : target.parent_path();
        if (ec || fs::is_symlink(fs::symlink_status(folder)) ||
            !fs::is_directory(fs::symlink_status(folder))) {
            Fail(error, "The archive's folders cannot be made (" + entry.path + ").");
            RemoveQuietly(scratch);
            return false;
        }
        if (entry.folder) continue;
        zip_stat_t stat;
        zip_stat_init(&stat);
        zip_stat_index(archive.get(), entry.index, 0, &stat);
        const uint64_t declared = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        if (!WriteEntry(archive.get(), entry, target, declared, limits, total, error)) {
            RemoveQuietly(scratch);
            return false;
        }
    }

    // The new folder goes in with one rename; an old one is moved aside first and removed after.
    std::error_code ec;
    fs::path old;
    // symlink_status looks at the name itself, so a link at the destination, even a dangling one,
    // counts as existing and is itself moved aside, not its target.
    if (fs::exists(fs::symlink_status(destination, ec))) {
        old = MakeScratchFolder(destination.parent_path(), "old");
        // An empty old ends the test before the rename; otherwise the comma runs the rename and
        // then tests the ec it set.
        if (old.empty() || (fs::rename(destination, old / "x", ec), ec)) {
            Fail(error, "The folder " + destination.string() + " is in use and cannot be replaced.");
            RemoveQuietly(scratch);
            RemoveQuietly(old);
            return false;
        }
    }
    fs::rename(scratch, destination, ec);
    if (ec) {
        Fail(error, "The unpacked files could not be moved to " + destination.string() + ".");
        if (!old.empty()) fs::rename(old / "x", destination, ec);
        RemoveQuietly(scratch);
        RemoveQuietly(old);
        return false;
    }
    // The folder still has the owner-only mode mkdtemp gave it; 0755 lets other users read it.
    // Unpacking counts as done even if this step fails.
    fs::permissions(destination,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    ec);
    RemoveQuietly(old);
    return true;
}

bool PackFolder(const fs::path& archivePath, const fs::path& root, std::string* error) {
    std::error_code ec;
    std::vector<std::string> files;
    // The iterator does not descend into linked folders, and the test below skips the links
    // themselves. An error from the walk ends the loop and is reported after it, so a partly read
    // folder is not packed.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_symlink(ec) || !it->is_regular_file(ec)) continue;
        const fs::path relative = it->path().lexically_relative(root);
        // The archive being written may sit inside the folder it packs.
        std::error_code same;
        // On a first packing archivePath does not exist yet; the comparison then fails, counts as
        // "not the same" and the file is kept.
        if (fs::equivalent(it->path(), archivePath, same)) continue;
        if (relative.filename().string().starts_with(".pack-")) continue;
        files.push_back(relative.generic_string());
    }
    if (ec) {
        Fail(error, "The folder " + root.string() + " cannot be read.");
        return false;
    }
    if (files.empty()) {
        Fail(error, "The folder " + root.string() + " holds no files to pack.");
        return false;
    }
    std::sort(files.begin(), files.end());

    const fs::path temporary = archivePath.parent_path() / (".pack-" + archivePath.filename().string());
    fs::remove(temporary, ec);
    int code = 0;
    // A plain pointer, because the ways out differ: a successful zip_close frees the handle, while
    // after a failure zip_discard has to.
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        Fail(error, "The archive " + archivePath.string() + " cannot be written.");
        return false;
    }
    for (const std::string& name : files) {
        // This only notes the file, from offset 0 to its end (-1). The content is read in
        // zip_close, so the files must stay in place until then.
        zip_source_t* source = zip_source_file(archive, (root / name).c_str(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // The archive takes over the source only when the add succeeds; after a failure it is
            // still ours to free.
            if (source) zip_source_free(source);
            Fail(error, "\"" + name + "\" could not be packed: " + zip_strerror(archive));
            zip_discard(archive);
            fs::remove(temporary, ec);
            return false;
        }
        zip_file_set_mtime(archive, zip_uint64_t(index), kPackedTime, 0);
        // The same form IsPlainEntry reads, with 0100644 in the upper 16 bits. A fixed mode keeps
        // the permissions on disk from changing the bytes.
        zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                         zip_uint32_t(S_IFREG | 0644) << 16);
    }
    // The packing itself happens here, so an unreadable file or a full disk can show up at this
    // point rather than in the loop.
    if (zip_close(archive) != 0) {
        Fail(error,
             "The archive " + archivePath.string() + " could not be finished: " + zip_strerror(archive));
        zip_discard(archive);
        fs::remove(temporary, ec);
        return false;
    }
    fs::rename(temporary, archivePath, ec);
    if (ec) {
        Fail(error, "The archive could not be put in place at " + archivePath.string() + ".");
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

// Atomic replacement of a file: readers see either the old content or the new, never a mix.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>

namespace {

void SetError(std::string* error, const std::filesystem::path& target, const std::string& reason) {
    if (error) *error = "Could not save \"" + target.string() + "\": " + reason + ".";
}

std::string ErrnoText(int err) {
    return std::strerror(err);
}

std::string TempPrefixFor(const std::filesystem::path& target) {
    return "." + target.filename().string() + ".tmp-";
}

// A name that no other writer (another process, another thread, an earlier crashed write)
// can be using: a hidden name beside the target, so the rename stays within one folder.
std::filesystem::path TempNameFor(const std::filesystem::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    std::string name = TempPrefixFor(target) + std::to_string(getpid()) + "-" +
                       std::to_string(counter.fetch_add(1)) + "-" +
                       std::to_string(salt ^ (attempt * 2654435761u));
    return target.parent_path() / name;
}

bool WriteAll(int fd, std::string_view content) {
    const char* p = content.data();
    size_t left = content.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// Makes the rename itself survive a power cut; a failure here leaves the new file in place,
// so it is not reported.
void SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error,
                         const std::function<bool()>& beforeRename) {
    if (target.empty() || !target.has_filename()) {
        SetError(error, target, "no file name was given");
        return false;
    }

    std::filesystem::path temp;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = TempNameFor(target, attempt);
        // 0666 lets the user's umask decide, as for any newly made file.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        SetError(error, target, ErrnoText(errno));
        return false;
    }

    auto fail = [&](const std::string& reason) {
        if (fd >= 0) ::close(fd);
        ::unlink(temp.c_str());
        SetError(error, target, reason);
        return false;
    };

    // A file the user made private stays private after it is replaced.
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        ::fchmod(fd, old.st_mode & 07777);
    }

    if (!WriteAll(fd, content)) return fail(ErrnoText(errno));
    if (::fsync(fd) != 0) return fail(ErrnoText(errno));
    int closeResult = ::close(fd);
    fd = -1;
    if (closeResult != 0) return fail(ErrnoText(errno));

    if (beforeRename && !beforeRename())
        return fail("the write was interrupted before the file was replaced");

    if (::rename(temp.c_str(), target.c_str()) != 0) return fail(ErrnoText(errno));
    SyncFolder(target.parent_path());
    return true;
}

void RemoveStaleTempFiles(const std::filesystem::path& target) {
    namespace fs = std::filesystem;
    if (!target.has_filename()) return;
    const std::string prefix = TempPrefixFor(target);
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) return;
    for (const fs::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        // The writer's process number follows the prefix; another copy of the game may be in
        // the middle of a write.
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        long pid = 0;
        const auto [end, parsed] = std::from_chars(rest.data(), rest.data() + rest.size(), pid);
        if (parsed != std::errc() || end == rest.data() + rest.size() || *end != '-' || pid <= 0) continue;
        const bool writerRuns =
            pid != getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        if (writerRuns) continue;
        if (!entry.is_regular_file(ec) || entry.is_symlink(ec)) continue;
        fs::remove(entry.path(), ec);
    }
}

std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& name,
                                const std::string& suffix, std::string* error) {
    namespace fs = std::filesystem;
    constexpr int kMostCopies = 100;
    const fs::path folder = file.parent_path();
    int lastErr = 0;
    for (int n = 1; n <= kMostCopies; ++n) {
        const fs::path candidate =
            folder / (n == 1 ? name + suffix : name + "." + std::to_string(n) + suffix);
        // A hard link is made only when the name is free, so an older copy is never replaced
        // even by another copy of the game doing the same.
        if (::link(file.c_str(), candidate.c_str()) == 0) {
            if (::unlink(file.c_str()) == 0) return candidate;
            lastErr = errno;
            ::unlink(candidate.c_str());
            break;
        }
        lastErr = errno;
        if (lastErr == EEXIST) continue;
        // File systems without hard links: a plain rename after checking the name is free.
        if (lastErr == EPERM || lastErr == EOPNOTSUPP || lastErr == EXDEV) {
            std::error_code ec;
            if (fs::exists(fs::symlink_status(candidate, ec))) continue;
            if (::rename(file.c_str(), candidate.c_str()) == 0) return candidate;
            lastErr = errno;
        }
        break;
    }
    if (error) *error = lastErr == EEXIST ? "too many earlier copies" : ErrnoText(lastErr);
    return {};
}

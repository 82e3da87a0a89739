// Atomic replacement of a file: readers see either the old content or the new, never a mix.
#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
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

// A name that no other writer (another process, another thread, an earlier crashed write)
// can be using: a hidden name beside the target, so the rename stays within one folder.
std::filesystem::path TempNameFor(const std::filesystem::path& target, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    static const unsigned salt = std::random_device{}();
    std::string name = "." + target.filename().string() + ".tmp-" + std::to_string(getpid()) + "-" +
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

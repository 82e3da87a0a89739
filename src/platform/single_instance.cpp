#include "platform/single_instance.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

constexpr const char* kLockName = "tambhearts.lock";
constexpr const char* kSocketName = "tambhearts.sock";
constexpr char kShowRequest = 'S';

bool SocketAddress(const std::filesystem::path& file, sockaddr_un& address) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    const std::string path = file.string();
    if (path.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return true;
}

}  // namespace

SingleInstance::SingleInstance(std::filesystem::path folder) : m_folder(std::move(folder)) {}

SingleInstance::~SingleInstance() {
    if (m_listener >= 0) {
        close(m_listener);
        std::error_code ec;
        std::filesystem::remove(m_folder / kSocketName, ec);
    }
    if (m_lock >= 0) close(m_lock);
}

std::filesystem::path SingleInstance::Folder(const std::filesystem::path& fallback) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime && std::filesystem::is_directory(runtime)) return runtime;
    return fallback;
}

bool SingleInstance::Acquire(std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    const std::filesystem::path lockFile = m_folder / kLockName;
    m_lock = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_lock < 0) {
        if (error) *error = "cannot open " + lockFile.string() + ": " + std::strerror(errno);
        return false;
    }
    // A record lock belongs to this process alone. A lock on the open file (flock) would be
    // shared with every child a library forks (the desktop bus starts its helper that way) and
    // would outlive a killed game for as long as such a child runs.
    struct flock whole {};
    whole.l_type = F_WRLCK;
    whole.l_whence = SEEK_SET;
    if (fcntl(m_lock, F_SETLK, &whole) != 0) {
        close(m_lock);
        m_lock = -1;
        return false;
    }
    // The lock is ours, so any socket left behind belongs to a copy that has ended.
    const std::filesystem::path socketFile = m_folder / kSocketName;
    std::filesystem::remove(socketFile, ec);
    sockaddr_un address;
    if (!SocketAddress(socketFile, address)) return true;  // a very long folder: no raising
    m_listener = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_listener >= 0 && (bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                            listen(m_listener, 4) != 0)) {
        close(m_listener);
        m_listener = -1;
    }
    return true;
}

bool SingleInstance::AskFirstToShow() const {
    sockaddr_un address;
    if (!SocketAddress(m_folder / kSocketName, address)) return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    const bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                      write(fd, &kShowRequest, 1) == 1;
    close(fd);
    return sent;
}

bool SingleInstance::TakeShowRequest() {
    if (m_listener < 0) return false;
    bool asked = false;
    for (;;) {
        const int client = accept4(m_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (client < 0) break;
        char request = 0;
        // The request is written before the connection closes; a client that sent nothing is ignored.
        for (int tries = 0; tries < 50 && read(client, &request, 1) < 0 && errno == EAGAIN; ++tries)
            usleep(1000);
        if (request == kShowRequest) asked = true;
        close(client);
    }
    return asked;
}

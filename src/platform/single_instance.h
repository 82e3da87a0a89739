// One copy of the game per user: the first start holds a lock that the system releases when the
// process ends, however it ends, and listens on a local socket; a second start finds the lock
// taken, asks the first copy to come to the front, and ends.
#pragma once

#include <filesystem>
#include <string>

class SingleInstance {
public:
    // Lock and socket live in the folder given (the session's runtime folder).
    explicit SingleInstance(std::filesystem::path folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // True when this is the only copy: the lock is ours and the socket listens. False when
    // another copy holds it (or the lock cannot be made: *error says why).
    bool Acquire(std::string* error = nullptr);
    // Asks the copy that holds the lock to come to the front; false when it cannot be reached.
    bool AskFirstToShow() const;
    // The first copy: a later start has asked it to show itself since the last call.
    bool TakeShowRequest();

    // Where the game keeps them: $XDG_RUNTIME_DIR, else the folder given.
    static std::filesystem::path Folder(const std::filesystem::path& fallback);

private:
    std::filesystem::path m_folder;
    int m_lock = -1;
    int m_listener = -1;
};

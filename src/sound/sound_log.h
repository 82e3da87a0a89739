// The sound error log in the user's folder: what could not be opened or played, and why. The
// player sees one message naming it; the details wait here.
#pragma once

#include <filesystem>
#include <string>

class GameFolders;

inline constexpr const char* kSoundLogName = "SoundErrors.txt";

class SoundLog {
public:
    explicit SoundLog(const GameFolders& folders) : m_folders(folders) {}
    // Appends one line; a log that cannot be written is let go (it is only a log).
    void Write(const std::string& line);
    // Where the log is (or would be) written.
    std::filesystem::path Path() const;

private:
    const GameFolders& m_folders;
};

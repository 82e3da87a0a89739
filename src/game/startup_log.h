// The start-up log: a line for each step of starting the program, each one appended and the file
// closed at once, so that after a start that crashed the file names the last step reached. It is
// begun afresh at every start and removed at every orderly shut-down; only a start that crashed
// leaves one behind.
#pragma once

#include <filesystem>
#include <string>

class GameFolders;

inline constexpr const char* kStartupLogName = "StartupLog.txt";

class StartupLog {
public:
    // The log lives in the user root; an empty file name keeps no log (a run that only looks).
    explicit StartupLog(std::filesystem::path file) : m_file(std::move(file)) {}
    static StartupLog InUserRoot(const GameFolders& folders);

    // Removes the log of the last start and writes the first line.
    void Begin(const std::string& firstLine);
    // Appends one line. A log that cannot be written is no reason to stop the program.
    void Write(const std::string& line) const;
    void Remove() const;

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

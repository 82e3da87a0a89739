/*
 * Holds the log as a path alone, with no stream kept open. When the user root gives no path, an
 * empty one takes its place and turns writing and removing into no-ops.
 */
#include "game/startup_log.h"

#include <fstream>

#include "platform/game_folders.h"

StartupLog StartupLog::InUserRoot(const GameFolders& folders) {
    std::string error;
    const auto file = folders.WritePath(kStartupLogName, &error);
    return StartupLog(file ? *file : std::filesystem::path());
}

void StartupLog::Begin(const std::string& firstLine) {
    Remove();
    Write(firstLine);
}

void StartupLog::Write(const std::string& line) const {
    if (m_file.empty()) return;
    std::ofstream out(m_file, std::ios::app);
    out << line << '\n';
}

void StartupLog::Remove() const {
    if (m_file.empty()) return;
    // The error_code form reports a failed removal here instead of throwing.
    std::error_code ec;
    std::filesystem::remove(m_file, ec);
}

// Appends lines to the sound error log.
#include "sound/sound_log.h"

#include <fstream>

#include "platform/game_folders.h"

void SoundLog::Write(const std::string& line) {
    const auto path = m_folders.WritePath(kSoundLogName);
    // With no place to write, the line is dropped. Otherwise the file is opened in append mode, so
    // earlier lines stay.
    if (!path) return;
    std::ofstream out(*path, std::ios::app);
    out << line << "\n";
}

std::filesystem::path SoundLog::Path() const {
    return m_folders.UserRoot() / kSoundLogName;
}

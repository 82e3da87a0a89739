// Spoken words for the sounds that greet and take leave, from the speech synthesiser installed
// with the build tools.
#pragma once

#include <filesystem>
#include <string>

#include "wave_file.h"

namespace assetgen {

// Speaks the text with the given pitch (0..99) and speed (words a minute) through espeak-ng,
// using scratch as its output file (removed afterwards). Throws when the synthesiser is missing
// or fails.
Samples Speak(const std::string& text, int pitch, int speed, const std::filesystem::path& scratch);

}  // namespace assetgen

// Mono 16-bit PCM WAV files: what the sounds are written as, and what the speech synthesiser
// hands back.
#pragma once

#include <filesystem>
#include <vector>

namespace assetgen {

using Samples = std::vector<float>;  // -1..1 at kSampleRate

// Writes the samples clipped to -1..1; throws when the file cannot be written.
void WriteWave(const std::filesystem::path& path, const Samples& samples);
// Reads a 16-bit PCM file at kSampleRate (the first channel of a stereo one); throws on
// anything else.
Samples ReadWave(const std::filesystem::path& path);

}  // namespace assetgen

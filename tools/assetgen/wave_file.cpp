// Mono 16-bit PCM WAV files.
#include "wave_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "audio_catalog.h"

namespace assetgen {

namespace {

// Converts between float samples and WAV bytes held in memory. WriteWave builds the whole file as
// a string with the little-endian Put helpers, then saves it in one go. ReadWave loads a file
// whole and walks its chunks with Get, needing the format chunk before the data.
void Put16(std::string& out, uint32_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char((v >> 8) & 0xff));
}

void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

// Starts from the highest byte, so bytes 34 12 give 0x1234. The bounds check turns a truncated
// header into an exception.
uint32_t Get(const std::string& in, size_t at, int bytes) {
    if (at + size_t(bytes) > in.size()) throw std::runtime_error("short WAV file");
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = v << 8 | uint8_t(in[at + size_t(i)]);
    return v;
}

}  // namespace

void WriteWave(const std::filesystem::path& path, const Samples& samples) {
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    std::string out;
    out += "RIFF";
    // Counts everything after this field: 4 bytes of WAVE, 24 of format chunk and 8 of data
    // header, plus the samples.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kSampleRate);
    Put32(out, kSampleRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (float s : samples) {
        const float clipped = std::clamp(s, -1.0f, 1.0f);
        // Full scale becomes 32767 either way; reading divides by 32768, so 1.0 comes back
        // slightly smaller.
        Put16(out, uint16_t(int16_t(std::lround(clipped * 32767.0f))));
    }
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(out.data(), std::streamsize(out.size())))
        throw std::runtime_error("cannot write " + path.string());
}

Samples ReadWave(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string in{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // A file that could not be opened reads as empty and is refused here too.
    if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0)
        throw std::runtime_error(path.string() + " is not a WAV file");
    size_t at = 12;
    int channels = 0;
    Samples samples;
    while (at + 8 <= in.size()) {
        const std::string id = in.substr(at, 4);
        const uint32_t size = Get(in, at + 4, 4);
        const size_t body = at + 8;
        if (id == "fmt ") {
            channels = int(Get(in, body + 2, 2));
            if (Get(in, body, 2) != 1 || Get(in, body + 4, 4) != uint32_t(kSampleRate) ||
                Get(in, body + 14, 2) != 16)
                throw std::runtime_error(path.string() + ": not 16-bit PCM at the sound rate");
        } else if (id == "data" && channels > 0) {
            // The synthesiser writing to a file may leave the size unset; take what is there.
            const size_t end = std::min(in.size(), size == 0 || size == 0xffffffff ? in.size() : body + size);
            // Steps by whole frames, keeping the first channel and ignoring an incomplete frame at
            // the end.
            for (size_t i = body; i + size_t(channels) * 2 <= end; i += size_t(channels) * 2)
                samples.push_back(float(int16_t(Get(in, i, 2))) / 32768.0f);
            return samples;
        }
        // Chunks are padded to even lengths: a size of 5 moves on 8 + 5 + 1 = 14 bytes.
        at = body + size + (size & 1);
    }
    throw std::runtime_error(path.string() + " holds no sound");
}

}  // namespace assetgen

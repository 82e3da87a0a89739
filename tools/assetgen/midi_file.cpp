// Encodes songs as Standard MIDI Files.
#include "midi_file.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <tuple>

namespace assetgen {

namespace {

// Turns a song into the bytes of a MIDI file and writes them out. EncodeMidi puts a header and a
// tempo track first, then collects each part's set-up and notes as events with absolute ticks.
// Track sorts those, converts them to the distances the format stores, and wraps them in a chunk.
// The order field settles what happens at one tick.
struct Event {
    int64_t tick;
    int order;  // at one tick: set-up first, then note offs, then note ons
    std::string bytes;
};

// Seven bits a byte, highest group first, with the top bit set on all but the last. 200 becomes 81
// 48 in hex; zero still gives one byte.
void PutVarLen(std::string& out, uint64_t v) {
    std::string rev;
    rev.push_back(char(v & 0x7f));
    while (v >>= 7)
        rev.push_back(char(0x80 | (v & 0x7f)));
    out.append(rev.rbegin(), rev.rend());
}

void PutBig(std::string& out, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i)
        out.push_back(char((v >> (8 * i)) & 0xff));
}

std::string Meta(int type, const std::string& data) {
    std::string e = {char(0xff), char(type)};
    PutVarLen(e, data.size());
    return e + data;
}

std::string Track(std::vector<Event> events) {
    // Offs sort before ons, so a key struck again at the tick where it ends is not silenced at
    // once. The stable sort keeps set-up events in the order given.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return std::tie(a.tick, a.order) < std::tie(b.tick, b.order);
    });
    std::string body;
    int64_t last = 0;
    for (const Event& e : events) {
        PutVarLen(body, uint64_t(e.tick - last));
        body += e.bytes;
        last = e.tick;
    }
    PutVarLen(body, 0);
    body += Meta(0x2f, "");
    std::string chunk = "MTrk";
    PutBig(chunk, uint32_t(body.size()), 4);
    return chunk + body;
}

std::string Channel(int status, int channel, int a, int b) {
    return {char(status | channel), char(a & 0x7f), char(b & 0x7f)};
}

}  // namespace

std::string EncodeMidi(const MidiSong& song) {
    std::string out = "MThd";
    PutBig(out, 6, 4);
    PutBig(out, 1, 2);
    PutBig(out, uint32_t(song.parts.size() + 1), 2);
    PutBig(out, kTicksPerBeat, 2);

    std::string tempo;
    // Microseconds per beat: 100 beats a minute gives 600000.
    PutBig(tempo, uint32_t(60000000 / song.beatsPerMinute), 3);
    const std::string meter = {char(song.beatsPerBar), 2, 24, 8};
    out += Track({{0, 0, Meta(0x03, song.title)}, {0, 0, Meta(0x58, meter)}, {0, 0, Meta(0x51, tempo)}});

    for (const MidiPart& part : song.parts) {
        std::vector<Event> events = {
            {0, 0, Meta(0x03, part.name)},
            {0, 0, std::string{char(0xc0 | part.channel), char(part.program)}},
            {0, 0, Channel(0xb0, part.channel, 7, part.volume)},
            {0, 0, Channel(0xb0, part.channel, 10, part.pan)},
            {0, 0, Channel(0xb0, part.channel, 91, part.reverb)},
        };
        for (const MidiNote& n : part.notes) {
            if (n.key < 0 || n.key > 127 || n.length <= 0)
                throw std::runtime_error(part.name + ": a note out of range");
            // The clamp stops at 1 because a note-on with velocity 0 means a note-off.
            events.push_back(
                {n.start, 2, Channel(0x90, part.channel, n.key, std::clamp(n.velocity, 1, 127))});
            events.push_back({n.start + n.length, 1, Channel(0x80, part.channel, n.key, 64)});
        }
        out += Track(std::move(events));
    }
    return out;
}

void WriteMidi(const std::filesystem::path& path, const MidiSong& song) {
    // Encoding comes first, so a bad note throws before any folder or file is touched.
    const std::string bytes = EncodeMidi(song);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    if (!file.write(bytes.data(), std::streamsize(bytes.size())))
        throw std::runtime_error("cannot write " + path.string());
}

}  // namespace assetgen

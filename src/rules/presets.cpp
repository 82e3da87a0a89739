/*
 * Reads presets from lines of text and cleans single fields so that they fit such a line. The
 * cleaning is one-way: a bar turned into a comma is not turned back by ParsePresets.
 */
#include "rules/presets.h"

#include <utility>

std::string CleanPresetField(std::string_view text, bool isName) {
    std::string out;
    for (char c : text) {
        if (c == '|') {
            out += ',';
        } else if (c == '\r' || c == '\n') {
            continue;
        } else if (isName && (c == ' ' || c == '`')) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<Preset> ParsePresets(std::string_view lines) {
    std::vector<Preset> presets;
    while (!lines.empty()) {
        const size_t end = lines.find('\n');
        std::string_view line = lines.substr(0, end);
        lines = end == std::string_view::npos ? std::string_view() : lines.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty()) continue;
        const size_t bar1 = line.find('|');
        const size_t bar2 = bar1 == std::string_view::npos ? bar1 : line.find('|', bar1 + 1);
        Preset preset;
        preset.name = std::string(line.substr(0, bar1));
        // Without a second bar the length is still huge and substr stops at the line's end, so
        // "A|B" gives the description "B" and empty options.
        if (bar1 != std::string_view::npos) preset.desc = std::string(line.substr(bar1 + 1, bar2 - bar1 - 1));
        // Only the first two bars divide the line; later ones stay in the options.
        if (bar2 != std::string_view::npos) preset.opts = std::string(line.substr(bar2 + 1));
        presets.push_back(std::move(preset));
    }
    return presets;
}

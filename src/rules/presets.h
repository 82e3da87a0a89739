// Rule presets as text: one preset a line, its name, "|", its description, "|", its options.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Preset {
    std::string name;
    std::string desc;
    std::string opts;
};

// The presets of the lines, in order; empty lines are skipped and CR LF line ends accepted.
std::vector<Preset> ParsePresets(std::string_view lines);
// A preset field may hold neither the field mark, nor a line break (it would start another
// preset), nor, in a name, a blank or the backtick that separates the names of a names list.
std::string CleanPresetField(std::string_view text, bool isName);

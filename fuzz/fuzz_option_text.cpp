// Option strings, presets and their numbers come from saved games, settings and players' own
// presets. The helpers that take them apart must keep every promise their header makes for any
// text: fields that put back together give the text again, numbers that stay in range, and cuts
// that never split a character.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/text_file.h"
#include "rules/option_text.h"
#include "rules/presets.h"

namespace {

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Characters as LeftChars counts them: a byte that does not continue a character starts one,
// and so does the very first byte, whatever it is.
size_t CharCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || !IsContinuationByte(text[i])) ++count;
    return count;
}

void CheckTokens(std::string_view text) {
    for (std::string_view separator : {",", ":", "`", "|", "^^"}) {
        std::string joined;
        int position = 0;
        size_t calls = 0;
        do {
            if (calls++ > 0) joined += separator;
            joined += NextToken(text, separator, 0, position);
            // Every call moves past a separator, so the loop cannot outrun the text.
            FUZZ_CHECK(calls <= text.size() + 2);
        } while (position > 0);
        FUZZ_CHECK(joined == text);
    }
    int position = 0;
    FUZZ_CHECK(NextToken(text, "", 0, position) == text);
    FUZZ_CHECK(position == 0);
    position = -2;
    FUZZ_CHECK(NextToken(text, ",", 0, position).empty());

    // An explicit start reads from there to the next separator.
    for (int start : {1, 2, 7, static_cast<int>(text.size())}) {
        if (start < 1) continue;
        position = 0;
        const std::string token = NextToken(text, ",", start, position);
        const std::string_view from = static_cast<size_t>(start) <= text.size() ? text.substr(start - 1) : "";
        FUZZ_CHECK(token == from.substr(0, from.find(',')));
    }
}

void CheckNumbers(std::string_view text) {
    const double value = LeadingNumber(text);
    FUZZ_CHECK(std::isfinite(value));
    const std::string_view trimmed = text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
    if (trimmed.starts_with('-')) FUZZ_CHECK(value <= 0);
    if (!trimmed.starts_with('-')) FUZZ_CHECK(value >= 0);

    FUZZ_CHECK(OptionNumber(text) >= INT16_MIN);
    for (auto [lo, hi] : {std::pair{0, 8}, {-5, 5}, {1, 1}, {-26, 26}, {0, INT16_MAX}}) {
        const int16_t n = OptionNumber(text, lo, hi);
        FUZZ_CHECK(n >= lo && n <= hi);
    }

    // Written out and read back, a value keeps its four decimals.
    const std::string written = FormatOptionFloat(value);
    FUZZ_CHECK(!written.empty());
    FUZZ_CHECK(written.find_first_not_of("-0123456789.") == std::string::npos);
    FUZZ_CHECK(written != "-0" && written.back() != '.');
    if (written.find('.') != std::string::npos) FUZZ_CHECK(written.back() != '0');
    FUZZ_CHECK(std::fabs(LeadingNumber(written) - value) <= 1e-4 + std::fabs(value) * 1e-12);
}

void CheckEntries(std::string_view text) {
    const OptionEntry entry = SplitOptionEntry(text);
    FUZZ_CHECK(entry.key.find(':') == std::string_view::npos);
    if (entry.hasColon) {
        FUZZ_CHECK(std::string(entry.key) + ":" + std::string(entry.value) == text);
    } else {
        FUZZ_CHECK(entry.key == text && entry.value.empty());
    }

    const bool yes = IsTrueText(text);
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    const bool listed =
        text == "y" || text == "Y" || text == "-1" || text == "T" || text == "t" || lower == "true";
    FUZZ_CHECK(yes == listed);

    FUZZ_CHECK(ReplaceAllText(text, "", "x") == text);
    const std::string noCommas = ReplaceAllText(text, ",", ";");
    FUZZ_CHECK(noCommas.size() == text.size() && noCommas.find(',') == std::string::npos);
    const std::string_view piece = text.substr(0, 2);
    FUZZ_CHECK(ReplaceAllText(text, piece, piece) == text);
}

void CheckLeftChars(std::string_view text) {
    for (size_t count : {size_t{0}, size_t{1}, size_t{10}, size_t{45}, text.size() / 2}) {
        const std::string left = LeftChars(text, count);
        FUZZ_CHECK(text.starts_with(left));
        FUZZ_CHECK(CharCount(left) <= count);
        // As long as it can be: it stops only at the count or at the end, never inside a
        // character.
        if (left.size() < text.size()) {
            FUZZ_CHECK(CharCount(left) == count);
            FUZZ_CHECK(left.empty() || !IsContinuationByte(text[left.size()]));
        }
        if (IsValidUtf8(text)) FUZZ_CHECK(IsValidUtf8(left));
    }
}

void CheckPresets(std::string_view text) {
    const std::vector<Preset> presets = ParsePresets(text);
    FUZZ_CHECK(presets.size() <= SplitLines(text).size());
    for (const Preset& preset : presets) {
        FUZZ_CHECK(preset.name.find_first_of("|\n") == std::string::npos);
        FUZZ_CHECK(preset.desc.find_first_of("|\n") == std::string::npos);
        FUZZ_CHECK(preset.opts.find('\n') == std::string::npos);
        // Empty lines are skipped: a preset with nothing in it came from a line of bars.
        if (preset.name.empty() && preset.desc.empty() && preset.opts.empty())
            FUZZ_CHECK(text.find('|') != std::string::npos);
    }

    // A preset saved from cleaned fields comes back as those fields, however many lines hold it.
    const size_t third = text.size() / 3;
    const std::string name = CleanPresetField(text.substr(0, third), true);
    const std::string desc = CleanPresetField(text.substr(third, third), false);
    const std::string opts = CleanPresetField(text.substr(2 * third), false);
    FUZZ_CHECK(name.find_first_of("|\r\n `") == std::string::npos);
    FUZZ_CHECK(desc.find_first_of("|\r\n") == std::string::npos);
    FUZZ_CHECK(opts.find_first_of("|\r\n") == std::string::npos);
    const std::string line = name + "|" + desc + "|" + opts;
    const std::vector<Preset> saved = ParsePresets(line + "\r\n" + line + "\n");
    FUZZ_CHECK(saved.size() == 2);
    for (const Preset& preset : saved)
        FUZZ_CHECK(preset.name == name && preset.desc == desc && preset.opts == opts);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    CheckTokens(text);
    CheckNumbers(text);
    CheckEntries(text);
    CheckLeftChars(text);
    CheckPresets(text);
    return 0;
}

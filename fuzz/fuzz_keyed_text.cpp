// Personality and taunt files are plain text that players and skin makers edit. Any text and any
// key read without a crash; keys compare without regard to case, the first matching line wins,
// and what comes back has its line-break marks and game-name marks already replaced.
#include <cstddef>
#include <cstdint>
#include <string>

#include "ai/keyed_text.h"
#include "fuzz_support.h"
#include "game/roster_forms.h"
#include "platform/text_file.h"

namespace {

std::string FlippedCase(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}

void CheckKey(std::string_view text, std::string_view key) {
    const std::string value = KeyedTextValue(text, key);
    if (key.empty()) FUZZ_CHECK(value.empty());
    FUZZ_CHECK(KeyedTextValue(text, FlippedCase(key)) == value);
    if (key.empty() || key.back() == '*') return;
    FUZZ_CHECK(value.find('|') == std::string::npos);
    FUZZ_CHECK(value.find("<GAME>") == std::string::npos);
    FUZZ_CHECK(value.find("<LGAME>") == std::string::npos);

    // A line for the key put first is the one that counts, read as it reads on its own.
    if (key.find_first_of("\r\n") != std::string_view::npos) return;
    const std::string_view line = text.substr(0, text.find_first_of("\r\n"));
    if (line == "START BLOCK") return;
    const std::string first = std::string(key) + "=" + std::string(line) + "\n" + std::string(text);
    FUZZ_CHECK(KeyedTextValue(first, key) == KeyedTextValue("Key=" + std::string(line), "Key"));
}

size_t CharCount(std::string_view text) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i)
        if (i == 0 || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) ++count;
    return count;
}

// A typed name as stored: trimmed, at most ten characters, only its first two blanks made "_".
void CheckPersonalityName(std::string_view typed) {
    const std::string name = CleanPersonalityName(typed);
    FUZZ_CHECK(CharCount(name) <= 10);
    FUZZ_CHECK(!name.starts_with(' '));
    std::string_view trimmed = typed;
    trimmed.remove_prefix(std::min(trimmed.find_first_not_of(' '), trimmed.size()));
    FUZZ_CHECK(name.size() <= trimmed.size());
    int madeUnderscore = 0;
    int blanksLeft = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name[i] == trimmed[i]) {
            if (name[i] == ' ') ++blanksLeft;
            continue;
        }
        FUZZ_CHECK(trimmed[i] == ' ' && name[i] == '_');
        FUZZ_CHECK(blanksLeft == 0);  // the first blanks are the ones replaced
        ++madeUnderscore;
    }
    FUZZ_CHECK(madeUnderscore <= 2);
    if (madeUnderscore < 2) FUZZ_CHECK(blanksLeft == 0);
    if (IsValidUtf8(typed)) FUZZ_CHECK(IsValidUtf8(name));
}

}  // namespace

// The first line is the key, the rest the file's text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input = InputText(data, size);
    const size_t end = input.find('\n');
    const std::string_view key = input.substr(0, end);
    const std::string_view text = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
    CheckKey(text, key);
    CheckKey(input, key);
    CheckKey(text, std::string(key) + "*");
    CheckPersonalityName(key);
    CheckPersonalityName(input);
    return 0;
}

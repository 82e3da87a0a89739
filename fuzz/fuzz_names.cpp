// Names from outside (profile names, option values, preset names, archive entries, card names
// in saved games) are what could lead a file write out of the game's folders or break a list
// apart. Each check keeps the promise its header makes, for any bytes.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "fuzz_support.h"
#include "model/players.h"
#include "platform/game_folders.h"
#include "rules/presets.h"

namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool HasControlCharacter(std::string_view name) {
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7F) return true;
        // U+0080..U+009F, written in UTF-8.
        if (c == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F) return true;
        }
    }
    return false;
}

void CheckComponent(std::string_view name) {
    if (!IsSafeNameComponent(name)) return;
    FUZZ_CHECK(!name.empty());
    FUZZ_CHECK(name != "." && name != "..");
    FUZZ_CHECK(name.find_first_of("/\\") == std::string_view::npos);
    FUZZ_CHECK(!HasControlCharacter(name));
    FUZZ_CHECK(!(name.size() >= 2 && IsAsciiLetter(name[0]) && name[1] == ':'));
    // A safe component is a game name of its own, split into nothing but itself.
    const std::optional<std::vector<std::string>> parts = SplitGameName(name);
    FUZZ_CHECK(parts && parts->size() == 1 && (*parts)[0] == name);
}

void CheckGameName(std::string_view name) {
    const std::string slashed = SlashedGameName(name);
    FUZZ_CHECK(slashed.find('\\') == std::string::npos);
    FUZZ_CHECK(slashed.size() == name.size() ||
               (name.starts_with('\\') && slashed.size() + 1 == name.size()));
    FUZZ_CHECK(SlashedGameName(slashed) == slashed);

    std::string error;
    const std::optional<std::vector<std::string>> parts = SplitGameName(name, &error);
    if (!parts) {
        FUZZ_CHECK(!error.empty());
        return;
    }
    // Nothing accepted climbs out of the game's folders or names a place outside them.
    FUZZ_CHECK(!name.empty() && !name.starts_with('/'));
    std::string joined;
    for (const std::string& part : *parts) {
        FUZZ_CHECK(IsSafeNameComponent(part));
        joined = GamePath(joined, part);
    }
    std::string expected = slashed;
    if (expected.ends_with('/')) expected.pop_back();
    FUZZ_CHECK(joined == expected);
}

void CheckPresetField(std::string_view text) {
    for (bool isName : {false, true}) {
        const std::string field = CleanPresetField(text, isName);
        FUZZ_CHECK(field.size() <= text.size());
        FUZZ_CHECK(field.find_first_of("|\r\n") == std::string::npos);
        if (isName) FUZZ_CHECK(field.find_first_of(" `") == std::string::npos);
        FUZZ_CHECK(CleanPresetField(field, isName) == field);
    }
}

void CheckCardName(std::string_view text) {
    const Card card = ParseCardName(text);
    if (card == kNoCard) return;
    FUZZ_CHECK(card >= 0 && card <= kHighJoker);
    FUZZ_CHECK(text.size() == 2);
    // Only a card's own name parses to it.
    FUZZ_CHECK(CardName(card) == text);
    FUZZ_CHECK(CardValue(CardSuit(card), CardRank(card)) == card || card >= kLowJoker);
}

// A profile name becomes part of file and settings names, whatever route it came in by.
void CheckProfileName(std::string_view text) {
    const std::string name = ProfileName(text);
    FUZZ_CHECK(IsSafeNameComponent(name));
    FUZZ_CHECK(name.size() <= size_t(kNameLength));
    FUZZ_CHECK(name == MakeNameSafe(name));
    FUZZ_CHECK(ProfileName(name) == name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    CheckComponent(text);
    CheckGameName(text);
    CheckPresetField(text);
    CheckCardName(text);
    CheckProfileName(text);
    // Names usually come inside a list: each line is a name of its own.
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        CheckComponent(line);
        CheckGameName(line);
        CheckCardName(line);
        start = end + 1;
    }
    return 0;
}

// Rule presets: the built-in ones and the player's own, kept in the settings store as lines of
// name, "|", description, "|", options.
#include <charconv>
#include <string>

#include "game/game.h"
#include "game/host.h"
#include "game/options.h"
#include "platform/settings_store.h"
#include "rules/option_text.h"
#include "rules/presets.h"
#include "rules/scorecard.h"

// Built-in presets come first, then the player's own. That order matters: the lookups by name
// below stop at the first match, so a built-in preset hides a custom one of the same name, and
// GetNextPresetName steps through the list in this order. Both texts are parsed afresh on each
// call, so no parsed list has to be kept in step with them.
std::vector<Preset> Options::AllPresets() const {
    std::vector<Preset> presets = ParsePresets(m_builtinPresets);
    for (Preset& custom : ParsePresets(m_customPresets))
        presets.push_back(std::move(custom));
    return presets;
}

// The comparison is exact, case included.
bool Options::IsBuiltinName(std::string_view name) const {
    for (const Preset& preset : ParsePresets(m_builtinPresets))
        if (preset.name == name) return true;
    return false;
}

// A backquote opens the list and closes each name, as in "`A`B`", so a search for a name with its
// backquotes cannot match part of a longer name. GenerateDefaultPresetName relies on this. With no
// presets the answer is a single "`".
std::string Options::GetPresetNames(bool includeCustom) const {
    std::string names = "`";
    for (const Preset& preset : ParsePresets(m_builtinPresets))
        names += preset.name + "`";
    if (includeCustom) {
        for (const Preset& preset : ParsePresets(m_customPresets))
            names += preset.name + "`";
    }
    return names;
}

// An unknown name and a preset without options both give "", which callers take as nothing to
// apply.
std::string Options::GetPresetOpts(std::string_view name) const {
    for (const Preset& preset : AllPresets())
        if (preset.name == name) return preset.opts;
    return "";
}

std::string Options::GetPresetDesc(std::string_view name) const {
    for (const Preset& preset : AllPresets()) {
        if (preset.name == name) return preset.desc.empty() ? GenerateDefaultPresetDesc() : preset.desc;
    }
    return GenerateDefaultPresetDesc();
}

// Finds the preset by its options, not by a remembered name: the current options lose their
// "Custom Online: " prefix, pass through GetDefaultPlus and must then equal the stored text
// exactly. Without a match the cached name stays as it was, and GenerateDefaultPresetName builds
// on it.
std::string Options::GetCurPresetName() {
    std::string current = GetCustomOptsString();
    current = GetDefaultPlus(ReplaceAllText(current, "Custom Online: ", ""));
    for (const Preset& preset : AllPresets()) {
        // The first line of a name is the one that counts, as in GetPresetOpts.
        if (GetPresetOpts(preset.name) == current) {
            m_cachedPresetName = preset.name;
            return preset.name;
        }
    }
    return "";
}

// Wraps round at the end: with three presets, the one at index 2 leads to (2 + 1) % 3 = 0. An
// empty or unknown name starts at the first.
std::string Options::GetNextPresetName(std::string_view curPreset) const {
    const std::vector<Preset> presets = AllPresets();
    if (presets.empty()) return "";
    for (size_t i = 0; i < presets.size(); ++i) {
        if (!curPreset.empty() && presets[i].name == curPreset) return presets[(i + 1) % presets.size()].name;
    }
    return presets.front().name;
}

void Options::SetGameToPreset(std::string_view name) {
    const std::string opts = GetPresetOpts(name);
    if (opts.empty()) return;
    SetOptsString(opts);
    m_cachedPresetName = std::string(name);
}

bool Options::SavePreset(std::string_view name, std::string_view desc, std::string_view opts) {
    // Cleaned before the checks, so a name that only becomes empty or equal to a built-in one by
    // cleaning is refused too.
    const std::string cleanName = CleanPresetField(name, true);
    if (cleanName.empty() || IsBuiltinName(cleanName)) return false;
    const std::string line =
        cleanName + "|" + CleanPresetField(desc, false) + "|" + CleanPresetField(opts, false) + "\r\n";

    // An existing preset of that name is replaced in place, found by its name (its stored
    // description may be empty, so the line cannot be rebuilt from what GetPresetDesc answers).
    std::string lines;
    bool replaced = false;
    for (const Preset& preset : ParsePresets(m_customPresets)) {
        if (!replaced && preset.name == cleanName) {
            lines += line;
            replaced = true;
        } else {
            lines += preset.name + "|" + preset.desc + "|" + preset.opts + "\r\n";
        }
    }
    if (!replaced) lines += line;
    m_customPresets = lines;
    m_cachedPresetName = cleanName;
    m_game.GetHost().Settings().Set("Game Options", "Custom Presets", m_customPresets);
    return true;
}

// Proposes a free name by counting on from the cached one: "House9" splits into "House" and 9, and
// when "House9" is taken the next try is "House10". A name without a number is tried bare first,
// then with 1, 2 and so on.
std::string Options::GenerateDefaultPresetName() const {
    std::string base = m_cachedPresetName;
    uint64_t counter = 0;
    if (base.size() < 2) {
        base = "Custom";
    } else {
        size_t digits = base.size();
        // Stops at the first character so the base never becomes empty: "123" splits into "1" and
        // 23.
        while (digits > 1 && base[digits - 1] >= '0' && base[digits - 1] <= '9')
            --digits;
        if (digits < base.size()) {
            const char* first = base.data() + digits;
            const auto [end, ec] = std::from_chars(first, base.data() + base.size(), counter);
            if (ec == std::errc()) {
                base.resize(digits);
            } else {
                counter = 0;  // a run too long to count stays part of the name
            }
        }
    }
    const std::string names = GetPresetNames(true);
    for (;;) {
        const std::string candidate = counter == 0 ? base : base + std::to_string(counter);
        if (names.find("`" + candidate + "`") == std::string::npos) return candidate;
        ++counter;
    }
}

std::string Options::GenerateDefaultPresetDesc() const {
    const Scorecard& score = m_game.Scorecard();
    std::string desc = std::to_string(score.m_gameEndScore) + "p " + score.GetVariationNameString();
    if (score.m_leadHeartsBeforeQS) desc += " QS not forced";
    return desc;
}

void Options::UpdateGameVarButton(bool toggle) {
    std::string name = GetCurPresetName();
    if (name.empty()) name = GenerateDefaultPresetName();
    if (toggle) {
        // A generated name is not in the list, so toggling from rules that match no preset goes to
        // the first preset.
        name = GetNextPresetName(name);
        if (!name.empty()) m_cachedPresetName = name;
    }
    const std::string desc = GetPresetDesc(name);
    m_gameItems[0] = LeftChars("Preset:" + name + (desc.empty() ? "" : " - " + desc), 45);
    const std::string opts = GetPresetOpts(name);
    if (!opts.empty()) SetOptsString(opts);
    // Without preset options the rules stay as the dialog shows them; the dialog applies its own
    // choices and refreshes itself after this call.
}

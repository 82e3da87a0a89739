/*
 * Keeps the table of computer personalities, each a name and four traits, and answers for them by
 * number, by name and by seat. LoadPersonalities fills m_roster from the shipped defaults and the
 * profile's stored keys, and SavePersonalities writes it back. The name lookups don't read
 * m_roster: they search m_names, which RebuildNames derives from the roster, the active skin and
 * the plugins, so a changed name or skin is found only after a rebuild. The Champion has no place
 * in the table and is answered from constants before a number is checked. ApplySeatValue and
 * SeatValue turn a seated player into option text and back, changing traits on the way in.
 */
#include "ai/roster.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <unordered_set>

#include "ai/ai_context.h"
#include "ai/keyed_text.h"
#include "ai/toolkit.h"
#include "model/players.h"
#include "platform/ascii.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "rules/option_text.h"

namespace fs = std::filesystem;

namespace {

// Lower case, because they are compared with the folded form of a name.
constexpr const char* kPictureExtensions[] = {".gif", ".jpg", ".bmp", ".png"};

// The personality number a stored or typed trait text stands for; text that is no number is 0.
int16_t TraitNumber(std::string_view text) {
    return OptionNumber(text);
}

// The personality a seat value numbers, the fraction cut off; kNone for any number that is
// none. The value may be typed or come from a saved option string, so it can be any size.
int16_t NumberedPersonality(std::string_view text) {
    // The range is checked while the value is still a double, since casting one that doesn't fit
    // int16_t is undefined. 3.9 is cut to 3, and -0.5 is cut to negative zero, which still passes
    // as 0.
    const double number = std::trunc(LeadingNumber(text));
    return number >= 0 && number < kPersonalities ? int16_t(number) : kNone;
}

}  // namespace

// A name that is already a usable file name comes back unchanged; otherwise each byte outside the
// kept set becomes an underscore, so "a/b" gives "a_b". Different names can therefore share one
// stem. The result is tested once more at the end, with "_" as the last resort.
std::string SafeFileStem(std::string_view name) {
    if (IsSafeNameComponent(name)) return std::string(name);
    std::string out;
    for (char c : name) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes above
        // 127.
        const auto u = static_cast<unsigned char>(c);
        const bool keep = std::isalnum(u) || c == '_' || c == '-' || c == ' ' || c == '.';
        out += keep ? c : '_';
    }
    if (out.size() >= 2 && out[1] == ':') out[1] = '_';
    if (out.empty() || out == "." || out == "..") out = "_";
    return IsSafeNameComponent(out) ? out : "_";
}

// m_created is set last so that the reset in here neither rebuilds nor saves; the one rebuild
// follows explicitly. That rebuild already reads the game's settings and folders, so both must be
// usable when a Roster is constructed.
Roster::Roster(const AiContext& game) : m_game(game) {
    ResetPersonalities(false, kNone);
    RebuildNames();
    m_created = true;
}

// kNone resets every personality, a valid number just that one, and any other number does nothing.
// With justSkillLevels the names survive, so m_names stays correct and the method returns before
// rebuilding or saving. Resetting a single personality rebuilds the names but leaves saving to the
// caller.
void Roster::ResetPersonalities(bool justSkillLevels, int16_t personality) {
    const bool all = personality == kNone;
    if (!all && !ValidPersonality(personality)) return;
    for (int p = 0; p < kPersonalities; ++p) {
        if (!all && p != personality) continue;
        const BotPersonality fresh = DefaultPersonalityOf(p);
        const std::string name = m_roster[size_t(p)].Name;
        m_roster[size_t(p)] = fresh;
        if (justSkillLevels) m_roster[size_t(p)].Name = name;
    }
    if (justSkillLevels) return;
    // Names went back: lookups by name must find the default names again at once.
    if (m_created) RebuildNames();
    if (all && m_created) SavePersonalities();
}

std::string Roster::GetName(int personality) const {
    if (personality == kPersonalityChampion) return kChampion.name;
    return ValidPersonality(personality) ? m_roster[size_t(personality)].Name : std::string();
}

// A number that is neither the Champion nor in the table reads as 0 for every trait, the same as a
// real trait of 0.
int16_t Roster::GetTrait(int personality, Trait t) const {
    if (personality == kPersonalityChampion) {
        switch (t) {
            case Trait::Skill:
                return kChampion.skill;
            case Trait::Memory:
                return kChampion.memory;
            case Trait::Predict:
                return kChampion.predict;
            case Trait::Aggress:
                return kChampion.aggress;
        }
    }
    return ValidPersonality(personality) ? m_roster[size_t(personality)].Get(t) : int16_t(0);
}

// Changes only m_roster. FindPerson and the cached name text keep the old name until RebuildNames
// runs, for instance through GetAvailableBotNames(true), and nothing is stored until
// SavePersonalities.
void Roster::SetName(int personality, std::string_view name) {
    if (ValidPersonality(personality)) m_roster[size_t(personality)].Name = std::string(name);
}

void Roster::SetTrait(int personality, Trait t, int16_t v) {
    if (ValidPersonality(personality)) m_roster[size_t(personality)].Set(t, v);
}

std::string Roster::GetCurrentBotNames() const {
    std::string text;
    for (const BotPersonality& p : m_roster)
        text += p.Name + ",";
    return text;
}

// Looks at names alone; changed traits don't count here.
bool Roster::AreBotsCustomized() const {
    for (int p = 0; p < kPersonalities; ++p)
        if (m_roster[size_t(p)].Name != kDefaultRoster[size_t(p)].name) return true;
    return false;
}

// Answers the text cached by the last rebuild. Pass true after a name, the skin or a plugin folder
// has changed. Every entry ends in a comma, the last one too, and a skin's absent names show up as
// empty entries.
std::string Roster::GetAvailableBotNames(bool forceUpdate) {
    if (forceUpdate) RebuildNames();
    return m_namesText;
}

// All the ways the setting can say "no skin" become an empty string, so callers need only test for
// empty.
std::string Roster::ActiveSkin() const {
    const std::string skin = m_game.Settings().Get("Skin", "Current", "<none>");
    if (skin == "<none>" || skin == "<default>" || skin.empty()) return "";
    return skin;
}

// Lists the plugin folders that have a Pers.txt, walking the user root before the data root. Names
// are compared without regard to case, so a folder present in both roots is listed once, spelled
// as it was met first.
std::vector<std::string> Roster::PlayerPlugins() const {
    const GameFolders& folders = m_game.Folders();
    std::vector<std::string> plugins;
    std::unordered_set<std::string> seen;
    for (const fs::path& root : {folders.UserRoot(), folders.DataRoot()}) {
        const std::optional<fs::path> dir = GameFolders(root, {}).Find(kPluginsFolder);
        if (!dir) continue;
        std::error_code ec;
        // The error_code overloads keep a missing or unreadable folder from throwing: the walk of
        // that root ends and the names gathered so far stay.
        for (fs::directory_iterator it(*dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::error_code typeEc;
            if (!it->is_directory(typeEc)) continue;
            const std::string name = it->path().filename().string();
            if (!IsSafeNameComponent(name) || !seen.insert(FoldedAscii(name)).second) continue;
            // Asked of the whole folder set, not just the root being walked, so a folder of the
            // same name in the second root needs no check of its own.
            if (folders.Find(GamePath(GamePath(kPluginsFolder, name), "Pers.txt"))) plugins.push_back(name);
        }
    }
    // Directory order is unspecified. Sorting fixes which plugin comes first wherever several
    // supply the same name or picture.
    std::sort(plugins.begin(), plugins.end(),
              [](const std::string& a, const std::string& b) { return FoldedAscii(a) < FoldedAscii(b); });
    return plugins;
}

// The first plugin in sorted order whose Pers.txt has exactly this name, case included. The empty
// name is turned away first because it would match a file that leaves one of its names blank.
std::string Roster::PluginNaming(std::string_view name) const {
    if (name.empty()) return "";
    for (const std::string& plugin : PlayerPlugins()) {
        const std::optional<fs::path> file =
            m_game.Folders().Find(GamePath(GamePath(kPluginsFolder, plugin), "Pers.txt"));
        if (!file) continue;
        for (int n = 0; n < kPersonalities; ++n)
            if (KeyedFileValue(*file, "Name" + std::to_string(n)) == name) return plugin;
    }
    return "";
}

// The order of the sections matters: FindPerson takes the first match, so a roster name wins over
// the same name in a skin, and a skin's over a plugin's. The skin section exists only while a skin
// is active, but then it always has kPersonalities entries, blank ones if its file can't be found.
void Roster::RebuildNames() {
    const GameFolders& folders = m_game.Folders();
    m_names.clear();
    for (const BotPersonality& p : m_roster)
        m_names.push_back(p.Name);

    const std::string skin = ActiveSkin();
    if (!skin.empty()) {
        // Absent names keep their places, so entry 8 + n is always personality n.
        std::optional<fs::path> file;
        if (IsSafeNameComponent(skin))
            file = folders.Find(GamePath(GamePath(kSkinsFolder, skin), "Pers.txt"));
        for (int n = 0; n < kPersonalities; ++n)
            m_names.push_back(file ? KeyedFileValue(*file, "Name" + std::to_string(n)) : std::string());
    }
    for (const std::string& plugin : PlayerPlugins()) {
        const std::optional<fs::path> file =
            folders.Find(GamePath(GamePath(kPluginsFolder, plugin), "Pers.txt"));
        if (!file) continue;
        for (int n = 0; n < kPersonalities; ++n) {
            std::string name = KeyedFileValue(*file, "Name" + std::to_string(n));
            if (!name.empty()) m_names.push_back(std::move(name));
        }
    }

    m_namesText.clear();
    for (const std::string& name : m_names)
        m_namesText += name + ",";
}

// The roster's names fill the first kPersonalities entries and an active skin's the next, so the
// remainder maps both to the same personality: with eight of them, entry 3 and entry 11 both
// answer 3. The empty name must be refused first, or it would match a skin's blank placeholder.
int16_t Roster::FindPerson(std::string_view name) const {
    if (name.empty()) return kNone;
    if (name == kChampion.name) return kPersonalityChampion;
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name) return int16_t(i % kPersonalities);
    return kNone;
}

// A seated name that no list knows plays by m_helpStyle.
int16_t Roster::GetPers(Seat seat) const {
    const int16_t p = FindPerson(m_game.Players().GetName(seat));
    return p != kNone ? p : m_game.Roster().m_helpStyle;
}

// Reads the skin section of m_names by position, so the names must have been rebuilt since the
// skin setting last changed. Without a skin the same index lands on a plugin's name or past the
// end, which is why ActiveSkin is tested first.
std::string Roster::GetSkinnedName(int personality) const {
    if (personality == kPersonalityChampion) return kChampion.name;
    if (!ValidPersonality(personality)) return "";
    const size_t at = size_t(personality) + kPersonalities;
    // A skin that names nobody for this place leaves the roster's name showing.
    if (ActiveSkin().empty() || at >= m_names.size() || m_names[at].empty()) return GetName(personality);
    return m_names[at];
}

std::string Roster::GetOriginalName(int personality) const {
    if (personality == kPersonalityChampion) return kChampion.name;
    return ValidPersonality(personality) ? kDefaultRoster[size_t(personality)].name : "";
}

// With builtinsOnly the shipped names decide, whatever the player has renamed. Otherwise the
// roster section of m_names decides, as of the last rebuild, and a name found only in a skin or
// plugin gives false.
bool Roster::IsDefaultBot(std::string_view name, bool builtinsOnly) const {
    if (builtinsOnly) {
        return std::any_of(kDefaultRoster.begin(), kDefaultRoster.end(),
                           [&](const DefaultPersonality& d) { return name == d.name; });
    }
    if (m_names.size() < size_t(kPersonalities)) return true;
    return std::find(m_names.begin(), m_names.begin() + kPersonalities, name) !=
           m_names.begin() + kPersonalities;
}

// Extensions are the outer loop, so a .gif in the last folder wins over a .jpg in the first.
// Within one extension the custom faces come first, then the skin or the plugins, then the common
// folders. Plugins are searched only when no skin is active. A happy face is looked for only in
// Happy subfolders, so a missing one gives an empty string, not the ordinary face.
std::string Roster::FindFacePicture(std::string_view name, bool happy) const {
    if (name.empty()) return "";
    const GameFolders& folders = m_game.Folders();
    const std::string stem = SafeFileStem(name);
    const std::string skin = ActiveSkin();
    const std::vector<std::string> plugins = skin.empty() ? PlayerPlugins() : std::vector<std::string>{};
    // A name that already is a picture's file name is looked up as it stands; a dot inside a
    // personality's name ("Dr. Who") does not make it one.
    const std::string folded = FoldedAscii(name);
    const bool hasExtension = std::any_of(std::begin(kPictureExtensions), std::end(kPictureExtensions),
                                          [&](const char* ext) { return folded.ends_with(ext); });
    const std::vector<std::string> extensions =
        hasExtension ? std::vector<std::string>{""} : std::vector<std::string>{".gif", ".jpg", ".bmp"};

    for (const std::string& ext : extensions) {
        const std::string candidate = GamePath(happy ? "Happy" : "", stem + ext);
        std::vector<std::string> places = {GamePath("Faces/Custom", candidate)};
        // The skin name comes from the settings, so it is checked before it becomes part of a
        // path.
        if (!skin.empty() && IsSafeNameComponent(skin)) {
            const std::string skinFolder = GamePath(kSkinsFolder, skin);
            places.push_back(GamePath(skinFolder, candidate));
            places.push_back(GamePath(GamePath(skinFolder, "Faces"), candidate));
        }
        for (const std::string& plugin : plugins) {
            const std::string pluginFolder = GamePath(kPluginsFolder, plugin);
            places.push_back(GamePath(pluginFolder, candidate));
            places.push_back(GamePath(GamePath(pluginFolder, "Faces"), candidate));
        }
        for (const char* folder :
             {"", "Faces", "Common Files", "Common Files/Faces", "Common Files/Skins/Faces", "Faces/Online"})
            places.push_back(GamePath(folder, candidate));
        for (const std::string& place : places)
            if (const std::optional<fs::path> found = folders.Find(place)) return found->string();
    }
    return "";
}

std::string Roster::GetFindPic(int personality) const {
    if (personality == kPersonalityChampion) return FindFacePicture(kChampion.name, false);
    if (!ValidPersonality(personality)) return FindFacePicture("Unknown", false);
    return FindFacePicture(GetName(personality), false);
}

std::vector<std::string> Roster::BotCategories() const {
    std::vector<std::string> categories = {kDefaultCategory};
    const std::string skin = ActiveSkin();
    if (!skin.empty() && skin != "None") categories.push_back(skin);
    for (std::string& plugin : PlayerPlugins())
        categories.push_back(std::move(plugin));
    return categories;
}

std::string Roster::GetBotCategories() const {
    std::string text;
    for (const std::string& c : BotCategories())
        text += c + ",";
    return text;
}

// The customized flag is read from the settings only during startup; a later load, such as for
// another profile, goes by the flag's current value. An empty stored value leaves the shipped one
// in place, and both ways out rebuild the names because the roster has been replaced.
void Roster::LoadPersonalities() {
    SettingsStore& settings = m_game.Settings();
    if (m_game.State().Is(GameState::Startup))
        m_customized = LeadingNumber(settings.Get(kPlayerOptionsSection, "Customized", "0")) != 0;
    // Every profile starts from the shipped roster and its own stored keys go over it. Nothing is
    // saved while loading, so switching profiles never overwrites a profile's own roster.
    for (int n = 0; n < kPersonalities; ++n)
        m_roster[size_t(n)] = DefaultPersonalityOf(n);
    // Without the flag, stored keys are ignored even if the profile has some.
    if (!m_customized) {
        RebuildNames();
        return;
    }
    const std::string& profile = m_game.Players().GetMyOfflineName();
    for (int n = 0; n < kPersonalities; ++n) {
        const std::string number = std::to_string(n);
        const std::string name = settings.Get(kCustomPlayersSection, profile + "-Name" + number);
        if (!name.empty()) m_roster[size_t(n)].Name = name;
        for (Trait t : kTraits) {
            const std::string value =
                settings.Get(kCustomPlayersSection, profile + "-" + TraitKey(t) + number);
            if (!value.empty()) m_roster[size_t(n)].Set(t, TraitNumber(value));
        }
    }
    RebuildNames();
}

// Writes every personality under the current profile's name, changed or not, so the stored set is
// complete. Outside the tutorial the three computer seats are restored first.
void Roster::SavePersonalities() {
    if (m_game.State().m_tutorialStep == 0) {
        Players& players = m_game.Players();
        for (Seat seat : {kWest, kNorth, kEast})
            players.RestoreAIPlayer(seat);
    }
    SettingsStore& settings = m_game.Settings();
    // LoadPersonalities takes any number but 0 as true, so "-1" reads back as customized.
    settings.Set(kPlayerOptionsSection, "Customized", m_game.Roster().m_customized ? "-1" : "0");
    const std::string& profile = m_game.Players().GetMyOfflineName();
    for (int n = 0; n < kPersonalities; ++n) {
        const std::string number = std::to_string(n);
        const BotPersonality& p = m_roster[size_t(n)];
        settings.Set(kCustomPlayersSection, profile + "-Name" + number, p.Name);
        for (Trait t : kTraits)
            settings.Set(kCustomPlayersSection, profile + "-" + TraitKey(t) + number,
                         std::to_string(p.Get(t)));
    }
}

// The reset comes first: it puts the default names back into m_names, and its save calls
// RestoreAIPlayer on these same seats, which would otherwise run after they had been given their
// players here.
void Roster::ResetStyles() {
    ResetPersonalities(false, kNone);
    Players& players = m_game.Players();
    players.SetPosition(kWest, "Amber", false);
    players.SetPosition(kNorth, "Wes", false);
    players.SetPosition(kEast, "Nicole", false);
    m_game.Roster().m_helpStyle = 4;
}

// Accepts a bare name, a name and traits joined by a dash, or a personality number followed by
// traits in parentheses, such as "3(S2M1P0A2)". An empty value or a seat outside West to East
// changes nothing.
void Roster::ApplySeatValue(Seat seat, std::string_view value,
                            const std::function<void(Seat, const std::string&)>& seatPlayer) {
    if (seat < kWest || seat > kEast || value.empty()) return;
    Players& players = m_game.Players();
    // The last dash splits the value, so a name may contain dashes itself when traits follow it.
    const size_t dash = value.rfind('-');
    const bool paren = value.find('(') != std::string_view::npos;
    if (dash == std::string_view::npos && !paren) {
        players.SetPosition(seat, std::string(value), false);
        return;
    }

    std::string name;
    std::string_view traits = value;
    if (dash != std::string_view::npos) {
        name = std::string(value.substr(0, dash));
        traits = value.substr(dash + 1);
        // A player that is not a roster name keeps the personality its value was written with,
        // so an option string reads back as it was written.
        if (FindPerson(name) == kNone && !traits.empty() &&
            std::isdigit(static_cast<unsigned char>(traits[0]))) {
            const int16_t number = NumberedPersonality(traits);
            if (number != kNone) players.m_forcedStyle = number;
        }
    } else {
        name = GetName(NumberedPersonality(value));
    }
    // The style is asked for only after the player is seated, so that the traits go to the
    // newcomer's personality and not to that of the player who sat there before.
    seatPlayer(seat, name);
    // ApplyTraitsText reads the character right after each mark, so a bar left between the two
    // would be read as 0.
    std::string digits;
    for (char c : traits)
        if (c != '|') digits += c;
    ApplyTraitsText(digits, players.GetStyle(seat));
}

// Writes the name-dash-traits form that ApplySeatValue reads. A remote player is written too,
// though ApplyTraitsText ignores its traits when they are read back. Commas are removed here
// because the reader strips only bars.
std::string Roster::SeatValue(Seat seat) const {
    const Players& players = m_game.Players();
    const int16_t style = players.GetStyle(seat);
    // The Champion's traits are its own and fixed: its bare name seats it again.
    if (style == kPersonalityChampion) return kChampion.name;
    if (style != kPersonalityRemote && !ValidPersonality(style)) return "";
    std::string stats = m_game.AiToolkit().DumpStats(style, true);
    stats.erase(std::remove(stats.begin(), stats.end(), ','), stats.end());
    return players.GetName(seat) + "-" + stats;
}

// Takes one digit after each mark: "(S2M1P0A2)" gives 2, 1, 0 and 2. A trait whose mark is absent,
// or ends the text, keeps its value, while a mark followed by something other than a digit sets 0.
// The traits belong to the personality, so every seat that plays by it is affected.
void Roster::ApplyTraitsText(std::string_view text, int16_t personality) {
    if (text.size() < 8 || text.front() == 'N' || personality == kPersonalityRemote) return;
    if (!ValidPersonality(personality)) return;
    auto digitAt = [&](size_t at) -> std::optional<int16_t> {
        if (at >= text.size()) return std::nullopt;
        const auto c = static_cast<unsigned char>(text[at]);
        return std::isdigit(c) ? int16_t(c - '0') : int16_t(0);
    };
    auto after = [&](size_t found, size_t markLength) -> std::optional<int16_t> {
        if (found == std::string_view::npos) return std::nullopt;
        return digitAt(found + markLength);
    };
    // Positions found in the folded text are used to read the original, which works because ASCII
    // folding keeps every byte in its place.
    const std::string folded = FoldedAscii(text);
    // The order must match kTraits, since the loop below pairs the two by index.
    const std::optional<int16_t> values[4] = {
        after(text.find("(S"), 2),
        after(folded.find('m'), 1),
        after(folded.find('p'), 1),
        after(text.find('A'), 1),
    };
    for (size_t i = 0; i < kTraits.size(); ++i) {
        if (!values[i]) continue;
        // Compared before the new value is set, so that text repeating the current traits doesn't
        // mark the roster customized. Without the mark, LoadPersonalities would pass over the
        // stored traits. Saving is left to the caller.
        if (GetTrait(personality, kTraits[i]) != *values[i]) m_game.Roster().m_customized = true;
        SetTrait(personality, kTraits[i], *values[i]);
    }
}

/*
 * Keeps the options as comma-separated "key:value" text and moves them between that text and the
 * live members. SetOpt looks a key up in the groups' default texts to choose its handler, so these
 * texts are defaults and routing table at once. GetOptsString reads live values into a text,
 * SetOptsString applies one from left to right, and EditOptsString changes a text without touching
 * the game. BuildTexts must run before BuildDefaults, which joins its results into m_allOpts;
 * ResetOptions picks a text and applies it through SetOptsString.
 */
#include "game/options.h"

#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "platform/settings_store.h"
#include "rules/option_text.h"

namespace {

// The default texts of the groups, fixed: option strings saved by every version read the same.
constexpr const char* kRulesDefaults =
    "*Opts:,Players:4,Team:N,PtCards:Y,Pass:3,QS:Y,MnJD:N,1st:N,LHD:-2,HBk:Y,Spot:N,Ld:2C,HtQS:Y,Rev:N";
// Shadows, dimming and dimmed faces default to on: our drawing layer always blends.
constexpr const char* kGeneralDefaults =
    "D:2,Menu:Y,N:Wes-4(S1M2P2A1),W:Amber-3(S1M1P0A2),E:Nicole-2(S1M2P1A0),De:100,Hlp:4,AP:0,Dl:2,"
    "CP:F,SH:N,SortAlgo:H,AT:25,CdPts:Y,CT:Y,Confirm:Y,PN:N,HL:Y,PA:Y,NGS:N,FN:Microsoft Sans Serif,"
    "FS:8.25,Prompt:Y,Shadows:Y,Dim:Y,DimFaces:Y,Anim:Y,CutDeck:Y";
// Gate sets the same two members as GateBA and GatesAt, which follow it and so have the last word
// when the whole text is applied.
constexpr const char* kScoringDefaults =
    "G:100,Gate:0@0,GateBA:0,GatesAt:0,Moon:26,Sun:0,NoTr:0,QSB:13,JD:0,Hands:0,Hcap:0";
// Cards and PCF write the same member; PCF comes later, so it decides when the whole text is
// applied.
constexpr const char* kPictureDefaults =
    "Skin:<none>,Startup:WQStartup.jpg,Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,"
    "PF:BrassFrame.gif,A0:H_Arrow0.gif,A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,"
    "PieFly:PieFly.gif,PieSplat:PieSplat.gif,TCF:Notepad.gif,PCF:Modern.gif";
// Snd only reports: SetSoundOpt answers it with SoundCode and ignores any value given.
constexpr const char* kSoundDefaults =
    "Music:Music,s0:Varnholt,s1:Applause,s2:Aww,s3:Goodbye,s4:Victory,s5:Shuffle,s6:Ding,"
    "s7:Completion,s8:BadNews,s9:Boing,s10:CardFlick,s11:TubaBah,s12:ChimesHi,s13:GlassShatters,"
    "s14:WaterDrop,s15:Hello,s16:KeyClick,s17:Suspense,Snd:DTS,ASN:Y";
// ResetOptions cuts ",Scale:Y" out of this text by exact match, so Scale needs a comma before it
// and the value Y, or the tutorial would change the player's scaling.
constexpr const char* kDisplayDefaults =
    "AH:N,VA:Y,VS:N,VSP:Y,VC:N,VP:N,VH:Y,TTxt:Taunts.txt,TH:Y,VF:Y,VT:N,VI:N,DSC:N,Scale:Y";
// The same three entries stand in kGeneralDefaults; the two must change together.
constexpr const char* kSeatDefaults = "N:Wes-4(S1M2P2A1),W:Amber-3(S1M1P0A2),E:Nicole-2(S1M2P1A0)";
constexpr const char* kPictureRestore =
    "Table:Vegas Green.jpg,Deck:Classic.gif,Cards:Modern.gif,PF:BrassFrame.gif,A0:H_Arrow0.gif,"
    "A1:H_Arrow1.gif,A2:H_Arrow2.gif,A3:H_Arrow3.gif,PieFly:PieFly.gif,PieSplat:PieSplat.gif,"
    "TCF:Notepad.gif,PCF:Modern.gif,Splash:default.gif";

// Stored values are looked up under these names, so renaming one leaves what was saved unread.
constexpr const char* kOptionsSection = "Game Options";
constexpr const char* kDisplayKey = "Display";
// The switches of the View menu and its Visuals submenu (the practice views of other hands
// are left out: they are for one game only), and the deck back, card faces and table chosen.
constexpr const char* kDisplayOptions =
    "Scale:,CutDeck:,Shadows:,Anim:,Dim:,DimFaces:,VT:,VA:,VF:,Prompt:,VI:,VSP:,VS:,Deck:,Cards:,Table:";
constexpr const char* kCustomPresetsKey = "Custom Presets";

struct BuiltinPreset {
    const char* name;
    const char* desc;
    // Entries that GetDefaultPlus lays over the rules and scoring defaults; a key missing from
    // both is ignored.
    const char* overrides;
};
// The first preset has no overrides because the constructor and the full reset show its name for
// the plain defaults. Gates gives its numbers in three keys: with Gate:-25@25 alone, the default
// GateBA:0 and GatesAt:0 after it would set both back to 0.
constexpr BuiltinPreset kBuiltinPresets[] = {
    {"Modern", "100p LRA QS not forced", ""},
    {"Classic", "100p LRAH QS forced", "Pass:0,HtQS:N"},
    {"Jacks", "100p LRA JOD bonus", "Pass:3,JD:-10"},
    {"Team", "100p LRA Team JOD", "Pass:3,JD:-10,Team:Y,MnJD:Y"},
    {"Spot", "400p LRA Spot JOD", "Pass:3,G:400,JD:-40,Spot:Y,Moon:150,QSB:50,MnJD:Y"},
    {"OldJack", "100p LRAH JOD bonus", "Pass:0,JD:-10"},
    {"GrandPrix", "100p LRA 15-hand limit", "Pass:3,Hands:15"},
    {"Reverse", "100p LRA QS not forced", "Rev:Y"},
    {"Gates", "100p LRA Gate Bonus", "Gate:-25@25,GateBA:-25,GatesAt:25"},
};

// The entries of a comma-separated text, in order, empty ones included.
std::vector<std::string> Entries(std::string_view text) {
    std::vector<std::string> entries;
    int position = 0;
    // The body runs before the test, so even an empty text yields one entry and callers may use
    // front() unchecked.
    do {
        entries.push_back(NextToken(text, ",", 0, position));
    } while (position > 0);
    return entries;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Whether a group's default text holds the key.
bool GroupHasKey(std::string_view groupText, std::string_view key) {
    // The comma and colon keep a key from matching inside another: ",QS:" is not found in
    // ",HtQS:Y". The comma put before the text lets its first entry match too.
    return Contains("," + std::string(groupText), "," + std::string(key) + ":");
}

// Replaces each whole entry `oldEntry` (",k:v", matched only where a "," follows) by `newEntry`.
void ReplaceEntries(std::string& work, const std::string& oldEntry, const std::string& newEntry) {
    const std::string match = oldEntry + ",";
    size_t at = 0;
    while ((at = work.find(match, at)) != std::string::npos) {
        // The closing comma stays in place, so with an empty newEntry ",A:1,A:1," shrinks to
        // ",A:1," and then to ",". Stepping past the inserted text also ends the loop when old and
        // new are equal, as when a preset's Pass:3 replaces the default Pass:3.
        work.replace(at, oldEntry.size(), newEntry);
        at += newEntry.size();  // the entry's closing "," may open the next match
    }
}

// Breaks are dropped, not turned into separators, so an entry split over two lines is joined
// again.
std::string WithoutLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

}  // namespace

// Builds texts only and applies no option to the game. The host's settings must already be usable,
// as BuildDefaults reads the custom presets from them. The preset line is set last because
// BuildDialogItems blanks it.
Options::Options(Game& game) : m_game(game) {
    BuildTexts();
    BuildDefaults();
    BuildDialogItems();
    m_cachedPresetName = kBuiltinPresets[0].name;
    m_gameItems[0] = LeftChars("Preset:" + m_cachedPresetName + " - " + kBuiltinPresets[0].desc, 45);
}

void Options::BuildTexts() {
    m_genOpts = kGeneralDefaults;
    m_skinOpts = kPictureDefaults;
    m_soundOpts = kSoundDefaults;
    m_skinRestoreOpts = kPictureRestore;
    m_miscOpts = kDisplayDefaults;
    m_playerOpts = kSeatDefaults;
}

void Options::BuildDefaults() {
    m_gameOpts = kRulesDefaults;
    m_scoringOpts = kScoringDefaults;
    // GetDefaultValue searches this text and a full reset applies it in this order, so a key that
    // shares a member with an earlier one wins.
    m_allOpts = m_gameOpts + "," + m_genOpts + "," + m_scoringOpts + "," + m_skinOpts + "," + m_soundOpts +
                "," + m_miscOpts;
    // A full reset builds the list again; without clearing, each preset would be appended a second
    // time.
    m_builtinPresets.clear();
    for (const BuiltinPreset& preset : kBuiltinPresets) {
        // One line per preset: name, description and the complete rules and scoring text, parted
        // by "|". GetDefaultPlus needs m_gameOpts and m_scoringOpts, which is why they are filled
        // first.
        m_builtinPresets +=
            std::string(preset.name) + "|" + preset.desc + "|" + GetDefaultPlus(preset.overrides) + "\r\n";
    }
    m_customPresets = m_game.GetHost().Settings().Get(kOptionsSection, kCustomPresetsKey);
}

void Options::BuildDialogItems() {
    // Backticks part the caption, the option key and then pairs of choice and value. A composite
    // key splits its value over two options: "Partner's" gives VP/VC the value YN, which
    // SetRulesOpt turns into VP:Y and VC:N.
    m_genItems = {
        "Select deal cut card?`CutDeck`Yes`Y`No`N`1",
        "Menu on startup?`Menu`Yes`Y`No`N`1",
        "|Allow practice options?`CP`Yes`F`No`N`Confirm`T`1",
        "Coach to suggest hints...",
        "Autoplay last card?`AP`No`0`In Suit`2`In Hand`1`1",
        "Combine partner tricks?`CB`Yes`Y`No`N`1",
        "Highest Card On?`SH`Left`Y`Right`N`2",
        "Sort Cards By?`SortAlgo`Diamonds 1st`D`Clubs 1st`C`Hearts 1st`H`Spades 1st`S`Rank``Manual``2",
        "|Concede guaranteed?`CT`Yes`Y`Prompt`P`No`N`1",
        "Show dealing of cards?`Dl`No`0`1 card`1`2 cards`2`4 cards`4`6 cards`6`13 card`13`1",
        "View point cards at end?`PtCards`Yes`Y`No`N`1",
        "Taunt frequency?`AT`High`75`Medium`50`Low`25`Off`0`2",
        "Auto hint?`AH`Yes`Y`No`N`1",
        "Show Cards`VP/VC`Own`NN`Partner's`YN`All`YY`1",
    };
    // The Pass values 0 to 8 must stay within the range to which SetRulesOpt clamps the passing
    // scheme.
    m_gameItems = {
        "",  // the preset line, set by UpdateGameVarButton
        "|Game Variation?`GameVar`Single w/Standard scoring`Std`Single w/Spot scoring`Spot`"
        "Team w/Standard scoring`Part`Team w/Spot scoring`PS`1",
        "Passing Scheme?`Pass`LRAH`0`RLAH`1`LRSH`2`LRA`3`LARH`4`Always A`5`Always R`6`Always L`7`"
        "Always H`8`1",
        "Reverse Scoring?`Rev`No`N`Yes`Y`1",
        "Points on 1st Trick?`1st`No`N`Yes`Y`1",
        "1st lead?`Ld`Dealer's Left`Lft`2 of Clubs`2C`Low Club`Clb`1",
        "Need JOD to Shoot?`MnJD`Yes`Y`No`N`1",
        "QS Breaks Hearts?`QS`Yes`Y`No`N`1",
        "Hearts Must be Broken?`HBk`Yes`Y`No`N`1",
        "Hearts Lead W/only QS?`HtQS`Yes`Y`No`N`1",
        "|Game Scoring...",
    };
    // The third field repeats the key's value in kScoringDefaults, such as 26 for Moon, and has to
    // follow it.
    m_scoringItems = {
        "End game at`G`100`-1",       "Hand Limit`Hands`0`-1",      "|Score handicap`Hcap`0`-1",
        "Jack of D Bonus`JD`0`-1",    "|Moonshot Bonus`Moon`26`-1", "Sunshot Bonus`Sun`0`-1",
        "No Trick Bonus`NoTr`0`-1",   "Gate Bonus`GateBA`0`-1",     "Gates Every (Pts)`GatesAt`0`-1",
        "|Queen of Spades`QSB`13`-1",
    };
}

std::string Options::GetOptions(std::string_view optionsType, int index) const {
    // The one limit covers all three item tables, so none of them may have fewer than 16 slots.
    if (index < 0 || index >= 16) return "";
    if (optionsType == "Gen Opts" || optionsType == "General Options" || optionsType == "Player Preferences")
        return m_genItems[size_t(index)];
    if (optionsType == "Scoring Options" || optionsType == "Game Scoring")
        return m_scoringItems[size_t(index)];
    // A type that matches no name above gets the game items.
    return m_gameItems[size_t(index)];
}

// --- Single keys ---

std::string Options::SetOpt(std::string_view key, std::string_view value) {
    if (key.empty()) return "";
    // The first group whose default text holds the key handles it. Taking a key out of its text
    // therefore sends it to SetRulesOpt, which also receives composite keys such as "VA/VF" and
    // answers unknown ones with an empty string.
    if (GroupHasKey(m_genOpts, key)) return SetGeneralOpt(key, value);
    if (GroupHasKey(m_skinOpts, key)) return SetSkinOpt(key, value);
    if (GroupHasKey(m_soundOpts, key)) return SetSoundOpt(key, value);
    if (GroupHasKey(m_miscOpts, key)) return SetViewOpt(key, value);
    if (GroupHasKey(m_scoringOpts, key)) return SetScoringOpt(key, value);
    return SetRulesOpt(key, value);
}

// Follows SetOpt's routing: a key found in no group counts as a rules key, unknown ones included.
bool Options::IsRulesOrScoringKey(std::string_view key) const {
    if (GroupHasKey(m_scoringOpts, key)) return true;
    return !GroupHasKey(m_genOpts, key) && !GroupHasKey(m_skinOpts, key) && !GroupHasKey(m_soundOpts, key) &&
           !GroupHasKey(m_miscOpts, key);
}

std::string Options::GetDefaultValue(std::string_view key) const {
    // The first entry of m_allOpts has no comma before it and is not found, but its default is
    // empty, so the answer is the same.
    const std::string pattern = "," + std::string(key) + ":";
    const size_t at = m_allOpts.find(pattern);
    if (at == std::string::npos) return "";
    const size_t begin = at + pattern.size();
    const size_t end = m_allOpts.find(',', begin);
    return m_allOpts.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// --- Option strings ---

std::string Options::GetOptsString(std::string_view opts, bool defaultsOnly) {
    // The entries serve as a list of keys; the values they carry are not copied to the result.
    std::string_view tmpl = opts.empty() ? std::string_view(m_allOpts) : opts;
    if (!tmpl.empty() && tmpl.front() == ',') tmpl.remove_prefix(1);
    const std::vector<std::string> entries = Entries(tmpl);

    const std::string& first = entries.front();
    const std::string firstKey(SplitOptionEntry(first).key);
    // The first key is written even when defaultsOnly is set and its value is the default.
    std::string result = firstKey + ":" + GetOpt(firstKey) + ",";
    for (size_t i = 1; i < entries.size(); ++i) {
        // A repeat of the whole first entry marks the text as starting over, so the rest is not
        // written twice.
        if (entries[i] == first) break;
        const OptionEntry entry = SplitOptionEntry(entries[i]);
        if (!entry.hasColon) continue;
        const std::string value = GetOpt(entry.key);
        if (defaultsOnly && value == GetDefaultValue(entry.key)) {
            // These are written even at their defaults, because SetOptsString changes only the
            // keys it is given and a missing rule would keep the value of the previous game. With
            // all display options at default, kDisplayOptions gives "Scale:Y,Cards:Modern.gif,":
            // Scale as the first key, Cards by this list.
            const bool alwaysWritten = entry.key == "Players" || IsRulesOrScoringKey(entry.key) ||
                                       entry.key == "N" || entry.key == "W" || entry.key == "E" ||
                                       entry.key == "D" || entry.key == "Cards";
            if (!alwaysWritten) continue;
        }
        result.append(entry.key).append(":").append(value).append(",");
    }

    // The next start reads these before any option string is loaded; written only on change, as
    // every write reaches the disk.
    SettingsStore& settings = m_game.GetHost().Settings();
    const SoundOptions& sound = m_game.SoundOptions();
    const auto mirror = [&settings](const char* section, const char* key, const std::string& value) {
        // An absent key is written whatever Get would answer for it.
        if (!settings.Has(section, key) || settings.Get(section, key) != value)
            settings.Set(section, key, value);
    };
    mirror("Sounds", "Sound0", sound.m_soundOn[0] ? sound.m_soundNames[0] : "<off>");
    mirror("Sounds", "Snd", SoundCode());
    mirror(kOptionsSection, "Startup", m_game.ViewOptions().m_startupPicture);
    return result;
}

void Options::SetOptsString(std::string_view opts) {
    // The view below points into this copy, which has to outlive it.
    const std::string text = WithoutLineBreaks(opts);
    std::string_view rest = text;
    if (!rest.empty() && rest.front() == ',') rest.remove_prefix(1);
    if (rest.empty()) return;
    const std::vector<std::string> entries = Entries(rest);

    const std::string& first = entries.front();
    const OptionEntry head = SplitOptionEntry(first);
    // The head is applied without the checks made for later entries; with an empty value its
    // handler merely reads.
    SetOpt(head.key, head.value);
    for (size_t i = 1; i < entries.size(); ++i) {
        // Nothing from a repeated first entry or one containing "Hosting" onwards is applied.
        if (entries[i] == first || Contains(entries[i], "Hosting")) break;
        const OptionEntry entry = SplitOptionEntry(entries[i]);
        // Handlers take an empty value as a request to read, so passing one on would change
        // nothing.
        if (entry.hasColon && !entry.value.empty()) SetOpt(entry.key, entry.value);
    }
    // A changed jukebox folder is picked up by the sound player when it next reloads its slots.
}

std::string Options::EditOptsString(std::string_view src, std::string_view list, EditMode mode) const {
    // Commas at both ends let the first and last entries match like those in the middle. With src
    // "Pass:3,QS:Y" and list "Pass:0", ",Pass:3" is found at 0, becomes ",Pass:0", and the result
    // is "Pass:0,QS:Y".
    std::string work = "," + std::string(src) + ",";
    for (const std::string& item : Entries(list)) {
        const OptionEntry entry = SplitOptionEntry(item);
        if (entry.key.empty()) continue;
        const std::string pattern = "," + std::string(entry.key) + ":";
        const size_t at = work.find(pattern);
        // A key that src lacks is passed over: Replace changes entries but adds none.
        if (at == std::string::npos) continue;
        const size_t end = work.find(',', at + pattern.size());
        if (end == std::string::npos) continue;
        // A copy is needed, since work changes below while oldValue still points into this text.
        const std::string oldEntry = work.substr(at, end - at);
        const std::string_view oldValue = std::string_view(oldEntry).substr(pattern.size());
        switch (mode) {
            case EditMode::Remove:
                // The value in the list plays no part here; the key alone decides.
                ReplaceEntries(work, oldEntry, "");
                break;
            case EditMode::RemoveIfDefault:
                if (oldValue == entry.value) ReplaceEntries(work, oldEntry, "");
                break;
            case EditMode::Replace:
                ReplaceEntries(work, oldEntry, pattern + std::string(entry.value));
                break;
        }
    }
    // Takes the two added commas off again. When every entry was removed, work is a single "," and
    // the result is empty.
    return work.size() >= 2 ? work.substr(1, work.size() - 2) : "";
}

std::string Options::RemoveOptsFromString(std::string_view src, std::string_view remove) const {
    return EditOptsString(src, remove, EditMode::Remove);
}

std::string Options::ReplaceOptsInString(std::string_view src, std::string_view replace) const {
    return EditOptsString(src, replace, EditMode::Replace);
}

std::string Options::RemoveDefaultOptsFromString(std::string_view opts) const {
    // Rules and scoring are left out of the list, so they stay in the text even at their defaults.
    // Unlike GetOptsString, this does drop D, Cards and the seats when they are at default.
    const std::string list = m_genOpts + "," + m_skinOpts + "," + m_soundOpts + "," + m_miscOpts;
    return EditOptsString(opts, list, EditMode::RemoveIfDefault);
}

std::string Options::GetDefaultPlus(std::string_view customOpts) const {
    return EditOptsString(m_gameOpts + "," + m_scoringOpts, customOpts, EditMode::Replace);
}

std::string Options::GetCustomOptsString() {
    std::string opts = GetOptsString(m_gameOpts + "," + m_scoringOpts, false);
    // The dealer belongs to one game's passing cycle, not to the rules. Each pattern takes its
    // trailing comma along, so "1st:N,LHD:2,HBk:Y," becomes "1st:N,HBk:Y,".
    for (const char* dealer : {"LHD:-2,", "LHD:0,", "LHD:1,", "LHD:2,", "LHD:3,"})
        opts = ReplaceAllText(opts, dealer, "");
    // The prefix joins the first entry, "*Opts:", which carries no setting, so no rule is lost
    // when SetOptsString reads the text back.
    return "Custom Online: " + opts;
}

void Options::SaveDisplayOptions() {
    // Options at default are mostly left out, so the saved text describes the display only when
    // applied on top of the defaults.
    m_game.GetHost().Settings().Set(kOptionsSection, kDisplayKey, GetOptsString(kDisplayOptions, true));
}

void Options::RestoreDisplayOptions() {
    const std::string saved = m_game.GetHost().Settings().Get(kOptionsSection, kDisplayKey);
    // A hand-edited value must not reach any option but the display's own.
    std::string apply;
    for (const std::string& entry : Entries(saved)) {
        const OptionEntry option = SplitOptionEntry(entry);
        // An entry such as "VC:Y" is dropped here, as VC is not among the display keys.
        if (option.hasColon && GroupHasKey(kDisplayOptions, option.key)) apply += entry + ",";
    }
    if (!apply.empty()) SetOptsString(apply);
}

void Options::ResetOptions(std::string_view opts) {
    Engine& engine = m_game.Engine();
    SettingsStore& settings = m_game.GetHost().Settings();
    std::string apply;
    // A running tutorial takes precedence, and opts is then ignored.
    if (engine.m_tutorialStep > 0) {
        // The tutorial's lessons assume the standard table, but leave the player's sounds alone.
        apply = m_gameOpts + "," + m_genOpts + "," + m_scoringOpts + "," + m_skinOpts + "," +
                ReplaceAllText(m_miscOpts, ",Scale:Y", "");
        // Written directly, because SetOpt only reads the Skin key. It comes before the options
        // are applied, since SetSkinOpt also searches the current skin's folder for pictures.
        settings.Set("Skin", "Current", "<none>");
    } else if (opts.empty()) {
        BuildTexts();
        BuildDefaults();
        BuildDialogItems();
        m_cachedPresetName = kBuiltinPresets[0].name;
        // Has to follow BuildDialogItems, which empties this line.
        m_gameItems[0] = LeftChars("Preset:" + m_cachedPresetName + " - " + kBuiltinPresets[0].desc, 45);
        apply = m_allOpts;
        // At startup and while a game is being restored, the skin in force is kept.
        if (!engine.IsState(GameState::Startup) && !m_restoring) settings.Set("Skin", "Current", "<none>");
    } else if (opts == "Gfx") {
        apply = m_skinOpts;
    } else {
        // Any other text is taken as an option string, and keys it does not name keep their
        // values.
        apply = opts;
    }
    SetOptsString(WithoutLineBreaks(apply));
}

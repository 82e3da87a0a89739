// The group handlers of the options store: each key read from or written to the member that
// holds its live value. Every number is clamped into its field and every file name must be a
// bare name, so no option string can index outside a table or reach outside a folder.
#include <string>

#include "ai/roster.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "rules/option_text.h"
#include "rules/scorecard.h"

namespace {

constexpr int kPassingSchemes = 9;
constexpr int kDifficultyLevels = 5;

// Reads or sets a boolean member: a non-empty value is applied, the answer is "Y" or "N".
std::string Flag(bool& member, std::string_view value) {
    if (!value.empty()) member = IsTrueText(value);
    return YesNo(member);
}

// The same for a 16-bit member kept within [lo, hi].
std::string Number(int16_t& member, std::string_view value, int lo = INT16_MIN, int hi = INT16_MAX) {
    if (!value.empty()) member = OptionNumber(value, lo, hi);
    return std::to_string(member);
}

// A file name taken from an option: only a bare name inside its folder, else the old one stays.
std::string FileName(std::string& member, std::string_view value) {
    if (!value.empty() && IsSafeNameComponent(value)) member = std::string(value);
    return member;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The text before and after the first `mark`; after is empty when there is none.
std::pair<std::string_view, std::string_view> SplitAt(std::string_view text, char mark) {
    const size_t at = text.find(mark);
    if (at == std::string_view::npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + 1)};
}

// Seats the option keys "N", "W" and "E" address.
Seat SeatOfKey(std::string_view key) {
    if (key == "N") return kNorth;
    if (key == "W") return kWest;
    if (key == "E") return kEast;
    return kNoSeat;
}

// The composite keys of the dialogs: one two-letter value sets two keys.
constexpr std::pair<const char*, std::pair<const char*, const char*>> kCompositeKeys[] = {
    {"Shadows/Anim", {"Shadows", "Anim"}},
    {"Dim/DimFaces", {"Dim", "DimFaces"}},
    {"VA/VF", {"VA", "VF"}},
    {"Prompt/VI", {"Prompt", "VI"}},
    {"VP/VC", {"VP", "VC"}},
};

}  // namespace

// --- Game rules ---

std::string Options::SetRulesOpt(std::string_view key, std::string_view value) {
    const bool set = !value.empty();
    Scorecard& score = m_game.Scorecard();
    Players& players = m_game.Players();

    if (key == "*Opts") return "";
    if (key == "VarName") {
        if (set) m_cachedPresetName = std::string(value);
        return m_cachedPresetName;
    }
    if (key == "Players") {
        if (set) {
            const int16_t count = OptionNumber(value);
            for (Seat seat : AllSeats())
                players.SetNotPlaying(seat, false);
            if (count == 2) {
                players.SetNotPlaying(kWest, true);
                players.SetNotPlaying(kEast, true);
            } else if (count == 3) {
                players.SetNotPlaying(kNorth, true);
            }
        }
        return std::to_string(players.GetNumPlaying());
    }
    if (key == "3P") {
        if (set) SetRulesOpt("Players", IsTrueText(value) ? "3" : "4");
        return YesNo(players.GetNumPlaying() == 3);
    }
    if (key == "Team") return Flag(score.m_teams, value);
    if (key == "CUT" || key == "Cut") {
        if (set) score.m_teams = !IsTrueText(value);
        return YesNo(!score.m_teams);
    }
    if (key == "Custom Online") {
        // Lets a string prefixed "Custom Online: " apply harmlessly: its first entry lands here.
        if (value == "PARTNER") score.m_teams = true;
        return "";
    }
    if (key == "GameVar") {
        if (set) {
            score.m_teams = false;
            score.m_spotScoring = false;
            if (Contains(value, "Spot")) score.m_spotScoring = true;
            if (Contains(value, "Part")) score.m_teams = true;
            if (Contains(value, "PS")) score.m_teams = score.m_spotScoring = true;
        }
        if (score.m_teams) return score.m_spotScoring ? "PS" : "Part";
        return score.m_spotScoring ? "Spot" : "Std";
    }
    if (key == "Rev") return Flag(score.m_reverse, value);
    if (key == "HtQS") return Flag(score.m_leadHeartsBeforeQS, value);
    if (key == "Ld") {
        if (set) {
            score.m_highLead = score.m_twoLead = score.m_lowClub = false;
            if (value == "Clb") score.m_lowClub = true;
            if (value == "2C") score.m_twoLead = true;
        }
        if (score.m_lowClub) return "Clb";
        return score.m_twoLead ? "2C" : "Lft";
    }
    if (key == "PtCards") return Flag(score.m_showPointCards, value);
    if (key == "Pass") return Number(score.m_passingScheme, value, 0, kPassingSchemes - 1);
    if (key == "Break") {
        if (set) {
            score.m_qsBreaksHearts = score.m_heartsMustBreak = false;
            if (value == "Both") score.m_qsBreaksHearts = score.m_heartsMustBreak = true;
            if (value == "MB") score.m_heartsMustBreak = true;
            if (value == "QS") score.m_qsBreaksHearts = true;
        }
        if (score.m_qsBreaksHearts && score.m_heartsMustBreak) return "Both";
        if (score.m_heartsMustBreak) return "Must Break";
        return score.m_qsBreaksHearts ? "QS Breaks" : "None";
    }
    if (key == "QS") return Flag(score.m_qsBreaksHearts, value);
    if (key == "HBk") return Flag(score.m_heartsMustBreak, value);
    if (key == "MnJD") return Flag(score.m_needJackOfDiamondsToShoot, value);
    if (key == "1st") return Flag(score.m_pointsOnFirstTrick, value);
    if (key == "LHD") {
        // Only a restored game brings its own passing cycle; a new one starts from the deal.
        if (set && m_restoring) {
            const int16_t dealer = OptionNumber(value);
            score.m_leadHeartsDealer = dealer >= 0 && dealer <= 3 ? Seat(dealer) : kNoSeat;
        }
        return std::to_string(score.m_leadHeartsDealer);
    }
    if (key == "Spot") return Flag(score.m_spotScoring, value);
    for (const auto& [composite, parts] : kCompositeKeys) {
        if (key != composite) continue;
        if (set) {
            SetOpt(parts.first, value.substr(0, 1));
            SetOpt(parts.second, value.substr(value.size() - 1));
        }
        return GetOpt(parts.first) + GetOpt(parts.second);
    }
    if (key == "SoundAndMusic") return SoundAndMusic(value);
    // Keys the other groups know under a second name that no default text carries.
    if (key == "*D") return SetGeneralOpt(key, value);
    if (key == "ViewScorePad") return SetViewOpt(key, value);
    if (key == "JGB") return SetScoringOpt(key, value);
    return "";
}

std::string Options::SoundAndMusic(std::string_view value) {
    SoundOptions& sound = m_game.SoundOptions();
    if (!value.empty()) {
        const bool soundOn = Contains(value, "S");
        const bool musicOn = Contains(value, "M");
        if (sound.m_soundOn[0] != soundOn) {
            // Switching off marks every name with one "-"; switching back on takes the mark away,
            // so the player's own sounds, music folder and method come back as they were. A name
            // left empty takes the standard sound.
            const ::SoundOptions standard;
            for (size_t slot = 0; slot < sound.m_soundOn.size(); ++slot) {
                std::string& name = sound.m_soundNames[slot];
                sound.m_soundOn[slot] = soundOn;
                if (soundOn) {
                    if (name.starts_with("-")) name.erase(0, 1);
                    if (name.empty()) name = standard.m_soundNames[slot];
                } else if (!name.starts_with("-")) {
                    name.insert(0, "-");
                }
            }
        }
        sound.m_musicOn = musicOn;
        SettingsStore& settings = m_game.GetHost().Settings();
        const std::string& name = m_game.Players().GetMyOfflineName();
        settings.Set("Game Options", name + "-SoundOn", soundOn ? "True" : "False");
        settings.Set("Game Options", name + "-MusicOn", musicOn ? "True" : "False");
    }
    const bool soundOn = sound.m_soundOn[0];
    if (!sound.m_musicOn && !soundOn) return "N";
    return std::string(sound.m_musicOn ? "M" : "") + (soundOn ? "S" : "");
}

// --- General ---

std::string Options::SetGeneralOpt(std::string_view key, std::string_view value) {
    const bool set = !value.empty();
    Engine& engine = m_game.Engine();
    Table& table = m_game.Table();
    ViewOptions& view = m_game.ViewOptions();

    if (key == "D" || key == "*D") return Number(table.m_difficultyLevel, value, 0, kDifficultyLevels - 1);
    if (key == "Menu") return Flag(engine.m_settings.m_menuOnStartup, value);
    if (const Seat seat = SeatOfKey(key); seat != kNoSeat) return SetSeat(seat, value);
    if (key == "De") {
        if (set) {
            engine.m_settings.m_delaySecs = static_cast<float>(OptionNumber(value)) / 100.0f;
            if (engine.m_settings.m_delaySecs > 10.0f) engine.m_settings.m_delaySecs = 1.0f;
        }
        return FormatOptionFloat(double(engine.m_settings.m_delaySecs) * 100.0);
    }
    if (key == "Hlp") {
        // The Champion, beyond the roster, may coach as well.
        if (!value.empty() && OptionNumber(value) == kPersonalityChampion) {
            m_game.Roster().m_helpStyle = kPersonalityChampion;
            return std::to_string(kPersonalityChampion);
        }
        return Number(m_game.Roster().m_helpStyle, value, 0, kPersonalities - 1);
    }
    if (key == "AP") return Number(engine.m_settings.m_autoplayModeLast, value, 0, 2);
    if (key == "Dl") return Number(table.m_showDealCards, value, 0, 13);
    if (key == "CP") {
        if (value == "T") {
            engine.m_settings.m_allowPractice = engine.m_settings.m_confirmPractice = true;
        } else if (value == "F") {
            engine.m_settings.m_allowPractice = true;
            engine.m_settings.m_confirmPractice = false;
        } else if (value == "N") {
            engine.m_settings.m_allowPractice = engine.m_settings.m_confirmPractice = false;
        }
        if (engine.m_settings.m_confirmPractice) return "T";
        return engine.m_settings.m_allowPractice ? "F" : "N";
    }
    if (key == "SH") return Flag(m_game.Scorecard().m_sortHigh, value);
    if (key == "SortAlgo") {
        Hands& hand = m_game.Hands();
        if (set) {
            int mode;
            if (value == "Rank") {
                mode = kSortRank;
            } else if (value == "Smart") {
                mode = kSortSmart;
            } else if (value == "Manual") {
                mode = kSortManual;
            } else if (!value.empty() &&
                       std::string_view("DCHSdchs").find(value[0]) != std::string_view::npos) {
                // A suit is known by its first letter: "H" and "Hearts" both put hearts first.
                mode = int(
                    std::string_view("DCHS").find(char(std::toupper(static_cast<unsigned char>(value[0])))));
            } else {
                mode = OptionNumber(value, kSortDiamonds, kSortManual);
            }
            hand.SetSortHandAlgo(mode);
        }
        const int16_t mode = hand.GetSortHandAlgo();
        if (mode == kSortRank) return "Rank";
        if (mode == kSortSmart) return "Smart";
        if (mode == kSortManual) return "Manual";
        if (mode >= kSortDiamonds && mode <= kSortSpades) return std::string(1, "DCHS"[mode]);
        return std::to_string(mode);
    }
    if (key == "AT") {
        SoundOptions& sound = m_game.SoundOptions();
        if (set) sound.m_tauntFrequency = static_cast<float>(OptionNumber(value)) / 100.0f;
        return FormatOptionFloat(double(sound.m_tauntFrequency) * 100.0);
    }
    if (key == "CdPts") return Flag(engine.m_settings.m_concedePoints, value);
    if (key == "CT") {
        if (set) {
            if (Contains(value, "P")) {
                engine.m_settings.m_confirmConcede = engine.m_settings.m_concedePoints =
                    engine.m_settings.m_concedeTricks = true;
            } else {
                engine.m_settings.m_concedeTricks = IsTrueText(value);
                engine.m_settings.m_confirmConcede = false;
            }
        }
        if (engine.m_settings.m_confirmConcede) return "P";
        return YesNo(engine.m_settings.m_concedeTricks);
    }
    if (key == "Confirm") {
        if (set) {
            engine.m_settings.m_confirmConcede = IsTrueText(value);
            if (engine.m_settings.m_confirmConcede)
                engine.m_settings.m_concedePoints = engine.m_settings.m_concedeTricks = true;
        }
        return YesNo(engine.m_settings.m_confirmConcede);
    }
    if (key == "HL") return Flag(engine.m_settings.m_highlight, value);
    if (key == "PA") return Flag(engine.m_settings.m_playAhead, value);
    if (key == "FN") {
        // A font name is looked up among font files, so it is held to a bare name as well.
        if (value != "0") FileName(view.m_fontName, value);
        return view.m_fontName;
    }
    if (key == "Prompt") return Flag(table.m_viewPrompt, value);
    if (key == "Anim") return Flag(view.m_viewAnimation, value);
    if (key == "Shadows") return Flag(view.m_drawShadows, value);
    if (key == "Dim") return Flag(view.m_dimInvalid, value);
    if (key == "DimFaces") return Flag(view.m_dimFaces, value);
    if (key == "CutDeck") return Flag(m_game.Deck().m_cutDeck, value);
    return "0";  // PN, NGS and FS ride along in the default text only
}

std::string Options::SetSeat(Seat seat, std::string_view value) {
    std::string& setup = m_game.Players().m_seatSetup[size_t(seat)];
    Roster& bot = m_game.Roster();
    // The name part picks face pictures and taunt files, so a value that could form a path is
    // refused whole.
    if (!value.empty() && IsSafeNameComponent(value)) {
        setup = std::string(value);
        bot.ApplySeatValue(seat, value,
                           [&](Seat s, const std::string& name) { m_game.Table().SetAIPlayer(s, name); });
    }
    // A seated computer player reads back as it now plays; a seat not seated yet keeps its text.
    const std::string seated = bot.SeatValue(seat);
    if (!seated.empty() && IsSafeNameComponent(seated)) setup = seated;
    return setup;
}

// --- Display ---

std::string Options::SetViewOpt(std::string_view key, std::string_view value) {
    Table& table = m_game.Table();
    Players& players = m_game.Players();
    TricksTaken& trickcard = m_game.TricksTaken();

    if (key == "AH") {
        const bool was = table.m_autoHintMode;
        const std::string now = Flag(table.m_autoHintMode, value);
        // Switched on in the middle of a game, the hint comes at once rather than next turn.
        const Engine& engine = m_game.Engine();
        if (!was && table.m_autoHintMode && !engine.IsState(GameState::Startup) &&
            !engine.IsState(GameState::StartupDone) && !engine.IsState(GameState::NewGame))
            m_game.Requests().Post({RequestKind::ShowHint});
        return now;
    }
    if (key == "VA") return Flag(players.m_viewAvatar, value);
    if (key == "VS") return Flag(table.m_viewStatusbar, value);
    if (key == "VSP" || key == "ViewScorePad") {
        Scorecard& score = m_game.Scorecard();
        // The tutorial's lessons point at the scorepad, so it stays as the tutorial set it.
        if (!value.empty() && m_game.Engine().m_tutorialStep == 0) score.SetVisible(IsTrueText(value));
        return YesNo(score.m_visible);
    }
    if (key == "VC") return Flag(m_game.Hands().m_viewCards, value);
    if (key == "VP") return Flag(m_game.Hands().m_viewPartnersCards, value);
    if (key == "VH") return Flag(trickcard.m_viewHashes, value);
    if (key == "TTxt") return FileName(m_game.SoundOptions().m_tauntTxtFileName, value);
    if (key == "VF") return Flag(players.m_viewFaces, value);
    if (key == "VT") return Flag(trickcard.m_visible, value);
    if (key == "VI") return Flag(m_game.TurnIndicator().m_visible, value);
    if (key == "Scale") return Flag(m_game.ViewOptions().m_scaleGraphics, value);
    return "0";  // TH and DSC ride along in the default text only
}

// --- Scoring ---

std::string Options::SetScoringOpt(std::string_view key, std::string_view value) {
    const bool set = !value.empty();
    Scorecard& score = m_game.Scorecard();

    if (key == "G") {
        if (set) {
            // "121..." came from a long-gone scoring mode and must not become an end score.
            if (value.substr(0, 3) == "121") return "";
            const auto [endScore, handicap] = SplitAt(value, '+');
            score.m_gameEndScore = OptionNumber(endScore);
            if (Contains(value, "+")) score.m_handicapPoints = OptionNumber(handicap);
        }
        return std::to_string(score.m_gameEndScore);
    }
    if (key == "Hands") return Number(score.m_gameHandLimit, value);
    if (key == "Hcap") return Number(score.m_handicapPoints, value);
    if (key == "Moon") return Number(score.m_moonshotBonus, value);
    if (key == "Sun") return Number(score.m_sunshotBonus, value);
    if (key == "NoTr") return Number(score.m_noTrickBonus, value);
    if (key == "GateBA") return Number(score.m_gateBonusAmount, value);
    if (key == "GatesAt") return Number(score.m_gatesAtPoints, value);
    if (key == "QSB") return Number(score.m_qsBonus, value);
    if (key == "JD") return Number(score.m_jodBonus, value);
    if (key == "Gate") {
        if (set) {
            const auto [amount, interval] = SplitAt(value, '@');
            score.m_gateBonusAmount = OptionNumber(amount);
            score.m_gatesAtPoints = OptionNumber(interval);
        }
        return std::to_string(score.m_gateBonusAmount) + "@" + std::to_string(score.m_gatesAtPoints);
    }
    if (key == "JGB") {
        if (set) {
            const auto [jack, rest] = SplitAt(value, '+');
            const auto [amount, interval] = SplitAt(rest, '@');
            score.m_jodBonus = OptionNumber(jack);
            score.m_gateBonusAmount = OptionNumber(amount);
            score.m_gatesAtPoints = OptionNumber(interval);
        }
        return std::to_string(score.m_jodBonus) + "+" + std::to_string(score.m_gateBonusAmount) + "@" +
               std::to_string(score.m_gatesAtPoints);
    }
    return "0";
}

// --- Sound ---

std::string Options::SoundCode() const {
    const SoundOptions& sound = m_game.SoundOptions();
    std::string code;
    if (sound.m_useDirectSound) {
        code = "D";
    } else if (sound.m_useMCIAsyncSounds) {
        code = "M";
    } else if (sound.m_forceSoundPlaySync) {
        code = "S";
    } else if (sound.m_useFileSoundsOnly) {
        code = "F";
    } else {
        code = "A";
    }
    if (sound.m_tauntFrequency > 0)
        code += sound.m_tauntsOn ? "T" : "V";
    else
        code += "O";
    if (sound.m_musicOn)
        code += "J";
    else
        code += sound.IsAllSoundDisabled() ? "N" : "S";
    return code;
}

std::string Options::SetSoundOpt(std::string_view key, std::string_view value) {
    SoundOptions& sound = m_game.SoundOptions();
    if (key.size() >= 2 && key.size() <= 3 && key[0] == 's') {
        const std::string_view digits = key.substr(1);
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return "";
        const int slot = OptionNumber(digits);
        if (slot >= kSoundSlots) return "";
        std::string& name = sound.m_soundNames[size_t(slot)];
        if (value == "-") {
            sound.m_soundOn[size_t(slot)] = false;
            if (!name.starts_with("-")) name.insert(0, "-");
        } else if (!value.empty() && IsSafeNameComponent(value)) {
            sound.m_soundOn[size_t(slot)] = true;
            name = std::string(value);
        }
        return sound.m_soundOn[size_t(slot)] ? name : "-";
    }
    if (key == "Music") {
        if (!value.empty()) {
            const bool off = value.front() == '!';
            const std::string folder = ReplaceAllText(off ? value.substr(1) : value, "`", ":");
            if (folder.empty() || IsSafeNameComponent(folder)) {
                sound.m_musicOn = !off;
                if (!folder.empty()) sound.m_musicFolder = folder;
            }
        }
        return (sound.m_musicOn ? "" : "!") + ReplaceAllText(sound.m_musicFolder, ":", "`");
    }
    if (key == "Snd") return SoundCode();
    if (key == "ASN") return Flag(sound.m_autoStartNextMidi, value);
    return "";
}

// --- Pictures ---

std::string Options::SetSkinOpt(std::string_view key, std::string_view value) {
    Table& table = m_game.Table();
    ViewOptions& view = m_game.ViewOptions();
    const GameFolders& folders = m_game.GetHost().Folders();
    // Some pictures are taken only when the file is really there, so a stale saved game cannot
    // leave the table without a background, deck or card faces.
    // The skin in force brings its own tables, decks and card faces in its folder.
    const std::string skin = m_game.GetHost().Settings().Get("Skin", "Current", "<none>");
    const bool skinSet = skin != "<none>" && skin != "<default>" && IsSafeNameComponent(skin);
    const auto existing = [&](std::string& member, std::string_view v, const char* folder) {
        if (v.empty() || !IsSafeNameComponent(v)) return member;
        if (folders.Find(GamePath(folder, v)) ||
            (skinSet && folders.Find(GamePath(GamePath(GamePath("Common Files/Skins", skin), folder), v))))
            member = std::string(v);
        return member;
    };

    if (key == "Skin") {
        // Skins are applied by the skin manager from its own archive; the name in force is its.
        return m_game.GetHost().Settings().Get("Skin", "Current", "<none>");
    }
    if (key == "Startup") return FileName(view.m_startupPicture, value);
    if (key == "Table") return existing(table.m_picTableFname, value, "Tables");
    if (key == "Deck") return existing(table.m_deckFname, value, "Decks");
    if (key == "Cards") {
        if (m_game.Engine().m_tutorialStep > 0) return table.m_picCardFrontFname;
        return existing(table.m_picCardFrontFname, value, "Cards");
    }
    if (key == "PCF") return FileName(table.m_picCardFrontFname, value);
    if (key == "PF") return FileName(table.m_picFrameFname, value);
    if (key.size() == 2 && key[0] == 'A' && key[1] >= '0' && key[1] <= '3')
        return FileName(view.m_arrowPicture[size_t(key[1] - '0')], value);
    if (key == "PieFly") return FileName(table.m_picPieFlyFname, value);
    if (key == "PieSplat") return FileName(table.m_picPieSplatFname, value);
    if (key == "TCF") return FileName(table.m_picTrickCrdFname, value);
    return "";
}

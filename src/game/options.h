// The options store: every option key with its default, the translation of option strings to and
// from the objects that hold the live values, and the rule presets.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "rules/presets.h"

class Game;

// Options never live here: each key reads and writes through to the member of the object that
// holds it (the scorecard, the engine, the table, ...). A whole configuration travels as one
// option string, "*Opts:,Key:Value,...", with booleans written "Y"/"N".
class Options {
public:
    explicit Options(Game& game);

    // --- Single keys ---
    // Sets a key (an empty value only reads) and answers the value now in force.
    std::string SetOpt(std::string_view key, std::string_view value);
    std::string GetOpt(std::string_view key) { return SetOpt(key, ""); }
    std::string GetDefaultValue(std::string_view key) const;

    // The group handlers SetOpt dispatches to; each answers the value in force.
    std::string SetRulesOpt(std::string_view key, std::string_view value);
    std::string SetGeneralOpt(std::string_view key, std::string_view value);
    std::string SetViewOpt(std::string_view key, std::string_view value);
    std::string SetScoringOpt(std::string_view key, std::string_view value);
    std::string SetSoundOpt(std::string_view key, std::string_view value);
    std::string SetSkinOpt(std::string_view key, std::string_view value);

    // --- Option strings ---
    // The current values of the keys of a template (empty: every key); with defaultsOnly the
    // keys still at their default are left out, except the rules, the seats and a few others.
    std::string GetOptsString(std::string_view opts, bool defaultsOnly);
    void SetOptsString(std::string_view opts);
    std::string RemoveOptsFromString(std::string_view src, std::string_view remove) const;
    std::string ReplaceOptsInString(std::string_view src, std::string_view replace) const;
    std::string RemoveDefaultOptsFromString(std::string_view opts) const;
    // The game-rules and scoring defaults with the given entries put in their places.
    std::string GetDefaultPlus(std::string_view customOpts) const;
    // The current rules and scoring, prefixed "Custom Online: ".
    std::string GetCustomOptsString();
    // Empty: everything back to its default; "Gfx": the pictures; else that string applied.
    void ResetOptions(std::string_view opts);

    // The View menu's switches are the player's own and outlive a game: every change is kept in
    // the settings file and applied again at the next start.
    void SaveDisplayOptions();
    void RestoreDisplayOptions();
    // The numbered variation's rules over the default game's; answers its name.
    std::string SetVariation(int number);
    // The rules and scoring of the default game; the handicap is the player's own and stays.
    void ResetVariation();
    // The preset and the main rules of the running game, one per line.
    std::string GameInfoText() const;

    // --- Default texts ---
    const std::string& GetGameOpts() const { return m_gameOpts; }
    const std::string& GetGenOpts() const { return m_genOpts; }
    const std::string& GetScoringOpts() const { return m_scoringOpts; }
    const std::string& GetSoundOpts() const { return m_soundOpts; }
    const std::string& GetMiscOpts() const { return m_miscOpts; }
    const std::string& GetPlayerOpts() const { return m_playerOpts; }
    const std::string& GetSkinRestoreOpts() const { return m_skinRestoreOpts; }
    const std::string& GetAllOpts() const { return m_allOpts; }

    // One item of an option dialog's list: "Gen Opts", "General Options" or "Player
    // Preferences"; "Scoring Options" or "Game Scoring"; anything else the game rules.
    std::string GetOptions(std::string_view optionsType, int index) const;

    // --- Presets ---
    // "`Modern`Classic`...`": built-in names first, then the custom ones.
    std::string GetPresetNames(bool includeCustom) const;
    std::string GetPresetOpts(std::string_view name) const;
    std::string GetPresetDesc(std::string_view name) const;
    // The preset whose rules equal the current ones, or "" when none does.
    std::string GetCurPresetName();
    std::string GetNextPresetName(std::string_view curPreset) const;
    void SetGameToPreset(std::string_view name);
    // False, changing nothing, for a built-in (or empty) name.
    bool SavePreset(std::string_view name, std::string_view desc, std::string_view opts);
    std::string GenerateDefaultPresetName() const;
    std::string GenerateDefaultPresetDesc() const;
    void UpdateGameVarButton(bool toggle);

    // The preset last chosen, saved or matched; also the rules key "VarName".
    std::string m_cachedPresetName;
    // Set by the saved-game loader while it applies a game's options: only then is the
    // passing cycle's reference dealer ("LHD") taken, and a reset keeps the human's picture.
    bool m_restoring = false;

private:
    enum class EditMode { Remove, RemoveIfDefault, Replace };

    void BuildTexts();
    void BuildDefaults();
    void BuildDialogItems();
    std::string EditOptsString(std::string_view src, std::string_view list, EditMode mode) const;
    std::vector<Preset> AllPresets() const;
    bool IsBuiltinName(std::string_view name) const;
    bool IsRulesOrScoringKey(std::string_view key) const;
    std::string SoundCode() const;
    std::string SetSeat(Seat seat, std::string_view value);
    std::string SoundAndMusic(std::string_view value);

    Game& m_game;

    std::string m_gameOpts;
    std::string m_genOpts;
    std::string m_scoringOpts;
    std::string m_skinOpts;
    std::string m_soundOpts;
    std::string m_miscOpts;
    std::string m_playerOpts;
    std::string m_skinRestoreOpts;
    std::string m_allOpts;
    std::string m_builtinPresets;
    std::string m_customPresets;

    std::array<std::string, 16> m_genItems;
    std::array<std::string, 16> m_gameItems;
    std::array<std::string, 16> m_scoringItems;
};

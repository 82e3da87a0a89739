// The roster of eight computer personalities: names and traits, the names the installed skin
// and player plugins add, which personality a name stands for, and the roster kept per profile
// in the settings store.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/traits.h"
#include "cards/card.h"

struct AiContext;

inline constexpr const char* kCustomPlayersSection = "Custom players";
inline constexpr const char* kPlayerOptionsSection = "Player options";
inline constexpr const char* kDefaultCategory = "Default Characters";

// A name as it may stand in a file name: one path component, separators, control characters
// and ".." replaced. Face pictures and taunt sounds are found under this form of a name.
std::string SafeFileStem(std::string_view name);

// Where the player's skins and plug-ins are unpacked, under either root.
inline constexpr const char* kSkinsFolder = "Common Files/Skins";
inline constexpr const char* kPluginsFolder = "Common Files/Plugins";

class Roster {
public:
    // Starts with the default roster (nothing saved) and its names list.
    explicit Roster(const AiContext& game);

    // Resets one personality (all for kNone): traits, and unless justSkillLevels its name.
    // A full reset of everything after start-up is saved at once.
    void ResetPersonalities(bool justSkillLevels, int16_t personality);

    std::string GetName(int personality) const;
    int16_t GetSkill(int personality) const { return GetTrait(personality, Trait::Skill); }
    int16_t GetMemory(int personality) const { return GetTrait(personality, Trait::Memory); }
    int16_t GetPredict(int personality) const { return GetTrait(personality, Trait::Predict); }
    int16_t GetAggress(int personality) const { return GetTrait(personality, Trait::Aggress); }
    int16_t GetTrait(int personality, Trait t) const;
    void SetName(int personality, std::string_view name);
    void SetSkill(int personality, int16_t v) { SetTrait(personality, Trait::Skill, v); }
    void SetMemory(int personality, int16_t v) { SetTrait(personality, Trait::Memory, v); }
    void SetPredict(int personality, int16_t v) { SetTrait(personality, Trait::Predict, v); }
    void SetAggress(int personality, int16_t v) { SetTrait(personality, Trait::Aggress, v); }
    void SetTrait(int personality, Trait t, int16_t v);

    // The eight current names, each followed by ",".
    std::string GetCurrentBotNames() const;
    bool AreBotsCustomized() const;
    // The names list: the roster's names, the active skin's eight, then the player plugins'
    // names, each followed by ",". Rebuilt only when asked to.
    std::string GetAvailableBotNames(bool forceUpdate);
    const std::vector<std::string>& AvailableNames() const { return m_names; }
    // The personality a name stands for: its place in the names list modulo 8; kNone when it
    // is not there. Exact comparison; an empty name stands for nobody.
    int16_t FindPerson(std::string_view name) const;
    // The personality of the seat's player, or the hint personality for any other player.
    int16_t GetPers(Seat seat) const;
    // The personality's name under the active skin (the roster name without one).
    std::string GetSkinnedName(int personality) const;
    std::string GetOriginalName(int personality) const;
    // builtinsOnly: one of the eight default names; otherwise one of the first eight entries
    // of the names list.
    bool IsDefaultBot(std::string_view name, bool builtinsOnly) const;
    // The face picture of the personality's name; "" when none is found.
    std::string GetFindPic(int personality) const;
    // "Default Characters", the active skin, then the player plugins; each followed by ",".
    std::string GetBotCategories() const;
    std::vector<std::string> BotCategories() const;

    // --- Storage, per profile ---
    void LoadPersonalities();
    void SavePersonalities();
    // A new install: the default roster, Amber, Wes and Nicole at the table, Wes as coach.
    void ResetStyles();

    // --- Seats (the option keys "W", "N", "E") ---
    // Seats the personality an option value names ("Wes-4(S1M2P2A1)", "4(S1M2P2A1)", or a bare
    // player name) and applies its trait digits to that personality.
    // seatPlayer seats a player by name at the table.
    void ApplySeatValue(Seat seat, std::string_view value,
                        const std::function<void(Seat, const std::string&)>& seatPlayer);
    // The option value of a seated computer player: name, "-", its trait summary without the
    // commas. "" for a seat that has no personality yet.
    std::string SeatValue(Seat seat) const;
    // Applies the trait digits of a seat value ("4(S1M2P2A1)") to a personality.
    void ApplyTraitsText(std::string_view text, int16_t personality);

    // --- Files of a personality ---
    // The face (or happy face) picture found for a name; "" when none.
    std::string FindFacePicture(std::string_view name, bool happy) const;
    // The folders of the installed player plugins (those holding a Pers.txt), in list order.
    std::vector<std::string> PlayerPlugins() const;
    // The active skin's name; "" without one.
    std::string ActiveSkin() const;
    // The player plugin whose personalities include the name; "" when none does.
    std::string PluginNaming(std::string_view name) const;

    // The personality that coaches South (and plays for a seat that asks for the helper).
    int16_t m_helpStyle = 0;
    // The roster differs from the shipped one and is loaded at the next start.
    bool m_customized = false;

private:
    void RebuildNames();
    bool ValidPersonality(int personality) const { return personality >= 0 && personality < kPersonalities; }

    const AiContext& m_game;
    std::array<BotPersonality, kPersonalities> m_roster{};
    std::vector<std::string> m_names;
    std::string m_namesText;
    bool m_created = false;
};

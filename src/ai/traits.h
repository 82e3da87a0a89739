// The eight computer personalities as shipped: their names, their four traits and the words the
// personality windows show for each trait value.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "model/players.h"

inline constexpr int kPersonalities = 8;
inline constexpr int16_t kPersonalityCustom = 8;   // a portrait of the player's own choosing
inline constexpr int16_t kPersonalityHelper = -3;  // "ask the hint personality"

enum class Trait { Skill, Memory, Predict, Aggress };
inline constexpr std::array<Trait, 4> kTraits = {Trait::Skill, Trait::Memory, Trait::Predict, Trait::Aggress};

// One roster entry. Traits are normally 0, 1 or 2; stored values are taken as they come.
struct BotPersonality {
    std::string Name;
    int16_t Skill = 0;
    int16_t Memory = 0;
    int16_t Predict = 0;
    int16_t Aggress = 0;

    int16_t Get(Trait t) const;
    void Set(Trait t, int16_t value);
};

struct DefaultPersonality {
    const char* name;
    int16_t skill, memory, predict, aggress;
};

inline constexpr std::array<DefaultPersonality, kPersonalities> kDefaultRoster = {{
    {"Cleo", 0, 0, 0, 2},
    {"Rasha", 0, 2, 2, 1},
    {"Nicole", 1, 2, 1, 0},
    {"Amber", 1, 1, 0, 2},
    {"Wes", 1, 2, 2, 1},
    {"Starla", 2, 2, 1, 0},
    {"Sparky", 2, 1, 1, 1},
    {"Chuckles", 2, 2, 2, 2},
}};

// The opponent beyond the roster that decides by search; its name and traits are fixed.
inline constexpr int16_t kPersonalityChampion = 9;
inline constexpr DefaultPersonality kChampion = {"Champion", 2, 2, 2, 1};

BotPersonality DefaultPersonalityOf(int personality);

// The row caption of a trait in the details window ("Game Skill: ", "Memory:", ...).
const char* TraitCaption(Trait t);
// The word for a trait value; any value other than 0 and 1 reads as the third word.
const char* TraitLabel(Trait t, int value);
// The key stem of a trait in the settings store ("Skill", "Memory", "Predict", "Aggress").
const char* TraitKey(Trait t);

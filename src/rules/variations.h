// The numbered variations of the game: their names and the rules each one sets.
#pragma once

#include <cstdint>
#include <string>

struct RuleSet;

struct Variation {
    int number;
    const char* name;
    int16_t endScore, jack, scheme, handLimit, moon, queen;
    bool teams, spot, jackToShoot;
};

// The variation of that number; nullptr when there is none.
const Variation* FindVariation(int number);
// "Custom variation" for 0, "Unknown variation" for a number that has none.
std::string VariationName(int number);
// The number of the variation of that name; 0 when there is none.
int16_t VariationNumber(const std::string& name);
// Sets the variation's rules over those of the default game.
void ApplyVariation(const Variation& variation, RuleSet& rules);

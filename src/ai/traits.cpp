/*
 * Turns a trait into a stored number, a caption, a display word or a settings key, and copies
 * shipped personalities into editable entries. Each switch covers the four Trait values, so a new
 * trait needs a case in each one and a row in the word table.
 */
#include "ai/traits.h"

int16_t BotPersonality::Get(Trait t) const {
    switch (t) {
        case Trait::Skill:
            return Skill;
        case Trait::Memory:
            return Memory;
        case Trait::Predict:
            return Predict;
        case Trait::Aggress:
            return Aggress;
    }
    return 0;
}

// Stores the value unchecked; TraitLabel copes with values outside 0..2.
void BotPersonality::Set(Trait t, int16_t value) {
    switch (t) {
        case Trait::Skill:
            Skill = value;
            break;
        case Trait::Memory:
            Memory = value;
            break;
        case Trait::Predict:
            Predict = value;
            break;
        case Trait::Aggress:
            Aggress = value;
            break;
    }
}

BotPersonality DefaultPersonalityOf(int personality) {
    // A number outside 0..7, the custom 8 included, gives an entry with an empty name and zero
    // traits.
    if (personality < 0 || personality >= kPersonalities) return {};
    const DefaultPersonality& d = kDefaultRoster[size_t(personality)];
    return BotPersonality{d.name, d.skill, d.memory, d.predict, d.aggress};
}

const char* TraitCaption(Trait t) {
    switch (t) {
        case Trait::Skill:
            return "Game Skill: ";
        case Trait::Memory:
            return "Memory:";
        case Trait::Predict:
            return "Predictability:";
        case Trait::Aggress:
            return "Aggressiveness:";
    }
    return "";
}

const char* TraitLabel(Trait t, int value) {
    // Rows follow the order of the Trait enum, which is used as the index; reordering either one
    // alone would mix up the words.
    static constexpr const char* kWords[4][3] = {
        {"Beginner", "Average", "Expert"},
        {"Forgetful", "Average", "Card counter"},
        {"Near-random", "Average", "Repeatable"},
        {"Shy", "Average", "Forceful"},
    };
    // Both -1 and 7 land in column 2, so the column stays in range for odd stored values.
    const int column = value == 0 ? 0 : value == 1 ? 1 : 2;
    return kWords[static_cast<int>(t)][column];
}

const char* TraitKey(Trait t) {
    switch (t) {
        case Trait::Skill:
            return "Skill";
        case Trait::Memory:
            return "Memory";
        case Trait::Predict:
            return "Predict";
        case Trait::Aggress:
            return "Aggress";
    }
    return "";
}

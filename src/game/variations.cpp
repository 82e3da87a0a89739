// The numbered variations as the options store applies them, and the text that sums up the rules.
#include "game/options.h"

#include "game/game.h"
#include "rules/scorecard.h"
#include "rules/variations.h"

// The rules and scoring of the default game; the handicap is the player's own and stays.
void Options::ResetVariation() {
    Scorecard& score = m_game.Scorecard();
    const int16_t handicap = score.m_handicapPoints;
    ResetOptions(GetGameOpts() + "," + GetScoringOpts());
    score.m_handicapPoints = handicap;
}

std::string Options::SetVariation(int number) {
    if (number == 0) return VariationName(0);
    const Variation* found = FindVariation(number);
    ResetVariation();
    if (!found) return VariationName(number);
    ApplyVariation(*found, m_game.Scorecard());
    return found->name;
}

std::string Options::GameInfoText() const {
    const Scorecard& score = m_game.Scorecard();
    const std::string name = m_cachedPresetName;
    std::string text = name + ": " + GetPresetDesc(name) + "\r\n";
    text += "Play games to: " + std::to_string(score.m_gameEndScore) + " points\r\n";
    text += std::string("Scoring method: ") + (score.m_spotScoring ? "Spot" : "Normal") + "\r\n";
    text += std::string("Bonuses for: ") + (score.m_jodBonus != 0 ? "Jack of Diamonds" : "None") + "\r\n";
    text += "No-Trick Bonus: " + std::to_string(score.m_noTrickBonus) + "\r\n";
    text += std::string("Opening Lead: ") +
            (score.m_lowClub   ? "Lowest Club"
             : score.m_twoLead ? "Two of Clubs"
                               : "Dealer's left") +
            "\r\n";
    text += (score.m_jokers > 0 ? "Jokers: " + std::to_string(score.m_jokers) : std::string("Jokers: None")) +
            "\r\n";
    return text;
}

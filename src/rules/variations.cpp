/*
 * Keeps the numbered variations in one table that both the name and the number lookup go through,
 * so a new row can be found by its name only if its number lies from -50 to 500.
 */
#include "rules/variations.h"

#include "model/rule_set.h"

namespace {

constexpr Variation kVariations[] = {
    {-6, "100p, JOD, LRAH", 100, -10, 0, 0, 26, 13, false, false, false},
    {-7, "100p, Std, LRAH", 100, 0, 0, 0, 26, 13, false, false, false},
    {-22, "100p, Std, LRA", 100, 0, 3, 0, 26, 13, false, false, false},
    {-23, "100p, JOD, LRA", 100, -10, 3, 0, 26, 13, false, false, false},
    {-24, "100p, GrandPrix", 100, 0, 3, 15, 26, 13, false, false, false},
    {-25, "100p, Team JOD", 100, -10, 3, 0, 26, 13, true, false, true},
    {-26, "400p, Spot JOD", 400, -40, 3, 0, 150, 50, false, true, true},
};

}  // namespace

const Variation* FindVariation(int number) {
    const Variation* found = nullptr;
    for (const auto& v : kVariations)
        if (v.number == number) found = &v;
    return found;
}

std::string VariationName(int number) {
    if (number == 0) return "Custom variation";
    const Variation* found = FindVariation(number);
    return found ? found->name : "Unknown variation";
}

int16_t VariationNumber(const std::string& name) {
    for (int n = -50; n <= 500; ++n)
        if (VariationName(n) == name) return int16_t(n);
    return 0;
}

// Rows use 0 for a jack or hand limit they leave alone: -7 has jack 0, so m_jodBonus stays as it
// was, while -6 sets it to -10. The three flags are likewise only switched on here, so `rules`
// must hold the default game's values beforehand.
void ApplyVariation(const Variation& found, RuleSet& rules) {
    rules.m_gameEndScore = found.endScore;
    if (found.jack != 0) rules.m_jodBonus = found.jack;
    if (found.number != -25) rules.m_passingScheme = found.scheme;
    if (found.handLimit != 0) rules.m_gameHandLimit = found.handLimit;
    if (found.number == -26) {
        rules.m_moonshotBonus = found.moon;
        rules.m_qsBonus = found.queen;
    }
    if (found.teams) rules.m_teams = true;
    if (found.spot) rules.m_spotScoring = true;
    if (found.jackToShoot) rules.m_needJackOfDiamondsToShoot = true;
    rules.m_leadHeartsBeforeQS = false;
}

// The rules of the running game as values: the variation's scores and bonuses, passing, who
// leads and when hearts may be played. The options store sets them; everything else reads them.
#pragma once

#include <cstdint>

#include "cards/card.h"

struct RuleSet {
    int16_t m_gameEndScore = 100;
    int16_t m_gameHandLimit = 0;
    int16_t m_handicapPoints = 0;
    int16_t m_moonshotBonus = 26;
    int16_t m_sunshotBonus = 0;
    int16_t m_noTrickBonus = 0;
    int16_t m_gateBonusAmount = 0;
    int16_t m_gatesAtPoints = 0;
    int16_t m_qsBonus = 13;
    int16_t m_jodBonus = 0;
    bool m_needJackOfDiamondsToShoot = false;
    bool m_spotScoring = false;
    bool m_teams = false;
    bool m_reverse = false;
    int16_t m_passingScheme = 3;
    Seat m_leadHeartsDealer = kNoSeat;
    bool m_pointsOnFirstTrick = false;
    bool m_heartsMustBreak = true;
    bool m_qsBreaksHearts = true;
    bool m_leadHeartsBeforeQS = true;
    bool m_highLead = false;
    bool m_twoLead = true;
    bool m_lowClub = false;
    bool m_showPointCards = true;
    bool m_sortHigh = false;
    int16_t m_jokers = 0;
    int16_t m_negGameEndScore = 0;
};

// The rules of the running game as values: the variation's scores and bonuses, passing, who
// leads and when hearts may be played. The options store sets them; everything else reads them.
#pragma once

#include <cstdint>

#include "cards/card.h"

struct RuleSet {
    int16_t m_iGameEndScore = 100;
    int16_t m_iGameHandLimit = 0;
    int16_t m_iHandicapPoints = 0;
    int16_t m_iMoonshotBonus = 26;
    int16_t m_iSunshotBonus = 0;
    int16_t m_iNoTrickBonus = 0;
    int16_t m_iGateBonusAmount = 0;
    int16_t m_iGatesAtPoints = 0;
    int16_t m_iQSBonus = 13;
    int16_t m_iJODBonus = 0;
    bool m_flgNeedJackOfDiamondsToShoot = false;
    bool m_flgSpotScoring = false;
    bool m_flgIsTeams = false;
    bool m_flgReverse = false;
    int16_t m_iPassingScheme = 3;
    Seat m_iLeadHeartsDealer = kNoSeat;
    bool m_flgPointsOnFirstTrick = false;
    bool m_flgHeartsMustBreak = true;
    bool m_flgQSBreaksHearts = true;
    bool m_flgLeadHeartsBeforeQS = true;
    bool m_flgHighLead = false;
    bool m_flgTwoLead = true;
    bool m_flgLowClub = false;
    bool m_flgShowPointCards = true;
    bool m_flgSortHigh = false;
    int16_t m_iJokers = 0;
    int16_t m_iNegGameEndScore = 0;
};

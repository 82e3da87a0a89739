// The Champion: an opponent that decides by search. For each card it may play (or each set of
// three cards it may pass) it deals the unseen cards many times in ways that agree with what the
// seat has seen, plays every deal out with a quick rollout policy on the lean position, and
// picks the choice with the best average score under the rules in force.
#pragma once

#include <array>
#include <cstdint>

#include "ai/lean_position.h"
#include "ai/rollout_policy.h"
#include "ai/seat_knowledge.h"
#include "ai/table_reading.h"
#include "cards/card.h"

struct AiContext;

struct ChampionSettings {
    // Rollouts a decision may spend: a count, not a time, so a seed fixes every choice. The
    // default keeps the median decision near 10 ms on one core; a play spends as much again on
    // drawing the deals it reads the others' play by.
    int rollouts = 2000;
    // The pass comes once a hand and weighs dozens of choices: it is given eight times as many.
    static constexpr int kPassFactor = 8;
    // The roster's experts pass by the same search on a quarter of the Champion's default pass
    // budget, whatever the Champion's own: about 2 ms a pass.
    static constexpr int kExpertPassRollouts = 500;
    uint64_t seed = 1;
    // How much the opponents' points count against the seat's own (their average, or the other
    // side's in team play).
    double othersWeight = 0.5;
};

// How good the finished hand is for the seat: its own points (its side's in team play) less the
// opponents' weighted. Lower is better.
double HandValue(const LeanPosition& finished, const LeanRules& rules, int seat, double othersWeight);

// The position as the seat to play sees it; false when the rules in force are ones the lean
// position does not model (cards beyond the 52, points wanted rather than avoided).
bool KnowledgeOf(const AiContext& game, Seat seat, SeatKnowledge& knowledge, LeanRules& rules);

// Searches the play of the seat's turn; answers the card.
int SearchPlay(const SeatKnowledge& knowledge, const LeanRules& rules, const ChampionSettings& settings);
// Searches the pass of a seat holding `hand` before any card is played; answers the three cards.
// `carefulChance` is the chance that each other seat plays carefully.
CardSet SearchPass(CardSet hand, int seat, uint8_t seatsPlaying, int direction, const LeanRules& rules,
                   const ChampionSettings& settings,
                   const std::array<double, 4>& carefulChance = {0.5, 0.5, 0.5, 0.5});

class Champion {
public:
    // The slot of the card the seat plays; kNone when the Champion cannot decide here.
    int16_t ChoosePlay(const AiContext& game, Seat seat);
    // The three slots the seat passes; false when the Champion cannot decide here.
    bool ChoosePass(const AiContext& game, Seat seat, std::array<int16_t, 3>& slots);
    // The pass of an expert of the roster: the same search on the experts' budget, each other
    // seat as likely careful as not, the Champion's reading of the table left out.
    bool ChooseExpertPass(const AiContext& game, Seat seat, std::array<int16_t, 3>& slots) const;

    ChampionSettings m_settings;

private:
    // Notes how the others have played so far this hand, for the hands to come, and gives the
    // knowledge the chance that each plays carefully, read from the hands before.
    void ReadTable(const AiContext& game, Seat seat, SeatKnowledge& knowledge, const LeanRules& rules);

    TableReading m_reading;
};

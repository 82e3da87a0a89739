// The human's record, counted per profile at the end of every hand and game, the rating titles
// it earns, the seats' rating texts, and the table the statistics window shows.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

class Game;
class SettingsStore;

// Counts the finished hand, once it is scored: moon shots, 0- and 1-point hands, hands with the
// Queen of Spades, points, and hands without a trick.
void RecordHandStatistics(Game& game);
// Counts the finished game for the winner (a seat or a team code); answers the winner window's
// line on the player's record.
std::string RecordGameStatistics(Game& game, Seat winner);

// A profile's counters as stored.
struct ProfileRecord {
    std::string name;
    int32_t wins = 0, losses = 0, hands = 0, moonshots = 0, zeroPointHands = 0, onePointHands = 0,
            queenHands = 0, totalPoints = 0, noTrickHands = 0;
    std::array<int32_t, 8> lostTo{};
};
ProfileRecord ReadProfileRecord(const SettingsStore& settings, const std::string& name);

// The title the win record earns.
std::string RatingTitle(int32_t wins, int32_t losses);
// The number in a rating text: between the first "(" and ")" when both are there, else the
// leading number of the whole text; 0 when there is none.
int32_t StripRating(std::string_view text);
// The rating text a seat shows: a computer personality's by its skill, the human's from the
// profile, any other seat's stored text.
std::string SeatRating(const Game& game, Seat seat);

// The profiles the statistics window compares: the current one, then up to three others that
// have played hands.
std::vector<std::string> StatisticsProfiles(const SettingsStore& settings, const std::string& current);
// The window's rows: a label, then one cell per column (four columns; empty ones "<none>" with
// their values left blank). valuesMode shows counts instead of percentages. personalityNames
// names the personalities for "Lost most to:".
std::vector<std::vector<std::string>> StatisticsRows(const std::vector<ProfileRecord>& columns,
                                                     bool valuesMode,
                                                     const std::array<std::string, 8>& personalityNames);

// The lines the game and a seat program exchange: what the game tells it, and how its answers
// are read. Pure text rules, so the protocol can be checked without starting anything.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

struct RuleSet;

inline constexpr int kSeatProtocolVersion = 1;

// "south", "west", "north", "east".
std::string SeatWord(Seat seat);
// "left", "right", "across", "hold" or "scatter".
std::string PassDirectionWord(int direction);
// The rules that change how a hand is played or scored, as "rules key=value …".
std::string RulesLine(const RuleSet& rules);
// A word followed by card names: "hand 2C 7D QS".
std::string CardsLine(std::string_view word, const std::vector<Card>& cards);
// Card names apart at spaces or commas, in any letter case; nothing when one of them is no card.
std::optional<std::vector<Card>> ParseCardAnswer(std::string_view answer);

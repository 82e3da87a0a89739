// Assigning the cards of a hand: the player types each seat's ranks suit by suit, the hands
// are checked to hold every card once, and the hand starts again from the passing with them.
// The typing happens on a copy of the deal; the game changes only when the whole set is legal.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

class Game;
class Players;

using AssignedHands = std::array<std::array<Card, 13>, kSeats>;

// The hands as dealt this hand: where assigning starts.
AssignedHands DealtHandsOf(const Game& game);
// One suit box as the player typed it, tidied: upper case, "10" as "T", one blank between ranks.
std::string TidyRanks(std::string_view typed);
// The cards named by the four suit boxes (Spades, Hearts, Diamonds, Clubs); nullopt when a box
// holds something that is no rank.
std::optional<std::vector<Card>> CardsFromSuitBoxes(const std::array<std::string, 4>& boxes);
// The four suit boxes of a seat's hand, highest rank first.
std::array<std::string, 4> SuitBoxesOf(const AssignedHands& hands, Seat seat);
// Gives the seat exactly these cards: a card another seat holds changes places with the card
// in the seat's slot, so no card is ever held twice. Answers false, changing nothing, unless
// there are thirteen different cards.
bool GiveCards(AssignedHands& hands, Seat seat, const std::vector<Card>& cards);
// The first thing wrong with the hands, in the player's words, or "" when they may be played.
std::string CheckAssignedHands(const AssignedHands& hands, const Players& players);
// The hands as one text for a request ("card,card,...;...", South first) and back.
std::string AssignedHandsText(const AssignedHands& hands);
std::optional<AssignedHands> ParseAssignedHands(std::string_view text);
// Makes the hands the deal of this hand and passes it again. Nothing happens unless a hand is
// under way and the hands pass every check.
bool ApplyAssignedHands(Game& game, const AssignedHands& hands);

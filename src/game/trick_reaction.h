// Who smiles after a trick and which taunt, if any, the reacting seat makes.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "cards/card.h"

class Game;

// Taunt kinds: 3 gloats (a big trick won, the Queen dumped on someone), 2 grumbles, 1 warns
// about a shooter; none when the seat says nothing.
enum : int16_t { kNoTaunt = -2 };

// What a trick looks like to the reacting seat.
struct TrickFacts {
    Seat seat = kWest;    // the reacting computer seat
    Seat winner = kWest;  // who took the trick
    int points = 0;
    bool queenOfSpades = false;  // in the trick
    bool jackOfDiamonds = false;
    bool jackVariation = false;  // the Jack of Diamonds counts
    bool reverse = false;
    bool teams = false;
    Seat shooter = kNoSeat;  // the seat believed to be shooting, once it holds 10 points
    int shooterPoints = 0;
    bool pointsSplit = false;
    float tauntFrequency = 0.25f;
};

struct TrickReaction {
    int16_t taunt = kNoTaunt;
    std::array<bool, 4> smiles{};
};

// draw is a uniform number in [0, 1) from the game's general generator; the caller always
// draws it, so a game in a window and a game headless stay in step.
TrickReaction CalcHappyAndTaunt(const TrickFacts& facts, double draw);

// The facts of the trick just played, for the given seat.
TrickFacts FactsOfTrick(Game& game, Seat seat, Seat winner);

// The taunt text of a name for a kind from the taunt file's text; falls back to the roster
// name of the seat's personality. Empty when the frequency is 0 or nothing is found.
std::string FindTauntText(const std::string& fileText, const std::string& name, const std::string& rosterName,
                          int kind);

// A taunt longer than 25 characters is broken at its last blank within them.
std::string BreakTaunt(std::string text);

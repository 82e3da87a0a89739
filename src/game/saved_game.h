// A saved game as a plain value: what the saved-game text records of the hand being played, the
// scores and the rules. The writer formats it, the reader builds it, and only then is it applied
// to a running game, so a file that cannot be read changes nothing.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cards/card.h"

// One row of the play history: the card each seat played (kNoCard for a seat that did not
// play, or has not played yet in the trick in progress), who led and who won.
struct SavedTrick {
    int round = 1;
    Seat leader = kNoSeat;
    Seat winner = kNoSeat;  // kNoSeat for the trick in progress
    std::array<Card, kSeats> cards{kNoCard, kNoCard, kNoCard, kNoCard};
    bool operator==(const SavedTrick&) const = default;
};

// Scores by seat; in team play the North/South team's score is at kSouth and the West/East
// team's at kWest.
using SavedScores = std::array<int, kSeats>;

struct SavedGame {
    // --- Title and players (written for the reader of the text; the loader does not need them) ---
    std::string release = "1.0";
    std::string build = "0";
    std::string stamp;  // date and time of saving
    std::string level;  // the difficulty level's word
    std::array<std::string, kSeats> names{"South", "West", "North", "East"};
    std::array<bool, kSeats> playing{true, true, true, true};
    bool teams = false;
    std::string teamNorthSouth = "Us";
    std::string teamWestEast = "Them";

    // --- The hand ---
    // Each seat's cards as dealt, before passing: Spades, Hearts, Clubs, Diamonds, each suit
    // from the Ace down. Empty for a seat that does not play.
    std::array<std::vector<Card>, kSeats> dealt;
    // The passing reports as the table tells them; the cards each seat passed are read from them.
    std::string passText1;
    std::string passText2;
    std::array<std::vector<Card>, kSeats> passed;
    // Whom each seat passed to, as the report names it (kNoSeat when scattered or not passed).
    std::array<Seat, kSeats> passedTo{kNoSeat, kNoSeat, kNoSeat, kNoSeat};
    std::string presetName;
    int32_t dealSeed = 0;
    Seat dealer = kEast;
    int handNumber = 1;
    std::vector<SavedTrick> tricks;  // finished tricks, rounds 1, 2, ... in order
    std::optional<SavedTrick> trickInProgress;

    // --- Scores ---
    SavedScores scoreBefore{};
    std::optional<SavedScores> scoreAfter;  // set once the hand has been scored
    bool gameOver = false;
    std::vector<std::string> resultTexts;  // the hand's scoring explanations, when scored

    // --- Rules and settings ---
    std::string options;     // an option string, "*Opts:,Key:Value,..."; may be empty
    bool rulesOnly = false;  // the file carries only the rules (the "Custom Online: " form)
    std::string diagnostics;

    int PlayingSeats() const {
        int n = 0;
        for (bool p : playing)
            n += p ? 1 : 0;
        return n;
    }
};

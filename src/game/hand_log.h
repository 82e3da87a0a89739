// Writes every hand as one JSON object per line, so a game can be checked, replayed or
// studied outside the program. Watching never changes what the game does.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "game/game_observer.h"

class HandLog : public GameObserver {
public:
    explicit HandLog(std::ostream& out) : m_out(out) {}
    void HandDealt(const Game& game) override;
    void CardsPassed(const Game& game) override;
    void TrickTaken(const Game& game, Seat leader, Seat winner) override;
    void HandScored(const Game& game) override;

    int64_t gameNumber = 1;
    // Who plays each seat, set by the run before each hand is logged.
    std::array<std::string, 4> names;

private:
    struct Trick {
        Seat leader;
        Seat winner;
        std::vector<Card> cards;  // in play order
    };
    std::ostream& m_out;
    int32_t m_seed = 0;
    Seat m_dealer = kSouth;
    std::array<std::string, 4> m_dealt;
    std::vector<std::string> m_passes;
    std::vector<Trick> m_tricks;
};

// JSON string with the characters that need it escaped.
std::string JsonString(const std::string& text);

// Writes every hand as one JSON object per line, so a game can be checked, replayed or
// studied outside the program. Watching never changes what the game does.
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "game/game_observer.h"

class HandLog : public GameObserver {
public:
    // Who plays a seat, as the "names" field gives it.
    using NameOf = std::function<std::string(const Game&, Seat)>;
    HandLog(std::ostream& out, NameOf nameOf) : m_out(out), m_nameOf(std::move(nameOf)) {}
    void HandDealt(const Game& game) override;
    void CardsPassed(const Game& game) override;
    void TrickTaken(const Game& game, Seat leader, Seat winner) override;
    void HandScored(const Game& game) override;

    int64_t gameNumber = 1;

private:
    struct Trick {
        Seat leader;
        Seat winner;
        std::vector<Card> cards;  // in play order
    };
    std::ostream& m_out;
    NameOf m_nameOf;
    int32_t m_seed = 0;
    Seat m_dealer = kSouth;
    std::array<std::string, 4> m_dealt;
    std::vector<std::string> m_passes;
    std::vector<Trick> m_tricks;
};

// JSON string with the characters that need it escaped.
std::string JsonString(const std::string& text);

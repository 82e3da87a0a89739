// Outside programs at the table: a computer seat played for this run by a seat program, the
// personality sitting there taking over whenever the program fails. Nothing of it is saved: the
// seat keeps its player's name and options, and the next start seats the personality alone.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "game/game_observer.h"
#include "game/outside_seats.h"
#include "game/seat_decider.h"

class Game;

struct TableSeatSpec {
    Seat seat = kNoSeat;
    std::string program;  // the NAME of a --seat-program
};

// "west=NAME" (any case; west, north or east); false (and *error) when it is not that.
bool ParseTableSeat(std::string_view text, TableSeatSpec& spec, std::string* error);

class TablePrograms : public SeatDecider, public GameObserver {
public:
    TablePrograms(Game& game, std::vector<SeatProgramSpec> programs, std::vector<TableSeatSpec> seats,
                  int timeoutMs);
    // Starts the programs; false (and *error) when a seat names no program or one cannot start.
    bool Start(std::string* error);
    // The lines that say who plays where, for the player to read at the start.
    std::vector<std::string> Introductions() const;

    bool ChoosePass(const Game& game, Seat seat, int count, std::array<int16_t, 3>& slots) override;
    bool ChoosePlay(const Game& game, Seat seat, int16_t& slot) override;

    void HandDealt(const Game& game) override;
    void CardsPassed(const Game& game) override;
    void CardPlayed(const Game& game, Seat seat, Card card) override;
    void TrickTaken(const Game& game, Seat leader, Seat winner) override;
    void HandScored(const Game& game) override;

private:
    // Tells the player, in a box and in the chat, why a program lost its seat.
    void ShowNewNotices();

    Game& m_game;
    std::vector<TableSeatSpec> m_seats;
    OutsideSeats m_outside;
    size_t m_noticesShown = 0;
};

// Seats played by outside programs over a line protocol (docs/seat-protocol.md). A program that
// answers wrongly, too late or not at all loses its seat to the built-in player, with a notice;
// the game goes on whatever the program does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/seat_decider.h"

class ChildProcess;

struct SeatProgramSpec {
    std::string name;     // how the seat is named in the seating and the reports
    std::string command;  // the program and its arguments, as typed
};

// "NAME=COMMAND", as given on the command line; false (and *error) when it is not that.
bool ParseSeatProgram(std::string_view text, SeatProgramSpec& spec, std::string* error);

class OutsideSeats : public SeatDecider {
public:
    OutsideSeats(std::vector<SeatProgramSpec> programs, int timeoutMs);
    ~OutsideSeats() override;

    bool IsProgram(std::string_view name) const;
    // Starts one program for every place of the seating (South, West, North, East as listed)
    // that names one; false (and *error) when one cannot be started.
    bool Start(const std::vector<std::string>& seating, std::string* error);
    // The program of that place of the seating now plays `seat`; every other place sits out.
    void SitAt(size_t place, Seat seat);
    // The program's name when a program was seated there, whoever plays it now.
    std::string NameAt(Seat seat) const;
    // A program benched for a wrong answer plays again from the next game.
    void NewGame();

    // What the programs are told as the game goes on.
    void HandDealt(const Game& game);
    void CardsPassed(const Game& game);
    void CardPlayed(const Game& game, Seat seat, Card card);
    void TrickTaken(const Game& game, Seat winner);
    void HandScored(const Game& game);

    bool ChoosePass(const Game& game, Seat seat, int count, std::array<int16_t, 3>& slots) override;
    bool ChoosePlay(const Game& game, Seat seat, int16_t& slot) override;

    // Why seats went to the built-in player, one line each.
    const std::vector<std::string>& Notices() const { return m_notices; }

private:
    struct Program;
    Program* At(Seat seat) const;
    void TellAll(const std::string& line);
    bool Tell(Program& program, const std::string& line);
    // The program's answer to a question, or nothing when it gave none (it is retired then).
    bool Ask(Program& program, const std::string& question, std::string& answer);
    void Retire(Program& program, const std::string& why, bool forGood);

    std::vector<SeatProgramSpec> m_specs;
    int m_timeoutMs;
    std::vector<std::unique_ptr<Program>> m_programs;
    std::array<int, 4> m_scoreBefore{};
    std::vector<std::string> m_notices;
};

// Whole games with the computer in every seat, no window and no pauses: the proof that the
// engine plays legal, complete hands, and the source of the strength and speed figures.
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "cards/card.h"
#include "game/outside_seats.h"

struct SimulationOptions {
    int64_t games = 1;  // whole games; with `duplicate`, single deals
    int64_t seed = 1;
    std::ostream* log = nullptr;     // one JSON object per hand when set
    std::string variation;           // a preset name; empty: the default rules
    std::vector<std::string> seats;  // personalities for South, West, North, East; empty: the default seating
    // Each deal is played once for every rotation of the seated personalities, so the luck
    // of the cards cancels out between them.
    bool duplicate = false;
    // With `duplicate`: every distinct arrangement of the personalities round the table, not only
    // the rotations, so that who sits beside whom cancels out as well.
    bool everySeating = false;
    // Every hand is also written here as a saved game, "game0001-hand01.txt" and so on.
    std::filesystem::path saveDir;
    // The Champion's rollouts a decision; 0: its default. The run's seed seeds its search too.
    int championRollouts = 0;
    // Outside programs that play the seats the seating names them in.
    std::vector<SeatProgramSpec> seatPrograms;
    int seatTimeoutMs = 5000;  // the longest a seat program may take to answer
};

struct SeatReport {
    Seat seat = kSouth;
    std::string name;
    int64_t hands = 0;
    int64_t points = 0;
    int64_t moonsMade = 0;
    double AvgPoints() const { return hands ? double(points) / double(hands) : 0.0; }
};

// One personality's results over every seat it sat in.
struct PersonalityReport {
    std::string name;
    int64_t hands = 0;
    int64_t points = 0;
    double sumSquares = 0;
    int64_t queens = 0;
    int64_t moonsTried = 0;
    int64_t moonsMade = 0;
    int64_t moonsSuffered = 0;
    double AvgPoints() const { return hands ? double(points) / double(hands) : 0.0; }
    // Half-width of the 95% confidence interval of the average.
    double Ci95() const {
        if (hands < 2) return 0.0;
        const double mean = AvgPoints();
        const double variance = (sumSquares - double(hands) * mean * mean) / double(hands - 1);
        return 1.96 * std::sqrt(variance > 0 ? variance : 0.0) / std::sqrt(double(hands));
    }
    double QueensPerHand() const { return hands ? double(queens) / double(hands) : 0.0; }
};

struct SimulationReport {
    int64_t games = 0;
    int64_t hands = 0;
    int64_t illegalPlays = 0;
    double seconds = 0;
    std::vector<SeatReport> seats;
    std::vector<PersonalityReport> personalities;
    std::string failure;  // the first failed check, naming the seed and hand; empty when all passed
    // A variation or personality the game does not know, or seats that are not four, named with
    // the choices there are. Nothing was played: the fault is in the options, not in the game.
    std::string usageError;
    // Seat programs that lost their seats to the built-in player, and why.
    std::vector<std::string> notices;
    double HandsPerSecond() const { return seconds > 0 ? double(hands) / seconds : 0.0; }
};

SimulationReport RunSimulation(const SimulationOptions& options);
std::string FormatReportText(const SimulationReport& report);
std::string FormatReportJson(const SimulationReport& report);

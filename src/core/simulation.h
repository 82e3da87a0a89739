// Whole games with the computer in every seat, no window and no pauses: the proof that the
// engine plays legal, complete hands, and the source of the strength and speed figures.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

struct SimulationOptions {
    int64_t games = 1;
    int64_t seed = 1;
    std::ostream* log = nullptr;  // one JSON object per hand when set
    std::string variation;        // a preset name; empty: the default rules
};

struct SeatReport {
    int seat = 0;
    std::string name;
    int64_t hands = 0;
    int64_t points = 0;
    int64_t moonsMade = 0;
    double AvgPoints() const { return hands ? double(points) / double(hands) : 0.0; }
};

struct SimulationReport {
    int64_t games = 0;
    int64_t hands = 0;
    double seconds = 0;
    std::vector<SeatReport> seats;
    std::string failure;  // the first failed check, naming the seed and hand; empty when all passed
    double HandsPerSecond() const { return seconds > 0 ? double(hands) / seconds : 0.0; }
};

SimulationReport RunSimulation(const SimulationOptions& options);
std::string FormatReportText(const SimulationReport& report);
std::string FormatReportJson(const SimulationReport& report);

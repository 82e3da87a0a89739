/*
 * Plays a run of whole games without a window and reports points, moon shots and speed for each
 * seat. RunSimulation sets up the game and its rules, then attaches an observer that passes events
 * to the checker and the optional log while adding up the report. The first failure ends the run
 * and is kept as text in the report. The two formatters turn the finished report into plain text
 * or one line of JSON.
 */
#include "core/simulation.h"

#include <chrono>
#include <cstdio>
#include <ostream>

#include "core/engine.h"
#include "core/game.h"
#include "core/game_loop.h"
#include "core/hand_log.h"
#include "core/headless_host.h"
#include "core/play_checker.h"
#include "core/random_source.h"
#include "players/player.h"
#include "rules/options.h"
#include "rules/scorecard.h"

namespace {

// Fans one game's events out to the checker, the log and the points tally.
class SimulationObserver : public GameObserver {
public:
    SimulationObserver(PlayChecker& checker, HandLog* log, SimulationReport& report)
        : m_checker(checker), m_log(log), m_report(report) {}
    void HandDealt(const Game& g) override {
        m_checker.HandDealt(g);
        if (m_log) m_log->HandDealt(g);
        // Scores run on from hand to hand, so the values at the deal are kept for HandScored to
        // subtract.
        for (int seat = 0; seat < kSeats; ++seat)
            m_before[size_t(seat)] = g.Scorecard().GetScore(seat);
    }
    void CardsPassed(const Game& g) override {
        if (m_log) m_log->CardsPassed(g);
    }
    void CardChosen(const Game& g, Seat s, int16_t slot) override { m_checker.CardChosen(g, s, slot); }
    void CardPlayed(const Game& g, Seat s, Card c) override { m_checker.CardPlayed(g, s, c); }
    void TrickTaken(const Game& g, Seat l, Seat w) override {
        if (m_log) m_log->TrickTaken(g, l, w);
    }
    void HandScored(const Game& g) override {
        m_checker.HandScored(g);
        if (m_log) m_log->HandScored(g);
        ++m_report.hands;
        // WhoShotMoon is asked only when a bonus was recorded; otherwise no seat is credited with
        // a moon.
        const Seat shooter = g.Scorecard().m_iMoonshotBonus != 0 ? g.Scorecard().WhoShotMoon() : kNoSeat;
        if (shooter != kNoSeat) ++m_report.seats[size_t(shooter)].moonsMade;
        for (int seat = 0; seat < kSeats; ++seat) {
            // A seat that sits out gets no hand counted, which keeps its average at 0 and leaves
            // it out of both printed reports.
            if (g.Player().IsNotPlaying(seat)) continue;
            SeatReport& r = m_report.seats[size_t(seat)];
            ++r.hands;
            // Adds this hand's share only: a score of 30 at the deal and 43 now adds 13.
            r.points += g.Scorecard().GetScore(seat) - m_before[size_t(seat)];
        }
    }

private:
    PlayChecker& m_checker;
    HandLog* m_log;
    SimulationReport& m_report;
    std::array<int, 4> m_before{};
};

}  // namespace

SimulationReport RunSimulation(const SimulationOptions& options) {
    SimulationReport report;
    // The observer indexes this list by seat number, so all four entries must exist before the
    // first hand.
    report.seats.resize(kSeats);
    HeadlessHost host(uint64_t(options.seed));
    host.recordTranscript = false;
    Game game(host);
    for (int seat = 0; seat < kSeats; ++seat) {
        report.seats[size_t(seat)].seat = seat;
        report.seats[size_t(seat)].name = SeatName(seat);
    }
    clsEngine& engine = game.Engine();
    engine.m_flgAutoTestMode = true;
    engine.m_flgPlayoutGame = true;
    engine.m_flgFirstGame = false;
    engine.m_sngDelaySecs = 0;
    game.Random().SeedRandom(options.seed);
    clsOpts& opts = game.Opts();
    opts.ResetOptions("");
    if (!options.variation.empty()) {
        // The backquotes around the name make the search match a whole entry of the list, not a
        // part of a longer name. An unknown name returns here with no game played.
        if (opts.GetPresetNames(true).find("`" + options.variation + "`") == std::string::npos) {
            report.failure = "there is no variation called \"" + options.variation + "\" (try one of " +
                             opts.GetPresetNames(true) + ")";
            return report;
        }
        opts.SetGameToPreset(options.variation);
    }
    // The options speak for a player at the table; a simulation never waits for one.
    engine.m_flgAutoTestMode = true;
    engine.m_flgPlayoutGame = true;
    engine.m_sngDelaySecs = 0;

    PlayChecker checker;
    std::unique_ptr<HandLog> log;
    if (options.log) log = std::make_unique<HandLog>(*options.log);
    SimulationObserver observer(checker, log.get(), report);
    // The game keeps a bare pointer, so the observer, and the checker and log it refers to, must
    // outlive the last PlayGame call.
    game.SetObserver(&observer);

    const auto start = std::chrono::steady_clock::now();
    for (int64_t g = 1; g <= options.games; ++g) {
        checker.gameNumber = g;
        if (log) log->gameNumber = g;
        PlayGame(game);
        ++report.games;
        // The checker is asked first, so a broken rule is reported rather than the unfinished game
        // it may have caused. The failing game is already counted in the total.
        if (checker.Failed()) break;
        if (!engine.IsState(GameState::kGameOver)) {
            report.failure = "game " + std::to_string(g) + " did not reach its end";
            break;
        }
    }
    // Only the games are timed, not the set-up, and the steady clock is unaffected by changes to
    // the system time.
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (checker.Failed())
        report.failure = checker.Failure() + ", simulation seed " + std::to_string(options.seed);
    return report;
}

std::string FormatReportText(const SimulationReport& report) {
    std::string text = std::to_string(report.games) + " games, " + std::to_string(report.hands) + " hands\n";
    char line[160];
    for (const SeatReport& seat : report.seats) {
        // Skipping seats without hands avoids printing an average of 0 that nobody earned.
        if (seat.hands == 0) continue;
        // The cast matches %lld, since int64_t is a plain long on some platforms. A line longer
        // than the buffer is cut, not overrun.
        std::snprintf(line, sizeof line, "  %-6s %-12s %6.2f points per hand, %lld moon shots\n",
                      SeatName(seat.seat).c_str(), seat.name.c_str(), seat.AvgPoints(),
                      (long long)seat.moonsMade);
        text += line;
    }
    std::snprintf(line, sizeof line, "%.0f hands per second\n", report.HandsPerSecond());
    text += line;
    if (!report.failure.empty()) text += "FAILED: " + report.failure + "\n";
    return text;
}

std::string FormatReportJson(const SimulationReport& report) {
    char number[64];
    std::snprintf(number, sizeof number, "%.1f", report.HandsPerSecond());
    std::string json = "{\"games\":" + std::to_string(report.games) +
                       ",\"hands\":" + std::to_string(report.hands) + ",\"hands_per_second\":" + number +
                       ",\"seats\":[";
    bool first = true;
    for (const SeatReport& seat : report.seats) {
        if (seat.hands == 0) continue;
        // The buffer can be reused because the hands-per-second text was already copied into json.
        std::snprintf(number, sizeof number, "%.4f", seat.AvgPoints());
        json += std::string(first ? "" : ",") + "{\"seat\":" + std::to_string(seat.seat) +
                ",\"name\":" + JsonString(seat.name) + ",\"avg_points\":" + number +
                ",\"moons_made\":" + std::to_string(seat.moonsMade) + "}";
        // Cleared only once a seat has been written, so skipped seats leave no stray comma at the
        // front.
        first = false;
    }
    // The failure is a bare null when all went well and a quoted string otherwise, so a reader can
    // tell the two apart by type.
    json += "],\"failure\":" + (report.failure.empty() ? std::string("null") : JsonString(report.failure)) +
            "}\n";
    return json;
}

#include "game/simulation.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/hand_log.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "game/play_checker.h"
#include "game/saved_games.h"
#include "game/table.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

constexpr const char* kSeatProgramStandIn = "Chuckles";

// Whether the seat went for the moon this hand, as the strategy engine saw it: it played to
// take every point at least once.
bool MoonShotTried(const Game& game, Seat seat) {
    return seat >= 0 && seat < kSeats && game.Strategy().m_triedShot[size_t(seat)];
}

// Who plays the seat, as the report and the log name it: a seat program under its own name,
// never under the personality that stands in for it.
std::string PlayerAt(const Game& game, const OutsideSeats& outside, Seat seat) {
    const std::string program = outside.NameAt(seat);
    return program.empty() ? game.Players().GetName(seat) : program;
}

// Seats a roster personality by name. South is computer-played too: its decisions follow the
// hint personality, and its name is what the report counts it under.
bool SeatByName(Game& game, Seat seat, const std::string& name) {
    const int16_t personality = game.Roster().FindPerson(name);
    if ((personality < 0 || personality >= kPersonalities) && personality != kPersonalityChampion)
        return false;
    Players& players = game.Players();
    if (seat == kSouth) {
        players.SetMyOfflineName(name);
        game.Roster().m_helpStyle = personality;
        return true;
    }
    // Seated directly rather than through the table, which would throw a hand in progress away.
    players.SetPosition(seat, name, false);
    return players.GetStyle(seat) == personality && players.GetName(seat) == name;
}

// Fans the events of the games out to the checker, the log and the tallies.
class SimulationObserver : public GameObserver {
public:
    SimulationObserver(Game& game, PlayChecker& checker, HandLog* log, SimulationReport& report,
                       std::filesystem::path saveDir, OutsideSeats& outside)
        : m_game(game),
          m_checker(checker),
          m_log(log),
          m_report(report),
          m_saveDir(std::move(saveDir)),
          m_outside(outside) {}
    void HandDealt(const Game& g) override {
        m_checker.HandDealt(g);
        m_outside.HandDealt(g);
        g.Strategy().m_triedShot.fill(false);
        if (m_log) m_log->HandDealt(g);
        for (Seat seat : AllSeats())
            m_before[size_t(seat)] = g.Scorecard().GetScore(seat);
    }
    void CardsPassed(const Game& g) override {
        if (m_log) m_log->CardsPassed(g);
        m_outside.CardsPassed(g);
    }
    void CardChosen(const Game& g, Seat s, int16_t slot) override {
        if (!g.Table().IsValidPlay(slot, s, false)) ++m_report.illegalPlays;
        m_checker.CardChosen(g, s, slot);
    }
    void CardPlayed(const Game& g, Seat s, Card c) override {
        m_checker.CardPlayed(g, s, c);
        m_outside.CardPlayed(g, s, c);
    }
    void TrickTaken(const Game& g, Seat l, Seat w) override {
        if (m_log) m_log->TrickTaken(g, l, w);
        m_outside.TrickTaken(g, w);
    }
    void HandScored(const Game& g) override;

    std::map<std::string, PersonalityReport> personalities;
    int64_t gameNumber = 0;

private:
    void SaveHand();

    Game& m_game;
    PlayChecker& m_checker;
    HandLog* m_log;
    SimulationReport& m_report;
    std::filesystem::path m_saveDir;
    OutsideSeats& m_outside;
    std::array<int, 4> m_before{};
};

void SimulationObserver::SaveHand() {
    char name[64];
    std::snprintf(name, sizeof name, "game%04lld-hand%02d.txt", static_cast<long long>(gameNumber),
                  int(m_game.Scorecard().GetHandNumInGame()));
    std::string error;
    if (!SaveGameFile(m_game, m_saveDir / name, &error) && m_report.failure.empty())
        m_report.failure = "the hand could not be saved as " + (m_saveDir / name).string() + ": " + error;
}

void SimulationObserver::HandScored(const Game& g) {
    m_checker.HandScored(g);
    m_outside.HandScored(g);
    if (m_log) m_log->HandScored(g);
    if (!m_saveDir.empty()) SaveHand();
    ++m_report.hands;
    const Scorecard& score = g.Scorecard();
    const Players& players = g.Players();
    const Seat shooter = score.m_moonshotBonus != 0 ? score.WhoShotMoon() : kNoSeat;
    const Seat queenTaker = g.TrickRecord().CardWonBy(kQueenOfSpades);
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        const int points = score.GetScore(seat) - m_before[size_t(seat)];
        SeatReport& r = m_report.seats[size_t(seat)];
        ++r.hands;
        r.points += points;
        if (seat == shooter) ++r.moonsMade;

        const std::string name = PlayerAt(g, m_outside, seat);
        PersonalityReport& p = personalities[name];
        p.name = name;
        ++p.hands;
        p.points += points;
        p.sumSquares += double(points) * double(points);
        if (seat == queenTaker) ++p.queens;
        if (seat == shooter) ++p.moonsMade;
        if (shooter != kNoSeat && seat != shooter && seat != players.GetPartner(shooter)) ++p.moonsSuffered;
        if (MoonShotTried(g, seat)) ++p.moonsTried;
    }
}

std::string JoinNames(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

std::vector<std::string> PresetNames(const Options& opts) {
    std::vector<std::string> names;
    const std::string text = opts.GetPresetNames(true);
    for (size_t start = 0, tick; (tick = text.find('`', start)) != std::string::npos; start = tick + 1)
        if (tick > start) names.push_back(text.substr(start, tick - start));
    return names;
}

std::vector<std::string> PersonalityNames(const Roster& roster) {
    std::vector<std::string> names;
    for (const std::string& name : roster.AvailableNames())
        if (!name.empty() && std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(name);
    return names;
}

// What in the options names nothing the game knows, with the choices there are; "" when all is
// known. A name is matched whole: a part of the list of names is not a name.
std::string UnknownNames(const Game& game, const SimulationOptions& options, const OutsideSeats& outside) {
    if (!options.variation.empty()) {
        const std::vector<std::string> presets = PresetNames(game.Options());
        if (std::find(presets.begin(), presets.end(), options.variation) == presets.end())
            return "there is no variation called \"" + options.variation +
                   "\" (the variations: " + JoinNames(presets) + ")";
    }
    for (const SeatProgramSpec& program : options.seatPrograms)
        if (std::find(options.seats.begin(), options.seats.end(), program.name) == options.seats.end())
            return "the seat program " + program.name + " sits nowhere: name it in --seats";
    if (options.seats.empty()) return "";
    if (options.seats.size() != size_t(kSeats))
        return "the seats need four names, for South, West, North and East";
    for (const std::string& name : options.seats)
        if (!outside.IsProgram(name) && game.Roster().FindPerson(name) == kNone)
            return "there is no personality called \"" + name +
                   "\" (the personalities: " + JoinNames(PersonalityNames(game.Roster())) + ")";
    return "";
}

void PrepareGame(Game& game, const SimulationOptions& options) {
    Engine& engine = game.Engine();
    game.Random().SeedRandom(options.seed);
    Options& opts = game.Options();
    opts.ResetOptions("");
    if (!options.variation.empty()) opts.SetGameToPreset(options.variation);
    // The options speak for a player at the table; a simulation never waits for one.
    engine.m_autoTestMode = true;
    engine.m_playoutGame = true;
    engine.m_firstGame = false;
    engine.m_settings.m_delaySecs = 0;
    ChampionSettings& champion = game.Strategy().m_champion.m_settings;
    if (options.championRollouts > 0) champion.rollouts = options.championRollouts;
    champion.seed = uint64_t(options.seed);
}

// Which of the named personalities sits at each seat, South first.
using Seating = std::array<size_t, kSeats>;

// The seatings a duplicate deal is played in: the four rotations of the order given, or every
// arrangement that puts different names in different places (24 for four names, fewer when a
// name is given twice), the order given first.
std::vector<Seating> DuplicateSeatings(const std::vector<std::string>& names, bool every) {
    std::vector<Seating> seatings;
    if (!every || names.size() != size_t(kSeats)) {
        for (int rotation = 0; rotation < kSeats; ++rotation) {
            Seating s{};
            for (size_t i = 0; i < size_t(kSeats); ++i)
                s[size_t(WrapSeat(int(i) + rotation))] = i;
            seatings.push_back(s);
        }
        return seatings;
    }
    Seating s = {0, 1, 2, 3};
    std::set<std::vector<std::string>> seen;
    do {
        std::vector<std::string> byName;
        for (size_t i : s)
            byName.push_back(names[i]);
        if (seen.insert(byName).second) seatings.push_back(s);
    } while (std::next_permutation(s.begin(), s.end()));
    return seatings;
}

// Seats the named personalities as the seating places them. The names are known to the roster:
// a seat that does not take one is the game's fault. A seat program's seat is held by a
// stand-in personality, which plays it whenever the program does not.
bool SeatPersonalities(Game& game, const std::vector<std::string>& names, const Seating& seating,
                       OutsideSeats& outside, std::string& error) {
    if (names.empty()) return true;
    for (Seat seat : AllSeats()) {
        const size_t i = seating[size_t(seat)];
        const bool program = outside.IsProgram(names[i]);
        outside.SitAt(i, seat);
        if (!SeatByName(game, seat, program ? kSeatProgramStandIn : names[i])) {
            error = SeatName(seat) + " could not be given to " + names[i];
            return false;
        }
    }
    return true;
}

// The seed deal `deal` of a duplicate run is dealt from. It is always 1 .. 2^31 - 2, since the
// table deals from a custom seed only when it is positive: every rotation must get the same
// cards, whatever the run's seed. The residues keep the arithmetic inside 64 bits for any seed,
// and for the seeds that fitted before they give the deal seeds those runs always had.
int32_t DuplicateDealSeed(int64_t runSeed, int64_t deal) {
    constexpr int64_t kRange = 2147483646;
    auto residue = [](int64_t n) { return uint64_t(n % kRange + kRange) % uint64_t(kRange); };
    const uint64_t mixed = (residue(runSeed) * 1000003 + residue(deal) * 7919) % uint64_t(kRange);
    return int32_t(mixed) + 1;
}

// One deal as a single hand: the same dealer, the same pass direction, fresh scores.
void PlayDeal(Game& game, int32_t dealSeed, int64_t dealNumber) {
    Scorecard& score = game.Scorecard();
    Players& players = game.Players();
    score.ResetScore();
    // Hand 2 keeps the passing cycle where it is set here: left, right, across in turn.
    score.SetHandNumInGame(2);
    players.SetDealer(kEast);  // the hand moves the deal on to South
    score.m_leadHeartsDealer = WrapSeat(kSouth - int(dealNumber % 3));
    game.Table().m_customSeed = dealSeed;
    game.Engine().SetState(GameState::NewGame);
    PlayHand(game);
}

}  // namespace

SimulationReport RunSimulation(const SimulationOptions& options) {
    SimulationReport report;
    report.seats.resize(kSeats);
    HeadlessHost host(uint64_t(options.seed));
    host.recordTranscript = false;
    Game game(host);
    PrepareGame(game, options);
    OutsideSeats outside(options.seatPrograms, options.seatTimeoutMs);
    report.usageError = UnknownNames(game, options, outside);
    if (!report.usageError.empty()) return report;
    if (!outside.Start(options.seats, &report.usageError)) return report;
    game.SetDecider(&outside);
    const std::vector<Seating> seatings = DuplicateSeatings(options.seats, options.everySeating);
    if (!SeatPersonalities(game, options.seats, seatings.front(), outside, report.failure)) return report;
    for (Seat seat : AllSeats()) {
        report.seats[size_t(seat)].seat = seat;
        report.seats[size_t(seat)].name = PlayerAt(game, outside, seat);
    }

    PlayChecker checker;
    std::unique_ptr<HandLog> log;
    if (options.log)
        log = std::make_unique<HandLog>(
            *options.log, [&outside](const Game& g, Seat seat) { return PlayerAt(g, outside, seat); });
    if (!options.saveDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.saveDir, ec);
        if (ec) {
            report.usageError = "the folder " + options.saveDir.string() + " cannot be made: " + ec.message();
            return report;
        }
    }
    SimulationObserver observer(game, checker, log.get(), report, options.saveDir, outside);
    game.SetObserver(&observer);

    const auto start = std::chrono::steady_clock::now();
    for (int64_t g = 1; g <= options.games && !checker.Failed(); ++g) {
        checker.gameNumber = g;
        observer.gameNumber = g;
        if (log) log->gameNumber = g;
        outside.NewGame();
        if (options.duplicate) {
            // Every seating plays the same cards: the deal seed comes from the run's seed.
            const int32_t dealSeed = DuplicateDealSeed(options.seed, g);
            for (const Seating& seating : seatings) {
                if (checker.Failed()) break;
                if (!SeatPersonalities(game, options.seats, seating, outside, report.failure)) return report;
                PlayDeal(game, dealSeed, g);
            }
        } else {
            PlayGame(game);
            if (!checker.Failed() && !game.Engine().IsState(GameState::GameOver)) {
                report.failure = "game " + std::to_string(g) + " did not reach its end";
                break;
            }
        }
        ++report.games;
    }
    report.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (checker.Failed())
        report.failure = checker.Failure() + ", simulation seed " + std::to_string(options.seed);
    for (auto& [name, p] : observer.personalities)
        report.personalities.push_back(p);
    report.notices = outside.Notices();
    return report;
}

std::string FormatReportText(const SimulationReport& report) {
    std::string text = std::to_string(report.games) + " games, " + std::to_string(report.hands) + " hands, " +
                       std::to_string(report.illegalPlays) + " illegal plays\n";
    char line[200];
    text += "  personality    points/hand  (95% CI)   queens/hand  moons tried  made  suffered\n";
    for (const PersonalityReport& p : report.personalities) {
        std::snprintf(line, sizeof line, "  %-12s %9.3f  (+-%.3f)  %10.3f  %11lld  %4lld  %8lld\n",
                      p.name.c_str(), p.AvgPoints(), p.Ci95(), p.QueensPerHand(), (long long)p.moonsTried,
                      (long long)p.moonsMade, (long long)p.moonsSuffered);
        text += line;
    }
    text += "  seat   points/hand\n";
    for (const SeatReport& seat : report.seats) {
        if (seat.hands == 0) continue;
        std::snprintf(line, sizeof line, "  %-6s %9.3f\n", SeatName(seat.seat).c_str(), seat.AvgPoints());
        text += line;
    }
    std::snprintf(line, sizeof line, "%.0f hands per second\n", report.HandsPerSecond());
    text += line;
    if (!report.failure.empty()) text += "FAILED: " + report.failure + "\n";
    return text;
}

std::string FormatReportJson(const SimulationReport& report) {
    char number[64];
    auto fixed = [&](double value, const char* format) {
        std::snprintf(number, sizeof number, format, value);
        return std::string(number);
    };
    std::string json = "{\"games\":" + std::to_string(report.games) +
                       ",\"hands\":" + std::to_string(report.hands) +
                       ",\"hands_per_second\":" + fixed(report.HandsPerSecond(), "%.1f") +
                       ",\"illegal_plays\":" + std::to_string(report.illegalPlays) + ",\"seats\":[";
    bool first = true;
    for (const SeatReport& seat : report.seats) {
        if (seat.hands == 0) continue;
        json += std::string(first ? "" : ",") + "{\"seat\":" + std::to_string(seat.seat) +
                ",\"name\":" + JsonString(seat.name) + ",\"avg_points\":" + fixed(seat.AvgPoints(), "%.4f") +
                ",\"moons_made\":" + std::to_string(seat.moonsMade) + "}";
        first = false;
    }
    json += "],\"personalities\":[";
    first = true;
    for (const PersonalityReport& p : report.personalities) {
        json += std::string(first ? "" : ",") + "{\"name\":" + JsonString(p.name) +
                ",\"hands\":" + std::to_string(p.hands) + ",\"avg_points\":" + fixed(p.AvgPoints(), "%.4f") +
                ",\"ci95\":" + fixed(p.Ci95(), "%.4f") +
                ",\"qs_per_hand\":" + fixed(p.QueensPerHand(), "%.4f") +
                ",\"moons_tried\":" + std::to_string(p.moonsTried) +
                ",\"moons_made\":" + std::to_string(p.moonsMade) +
                ",\"moons_suffered\":" + std::to_string(p.moonsSuffered) + "}";
        first = false;
    }
    json += "],\"failure\":" + (report.failure.empty() ? std::string("null") : JsonString(report.failure)) +
            "}\n";
    return json;
}

// Seats played by outside programs: the example ducker plays whole games legally, and a program
// that answers wrongly, goes quiet or dies loses its seat while the game goes on.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/outside_seats.h"
#include "game/seat_protocol.h"
#include "game/simulation.h"
#include "platform/child_process.h"

namespace {

// Plays short simulations in which a child process answers for one name at the table, and checks
// the report that comes back. TableWith builds the options, RunSimulation plays them, and Find
// picks one name's figures out of the report. A setup that cannot be played shows in usageError,
// and a program that loses its seat shows in notices while the games still run to their end. The
// two SeatProtocol tests start no process: they check how answers and command lines are parsed.
const std::string kDucker = "python3 " TAMB_SOURCE_DIR "/tools/bots/ducker.py";

// A generous limit for programs that answer: a loaded machine may take seconds to start one.
SimulationOptions TableWith(const std::string& command, int64_t games = 2, int timeoutMs = 20000) {
    SimulationOptions options;
    options.games = games;
    options.seed = 7;
    // The name links a seat to its program: "Bot" holds two of the four seats, so one command
    // answers for both.
    options.seats = {"Chuckles", "Bot", "Nicole", "Bot"};
    options.seatPrograms = {{"Bot", command}};
    options.seatTimeoutMs = timeoutMs;
    return options;
}

// The result points into the report passed in, so that report must outlive it. A name without an
// entry gives null.
const PersonalityReport* Find(const SimulationReport& report, const std::string& name) {
    for (const PersonalityReport& p : report.personalities)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace

TEST(SeatProtocol, AnswersAreReadAsCardsOrRefusedWhole) {
    struct Case {
        std::string answer;
        std::vector<Card> cards;
        bool valid;
    };
    // Case does not matter, and spaces and commas may mix as separators. An empty answer is valid
    // and holds no cards, while one bad word refuses everything: "QS ZZ" does not yield the queen.
    const Case cases[] = {
        {"QS", {kQueenOfSpades}, true},
        {"qs", {kQueenOfSpades}, true},
        {"2C 3C,  AH",
         {CardValue(kClubs, kRankTwo), CardValue(kClubs, kRankThree), CardValue(kHearts, kRankAce)},
         true},
        {"", {}, true},
        {"QS ZZ", {}, false},
        {"10H", {}, false},
        {"QSX", {}, false},
    };
    for (const Case& c : cases) {
        const auto cards = ParseCardAnswer(c.answer);
        EXPECT_EQ(cards.has_value(), c.valid) << c.answer;
        // EXPECT_EQ does not stop the test, so an empty optional must be kept from the dereference
        // here.
        if (cards && c.valid) {
            EXPECT_EQ(*cards, c.cards) << c.answer;
        }
    }
}

TEST(SeatProtocol, CommandsSplitIntoWordsWithoutAShell) {
    EXPECT_EQ(SplitCommandWords("python3  bot.py --x"),
              (std::vector<std::string>{"python3", "bot.py", "--x"}));
    // Quotes only group: $HOME and the semicolon arrive as plain text, and a shell runs only
    // because the command itself names sh.
    EXPECT_EQ(SplitCommandWords("sh -c 'echo $HOME; rm x'"),
              (std::vector<std::string>{"sh", "-c", "echo $HOME; rm x"}));
    EXPECT_EQ(SplitCommandWords("\"my bot\" ''"), (std::vector<std::string>{"my bot", ""}));
    SeatProgramSpec spec;
    std::string error;
    EXPECT_TRUE(ParseSeatProgram("Ducker=python3 d.py", spec, &error));
    EXPECT_EQ(spec.name, "Ducker");
    EXPECT_EQ(spec.command, "python3 d.py");
    // In turn: no equals sign, no name, no command, a space in the name, a comma in the name.
    for (const char* bad : {"Ducker", "=cmd", "Ducker=", "Two words=cmd", "a,b=cmd"})
        EXPECT_FALSE(ParseSeatProgram(bad, spec, &error)) << bad;
}

TEST(OutsideSeats, TheExampleDuckerPlaysWholeGamesLegally) {
    const SimulationReport report = RunSimulation(TableWith(kDucker));
    EXPECT_TRUE(report.usageError.empty()) << report.usageError;
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_EQ(report.games, 2);
    EXPECT_EQ(report.illegalPlays, 0);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(report.notices.empty()) << report.notices.front();
    const PersonalityReport* bot = Find(report, "Bot");
    ASSERT_NE(bot, nullptr);
    EXPECT_EQ(bot->hands, report.hands * 2) << "both of its seats count under its name";
    EXPECT_EQ(Find(report, "Chuckles")->hands, report.hands) << "the stand-in never shows in the report";
}

TEST(OutsideSeats, TheDuckerFollowsItsSeatThroughTheRotations) {
    SimulationOptions options = TableWith(kDucker, 3);
    // Duplicate play deals with 3 games as 12 hands, four for each, and Bot's two seats make that
    // 24.
    options.duplicate = true;
    std::ostringstream log;
    // The options only borrow the stream, so it has to live until RunSimulation returns.
    options.log = &log;
    const SimulationReport report = RunSimulation(options);
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    EXPECT_TRUE(report.notices.empty()) << report.notices.front();
    EXPECT_EQ(report.hands, 12);
    EXPECT_EQ(Find(report, "Bot")->hands, 24);
    // The log names the program at its seats, never the stand-in that holds them for it.
    std::istringstream lines(log.str());
    int logged = 0;
    for (std::string line; std::getline(lines, line); ++logged) {
        // Cutting the line at the names keeps earlier text out of the counts. Without that key,
        // substr throws and the test fails.
        const std::string names = line.substr(line.find("\"names\":"));
        auto times = [&names](const std::string& name) {
            int n = 0;
            for (size_t at = names.find(name); at != std::string::npos; at = names.find(name, at + 1))
                ++n;
            return n;
        };
        EXPECT_EQ(times("\"Bot\""), 2) << names;
        EXPECT_EQ(times("\"Chuckles\""), 1) << names;
        EXPECT_EQ(times("\"Nicole\""), 1) << names;
    }
    EXPECT_EQ(logged, 12);
}

// However a program fails, the games finish, every card legal, and the notice says what it did.
TEST(OutsideSeats, AFailingProgramLosesItsSeatAndTheGameGoesOn) {
    struct Case {
        const char* what;
        std::string command;
        std::string notice;
    };
    // The first program replies only to pass and play lines, the second reads on without replying,
    // and the third exits after one line.
    const Case cases[] = {
        {"answers no card", "sh -c 'while read l; do case $l in pass*|play*) echo ZZ;; esac; done'",
         "not 3 different cards of its hand"},
        {"goes quiet", "sh -c 'while read l; do :; done'", "gave no answer"},
        {"dies", "sh -c 'read l; exit 3'", "ended"},
    };
    for (const Case& c : cases) {
        // The quiet program is waited out in full, hence 3 seconds instead of the usual 20.
        const SimulationReport report = RunSimulation(TableWith(c.command, 2, 3000));
        EXPECT_TRUE(report.usageError.empty()) << c.what << ": " << report.usageError;
        EXPECT_TRUE(report.failure.empty()) << c.what << ": " << report.failure;
        EXPECT_EQ(report.games, 2) << c.what;
        EXPECT_EQ(report.illegalPlays, 0) << c.what;
        ASSERT_FALSE(report.notices.empty()) << c.what;
        EXPECT_NE(report.notices.front().find(c.notice), std::string::npos)
            << c.what << ": " << report.notices.front();
        EXPECT_NE(report.notices.front().find("the built-in player takes its seat"), std::string::npos);
    }
}

// The script keeps the first three cards of each hand line in h and echoes them when asked to
// pass, so its fault shows only in play.
TEST(OutsideSeats, AnIllegalCardBenchesTheProgramForThatGameOnly) {
    // It passes properly, then always plays the Ace of Spades.
    const std::string command =
        "sh -c 'while read l; do case $l in hand*) set -- $l; h=\"$2 $3 $4\";; pass*) echo $h;; play*) echo "
        "AS;; "
        "esac; done'";
    const SimulationReport report = RunSimulation(TableWith(command));
    EXPECT_TRUE(report.failure.empty()) << report.failure;
    // Two seats in two games make four. A program benched for the whole run would leave only two
    // notices.
    ASSERT_GE(report.notices.size(), 4u) << "each of its two seats, in each of the two games";
    EXPECT_NE(report.notices.front().find("not a legal card"), std::string::npos) << report.notices.front();
    EXPECT_NE(report.notices.front().find("rest of the game"), std::string::npos) << report.notices.front();
}

TEST(OutsideSeats, ProgramsThatCannotPlayAreRefusedBeforeAnyCard) {
    // The program is still listed for "Bot", but no seat carries that name.
    SimulationOptions nowhere = TableWith(kDucker);
    nowhere.seats = {"Chuckles", "Nicole", "Nicole", "Amber"};
    EXPECT_NE(RunSimulation(nowhere).usageError.find("sits nowhere"), std::string::npos);

    // A command that cannot start counts as a usage error, not as a lost seat, and no hand is
    // played.
    const SimulationReport missing = RunSimulation(TableWith("/nonexistent/seat-program"));
    EXPECT_NE(missing.usageError.find("cannot start"), std::string::npos) << missing.usageError;
    EXPECT_EQ(missing.hands, 0);
}

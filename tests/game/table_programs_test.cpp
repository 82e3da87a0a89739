// A seat program at the table: it plays its seat for the run, and when it fails the personality
// sitting there takes over with a message, and the game goes on.
#include "game/table_programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "game/engine.h"
#include "game/game_loop.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

// Passes its first three cards, plays the first card it may, and writes each question it is
// asked to play into `log`.
std::string FirstCardProgram(const fs::path& log) {
    // "passed" and "received" lines also begin with "pass": the questions end in a blank.
    return "sh -c 'while read l; do case $l in hand*) set -- $l; h=\"$2 $3 $4\";; "
           "\"pass \"*) echo $h;; "
           "\"play \"*) echo \"$l\" >> " +
           log.string() + "; set -- $l; echo $2;; esac; done'";
}

int Lines(const fs::path& file) {
    std::ifstream in(file);
    return int(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

bool Has(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

// Plays a whole game with the programs seated; the game is left over.
void PlayGameWith(TestGame& t, TablePrograms& programs) {
    t.game.SetDecider(&programs);
    t.game.SetObserver(&programs);
    PlayGame(t.game);
    t.game.SetObserver(nullptr);
    t.game.SetDecider(nullptr);
    EXPECT_TRUE(t.game.Engine().IsState(GameState::GameOver));
}

}  // namespace

TEST(TablePrograms, AProgramPlaysItsSeatForAWholeGame) {
    const fs::path log = fs::temp_directory_path() / ("table-program-" + std::to_string(::getpid()) + ".txt");
    fs::remove(log);
    TestGame t;
    t.ComputerPlaysEverySeat();
    t.host.recordTranscript = true;
    const std::string west = t.game.Players().GetName(kWest);
    TablePrograms programs(t.game, {{"First", FirstCardProgram(log)}}, {{kWest, "First"}}, 20000);
    std::string error;
    ASSERT_TRUE(programs.Start(&error)) << error;
    EXPECT_EQ(programs.Introductions().front(),
              "West is played by the program First; " + west + " takes over if it fails.");
    PlayGameWith(t, programs);
    // Thirteen plays a hand, every one of them asked of the program.
    const int hands = t.game.Scorecard().GetHandNumInGame();
    EXPECT_GE(Lines(log), 13 * (hands - 1)) << ::testing::PrintToString(t.host.chatLines);
    EXPECT_FALSE(Has(t.host.transcript, "seat program")) << ::testing::PrintToString(t.host.transcript);
    // Nothing of the program is kept: the seat is still its personality's.
    EXPECT_EQ(t.game.Players().GetName(kWest), west);
    fs::remove(log);
}

TEST(TablePrograms, AProgramThatDiesHandsItsSeatBackWithAMessage) {
    TestGame t;
    t.ComputerPlaysEverySeat();
    t.host.recordTranscript = true;
    TablePrograms programs(t.game, {{"Quitter", "sh -c 'read l; exit 3'"}}, {{kNorth, "Quitter"}}, 3000);
    std::string error;
    ASSERT_TRUE(programs.Start(&error)) << error;
    PlayGameWith(t, programs);
    EXPECT_TRUE(Has(t.host.transcript, "The seat program Quitter (North)"))
        << ::testing::PrintToString(t.host.transcript);
    EXPECT_TRUE(Has(t.host.chatLines, "the built-in player takes its seat"));
    // One message, not one for every card that followed.
    EXPECT_EQ(
        std::count_if(t.host.transcript.begin(), t.host.transcript.end(),
                      [](const std::string& line) { return line.find("seat program") != std::string::npos; }),
        1);
}

TEST(TablePrograms, SeatsAreReadAndProgramsChecked) {
    struct Case {
        const char* text;
        Seat seat;
    };
    const Case cases[] = {{"west=Bot", kWest},    {"NORTH=Bot", kNorth}, {"East=Bot", kEast},
                          {"south=Bot", kNoSeat}, {"west=", kNoSeat},    {"Bot", kNoSeat},
                          {"=Bot", kNoSeat}};
    for (const Case& c : cases) {
        TableSeatSpec spec;
        std::string error;
        EXPECT_EQ(ParseTableSeat(c.text, spec, &error), c.seat != kNoSeat) << c.text;
        if (c.seat != kNoSeat)
            EXPECT_EQ(spec.seat, c.seat) << c.text;
        else
            EXPECT_NE(error.find("--table-seat"), std::string::npos) << c.text;
    }
    TestGame t;
    TablePrograms unknown(t.game, {{"Bot", "true"}}, {{kWest, "Other"}}, 1000);
    std::string error;
    EXPECT_FALSE(unknown.Start(&error));
    EXPECT_NE(error.find("Other"), std::string::npos) << error;
    TablePrograms missing(t.game, {{"Bot", "/nonexistent/seat-program"}}, {{kWest, "Bot"}}, 1000);
    EXPECT_FALSE(missing.Start(&error));
    EXPECT_NE(error.find("cannot start"), std::string::npos) << error;
}

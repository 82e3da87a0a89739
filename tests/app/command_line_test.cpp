// The program's own switches.
#include <gtest/gtest.h>

#include <cstdint>

#include "app/application.h"
#include "app/command_line.h"
#include "model/sound_options.h"

namespace {

TEST(CommandLine, ReadsTheSimulationAndDealSwitches) {
    // One line mixes switches that take a value with ones that stand alone, so a switch that
    // swallowed its neighbour would show up in the fields after it.
    const CommandLine line =
        ParseCommandLine({"--simulate", "1000", "--seed", "7", "--json", "--log", "hands.jsonl", "/nosound"});
    // ASSERT rather than EXPECT: after a refused line the other fields mean nothing, and the
    // parser's own message is printed instead.
    ASSERT_TRUE(line.error.empty()) << line.error;
    EXPECT_EQ(line.simulateGames, 1000);
    EXPECT_EQ(line.seed, 7);
    EXPECT_TRUE(line.json);
    EXPECT_EQ(line.logFile, "hands.jsonl");
    EXPECT_TRUE(line.HasSwitch("nosound"));

    // The leading dash of "-5" must be read as the sign of the seed, although a dash also
    // introduces switches.
    const CommandLine deal = ParseCommandLine({"--deal", "-5", "--dealer", "north"});
    ASSERT_TRUE(deal.error.empty()) << deal.error;
    EXPECT_EQ(deal.dealSeed, -5);
    // Seats count South 0, West 1, North 2, East 3, so "north" gives 2.
    EXPECT_EQ(deal.dealer, 2);
    EXPECT_EQ(ParseCommandLine({"--deal", "1"}).dealer, 3) << "East deals by default";

    // The two switches are joined by name: the text before "=" in --seat-program names a command,
    // which may hold spaces, and --table-seat puts that name on a seat.
    const CommandLine table = ParseCommandLine({"--seat-program", "Ducker=python3 ducker.py", "--table-seat",
                                                "north=Ducker", "--seat-timeout", "900"});
    ASSERT_TRUE(table.error.empty()) << table.error;
    ASSERT_EQ(table.tableSeats.size(), 1u);
    EXPECT_EQ(table.tableSeats[0].seat, kNorth);
    EXPECT_EQ(table.tableSeats[0].program, "Ducker");

    const CommandLine shot = ParseCommandLine({"--window-size", "1920x1080", "--screenshot", "t.png"});
    ASSERT_TRUE(shot.error.empty()) << shot.error;
    EXPECT_EQ(shot.windowWidth, 1920);
    EXPECT_EQ(shot.windowHeight, 1080);
    EXPECT_EQ(shot.screenshotFile, "t.png");
}

TEST(CommandLine, ReadsThePlayersSwitchesInEverySpellingAndRefusesUnknownOnes) {
    // A switch may start with "-", "+", "/" or nothing, and case does not matter. After /name the
    // words are gathered until the next switch, so "Ann" and "Lee" become one name that ends at
    // "/lan".
    const CommandLine line =
        ParseCommandLine({"-NoSound", "+multiple", "tutorial", "/name", "Ann", "Lee", "/lan"});
    ASSERT_EQ(line.error, "");
    // HasSwitch is asked with the bare lower-case name, whatever spelling was typed: "-NoSound" is
    // found as "nosound".
    for (const char* name : {"nosound", "multiple", "tutorial", "name", "lan"})
        EXPECT_TRUE(line.HasSwitch(name)) << name;
    EXPECT_EQ(line.playerName, "Ann Lee");

    EXPECT_TRUE(ParseCommandLine({"/help"}).help);
    EXPECT_TRUE(ParseCommandLine({"-help"}).help);
    EXPECT_TRUE(ParseCommandLine({"/test"}).selfTest);
    // Besides unknown words in three spellings, this refuses /name with nothing after it and a
    // loose "Ann" that follows /nosound instead of /name. The first entry spells out its type
    // because bare braces alone would give the loop no element type to deduce.
    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"--bogus"}, {"/bogus"}, {"bogus"}, {"/name"}, {"/nosound", "Ann"}}) {
        const CommandLine refused = ParseCommandLine(bad);
        EXPECT_NE(refused.error, "") << bad.back();
    }
}

TEST(CommandLine, ReadsTheLimitsOfEachNumberAndTheSeatsByTheirWholeNames) {
    const struct {
        std::vector<std::string> args;
        int dealer;
    } dealers[] = {
        {{"--dealer", "0"}, 0},    {{"--dealer", "3"}, 3},     {{"--dealer", "south"}, 0},
        {{"--dealer", "WEST"}, 1}, {{"--dealer", "North"}, 2}, {{"--dealer", "eAsT"}, 3},
    };
    // Digits and whole names are accepted in any case. Shortened or lengthened names such as "W"
    // and "Souths" are refused in the next test.
    for (const auto& c : dealers) {
        const CommandLine line = ParseCommandLine(c.args);
        EXPECT_EQ(line.error, "") << c.args[1];
        EXPECT_EQ(line.dealer, c.dealer) << c.args[1];
    }

    // The largest count allowed; the next test refuses 1000001.
    EXPECT_EQ(ParseCommandLine({"--simulate", "1000000"}).simulateGames, 1000000);
    // The lowest 64-bit value is the delicate one: its digits without the sign,
    // 9223372036854775808, are one more than INT64_MAX, so reading the digits first and negating
    // afterwards would overflow.
    EXPECT_EQ(ParseCommandLine({"--seed", "-9223372036854775808"}).seed, INT64_MIN);
    EXPECT_EQ(ParseCommandLine({"--seed", "9223372036854775807"}).seed, INT64_MAX);
    // --to is accepted only beside --replay and takes 0 to 17, just as --save-dir below needs
    // --simulate.
    const CommandLine replay = ParseCommandLine({"--replay", "saved.txt", "--to", "5"});
    EXPECT_EQ(replay.replayFile, "saved.txt");
    EXPECT_EQ(replay.replayTo, 5);
    EXPECT_EQ(ParseCommandLine({"--simulate", "2", "--save-dir", "out"}).saveDir, "out");
    const CommandLine seats = ParseCommandLine({"--seats", "Wes,Amber,Nicole,Cleo"});
    EXPECT_EQ(seats.error, "");
    EXPECT_EQ(seats.seats, (std::vector<std::string>{"Wes", "Amber", "Nicole", "Cleo"}));
}

TEST(CommandLine, ExplainsWhatIsMissingOrMalformed) {
    // The rows cover missing values, malformed ones, numbers out of range and switches that need
    // or exclude one another. 1000001 can be read and fails on the limit, while
    // 99999999999999999999 does not fit in 64 bits and gets the general "--simulate needs" text.
    // "west" and "WEST" are the same seat, hence "gives West twice".
    const struct {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--simulate"}, "--simulate needs"},
        {{"--simulate", "lots"}, "not \"lots\""},
        {{"--simulate", "0"}, "at least one game"},
        {{"--deal", "3x"}, "--deal needs a seed"},
        {{"--dealer", "9"}, "--dealer needs a seat"},
        {{"--screenshot"}, "--screenshot needs"},
        {{"--window-size", "big"}, "not \"big\""},
        {{"--window-size", "800x"}, "--window-size needs"},
        {{"--dealer", "Wombat"}, "not \"Wombat\""},
        {{"--dealer", "W"}, "--dealer needs a seat"},
        {{"--dealer", "Souths"}, "--dealer needs a seat"},
        {{"--simulate", "1000001"}, "at most 1000000 games"},
        {{"--simulate", "99999999999999999999"}, "--simulate needs"},
        {{"--seed", "99999999999999999999"}, "--seed needs a seed"},
        {{"--seats", "Wes,Amber,Nicole"}, "--seats needs four names"},
        {{"--seats", "Wes,Amber,Nicole,Cleo,Rasha"}, "--seats needs four names"},
        {{"--seats", "Wes,,Nicole,Cleo"}, "not \"Wes,,Nicole,Cleo\""},
        {{"--save-dir", "out"}, "--save-dir goes with --simulate"},
        {{"--replay"}, "--replay needs"},
        {{"--replay", "a.txt", "--to", "18"}, "from 0 to 17"},
        {{"--replay", "a.txt", "--to", "-1"}, "from 0 to 17"},
        {{"--to", "3"}, "--to goes with --replay"},
        {{"--table-seat", "south=Bot", "--seat-program", "Bot=bot"}, "SEAT west, north or east"},
        {{"--table-seat", "west=Bot"}, "which no --seat-program gives"},
        {{"--seat-program", "Bot=bot", "--table-seat", "west=Bot", "--table-seat", "WEST=Bot"},
         "gives West twice"},
        {{"--simulate", "2", "--seat-program", "Bot=bot", "--table-seat", "west=Bot"}, "is for the table"},
    };
    for (const auto& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        // Only a fragment has to appear, so the rest of a message can be reworded without touching
        // the table.
        EXPECT_NE(line.error.find(c.mentions), std::string::npos) << c.args[0] << ": " << line.error;
    }
}

// A line that cannot be carried out is a usage error, told apart from a check that failed.
TEST(CommandLine, RefusesWhatNamesNothingAsAUsageErrorWithTheChoices) {
    // These rows go through RunApplication, not just the parser, because names of variations and
    // personalities are checked here too. A refused line exits with 2; the last row is a valid
    // duplicate match that plays and exits with 0. "Modern`Classic" is quoted back whole, so it is
    // looked up as a single name.
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* mentions;  // in what the program writes to its error stream
    } cases[] = {
        {{"--simulate", "1", "--variation", "Modern`Classic"},
         2,
         "\"Modern`Classic\" (the variations: Modern,"},
        {{"--simulate", "1", "--variation", "Nope"}, 2, "Usage: tambhearts"},
        {{"--simulate", "1", "--seats", "Wes,Amber,Foo,Cleo"}, 2, "\"Foo\" (the personalities: Cleo,"},
        {{"--simulate", "1", "--seats", "Wes,Amber,Foo"}, 2, "--seats needs four names"},
        {{"--deal", "1", "--dealer", "Wombat"}, 2, "Usage: tambhearts"},
        {{"--simulate", "1", "--every-seating", "--seats", "Wes,Amber,Nicole,Cleo"},
         2,
         "--every-seating goes with --duplicate and --seats"},
        {{"--simulate", "1", "--duplicate", "--every-seating"},
         2,
         "--every-seating goes with --duplicate and --seats"},
        {{"--simulate", "1", "--duplicate", "--variation", "Classic", "--seats", "Wes,Amber,Nicole,Cleo"},
         0,
         ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> words = {"tambhearts"};
        words.insert(words.end(), c.args.begin(), c.args.end());
        // The pointers lead into the strings of words, so words must not grow or go away before
        // RunApplication returns. The strings are non-const because argv wants writable
        // characters.
        std::vector<char*> argv;
        for (std::string& word : words)
            argv.push_back(word.data());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exitCode = RunApplication(int(argv.size()), argv.data());
        // The text is not needed, but the capture has to end: GoogleTest allows one capture per
        // stream at a time, and a failure reported below would otherwise be swallowed.
        testing::internal::GetCapturedStdout();
        const std::string errors = testing::internal::GetCapturedStderr();
        EXPECT_EQ(exitCode, c.exitCode) << words.back() << ": " << errors;
        EXPECT_NE(errors.find(c.mentions), std::string::npos) << errors;
        // Keeps a usage error distinct from a failed check, even where the exit code and the
        // expected words both match.
        EXPECT_EQ(errors.find("check failed"), std::string::npos) << errors;
    }
}

// The sound switches of the players' command line, each from the stored defaults.
TEST(CommandLine, TheSoundSwitchesChooseHowSoundsPlayWithoutForgettingTheSlots) {
    struct Case {
        std::vector<std::string> args;
        bool muted, direct, async, file, sync, music;
    };
    // The first row shows the defaults: direct sound and music on. /nosound mutes and also clears
    // direct, -nomci stops only the music, and /syncplay, /fileplay and /nodx each put another way
    // of playing in place of direct. "/nodx" followed by "/dx" leaves both direct and async on,
    // since /dx brings direct back without clearing async.
    const Case cases[] = {
        {{}, false, true, false, false, false, true},
        {{"/name", "Ann", "Lee", "/nosound"}, true, false, false, false, false, true},
        {{"-nomci"}, false, true, false, false, false, false},
        {{"/syncplay"}, false, false, false, false, true, true},
        {{"/fileplay"}, false, false, false, true, false, true},
        {{"/nodx"}, false, false, true, false, false, true},
        {{"/nodx", "/dx"}, false, true, true, false, false, true},
        {{"noreset", "multiple"}, false, true, false, false, false, true},
    };
    for (const Case& c : cases) {
        const CommandLine line = ParseCommandLine(c.args);
        ASSERT_EQ(line.error, "");
        // A new object for each row, so switches applied in one row cannot leak into the next.
        SoundOptions sound;
        // Set before the switches are applied, so the last check of the loop proves that even
        // muting leaves a chosen sound name in its slot.
        sound.m_soundNames[0] = "MyWelcome";
        ApplySoundSwitches(line, sound);
        const std::string what = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(sound.m_mutedForThisRun, c.muted) << what;
        EXPECT_EQ(sound.m_useDirectSound, c.direct) << what;
        EXPECT_EQ(sound.m_useMCIAsyncSounds, c.async) << what;
        EXPECT_EQ(sound.m_useFileSoundsOnly, c.file) << what;
        EXPECT_EQ(sound.m_forceSoundPlaySync, c.sync) << what;
        EXPECT_EQ(sound.m_musicOn, c.music) << what;
        EXPECT_EQ(sound.m_soundNames[0], "MyWelcome") << what;
    }
    // "/nosound" ends the name, so the bare words after it are read as switches and not as more of
    // "Ann Lee".
    const CommandLine named = ParseCommandLine({"/name", "Ann", "Lee", "/nosound", "noreset", "multiple"});
    EXPECT_EQ(named.playerName, "Ann Lee");
    EXPECT_TRUE(named.HasSwitch("noreset"));
    EXPECT_TRUE(named.HasSwitch("multiple"));
}

}  // namespace

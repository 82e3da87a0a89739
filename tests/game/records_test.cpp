// The game record around the table: the play history of a hand, printing the hands and the
// problem report.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/engine.h"
#include "game/play_history.h"
#include "game/print_hands.h"
#include "game/problem_report.h"
#include "game/saved_game_reader.h"
#include "game/table.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "support/test_game.h"

namespace {

// Each seat holds one suit; two tricks are taken and a third is on the table.
void ScriptHand(TestGame& t) {
    // One suit per seat lets a card be traced to its column: clubs are South's, diamonds West's,
    // hearts North's and spades East's.
    t.SetHand(kSouth, "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC");
    t.SetHand(kWest, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD,KD,AD");
    t.SetHand(kNorth, "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
    t.SetHand(kEast, "2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS,AS");
    t.game.Engine().SetState(GameState::NewTrick);
    t.RecordTrick(kSouth, "2C,5D,7H,KS");  // South's club is the only one: South wins
    // Cards are listed from the leader on, in seat order. The aces of hearts and spades rank
    // higher but do not follow the suit led, so South's 3C takes the trick.
    t.RecordTrick(kSouth, "3C,QD,AH,AS");
    t.SetTrick(kSouth, "4C,2D");
}

}  // namespace

TEST(PlayHistory, ShowsEachTrickWithItsLeaderAndWinnerAndTheTrickOnTheTable) {
    TestGame t;
    ScriptHand(t);
    const PlayHistory history = BuildPlayHistory(t.game);
    ASSERT_EQ(history.rows.size(), 13u);
    // Flattens a row so that it can be compared in one go: cell 0 is the trick number and cells 1
    // to 4 are the seats. The plus for the leader is already in the text, while the winner is a
    // flag and gets its star here.
    const auto cells = [&](size_t row) {
        std::vector<std::string> out;
        for (const HistoryCell& cell : history.rows[row])
            out.push_back(cell.text + (cell.winner ? "*" : ""));
        return out;
    };
    EXPECT_EQ(cells(0), (std::vector<std::string>{"1", "2C+*", "5D", "7H", "KS"}));
    EXPECT_EQ(cells(1), (std::vector<std::string>{"2", "3C+*", "QD", "AH", "AS"}));
    EXPECT_EQ(cells(2), (std::vector<std::string>{"3", "4C+", "2D", "", ""}));
    for (size_t row = 3; row < 13; ++row)
        EXPECT_EQ(cells(row), (std::vector<std::string>(5, ""))) << row;
    EXPECT_EQ(history.record, "Won 0 out of 0 games.");

    const std::vector<std::string> lines = SplitLines(PlayHistoryText(history));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1].substr(0, 1), "1");
    EXPECT_NE(lines[1].find("2C+*"), std::string::npos);
    EXPECT_NE(lines[3].find("4C+"), std::string::npos);
    EXPECT_EQ(lines.back(), "Won 0 out of 0 games.");
}

TEST(PlayHistory, TheWinRecordComesFromTheProfile) {
    TestGame t;
    ScriptHand(t);
    const std::string& name = t.game.Players().GetMyOfflineName();
    t.host.Settings().SetInt("Statistics", name + "-Wins", 3);
    // Nothing here stores a number of games played; the total has to be made as 3 + 4 = 7.
    t.host.Settings().SetInt("Statistics", name + "-Losses", 4);
    EXPECT_EQ(BuildPlayHistory(t.game).record, "Won 3 out of 7 games.");
}

TEST(PlayHistory, ASeatThatDoesNotPlayKeepsItsColumnEmpty) {
    TestGame t;
    ScriptHand(t);
    // North's 7H and AH are already in the record, so the column is left empty because of who is
    // playing and not because of what was played.
    t.game.Players().SetNotPlaying(kNorth, true);
    const PlayHistory history = BuildPlayHistory(t.game);
    EXPECT_EQ(history.header[size_t(kNorth) + 1], "");
    EXPECT_EQ(history.header[size_t(kSouth) + 1], t.game.Players().GetName(kSouth));
    for (const auto& row : history.rows)
        EXPECT_EQ(row[size_t(kNorth) + 1].text, "");
}

TEST(PlayHistory, AfterTheLastTrickAllThirteenShowAndTheQuestionIsAboutThePreviousHand) {
    TestGame t;
    ScriptHand(t);
    EXPECT_EQ(PlayHistoryQuestion(t.game), "Are you sure you want to view the play history for this hand?");
    // The two cards of the open trick are cleared before the loop. It then adds eleven tricks, 3
    // to 13, to the two recorded by ScriptHand, which makes thirteen.
    t.SetTrick(kSouth, "");
    for (int k = 3; k <= 13; ++k)
        t.RecordTrick(kSouth, "AC,AD,AH,2S");
    // The counter stands at the next trick to be played, so a full hand gives 14, one more than
    // there are tricks. The history must still stop at 13 rows.
    ASSERT_EQ(t.game.TrickRecord().GetRound(), 14);
    const PlayHistory history = BuildPlayHistory(t.game);
    ASSERT_EQ(history.rows.size(), 13u);
    EXPECT_EQ(history.rows[12][0].text, "13");
    EXPECT_TRUE(history.rows[12][1].winner);
    EXPECT_EQ(PlayHistoryQuestion(t.game),
              "Are you sure you want to view the play history for the previous hand?");
}

TEST(PlayHistory, IsRefusedWithoutPracticeOptions) {
    TestGame t;
    ScriptHand(t);
    EXPECT_EQ(PlayHistoryRefusal(t.game), "");
    t.game.Engine().m_settings.m_allowPractice = false;
    EXPECT_EQ(
        PlayHistoryRefusal(t.game),
        "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.");
}

TEST(ProblemReport, TheFormComesFirstThenTheNoteThenTheSavedGame) {
    // The rule stands twice, before and after the bug report part. The tests below look for the
    // last one to find where the saved game begins.
    const std::string rule(65, '-');
    EXPECT_EQ(
        ProblemReportText("help@example.org", "West passed me the queen", "SAVED\n"),
        "To report a bug, please email this file to help@example.org (paste or attach).\n"
        "This allows us to recreate your exact game state and options to recreate a problem or poor play.\n"
        "Example: Merlin gave me QS in round 11 when I was shooting the moon.\n" +
            rule +
            "\n"
            "BUG REPORT: <**PLEASE INSERT A DETAILED EXPLANATION OF THE PROBLEM HERE!**>\n"
            "West passed me the queen\n" +
            rule + "\nSAVED\n");
}

TEST(ProblemReport, IsWrittenInTheUserFolderWithTheGameThatCanBeLoadedAgain) {
    TestGame t;
    ScriptHand(t);
    t.game.Table().m_reportError = "a note from the game";
    const ProblemReport report = WriteProblemReport(t.game);
    ASSERT_TRUE(report.written) << report.message;
    EXPECT_EQ(report.file, t.host.Folders().UserRoot() / "badhand.txt");
    EXPECT_EQ(ReadTextFile(report.file).value_or(""), report.text);
    EXPECT_NE(report.text.find("\na note from the game\n"), std::string::npos);
    EXPECT_NE(report.message.find(report.file.string()), std::string::npos);
    // The saved game after the form reads back as the hand on the table.
    const size_t rule = report.text.rfind(std::string(65, '-'));
    // rfind gives the start of the last rule; 65 dashes and the line end after them make 66, so
    // the parser gets the saved game alone. This holds as long as the saved game has no such row
    // of dashes itself.
    const SavedGameRead read = ParseSavedGame(report.text.substr(rule + 66));
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_EQ(read.game->tricks.size(), 2u);
    // The 4C and 2D on the table come back as an open trick and not as a third finished one.
    ASSERT_TRUE(read.game->trickInProgress);
}

TEST(ProblemReport, EmbedsAGivenFileInsteadOfTheGameOnTheTable) {
    TestGame t;
    ScriptHand(t);
    const std::filesystem::path given = t.host.Folders().WritePath("given.txt").value();
    ASSERT_TRUE(WriteTextFile(given, "GIVEN GAME\n"));
    const ProblemReport report = WriteProblemReport(t.game, given);
    ASSERT_TRUE(report.written) << report.message;
    // GIVEN GAME and its line end are 11 characters, so this compares the tail of the report: the
    // given text must come last, in the place of the table's own game.
    EXPECT_EQ(report.text.substr(report.text.size() - 11), "GIVEN GAME\n");
}

TEST(ProblemReport, AReadOnlyReportIsLeftAsItWas) {
    TestGame t;
    ScriptHand(t);
    const std::filesystem::path file = t.host.Folders().WritePath("badhand.txt").value();
    ASSERT_TRUE(WriteTextFile(file, "KEEP ME\n"));
    // The file has to exist before it can be made read-only. Its old text, read back below, shows
    // that the report did not empty it before giving up.
    chmod(file.c_str(), 0444);
    const ProblemReport report = WriteProblemReport(t.game);
    EXPECT_FALSE(report.written);
    EXPECT_EQ(report.message,
              "Sorry, " + file.string() + " is read-only so we are unable to save this badhand!");
    EXPECT_EQ(ReadTextFile(file).value_or(""), "KEEP ME\n");
    chmod(file.c_str(), 0644);
}

TEST(ProblemReport, TheSupportAddressComesFromTheConfigurationFile) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The key is matched without regard to case, and blanks around key and value are trimmed, a
    // carriage return included. The first of several entries counts. The whole key must match and
    // be followed by an equals sign: neither a bare ProEmail nor ProEmail2=x gives an address.
    const Case cases[] = {
        {"ProEmail=help@example.org\n", "help@example.org"},
        {"# a comment\n; another\n  proemail =  help@example.org  \r\n", "help@example.org"},
        {"Other=x\nProEmail=first@example.org\nProEmail=second@example.org\n", "first@example.org"},
        {"ProEmail\nProEmail2=x\n", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SupportAddressFromConfig(c.text), c.expected) << c.text;

    TestGame t;
    const GameFolders& folders = t.host.Folders();
    EXPECT_EQ(SupportAddress(folders), kSupportAddress) << "no configuration file";
    const std::filesystem::path file = folders.UserRoot() / kConfigFolder / kConfigFile;
    std::filesystem::create_directories(file.parent_path());
    // An entry without a value counts as none, so the default address stays in use.
    ASSERT_TRUE(WriteTextFile(file, "ProEmail=\n"));
    EXPECT_EQ(SupportAddress(folders), kSupportAddress) << "an empty address";
    ASSERT_TRUE(WriteTextFile(file, "ProEmail=help@example.org\n"));
    EXPECT_EQ(SupportAddress(folders), "help@example.org");
    EXPECT_NE(WriteProblemReport(t.game, std::nullopt, SupportAddress(folders)).text.find("help@example.org"),
              std::string::npos);
}

namespace {

// A stand-in for lp that notes its arguments (one a line) beside itself and answers `status`.
std::filesystem::path FakeLp(const std::filesystem::path& folder, int status) {
    std::filesystem::create_directories(folder);
    const std::filesystem::path program = folder / "lp";
    // The stream is a temporary that closes at the end of this statement, before the script is
    // run; starting a program that is still open for writing can fail. The quotes around $@ keep
    // an argument with spaces on one line, so a test can tell arguments apart by lines.
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > \""
                           << (folder / "lp-args").string() << "\"\nexit " << status << "\n";
    chmod(program.c_str(), 0755);
    return program;
}

}  // namespace

TEST(PrintHands, WithoutLpTheHandsAreSavedAndThePlayerToldWhere) {
    TestGame t;
    ScriptHand(t);
    // No program exists at this path, so starting it fails, and the result must still name a file
    // that holds the hands.
    const PrintResult result = PrintHands(t.game, t.host.Folders().UserRoot() / "no-such-lp");
    EXPECT_FALSE(result.printed);
    EXPECT_EQ(result.file, t.host.Folders().UserRoot() / "SaveGame" / "Hearts" / "printhand.txt");
    EXPECT_NE(result.message.find(result.file.string()), std::string::npos);
    const SavedGameRead read = ReadSavedGameFile(result.file);
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_EQ(read.game->tricks.size(), 2u);
}

TEST(PrintHands, LpGetsThePrintFileAsOneArgument) {
    TestGame t;
    ScriptHand(t);
    const std::filesystem::path folder = t.host.Folders().UserRoot();
    const PrintResult result = PrintHands(t.game, FakeLp(folder, 0));
    EXPECT_TRUE(result.printed) << result.message;
    EXPECT_EQ(result.message,
              "A summary of the current hands and the play history so far has been sent to the printer.");
    const std::vector<std::string> args = SplitLines(ReadTextFile(folder / "lp-args").value_or(""));
    ASSERT_GE(args.size(), 2u);
    // By common convention a double dash ends the options, so a path that begins with a dash is
    // still taken as a file. Other arguments may come before it, hence the count from the end.
    EXPECT_EQ(args[args.size() - 2], "--");
    EXPECT_EQ(args.back(), result.file.string());
}

TEST(PrintHands, AFailingLpIsReported) {
    TestGame t;
    ScriptHand(t);
    const PrintResult result = PrintHands(t.game, FakeLp(t.host.Folders().UserRoot(), 1));
    EXPECT_FALSE(result.printed);
    // rfind with position 0 can only match at the start, so this tests the prefix and leaves the
    // rest of the message free.
    EXPECT_EQ(result.message.rfind("I am having problems printing.  Is the printer connected and ready?", 0),
              0u)
        << result.message;
    EXPECT_TRUE(std::filesystem::exists(result.file));
}

TEST(ProblemReport, DuringThePassingTheReportHoldsTheDealButNoTricks) {
    TestGame t;
    t.SetHand(kSouth, "2C,3C,4C,5C,6C,7C,8C,9C,TC,JC,QC,KC,AC");
    t.SetHand(kWest, "2D,3D,4D,5D,6D,7D,8D,9D,TD,JD,QD,KD,AD");
    t.SetHand(kNorth, "2H,3H,4H,5H,6H,7H,8H,9H,TH,JH,QH,KH,AH");
    t.SetHand(kEast, "2S,3S,4S,5S,6S,7S,8S,9S,TS,JS,QS,KS,AS");
    // In this state the hands are dealt but no card has been played, so the saved game may hold
    // neither a finished trick nor an open one.
    t.game.Engine().SetState(GameState::NewPass);
    const ProblemReport report = WriteProblemReport(t.game);
    ASSERT_TRUE(report.written) << report.message;
    const size_t rule = report.text.rfind(std::string(65, '-'));
    const SavedGameRead read = ParseSavedGame(report.text.substr(rule + 66));
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_TRUE(read.game->tricks.empty());
    EXPECT_FALSE(read.game->trickInProgress);
    EXPECT_EQ(read.game->dealt[size_t(kSouth)], Cards("AC,KC,QC,JC,TC,9C,8C,7C,6C,5C,4C,3C,2C"));
}

TEST(PrintHands, ACaretEndsItsLineWithAnEqualsSignAndStartsANewPage) {
    struct Case {
        const char* text;
        const char* printed;
    };
    // In "one^two" the caret becomes an equals sign, a line end and a form feed, so "two" starts a
    // new page. Text after the last line end is dropped, as the tail in the third row shows, and
    // CR LF endings pass through unchanged.
    const Case kCases[] = {
        {"one\ntwo\n", "one\ntwo\n"},
        {"one^two\n", "one=\n\ftwo\n"},
        {"one\ntail without a line end", "one\n"},
        {"a\r\nb\r\n", "a\r\nb\r\n"},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PrintedPages(c.text), c.printed) << c.text;
}

TEST(PrintHands, AFileWithPageBreaksIsPrintedFromItsPageForm) {
    TestGame t;
    const std::filesystem::path folder = t.host.Folders().UserRoot();
    const std::filesystem::path file = t.host.Folders().WritePath("notes.txt").value();
    ASSERT_TRUE(WriteTextFile(file, "first page^second page\n"));
    std::string error;
    ASSERT_TRUE(PrintTextFile(file, FakeLp(folder, 0), {}, &error)) << error;
    const std::vector<std::string> args = SplitLines(ReadTextFile(folder / "lp-args").value_or(""));
    ASSERT_FALSE(args.empty());
    // The caret makes PrintTextFile write a second file, named after the first with -pages added,
    // and lp is given that one.
    EXPECT_EQ(args.back(), (folder / "notes-pages.txt").string());
    EXPECT_EQ(ReadTextFile(file).value_or(""), "first page^second page\n") << "the file itself stays";
}

// Saved games: the text written at any moment of a hand reads back, replays to the same place and
// writes the same text again; damaged files are refused and change nothing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <csignal>
#include <fstream>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/options.h"
#include "game/requests.h"
#include "game/saved_game_reader.h"
#include "game/saved_game_replay.h"
#include "game/saved_game_text.h"
#include "game/saved_games.h"
#include "game/simulation.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/game_folders.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// What a moment of the game looks like: the saved text (without its time of saving) and the
// cards each seat holds.
struct Moment {
    // Holds the deal, the passes and the tricks as written to a file, so equal texts mean the same
    // record of the hand.
    std::string text;
    // The cards in hand, seat after seat with a bar behind each. The text lists the cards as
    // dealt, so this is what shows that replaying really moved cards out of the hands.
    std::string held;
};

Moment Snapshot(Game& game) {
    SavedGame saved = CaptureSavedGame(game);
    // Two snapshots of the same moment are taken at different times, so the stamp alone would make
    // their texts differ.
    saved.stamp.clear();
    Moment m;
    m.text = FormatSavedGame(saved);
    for (Seat seat : AllSeats())
        m.held += game.Hands().GetCardsString(seat) + "|";
    return m;
}

// Takes a snapshot of the chosen hand at every point a save could happen: dealt, passed, after
// each card of a trick not yet full, and after each trick.
class MomentRecorder : public GameObserver {
public:
    MomentRecorder(Game& game, int hand) : m_game(game), m_hand(hand) {}
    void HandDealt(const Game&) override { Take(); }
    void CardsPassed(const Game&) override { Take(); }
    void CardPlayed(const Game& g, Seat, Card) override {
        // The card that fills the trick is left out because TrickTaken records that moment. With
        // four seats, cards one to three are taken here and the fourth there, which gives four
        // moments a trick; three seats give three.
        if (g.TrickRecord().PlayedCards() < g.Players().GetNumPlaying()) Take();
    }
    void TrickTaken(const Game&, Seat, Seat) override { Take(); }
    std::vector<Moment> moments;

private:
    void Take() {
        // The observer stays attached for the whole game, so moments of other hands are dropped
        // here.
        if (m_game.Scorecard().GetHandNumInGame() == m_hand) moments.push_back(Snapshot(m_game));
    }
    Game& m_game;
    int m_hand;
};

// Loads the saved game and plays until the replay has handed control back, then runs `then`
// and shuts the game down.
bool PlayUntilReplayEnds(TestGame& t, const SavedGame& saved, int toRound,
                         const std::function<void()>& then) {
    t.game.Engine().m_settings.m_delaySecs = 0;
    bool reached = false;
    t.host.onPump = [&] {
        Engine& engine = t.game.Engine();
        // The queued game must be gone as well as the replay round: before the loop picks the game
        // up, no replay is running yet, and that would look like a replay already finished.
        if (reached || engine.m_replayToRound || engine.m_queuedGame) return;
        // Set before `then` runs, so a later pump cannot run it a second time.
        reached = true;
        then();
        // Posted after `then`, so a snapshot taken there shows the game before shutting down has
        // touched it.
        t.game.Requests().Post({RequestKind::ShutDown});
    };
    // Queued before the loop starts, so that PlayGame finds the loaded game waiting for it.
    QueueSavedGame(t.game, saved, toRound);
    PlayGame(t.game);
    // The callback refers to local variables of this function and must not outlive them.
    t.host.onPump = nullptr;
    return reached;
}

// Loads the text into a fresh game; answers the moment the loaded game has reached once the
// replay has handed control back.
Moment ReplayTo(const std::string& text, const std::function<void(TestGame&)>& setup,
                int toRound = kReplayEverything) {
    const SavedGameRead read = ParseSavedGame(text);
    EXPECT_TRUE(read.game) << read.error << "\n" << text;
    // ASSERT macros work only in functions that return nothing, so a text that cannot be read is
    // reported above and answered with an empty moment.
    if (!read.game) return {};
    // A seed that no recorded game uses, so the cards can match only because they came from the
    // loaded text.
    TestGame t(99);
    setup(t);
    Moment reached;
    EXPECT_TRUE(PlayUntilReplayEnds(t, *read.game, toRound, [&] { reached = Snapshot(t.game); }))
        << "the loaded game never handed control back";
    return reached;
}

// The default game already has four seats, so there is nothing to set up.
void FourSeats(TestGame&) {}
void ThreeSeats(TestGame& t) {
    t.game.Options().SetOpt("Players", "3");
}

// The opponents sit down by their names, as at the program's start.
void SeatOpponents(TestGame& t) {
    Players& players = t.game.Players();
    // South is left out because that seat is not an opponent.
    for (Seat seat : {kWest, kNorth, kEast})
        t.game.Roster().ApplySeatValue(
            seat, players.m_seatSetup[size_t(seat)],
            [&](Seat s, const std::string& name) { players.SetPosition(s, name, false); });
}

// Plays a complete game with the computer in every seat and keeps the moments of one hand. The
// same seed and setup give the same hand, which lets tests compare moments from separate calls.
std::vector<Moment> MomentsOfHand(uint64_t seed, int hand, const std::function<void(TestGame&)>& setup) {
    TestGame t(seed);
    setup(t);
    SeatOpponents(t);
    t.ComputerPlaysEverySeat();
    MomentRecorder recorder(t.game, hand);
    // Attached before PlayGame, or the first deal would go by unseen.
    t.game.SetObserver(&recorder);
    PlayGame(t.game);
    return recorder.moments;
}

// Saves at each moment of hand 2, loads that text into a fresh game and compares where the replay
// stops. `expected` is the number of moments, from which the index of the last trick's start is
// worked out.
void ExpectEveryMomentRoundTrips(uint64_t seed, const std::function<void(TestGame&)>& setup,
                                 size_t expected) {
    const std::vector<Moment> moments = MomentsOfHand(seed, 2, setup);
    ASSERT_EQ(moments.size(), expected);
    // A loaded game always hands the last trick back to be played: a game saved during it (or
    // after it) comes back at its start.
    const size_t perTrick = (expected - 2) / 13;
    // The index of the moment after the twelfth trick. With four moments a trick it is 2 + 12 * 4
    // - 1 = 49, with three it is 37.
    const size_t lastTrickStart = 2 + 12 * perTrick - 1;
    for (size_t i = 0; i < moments.size(); ++i) {
        const Moment back = ReplayTo(moments[i].text, setup);
        // Up to that index a moment must come back as itself; later ones come back as the start of
        // the last trick. With four seats, moment 53 is compared with moment 49.
        const Moment& reached = moments[std::min(i, lastTrickStart)];
        EXPECT_EQ(back.text, reached.text) << "moment " << i;
        EXPECT_EQ(back.held, reached.held) << "moment " << i;
    }
}

// A hand of a real game saved in the middle of its sixth trick.
std::string MidHandText() {
    // Built on the first call and kept, since making it means playing a whole game and many tests
    // ask for it.
    static const std::string text = [] {
        const std::vector<Moment> moments = MomentsOfHand(3, 2, FourSeats);
        // Index 23: the deal is 0, the pass is 1, the fifth trick ends at 21, and 22 and 23 are
        // the first two cards of the sixth. With too few moments, at() throws instead of reading
        // past the end.
        return moments.at(2 + 5 * 4 + 1).text;
    }();
    return text;
}

// Changes the first occurrence only. A missing `from` fails the test, because the text would
// otherwise go on undamaged and the case would prove nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The first rank of the suit row with that label after `after`, set to `rank`.
std::string SetRank(std::string text, const std::string& label, char rank, bool last = false) {
    const size_t at = last ? text.rfind(label) : text.find(label);
    // The labels are three characters long, such as "S) ", so the first rank stands at offset 3.
    if (at != std::string::npos) text[at + 3] = rank;
    return text;
}

// Round 1 is the line right below the header, so round 2 is one line break further on. The row
// comes back without its line break, which lets Replace put an edited row in its place.
std::string HistoryRow(const std::string& text, int round) {
    const size_t header = text.find("Round");
    size_t start = text.find('\n', header) + 1;
    for (int r = 1; r < round; ++r)
        start = text.find('\n', start) + 1;
    return text.substr(start, text.find('\n', start) - start);
}

}  // namespace

TEST(SavedGameText, EveryMomentOfAHandSavesLoadsAndReplaysToTheSamePlace) {
    // Dealt, passed, 13 tricks and three cards of each trick short of the last.
    ExpectEveryMomentRoundTrips(3, FourSeats, 2 + 13 + 13 * 3);
}

TEST(SavedGameText, AThreeSeatGameSavesAndLoads) {
    ExpectEveryMomentRoundTrips(4, ThreeSeats, 2 + 13 + 13 * 2);
    const std::vector<Moment> moments = MomentsOfHand(4, 2, ThreeSeats);
    const std::string& text = moments.back().text;
    EXPECT_NE(text.find("SCORE BEFORE #2: S: "), std::string::npos);
    // North is the empty seat and must have no score entry, while South, West and East have
    // theirs.
    EXPECT_EQ(text.find("N: "), std::string::npos);
    EXPECT_NE(text.find(", W: "), std::string::npos);
    EXPECT_NE(text.find(", E: "), std::string::npos);
}

TEST(SavedGameText, TheMidHandTextReadsAsTheHandWasPlayed) {
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game) << read.error;
    const SavedGame& g = *read.game;
    EXPECT_EQ(g.tricks.size(), 5u);
    ASSERT_TRUE(g.trickInProgress);
    EXPECT_EQ(g.trickInProgress->round, 6);
    // The winner of the fifth trick leads the sixth, so the two parts of the text must agree.
    EXPECT_EQ(g.trickInProgress->leader, g.tricks.back().winner);
    EXPECT_EQ(g.handNumber, 2);
    for (Seat seat : AllSeats()) {
        // The text keeps the full deal of 13 cards a seat, even though five tricks and part of a
        // sixth have been played.
        EXPECT_EQ(g.dealt[size_t(seat)].size(), 13u);
        EXPECT_EQ(g.passed[size_t(seat)].size(), 3u);
    }
    EXPECT_FALSE(g.options.empty());
    // The hand is not finished, so there is no score after it to read.
    EXPECT_FALSE(g.scoreAfter);
}

TEST(SavedGameText, LineEndsOfEitherKindReadAlike) {
    const std::string lf = MidHandText();
    std::string crlf;
    // Puts a carriage return before each line feed and copies the other characters unchanged, so
    // the line ends are the only difference between the two texts.
    for (char c : lf)
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    const SavedGameRead a = ParseSavedGame(lf);
    const SavedGameRead b = ParseSavedGame(crlf);
    ASSERT_TRUE(a.game) << a.error;
    ASSERT_TRUE(b.game) << b.error;
    // Writing both games out again compares everything the format holds in one step.
    EXPECT_EQ(FormatSavedGame(*a.game), FormatSavedGame(*b.game));
}

// Each case makes one kind of damage to a good text, and the reason must name that damage.
// Checking the words of the reason shows that the text was refused by the intended check and not
// by an earlier one.
TEST(SavedGameText, ADamagedFileIsRefusedWithAReason) {
    const std::string good = MidHandText();
    const std::string row2 = HistoryRow(good, 2);
    // The two characters behind the plus sign are a card, which the next edits overwrite with
    // another two so that the columns stay in place.
    const size_t plus = row2.find('+');
    std::string badTrickCard = row2;
    badTrickCard.replace(plus + 1, 2, "1S");
    std::string twiceTrickCard = row2;
    // Copies a card of round 1 into round 2, so a genuine card name turns up in two tricks.
    twiceTrickCard.replace(plus + 1, 2, HistoryRow(good, 1).substr(HistoryRow(good, 1).find('+') + 1, 2));
    std::string roundSkipped = row2;
    // The first 2 in the row is its round number, so the second row now claims to be round 7.
    roundSkipped[row2.find('2')] = '7';
    std::string twoWinners = row2;
    twoWinners.replace(plus + 3, 1, "*");
    twoWinners.replace(twoWinners.find('*') == plus + 3 ? twoWinners.rfind('*') : twoWinners.find('*'), 1,
                       "*");
    // The cards of two seats in one trick changed places: each plays a card it never held.
    std::string swapped = row2;
    // The search starts at column 12 so that the round number is not taken for a rank. Suit
    // letters are not in the list, so a match is the first character of a card.
    const size_t first = row2.find_first_of("23456789TJQKA", 12);
    // Three characters on is past the first card and the character behind it, so this finds the
    // next card.
    const size_t second = row2.find_first_of("23456789TJQKA", first + 3);
    // Both cards stay valid and still appear once, so only a check of who holds which card can
    // refuse this row.
    std::swap_ranges(swapped.begin() + long(first), swapped.begin() + long(first) + 2,
                     swapped.begin() + long(second));
    // The 8 and the 4 below are the lengths of " passed " and " to ", so the positions point at
    // the first passed card and at the name of the receiving seat.
    const size_t passed = good.find(" passed ") + 8;
    const size_t to = good.find(" to ", passed) + 4;
    std::string badDealer = good;
    // The character just before the bracket stands for the dealer, and no seat is written as 9.
    badDealer[good.find("] SCORE BEFORE") - 1] = '9';
    const size_t close = good.find(") PLAY HISTORY");
    // Keeps the text up to the last space before the bracket and puts a new deal number there.
    // Twenty nines are more than the largest unsigned 64-bit number, 18446744073709551615.
    const std::string badSeed =
        good.substr(0, good.rfind(' ', close) + 1) + "99999999999999999999E" + good.substr(close);
    struct Case {
        const char* what;
        const char* mentions;  // in the reason given
        std::string text;
    };
    // Some rows depend on the hand: the card dealt twice copies the first diamond rank into the
    // last diamond row, or an ace if the first diamond row is empty. Blanking one club leaves 12
    // cards instead of 13. The score -99999 has six characters, one more than allowed, and the
    // last row exceeds the size limit by the length of the good text.
    const std::vector<Case> cases = {
        {"empty", "not a saved game", ""},
        {"not a saved game", "not a saved game", "Dear diary,\nI played cards today.\n"},
        {"cut off in the deal", "play history is missing",
         good.substr(0, good.find("S)", good.find("S)") + 3))},
        {"cut off in the history", "SCORE BEFORE", good.substr(0, good.find("Round") + 40)},
        {"cut off before the scores", "SCORE BEFORE", good.substr(0, good.find("SCORE BEFORE"))},
        {"a rank that is no rank", "is not a card rank", SetRank(good, "S) ", 'X')},
        {"a ten written as 10", "is not a card rank", Replace(good, "T ", "10 ")},
        {"a card dealt twice", "dealt twice",
         SetRank(good, "D) ", good[good.find("D) ") + 3] == ' ' ? 'A' : good[good.find("D) ") + 3], true)},
        {"a hand one card short", "instead of 13", SetRank(good, "C) ", ' ')},
        {"a card in the history that is none", "\"1S\" is not a card", Replace(good, row2, badTrickCard)},
        {"a card played twice", "is played twice", Replace(good, row2, twiceTrickCard)},
        {"a round out of order", "round 7 where round 2", Replace(good, row2, roundSkipped)},
        {"a passed card the seat never held", "passed cards are not three card names",
         good.substr(0, passed) + "XX" + good.substr(passed + 2)},
        {"a pass to nobody", "\"Nobody\" is not a seat",
         good.substr(0, to) + "Nobody" + good.substr(good.find('.', to))},
        {"cards played by the wrong seats", "which it does not hold", Replace(good, row2, swapped)},
        {"an overlong line", "too long", Replace(good, "-* HEARTS 1.0", std::string(1000, 'x'))},
        {"a huge score", "five characters", Replace(good, "S: ", "S: 123456789")},
        {"a six-digit score", "five characters", Replace(good, "S: ", "S: -99999")},
        {"a huge hand number", "hand number",
         Replace(good, "SCORE BEFORE #2:", "SCORE BEFORE #99999999999999999999:")},
        {"a dealer that is no seat", "dealer is not a seat", badDealer},
        {"a huge deal number", "is not a deal number", badSeed},
        {"rules for three players and four hands", "3 players", Replace(good, "Players:4", "Players:3")},
        {"a file far too large", "too large", good + std::string(kMaxSavedGameBytes, '.')},
    };
    for (const Case& c : cases) {
        const SavedGameRead read = ParseSavedGame(c.text);
        EXPECT_FALSE(read.game) << c.what;
        EXPECT_NE(read.error.find(c.mentions), std::string::npos) << c.what << ": " << read.error;
    }
}

TEST(SavedGameFiles, ALoadThatFailsLeavesTheGameAsItWas) {
    TestGame t;
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    // Puts a hand in progress into the game, so that a failed load would have something to spoil.
    ApplySavedGame(t.game, *read.game, 3);
    const Moment before = Snapshot(t.game);
    const std::filesystem::path file = t.host.Folders().UserRoot() / "damaged.txt";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << MidHandText().substr(0, 900);
    // Stands for the player's answer when the request asks which file to load.
    t.host.textAnswers.push_back(file.string());
    t.game.Requests().Post({RequestKind::LoadGame});
    CarryOutRequests(t.game);
    EXPECT_FALSE(t.game.Engine().m_queuedGame);
    // The running game must not be told to stop for a game that never loaded.
    EXPECT_FALSE(t.game.Engine().m_newGame);
    EXPECT_EQ(Snapshot(t.game).text, before.text);
    ASSERT_FALSE(t.host.transcript.empty());
    EXPECT_NE(t.host.transcript.back().find("cannot be loaded"), std::string::npos)
        << t.host.transcript.back();
}

TEST(SavedGameFiles, LoadingToARoundReplaysOnlyTheTricksBeforeIt) {
    const std::vector<Moment> moments = MomentsOfHand(3, 2, FourSeats);
    // The moment after the fourth trick: dealt, passed, then four moments a trick.
    const Moment& afterFour = moments.at(1 + 4 * 4);
    const Moment back = ReplayTo(MidHandText(), FourSeats, 5);
    EXPECT_EQ(back.text, afterFour.text);
    EXPECT_EQ(back.held, afterFour.held);
}

TEST(SavedGameFiles, RulesAloneAreSavedOnlyInAFolderMeantForThem) {
    TestGame t;
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    ApplySavedGame(t.game, *read.game);
    const std::filesystem::path root = t.host.Folders().UserRoot();
    std::string error;
    ASSERT_TRUE(SaveGameFile(t.game, root / "Custom" / "rules", &error)) << error;
    // The file name begins like the Custom folder, but its folder is Hearts, so the whole game
    // must be written. The choice has to rest on the folder and not on a piece of the path.
    ASSERT_TRUE(SaveGameFile(t.game, root / "Hearts" / "customer online.txt", &error)) << error;
    const auto rulesOnly = ReadSavedGameFile(root / "Custom" / "rules.txt");
    const auto whole = ReadSavedGameFile(root / "Hearts" / "customer online.txt");
    ASSERT_TRUE(rulesOnly.game) << rulesOnly.error;
    ASSERT_TRUE(whole.game) << whole.error;
    EXPECT_TRUE(rulesOnly.game->rulesOnly);
    EXPECT_FALSE(whole.game->rulesOnly);
}

TEST(SavedGameFiles, AKilledSaveLeavesTheOldFileWhole) {
    TestGame t;
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    ApplySavedGame(t.game, *read.game, 3);
    const std::filesystem::path file = t.host.Folders().UserRoot() / "game.txt";
    std::filesystem::create_directories(file.parent_path());
    const std::string old = "the old saved game\n";
    std::ofstream(file) << old;
    // Killed once the new text is written beside the file, before it takes the file's place.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        std::string error;
        SaveGameFile(t.game, file, &error, [] {
            // SIGKILL cannot be caught, so no destructor or clean-up code of the child runs, just
            // as when the program is killed from outside.
            raise(SIGKILL);
            return true;
        });
        // Reached only if the save returned without the callback killing the child. The exit is
        // then a normal one, and the WIFSIGNALED check fails the test. _exit also keeps the child
        // from running the test program's own exit handlers.
        _exit(0);
    }
    int status = 0;
    // Waits until the child is gone, so the file is read only after it can no longer change.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    std::ifstream in(file);
    const std::string kept((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, old);
    // A save that runs to its end replaces the file with the whole new game.
    std::string error;
    ASSERT_TRUE(SaveGameFile(t.game, file, &error)) << error;
    const SavedGameRead again = ReadSavedGameFile(file);
    EXPECT_TRUE(again.game) << again.error;
    // Nothing of the killed save is left beside it.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
        EXPECT_EQ(entry.path().filename(), "game.txt") << entry.path();
}

TEST(AutoSave, AGameSavedMidHandResumesAtTheSameTrickWithTheSameScores) {
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    TestGame first;
    first.game.Players().SetMyOfflineName("Sam");
    Moment saved;
    // The program's game saves itself as the window closes.
    first.game.Engine().m_autoSave = true;
    // Three tricks are replayed and the game stands at round 4. The shut-down that ends this run
    // writes the autosave used below.
    ASSERT_TRUE(PlayUntilReplayEnds(first, *read.game, 4, [&] { saved = Snapshot(first.game); }));
    std::string error;
    const auto firstFile = AutoSavePath(first.game, &error);
    ASSERT_TRUE(firstFile) << error;
    EXPECT_EQ(firstFile->filename(), "Sam.txt");

    // The next start of the program: another game, the same profile.
    TestGame next;
    next.game.Players().SetMyOfflineName("Sam");
    next.game.Engine().m_autoSave = true;
    const auto nextFile = AutoSavePath(next.game, &error);
    ASSERT_TRUE(nextFile) << error;
    // The two games keep their autosaves in different places, so the file is carried over to where
    // the second game looks for it.
    std::filesystem::copy_file(*firstFile, *nextFile);
    ASSERT_TRUE(ResumeAutoSave(next.game));
    // A copy, because PlayUntilReplayEnds queues the game again and should not be handed the
    // engine's own queued game as its source.
    const SavedGame queued = *next.game.Engine().m_queuedGame;
    Moment resumed;
    ASSERT_TRUE(PlayUntilReplayEnds(next, queued, kResumeGame, [&] { resumed = Snapshot(next.game); }));
    EXPECT_EQ(resumed.text, saved.text);
    EXPECT_EQ(resumed.held, saved.held);
    EXPECT_EQ(next.game.TrickRecord().GetRound(), 4);
    // The scores from before the hand must survive two loads and the save between them.
    EXPECT_EQ(next.game.Scorecard().GetScore(kWest), read.game->scoreBefore[size_t(kWest)]);
}

TEST(AutoSave, AnAutosaveThatCannotBeReadIsKeptAsideAndTheGameStartsFresh) {
    TestGame t;
    t.game.Players().SetMyOfflineName("Sam");
    t.game.Engine().m_autoSave = true;
    std::string error;
    const auto file = AutoSavePath(t.game, &error);
    ASSERT_TRUE(file) << error;
    // The text is cut after 700 characters, so the file exists but holds no complete game.
    std::ofstream(*file) << MidHandText().substr(0, 700);
    EXPECT_FALSE(ResumeAutoSave(t.game));
    EXPECT_FALSE(t.game.Engine().m_queuedGame);
    // The unreadable file moves to a name of its own, so its contents are not lost and the next
    // start does not trip over it again.
    EXPECT_TRUE(std::filesystem::exists(file->parent_path() / "Sam.txt.bad"));
    ASSERT_FALSE(t.host.transcript.empty());
    EXPECT_NE(t.host.transcript.back().find("could not be resumed"), std::string::npos);
}

TEST(AutoSave, ShuttingDownBetweenHandsLeavesNoOlderGameToResume) {
    TestGame t;
    t.game.Players().SetMyOfflineName("Sam");
    std::string error;
    const auto file = AutoSavePath(t.game, &error);
    ASSERT_TRUE(file) << error;
    // A readable autosave of an earlier hand; if it stayed, the next start would bring back a hand
    // that is already over.
    std::ofstream(*file) << MidHandText();
    t.game.Engine().m_autoSave = true;
    t.game.Engine().SetState(GameState::NewHand);
    t.game.Requests().Post({RequestKind::ShutDown});
    CarryOutRequests(t.game);
    EXPECT_FALSE(std::filesystem::exists(*file));
    EXPECT_FALSE(ResumeAutoSave(t.game));
}

// Reads the file to its end, line breaks included. A file that cannot be opened gives an empty
// string.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A game in the middle of a hand, with the autosave of the program turned on.
struct ShutDownFixture {
    TestGame t;
    std::filesystem::path file;
    // Fills in the profile name before asking for the path, because the autosave is named after
    // the profile.
    ShutDownFixture() {
        t.game.Players().SetMyOfflineName("Sam");
        const SavedGameRead read = ParseSavedGame(MidHandText());
        ApplySavedGame(t.game, *read.game, 3);
        t.game.Engine().SetState(GameState::NewTrick);
        t.game.Engine().m_autoSave = true;
        std::string error;
        file = *AutoSavePath(t.game, &error);
        std::filesystem::create_directories(file.parent_path());
    }
    // Carries the request out directly, with no game loop running, so the checks see what the
    // shut-down alone has done.
    void ShutDown() {
        t.game.Requests().Post({RequestKind::ShutDown});
        CarryOutRequests(t.game);
    }
};

TEST(ShutDown, AReadOnlyAutosaveIsKeptAndThePlayerToldInThePrompt) {
    ShutDownFixture f;
    std::ofstream(f.file) << "the game the player keeps\n";
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_read);
    // Taken before the shut-down so that the time the notice stays up can be measured on the
    // host's own clock.
    const int64_t before = f.t.host.TickCount();
    f.ShutDown();
    EXPECT_EQ(FileText(f.file), "the game the player keeps\n");
    ASSERT_FALSE(f.t.host.prompts.empty());
    EXPECT_EQ(f.t.host.prompts.back(), "Unable to save game, is game directory writeable?");
    EXPECT_GE(f.t.host.TickCount() - before, 2000) << "the notice stays long enough to read";
    EXPECT_TRUE(f.t.host.transcript.empty()) << "no box stands in the way of leaving";
    EXPECT_TRUE(f.t.game.Engine().m_shuttingDown);
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_all);
}

TEST(ShutDown, AReadOnlyAutosaveSurvivesAShutDownBetweenHands) {
    ShutDownFixture f;
    // With no cards held there is no hand to save. A shut-down then deletes a writable old
    // autosave, but a read-only one must stay.
    f.t.game.Hands().ClearCards();
    std::ofstream(f.file) << "kept\n";
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_read);
    f.ShutDown();
    EXPECT_EQ(FileText(f.file), "kept\n");
    std::filesystem::permissions(f.file, std::filesystem::perms::owner_all);
}

TEST(ShutDown, TheGameIsSavedOnceWithOneFarewellSound) {
    ShutDownFixture f;
    f.ShutDown();
    // A repeated shut-down must neither play the sound again nor spoil the file written by the
    // first.
    f.ShutDown();
    EXPECT_TRUE(LoadGameFile(f.file, nullptr));
    EXPECT_EQ(std::count(f.t.host.sounds.begin(), f.t.host.sounds.end(), SoundSlot::Shutdown), 1);
    ASSERT_FALSE(f.t.host.prompts.empty());
    EXPECT_EQ(f.t.host.prompts.back(), "Shutting down game\nPlease wait...");
}

// The window closed while the program was still starting (the name prompt, the splash): the game of
// the last run was not resumed yet and must be there at the next start.
TEST(ShutDown, ClosingBeforeAGameIsSetUpKeepsTheLastRunsAutosave) {
    for (GameState state : {GameState::Startup, GameState::StartupDone}) {
        // A new fixture for each state, since the previous one has already been shut down and a
        // second shut-down does nothing new.
        ShutDownFixture f;
        f.t.game.Hands().ClearCards();
        std::ofstream(f.file) << MidHandText();
        f.t.game.Engine().SetState(state);
        f.ShutDown();
        EXPECT_EQ(FileText(f.file), MidHandText()) << GameStateName(state);
        const bool farewell =
            std::count(f.t.host.sounds.begin(), f.t.host.sounds.end(), SoundSlot::Shutdown) > 0;
        // The sound is left out in Startup but played in StartupDone, although the old file is
        // kept in both.
        EXPECT_EQ(farewell, state != GameState::Startup) << GameStateName(state);
    }
}

TEST(AutoSave, AHostileProfileNameStillSavesInsideTheSaveFolder) {
    TestGame t;
    const std::filesystem::path folder = t.host.Folders().UserRoot() / "SaveGame" / "Hearts";
    // Used as they stand, the first would climb out of the folder, the second would add a
    // subfolder, the third would name the parent and the last would give no name at all.
    for (const char* name : {"../escape", "a/b", "..", ""}) {
        t.game.Players().SetMyOfflineName(name);
        std::string error;
        const auto path = AutoSavePath(t.game, &error);
        ASSERT_TRUE(path) << name << ": " << error;
        EXPECT_EQ(path->parent_path(), folder) << name;
    }
}

TEST(SavedGameReplay, EverySimulatedHandReplaysToTheScoresItWasSavedWith) {
    // Used only for its user folder, where the simulated games are written.
    HeadlessHost scratch;
    const std::filesystem::path dir = scratch.Folders().UserRoot() / "simulated";
    for (const char* variation : {"", "Team", "Spot"}) {
        SimulationOptions options;
        options.games = 2;
        options.seed = 11;
        options.variation = variation;
        // One folder for each variation, so that the files counted below belong to this run alone.
        options.saveDir = dir / (std::string("v") + variation);
        const SimulationReport report = RunSimulation(options);
        ASSERT_TRUE(report.failure.empty()) << report.failure;
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(options.saveDir)) {
            ++files;
            const HandReplay replay = ReplaySavedHand(entry.path(), kReplayEverything);
            ASSERT_TRUE(replay.error.empty()) << entry.path() << ": " << replay.error;
            // Without this, a replay that never compared its scores could pass unnoticed.
            EXPECT_TRUE(replay.checked) << entry.path();
            EXPECT_TRUE(replay.matches)
                << entry.path() << ": " << replay.scores << " / " << replay.savedScores;
        }
        // One file for each hand played: a smaller count would mean that a hand was not saved or
        // was overwritten by another.
        EXPECT_EQ(files, report.hands) << variation;
    }
}

TEST(SavedGameReplay, ReplayingToAnEarlierRoundLetsTheComputerPlayOn) {
    HeadlessHost scratch;
    const std::filesystem::path file = scratch.Folders().UserRoot() / "mid.txt";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << MidHandText();
    // Only the tricks before round 3 are replayed and the computer plays the rest, so the scores
    // may differ from the original hand and are not checked against it.
    const HandReplay replay = ReplaySavedHand(file, 3);
    ASSERT_TRUE(replay.error.empty()) << replay.error;
    EXPECT_FALSE(replay.checked);
    EXPECT_EQ(replay.handNumber, 2);
    EXPECT_NE(replay.scores.find("S: "), std::string::npos);
}

TEST(SavedGameRequests, SaveAndLoadAskTheHostForTheFileAndTellTheOutcome) {
    TestGame t;
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    ApplySavedGame(t.game, *read.game, 3);
    t.game.Engine().SetState(GameState::NewTrick);
    const std::filesystem::path file = t.host.Folders().UserRoot() / "SaveGame" / "Hearts" / "mine";
    // The name has no extension, so the save has to add one before the file can be found again.
    t.host.textAnswers.push_back(file.string());
    t.game.Requests().Post({RequestKind::SaveGame});
    CarryOutRequests(t.game);
    ASSERT_TRUE(std::filesystem::exists(file.string() + ".txt")) << "a name without an extension gets .txt";
    EXPECT_NE(t.host.transcript.back().find("successfully saved"), std::string::npos)
        << t.host.transcript.back();

    // A LoadToRound with value 0 asks for the trick first, while one with value 7 goes straight to
    // the file. A hand has 13 tricks, so "14" is refused just like a word, and an absent answer
    // means the player cancelled.
    const struct {
        RequestKind kind;
        int value;
        std::vector<std::optional<std::string>> answers;  // the trick asked for, then the file
        int queuedRound;                                  // -2: nothing queued
    } cases[] = {
        {RequestKind::LoadGame, 0, {file.string() + ".txt"}, kReplayEverything},
        {RequestKind::LoadDuplicateHand, 0, {file.string() + ".txt"}, 0},
        {RequestKind::LoadToRound, 0, {"5", file.string() + ".txt"}, 5},
        {RequestKind::LoadToRound, 7, {file.string() + ".txt"}, 7},
        {RequestKind::LoadToRound, 0, {"fourteen"}, -2},
        {RequestKind::LoadToRound, 0, {"14"}, -2},
        {RequestKind::LoadToRound, 0, {std::nullopt}, -2},
        {RequestKind::LoadGame, 0, {std::nullopt}, -2},
        {RequestKind::LoadGame, 0, {(file.parent_path() / "absent.txt").string()}, -2},
    };
    for (const auto& c : cases) {
        Engine& engine = t.game.Engine();
        // All rows share one game, so the result of the previous row is cleared or it would pass
        // for this one's.
        engine.m_queuedGame.reset();
        engine.m_newGame = false;
        for (const auto& answer : c.answers)
            t.host.textAnswers.push_back(answer);
        t.game.Requests().Post({c.kind, kNoSeat, c.value});
        CarryOutRequests(t.game);
        // An answer left over would mean that a question expected by this row was never asked.
        EXPECT_TRUE(t.host.textAnswers.empty());
        // Clears leftovers after a failed check, so that one bad row does not feed its answers to
        // the next.
        t.host.textAnswers.clear();
        if (c.queuedRound == -2) {
            EXPECT_FALSE(engine.m_queuedGame) << c.answers.front().value_or("cancelled");
            continue;
        }
        ASSERT_TRUE(engine.m_queuedGame) << c.answers.front().value_or("cancelled");
        EXPECT_EQ(engine.m_queuedGameRound, c.queuedRound);
        EXPECT_TRUE(engine.m_newGame) << "the running game stops for the loaded one";
    }
}

TEST(SavedGameFiles, AReadOnlyFileIsNotReplaced) {
    TestGame t;
    const SavedGameRead read = ParseSavedGame(MidHandText());
    ASSERT_TRUE(read.game);
    ApplySavedGame(t.game, *read.game, 3);
    const std::filesystem::path file = t.host.Folders().UserRoot() / "kept.txt";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "kept\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    std::string error;
    EXPECT_FALSE(SaveGameFile(t.game, file, &error));
    EXPECT_NE(error.find("is read-only"), std::string::npos) << error;
    std::ifstream in(file);
    // The refusal must come before the file is touched, so the old contents are compared as well
    // as the error.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()), "kept\n");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

TEST(SavedGameRequests, NothingIsSavedBetweenHands) {
    TestGame t;
    const std::filesystem::path file = t.host.Folders().UserRoot() / "nothing.txt";
    std::string error;
    // The new game has no hand in progress, so the save is refused with a reason and leaves no
    // empty file behind.
    EXPECT_FALSE(SaveGameFile(t.game, file, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(SavedGameText, AGameSavedWhileSouthChoosesItsPassResumesAtThePassing) {
    // South is not handed to the computer here, so the game stops to wait for its pass.
    TestGame first(8);
    SeatOpponents(first);
    first.game.Engine().m_settings.m_delaySecs = 0;
    Moment saved;
    first.host.onPump = [&] {
        Engine& engine = first.game.Engine();
        // Takes one snapshot only, at a pump where the passing has begun and South still has cards
        // to choose. In an earlier state the test would save a different moment.
        if (!saved.text.empty() || !engine.IsState(GameState::NewPass) || !first.game.Table().m_notSelected)
            return;
        saved = Snapshot(first.game);
        first.game.Requests().Post({RequestKind::ShutDown});
    };
    PlayGame(first.game);
    ASSERT_FALSE(saved.text.empty());
    // The pass is not complete, so none may be recorded; otherwise the loaded game would skip
    // South's choice.
    EXPECT_EQ(saved.text.find(" passed "), std::string::npos);
    const Moment back = ReplayTo(saved.text, FourSeats);
    EXPECT_EQ(back.text, saved.text);
    EXPECT_EQ(back.held, saved.held);
}

TEST(SavedGameFiles, AHandWithoutItsRulesBlockStillPassesToTheSeatsItNames) {
    const std::string text = MidHandText();
    // Cuts off everything from the rules block to the end of the text. If the marker were missing,
    // nothing would be cut and the check for empty options would fail.
    const std::string bare = text.substr(0, text.find("*Opts:"));
    const SavedGameRead read = ParseSavedGame(bare);
    ASSERT_TRUE(read.game) << read.error;
    EXPECT_TRUE(read.game->options.empty());
    // If the replay passed to other seats than the text names, the cards in hand would differ from
    // those of the full text.
    EXPECT_EQ(ReplayTo(bare, FourSeats).held, ReplayTo(text, FourSeats).held);
}

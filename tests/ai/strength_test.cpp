// Whole games under every preset with the strength harness, and the play routines asked in
// positions from random deals: every answer is a card the seat may legally play.
#include <algorithm>
#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <sstream>

#include "ai_table.h"
#include "game/game_loop.h"
#include "game/play_checker.h"
#include "game/simulation.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "support/test_game.h"

namespace {

// A run that goes through reports an empty failure text, but so could one that played nothing, so
// the count of hands must be above zero as well. Four different names sit down, so the report must
// hold four personalities.
TEST(StrengthHarness, EveryPresetPlaysWholeGamesWithoutAnIllegalCard) {
    for (const char* preset : {"Modern", "Classic", "Jacks", "Team", "Spot", "Reverse", "Gates"}) {
        SimulationOptions options;
        options.games = 2;
        options.seed = 7;
        options.variation = preset;
        options.seats = {"Cleo", "Starla", "Chuckles", "Wes"};
        const SimulationReport report = RunSimulation(options);
        EXPECT_EQ(report.failure, "") << preset;
        EXPECT_EQ(report.illegalPlays, 0) << preset;
        EXPECT_GT(report.hands, 0) << preset;
        EXPECT_EQ(report.personalities.size(), 4u) << preset;
    }
}

TEST(StrengthHarness, TheChampionPlaysLegallyUnderEveryPresetAndItsSeedFixesEveryCard) {
    for (const char* preset : {"Modern", "Classic", "Jacks", "Team", "Spot", "Reverse", "Gates"}) {
        SimulationOptions options;
        options.games = 1;
        options.seed = 5;
        // With duplicate on, one game is a single deal played in four rotations of the seats,
        // which is why the report must count 4 hands and not 1.
        options.duplicate = true;
        options.variation = preset;
        options.championRollouts = 60;
        options.seats = {"Champion", "Starla", "Chuckles", "Wes"};
        std::ostringstream first, second;
        options.log = &first;
        const SimulationReport report = RunSimulation(options);
        EXPECT_EQ(report.failure, "") << preset;
        EXPECT_EQ(report.illegalPlays, 0) << preset;
        EXPECT_EQ(report.hands, 4) << preset;
        // The second run takes the same options apart from the stream it logs to. Any difference
        // between the two texts therefore comes from something the seed does not fix, such as
        // state left over from the first run.
        options.log = &second;
        RunSimulation(options);
        EXPECT_EQ(first.str(), second.str()) << preset;
    }
}

TEST(StrengthHarness, TheChampionPlaysWholeGamesAtAThreeSeatTableAndInTeams) {
    for (const bool teams : {false, true}) {
        // A new table for each round of the loop, so the empty East seat of the first does not
        // carry over into the team game of the second.
        TestGame t(9);
        t.ComputerPlaysEverySeat();
        if (teams)
            t.game.Options().SetGameToPreset("Team");
        else
            t.game.Players().SetNotPlaying(kEast, true);
        t.game.Players().SetPosition(kWest, "Champion", false);
        // Stops here if the name did not give West the Champion's style, since the watcher below
        // would then compare another player's cards with the Champion's.
        ASSERT_EQ(t.game.Players().GetStyle(kWest), kPersonalityChampion);
        t.game.Strategy().m_champion.m_settings.rollouts = 60;
        // Every card West plays is the Champion's own choice, never the built-in engine's.
        struct Watch : PlayChecker {
            void CardChosen(const Game& g, Seat seat, int16_t slot) override {
                // The base class does its own checking in this call. Without it, Failed() below
                // would know nothing of the cards chosen.
                PlayChecker::CardChosen(g, seat, slot);
                if (seat != kWest) return;
                ++turns;
                // Asks the Champion a second time in the same position and compares slots. This
                // relies on the Champion answering alike when asked twice, and on the card still
                // lying in West's hand when the observer is told of it.
                if (g.Strategy().m_champion.ChoosePlay(g.Ai(), seat) != slot) ++notItsOwn;
            }
            int turns = 0;
            int notItsOwn = 0;
        } checker;
        // The game is handed the address of a local, so the checker has to live until PlayGame
        // returns.
        t.game.SetObserver(&checker);
        PlayGame(t.game);
        EXPECT_FALSE(checker.Failed()) << checker.Failure();
        EXPECT_GT(checker.HandsChecked(), 0);
        // More than twelve turns means at least thirteen, as many as a full hand has cards. It
        // keeps the zero expected of notItsOwn from holding merely because West was hardly ever
        // seen to play.
        EXPECT_GT(checker.turns, 12);
        EXPECT_EQ(checker.notItsOwn, 0);
    }
}

// The text of one field of a logged hand, up to the next field.
std::string LoggedField(const std::string& line, const std::string& field, const std::string& next) {
    // The result keeps the quoted label: from a line with "seed":1007923,"dealer": it gives
    // "seed":1007923, without the comma. `next` must be a field that comes later in the line. If
    // `field` is missing, the second search starts at npos and finds nothing either, and the
    // answer is empty.
    const size_t from = line.find("\"" + field + "\":");
    const size_t to = line.find(",\"" + next + "\":", from);
    if (from == std::string::npos || to == std::string::npos) return "";
    return line.substr(from, to - from);
}

TEST(StrengthHarness, DuplicateDealsGiveEveryPersonalityEveryHand) {
    SimulationOptions options;
    options.games = 3;
    options.duplicate = true;
    options.seats = {"Cleo", "Rasha", "Sparky", "Chuckles"};
    const SimulationReport report = RunSimulation(options);
    ASSERT_EQ(report.failure, "");
    // 3 deals in 4 rotations make 12 hands. All four names sit at the table in every rotation, so
    // each of them must also have played 12.
    EXPECT_EQ(report.hands, 12);
    for (const PersonalityReport& p : report.personalities)
        EXPECT_EQ(p.hands, 12) << p.name;
}

// Rotations keep who sits beside whom; every seating plays each deal once for each different
// arrangement, so each name sits at each seat, and beside each other name, equally often.
TEST(StrengthHarness, EverySeatingPlaysEachDealInEachDifferentArrangementOnce) {
    const struct {
        std::vector<std::string> seats;
        // Four seats can be filled in 4! = 24 orders, divided by the orders that only swap equal
        // names: two pairs leave 24 / (2 * 2) = 6, and three of a kind leave 24 / 6 = 4.
        size_t arrangements;
    } cases[] = {
        {{"Cleo", "Rasha", "Sparky", "Chuckles"}, 24},
        {{"Cleo", "Cleo", "Nicole", "Nicole"}, 6},
        {{"Champion", "Chuckles", "Chuckles", "Chuckles"}, 4},
    };
    for (const auto& c : cases) {
        std::ostringstream log;
        SimulationOptions options;
        options.games = 2;
        options.duplicate = true;
        options.everySeating = true;
        options.championRollouts = 20;
        options.seats = c.seats;
        options.log = &log;
        const SimulationReport report = RunSimulation(options);
        ASSERT_EQ(report.failure, "") << c.seats[0];
        EXPECT_EQ(report.hands, int64_t(2 * c.arrangements)) << c.seats[0];
        // A set drops repeats, so its size counts the different arrangements of a deal. Together
        // with the count of hands above this proves "once": 48 hands over 2 deals with 24
        // different arrangements each leave no room for a repeat.
        std::map<std::string, std::set<std::string>> arrangementsOfDeal;
        std::map<std::string, int> atSeat;  // "name@seat"
        std::istringstream lines(log.str());
        for (std::string line; std::getline(lines, line);) {
            const std::string names = line.substr(line.find("\"names\":"));
            arrangementsOfDeal[LoggedField(line, "seed", "dealer")].insert(names);
            std::istringstream fields(names.substr(names.find('[') + 1));
            int seat = 0;
            // Splits the list at its commas. The names keep their quotes, so a key looks like
            // "Cleo"@0 with the quotes around the name, and the lookup below has to add them. The
            // last name still has the closing bracket and what follows it, which the substr cuts
            // off.
            for (std::string name; std::getline(fields, name, ',') && seat < kSeats; ++seat)
                ++atSeat[name.substr(0, name.find(']')) + "@" + std::to_string(seat)];
        }
        ASSERT_EQ(arrangementsOfDeal.size(), 2u) << c.seats[0];
        for (const auto& [deal, arrangements] : arrangementsOfDeal)
            EXPECT_EQ(arrangements.size(), c.arrangements) << c.seats[0] << " " << deal;
        for (const std::string& name : c.seats) {
            // A name given twice takes two of the four seats in every hand. For Cleo, Cleo,
            // Nicole, Nicole that is 2 * 6 = 12 hands, times 2, divided by 4: 6 hands at each
            // seat. Chuckles, three times beside the Champion, gets 8 * 3 / 4 = 6.
            const int times = int(std::count(c.seats.begin(), c.seats.end(), name));
            for (int seat = 0; seat < kSeats; ++seat)
                EXPECT_EQ(atSeat["\"" + name + "\"@" + std::to_string(seat)],
                          int(2 * c.arrangements) * times / 4)
                    << name << " at seat " << seat;
        }
    }
}

TEST(StrengthHarness, OptionsNamingNothingAreRefusedBeforeAnyPlayWithTheChoicesThereAre) {
    // The entry "Cleo,Rasha" is one of four, so the number of seats is right there and it is the
    // name itself that must be refused. The last case has only three names and must be told about
    // the number.
    const struct {
        const char* variation;
        std::vector<std::string> seats;
        std::vector<std::string> mentions;
    } cases[] = {
        {"Modern`Classic", {}, {"\"Modern`Classic\"", "Modern, Classic, Jacks"}},
        {"Modern`", {}, {"\"Modern`\""}},
        {"modern", {}, {"\"modern\"", "Modern, Classic"}},
        {"", {"Cleo", "Rasha", "Nobody", "Chuckles"}, {"\"Nobody\"", "Cleo", "Wes"}},
        {"", {"Cleo", "Rasha", "", "Chuckles"}, {"\"\"", "Cleo"}},
        {"Classic", {"Cleo,Rasha", "Sparky", "Chuckles", "Wes"}, {"\"Cleo,Rasha\""}},
        {"", {"Cleo", "Rasha", "Sparky"}, {"four names"}},
    };
    for (const auto& c : cases) {
        SimulationOptions options;
        options.variation = c.variation;
        options.seats = c.seats;
        options.duplicate = !c.seats.empty();
        const SimulationReport report = RunSimulation(options);
        // Refused options are reported in usageError. The failure text stays empty, and no hand
        // may have been played.
        EXPECT_EQ(report.failure, "") << c.variation;
        EXPECT_EQ(report.hands, 0) << c.variation;
        for (const std::string& mention : c.mentions)
            EXPECT_NE(report.usageError.find(mention), std::string::npos) << report.usageError;
    }
}

TEST(StrengthHarness, EveryRotationOfADuplicateDealGetsTheSameCardsWhateverTheSeed) {
    const struct {
        int64_t seed;
        const char* firstDealSeed;  // "" where any seed will do
    } cases[] = {
        {1, "1007923"},  // the deal seed runs have always used
        {-5, ""},       {9300000000000, ""}, {INT64_MAX, ""}, {INT64_MIN, ""},
    };
    for (const auto& c : cases) {
        std::ostringstream log;
        SimulationOptions options;
        options.games = 1;
        options.duplicate = true;
        options.seed = c.seed;
        options.log = &log;
        const SimulationReport report = RunSimulation(options);
        ASSERT_EQ(report.failure, "") << c.seed;
        std::istringstream lines(log.str());
        std::vector<std::string> seeds, deals;
        for (std::string line; std::getline(lines, line);) {
            seeds.push_back(LoggedField(line, "seed", "dealer"));
            deals.push_back(LoggedField(line, "dealt", "passes"));
        }
        // Has to be an ASSERT: the lines below read seeds[0] and deals[0], which do not exist if
        // nothing was logged.
        ASSERT_EQ(deals.size(), 4u) << c.seed;
        for (size_t i = 1; i < deals.size(); ++i) {
            EXPECT_EQ(seeds[i], seeds[0]) << "run seed " << c.seed << ", rotation " << i;
            EXPECT_EQ(deals[i], deals[0]) << "run seed " << c.seed << ", rotation " << i;
        }
        if (*c.firstDealSeed) {
            // LoggedField leaves the label on, so the expected text needs it too.
            EXPECT_EQ(seeds[0], std::string("\"seed\":") + c.firstDealSeed);
        }
    }
}

// A hand dealt from `seed` and played with random legal cards up to `plays` cards, South to
// play next (the deal is turned until South is on turn).
struct RandomPosition : AiTable {
    RandomPosition(unsigned seed, int plays) {
        // The same seed and count give the same position again, though std::shuffle may order the
        // deck differently with another standard library.
        std::mt19937 rng(seed);
        std::array<Card, 52> deck{};
        for (int i = 0; i < 52; ++i)
            deck[size_t(i)] = Card(i);
        std::shuffle(deck.begin(), deck.end(), rng);
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot) {
                // The dealt card and the card now held are stored apart. Playing a card below
                // empties only the second, so the record of the deal stays whole.
                hand().SetCardDealt(seat, slot, deck[size_t(seat * 13 + slot)]);
                hand().SetCard(seat, slot, deck[size_t(seat * 13 + slot)]);
            }
        Seat turn = hand().WhoHasCardValue(kTwoOfClubs);
        field().SetLeader(turn);
        // Reaching `plays` is not enough: play goes on until South is on turn, so a few more cards
        // than asked for may be down. If West is next and then wins the trick, six more are played
        // before South's turn comes.
        for (int played = 0; played < plays || turn != kSouth; ++played) {
            // Ends the play after 41 cards, whoever is on turn then.
            if (played > 40) break;
            OnTurn(turn);
            std::vector<int> legal;
            for (int slot = 0; slot < kSlots; ++slot)
                if (hand().GetCard(turn, slot) != kNoCard && game.Table().IsValidPlay(slot, turn, false))
                    legal.push_back(slot);
            // The remainder needs at least one legal slot. With no more than 41 of the 52 cards
            // played, the seat on turn still holds some.
            const int slot = legal[rng() % legal.size()];
            const Card c = hand().GetCard(turn, slot);
            hand().SetCard(turn, slot, kNoCard);
            field().AddCard(turn, c);
            if (CardSuit(c) == kHearts || c == kQueenOfSpades) field().m_heartsBroken = true;
            turn = WrapSeat(turn + 1);
            if (field().PlayedCards() == 4) {
                // The winner and the points are read from the four cards on the table, and
                // TrickTaken needs the old leader, so all of this must come before the table is
                // cleared and the winner made leader.
                const Seat winner = field().CalcTrickWinner();
                score().SetHandPoints(winner, score().GetHandPoints(winner) + field().PointsInTrick());
                field().TrickTaken(field().TrickLeader(), winner);
                game.TricksTaken().AddTaken(winner);
                field().SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
                field().m_suitLed = kNoSuit;
                field().SetLeader(winner);
                // Replaces the next seat in turn, set above, because the winner of a full trick
                // leads.
                turn = winner;
            }
        }
    }
};

TEST(PlayRoutines, AnswerOnlyLegalCardsAndLeaveTheHandsAsTheyWere) {
    for (const char* preset : {"Modern", "Jacks", "Team", "Gates"}) {
        for (unsigned seed = 1; seed <= 30; ++seed) {
            for (int routine = 0; routine < 5; ++routine) {
                // A new position for every routine, so none starts from what another left behind.
                // The seeds run from 1 to 30, so the remainder is the seed itself and the
                // positions go from early in the hand to late.
                RandomPosition t(seed, int(seed % 40));
                // Set only after the random play, so the preset governs what the routine is asked,
                // not how the position came about.
                t.game.Options().SetGameToPreset(preset);
                if (t.hand().CountCards(kSouth) == 0) continue;
                t.OnTurn(kSouth);
                t.hearts().CalcHeartPlayOk(kSouth);
                // Taken after the turn is set up and just before the routine runs, so a difference
                // found later is the routine's doing.
                const HandSnapshot before = t.Snapshot();
                Strategy& h = t.hearts();
                Card c = kNoCard;
                switch (routine) {
                    case 0:
                        c = h.PlayToAvoid(kSouth);
                        break;
                    case 1:
                        c = h.PlayNormal(kSouth);
                        break;
                    case 2:
                        c = h.PlayToTake(kSouth, true);
                        break;
                    case 3:
                        c = h.PlayToTake(kSouth, false);
                        break;
                    case 4:
                        c = h.PlayForJOD(kSouth);
                        break;
                }
                // Comes before the test for kNoCard, so a routine that gives no card must leave
                // the hands in order too.
                t.ExpectRestorable(before, kSouth, "routine " + std::to_string(routine));
                // No card is an accepted answer from a routine; only a card it does name has to be
                // legal.
                if (c == kNoCard) continue;
                const int16_t slot = t.hand().Card2Index(kSouth, c);
                // The card must be in South's hand before its slot can be checked for legality, so
                // the test stops here if it is not.
                ASSERT_NE(slot, kNone) << preset << " seed " << seed << " routine " << routine << ": "
                                       << CardName(c) << " is not South's";
                EXPECT_TRUE(t.game.Table().IsValidPlay(slot, kSouth, false))
                    << preset << " seed " << seed << " routine " << routine << ": " << CardName(c) << " from "
                    << t.hand().GetCardsString(kSouth) << ", round " << t.field().GetRound();
            }
        }
    }
}

}  // namespace

// The practice commands on a headless game: what each menu command asks and sets, taking back a
// trick, the exchange of passed cards, demos and the development test over many games.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/deck.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/hand_actions.h"
#include "game/passing.h"
#include "game/play_checker.h"
#include "game/practice.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Drives the practice commands and the requests behind them on a game without a window. A command
// may first ask through the host, whose transcript keeps each question as a "msgbox: " line; after
// that CarryOutRequests must run before its effect shows in the engine's flags. The short tests
// set a state, run one command and read those flags. The long ones play real hands, where the
// onPump callback acts during the waits and observers count or check the cards.
bool Asked(const HeadlessHost& host, const std::string& text) {
    return std::find(host.transcript.begin(), host.transcript.end(), "msgbox: " + text) !=
           host.transcript.end();
}

TEST(PracticeCommands, EachAsksAndSetsWhatItsMenuItemPromises) {
    struct Case {
        const char* what;
        PracticeCommand command;
        GameState state;
        // Decides what a take-back means: with 0 tricks done it reopens the passing and sets
        // rebid, with 2 it reopens the last trick and sets undo.
        int tricksDone;
        bool answerYes;
        const char* question;  // "" when nothing is asked
        // The flags expected afterwards. No row sets more than one, so a command that also
        // disturbs another flag fails its row.
        bool undo, rebid, replay, redeal;
    };
    const char* kTakeBackPlay = "Are you sure you want to take back your previous card play?";
    const char* kTakeBackPass = "Are you sure you want to take back your previous pass?";
    const Case kCases[] = {
        {"take back during the passing does nothing", PracticeCommand::TakeBack, GameState::NewPass, 0, true,
         "", false, false, false, false},
        {"take back in the first trick passes again", PracticeCommand::TakeBack, GameState::NewTrick, 0, true,
         kTakeBackPass, false, true, false, false},
        {"take back later reopens the last trick", PracticeCommand::TakeBack, GameState::NewTrick, 2, true,
         kTakeBackPlay, true, false, false, false},
        {"a take-back declined changes nothing", PracticeCommand::TakeBack, GameState::NewTrick, 2, false,
         kTakeBackPlay, false, false, false, false},
        {"replay", PracticeCommand::Replay, GameState::NewTrick, 3, true,
         "Are you sure you want to restart the card play for this hand?", false, false, true, false},
        {"replay while passing", PracticeCommand::Replay, GameState::NewPass, 0, true,
         "Are you sure you want to restart the card play for this hand?", false, false, true, false},
        {"re-pass", PracticeCommand::Repass, GameState::NewTrick, 3, true,
         "Are you sure you want to restart the passing for this hand?", false, true, false, false},
        {"redeal", PracticeCommand::Redeal, GameState::NewPass, 0, true,
         "Are you sure you want to redeal the cards for this hand?", false, false, false, true},
        {"a redeal declined changes nothing", PracticeCommand::Redeal, GameState::NewPass, 0, false,
         "Are you sure you want to redeal the cards for this hand?", false, false, false, false},
        {"no redeal after the game is over", PracticeCommand::Redeal, GameState::GameOver, 0, true, "", false,
         false, false, false},
    };
    for (const Case& c : kCases) {
        TestGame t;
        Engine& engine = t.game.Engine();
        engine.SetState(c.state);
        // Enough different cards for three tricks, the most a row asks for; a fourth would repeat
        // the cards of the third.
        for (int i = 0; i < c.tricksDone; ++i)
            t.RecordTrick(kSouth, i == 0 ? "2C,3C,4C,5C" : i == 1 ? "2D,3D,4D,5D" : "6C,7C,8C,9C");
        // The answer is queued before the command runs, because the question is asked and answered
        // inside that call. Rows that ask nothing leave it unused.
        t.host.msgBoxAnswers.push_back(c.answerYes ? kAnswerYes : kAnswerNo);
        RunPracticeCommand(t.game, c.command);
        CarryOutRequests(t.game);
        // Where no question is expected the whole transcript must be empty, so a message with any
        // other text fails too.
        EXPECT_EQ(std::string(c.question).empty() ? t.host.transcript.empty() : Asked(t.host, c.question),
                  true)
            << c.what;
        EXPECT_EQ(engine.m_undoPlay, c.undo) << c.what;
        EXPECT_EQ(engine.m_rebidHand, c.rebid) << c.what;
        EXPECT_EQ(engine.m_replayHand, c.replay) << c.what;
        EXPECT_EQ(engine.m_redealHand, c.redeal) << c.what;
    }
}

TEST(PracticeCommands, AreRefusedWithTheirMessageWhenNotAllowed) {
    const struct {
        const char* what;
        bool practice;
        int16_t tutorialStep;
        PracticeCommand command;
        const char* message;
    } kCases[] = {
        {"practice off", false, 0, PracticeCommand::Redeal, kPracticeDisabledText},
        {"practice off", false, 0, PracticeCommand::Playout, kPracticeDisabledText},
        {"tutorial", true, 3, PracticeCommand::TakeBack, "Sorry, you cannot Undo in the Tutorial."},
        {"tutorial", true, 3, PracticeCommand::Playout,
         "Sorry, but practice options are not allowed in the tutorial."},
    };
    for (const auto& c : kCases) {
        TestGame t;
        Engine& engine = t.game.Engine();
        engine.SetState(GameState::NewTrick);
        engine.m_settings.m_allowPractice = c.practice;
        engine.m_tutorialStep = c.tutorialStep;
        EXPECT_FALSE(RunPracticeCommand(t.game, c.command)) << c.what;
        // Run in spite of the refusal, so that a request posted by mistake would show in the flags
        // below.
        CarryOutRequests(t.game);
        EXPECT_TRUE(Asked(t.host, c.message)) << c.what;
        EXPECT_FALSE(engine.m_playout || engine.m_redealHand || engine.m_undoPlay) << c.what;
    }
}

TEST(PracticeCommands, WithoutConfirmationNothingIsAsked) {
    TestGame t;
    Engine& engine = t.game.Engine();
    engine.m_settings.m_confirmPractice = false;
    engine.SetState(GameState::NewTrick);
    // Replay comes before the playout, because carrying out a replay ends a playout of the hand;
    // in this order both flags are still set at the end.
    EXPECT_TRUE(RunPracticeCommand(t.game, PracticeCommand::Replay));
    EXPECT_TRUE(RunPracticeCommand(t.game, PracticeCommand::Playout));
    CarryOutRequests(t.game);
    EXPECT_TRUE(t.host.transcript.empty());
    EXPECT_TRUE(engine.m_replayHand);
    EXPECT_TRUE(engine.m_playout);
    EXPECT_EQ(t.host.lastStatus, "The computer is playing out the hand...");
}

TEST(PracticeCommands, ComputerPlayoutTogglesWithItsStatusTexts) {
    TestGame t;
    Engine& engine = t.game.Engine();
    engine.SetState(GameState::NewTrick);
    // No answer is queued, so this relies on the headless host accepting the question by itself.
    ASSERT_TRUE(RunPracticeCommand(t.game, PracticeCommand::Playout));
    CarryOutRequests(t.game);
    EXPECT_TRUE(Asked(t.host, "Are you sure you want to playout?"));
    EXPECT_TRUE(engine.m_playout);
    // Cleared so that an empty transcript afterwards proves the second run asked nothing.
    t.host.transcript.clear();
    ASSERT_TRUE(RunPracticeCommand(t.game, PracticeCommand::Playout));
    CarryOutRequests(t.game);
    EXPECT_TRUE(t.host.transcript.empty()) << "stopping is never questioned";
    EXPECT_FALSE(engine.m_playout);
    EXPECT_EQ(t.host.lastStatus, "Computer playout cancelled...");
}

TEST(PracticeCommands, ReplayEndsAPlayoutOfTheHandButNotOfTheGame) {
    for (const bool wholeGame : {false, true}) {
        TestGame t;
        Engine& engine = t.game.Engine();
        engine.SetState(GameState::NewTrick);
        // The flags are set directly, so the replay request alone decides what becomes of them.
        engine.m_playout = true;
        engine.m_playoutGame = wholeGame;
        t.game.Requests().Post({RequestKind::Replay});
        CarryOutRequests(t.game);
        EXPECT_TRUE(engine.m_replayHand);
        // A playout of one hand ends when its card play restarts, while one that covers the game
        // carries on into the replayed hand.
        EXPECT_EQ(engine.m_playout, wholeGame);
    }
}

TEST(PracticeEnables, FollowTheStateTheRoundAndTheCut) {
    TestGame t;
    Engine& engine = t.game.Engine();
    engine.SetState(GameState::GameOver);
    PracticeEnables on = GetPracticeEnables(t.game);
    EXPECT_FALSE(on.repass || on.redeal || on.replay || on.takeBack || on.playout || on.hint);

    engine.SetState(GameState::NewPass);
    on = GetPracticeEnables(t.game);
    EXPECT_TRUE(on.repass && on.redeal && on.playout && on.hint);
    // Replay is not offered during the passing, yet the command itself, run in that state, still
    // sets its flag, as the table of commands above shows. The enables are therefore narrower than
    // what the command accepts.
    EXPECT_FALSE(on.replay || on.takeBack);

    engine.SetState(GameState::NewTrick);
    EXPECT_TRUE(GetPracticeEnables(t.game).replay);
    EXPECT_FALSE(GetPracticeEnables(t.game).takeBack) << "nothing to take back in the first trick";
    t.RecordTrick(kSouth, "2C,3C,4C,5C");
    EXPECT_TRUE(GetPracticeEnables(t.game).takeBack);

    // A trick is already recorded, so take-back goes off here because of the cut and not for want
    // of a trick.
    t.game.Deck().m_cuttingDeck = true;
    on = GetPracticeEnables(t.game);
    EXPECT_FALSE(on.repass || on.replay || on.takeBack);
    EXPECT_TRUE(on.redeal) << "a redeal stays possible while the cut is offered";
    t.game.Deck().m_cuttingDeck = false;

    engine.m_settings.m_allowPractice = false;
    on = GetPracticeEnables(t.game);
    EXPECT_FALSE(on.repass || on.redeal || on.replay || on.takeBack || on.hint);
    EXPECT_TRUE(on.playout) << "playout only needs a hand in progress; the command explains a refusal";
    EXPECT_FALSE(on.assign) << "the assign window is not built";
}

// Round three, South to play: West won the second trick with the Queen of Spades that broke
// hearts, and the third trick has West's, North's and East's cards on it.
struct TakeBackTable : TestGame {
    // The hands match the record: South has played two cards and holds 11, the others have played
    // three and hold 10. Each card string starts with the leader and goes round to the left, so in
    // the second trick East leads the 4S, South plays the 2D, West the QS and North the 2H.
    TakeBackTable() {
        SetHand(kSouth, "6C,7C,8C,9C,TC,JC,QC,KC,AC,3D,4D");
        SetHand(kWest, "6D,7D,8D,9D,TD,JD,QD,KD,AD,2S");
        SetHand(kNorth, "4H,5H,6H,7H,8H,9H,TH,JH,QH,KH");
        SetHand(kEast, "3S,5S,6S,7S,8S,9S,TS,JS,KS,AS");
        game.Engine().SetState(GameState::NewTrick);
        game.Scorecard().m_heartsMustBreak = true;
        TrickRecord& field = game.TrickRecord();
        RecordTrick(kSouth, "2C,3C,4C,5C");
        RecordTrick(kEast, "4S,2D,QS,2H");
        // The flags are set by hand to agree with the Queen and the Two of Hearts in the trick
        // just recorded.
        field.m_queenOfSpadesPlayed = true;
        field.m_heartsBroken = true;
        SetTrick(kWest, "5D,3H,AH");
        field.m_suitLed = kDiamonds;
    }
};

TEST(TakeBack, ReopensThePreviousTrickAtSouthsTurnAndUndoesWhatItChanged) {
    TakeBackTable t;
    const TrickRecord& field = t.game.TrickRecord();
    ASSERT_EQ(t.game.TricksTaken().GetTaken(kWest), 1);
    // South has not yet played to the third trick, so its last card is the 2D in the second. The
    // third trick is taken up entirely, and in the second only the cards from South's turn onward
    // go back.
    EXPECT_EQ(TakeBackTrick(t.game, kSouth), kEast) << "the reopened trick's leader leads it";
    EXPECT_EQ(field.GetRound(), 2);
    EXPECT_EQ(field.GetCard(kEast), ParseCardName("4S")) << "the leader's card stays on the table";
    for (Seat seat : {kSouth, kWest, kNorth})
        EXPECT_EQ(field.GetCard(seat), kNoCard) << SeatName(seat);
    EXPECT_EQ(field.m_suitLed, kSpades);
    // West's trick is no longer complete and stops counting; East keeps the first one, won with
    // the 5C.
    EXPECT_EQ(t.game.TricksTaken().GetTaken(kWest), 0);
    EXPECT_EQ(t.game.TricksTaken().GetTaken(kEast), 1);
    EXPECT_FALSE(field.m_queenOfSpadesPlayed) << "West holds the Queen again";
    // The Two, Three and Ace of Hearts were the only hearts played, and all three lay in the
    // tricks taken up.
    EXPECT_FALSE(field.m_heartsBroken) << "every heart is back in a hand";
    // South gets back the 2D, 11 + 1 = 12. West gets the 5D and the QS and North the 3H and the
    // 2H, 10 + 2 = 12 each. East gets only the Ace of Hearts, 10 + 1 = 11, as its 4S is still on
    // the table.
    EXPECT_EQ(t.game.Hands().CountCards(kSouth), 12);
    EXPECT_EQ(t.game.Hands().CountCards(kWest), 12);
    EXPECT_EQ(t.game.Hands().CountCards(kNorth), 12);
    EXPECT_EQ(t.game.Hands().CountCards(kEast), 11);
}

TEST(TakeBack, HeartsStayBrokenWhileAHeartLiesInAnEarlierTrick) {
    TakeBackTable t;
    // Move the Two of Hearts into the first trick instead of the second.
    t.game.TrickRecord().ClearHand();
    // North's Two of Hearts now falls in the first trick and its 4C in the second. The take-back
    // reopens only the second, so one heart stays played.
    t.RecordTrick(kSouth, "2C,3C,2H,5C");
    t.RecordTrick(kEast, "4S,2D,QS,4C");
    t.game.TrickRecord().m_heartsBroken = true;
    t.game.TrickRecord().m_queenOfSpadesPlayed = true;
    // The third trick is laid out again because the record was cleared.
    t.SetTrick(kWest, "5D,3H,AH");
    TakeBackTrick(t.game, kSouth);
    EXPECT_TRUE(t.game.TrickRecord().m_heartsBroken);
    EXPECT_FALSE(t.game.TrickRecord().m_queenOfSpadesPlayed);
}

// Checks after every card what the practice commands may disturb: the trick counts against the
// record, the Queen and hearts flags against the cards seen, and a demo only while playing out.
struct PracticeInvariants : PlayChecker {
    // Keeps the first failure only: once there is a text, later cards are no longer checked, so
    // the message names the card at which things first went wrong.
    void CardPlayed(const Game& game, Seat seat, Card card) override {
        PlayChecker::CardPlayed(game, seat, card);
        if (!failure.empty()) return;
        const TrickRecord& field = game.TrickRecord();
        int taken = 0;
        for (Seat s : AllSeats())
            taken += game.TricksTaken().GetTaken(s);
        bool queen = false, heart = false;
        for (Seat s : AllSeats()) {
            for (int round = 1; round <= field.GetRound() && round <= 13; ++round) {
                // The cards of the current round are read from the table and those of earlier
                // rounds from the history. The limit of 13 keeps the lookup within the tricks of a
                // hand.
                const Card c = round == field.GetRound() ? field.GetCard(s) : field.GetHistory(round, s);
                queen = queen || c == kQueenOfSpades;
                // The empty slot is ruled out first, so a suit is never taken from a card that is
                // not there.
                heart = heart || (c != kNoCard && CardSuit(c) == kHearts);
            }
        }
        const Engine& engine = game.Engine();
        // In round 5 exactly 4 tricks must be counted, so a take-back has to move the round and
        // the counts together. The Queen's flag must match the cards both ways, but hearts are
        // checked one way only: the flag may be set with no heart seen.
        if (taken != field.GetRound() - 1)
            failure = std::to_string(taken) + " tricks counted in round " + std::to_string(field.GetRound());
        else if (queen != field.m_queenOfSpadesPlayed)
            failure = "the Queen of Spades flag disagrees with the cards played";
        else if (heart && !field.m_heartsBroken)
            failure = "a heart was played but hearts are not broken";
        else if (engine.m_demoMode && !engine.m_playout)
            failure = "a demo without a playout";
        if (!failure.empty()) failure += " after " + CardName(card) + " by " + SeatName(seat);
    }
    // Separate from the failure kept by PlayChecker, so the loop and the final checks below look
    // at both.
    std::string failure;
};

TEST(AutoplayTest, TwoHundredGamesWithRandomPracticeCommandsKeepEveryInvariant) {
    const struct {
        const char* table;
        uint64_t seed;
        Seat away;
        bool teams;
    } kTables[] = {
        {"four seats", 77, kNoSeat, false}, {"three seats", 5, kEast, false}, {"teams", 11, kNoSeat, true}};
    for (const auto& table : kTables) {
        SCOPED_TRACE(table.table);
        TestGame t(table.seed);
        Engine& engine = t.game.Engine();
        engine.m_settings.m_delaySecs = 0;
        engine.m_developerMode = true;
        // The cut is switched on although nobody can click; the callback below fails if the game
        // ever stops to wait for it.
        t.game.Deck().m_cutDeck = true;
        if (table.away != kNoSeat) t.game.Players().SetNotPlaying(table.away, true);
        t.game.Scorecard().m_teams = table.teams;
        PracticeInvariants checker;
        t.game.SetObserver(&checker);
        t.host.recordTranscript = false;
        // The last value, 1, is given along with developer mode, and the assertion below makes
        // sure the autoplay test really started before any game is played.
        t.game.Requests().Post({RequestKind::PlayoutGame, kNoSeat, 1});
        CarryOutRequests(t.game);
        ASSERT_TRUE(engine.m_autoplayTest);
        std::set<std::string> tried;
        // The callback refers to locals of this loop pass, so it is only good while this table's
        // game is running. An ASSERT inside it leaves the callback, not the test.
        t.host.onPump = [&] {
            // Only the first 30 characters are kept, so actions that differ later in their text
            // count as one kind. Clearing the text afterwards means each action is collected once.
            if (!engine.m_lastTestAction.empty()) tried.insert(engine.m_lastTestAction.substr(0, 30));
            engine.m_lastTestAction.clear();
            ASSERT_FALSE(t.game.Deck().m_cuttingDeck) << "the cut waits for a click that never comes";
        };
        for (int g = 1; g <= 200 && !checker.Failed() && checker.failure.empty(); ++g) {
            checker.gameNumber = g;
            PlayGame(t.game);
            // Cleared so that a new game asked for during one round does not cut short the next
            // PlayGame.
            engine.m_newGame = false;
        }
        EXPECT_FALSE(checker.Failed()) << checker.Failure();
        EXPECT_EQ(checker.failure, "");
        // One for each PlayGame call, so a loop stopped early by a failure falls short here as
        // well.
        EXPECT_EQ(engine.m_autoplayTestGames, 200);
        EXPECT_TRUE(engine.m_autoplayTest) << "the test goes on from game to game";
        EXPECT_EQ(tried.size(), 5u) << "take back, replay, re-pass, redeal and new game were all tried";

        // A single toggle has to end the test, the playout and the playout of the game together.
        t.game.Requests().Post({RequestKind::TogglePlayout});
        CarryOutRequests(t.game);
        EXPECT_FALSE(engine.m_autoplayTest || engine.m_playout || engine.m_playoutGame);
        EXPECT_EQ(t.host.lastStatus, "Autotested for a total of 200 games.");
    }
}

struct HandCounter : GameObserver {
    void HandScored(const Game&) override { ++hands; }
    int hands = 0;
};

TEST(Demo, RunsTwentyHandsWithTheCutOnAndCountsInNoStatistic) {
    TestGame t(9);
    Engine& engine = t.game.Engine();
    t.game.Deck().m_cutDeck = true;
    // An unusual pause, so that its return after the demo can be told from a default.
    engine.m_settings.m_delaySecs = 0.5f;
    // High enough that the score does not end a game after a few hands.
    t.game.Scorecard().m_gameEndScore = 1000;
    HandCounter counter;
    t.game.SetObserver(&counter);
    t.game.Requests().Post({RequestKind::Demo});
    bool cutOffered = false;
    t.host.onPump = [&] {
        // A demo that stops at the cut would wait for ever. Both flags are set to get out of that
        // wait, so the test fails at its check instead of hanging.
        if (t.game.Deck().m_cuttingDeck) {
            cutOffered = true;
            engine.m_newGame = engine.m_shuttingDown = true;
        }
        // The end of the demo is asked for first, and the game is stopped only at a later look,
        // when the request has been carried out and m_demoMode is off. Stopping at once could
        // leave the demo on.
        if (counter.hands >= 20) t.game.Requests().Post({RequestKind::EndDemo});
        if (counter.hands >= 20 && !engine.m_demoMode) engine.m_newGame = true;
    };
    // One game may end before twenty hands are scored, so games are played until the count is
    // reached.
    while (counter.hands < 20 && !cutOffered)
        PlayGame(t.game);
    EXPECT_FALSE(cutOffered);
    EXPECT_GE(counter.hands, 20);
    const std::string prefix = t.game.Players().GetMyOfflineName();
    // A key that was never written reads as the default 0, so this holds whether the entry is
    // missing or zero.
    EXPECT_EQ(t.host.Settings().GetInt("Statistics", prefix + "-Hands", 0), 0);
    EXPECT_EQ(t.host.Settings().GetInt("Statistics", prefix + "-NoTricks", 0), 0);
    EXPECT_FALSE(engine.m_demoMode);
    EXPECT_FLOAT_EQ(engine.m_settings.m_delaySecs, 0.5f) << "the player's own pause comes back";
}

TEST(Demo, EveryWayOutClearsIt) {
    for (const RequestKind way :
         {RequestKind::EndDemo, RequestKind::TogglePlayout, RequestKind::StopPlayoutGame}) {
        TestGame t;
        Engine& engine = t.game.Engine();
        t.game.Requests().Post({RequestKind::Demo});
        CarryOutRequests(t.game);
        ASSERT_TRUE(engine.m_demoMode);
        EXPECT_FLOAT_EQ(engine.m_settings.m_delaySecs, 2.0f);
        t.game.Requests().Post({way});
        CarryOutRequests(t.game);
        EXPECT_FALSE(engine.m_demoMode) << int(way);
        EXPECT_FALSE(engine.m_playout) << int(way);
        // The demo raised the pause to 2 seconds. This test sets none of its own, so 1.0 is the
        // value from before the demo.
        EXPECT_FLOAT_EQ(engine.m_settings.m_delaySecs, 1.0f) << int(way);
    }
}

struct CardCounter : GameObserver {
    void CardPlayed(const Game&, Seat, Card) override { ++cards; }
    void HandScored(const Game&) override { ++hands; }
    int cards = 0, hands = 0;
};

TEST(PracticeCommands, APausedPlayoutPlaysNoCardUntilItGoesOn) {
    TestGame t;
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    CardCounter counter;
    t.game.SetObserver(&counter);
    // The -1 means the pause has not been asked for yet. Without it the request would be posted
    // again at every pump while the count stands at 5.
    int pausedPumps = 0, cardsWhenPaused = -1;
    bool started = false;
    t.host.onPump = [&] {
        // The playout is started during the passing, before the first card, so South's cards need
        // no clicks.
        if (!started && engine.IsState(GameState::NewPass)) {
            started = true;
            t.game.Requests().Post({RequestKind::TogglePlayout});
        }
        if (counter.cards == 5 && cardsWhenPaused < 0) {
            cardsWhenPaused = counter.cards;
            t.game.Requests().Post({RequestKind::PausePlayout, kNoSeat, 1});
        }
        // The count reaches 300 only once, so the playout is resumed by a single request. The
        // pause lasts until that request is carried out, and further pumps may still be counted,
        // which is why the check after the game is for at least 300.
        if (engine.m_playoutPaused && ++pausedPumps == 300) {
            EXPECT_EQ(counter.cards, cardsWhenPaused) << "no card while the menu is open";
            t.game.Requests().Post({RequestKind::PausePlayout, kNoSeat, 0});
        }
        // One finished hand is enough; without this the game would go on to its usual end.
        if (counter.hands == 1) engine.m_newGame = true;
    };
    PlayGame(t.game);
    EXPECT_GE(pausedPumps, 300);
    EXPECT_EQ(counter.hands, 1) << "the playout went on to the end of the hand";
}

TEST(PracticeCommands, AWholeGamePlayoutEndsWithTheNextGameAndReportsTheStrategysPace) {
    TestGame t;
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    // Asked for during the game: South's first wait hands the rest of the game to the computer.
    t.host.onPump = [&] {
        // Posted only while no playout of the game is on, so the request is not repeated once it
        // has taken effect.
        if (!engine.m_playoutGame) t.game.Requests().Post({RequestKind::PlayoutGame});
    };
    PlayGame(t.game);
    EXPECT_TRUE(engine.IsState(GameState::GameOver)) << "the computer played the whole game";
    EXPECT_TRUE(engine.m_playoutGame);
    // The new callback replaces the one that asked for a playout, which would otherwise start it
    // again in the second game. It stops that game at its first wait.
    t.host.onPump = [&] { engine.m_newGame = true; };
    PlayGame(t.game);
    // The flags were still on when the first game was over, so it is the start of the next game
    // that clears them.
    EXPECT_FALSE(engine.m_playoutGame || engine.m_playout);
    const auto report =
        std::find_if(t.host.transcript.begin(), t.host.transcript.end(), [](const std::string& line) {
            // Only the fixed middle of the line is looked for, since the figures around it depend
            // on the run.
            return line.find(" AIGame.ChoosePlay calls took roughly ") != std::string::npos;
        });
    EXPECT_NE(report, t.host.transcript.end());
}

}  // namespace

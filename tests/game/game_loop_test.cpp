// The game loop on the headless host: whole games, South's turn handshake, and the requests
// (new game, redeal, re-pass, replay, take back) unwinding to the routine that honours them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/random_source.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/play_checker.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// South as a player who clicks the lowest legal card whenever asked, with a hook that runs
// before each click so a test can act at a chosen moment instead.
struct ScriptedSouth {
    // The callback keeps `this`, so the object must stay in place until the last PlayGame is done.
    // A test that assigns its own onPump replaces this one and has to call Pump() itself, as
    // several do to add a stopping rule.
    explicit ScriptedSouth(TestGame& t) : t(t) {
        t.host.onPump = [this] { Pump(); };
    }
    void Pump() {
        Table& table = t.game.Table();
        // False means that no answer is wanted from South at this moment. Picking a slot then
        // could overwrite a choice before the engine has read it.
        if (!table.m_notSelected) return;
        if (t.game.Engine().IsState(GameState::NewPass)) {
            PassFirstCards();
            return;
        }
        if (!t.game.Engine().IsState(GameState::NewTrick)) return;
        if (t.game.TurnIndicator().GetPosition() != kSouth) return;
        // Counts each time South is asked during the card play, including turns the hook answers
        // and the repeat after a refused card, so it can exceed the thirteen tricks of a hand.
        ++turns;
        if (beforeClick && beforeClick()) return;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (t.game.Hands().CardExists(kSouth, slot) && table.IsValidPlay(slot, kSouth, false)) {
                table.m_selected = int16_t(slot);
                table.m_notSelected = false;
                return;
            }
        }
    }
    // Chooses South's first three cards, then confirms.
    void PassFirstCards() {
        Table& table = t.game.Table();
        const Hands& hand = t.game.Hands();
        // One call makes one click. Three calls raise three cards, and the fourth finds three
        // raised and leaves kNone, which stands for the confirmation. Setting kNone first also
        // keeps a slot from an earlier turn from being taken as a choice.
        table.m_notSelected = false;
        table.m_selected = kNone;
        if (hand.GetPassSelectCount() == 3) return;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (!hand.CardExists(kSouth, slot) || hand.GetPopupStatus(hand.GetCard(kSouth, slot))) continue;
            table.m_selected = int16_t(slot);
            return;
        }
    }
    TestGame& t;
    int turns = 0;
    std::function<bool()> beforeClick;  // answers true when it handled the turn itself
};

// Counts deals and collects the dealer of each.
struct DealWatcher : GameObserver {
    // The length of the list is also the number of deals, which the request tests use to tell a
    // fresh deal from a hand resumed with the same cards.
    void HandDealt(const Game& g) override { dealers.push_back(g.Players().GetDealer()); }
    void HandScored(const Game&) override { ++scored; }
    std::vector<Seat> dealers;
    int scored = 0;
};

TEST(WholeGames, TwoHundredGamesPlayLegallyWithEveryCardAccountedFor) {
    TestGame t(2024);
    t.ComputerPlaysEverySeat();
    PlayChecker checker;
    t.game.SetObserver(&checker);
    // Seeding again after the set-up puts the generator at a known point for the first game, so a
    // failing game number can be reached again.
    t.game.Random().SeedRandom(2024);
    for (int g = 1; g <= 200 && !checker.Failed(); ++g) {
        checker.gameNumber = g;
        PlayGame(t.game);
        ASSERT_TRUE(t.game.Engine().IsState(GameState::GameOver)) << "game " << g;
    }
    EXPECT_FALSE(checker.Failed()) << checker.Failure();
    // Requiring more than 600 hands from 200 games guards against games that end almost at once.
    // The card count then has to come to exactly 52 for each hand checked.
    EXPECT_GT(checker.HandsChecked(), 200 * 3);
    EXPECT_EQ(checker.CardsChecked(), checker.HandsChecked() * 52);
}

TEST(WholeGames, AHandCountAtItsLimitInTheSettingsStaysThere) {
    TestGame t;
    t.ComputerPlaysEverySeat();
    SettingsStore& settings = t.host.Settings();
    const std::string key = t.game.Players().GetMyOfflineName() + "-Hands";
    // Adding one more hand to INT32_MAX would overflow a signed 32-bit count, so the stored number
    // has to stay put through a whole game.
    settings.SetInt("Statistics", key, INT32_MAX);
    PlayGame(t.game);
    EXPECT_EQ(settings.GetInt("Statistics", key, 0), INT32_MAX);
}

TEST(WholeGames, AThreeSeatTablePlaysThirtyNineCardsAHand) {
    TestGame t(5);
    t.ComputerPlaysEverySeat();
    t.game.Players().SetNotPlaying(kEast, true);
    PlayChecker checker;
    t.game.SetObserver(&checker);
    for (int g = 1; g <= 20 && !checker.Failed(); ++g)
        PlayGame(t.game);
    EXPECT_FALSE(checker.Failed()) << checker.Failure();
    // Three seats at 13 cards make 39, so 13 cards of the deck stay out of each hand.
    EXPECT_EQ(checker.CardsChecked(), checker.HandsChecked() * 39);
}

TEST(WholeGames, WithoutTheTwoOfClubsSouthLeadsTheFirstTrick) {
    TestGame t;
    t.ComputerPlaysEverySeat();
    t.game.Players().SetNotPlaying(kEast, true);
    // Find a deal that leaves the Two of Clubs out.
    for (int64_t seed = 1; seed < 500; ++seed) {
        // The hands are emptied before each try so that cards of the previous deal cannot linger.
        // With three seats a quarter of the deck stays out, so about one deal in four should suit;
        // the assertion after the loop covers the case where no seed does.
        t.game.Hands().ClearCards();
        t.game.Deck().ShuffleCards(seed);
        if (t.game.Hands().WhoHasCardValue(kTwoOfClubs) == kNoSeat) break;
    }
    ASSERT_EQ(t.game.Hands().WhoHasCardValue(kTwoOfClubs), kNoSeat);
    struct FirstLeader : GameObserver {
        void CardPlayed(const Game&, Seat seat, Card) override {
            if (leader == kNoSeat) leader = seat;
        }
        Seat leader = kNoSeat;
    } watch;
    t.game.SetObserver(&watch);
    // Starts directly at the card play, because PlayGame would deal again and lose the hand just
    // found.
    t.game.Engine().NewPlay();
    EXPECT_EQ(watch.leader, kSouth);
}

TEST(SouthsTurn, TheEngineWaitsForALegalCardAndRefusesAnIllegalOne) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Engine().m_firstGame = false;
    ScriptedSouth south(t);
    bool triedIllegal = false;
    south.beforeClick = [&] {
        // Only one illegal card is offered; after that the hook steps aside and the usual legal
        // click lets the hand go on. If each card South holds is legal, the try waits for a later
        // turn.
        if (triedIllegal) return false;
        // Lead a heart on the first trick while holding other cards: refused.
        Hands& hand = t.game.Hands();
        for (int slot = 0; slot < kSlots; ++slot) {
            if (hand.CardExists(kSouth, slot) && !t.game.Table().IsValidPlay(slot, kSouth, false)) {
                triedIllegal = true;
                t.game.Table().m_selected = int16_t(slot);
                t.game.Table().m_notSelected = false;
                return true;
            }
        }
        return false;
    };
    DealWatcher watch;
    t.game.SetObserver(&watch);
    t.host.onPump = [&] {
        south.Pump();
        if (watch.scored == 1) t.game.Engine().m_newGame = true;  // stop after one hand
    };
    PlayGame(t.game);
    EXPECT_EQ(watch.scored, 1);
    EXPECT_EQ(south.turns >= 13, true);
    ASSERT_TRUE(triedIllegal);
    bool badPlay = false;
    for (SoundSlot slot : t.host.sounds)
        badPlay |= slot == SoundSlot::BadPlay;
    EXPECT_TRUE(badPlay) << "an illegal card sounds the bad-play slot";
}

TEST(Reactions, SeatsSmileAndTauntAfterTricksButSouthNeverTaunts) {
    TestGame t(7);
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Engine().m_firstGame = false;
    t.game.SoundOptions().m_tauntFrequency = 1.0f;  // a taunt whenever one is due
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    t.host.onPump = [&] {
        south.Pump();
        if (watch.scored == 2) t.game.Engine().m_newGame = true;
    };
    PlayGame(t.game);
    // Two hands of 13 tricks give 26. The pump asks for a new game once the second is scored, so
    // no trick of a third hand adds to the count.
    EXPECT_EQ(t.host.smiles.size(), 26u) << "one reaction per trick";
    ASSERT_FALSE(t.host.taunts.empty()) << "two hands with every taunt due bring at least one";
    for (const auto& [seat, text] : t.host.taunts) {
        EXPECT_NE(seat, kSouth);
        EXPECT_NE(text, "Cannot find the specified taunt.");
    }
    EXPECT_EQ(t.host.chatLines.size(), t.host.taunts.size()) << "each taunt is also written in the chat";
    EXPECT_EQ(t.game.Players().m_taunting, kNoSeat);
}

TEST(Reactions, NoTauntsWhenTheFrequencyIsZero) {
    TestGame t(7);
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Engine().m_firstGame = false;
    t.game.SoundOptions().m_tauntFrequency = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    t.host.onPump = [&] {
        south.Pump();
        if (watch.scored == 1) t.game.Engine().m_newGame = true;
    };
    PlayGame(t.game);
    EXPECT_TRUE(t.host.taunts.empty());
    EXPECT_TRUE(t.host.chatLines.empty());
}

TEST(Requests, ANewGameDuringSouthsTurnEndsTheHandAtOnce) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    south.beforeClick = [&] {
        // The hook sets the request and chooses no card, so the engine has to notice the flag
        // while it is still waiting for South.
        t.game.Engine().m_newGame = true;
        return true;
    };
    PlayGame(t.game);
    EXPECT_EQ(watch.scored, 0);
    EXPECT_EQ(watch.dealers.size(), 1u);
    t.game.Engine().m_newGame = false;
    // The next game starts with fresh scores and the next dealer.
    south.beforeClick = [&] {
        t.game.Engine().m_newGame = true;
        return true;
    };
    PlayGame(t.game);
    ASSERT_EQ(watch.dealers.size(), 2u);
    // WrapSeat brings the seat after East back to South, so the comparison holds whichever seat
    // dealt first.
    EXPECT_EQ(watch.dealers[1], WrapSeat(watch.dealers[0] + 1));
    EXPECT_EQ(t.game.Scorecard().GetScore(kSouth), 0);
}

TEST(Requests, ARedealKeepsTheDealerAndDealsAgain) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    std::string firstDeal;
    south.beforeClick = [&] {
        // The deal count tells which visit this is: after one deal the hand is noted and a redeal
        // asked for, after two the game is ended.
        if (watch.dealers.size() == 1) {
            firstDeal = t.game.Hands().GetCardsDealtString(kSouth);
            t.game.Engine().m_redealHand = true;
        } else {
            t.game.Engine().m_newGame = true;
        }
        return true;
    };
    PlayGame(t.game);
    ASSERT_EQ(watch.dealers.size(), 2u);
    EXPECT_EQ(watch.dealers[0], watch.dealers[1]);
    EXPECT_EQ(watch.scored, 0);
    EXPECT_NE(t.game.Hands().GetCardsDealtString(kSouth), firstDeal);
}

TEST(Requests, AReplayRestartsTheCardPlayWithTheSameCards) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    std::string handAtStart;
    bool replayed = false;
    int roundAfterReplay = 0;
    south.beforeClick = [&] {
        const int round = t.game.TrickRecord().GetRound();
        if (handAtStart.empty()) handAtStart = t.game.Hands().GetCardsDealtString(kSouth);
        // At round 4 three tricks are behind, enough to tell a restart from a hand merely going
        // on. The flag limits this to one request and marks the next turn as the first one after
        // it.
        if (!replayed && round == 4) {
            replayed = true;
            t.game.Engine().m_replayHand = true;
            return true;
        }
        if (replayed && roundAfterReplay == 0) {
            roundAfterReplay = round;
            t.game.Engine().m_newGame = true;
            return true;
        }
        return false;
    };
    PlayGame(t.game);
    EXPECT_TRUE(replayed);
    EXPECT_EQ(roundAfterReplay, 1) << "the play starts again from the first trick";
    EXPECT_EQ(watch.dealers.size(), 1u) << "a replay does not deal again";
    // South is asked in trick one and the game ends before it plays, so a full restart leaves 13
    // cards. A count of 10 would mean that the three played ones had not come back.
    EXPECT_EQ(t.game.Hands().CountCards(kSouth), 13);
}

TEST(Requests, ARepassGoesBackToThePassingWithTheDealtCards) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    int rebids = 0;
    south.beforeClick = [&] {
        if (rebids == 0 && t.game.TrickRecord().GetRound() == 2) {
            ++rebids;
            t.game.Engine().m_rebidHand = true;
            return true;
        }
        // The second pass goes through PassFirstCards and not this hook, so the next call comes in
        // the card play. South held 12 cards when it asked at round 2, and 13 here shows that the
        // played one was returned.
        if (rebids == 1 && t.game.TrickRecord().GetRound() == 1) {
            EXPECT_EQ(t.game.Hands().CountCards(kSouth), 13);
            t.game.Engine().m_newGame = true;
            return true;
        }
        return false;
    };
    PlayGame(t.game);
    EXPECT_EQ(rebids, 1);
    EXPECT_EQ(watch.dealers.size(), 1u) << "a re-pass does not shuffle again";
}

TEST(Requests, TakeBackReopensThePreviousTrickAtSouthsTurn) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    ScriptedSouth south(t);
    DealWatcher watch;
    t.game.SetObserver(&watch);
    bool undone = false;
    int roundAfterUndo = 0;
    int cardsBeforeUndo = 0;
    south.beforeClick = [&] {
        const int round = t.game.TrickRecord().GetRound();
        if (!undone && round == 3) {
            undone = true;
            // At round 3 South has played twice and holds 11 cards. After the take-back it should
            // be asked in round 2 with 12.
            cardsBeforeUndo = t.game.Hands().CountCards(kSouth);
            t.game.Engine().m_undoPlay = true;
            return true;
        }
        if (undone && roundAfterUndo == 0) {
            roundAfterUndo = round;
            EXPECT_EQ(t.game.Hands().CountCards(kSouth), cardsBeforeUndo + 1);
        }
        // False lets the ordinary click follow, so the reopened trick is played and the hand can
        // reach its score.
        return false;
    };
    t.host.onPump = [&] {
        south.Pump();
        if (watch.scored == 1) t.game.Engine().m_newGame = true;
    };
    PlayGame(t.game);
    EXPECT_TRUE(undone);
    EXPECT_EQ(roundAfterUndo, 2);
    EXPECT_EQ(watch.scored, 1) << "the hand still completes after the take-back";
}

TEST(Autoplay, SouthsOnlyCardOfTheSuitLedIsPlayedWithoutAClick) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 0;
    t.game.Engine().m_settings.m_autoplayModeLast = 2;
    ScriptedSouth south(t);
    int askedWithOneOfSuit = 0;
    south.beforeClick = [&] {
        const TrickRecord& field = t.game.TrickRecord();
        // The hook runs only when a click is awaited, so an autoplayed card does not reach it. A
        // suit must have been led, because a South that leads has no suit to follow.
        if (field.m_suitLed != kNone && t.game.Hands().SuitCount(kSouth, field.m_suitLed) == 1)
            ++askedWithOneOfSuit;
        return false;
    };
    DealWatcher watch;
    t.game.SetObserver(&watch);
    t.host.onPump = [&] {
        south.Pump();
        if (watch.scored == 3) t.game.Engine().m_newGame = true;
    };
    PlayGame(t.game);
    EXPECT_EQ(askedWithOneOfSuit, 0);
}

TEST(Waiting, PausesAdvanceTheClockInSlicesAndKeepPumping) {
    TestGame t;
    t.game.Engine().m_settings.m_delaySecs = 1;
    const int64_t start = t.host.TickCount();
    const int64_t pumps = t.host.pumps;
    // 0.5 seconds is 500 ms on the host's clock. The upper limit leaves room for one 10 ms slice
    // of overrun, and 500 / 10 gives the 50 pumps expected below.
    PauseUntil(t.game, -1, 0.5);
    EXPECT_GE(t.host.TickCount() - start, 500);
    EXPECT_LE(t.host.TickCount() - start, 510);
    EXPECT_GE(t.host.pumps - pumps, 50) << "the window is served at least every 10 ms";
}

TEST(Waiting, ANewGameRequestCutsAPauseShort) {
    TestGame t;
    const int64_t start = t.host.TickCount();
    t.host.onPump = [&] {
        // The request comes from inside the pause, once 100 ms have gone by. A wait that looked at
        // it only at the end would run the full 30 seconds.
        if (t.host.TickCount() - start >= 100) t.game.Engine().m_newGame = true;
    };
    PauseUntil(t.game, -1, 30);
    EXPECT_LT(t.host.TickCount() - start, 200);
}

// The hand-results box's Rebid/Play: the hand just scored is dealt again as it was and passed
// anew, at the scores it was dealt at; the hand after it is a new deal.
struct DealRecorder : GameObserver {
    struct Deal {
        std::string cards;
        int hand = 0;
        std::vector<int> scores;
    };
    // Scores are read at the deal, before this hand adds its points, so a hand dealt again can be
    // compared with its first deal. The bar after each seat's cards keeps the same cards in other
    // seats from giving an equal string.
    void HandDealt(const Game& game) override {
        Deal deal;
        for (Seat seat : AllSeats())
            deal.cards += game.Hands().GetCardsDealtString(seat) + "|";
        deal.hand = game.Scorecard().GetHandNumInGame();
        for (Seat seat : AllSeats())
            deal.scores.push_back(game.Scorecard().GetScore(seat));
        deals.push_back(deal);
    }
    std::vector<Deal> deals;
};

TEST(HandResults, RebidPlaysTheHandJustScoredAgainFromThePassing) {
    TestGame t(12);
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    engine.m_firstGame = false;
    t.game.Scorecard().m_gameEndScore = 1000;
    DealRecorder recorder;
    t.game.SetObserver(&recorder);
    // The first results box is declined and the second accepted, so the deals are hand one, hand
    // two, hand two again, then hand three. That is why deals 1 and 2 are compared and deal 3 must
    // differ.
    t.host.repassAnswers = {false, true};
    ScriptedSouth south(t);
    south.beforeClick = [&] {
        if (recorder.deals.size() >= 4) engine.m_newGame = engine.m_shuttingDown = true;
        return recorder.deals.size() >= 4;
    };
    for (int games = 0; games < 4 && recorder.deals.size() < 4; ++games)
        PlayGame(t.game);
    ASSERT_GE(recorder.deals.size(), 4u);
    ASSERT_GE(t.host.scoreDialogs.size(), 2u);
    EXPECT_TRUE(t.host.scoreDialogs[1].offerRepass);
    const auto& second = recorder.deals[1];
    const auto& again = recorder.deals[2];
    EXPECT_EQ(again.cards, second.cards);
    EXPECT_EQ(again.hand, second.hand);
    EXPECT_EQ(again.scores, second.scores);
    EXPECT_NE(recorder.deals[3].cards, second.cards);
    EXPECT_EQ(recorder.deals[3].hand, second.hand + 1);
}

TEST(HandResults, NoRebidIsOfferedWithoutPractice) {
    TestGame t(12);
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    engine.m_firstGame = false;
    engine.m_settings.m_allowPractice = false;
    // A yes is ready in case the box asks, so m_queuedGame staying false shows that the answer has
    // no effect unless the rebid is offered.
    t.host.repassAnswers = {true};
    ScriptedSouth south(t);
    south.beforeClick = [&] {
        // South plays normally until the first results box has appeared, and its next turn then
        // ends the game.
        if (t.host.scoreDialogs.empty()) return false;
        engine.m_newGame = engine.m_shuttingDown = true;
        return true;
    };
    PlayGame(t.game);
    ASSERT_FALSE(t.host.scoreDialogs.empty());
    EXPECT_FALSE(t.host.scoreDialogs[0].offerRepass);
    EXPECT_FALSE(engine.m_queuedGame) << "an answer the box did not offer changes nothing";
}

}  // namespace

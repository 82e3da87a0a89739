/*
 * Runs the game as nested loops: PlayGames repeats PlayGame, which repeats PlayHand until the
 * score ends the game, and PlayHand moves between dealing, passing and play. PlayTrick,
 * SettleMoonShot and FinishHand do the work within and after the play of a hand. Nothing is
 * cancelled by exceptions: a request sets a flag in the engine, and each loop tests the flags
 * after a call and returns or steps back. Waiting goes through PumpMessages, which also carries
 * out requests, so flags may change across any pause and must be read again afterwards.
 */
#include "game/game_loop.h"

#include <cassert>
#include <cstdint>
#include <cstdio>
#include <optional>

#include <algorithm>

#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/claims.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_observer.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/motion_gate.h"
#include "game/practice.h"
#include "game/requests.h"
#include "game/saved_games.h"
#include "game/statistics.h"
#include "game/table.h"
#include "game/taunts.h"
#include "game/trick_reaction.h"
#include "game/tutorial.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"

namespace {

// The longest single sleep in a pause, and so about the longest the window waits for its messages
// to be looked at.
constexpr int64_t kPumpSliceMs = 10;

void Deal(Game& game);
bool Passing(Game& game);

// The statistics are recorded in a whole-game playout too; only the sound and the dialog are left
// out there.
void AnnounceWinner(Game& game) {
    const Scorecard& score = game.Scorecard();
    const Engine& engine = game.Engine();
    Host& host = game.GetHost();
    const Seat winner = score.GetWinner(false);
    WinnerInfo info;
    info.text = score.WinnerText(winner, &info.fontSize);
    info.statistics = RecordGameStatistics(game, winner);
    const bool southSide = winner == kSouth || winner == kTeamNorthSouth;
    if (!engine.m_playoutGame) host.PlaySoundSlot(southSide ? SoundSlot::GameWon : SoundSlot::GameLost);
    if (!engine.m_playoutGame) host.ShowWinnerDialog(info);
}

// The whole-game playout has ended: how long the strategy engine took per card.
void ReportPlayoutGame(Game& game) {
    const int32_t calls = game.AiToolkit().m_callsToPlay;
    const int64_t spent = game.GetHost().TickCount() - game.Engine().m_playoutGameStart;
    char each[32];
    // 200 calls in 500 ms give 2.500. With no calls the answer is 0.000 instead of a division by
    // zero.
    std::snprintf(each, sizeof each, "%.3f", calls > 0 ? double(spent) / calls : 0.0);
    game.GetHost().ShowMsgBox(
        std::to_string(calls) + " AIGame.ChoosePlay calls took roughly " + each + " ms each time.",
        MsgBoxButtons::Ok, "TambHearts");
}

void BumpStatistic(Game& game, const std::string& suffix) {
    SettingsStore& settings = game.GetHost().Settings();
    const std::string key = game.Players().GetMyOfflineName() + suffix;
    // The settings file may hold any count; one at the limit stays there rather than overflow.
    const int32_t count = settings.GetInt("Statistics", key, 0);
    settings.SetInt("Statistics", key, count < INT32_MAX ? count + 1 : count);
}

}  // namespace

// The indicator is moved even in a playout or replay, so the model stays right; only the drawing
// is skipped. A seat that already has the turn causes no redraw.
void ShowTurn(Game& game, Seat seat) {
    TurnIndicator& indicator = game.TurnIndicator();
    if (indicator.GetPosition() == seat) return;
    indicator.SetPosition(seat);
    const Engine& engine = game.Engine();
    if (engine.AnyPlayout() || engine.m_replayToRound) return;
    game.GetHost().Redraw(indicator.m_visible ? TablePart::Indicator : TablePart::Trickcard);
    if (!engine.m_playoutGame) game.GetHost().PresentTable();
}

void PumpMessages(Game& game) {
    game.GetHost().PumpMessages();
    CarryOutRequests(game);
}

// Waits until the given number of seconds after start, not after the call, so work done since
// start counts towards the pause. With start 5000 and 0.75 seconds the deadline is 5750; a call
// made at 5300 waits only 450 ms. A start of -1 means now.
void PauseUntil(Game& game, int64_t start, double seconds) {
    Host& host = game.GetHost();
    const Engine& engine = game.Engine();
    PumpMessages(game);
    // Even the shortest pause has pumped the messages once and gives up the processor for a
    // moment, so a game at no delay still hears the window.
    if (seconds <= 0.02) {
        host.Sleep(1);
        return;
    }
    if (start == -1) start = host.TickCount();
    const int64_t deadline = start + int64_t(seconds * 1000.0);
    // Never one long sleep: the window keeps answering while the engine waits.
    for (;;) {
        // Only these three flags cut a pause short. A redeal, rebid or replay request lets it run
        // out and is noticed by the caller.
        if (engine.m_playoutGame || engine.m_newGame || engine.m_shuttingDown) return;
        const int64_t left = deadline - host.TickCount();
        if (left <= 0) return;
        host.Sleep(std::min(left, kPumpSliceMs));
        PumpMessages(game);
    }
}

// Returns when something handled during the pumping clears m_notSelected, or when a flag makes the
// choice pointless. It does not say which, so the caller has to look at the flags before using a
// selection.
void WaitForHuman(Game& game) {
    Table& table = game.Table();
    const Engine& engine = game.Engine();
    Host& host = game.GetHost();
    // Set before the first pump, so a selection left over from an earlier turn cannot end this
    // wait at once.
    table.m_notSelected = true;
    while (table.m_notSelected && !engine.m_undoPlay && !engine.m_playout && !engine.m_playoutGame &&
           !engine.m_autoplayMode && !engine.HandInterrupted() && !engine.m_shuttingDown) {
        // Sleeps between looks at the window at every play delay, 0 included: a player thinking
        // costs no processor time.
        if (host.IsMainWindowMinimised())
            PauseUntil(game, host.TickCount(), 0.15);
        else if (engine.m_settings.m_delaySecs >= 0.5f)
            PauseUntil(game, host.TickCount(), 0.1);
        else if (engine.m_settings.m_delaySecs > 0)
            PauseUntil(game, host.TickCount(), 0.03);
        else {
            PumpMessages(game);
            host.Sleep(kPumpSliceMs);
        }
    }
}

// Gives back the playout flags that were set aside in m_wasPlayout and m_wasPlayoutGame. They must
// be copied before they are cleared, or a playout under way before the replay would be lost.
void EndReplayToRound(Game& game) {
    Engine& engine = game.Engine();
    engine.m_replayToRound = false;
    engine.m_playout = engine.m_wasPlayout;
    engine.m_playoutGame = engine.m_wasPlayoutGame;
    engine.m_wasPlayout = false;
    engine.m_wasPlayoutGame = false;
    game.GetHost().SetPrompt("");
    game.Hands().SortHands();
    game.GetHost().Redraw(TablePart::All);
}

// quitRequested is asked only between games; a shutdown in the middle of one comes through
// m_shuttingDown. Both ways out end in FinalShutdown.
void PlayGames(Game& game, const std::function<bool()>& quitRequested) {
    Engine& engine = game.Engine();
    while (!quitRequested()) {
        PlayGame(game);
        // Cleared so the next game can start, but kept set during a shutdown, so code that tests
        // only m_newGame stops as well.
        engine.m_newGame = engine.m_shuttingDown;
        if (engine.m_shuttingDown) break;
    }
    engine.SetState(GameState::FinalShutdown);
}

void PlayGame(Game& game) {
    Engine& engine = game.Engine();
    Scorecard& score = game.Scorecard();
    Host& host = game.GetHost();

    host.Redraw(TablePart::All);
    game.Players().m_piesLeft = 20;
    engine.m_replayToRound = false;
    if (engine.m_shuttingDown) return;

    engine.SetState(GameState::NewGame);
    engine.m_newGame = false;
    if (engine.m_autoplayTest) ++engine.m_autoplayTestGames;
    // A playout normally ends with its game. The flag still standing here belongs to the game
    // before, so the report must come before it is cleared. Demos and the automatic tests keep
    // their flags from game to game.
    if (!engine.m_autoTestMode && !engine.m_demoMode && !engine.m_autoplayTest) {
        if (engine.m_playoutGame) ReportPlayoutGame(game);
        engine.m_playout = false;
        engine.m_playoutGame = false;
    }
    game.Hints().m_shown = false;
    engine.m_forceWinner = kNoSeat;
    engine.m_forcePlay = kNoSeat;
    engine.m_forcePlayCard = kNone;
    // With m_superRebid set, the scores and m_leadHeartsDealer survive here, the dealer stays the
    // same in PlayHand and the cards are kept in Deal.
    if (!engine.m_superRebid) score.m_leadHeartsDealer = kNoSeat;
    if (!engine.m_superRebid && !engine.m_replayToRound) score.ResetScore();
    ClearTrick(game);
    engine.m_firstGame = false;
    // Comes after the resets above, so they cannot wipe out what a queued game or a tutorial hand
    // sets up.
    StartQueuedGame(game);
    LoadTutorialHand(game);

    bool over = false;
    // A finished game is announced at the top of the next pass. A new game or a shutdown returns
    // from below instead, so an abandoned game gets no winner and its observer no GameOver.
    for (;;) {
        if (over) {
            engine.SetState(GameState::GameOver);
            AnnounceWinner(game);
            if (GameObserver* observer = game.Observer()) observer->GameOver(game);
            return;
        }
        PlayHand(game);
        if (engine.m_newGame || engine.m_shuttingDown) return;
        const GameEndResult end = score.EndOfHandTest();
        if (!end.message.empty()) host.ShowMsgBox(end.message, MsgBoxButtons::Ok, "TambHearts");
        over = end.over;
    }
}

namespace {

// Starts the hand from nothing and repeats while NewBidBlind leaves a redeal requested. The
// request flags are cleared at the top of each pass, so a request raised during the pass is still
// there when the loop tests it.
void Deal(Game& game) {
    Engine& engine = game.Engine();
    Host& host = game.GetHost();
    do {
        game.Hints().m_shown = false;
        engine.SetState(GameState::NewHand);
        engine.m_redealHand = false;
        engine.m_rebidHand = false;
        engine.m_replayHand = false;
        engine.m_undoPlay = false;
        game.Players().m_taunting = kNoSeat;
        if (!engine.m_superRebid) game.Hands().ClearCards();
        ShowTurn(game, game.Players().GetDealer());
        game.Table().m_reportError.clear();
        // In a replay to a round, the passing texts of the hand are left as they are.
        if (!engine.m_replayToRound) {
            ResetPassCards(game);
            engine.m_passedCards.clear();
            engine.m_passedCards2.clear();
        }
        for (Seat seat : AllSeats())
            game.Scorecard().SetHandPoints(seat, 0);
        game.TricksTaken().SetAllTaken(0);
        game.TrickRecord().SetView(false);
        if (!engine.m_replayToRound && !engine.m_playoutGame) host.Redraw(TablePart::All);
        engine.NewBidBlind();
        if (engine.m_newGame || engine.m_shuttingDown) return;
    } while (engine.m_redealHand);
}

// Answers false when the hand must go back to the deal (or end).
bool Passing(Game& game) {
    Engine& engine = game.Engine();
    do {
        // A replay without a rebid keeps the cards as passed and goes straight to play. When both
        // are asked for, the rebid wins.
        if (!engine.m_rebidHand && engine.m_replayHand) return true;
        engine.NewBid();
        if (engine.m_newGame || engine.m_redealHand) return false;
        if (engine.m_replayHand) return true;
        engine.NewPass();
        if (engine.m_newGame || engine.m_redealHand) return false;
    } while (engine.m_rebidHand);
    return true;
}

}  // namespace

// A small state machine. Deal leads to Pass and Pass to Play, while requests send it back: a
// redeal to Deal, a rebid to Pass. It returns early for a new game or a shutdown, so the caller
// must test those flags before scoring anything.
void PlayHand(Game& game) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Scorecard& score = game.Scorecard();
    Hands& hand = game.Hands();

    hand.m_highLight = kNone;
    engine.SetState(GameState::NewHand);
    hand.m_viewCards = false;
    hand.m_viewPartnersCards = false;

    if (!engine.m_superRebid) players.SetDealer(players.NextPlayer(players.GetDealer()));
    const Seat dealer = players.GetDealer();
    // Adding 4 keeps the difference from going negative, since % in C++ takes the sign of its left
    // side. With m_leadHeartsDealer 1 and dealer 0, (0 - 1 + 4) % 4 is 3, so under m_passingScheme
    // 3 seat 0 takes over the mark.
    if (score.m_leadHeartsDealer == kNoSeat || score.GetHandNumInGame() == 1 ||
        ((dealer - score.m_leadHeartsDealer + 4) % 4 == 3 && score.m_passingScheme == 3))
        score.m_leadHeartsDealer = dealer;

    enum class Next { Deal, Pass, Play, Done };
    Next next = Next::Deal;
    while (next != Next::Done) {
        if (next == Next::Deal) {
            Deal(game);
            if (engine.m_newGame || engine.m_shuttingDown) return;
            next = Next::Pass;
        } else if (next == Next::Pass) {
            const bool play = Passing(game);
            if (engine.m_newGame || engine.m_shuttingDown) return;
            next = play ? Next::Play : Next::Deal;
        } else {
            engine.NewPlay();
            if (engine.m_newGame || engine.m_shuttingDown) return;
            // Tested from the furthest step back to the nearest, so a redeal outranks a rebid. A
            // replay alone leaves next at Play, and NewPlay runs again.
            if (engine.m_redealHand)
                next = Next::Deal;
            else if (engine.m_rebidHand)
                next = Next::Pass;
            else if (!engine.m_replayHand)
                next = Next::Done;
        }
    }
}

// Plays one trick from leader and answers its winner, normally the next leader. The answer means
// nothing when the hand was interrupted or must be dealt again, so the caller checks the flags
// first. A leader out of range becomes Seat(0).
Seat PlayTrick(Game& game, Seat leader) {
    Engine& engine = game.Engine();
    TrickRecord& field = game.TrickRecord();
    Players& players = game.Players();
    Table& table = game.Table();
    Hands& hand = game.Hands();
    Host& host = game.GetHost();

    host.SetPrompt("");
    table.m_reportError.clear();
    engine.SetState(GameState::NewTrick);
    game.Hints().m_shown = false;
    const int playing = players.GetNumPlaying();

    ClearTrick(game);
    field.SetView(true);
    field.m_suitLed = kNoSuit;
    engine.m_undoPlay = false;
    players.m_taunting = kNoSeat;
    game.Scorecard().UpdateHandPoints();
    if (!engine.m_playoutGame) host.Redraw(TablePart::Scorepad);
    game.Strategy().m_needSplitSound = false;

    Seat i = leader >= 0 && leader < kSeats ? leader : Seat(0);
    Seat trickLeader = i;
    auto anyCardsLeft = [&] {
        for (Seat seat : AllSeats())
            if (hand.CountCards(seat) > 0) return true;
        return false;
    };
    do {
        PumpMessages(game);
        if (players.IsNotPlaying(i)) i = WrapSeat(i + 1);
        // A replay feeds each seat its recorded card as a forced play. Once the record has no card
        // for this seat, or the card is not in the hand, the replay ends and the seat chooses
        // normally in the same turn.
        if (engine.m_replayToRound) {
            const Card card = field.GetHistory(field.GetRound(), i);
            const int16_t slot = hand.Card2Index(i, card);
            if (card == kNoCard || slot == kNone) {
                EndReplayToRound(game);
            } else {
                engine.m_forcePlay = i;
                engine.m_forcePlayCard = slot;
            }
        }
        const Seat r = engine.PlayCard(i);
        SimulatePracticeCommand(game);
        i = WrapSeat(i + 1);
        // After a take-back, play goes on at Seat(1) and the reopened trick's leader replaces
        // trickLeader. This comes after the step to the next seat, which would otherwise move past
        // Seat(1).
        if (r != kNoSeat) {
            i = Seat(1);
            trickLeader = r;
        }
        // Seat(0) only fills the return value here; the flags tell the caller that the trick was
        // broken off.
        if (engine.HandInterrupted() || engine.m_shuttingDown) return Seat(0);
        ShowTurn(game, i);
        // A seat that could not play leaves its place empty; stop once every seat has had its go.
        if (i == trickLeader && field.PlayedCards() < playing && r == kNoSeat) break;
    } while (field.PlayedCards() < playing && anyCardsLeft());

    if (engine.AnyPlayout()) host.PresentTable();
    if (field.GetRound() == 1 && hand.GetCardPopup() != kNone) {
        ResetPassCards(game);
        if (!engine.AnyPlayout()) host.Redraw(TablePart::Hand, kSouth);
    }

    // Taken before the reaction and the sounds are worked out, so their time counts as part of the
    // pause below.
    table.m_timePauseStart = host.TickCount();
    Seat winner = field.TrickWinner();
    // A forced winner holds for one trick and is then forgotten.
    if (engine.m_forceWinner != kNoSeat) {
        winner = engine.m_forceWinner;
        engine.m_forceWinner = kNoSeat;
    }
    assert(winner != kNoSeat && "a full trick without a winner");
    // Where asserts are compiled out, the program carries on from here: the player is told and the
    // hand goes back to the deal.
    if (winner == kNoSeat) {
        host.ShowMsgBox("Nobody won this trick, which cannot happen, so the hand is dealt again.",
                        MsgBoxButtons::Ok, "TambHearts");
        engine.m_redealHand = true;
        return leader;
    }

    if (!engine.AnyPlayout()) {
        // One seat other than South reacts to the trick.
        Seat reacting;
        // Draws again until the seat is neither South nor absent, so it ends only if at least one
        // other seat is playing.
        do {
            reacting = Seat(game.Random().RandomInt(0, 3, 0));
        } while (reacting == kSouth || players.IsNotPlaying(reacting));
        const TrickReaction reaction =
            CalcHappyAndTaunt(FactsOfTrick(game, reacting, winner), game.Random().RandomSingle(0));
        host.ShowSmiles(reaction.smiles);
        // At most one sound is chosen here, in this order: split points, a taunt, points taken by
        // South's side, points given to others.
        if (field.PointsInTrick() != 0 && game.Strategy().m_needSplitSound)
            host.PlaySoundSlot(SoundSlot::PointsSplit);
        else if (reaction.taunt != kNoTaunt)
            PlayTaunt(game, reaction.taunt, reacting);
        else if (field.PointsInTrick() != 0 &&
                 (winner == kSouth || (game.Scorecard().m_teams && winner == kNorth)))
            host.PlaySoundSlot(SoundSlot::PointsTaken);
        else if (field.PointsInTrick() != 0)
            host.PlaySoundSlot(SoundSlot::PointsGiven);
    }

    // Without the flight to the winner, the winning card is marked while the trick lies there.
    const bool trickFlies = MotionShown(game);
    // Read now because the trick is booked by TrickTaken before the animation needs the card.
    const Card winningCard = field.GetCard(winner);
    const bool markWinner = !trickFlies && !engine.AnyPlayout() && !engine.m_replayToRound;
    if (markWinner) host.MarkTrickWinner(winner);
    // At a delay of 1 second, a playout of the hand pauses for a third of a second and normal play
    // for 0.75. A whole-game playout does not pause.
    if (engine.m_playout && !engine.m_playoutGame)
        PauseUntil(game, table.m_timePauseStart, engine.m_settings.m_delaySecs / 3.0);
    else if (!engine.m_playoutGame)
        PauseUntil(game, table.m_timePauseStart, 0.75 * engine.m_settings.m_delaySecs);
    if (markWinner) host.MarkTrickWinner(kNoSeat);

    field.SetView(false);
    // Books the trick under its leader and winner. A refusal means too many tricks, and the hand
    // is dealt again before any points are counted or the observer hears of it.
    if (!field.TrickTaken(trickLeader, winner)) {
        host.ShowMsgBox("This hand went past thirteen tricks, which cannot happen, so it is dealt again.",
                        MsgBoxButtons::Ok, "TambHearts");
        engine.m_redealHand = true;
        return winner;
    }
    game.Scorecard().UpdateHandPoints();
    if (GameObserver* observer = game.Observer()) observer->TrickTaken(game, trickLeader, winner);
    if (!engine.m_playoutGame) host.Redraw(TablePart::All);
    // Motion is asked about again because the pause handled messages, and the setting may have
    // changed meanwhile.
    if (trickFlies && MotionShown(game)) host.AnimateTrick(winner, winningCard);
    players.m_taunting = kNoSeat;
    ShowTurn(game, winner);
    // Counted before the offer below, so a claim or concession is judged with this trick included.
    game.TricksTaken().AddTaken(winner);
    if (!engine.AnyPlayout()) host.Redraw(TablePart::All);
    OfferClaimOrConcession(game, winner);
    return winner;
}

// Settles whether the shooter's bonus is added or deducted, storing the answer as the sign of the
// option itself. A moon bonus of 0 turns this off altogether, for a shot with all thirteen tricks
// too.
void SettleMoonShot(Game& game) {
    Scorecard& score = game.Scorecard();
    const Engine& engine = game.Engine();
    const Seat shooter = score.WhoShotMoon();
    if (shooter == kNoSeat || score.m_moonshotBonus == 0) return;
    const bool sun = game.TricksTaken().GetTaken(shooter) == 13 && score.m_sunshotBonus != 0;
    // The option may still carry the minus sign of an earlier choice, so only its size is used. A
    // stored -26 becomes 26, and turns into -26 again if South declines to give the points.
    int16_t c = int16_t(std::abs(sun ? score.m_sunshotBonus : score.m_moonshotBonus));
    if (shooter == kSouth && !engine.m_playoutGame && !engine.m_demoMode && !engine.m_autoTestMode) {
        const bool give = score.m_reverse || game.GetHost().AskShotChoice(
                                                 ShotInfo{sun, c, sun || score.m_needJackOfDiamondsToShoot});
        if (!give) c = int16_t(-c);
    } else {
        // The strategy decides for the other seats, and for South too when nobody is there to ask:
        // in a whole-game playout, a demo or an automatic test.
        c = game.Strategy().ChooseShotPoints(shooter, c);
    }
    // The option keeps the sign of the choice, whatever its size: a deducted 2 stays -2.
    if (sun)
        score.m_sunshotBonus = c;
    else
        score.m_moonshotBonus = c;
    // PlayTrick last updated the hand points before this choice was made, so they are worked out
    // again with the new sign.
    score.UpdateHandPoints();
}

// Scores the hand, then shows it. The score history is closed before the observer is told, and the
// cards are cleared last, after the dialog has had its chance to capture the deal for another try.
void FinishHand(Game& game) {
    Engine& engine = game.Engine();
    Scorecard& score = game.Scorecard();
    Hands& hand = game.Hands();
    Host& host = game.GetHost();

    // A demo is the computer's game, not the player's: it counts in no statistic.
    if (!engine.m_demoMode) BumpStatistic(game, "-Hands");
    const std::optional<SoundSlot> verdict = score.ScoreHand();
    if (!engine.m_demoMode) RecordHandStatistics(game);
    if (verdict && !engine.AnyPlayout()) host.PlaySoundSlot(*verdict);
    score.SetEndScoreHistory();
    if (GameObserver* observer = game.Observer()) observer->HandScored(game);

    if (!engine.m_playoutGame) {
        host.SetStatusText("The hand is complete.  Viewing all cards for analysis.", false);
        hand.m_viewCards = true;
        RestoreCards(game, false);
        if (score.m_showPointCards)
            host.SetStatusText("The hand is complete.  Showing all point cards taken.", false);
        NextLesson(game);
        // A minimised window gets no score dialog, so the game runs on without waiting for an
        // answer.
        if (!host.IsMainWindowMinimised()) {
            ScoreDialogInfo info;
            info.caption = "Scoring results for hand #" + std::to_string(score.GetHandNumInGame());
            for (int i = 0; i < 8; ++i)
                if (!score.GetScoreText(i).empty()) info.lines.push_back(score.GetScoreText(i));
            for (Seat seat : AllSeats()) {
                // An absent seat keeps its place with an empty name, so names and scores stay
                // matched by position.
                const bool plays = !game.Players().IsNotPlaying(seat);
                info.names.push_back(plays ? game.Players().GetName(seat) : "");
                info.scores.push_back(score.GetScore(seat));
            }
            // Offered only for an ordinary practice hand. The tutorial step is read after
            // NextLesson, which may have moved it.
            info.offerRepass = engine.m_settings.m_allowPractice && engine.m_tutorialStep == 0 &&
                               !engine.m_replayToRound && !engine.AnyPlayout();
            // The same deal again from the passing, with the scores it was dealt at.
            if (host.ShowScoreDialog(info)) QueueSavedGame(game, CaptureSavedGame(game), 0);
        }
        // Leaves the cards in the hands and still in view; PlayHand switches the view off again
        // when the next hand starts.
        if (engine.m_replayToRound) return;
        hand.m_viewCards = false;
        host.Redraw(TablePart::All);
    }
    hand.ClearCards();
    if (!engine.AnyPlayout()) host.Redraw(TablePart::All);
}

#include "game/game_loop.h"

#include <optional>

#include <algorithm>

#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_observer.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"

namespace {

constexpr int64_t kPumpSliceMs = 10;

void Deal(Game& game);
bool Passing(Game& game);

void AnnounceWinner(Game& game) {
    const Scorecard& score = game.Scorecard();
    const Engine& engine = game.Engine();
    Host& host = game.GetHost();
    const int16_t winner = score.GetWinner(false);
    WinnerInfo info;
    info.text = score.WinnerText(winner, &info.fontSize);
    const bool southSide = winner == kSouth || winner == kTeamNorthSouth;
    if (!engine.m_flgPlayoutGame) host.PlaySoundSlot(southSide ? SoundSlot::GameWon : SoundSlot::GameLost);
    if (!engine.m_flgPlayoutGame) host.ShowWinnerDialog(info);
}

void BumpStatistic(Game& game, const std::string& suffix) {
    SettingsStore& settings = game.GetHost().Settings();
    const std::string key = game.Players().GetMyOfflineName() + suffix;
    settings.SetInt("Statistics", key, settings.GetInt("Statistics", key, 0) + 1);
}

}  // namespace

void ShowTurn(Game& game, Seat seat) {
    TurnIndicator& indicator = game.TurnIndicator();
    if (indicator.GetPosition() == seat) return;
    indicator.SetPosition(seat);
    const Engine& engine = game.Engine();
    if (engine.AnyPlayout() || engine.m_flgReplayToRound) return;
    game.GetHost().Redraw(indicator.m_flgVisible ? TablePart::Indicator : TablePart::Trickcard);
    if (!engine.m_flgPlayoutGame) game.GetHost().PresentTable();
}

void PumpMessages(Game& game) {
    game.GetHost().PumpMessages();
    CarryOutRequests(game);
}

void PauseUntil(Game& game, int64_t start, double seconds) {
    Host& host = game.GetHost();
    const Engine& engine = game.Engine();
    PumpMessages(game);
    if (seconds <= 0.02) {
        host.Sleep(1);
        return;
    }
    if (start == -1) start = host.TickCount();
    const int64_t deadline = start + int64_t(seconds * 1000.0);
    // Never one long sleep: the window keeps answering while the engine waits.
    for (;;) {
        if (engine.m_flgPlayoutGame || engine.m_flgNewGame || engine.m_flgShuttingDown) return;
        const int64_t left = deadline - host.TickCount();
        if (left <= 0) return;
        host.Sleep(std::min(left, kPumpSliceMs));
        PumpMessages(game);
    }
}

void WaitForHuman(Game& game) {
    Table& table = game.Table();
    const Engine& engine = game.Engine();
    Host& host = game.GetHost();
    table.m_flgNotSelected = true;
    while (table.m_flgNotSelected && !engine.m_flgUndoPlay && !engine.m_flgPlayout &&
           !engine.m_flgPlayoutGame && !engine.m_flgAutoplayMode && !engine.HandInterrupted() &&
           !engine.m_flgShuttingDown) {
        if (host.IsMainWindowMinimised())
            PauseUntil(game, host.TickCount(), 0.15);
        else if (engine.m_sngDelaySecs >= 0.5f)
            PauseUntil(game, host.TickCount(), 0.1);
        else if (engine.m_sngDelaySecs > 0)
            PauseUntil(game, host.TickCount(), 0.03);
        else
            PumpMessages(game);
    }
}

void EndReplayToRound(Game& game) {
    Engine& engine = game.Engine();
    engine.m_flgReplayToRound = false;
    engine.m_flgPlayout = engine.m_flgWasPlayout;
    engine.m_flgPlayoutGame = engine.m_flgWasPlayoutGame;
    engine.m_flgWasPlayout = false;
    engine.m_flgWasPlayoutGame = false;
    game.GetHost().SetPrompt("");
    game.Hands().SortHands();
    game.GetHost().Redraw(TablePart::All);
}

void PlayGames(Game& game, const std::function<bool()>& quitRequested) {
    Engine& engine = game.Engine();
    while (!quitRequested()) {
        PlayGame(game);
        engine.m_flgNewGame = engine.m_flgShuttingDown;
        if (engine.m_flgShuttingDown) break;
    }
    engine.SetState(GameState::FinalShutdown);
}

void PlayGame(Game& game) {
    Engine& engine = game.Engine();
    Scorecard& score = game.Scorecard();
    Host& host = game.GetHost();

    host.Redraw(TablePart::All);
    game.Players().m_iPiesLeft = 20;
    engine.m_flgReplayToRound = false;
    if (engine.m_flgShuttingDown) return;

    engine.SetState(GameState::NewGame);
    engine.m_flgNewGame = false;
    if (!engine.m_flgAutoTestMode && !engine.m_flgDemoMode) {
        engine.m_flgPlayout = false;
        engine.m_flgPlayoutGame = false;
    }
    game.AiToolkit().m_flgHinting = false;
    engine.m_posForceWinner = kNoSeat;
    engine.m_posForcePlay = kNoSeat;
    engine.m_iForcePlayCard = kNone;
    if (!engine.m_flgSuperRebid) score.m_iLeadHeartsDealer = kNoSeat;
    if (!engine.m_flgSuperRebid && !engine.m_flgReplayToRound) score.ResetScore();
    ClearTrick(game);
    engine.m_flgFirstGame = false;

    bool over = false;
    for (;;) {
        if (over) {
            engine.SetState(GameState::GameOver);
            AnnounceWinner(game);
            if (GameObserver* observer = game.Observer()) observer->GameOver(game);
            return;
        }
        PlayHand(game);
        if (engine.m_flgNewGame || engine.m_flgShuttingDown) return;
        const GameEndResult end = score.EndOfHandTest();
        if (!end.message.empty()) host.ShowMsgBox(end.message, MsgBoxButtons::Ok, "TambHearts");
        over = end.over;
    }
}

namespace {

void Deal(Game& game) {
    Engine& engine = game.Engine();
    Host& host = game.GetHost();
    do {
        game.AiToolkit().m_flgHinting = false;
        engine.SetState(GameState::NewHand);
        engine.m_flgRedealHand = false;
        engine.m_flgRebidHand = false;
        engine.m_flgReplayHand = false;
        engine.m_flgUndoPlay = false;
        game.Players().m_iPosTaunting = kNoSeat;
        if (!engine.m_flgSuperRebid) game.Hands().ClearCards();
        ShowTurn(game, game.Players().GetDealer());
        game.Table().m_strReportError.clear();
        if (!engine.m_flgReplayToRound) {
            ResetPassCards(game);
            engine.m_strPassedCards.clear();
            engine.m_strPassedCards2.clear();
        }
        for (int seat = 0; seat < kSeats; ++seat)
            game.Scorecard().SetHandPoints(seat, 0);
        game.TricksTaken().SetAllTaken(0);
        game.TrickRecord().SetView(false);
        if (!engine.m_flgReplayToRound && !engine.m_flgPlayoutGame) host.Redraw(TablePart::All);
        engine.NewBidBlind();
        if (engine.m_flgNewGame || engine.m_flgShuttingDown) return;
    } while (engine.m_flgRedealHand);
}

// Answers false when the hand must go back to the deal (or end).
bool Passing(Game& game) {
    Engine& engine = game.Engine();
    do {
        if (!engine.m_flgRebidHand && engine.m_flgReplayHand) return true;
        engine.NewBid();
        if (engine.m_flgNewGame || engine.m_flgRedealHand) return false;
        if (engine.m_flgReplayHand) return true;
        engine.NewPass();
        if (engine.m_flgNewGame || engine.m_flgRedealHand) return false;
    } while (engine.m_flgRebidHand);
    return true;
}

}  // namespace

void PlayHand(Game& game) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Scorecard& score = game.Scorecard();
    Hands& hand = game.Hands();

    hand.m_iHighLight = kNone;
    engine.SetState(GameState::NewHand);
    hand.m_flgViewCards = false;
    hand.m_flgViewPartnersCards = false;

    if (!engine.m_flgSuperRebid) players.SetDealer(players.NextPlayer(players.GetDealer()));
    const Seat dealer = players.GetDealer();
    if (score.m_iLeadHeartsDealer == kNoSeat || score.GetHandNumInGame() == 1 ||
        ((dealer - score.m_iLeadHeartsDealer + 4) % 4 == 3 && score.m_iPassingScheme == 3))
        score.m_iLeadHeartsDealer = dealer;

    enum class Next { Deal, Pass, Play, Done };
    Next next = Next::Deal;
    while (next != Next::Done) {
        if (next == Next::Deal) {
            Deal(game);
            if (engine.m_flgNewGame || engine.m_flgShuttingDown) return;
            next = Next::Pass;
        } else if (next == Next::Pass) {
            const bool play = Passing(game);
            if (engine.m_flgNewGame || engine.m_flgShuttingDown) return;
            next = play ? Next::Play : Next::Deal;
        } else {
            engine.NewPlay();
            if (engine.m_flgNewGame || engine.m_flgShuttingDown) return;
            if (engine.m_flgRedealHand)
                next = Next::Deal;
            else if (engine.m_flgRebidHand)
                next = Next::Pass;
            else if (!engine.m_flgReplayHand)
                next = Next::Done;
        }
    }
}

Seat PlayTrick(Game& game, Seat leader) {
    Engine& engine = game.Engine();
    TrickRecord& field = game.TrickRecord();
    Players& players = game.Players();
    Table& table = game.Table();
    Hands& hand = game.Hands();
    Host& host = game.GetHost();

    host.SetPrompt("");
    table.m_strReportError.clear();
    engine.SetState(GameState::NewTrick);
    game.AiToolkit().m_flgHinting = false;
    const int playing = players.GetNumPlaying();

    ClearTrick(game);
    field.SetView(true);
    field.m_iSuitLed = kNone;
    engine.m_flgUndoPlay = false;
    players.m_iPosTaunting = kNoSeat;
    game.Scorecard().UpdateHandPoints();
    if (!engine.m_flgPlayoutGame) host.Redraw(TablePart::Scorepad);
    game.Strategy().m_flgNeedSplitSound = false;

    Seat i = leader >= 0 && leader < kSeats ? leader : Seat(0);
    Seat trickLeader = i;
    auto anyCardsLeft = [&] {
        for (int seat = 0; seat < kSeats; ++seat)
            if (hand.CountCards(seat) > 0) return true;
        return false;
    };
    do {
        PumpMessages(game);
        if (players.IsNotPlaying(i)) i = WrapSeat(i + 1);
        if (engine.m_flgReplayToRound) {
            const Card card = field.GetHistory(field.GetRound(), i);
            const int16_t slot = hand.Card2Index(i, card);
            if (card == kNoCard || slot == kNone) {
                EndReplayToRound(game);
            } else {
                engine.m_posForcePlay = i;
                engine.m_iForcePlayCard = slot;
            }
        }
        const Seat r = engine.PlayCard(i);
        i = WrapSeat(i + 1);
        if (r != kNoSeat) {
            i = 1;
            trickLeader = r;
        }
        if (engine.HandInterrupted() || engine.m_flgShuttingDown) return 0;
        ShowTurn(game, i);
        // A seat that could not play leaves its place empty; stop once every seat has had its go.
        if (i == trickLeader && field.PlayedCards() < playing && r == kNoSeat) break;
    } while (field.PlayedCards() < playing && anyCardsLeft());

    if (engine.AnyPlayout()) host.PresentTable();
    if (field.GetRound() == 1 && hand.GetCardPopup() != kNone) {
        ResetPassCards(game);
        if (!engine.AnyPlayout()) host.Redraw(TablePart::Hand, kSouth);
    }

    table.m_timePauseStart = host.TickCount();
    Seat winner = field.TrickWinner();
    if (engine.m_posForceWinner != kNoSeat) {
        winner = engine.m_posForceWinner;
        engine.m_posForceWinner = kNoSeat;
    }
    if (winner == kNoSeat) {
        host.ShowMsgBox(
            "Ooops!  No one appears to have won this trick!  Something is wrong!  Please use the Report a "
            "bug "
            "option under the Help menu to send this hand to Varnholt to correct!",
            MsgBoxButtons::Ok, "TambHearts");
        return leader;
    }

    if (!engine.AnyPlayout()) {
        // One seat other than South reacts to the trick.
        Seat reacting;
        do {
            reacting = game.Random().RandomInt(0, 3, 0);
        } while (reacting == kSouth || players.IsNotPlaying(reacting));
        if (field.PointsInTrick() != 0 && game.Strategy().m_flgNeedSplitSound)
            host.PlaySoundSlot(SoundSlot::PointsSplit);
        else if (field.PointsInTrick() != 0 &&
                 (winner == kSouth || (game.Scorecard().m_flgIsTeams && winner == kNorth)))
            host.PlaySoundSlot(SoundSlot::PointsTaken);
        else if (field.PointsInTrick() != 0)
            host.PlaySoundSlot(SoundSlot::PointsGiven);
    }

    if (engine.m_flgPlayout && !engine.m_flgPlayoutGame)
        PauseUntil(game, table.m_timePauseStart, engine.m_sngDelaySecs / 3.0);
    else if (!engine.m_flgPlayoutGame)
        PauseUntil(game, table.m_timePauseStart, 0.75 * engine.m_sngDelaySecs);

    field.SetView(false);
    if (!field.TrickTaken(trickLeader, winner)) {
        host.ShowMsgBox("This hand went past thirteen tricks, so it is dealt again.", MsgBoxButtons::Ok,
                        "TambHearts");
        engine.m_flgRedealHand = true;
        return winner;
    }
    game.Scorecard().UpdateHandPoints();
    if (GameObserver* observer = game.Observer()) observer->TrickTaken(game, trickLeader, winner);
    if (!engine.m_flgPlayoutGame) host.Redraw(TablePart::All);
    players.m_iPosTaunting = kNoSeat;
    ShowTurn(game, winner);
    game.TricksTaken().AddTaken(winner);
    if (!engine.AnyPlayout()) host.Redraw(TablePart::All);
    return winner;
}

void SettleMoonShot(Game& game) {
    Scorecard& score = game.Scorecard();
    const Engine& engine = game.Engine();
    const Seat shooter = score.WhoShotMoon();
    if (shooter == kNoSeat || score.m_iMoonshotBonus == 0) return;
    const bool sun = game.TricksTaken().GetTaken(shooter) == 13 && score.m_iSunshotBonus != 0;
    int16_t c = int16_t(std::abs(sun ? score.m_iSunshotBonus : score.m_iMoonshotBonus));
    if (shooter == kSouth && !engine.m_flgPlayoutGame && !engine.m_flgDemoMode && !engine.m_flgAutoTestMode) {
        const bool give = score.m_flgReverse || game.GetHost().AskShotChoice(ShotInfo{sun, c});
        if (!give) c = int16_t(-c);
    } else {
        c = game.Strategy().ChooseShotPoints(shooter, c);
    }
    // The option keeps the sign of the choice, whatever its size: a deducted 2 stays -2.
    if (sun)
        score.m_iSunshotBonus = c;
    else
        score.m_iMoonshotBonus = c;
    score.UpdateHandPoints();
}

void FinishHand(Game& game) {
    Engine& engine = game.Engine();
    Scorecard& score = game.Scorecard();
    Hands& hand = game.Hands();
    Host& host = game.GetHost();

    BumpStatistic(game, "-Hands");
    const std::optional<SoundSlot> verdict = score.ScoreHand();
    if (verdict && !engine.AnyPlayout()) host.PlaySoundSlot(*verdict);
    score.SetEndScoreHistory();
    if (GameObserver* observer = game.Observer()) observer->HandScored(game);

    if (!engine.m_flgPlayoutGame) {
        host.SetStatusText("The hand is complete.  Viewing all cards for analysis.", false);
        hand.m_flgViewCards = true;
        RestoreCards(game, false);
        if (score.m_flgShowPointCards)
            host.SetStatusText("The hand is complete.  Showing all point cards taken.", false);
        if (!engine.m_flgDemoMode && game.TricksTaken().GetTaken(kSouth) == 0)
            BumpStatistic(game, "-NoTricks");
        if (engine.m_iTutorialStep > 0) ++engine.m_iTutorialStep;
        if (!host.IsMainWindowMinimised()) {
            ScoreDialogInfo info;
            info.caption = "Scoring results for hand #" + std::to_string(score.GetHandNumInGame());
            for (int i = 0; i < 8; ++i)
                if (!score.GetScoreText(i).empty()) info.lines.push_back(score.GetScoreText(i));
            for (int seat = 0; seat < kSeats; ++seat) {
                const bool plays = !game.Players().IsNotPlaying(seat);
                info.names.push_back(plays ? game.Players().GetName(seat) : "");
                info.scores.push_back(score.GetScore(seat));
            }
            host.ShowScoreDialog(info);
        }
        if (engine.m_flgReplayToRound) return;
        hand.m_flgViewCards = false;
        host.Redraw(TablePart::All);
    }
    hand.ClearCards();
    if (!engine.AnyPlayout()) host.Redraw(TablePart::All);
}

/*
 * Drains the request queue at a point where the game waits and turns each request into a change of
 * the game. CarryOutRequests takes the pending requests in posting order and hands them to
 * CarryOut, which picks the case by kind. Many cases only raise a flag on the engine, such as
 * m_rebidHand or m_replayHand, and leave the work to whoever reads it; others call straight into
 * the table, scorecard, saved games or tutorial. A request whose condition does not hold is
 * dropped, not kept for later. The engine is the state shared throughout, and one rule is enforced
 * after the drain: a demo cannot outlast its playout.
 */
#include "game/requests.h"

#include <array>

#include "ai/toolkit.h"
#include "game/assign_cards.h"
#include "game/coach.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "game/shutdown.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

namespace {

// The common condition of Replay, Repass and Redeal. In any state but these three the request is
// used up without effect.
bool HandUnderway(const Engine& engine) {
    return engine.IsState(GameState::NewHand) || engine.IsState(GameState::NewPass) ||
           engine.IsState(GameState::NewTrick);
}

// Ctrl+P: the computer takes over South for the rest of the hand, or gives it back. Turning it
// off also ends a whole-game playout, a demo and the autoplay test.
void TogglePlayout(Game& game) {
    Engine& engine = game.Engine();
    Host& host = game.GetHost();
    // During a demo this gives false whatever m_playout was, so the toggle can only end a demo and
    // never start a playout inside one.
    engine.m_playout = !engine.m_playout && !engine.m_demoMode;
    if (engine.m_playout) {
        host.SetStatusText("The computer is playing out the hand...", false);
        host.Redraw(TablePart::All);
        return;
    }
    engine.m_playoutGame = false;
    engine.LeaveDemo();
    host.SetStatusText("Computer playout cancelled...", false);
    // The test's report replaces the cancelled message just set in the status text. The count it
    // shows was zeroed when PlayoutGame started the test.
    if (engine.m_autoplayTest) {
        engine.m_autoplayTest = false;
        const std::string report =
            "Autotested for a total of " + std::to_string(engine.m_autoplayTestGames) + " games.";
        host.SetPrompt(report);
        host.SetStatusText(report, false);
    }
    host.Redraw(TablePart::All);
}

void CarryOut(Game& game, const Request& request) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Hands& hand = game.Hands();
    switch (request.kind) {
        case RequestKind::NewGame:
            // A new game ends the tutorial first: its prepared hand is no game to start afresh.
            if (engine.m_tutorialStep > 0) ToggleTutorial(game);
            if (!engine.m_playoutGame) engine.m_newGame = true;
            break;
        case RequestKind::TakeBack:
            // Nothing to take back while the cards are being passed; in the first trick the
            // pass itself is what goes back.
            if (!engine.IsState(GameState::NewTrick)) break;
            // Round 1 is the first trick, so there the hand goes back to its passing; from round 2
            // on only the play is undone.
            if (game.TrickRecord().GetRound() <= 1)
                engine.m_rebidHand = true;
            else
                engine.m_undoPlay = true;
            break;
        case RequestKind::Replay:
            if (!HandUnderway(engine)) break;
            // A playout of this hand ends; a playout of the whole game, a demo and the test go on.
            if (!engine.m_playoutGame && !engine.m_demoMode && !engine.m_autoplayTest)
                engine.m_playout = false;
            engine.m_replayHand = true;
            break;
        case RequestKind::Repass:
            if (HandUnderway(engine)) engine.m_rebidHand = true;
            break;
        case RequestKind::Redeal:
            if (HandUnderway(engine)) engine.m_redealHand = true;
            break;
        case RequestKind::TogglePlayout:
            TogglePlayout(game);
            break;
        case RequestKind::PlayoutGame:
            engine.m_playout = true;
            engine.m_playoutGame = true;
            // The call counter and the start tick begin afresh here, so both measure this playout
            // alone.
            game.AiToolkit().m_callsToPlay = 0;
            engine.m_playoutGameStart = game.GetHost().TickCount();
            if (request.value == 1) {
                engine.m_autoplayTest = true;
                engine.m_autoplayTestGames = 0;
            }
            break;
        // Ends the playout without the messages TogglePlayout shows. If a demo is running,
        // clearing m_playout also makes CarryOutRequests leave it once the queue is drained.
        case RequestKind::StopPlayoutGame:
            engine.m_playoutGame = false;
            engine.m_playout = false;
            engine.m_autoplayTest = false;
            break;
        case RequestKind::Demo:
            // The delay is saved only on entering the demo. With a delay of 1, the first request
            // saves 1 and sets 2; a second request during the demo would otherwise save that 2
            // over the player's own setting.
            if (!engine.m_demoMode) engine.m_delayBeforeDemo = engine.m_settings.m_delaySecs;
            engine.m_settings.m_delaySecs = 2;
            engine.m_playout = true;
            engine.m_demoMode = true;
            break;
        case RequestKind::EndDemo:
            engine.m_playout = false;
            engine.m_playoutGame = false;
            engine.LeaveDemo();
            break;
        case RequestKind::PausePlayout:
            engine.m_playoutPaused = request.value != 0;
            break;
        case RequestKind::PlayRecommended:
            if (game.Table().m_notSelected) engine.m_autoplayMode = true;
            break;
        case RequestKind::NoPauses:
            engine.m_settings.m_delaySecs = 0;
            break;
        case RequestKind::ShutDown:
            ShutDownGame(game);
            break;
        case RequestKind::ForceWinner:
            engine.m_forceWinner = request.seat;
            break;
        case RequestKind::ForcePlay:
            engine.m_forcePlay = request.seat;
            // Clearing the seat also clears the card, whatever value came with the request, so no
            // slot is left over from an earlier code.
            engine.m_forcePlayCard = request.seat == kNoSeat ? kNone : int16_t(request.value);
            break;
        case RequestKind::SwapHands:
        case RequestKind::RotateHands:
            // Only before the cards are passed.
            if (!engine.IsState(GameState::NewPass) && !engine.IsState(GameState::NewHand)) break;
            // Both practice codes move the deal on to the next player before they touch the cards,
            // and both end by asking for the hand to be passed again.
            players.SetDealer(players.NextPlayer(players.GetDealer()));
            if (request.kind == RequestKind::SwapHands) {
                hand.SwapHumanHandWith(request.seat);
            } else {
                // The dealt cards are all copied before any is written back. Moving them in place
                // would put seat 0's cards over seat 1's before those had moved on, and one hand
                // would spread round the table.
                std::array<std::array<Card, kSlots>, kSeats> dealt{};
                for (Seat seat : AllSeats())
                    for (int slot = 0; slot < kSlots; ++slot)
                        dealt[size_t(seat)][size_t(slot)] = hand.GetCardDealt(seat, slot);
                // Seat 0's cards go to seat 1 and so on; WrapSeat brings the last seat's cards
                // round to the first.
                for (Seat seat : AllSeats())
                    for (int slot = 0; slot < kSlots; ++slot)
                        hand.SetCardDealt(WrapSeat(seat + 1), slot, dealt[size_t(seat)][size_t(slot)]);
                RestoreCards(game, false);
            }
            engine.m_rebidHand = true;
            break;
        case RequestKind::SetScore:
            game.Scorecard().SetScore(request.seat, request.value);
            break;
        case RequestKind::SetTricksTaken:
            game.TricksTaken().SetTaken(request.seat, int16_t(request.value));
            break;
        case RequestKind::AssignHands:
            // Text that does not parse changes nothing. The dealer is set only after the hands
            // were applied, and ValidSeat comes before IsNotPlaying so that a request without a
            // seat is never looked up as a player.
            if (const auto hands = ParseAssignedHands(request.text)) {
                if (ApplyAssignedHands(game, *hands) && ValidSeat(request.seat) &&
                    !players.IsNotPlaying(request.seat))
                    players.SetDealer(request.seat);
            }
            break;
        case RequestKind::ShowHint:
            // Without a hint the prompt and the selection stay as they are.
            if (!PlayHint(game, false)) break;
            game.GetHost().SetPrompt("");
            // The pass loop looks again, so its prompt asks to confirm the cards the hint raised.
            if (engine.IsState(GameState::NewPass) && game.Table().m_notSelected) {
                game.Table().m_selected = kNone;
                game.Table().m_notSelected = false;
            }
            break;
        case RequestKind::SetDifficulty:
            SetDifficulty(game, request.value);
            break;
        case RequestKind::RandomPlayers:
            SeatRandomPlayers(game);
            break;
        case RequestKind::SaveGame:
            CarryOutSaveRequest(game);
            break;
        case RequestKind::LoadGame:
            CarryOutLoadRequest(game, kReplayEverything);
            break;
        case RequestKind::LoadToRound:
            CarryOutLoadToRoundRequest(game, request.value);
            break;
        case RequestKind::LoadDuplicateHand:
            // Shares its routine with LoadGame; the second argument says how far to replay the
            // recorded tricks, and 0 replays none.
            CarryOutLoadRequest(game, 0);
            break;
        case RequestKind::Tutorial:
            ToggleTutorial(game);
            break;
    }
}

}  // namespace

void CarryOutRequests(Game& game) {
    // TakeAll swaps the pending list out, so the inner loop walks its own copy and a request
    // posted while another is carried out cannot disturb it. The outer loop then picks up such
    // late requests before returning.
    RequestQueue& queue = game.Requests();
    while (!queue.Empty())
        for (const Request& request : queue.TakeAll())
            CarryOut(game, request);
    // A demo is a playout: whatever ended the one ends the other.
    Engine& engine = game.Engine();
    // Checked once after the whole drain, not after each request: StopPlayoutGame followed by
    // PlayoutGame in one batch leaves m_playout set, and the demo goes on.
    if (engine.m_demoMode && !engine.m_playout) engine.LeaveDemo();
}

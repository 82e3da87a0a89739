#include "game/requests.h"

#include <array>

#include "game/coach.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

namespace {

void CarryOut(Game& game, const Request& request) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Hands& hand = game.Hands();
    switch (request.kind) {
        case RequestKind::NewGame:
            if (!engine.m_playoutGame) engine.m_newGame = true;
            break;
        case RequestKind::TakeBack:
            engine.m_undoPlay = true;
            break;
        case RequestKind::TogglePlayout:
            engine.m_playout = !engine.m_playout;
            if (!engine.m_playout) {
                engine.m_playoutGame = false;
                engine.m_demoMode = false;
            }
            break;
        case RequestKind::PlayoutGame:
            engine.m_playout = true;
            engine.m_playoutGame = true;
            break;
        case RequestKind::StopPlayoutGame:
            engine.m_playoutGame = false;
            engine.m_playout = false;
            break;
        case RequestKind::Demo:
            engine.m_settings.m_delaySecs = 2;
            engine.m_playout = true;
            engine.m_demoMode = true;
            break;
        case RequestKind::EndDemo:
            engine.m_demoMode = false;
            engine.m_playout = false;
            engine.m_playoutGame = false;
            break;
        case RequestKind::PlayRecommended:
            if (game.Table().m_notSelected) engine.m_autoplayMode = true;
            break;
        case RequestKind::NoPauses:
            engine.m_settings.m_delaySecs = 0;
            break;
        case RequestKind::ShutDown:
            engine.m_shuttingDown = true;
            engine.m_newGame = true;
            break;
        case RequestKind::ForceWinner:
            engine.m_forceWinner = request.seat;
            break;
        case RequestKind::ForcePlay:
            engine.m_forcePlay = request.seat;
            engine.m_forcePlayCard = request.seat == kNoSeat ? kNone : int16_t(request.value);
            break;
        case RequestKind::SwapHands:
        case RequestKind::RotateHands:
            // Only before the cards are passed.
            if (!engine.IsState(GameState::NewPass) && !engine.IsState(GameState::NewHand)) break;
            players.SetDealer(players.NextPlayer(players.GetDealer()));
            if (request.kind == RequestKind::SwapHands) {
                hand.SwapHumanHandWith(request.seat);
            } else {
                std::array<std::array<Card, kSlots>, kSeats> dealt{};
                for (Seat seat : AllSeats())
                    for (int slot = 0; slot < kSlots; ++slot)
                        dealt[size_t(seat)][size_t(slot)] = hand.GetCardDealt(seat, slot);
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
        case RequestKind::ShowHint:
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
    }
}

}  // namespace

void CarryOutRequests(Game& game) {
    RequestQueue& queue = game.Requests();
    while (!queue.Empty())
        for (const Request& request : queue.TakeAll())
            CarryOut(game, request);
}

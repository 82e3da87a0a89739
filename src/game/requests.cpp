#include "game/requests.h"

#include <array>

#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"

namespace {

void CarryOut(Game& game, const Request& request) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Hands& hand = game.Hands();
    switch (request.kind) {
        case RequestKind::NewGame:
            if (!engine.m_flgPlayoutGame) engine.m_flgNewGame = true;
            break;
        case RequestKind::TakeBack:
            engine.m_flgUndoPlay = true;
            break;
        case RequestKind::TogglePlayout:
            engine.m_flgPlayout = !engine.m_flgPlayout;
            if (!engine.m_flgPlayout) {
                engine.m_flgPlayoutGame = false;
                engine.m_flgDemoMode = false;
            }
            break;
        case RequestKind::PlayoutGame:
            engine.m_flgPlayout = true;
            engine.m_flgPlayoutGame = true;
            break;
        case RequestKind::StopPlayoutGame:
            engine.m_flgPlayoutGame = false;
            engine.m_flgPlayout = false;
            break;
        case RequestKind::Demo:
            engine.m_sngDelaySecs = 2;
            engine.m_flgPlayout = true;
            engine.m_flgDemoMode = true;
            break;
        case RequestKind::EndDemo:
            engine.m_flgDemoMode = false;
            engine.m_flgPlayout = false;
            engine.m_flgPlayoutGame = false;
            break;
        case RequestKind::PlayRecommended:
            if (game.Table().m_flgNotSelected) engine.m_flgAutoplayMode = true;
            break;
        case RequestKind::NoPauses:
            engine.m_sngDelaySecs = 0;
            break;
        case RequestKind::ShutDown:
            engine.m_flgShuttingDown = true;
            engine.m_flgNewGame = true;
            break;
        case RequestKind::ForceWinner:
            engine.m_posForceWinner = request.seat;
            break;
        case RequestKind::ForcePlay:
            engine.m_posForcePlay = request.seat;
            engine.m_iForcePlayCard = request.seat == kNoSeat ? kNone : int16_t(request.value);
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
                for (int seat = 0; seat < kSeats; ++seat)
                    for (int slot = 0; slot < kSlots; ++slot)
                        dealt[size_t(seat)][size_t(slot)] = hand.GetCardDealt(seat, slot);
                for (int seat = 0; seat < kSeats; ++seat)
                    for (int slot = 0; slot < kSlots; ++slot)
                        hand.SetCardDealt(WrapSeat(seat + 1), slot, dealt[size_t(seat)][size_t(slot)]);
                RestoreCards(game, false);
            }
            engine.m_flgRebidHand = true;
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

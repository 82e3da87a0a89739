/*
 * Answers from the engine's state first, then from the hand, round, passed cards and cards on the
 * table.
 */
#include "game/new_game.h"

#include "game/engine.h"
#include "game/game.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

bool GameUnderway(const Game& game) {
    const Engine& engine = game.Engine();
    if (engine.IsState(GameState::Startup) || engine.IsState(GameState::StartupDone) ||
        engine.IsState(GameState::GameOver))
        return false;
    // Round 1 of hand 1 proves nothing yet; the checks below settle it.
    if (game.Scorecard().GetHandNumInGame() > 1 || game.TrickRecord().GetRound() > 1) return true;
    if (!engine.m_passedCards.empty()) return true;
    for (Seat seat : AllSeats())
        if (game.TrickRecord().GetCard(seat) != kNoCard) return true;
    return false;
}

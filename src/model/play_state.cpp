/*
 * Maps each game state to a fixed string literal, so the pointer stays valid for the whole run and
 * needs no freeing.
 */
#include "model/play_state.h"

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Startup:
            return "Startup";
        case GameState::StartupDone:
            return "StartupDone";
        case GameState::NewGame:
            return "NewGame";
        case GameState::NewHand:
            return "NewHand";
        case GameState::NewPass:
            return "NewPass";
        case GameState::NewTrick:
            return "NewTrick";
        case GameState::GameOver:
            return "GameOver";
        case GameState::FinalShutdown:
            return "FinalShutdown";
    }
    // Reached only by a value outside the enum, such as one cast from a number.
    return "Startup";
}

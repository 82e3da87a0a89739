// Where the game stands: the phase of the flow and the modes that change how a hand is played
// (replaying silently to a trick, a whole game played out by the computer). The flow writes
// them; the hands, the trick record and the rules read them.
#pragma once

#include <cstdint>

enum class GameState { Startup, StartupDone, NewGame, NewHand, NewPass, NewTrick, GameOver, FinalShutdown };

// The state's name as the hand log and the diagnostics print it.
const char* GameStateName(GameState state);

struct PlayState {
    bool Is(GameState state) const { return m_state == state; }

    GameState m_state = GameState::Startup;
    // A loaded game is being replayed without pauses or drawing up to a chosen trick.
    bool m_replayingToRound = false;
    // The computer plays every seat to the end of the game, without drawing.
    bool m_playoutGame = false;
    // The lesson of the tutorial being played; 0 outside the tutorial.
    int16_t m_tutorialStep = 0;
    // Where this hand's cards were passed: 1 left, 3 right, 2 across, 0 held, -2 scattered.
    int16_t m_passDirection = 0;
};

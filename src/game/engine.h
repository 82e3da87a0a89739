// The engine's state: the game state, the request flags that unwind the loops, and the
// routines that deal, set up the play and take one seat's turn.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "cards/card.h"
#include "game/play_settings.h"
#include "model/play_state.h"

class Game;
struct SavedGame;

class Engine {
public:
    explicit Engine(Game& game);

    void NewBidBlind();
    void NewBid();
    void NewPass();
    // One seat chooses the cards it passes this hand.
    void PassCards(Seat seat);
    void NewPlay();
    // One seat's turn. Answers kNoSeat, or the leader of a reopened trick after a take-back.
    Seat PlayCard(Seat seat);

    bool IsState(GameState state) const { return m_play.Is(state); }
    GameState State() const { return m_play.m_state; }
    void SetState(GameState state) { m_play.m_state = state; }
    // Any request that makes the running hand stop where it is.
    bool HandInterrupted() const { return m_redealHand || m_rebidHand || m_replayHand || m_newGame; }
    bool AnyPlayout() const { return m_playout || m_playoutGame; }
    // Every way out of a demo comes here, so nothing afterwards still plays as in a demo.
    void LeaveDemo();

    // The player's choices of how the game runs.
    PlaySettings m_settings;

    // What the running loops are asked to do; they unwind to the routine that honours it.
    bool m_newGame = false;
    bool m_redealHand = false;
    bool m_rebidHand = false;
    bool m_superRebid = false;
    bool m_replayHand = false;
    bool m_undoPlay = false;
    // Kept in the play state, which the hands and the trick record read.
    bool& m_replayToRound;
    int16_t m_roundToPlayTo = kNone;
    Seat m_forcePlay = kNoSeat;
    int16_t m_forcePlayCard = kNone;
    Seat m_forceWinner = kNoSeat;
    // How the seats are being played: the computer for South, demo, autoplay.
    bool m_playout = false;
    bool& m_playoutGame;
    bool m_wasPlayout = false;
    bool m_wasPlayoutGame = false;
    bool m_autoplayMode = false;
    int16_t& m_tutorialStep;
    bool m_firstGame = true;
    bool m_shuttingDown = false;
    bool m_demoMode = false;
    // The pause the player had chosen before a demo slowed the game down.
    float m_delayBeforeDemo = 1.0f;
    // The development test that plays whole games and tries practice commands at random.
    bool m_autoplayTest = false;
    int32_t m_autoplayTestGames = 0;
    std::string m_lastTestAction;
    // The start of a whole-game playout, to report how long the strategy took per card.
    int64_t m_playoutGameStart = 0;
    // The game menu is open over a playout: no card is played until it closes.
    bool m_playoutPaused = false;
    // Claims and concessions may still be offered in this hand: one offer at most.
    bool m_concedeOffersOpen = false;
    bool m_developerMode = false;
    // The computer plays South's seat too and nothing is drawn: --simulate and whole-game tests.
    bool m_autoTestMode = false;

    // The game is kept in the profile's autosave file when the program shuts down (the program's
    // own game; tests and --simulate leave the player's files alone).
    bool m_autoSave = false;
    // A saved game waiting for the next PlayGame to take its place, replayed to that round.
    std::shared_ptr<const SavedGame> m_queuedGame;
    int m_queuedGameRound = 0;
    // Every seat's score when this hand was dealt: the saved game's "score before".
    std::array<int16_t, 4> m_scoresAtDeal{};

    // The passing of this hand as the status bar and the hand log tell it.
    std::string m_passedCards;
    std::string m_passedCards2;
    std::string m_passReceiveString;
    int16_t m_dirToPass = 0;

private:
    Seat ChooseForSouth(Seat seat, int16_t& slot);
    int16_t ComputerChoice(Seat seat);
    std::string ComputerPass(Seat seat, int count);
    // Answers false when a request ended South's choice.
    bool SouthChoosesPass(Seat receiver, int count, std::string& names);
    // Ends the passing with the hands as dealt when a re-pass or replay was asked for.
    bool PassingInterrupted();
    void PlayChosenCard(Seat seat, int16_t slot);

    Game& m_game;
    PlayState& m_play;
};

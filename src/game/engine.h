// The engine's state: the game state, the request flags that unwind the loops, and the
// routines that deal, set up the play and take one seat's turn.
#pragma once

#include <string>

#include "cards/card.h"
#include "model/play_state.h"

class Game;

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
    bool HandInterrupted() const {
        return m_flgRedealHand || m_flgRebidHand || m_flgReplayHand || m_flgNewGame;
    }
    bool AnyPlayout() const { return m_flgPlayout || m_flgPlayoutGame; }

    bool m_flgNewGame = false;
    bool m_flgRedealHand = false;
    bool m_flgRebidHand = false;
    bool m_flgSuperRebid = false;
    bool m_flgReplayHand = false;
    bool m_flgUndoPlay = false;
    // Kept in the play state, which the hands and the trick record read.
    bool& m_flgReplayToRound;
    int16_t m_iRoundToPlayTo = kNone;
    bool m_flgReplayWithOffset = false;
    Seat m_posForcePlay = kNoSeat;
    int16_t m_iForcePlayCard = kNone;
    Seat m_posForceWinner = kNoSeat;
    bool m_flgPlayout = false;
    bool& m_flgPlayoutGame;
    bool m_flgWasPlayout = false;
    bool m_flgWasPlayoutGame = false;
    bool m_flgWasAutoTestMode = false;
    bool m_flgAutoplayMode = false;
    int16_t m_flgAutoplayModeLast = 0;
    float m_sngDelaySecs = 1.0f;
    int16_t& m_iTutorialStep;
    bool m_flgFirstGame = true;
    bool m_flgShuttingDown = false;
    bool m_flgDemoMode = false;
    bool m_flgInsideVbIde = false;
    // The computer plays South's seat too and nothing is drawn: --simulate and whole-game tests.
    bool m_flgAutoTestMode = false;

    std::string m_strPassedCards;
    std::string m_strPassedCards2;
    std::string m_strPassReceiveString;
    int16_t m_iDirToPass = 0;

    bool m_flgConfirmConcede = false;
    bool flgConcedeTricks = false;
    bool flgConcedePoints = false;
    bool flgAllowPractice = true;
    bool flgConfirmPractice = true;
    bool m_flgPlayAhead = true;
    bool m_flgHighlight = true;
    bool m_flgMenuOnStartup = false;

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

// What the window asks of the game in progress. The window posts a request; the game carries
// it out at its next wait point, so nothing outside the game changes the game being played.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "cards/card.h"

class Game;

enum class RequestKind {
    NewGame,          // unless the computer is playing out the whole game
    TakeBack,         // South takes back its last card
    Replay,           // the card play of this hand starts again
    Repass,           // the hands go back to the deal and are passed again
    Redeal,           // the same dealer shuffles and deals again
    TogglePlayout,    // the computer plays South's cards to the end of the hand, or stops
    PlayoutGame,      // the computer plays South's cards to the end of the game (value 1: the test)
    StopPlayoutGame,  //
    Demo,             // the computer plays every seat, slowly, until a click ends it
    EndDemo,          //
    PlayRecommended,  // South plays or passes what the coach would
    PausePlayout,     // value 1: a playout waits while the game menu is open; 0: it goes on
    NoPauses,         // drawing is too slow for pauses between cards
    ShutDown,         // the window closes: every loop unwinds
    // Practice codes.
    ForceWinner,     // the seat wins the trick in progress
    ForcePlay,       // the seat plays the card in slot `value` next; kNoSeat clears it
    SwapHands,       // South trades its dealt hand with the seat; the hand is passed again
    RotateHands,     // every dealt hand moves one seat on; the hand is passed again
    SetScore,        // the seat's score becomes `value`
    SetTricksTaken,  // the seat has taken `value` tricks
    AssignHands,     // `text` holds the four hands to deal; `seat`, when given, deals them
    // The coach.
    ShowHint,       // the coach's suggestion for South's turn
    SetDifficulty,  // the difficulty level `value` (its question already answered)
    RandomPlayers,  // three different random opponents
    // Saved games: the host is asked for the file.
    SaveGame,           //
    LoadGame,           // every recorded trick is replayed
    LoadToRound,        // replayed up to trick `value` (0: the player is asked which)
    LoadDuplicateHand,  // the saved deal, played again from its passing
    Tutorial,           // starts the tutorial, or ends the one running
};

struct Request {
    Request(RequestKind kind, Seat seat = kNoSeat, int value = 0, std::string text = {})
        : kind(kind), seat(seat), value(value), text(std::move(text)) {}
    RequestKind kind;
    Seat seat = kNoSeat;
    int value = 0;
    std::string text;
};

class RequestQueue {
public:
    void Post(const Request& request) { m_pending.push_back(request); }
    bool Empty() const { return m_pending.empty(); }
    // The pending requests in the order they were posted; the queue is empty afterwards.
    std::vector<Request> TakeAll() {
        std::vector<Request> taken;
        taken.swap(m_pending);
        return taken;
    }

private:
    std::vector<Request> m_pending;
};

// Carries out every pending request. The loops call it wherever they wait.
void CarryOutRequests(Game& game);

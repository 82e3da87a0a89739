// "Assign cards to players": the player types each seat's ranks suit by suit; the hand starts
// again from the passing with those cards once every seat holds thirteen and every card is held.
#pragma once

#include <functional>

class Game;
class ModalBox;

// The window's buttons.
enum : int {
    kAssignOk = 1,
    kAssignCancel = 2,
    kAssignSuit = 20,  // + 0..3: Spades, Hearts, Diamonds, Clubs
    kAssignNext = 30,
    kAssignShuffler = 31,
};

// Shows the window until OK with legal hands or Cancel; true when the hands were handed to the
// game. runModal shows a box and answers its button.
bool RunAssignWindow(Game& game, const std::function<int(ModalBox&)>& runModal);

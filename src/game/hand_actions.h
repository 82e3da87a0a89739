// Changes to the hands that reach beyond them: cards going back from the trick, the hands
// restored for a replay or to show the points won, South's raised pass cards lowered.
#pragma once

#include "cards/card.h"

class Game;

// Takes the cards off the table, redrawing it unless the computer is playing out the game.
void ClearTrick(Game& game);
// Gives the card back to the seat's hand; a hand with no free slot is dealt again.
void ReturnToHand(Game& game, Seat seat, Card card);
// South's pass selection is dropped; while passed cards wait to be lowered, the Two of Clubs
// that must be led stays raised.
void ResetPassCards(Game& game);
// usePlayed: the cards of the running hand go back to the seats that played them. Otherwise the
// hands are restored as dealt, or after the last trick the point cards won are shown.
void RestoreCards(Game& game, bool usePlayed);
// Takes back the last trick so that the seat may play again; answers the trick's leader, or
// kNoSeat when no trick has been taken.
Seat TakeBackTrick(Game& game, Seat seat);

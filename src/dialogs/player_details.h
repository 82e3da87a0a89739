// The details of a computer seat's player: its name, face, playing style and rating, with the way
// to another player for the seat and to the editor of its style.
#pragma once

#include <functional>
#include <string>

#include "cards/card.h"

class Game;
class ModalBox;

struct PlayerDetailsHooks {
    std::function<int(ModalBox&)> runModal;
    std::function<void(const std::string&)> tell;
    // "&Change": another player for the seat; shown only when set.
    std::function<void()> changePlayer;
    // "&Help": the help page on the personalities.
    std::function<void()> help;
};

// Shows the details box; "Edit style..." opens the editor of the seat's personality. True when
// the editor stored a new style.
bool RunPlayerDetails(Game& game, Seat seat, const PlayerDetailsHooks& hooks);

// Whether a card may be played now, and why not: following suit, the first trick, hearts.
#pragma once

#include <cstdint>

#include "cards/card.h"

class Hands;
class TrickRecord;
struct PlayState;
struct RuleSet;

// What the rules of play read: the hands, the trick, the rules and where the game stands.
struct PlayPosition {
    const Hands& hands;
    const TrickRecord& tricks;
    const RuleSet& rules;
    const PlayState& play;
};

struct PlayVerdict {
    bool legal = true;
    // The refusal as the status bar shows it; nullptr when the refusal goes unexplained.
    const char* reason = nullptr;
    // The refusal is shown in the contrasting colour.
    bool contrast = false;
};

// The card in that slot of the seat's hand, played now.
PlayVerdict CheckPlay(const PlayPosition& position, int slot, Seat seat);
inline bool IsValidPlay(const PlayPosition& position, int slot, Seat seat) {
    return CheckPlay(position, slot, seat).legal;
}
// The slot of the seat's lowest card that may be played now, the suit led first; kNone when it
// holds none. The last resort of any chooser, so no turn is ever skipped.
int16_t LowestLegalSlot(const PlayPosition& position, Seat seat);

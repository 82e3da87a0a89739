// Following suit when avoiding points and in normal play. Until its rules arrive the caller
// falls back to the lowest card of the suit led.
#include "ai/ai_hearts.h"

Card clsAIHearts::PlayToAvoid(Seat) { return kNoCard; }
Card clsAIHearts::PlayNormal(Seat) { return kNoCard; }

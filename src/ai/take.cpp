// Taking tricks, stopping a shot and the Jack of Diamonds. Until its rules arrive the caller
// falls back.
#include "ai/ai_hearts.h"

Card clsAIHearts::PlayToTake(Seat, bool) { return kNoCard; }
Card clsAIHearts::PlayForJOD(Seat) { return kNoCard; }

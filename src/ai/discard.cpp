// Discarding when void in the suit led. Until its rules arrive the caller falls back.
#include "ai/ai_hearts.h"

Card clsAIHearts::DiscardHigh(Seat) { return kNoCard; }
Card clsAIHearts::PlayLowOrDiscard(Seat) { return kNoCard; }

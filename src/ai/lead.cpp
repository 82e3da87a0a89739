// Choosing a lead. The rules arrive with the leading issue; until then the caller falls back.
#include "ai/ai_hearts.h"

Card clsAIHearts::ChooseLead(Seat) { return kNoCard; }
Card clsAIHearts::LeadToTake(Seat, bool) { return kNoCard; }

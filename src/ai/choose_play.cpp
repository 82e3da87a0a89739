// Choosing the card to play: forced plays, the mood, and its routine.
#include "ai/ai_hearts.h"

int16_t clsAIHearts::ChoosePlayMood(int16_t, Seat) { return m_iMood; }
Card clsAIHearts::PlayToHelp(Seat) { return kNoCard; }
Card clsAIHearts::LowestEquivalentCard(Seat, Card card) { return card; }

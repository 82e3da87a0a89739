/*
 * Bundles the context's hands, tricks, score and play state into one position; while an OwnHands
 * lives, the hands are the engine's copy.
 */
#include "ai/ai_context.h"

#include "rules/scorecard.h"

PlayPosition AiContext::Position() const {
    return {*hands, *tricks, *score, *play};
}

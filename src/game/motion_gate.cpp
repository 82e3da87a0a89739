#include "game/motion_gate.h"

#include "game/engine.h"
#include "game/game.h"
#include "model/view_options.h"

namespace {
// A shorter pause leaves no time to watch a card travel: it lands at once.
constexpr float kShortestPlayFlightDelay = 0.3f;
}  // namespace

bool MotionShown(const Game& game) {
    const Engine& engine = game.Engine();
    return game.ViewOptions().m_viewAnimation && engine.m_settings.m_delaySecs > 0 && !engine.AnyPlayout() &&
           !engine.m_replayToRound;
}

bool PlayMotionShown(const Game& game) {
    return MotionShown(game) && game.Engine().m_settings.m_delaySecs > kShortestPlayFlightDelay;
}

/*
 * Answers which cards may be played and seats the computer opponents. The legality methods judge
 * nothing themselves: they take a new PlayPosition from the AI object and hand it to the shared
 * rule functions, so the check, its explanation and the fallback slot follow the same rules.
 * Seating a changed opponent only flags the hand for the engine to restart, and clears the scores
 * when the game has barely begun.
 */
#include "game/table.h"

#include <cstdlib>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/legality.h"
#include "rules/scorecard.h"

PlayPosition Table::Position() const {
    return m_game.Ai().Position();
}

bool Table::IsValidPlay(int slot, Seat seat, bool explain) const {
    const PlayVerdict verdict = CheckPlay(Position(), slot, seat);
    // An illegal verdict may carry no reason; the status bar then keeps its old text.
    if (explain && !verdict.legal && verdict.reason)
        m_game.GetHost().SetStatusText(verdict.reason, verdict.contrast);
    if (explain && verdict.legal) m_game.GetHost().SetStatusText("", false);
    return verdict.legal;
}

std::string Table::WhyNotPlayable(int slot, Seat seat) const {
    const PlayVerdict verdict = CheckPlay(Position(), slot, seat);
    return !verdict.legal && verdict.reason ? verdict.reason : "";
}

bool Table::JustStarted() const {
    const Engine& engine = m_game.Engine();
    if (engine.IsState(GameState::GameOver)) return true;
    const Scorecard& score = m_game.Scorecard();
    const int south = score.GetScore(kSouth);
    // With an end score of 100, South at 0, 20 or -20 counts as fresh; the product is cut to a
    // whole number.
    const bool freshScore = south == 0 || std::abs(south) == int(0.2 * score.m_gameEndScore);
    return freshScore && (!engine.IsState(GameState::NewTrick) || m_game.TrickRecord().GetRound() <= 1);
}

void Table::SetAIPlayer(Seat seat, const std::string& name) {
    Players& players = m_game.Players();
    // Read before SetPosition overwrites them; the later comparison uses what Players then holds,
    // not the requested name.
    const std::string oldName = players.GetName(seat);
    const int16_t oldStyle = players.GetStyle(seat);
    players.SetPosition(seat, name, false);
    Engine& engine = m_game.Engine();
    const bool startup = engine.IsState(GameState::Startup) || engine.IsState(GameState::StartupDone);
    if (startup || engine.m_tutorialStep > 0) return;
    // Options applied again with the same opponents must not throw the hand away.
    if (players.GetName(seat) == oldName && players.GetStyle(seat) == oldStyle) return;
    engine.m_rebidHand = true;
    if (JustStarted()) {
        m_game.Scorecard().ResetScore();
        m_game.GetHost().Redraw(TablePart::Scorepad);
    }
}

void Table::SetAIPlayers(const std::string& west, const std::string& east, const std::string& north) {
    SetAIPlayer(kWest, west);
    SetAIPlayer(kEast, east);
    SetAIPlayer(kNorth, north);
    // StartupDone saves too, although SetAIPlayer still counts that state as start-up.
    if (!m_game.Engine().IsState(GameState::Startup)) m_game.Roster().SavePersonalities();
}

int16_t Table::LowestLegalSlot(Seat seat) const {
    // The :: is needed, as the member of the same name would otherwise hide the free function.
    return ::LowestLegalSlot(Position(), seat);
}

/*
 * Builds the objects of one game and ties them together. The scorecard is made early, and later
 * model objects are handed references to those already there, while the engine, deck, table and
 * options get the Game itself. The AI context starts out with pointers to the model, and the
 * constructor body adds the toolkit, strategy and roster once they exist. Two small adapters pass
 * the players' questions to the roster and the scorecard's changes to the window.
 */
#include "game/game.h"

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/host.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "rules/scorecard.h"

namespace {

// The roster answers for the seats, at the difficulty level the table is set to.
class RosterDirectory : public PersonalityDirectory {
public:
    // Keeps the Game and fetches the roster at each call, because this object is created while
    // m_bot is still null.
    explicit RosterDirectory(const Game& game) : m_game(game) {}
    int16_t FindPerson(std::string_view name) const override { return m_game.Roster().FindPerson(name); }
    std::string SkinnedName(int personality) const override {
        return m_game.Roster().GetSkinnedName(personality);
    }
    bool HardOpponents() const override { return m_game.Table().m_difficultyLevel > 2; }

private:
    const Game& m_game;
};

// Every change of a score has the scorepad drawn again.
class ScorepadRedraw : public ScoreWatcher {
public:
    explicit ScorepadRedraw(TableRedraw& table) : m_table(table) {}
    void ScoresChanged() override { m_table.Redraw(TablePart::Scorepad); }

private:
    TableRedraw& m_table;
};

}  // namespace

// Members are initialised in the order the header declares them, not the order written here.
// m_aiContext must stay declared after the model objects, or MakeAiContext would read pointers
// that are not set yet.
Game::Game(Host& host)
    : m_host(host),
      m_random(std::make_unique<::RandomSource>(host, host.Random())),
      m_scorecard(std::make_unique<::Scorecard>()),
      m_player(std::make_unique<::Players>(*m_scorecard)),
      m_playfield(std::make_unique<::TrickRecord>(*m_scorecard, *m_player, m_playState)),
      m_hand(std::make_unique<::Hands>(*m_scorecard, *m_playfield, *m_player, m_playState)),
      m_trickcard(std::make_unique<::TricksTaken>()),
      m_indicator(std::make_unique<::TurnIndicator>()),
      m_viewOptions(std::make_unique<::ViewOptions>()),
      m_soundOptions(std::make_unique<::SoundOptions>()),
      m_engine(std::make_unique<::Engine>(*this)),
      m_deck(std::make_unique<::Deck>(*this)),
      m_table(std::make_unique<::Table>(*this)),
      m_aiContext(MakeAiContext()),
      m_aiShared(std::make_unique<::AiToolkit>(m_aiContext)),
      m_bot(nullptr),
      m_aiHearts(std::make_unique<::Strategy>(m_aiContext)),
      m_opts(std::make_unique<::Options>(*this)),
      m_directory(std::make_unique<RosterDirectory>(*this)),
      m_scoreWatcher(std::make_unique<ScorepadRedraw>(host)) {
    m_aiContext.toolkit = m_aiShared.get();
    m_aiContext.strategy = m_aiHearts.get();
    // The roster reads the skin and plugin folders as it starts.
    m_bot = std::make_unique<::Roster>(m_aiContext);
    m_aiContext.roster = m_bot.get();
    // The scorecard was made before the objects it reads, and some of them were built with a
    // reference to it, so the circle can only be closed here.
    m_scorecard->SetSources({m_player.get(), m_playfield.get(), m_trickcard.get(), &m_playState});
    m_scorecard->SetWatcher(*m_scoreWatcher);
    m_player->SetDirectory(*m_directory);
}

// Defined here because unique_ptr needs the complete classes to delete them, and the header only
// declares them.
Game::~Game() = default;

AiContext Game::MakeAiContext() {
    AiContext context;
    context.hands = m_hand.get();
    context.tricks = m_playfield.get();
    context.score = m_scorecard.get();
    context.players = m_player.get();
    context.taken = m_trickcard.get();
    context.turn = m_indicator.get();
    context.play = &m_playState;
    context.random = m_random.get();
    context.sound = m_soundOptions.get();
    context.hints = &m_hints;
    context.settings = &m_host.Settings();
    context.folders = &m_host.Folders();
    return context;
}

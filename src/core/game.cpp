/*
 * Builds the objects of one game and hands most of them the game itself, through which they reach
 * each other. Members are initialised in the order the header declares them, whatever the order of
 * this list, so a constructor may use only objects declared before its own. Destruction runs in
 * reverse, options first.
 */
#include "core/game.h"

#include "ai/ai_hearts.h"
#include "ai/ai_shared.h"
#include "ai/bot.h"
#include "core/deck.h"
#include "core/engine.h"
#include "core/hand.h"
#include "core/indicator.h"
#include "core/playfield.h"
#include "core/random_source.h"
#include "core/sound_options.h"
#include "core/table.h"
#include "core/trickcard.h"
#include "core/view_options.h"
#include "players/player.h"
#include "rules/options.h"
#include "rules/scorecard.h"

// Created in the order start-up creates them, so one may read another in its constructor.
Game::Game(Host& host)
    : m_host(host),
      m_random(std::make_unique<RandomSource>(host)),
      m_engine(std::make_unique<clsEngine>(*this)),
      m_hand(std::make_unique<clsHand>(*this)),
      m_deck(std::make_unique<clsDeck>(*this)),
      m_playfield(std::make_unique<clsPlayfield>(*this)),
      m_table(std::make_unique<clsTable>(*this)),
      m_trickcard(std::make_unique<clsTrickcard>()),
      m_indicator(std::make_unique<clsIndicator>()),
      m_player(std::make_unique<clsPlayer>(*this)),
      m_scorecard(std::make_unique<clsScorecard>(*this)),
      m_aiShared(std::make_unique<clsAIShared>(*this)),
      m_bot(std::make_unique<clsBot>(*this)),
      m_aiHearts(std::make_unique<clsAIHearts>(*this)),
      m_viewOptions(std::make_unique<ViewOptions>()),
      m_soundOptions(std::make_unique<SoundOptions>()),
      m_opts(std::make_unique<clsOpts>(*this)) {}

// Defined here because unique_ptr needs the complete types to delete them, and the header only
// declares their names.
Game::~Game() = default;

// The central objects of one running game, created together and reaching each other through
// this context instead of globals, so a test can hold as many independent games as it likes.
#pragma once

#include <memory>

#include "ai/ai_context.h"
#include "ai/hint_sink.h"
#include "game/requests.h"
#include "model/play_state.h"

class Host;
class RandomSource;
class Engine;
class Hands;
class Deck;
class TrickRecord;
class Table;
class TricksTaken;
class TurnIndicator;
class Players;
class Scorecard;
class AiToolkit;
class Roster;
class Strategy;
class Options;
struct ViewOptions;
struct SoundOptions;
class GameObserver;
class SeatDecider;
class PersonalityDirectory;
class ScoreWatcher;

class Game {
public:
    explicit Game(Host& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& GetHost() const { return m_host; }
    PlayState& State() const { return m_playState; }
    // What the window has asked of the game and the game has not yet carried out.
    RequestQueue& Requests() const { return m_requests; }
    // What the strategy engine and the roster work with.
    const AiContext& Ai() const { return m_aiContext; }
    // The coach's explanation of South's decisions, which the strategy engine writes.
    HintSink& Hints() const { return m_hints; }
    RandomSource& Random() const { return *m_random; }
    ::Engine& Engine() const { return *m_engine; }
    ::Hands& Hands() const { return *m_hand; }
    ::Deck& Deck() const { return *m_deck; }
    ::TrickRecord& TrickRecord() const { return *m_playfield; }
    ::Table& Table() const { return *m_table; }
    ::TricksTaken& TricksTaken() const { return *m_trickcard; }
    ::TurnIndicator& TurnIndicator() const { return *m_indicator; }
    ::Players& Players() const { return *m_player; }
    ::Scorecard& Scorecard() const { return *m_scorecard; }
    ::AiToolkit& AiToolkit() const { return *m_aiShared; }
    ::Roster& Roster() const { return *m_bot; }
    ::Strategy& Strategy() const { return *m_aiHearts; }
    ::Options& Options() const { return *m_opts; }
    // Settings of the table window and of the sound player, held here so the engine can set
    // and save them without including presentation code.
    ::ViewOptions& ViewOptions() const { return *m_viewOptions; }
    ::SoundOptions& SoundOptions() const { return *m_soundOptions; }

    // Watches the game as it is played (the hand log, whole-game checks); may be null.
    GameObserver* Observer() const { return m_observer; }
    void SetObserver(GameObserver* observer) { m_observer = observer; }
    // Decides for some seats before the built-in player (outside programs); may be null.
    SeatDecider* Decider() const { return m_decider; }
    void SetDecider(SeatDecider* decider) { m_decider = decider; }

private:
    AiContext MakeAiContext();

    Host& m_host;
    mutable PlayState m_playState;
    mutable RequestQueue m_requests;
    std::unique_ptr<::RandomSource> m_random;
    // The model first: the flow, the rules and the strategy engine read it.
    std::unique_ptr<::Scorecard> m_scorecard;
    std::unique_ptr<::Players> m_player;
    std::unique_ptr<::TrickRecord> m_playfield;
    std::unique_ptr<::Hands> m_hand;
    std::unique_ptr<::TricksTaken> m_trickcard;
    std::unique_ptr<::TurnIndicator> m_indicator;
    std::unique_ptr<::ViewOptions> m_viewOptions;
    std::unique_ptr<::SoundOptions> m_soundOptions;
    std::unique_ptr<::Engine> m_engine;
    std::unique_ptr<::Deck> m_deck;
    std::unique_ptr<::Table> m_table;
    mutable HintSink m_hints;
    AiContext m_aiContext;
    std::unique_ptr<::AiToolkit> m_aiShared;
    std::unique_ptr<::Roster> m_bot;
    std::unique_ptr<::Strategy> m_aiHearts;
    std::unique_ptr<::Options> m_opts;
    std::unique_ptr<PersonalityDirectory> m_directory;
    std::unique_ptr<ScoreWatcher> m_scoreWatcher;
    GameObserver* m_observer = nullptr;
    SeatDecider* m_decider = nullptr;
};

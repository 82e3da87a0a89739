// The central objects of one running game, created together and reaching each other through
// this context instead of globals, so a test can hold as many independent games as it likes.
#pragma once

#include <memory>

class Host;
class RandomSource;
class clsEngine;
class clsHand;
class clsDeck;
class clsPlayfield;
class clsTable;
class clsTrickcard;
class clsIndicator;
class clsPlayer;
class clsScorecard;
class clsAIShared;
class clsBot;
class clsAIHearts;
class clsOpts;
struct ViewOptions;
struct SoundOptions;
class GameObserver;

class Game {
public:
    explicit Game(Host& host);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    Host& GetHost() const { return m_host; }
    RandomSource& Random() const { return *m_random; }
    clsEngine& Engine() const { return *m_engine; }
    clsHand& Hand() const { return *m_hand; }
    clsDeck& Deck() const { return *m_deck; }
    clsPlayfield& Playfield() const { return *m_playfield; }
    clsTable& Table() const { return *m_table; }
    clsTrickcard& Trickcard() const { return *m_trickcard; }
    clsIndicator& Indicator() const { return *m_indicator; }
    clsPlayer& Player() const { return *m_player; }
    clsScorecard& Scorecard() const { return *m_scorecard; }
    clsAIShared& AIShared() const { return *m_aiShared; }
    clsBot& Bot() const { return *m_bot; }
    clsAIHearts& AIHearts() const { return *m_aiHearts; }
    clsOpts& Opts() const { return *m_opts; }
    // Settings of the table window and of the sound player, held here so the engine can set
    // and save them without including presentation code.
    ViewOptions& ViewOpts() const { return *m_viewOptions; }
    SoundOptions& SoundOpts() const { return *m_soundOptions; }

    // Watches the game as it is played (the hand log, whole-game checks); may be null.
    GameObserver* Observer() const { return m_observer; }
    void SetObserver(GameObserver* observer) { m_observer = observer; }

private:
    Host& m_host;
    std::unique_ptr<RandomSource> m_random;
    std::unique_ptr<clsEngine> m_engine;
    std::unique_ptr<clsHand> m_hand;
    std::unique_ptr<clsDeck> m_deck;
    std::unique_ptr<clsPlayfield> m_playfield;
    std::unique_ptr<clsTable> m_table;
    std::unique_ptr<clsTrickcard> m_trickcard;
    std::unique_ptr<clsIndicator> m_indicator;
    std::unique_ptr<clsPlayer> m_player;
    std::unique_ptr<clsScorecard> m_scorecard;
    std::unique_ptr<clsAIShared> m_aiShared;
    std::unique_ptr<clsBot> m_bot;
    std::unique_ptr<clsAIHearts> m_aiHearts;
    std::unique_ptr<ViewOptions> m_viewOptions;
    std::unique_ptr<SoundOptions> m_soundOptions;
    std::unique_ptr<clsOpts> m_opts;
    GameObserver* m_observer = nullptr;
};

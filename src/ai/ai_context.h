// What the strategy engine and the roster work with: the model of the game, the scorecard, the
// player's settings and folders, and the engine's own parts. The game builds it; nothing here
// reaches the flow of the game, its host or its windows.
#pragma once

#include "model/play_state.h"
#include "rules/legality.h"

class AiToolkit;
class GameFolders;
class Hands;
class Players;
class RandomSource;
class Roster;
class Scorecard;
class SettingsStore;
class Strategy;
class TrickRecord;
class TricksTaken;
class TurnIndicator;
struct SoundOptions;
struct HintSink;

struct AiContext {
    ::Hands& Hands() const { return *hands; }
    ::TrickRecord& TrickRecord() const { return *tricks; }
    ::Scorecard& Scorecard() const { return *score; }
    ::Players& Players() const { return *players; }
    ::TricksTaken& TricksTaken() const { return *taken; }
    ::TurnIndicator& TurnIndicator() const { return *turn; }
    PlayState& State() const { return *play; }
    ::SoundOptions& SoundOptions() const { return *sound; }
    ::RandomSource& Random() const { return *random; }
    SettingsStore& Settings() const { return *settings; }
    const GameFolders& Folders() const { return *folders; }
    ::AiToolkit& AiToolkit() const { return *toolkit; }
    ::Strategy& Strategy() const { return *strategy; }
    ::Roster& Roster() const { return *roster; }
    HintSink& Hints() const { return *hints; }
    PlayPosition Position() const;

    // While it lives, the strategy engine decides on its own copy of the hands: the cards it sets
    // aside while weighing a play never touch the game's. The copy lives on the caller's stack,
    // so a decision still allocates nothing.
    class OwnHands {
    public:
        OwnHands(const AiContext& context, ::Hands& copy) : m_context(context), m_game(context.hands) {
            m_context.hands = &copy;
        }
        ~OwnHands() { m_context.hands = m_game; }
        OwnHands(const OwnHands&) = delete;
        OwnHands& operator=(const OwnHands&) = delete;

    private:
        const AiContext& m_context;
        ::Hands* m_game;
    };

    // The game's hands, or during a decision the strategy engine's own copy of them.
    mutable ::Hands* hands = nullptr;
    ::TrickRecord* tricks = nullptr;
    ::Scorecard* score = nullptr;
    ::Players* players = nullptr;
    ::TricksTaken* taken = nullptr;
    ::TurnIndicator* turn = nullptr;
    PlayState* play = nullptr;
    ::SoundOptions* sound = nullptr;
    ::RandomSource* random = nullptr;
    SettingsStore* settings = nullptr;
    const GameFolders* folders = nullptr;
    ::AiToolkit* toolkit = nullptr;
    ::Strategy* strategy = nullptr;
    ::Roster* roster = nullptr;
    HintSink* hints = nullptr;
};

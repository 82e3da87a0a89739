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
    PlayPosition Position() const;

    ::Hands* hands = nullptr;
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
};

// Saved games in a running game: taking the game down as a saved-game value, writing it safely,
// reading one back and replaying it silently to the trick where it stopped (or an earlier one),
// the per-profile autosave, and the window's Save and Load requests.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "game/saved_game.h"

class Game;

// Replays every recorded pass and trick.
inline constexpr int kReplayEverything = 17;
// Resuming the autosave: everything is replayed, and a finished hand goes on with the next one.
inline constexpr int kResumeGame = -1;

// The game as it stands: the hand as dealt, the passes, the tricks so far, the scores, the rules.
SavedGame CaptureSavedGame(Game& game);

// Writes the game to the file (".txt" added to a name without one) through a temporary file
// renamed over the old one, so a save that fails or is cut short leaves the old file whole.
// beforeRename lets tests interrupt the write at its last moment. False (and *error) when
// nothing was written.
bool SaveGameFile(Game& game, std::filesystem::path file, std::string* error,
                  const std::function<bool()>& beforeRename = {});

// The game the file holds, checked whole; nullopt (and *error) when it cannot be used.
std::optional<SavedGame> LoadGameFile(const std::filesystem::path& file, std::string* error);

// Puts the saved game in place of the running one: the rules, the scores, the dealer and the deal,
// and the passes and tricks of rounds before toRound (0: only the deal; 1: the passes too;
// kReplayEverything: all), which the next PlayHand replays silently before play goes on.
// A hand that was scored and not replayed in full goes on with the next hand.
void ApplySavedGame(Game& game, const SavedGame& saved, int toRound = kReplayEverything);

// Asks the running game to stop and start again from the saved game (applied by PlayGame).
void QueueSavedGame(Game& game, const SavedGame& saved, int toRound = kReplayEverything);
// PlayGame's part: applies a queued saved game, if there is one.
void StartQueuedGame(Game& game);

// "SaveGame/Hearts/<profile name>.txt" under the user root; nullopt (and *error) for a profile
// name that cannot stand as one file name.
std::optional<std::filesystem::path> AutoSavePath(const Game& game, std::string* error);
// The autosave is kept only where the program turns it on (Engine::m_autoSave): tests and
// simulations never touch the player's files, and both calls then do nothing.
// Saves into the autosave file; a failure is told to the player. With no hand on the table an
// older autosave is removed, so it does not come back at the next start. A read-only autosave is
// left as it is and readOnly called (by default the player is told in a message box).
bool WriteAutoSave(Game& game, const std::function<void()>& readOnly = {});
// True for an existing file the owner may not write: the player's way of keeping it as it is.
bool IsReadOnlyFile(const std::filesystem::path& file);
// Queues the autosaved game of the profile, when there is one that can be read. A file that
// cannot be read is set aside (never lost) and the player told.
bool ResumeAutoSave(Game& game);

// The File menu's requests: the host is asked for the file.
void CarryOutSaveRequest(Game& game);
void CarryOutLoadRequest(Game& game, int toRound);
// Round 0: the player is asked up to which trick the loaded game is replayed.
void CarryOutLoadToRoundRequest(Game& game, int round);

// The engine's side of the table: the turn handshake with South's input, the legality test
// and the per-table settings the engine reads. Drawing lives in the view.
#pragma once

#include <cstdint>
#include <string>

#include "cards/card.h"

class Game;
struct PlayPosition;

class Table {
public:
    explicit Table(Game& game) : m_game(game) {}

    // Whether the card in that slot of the seat's hand may be played now; with explain on,
    // a refusal is put on the status bar and an accepted card clears it.
    bool IsValidPlay(int slot, Seat seat, bool explain) const;
    // Why the card may not be played, in words for the player; empty when it may.
    std::string WhyNotPlayable(int slot, Seat seat) const;
    // What the rules of play read of this game.
    PlayPosition Position() const;
    bool JustStarted() const;
    // The slot of the seat's lowest card that may be played now, the suit led first; kNone when
    // it holds none. The last resort of any chooser, so no turn is ever skipped.
    int16_t LowestLegalSlot(Seat seat) const;
    // Seats the named computer personality. Outside start-up and the tutorial the hand restarts
    // from its deal with the new opponent (and a game just begun starts its scores again).
    void SetAIPlayer(Seat seat, const std::string& name);
    // All three opponents at once; outside start-up the roster is saved as well.
    void SetAIPlayers(const std::string& west, const std::string& east, const std::string& north);

    bool m_notSelected = false;
    int16_t m_selected = kNone;
    int64_t m_timePauseStart = 0;
    int64_t m_helpTimer = 0;
    std::string m_reportError;
    int32_t m_customSeed = 0;
    bool m_autoHintMode = false;
    // The main window's refresh timer tag; "LowerCards" while passed cards wait to be lowered.
    std::string m_refreshTag;

    // Settings the options store writes here.
    int16_t m_difficultyLevel = 2;
    int16_t m_showDealCards = 2;  // cards per step of the visible deal, 0 = deal not shown
    bool m_viewPrompt = true;
    bool m_viewStatusbar = false;
    // Picture file names (bare names inside their folders).
    std::string m_picTableFname = "Vegas Green.jpg";
    std::string m_deckFname = "Classic.gif";
    std::string m_picCardFrontFname = "Modern.gif";
    std::string m_picFrameFname = "BrassFrame.gif";
    std::string m_picPieFlyFname = "PieFly.gif";
    std::string m_picPieSplatFname = "PieSplat.gif";
    std::string m_picTrickCrdFname = "Notepad.gif";

private:
    Game& m_game;
};

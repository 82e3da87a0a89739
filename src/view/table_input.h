// The human's hands on the table: pointer presses, moves and releases and key strokes turned
// into South's choices (the card to play, the cards to pass, confirming the pass) and into
// commands (the hint bar, the pop-up menus, the shortcuts, the typed codes). Handlers only set
// the turn handshake on the table object or ask for a command; the engine's loops, waiting for
// South, pick the choice up. Nothing here plays a card.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"

class TableView;
class Game;

// Key codes as the table sees them (the classic virtual-key numbers).
namespace TableKey {
inline constexpr int kBack = 8;
inline constexpr int kTab = 9;
inline constexpr int kEnter = 13;
inline constexpr int kEscape = 27;
inline constexpr int kSpace = 32;
inline constexpr int kPageUp = 33;
inline constexpr int kPageDown = 34;
inline constexpr int kEnd = 35;
inline constexpr int kHome = 36;
inline constexpr int kLeft = 37;
inline constexpr int kUp = 38;
inline constexpr int kRight = 39;
inline constexpr int kDown = 40;
inline constexpr int kDelete = 46;
inline constexpr int kF1 = 112;
}  // namespace TableKey

// Shift states passed with pointer and key events.
inline constexpr int kShiftKey = 1;
inline constexpr int kCtrlKey = 2;
inline constexpr int kAltKey = 4;

inline constexpr int kLeftButton = 1;
inline constexpr int kRightButton = 2;

class TableInput {
public:
    explicit TableInput(TableView& view);

    // Runs a menu command by its caption or command name ("&Take back", "Game Menu").
    std::function<void(const std::string& command)> runCommand;
    // Opens one of the pop-up menus ("South popup menu", "Popup menu", "Player popup menu",
    // "Scorepad menu", "Trick card menu") with its first item at the table point given.
    std::function<void(const std::string& menu, int x, int y)> openPopup;

    void MouseDown(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);
    void MouseMove(int x, int y, int64_t now);
    // The wheel: each step away from the player moves the highlight right, towards left.
    void Wheel(int steps);
    // Hit test of South's hand; sets the chosen slot.
    bool HandClick(int x, int y, bool bidCards = false);

    void KeyDown(int key, int shift);
    void KeyUp(int key, int shift);
    void KeyPress(char c);
    // The card keys: the engine's part (the play-ahead card and Enter), then the hand's.
    bool EngineKeyUp(int key, int shift);
    bool HandKeyUp(int key, int shift);

    // The main window became active again: the release or key that closed another window
    // must not act on the table.
    void Activated();

    bool CheckForCheatCodes();
    bool IsCheatCode(std::string_view text) const;

    // The fan position under a point, turned into its slot; -2 off the cards.
    int SlotAt(int x, int y) const;
    // The pointer should show the hand shape.
    bool WantsHandCursor() const { return m_handCursor; }
    // The seat the player pop-up menu and the scorepad menu act on.
    int PopupSeat() const { return m_popupSeat; }

    bool m_firstMouseDown = false;
    int16_t m_draggingCard = -2;
    bool m_dragMoved = false;
    bool m_ignoreMouseMove = false;
    int m_lastKeyDown = 0;
    bool m_keyDownSeen = false;
    int64_t m_lastMoveTime = -1000;
    std::string m_typed;
    std::string m_oldPrompt;
    bool m_specialPrompt = false;

private:
    struct HandGeometry {
        int left = 0, top = 0, n = 0, cardX = 0, cardY = 0;
        double step = 0;
        int right = 0;           // the left edge of the last card
        std::vector<int> slots;  // slot of each fan position, left to right
    };
    HandGeometry SouthHand() const;
    int FanPositionAt(const HandGeometry& g, int x) const;
    bool SouthsTurn() const;
    // Chooses a slot as a click on it does: at once on South's turn, ahead of it otherwise.
    void ChooseSlot(int slot);
    bool InsideSeatFrame(Seat seat, int x, int y) const;
    int ScorepadSeatAt(int y) const;
    void LowerRaisedCards();
    void RestoreSpecialPrompt();
    void MoveHighlight(int step);
    void PrepareTrickcardMenu();
    void Run(const std::string& command) const {
        if (runCommand) runCommand(command);
    }
    void ActOnCheatCode(const std::string& code);

    TableView& m_view;
    Game& m_game;
    bool m_handCursor = false;
    int m_popupSeat = -2;
};

/*
 * Turns pointer, wheel and key events at the card table into card choices, menu commands and
 * requests to the game. A press of the pointer is offered to one area after another until one
 * takes it, and a card hit in South's fan ends in ChooseSlot, which leaves the choice in the
 * table's m_selected and m_notSelected. Keys take two steps: the press runs shortcuts and collects
 * typed codes, and the release moves the highlight or plays the highlighted card. Pointer and keys
 * share the hand's m_highLight, and m_ignoreMouseMove keeps pointer moves from overriding a
 * highlight set by key.
 */
#include "view/table_input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ai/toolkit.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "rules/scorecard.h"
#include "view/scorepad_painter.h"
#include "view/table_layout.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

// The least time between two pointer moves that are handled. After one at 100 ms, a move at 150 is
// dropped and one at 151 is handled.
constexpr int64_t kMoveIntervalMs = 51;

// The typed codes, in the order they are compared. The words of the codes described only by
// their effect are ours.
struct CheatCode {
    // Must be lower case, because the typed text is lowered before it is compared; a capital here
    // could never match.
    const char* text;
    // Whether the typed text is emptied once the code is accepted. If not, the whole word stays in
    // the buffer until the next key makes it match nothing and cuts it down to that one character.
    bool clears;
};
// The order matters, as the search stops at the first entry that begins with the typed text. After
// "tmb" it stops at "tmbwintrick" and waits; after "tmbs" it passes on to "tmbswaphand". An entry
// that is itself the beginning of an earlier one would never be reached.
constexpr std::array<CheatCode, 14> kCheatCodes{{
    {"nutkoixnifj", true},
    {"qllkow", false},
    {"tmbwintrick", true},
    {"tmbswaphand", true},
    {"tmbrotate", true},
    {"lgogmzsvcfa", false},
    {"cibuptud", false},
    {"njuwlwam", false},
    {"mldqzanviaiotfi", false},
    {"saqiesqnkrzmx", false},
    {"yklftltcvcri", false},
    {"xgckbqlylknga", false},
    {"gmqunyfl", false},
    {"tmbzeroscore", true},
}};

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string Lower(std::string s) {
    // The cast is needed because tolower is undefined for negative char values other than EOF.
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// A number typed at a practice prompt, read as far as it goes ("7 points" is 7, text without a
// number is 0); nullopt for one outside lo .. hi, which would otherwise wrap round into the
// field it is meant for and name another seat or score.
std::optional<int> TypedNumber(std::string_view text, int lo, int hi) {
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    // from_chars accepts a minus sign but not a plus, so a plus is stepped over. A digit must
    // follow, so "+-5" counts as text without a number and not as -5.
    if (at + 1 < text.size() && text[at] == '+' && std::isdigit(static_cast<unsigned char>(text[at + 1])))
        ++at;
    // Wide enough that a long number such as 3000000000 is read whole and then fails the range
    // test below.
    int64_t value = 0;
    const auto [end, ec] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // A number too long even for 64 bits leaves value at 0, which could pass the range test, so it
    // is turned away first.
    if (ec == std::errc::result_out_of_range) return std::nullopt;
    if (ec != std::errc()) value = 0;
    // The range also holds for the 0 that stands for text without a number: "abc" gives 0 for the
    // range 0 .. 3 but nullopt for 1 .. 3.
    if (value < lo || value > hi) return std::nullopt;
    return int(value);
}

}  // namespace

TableInput::TableInput(TableView& view) : m_view(view), m_game(view.GetGame()) {}

// --- Geometry of South's fan ---

TableInput::HandGeometry TableInput::SouthHand() const {
    // Built afresh on each call from the layout, the deck and the places the painter reports. A
    // position counts cards from the left of the fan, while a slot is the card's index in the
    // hand; g.slots leads from the first to the second.
    HandGeometry g;
    const SeatLayout& layout = m_view.Layout();
    const Deck& deck = m_game.Deck();
    g.left = layout.cardsLeft[kSouth];
    g.top = layout.cardsTop[kSouth];
    g.cardX = deck.m_cardX;
    g.cardY = deck.m_cardY;
    // The distance between the left edges of neighbouring cards, as a share of the card's width: a
    // width of 100 and a share of 0.25 give 25.
    g.step = deck.m_cardX * deck.m_cardXPercent;
    for (const CardPlace& place : m_view.Painter().HandPlaces(kSouth))
        g.slots.push_back(place.slot);
    g.n = int(g.slots.size());
    // The left edge of the last card, not the end of the fan, so the hit tests add g.cardX. With
    // left 200, step 25 and 13 cards it is 500. The max keeps an empty hand from ending left of
    // its start.
    g.right = g.left + RoundToInt(g.step * std::max(0, g.n - 1));
    return g;
}

int TableInput::FanPositionAt(const HandGeometry& g, int x) const {
    // This value must not be used as an index, so callers test g.n before they look into g.slots.
    if (g.n == 0) return -2;
    // The last card lies uncovered, so anything from its left edge onwards belongs to it.
    if (x >= g.right) return g.n - 1;
    // The card whose drawn left edge is the last one at or before the point: the edges are
    // rounded one by one when drawn, so a single rounded step would drift off by the end.
    int pos = 0;
    // With a step of 25.4 the edge of the thirteenth card lies 305 from the left, where a rounded
    // step of 25 would put it at 300. A point left of the second card's edge stays with position
    // 0.
    for (int i = 1; i < g.n; ++i)
        if (g.left + RoundToInt(g.step * i) <= x) pos = i;
    return pos;
}

// Gives the slot under a point, or -2 for a miss, which the callers compare with kNone. It covers
// the fan at its normal height only; the strip of raised cards above it is left to HandClick.
int TableInput::SlotAt(int x, int y) const {
    const HandGeometry g = SouthHand();
    if (g.n == 0 || !m_view.Layout().valid) return -2;
    if (x < g.left || x > g.right + g.cardX || y < g.top || y > g.top + g.cardY) return -2;
    return g.slots[size_t(FanPositionAt(g, x))];
}

bool TableInput::SouthsTurn() const {
    return m_game.TurnIndicator().GetPosition() == kSouth;
}

void TableInput::ChooseSlot(int slot) {
    Table& table = m_game.Table();
    Hands& hand = m_game.Hands();
    const Engine& engine = m_game.Engine();
    // m_selected with m_notSelected false is how a choice is passed to the table. It is set first
    // and taken back below if it comes too early to be wanted.
    table.m_selected = int16_t(slot);
    table.m_notSelected = false;
    // Once a card is chosen, pointer moves may set the highlight again.
    m_ignoreMouseMove = false;
    // On South's turn, or outside a trick as during the pass, the choice stands as made. The rest
    // deals with a card picked while others are still to play.
    if (SouthsTurn() || !engine.IsState(GameState::NewTrick)) return;
    if (!table.IsValidPlay(slot, kSouth, false)) return;
    if (engine.m_settings.m_playAhead) {
        // The card waits, raised, for South's turn.
        hand.SetCardPopup(slot);
        m_view.RedrawTable();
    } else if (hand.GetSortHandAlgo() != kSortManual) {
        table.m_notSelected = true;
        table.m_selected = kNone;
    }
}

// Returns true when the click belongs to the hand, even if no card is chosen by it, so that the
// callers stop there. The area reaches a fifth of a card above the fan for raised cards: with the
// top at 400 and a card height of 100 it starts at 380. Below, it is extended by the height of a
// visible chat panel.
bool TableInput::HandClick(int x, int y, bool) {
    Table& table = m_game.Table();
    const Hands& hand = m_game.Hands();
    const HandGeometry g = SouthHand();
    const int chat = m_view.m_chatVisible ? m_view.m_chatHeight : 0;
    if (g.n == 0 || !m_view.Layout().valid || x < g.left || x > g.right + g.cardX ||
        y < g.top - g.cardY / 5 || y > g.top + g.cardY + chat) {
        table.m_selected = kNone;
        return false;
    }
    if (y < g.top) {
        // Above the fan only a raised card can be hit; the first raised entry wins.
        int found = kNone;
        // Counting down lets a lower entry overwrite a higher one: if entries 0 and 2 both cover
        // the point, the slot of entry 0 remains.
        for (int i = 2; i >= 0; --i) {
            const int slot = hand.GetPassSelections(i);
            if (slot == kNone) continue;
            // The entry holds a slot, but where the card is drawn depends on its position in the
            // fan, so that is looked up first. A slot not in the fan is passed over.
            const auto at = std::find(g.slots.begin(), g.slots.end(), slot);
            if (at == g.slots.end()) continue;
            const int left = g.left + RoundToInt(g.step * int(at - g.slots.begin()));
            if (x >= left && x < left + g.cardX) found = slot;
        }
        if (found != kNone) {
            table.m_selected = int16_t(found);
            table.m_notSelected = false;
        }
        return true;
    }
    ChooseSlot(g.slots[size_t(FanPositionAt(g, x))]);
    return true;
}

// --- Pointer ---

bool TableInput::InsideSeatFrame(Seat seat, int x, int y) const {
    // The frame of an absent seat, or of any seat while faces are off, cannot be hit; South's also
    // needs m_viewAvatar. Unlike PadRect, the right and bottom edges lie outside.
    const Players& players = m_game.Players();
    if (players.IsNotPlaying(Seat(seat)) || !players.m_viewFaces) return false;
    if (seat == kSouth && !players.m_viewAvatar) return false;
    const SeatLayout& layout = m_view.Layout();
    const int fx = layout.faceX[size_t(seat)], fy = layout.faceY[size_t(seat)];
    return x >= fx && y >= fy && x < fx + layout.faceWidth && y < fy + layout.faceHeight;
}

// Takes the score line with the lowest position on the pad that still starts at or above y. With
// tops at 40, 60, 80 and 100, a y of 75 gives the seat at 60. Above the first line the answer is
// -2, so callers must be ready for no seat.
int TableInput::ScorepadSeatAt(int y) const {
    const ScorepadPainter& pad = m_view.Scorepad();
    int chosen = -2, best = -1;
    for (Seat seat : AllSeats()) {
        const int top = pad.GetTopPos(seat);
        if (top == -2 || top > y) continue;
        if (top > best) {
            best = top;
            chosen = seat;
        }
    }
    return chosen;
}

void TableInput::RestoreSpecialPrompt() {
    // The flag lets the old prompt be put back once; without it a later click or key would
    // overwrite whatever prompt has been set since.
    if (!m_specialPrompt) return;
    m_specialPrompt = false;
    m_view.SetStatusPrompt(m_oldPrompt);
}

void TableInput::LowerRaisedCards() {
    Hands& hand = m_game.Hands();
    Table& table = m_game.Table();
    if (m_game.Engine().IsState(GameState::NewPass)) {
        // During the pass, clearing the selection lowers the raised cards together.
        hand.SetPassSelectionString("");
        // The pass loop looks again and asks for the cards anew.
        if (table.m_notSelected && SouthsTurn()) {
            table.m_selected = kNone;
            table.m_notSelected = false;
        }
    } else {
        hand.SetPassSelections(1, kNone);
        hand.SetPassSelections(2, kNone);
        hand.SetCardPopup(kNone);
        // A card played ahead and lowered again is no longer chosen.
        if (!SouthsTurn() && table.m_selected != kNone && !table.m_notSelected) {
            table.m_selected = kNone;
            table.m_notSelected = true;
        }
    }
    m_view.RedrawTable();
}

void TableInput::MouseDown(int button, int shift, int x, int y) {
    (void)shift;
    const Engine& engine = m_game.Engine();
    Table& table = m_game.Table();
    Hands& hand = m_game.Hands();
    m_firstMouseDown = true;
    // Done before the tests below, as one of them looks for "Enter" in the prompt and must see the
    // real one.
    RestoreSpecialPrompt();
    // The last-trick window takes the click that closes it; the table does not see it.
    if (m_view.LastTrickShown()) {
        m_view.ShowLastTrick(false);
        return;
    }
    // Only left clicks are taken by the chat panel; other buttons go on to the table beneath.
    if (m_view.m_chatVisible && button == kLeftButton && m_view.Chat().Contains(x, y)) {
        const ChatPanel::ClickResult click = m_view.Chat().Click(x, y);
        if (click.link && m_view.openLink) m_view.openLink(*click.link);
        // A click on the tutorial's opening lessons moves on to the next one.
        if (click.onText && !click.link && engine.m_tutorialStep > 0 && engine.IsState(GameState::NewHand))
            m_game.Table().m_notSelected = false;
        m_view.RedrawTable();
        return;
    }
    // There is no return here: the click that ends the demo is also handled by the tests that
    // follow.
    if (engine.m_demoMode) {
        m_game.Requests().Post({RequestKind::EndDemo});
        m_game.GetHost().SetStatusText("", false);
    }

    ScorepadPainter& pad = m_view.Scorepad();
    // Tested before the cut, startup and replay are looked at, so these buttons work during them
    // too.
    if (button == kLeftButton) {
        if (pad.MenuButton().Contains(x, y)) return Run("Game Menu");
        if (pad.UndoButton().Contains(x, y)) return Run("Undo");
        if (pad.HintButton().Contains(x, y)) return Run("Hint");
    }
    // While the deck is being cut, a click elsewhere answers the wait: m_notSelected false with no
    // card in m_selected means go on without a card.
    if (m_game.Deck().m_cuttingDeck) {
        table.m_notSelected = false;
        table.m_selected = kNone;
        return;
    }
    if (engine.IsState(GameState::Startup) || engine.m_replayToRound) return;
    // The trick card opens its menu on release, in MouseUp. The press is swallowed here so that it
    // does not reach the hand or the table.
    if (pad.TrickcardRect().Contains(x, y)) return;
    // From here on the right button waits for its release as well.
    if (button == kRightButton) return;

    // With manual sorting a press may begin a drag or be a plain click. It is held as a drag, and
    // MouseUp passes it to HandClick if no card has moved by then.
    if (hand.GetSortHandAlgo() == kSortManual) {
        const int slot = SlotAt(x, y);
        if (slot != kNone) {
            m_draggingCard = int16_t(slot);
            hand.m_highLight = int16_t(slot);
            m_dragMoved = false;
            table.m_selected = kNone;
            table.m_notSelected = true;
            m_view.RedrawTable();
            return;
        }
    }
    if (HandClick(x, y)) return;

    // A prompt that mentions "Enter" means the pass can be confirmed, and a click outside the hand
    // then does the same as the key. The test relies on the wording of the prompt, as do those in
    // HandKeyUp.
    if (engine.IsState(GameState::NewPass) && SouthsTurn() && Contains(m_view.Prompt(), "Enter")) {
        table.m_notSelected = false;
        return;
    }
    const Players& players = m_game.Players();
    for (Seat seat : AllSeats()) {
        if (!InsideSeatFrame(seat, x, y)) continue;
        if (seat != kSouth) {
            if (engine.m_tutorialStep > 0) {
                m_game.GetHost().ShowMsgBox("Sorry, you may not change players while in the tutorial.",
                                            MsgBoxButtons::Ok, "TambHearts");
                return;
            }
            // Stored before the menu opens, so that the seat it concerns is already known.
            m_popupSeat = seat;
            if (openPopup) openPopup("Player popup menu", x, y);
        } else if (engine.m_tutorialStep == 0) {
            m_popupSeat = kSouth;
            Run("View Player &Details...");
        }
        return;
    }
    if (pad.ScorepadRect().Contains(x, y)) {
        m_popupSeat = ScorepadSeatAt(y);
        if (m_popupSeat != -2 && openPopup) openPopup("Scorepad menu", x, y);
        return;
    }
    const SeatLayout& layout = m_view.Layout();
    // The open middle of the table lies between the faces of West, North and East and the top of
    // South's cards. Where West or East is absent it runs to the window's edge. A West face at 10
    // with a width of 90 lets it begin just right of 100.
    const int westRight = players.IsNotPlaying(kWest) ? 0 : layout.faceX[kWest] + layout.faceWidth;
    const int eastLeft = players.IsNotPlaying(kEast) ? m_view.m_windowPicture.Width() : layout.faceX[kEast];
    const int northBottom = layout.faceY[kNorth] + layout.faceHeight;
    if (x > westRight && x < eastLeft && y > northBottom && y < layout.cardsTop[kSouth]) {
        // A click on the bare table puts away the hint and lowers the raised cards.
        m_game.Hints().m_shown = false;
        LowerRaisedCards();
    }
}

void TableInput::MouseUp(int button, int shift, int x, int y) {
    (void)shift;
    // A release counts only if its press was seen here since Activated last cleared the flag.
    if (!m_firstMouseDown) return;
    Hands& hand = m_game.Hands();
    if (m_draggingCard != kNone) {
        m_draggingCard = kNone;
        hand.m_highLight = kNone;
        // MouseMove has already shifted the cards as the drag went along, so nothing is left but
        // to draw them. If none moved, the press was a click and is played as one below.
        if (m_dragMoved) {
            m_view.RedrawTable();
            return;
        }
        if (HandClick(x, y)) return;
    }
    ScorepadPainter& pad = m_view.Scorepad();
    if (pad.TrickcardRect().Contains(x, y)) {
        if (openPopup) openPopup("Trick card menu", x, y);
        return;
    }
    if (pad.ScorepadRect().Contains(x, y)) {
        m_popupSeat = ScorepadSeatAt(y);
        // A release on the pad above the first score line names no seat, so South's is used.
        if (m_popupSeat == -2) m_popupSeat = kSouth;
        // Above the first score line the menu opens with "Show last trick" under the pointer.
        const bool above = y < pad.GetTopPos(kSouth);
        if (openPopup) openPopup("Scorepad menu", x, above ? y - 20 : y);
        return;
    }
    // The two menus above open for either button; the general ones only for the right.
    if (button != kRightButton) return;
    const HandGeometry g = SouthHand();
    // The same area as in HandClick, raised strip included, but without the chat panel's height.
    const bool onHand =
        g.n > 0 && x >= g.left && x <= g.right + g.cardX && y >= g.top - g.cardY / 5 && y <= g.top + g.cardY;
    if (openPopup) openPopup(onHand ? "South popup menu" : "Popup menu", x, y);
}

void TableInput::MouseMove(int x, int y, int64_t now) {
    if (now - m_lastMoveTime < kMoveIntervalMs) return;
    // Only a handled move advances the time. If dropped ones did so too, a steady stream of moves
    // would never get through.
    m_lastMoveTime = now;
    Hands& hand = m_game.Hands();
    Table& table = m_game.Table();
    const Engine& engine = m_game.Engine();
    const Players& players = m_game.Players();
    const ScorepadPainter& pad = m_view.Scorepad();

    bool handShape = pad.MenuButton().Contains(x, y) || pad.UndoButton().Contains(x, y) ||
                     pad.HintButton().Contains(x, y) || pad.ScorepadRect().Contains(x, y) ||
                     pad.TrickcardRect().Contains(x, y);
    for (int seat = 0; seat < 4 && !handShape; ++seat)
        handShape = InsideSeatFrame(Seat(seat), x, y);
    // Leaving out the first letter matches both "Click here" and "click here". A width of 0 means
    // there is no prompt area to test.
    if (!handShape && Contains(m_view.Prompt(), "lick here") && m_view.PromptWidth() > 0)
        handShape = x >= m_view.PromptX() && x < m_view.PromptX() + m_view.PromptWidth() &&
                    y >= m_view.PromptY() && y < m_view.PromptY() + m_view.PromptHeight();
    // A link in the chat panel takes the hand pointer.
    if (!handShape && m_view.m_chatVisible) handShape = m_view.Chat().LinkAt(x, y).has_value();

    if (m_draggingCard != kNone) {
        const int target = SlotAt(x, y);
        // Leaving the fan ends the drag where it stands; cards already shifted keep their new
        // slots.
        if (target == kNone) {
            m_draggingCard = kNone;
            hand.m_highLight = kNone;
        } else if (target != m_draggingCard) {
            // The cards between shift one slot towards the dragged card's old place; the cards
            // raised for the pass are the same cards wherever they now lie.
            const std::string raised = hand.GetPassSelectionString();
            // Kept aside because the loop overwrites its slot first. Dragging from slot 2 to slot
            // 5 moves the cards in 3, 4 and 5 to 2, 3 and 4, and the dragged card then goes into
            // 5.
            const Card dragged = hand.GetCard(kSouth, m_draggingCard);
            const int step = target > m_draggingCard ? 1 : -1;
            for (int s = m_draggingCard; s != target; s += step)
                hand.SetCard(kSouth, s, hand.GetCard(kSouth, s + step));
            hand.SetCard(kSouth, target, dragged);
            hand.SetPassSelectionString(raised);
            // The drag goes on from the new slot, so further moves within it change nothing.
            m_draggingCard = int16_t(target);
            hand.m_highLight = int16_t(target);
            m_dragMoved = true;
        }
        table.m_selected = kNone;
        table.m_notSelected = true;
        m_view.RedrawTable();
        m_handCursor = true;
        return;
    }

    // The highlight follows the pointer only while South is on turn with no card chosen yet. It
    // rests when the setting is off, during an animation and before the hand has begun.
    const bool hover = table.m_selected == kNone && !engine.IsState(GameState::NewHand) && SouthsTurn() &&
                       engine.m_settings.m_highlight && !m_view.m_animating && !players.IsNotPlaying(kSouth);
    if (hover) {
        const HandGeometry g = SouthHand();
        const int old = hand.m_highLight;
        if (g.n > 0 && x >= g.left && x < g.right + g.cardX && y > g.top && y <= g.top + g.cardY) {
            const bool passing = engine.IsState(GameState::NewPass);
            // During the pass cards light up only while the prompt starts with "Select". A
            // highlight set by key is left alone until ChooseSlot clears m_ignoreMouseMove.
            if ((!passing || m_view.Prompt().rfind("Select", 0) == 0) && !m_ignoreMouseMove) {
                const int slot = g.slots[size_t(FanPositionAt(g, x))];
                // Any card may be lit for the pass; in a trick a card that may not be played
                // removes the highlight instead of taking it.
                hand.m_highLight = int16_t(passing || table.IsValidPlay(slot, kSouth, false) ? slot : kNone);
            }
            handShape = true;
        } else if (!m_ignoreMouseMove) {
            hand.m_highLight = kNone;
        }
        // Moves come often, so the table is redrawn only when the highlight has changed.
        if (hand.m_highLight != old) m_view.RedrawTable();
    }
    m_handCursor = handShape;
}

void TableInput::Wheel(int steps) {
    if (steps == 0) return;
    if (m_view.m_chatVisible && m_view.Chat().Wheel(steps)) {
        m_view.RedrawTable();
        return;
    }
    // Only the direction counts: a turn of three steps still moves the highlight by one card.
    MoveHighlight(steps > 0 ? 1 : -1);
    m_view.RedrawTable();
}

void TableInput::Activated() {
    // Both flags tie a release to its press. Clearing them makes a release do nothing when its
    // press was not seen here.
    m_firstMouseDown = false;
    m_keyDownSeen = false;
}

// --- Keys ---

void TableInput::KeyDown(int key, int shift) {
    const Engine& engine = m_game.Engine();
    if (m_view.LastTrickShown() && !(shift & kCtrlKey)) {
        m_view.ShowLastTrick(false);
        // The key that closes the window is used up; without this its release would go on to the
        // hand and might play a card. With Ctrl held the window stays and the shortcut runs.
        m_keyDownSeen = false;
        return;
    }
    m_keyDownSeen = true;
    if (shift & kCtrlKey) {
        // The letters are compared with the key code as capitals, and the texts must be the
        // commands as Run knows them. Ctrl with a letter not listed goes on to the tests below.
        static const std::pair<char, const char*> kShortcuts[] = {
            {'N', "&New Game..."},
            {'H', "&Hint"},
            {'Z', "&Take back"},
            {'P', "&Computer playout"},
            {'Y', "&Replay hand"},
            {'B', "Re&pass hand"},
            {'A', "Adjust &volumes..."},
            {'S', "&Next jukebox selection"},
            {'R', "&Request jukebox selection"},
            {'L', "&Last trick"},
            {'Q', "&Refresh"},
            {'W', "Report a &bug or bad play..."},
            {'F', "&Default size"},
            {'T', "&Statistics"},
            {'M', "Sc&ore history"},
            {'G', "&Game info summary"},
        };
        for (const auto& [letter, command] : kShortcuts) {
            if (key != letter) continue;
            Run(command);
            return;
        }
    }
    if ((shift & kShiftKey) && key == TableKey::kDelete) return Run("Play &history");
    if (key == TableKey::kF1) return Run("Help");

    RestoreSpecialPrompt();
    if (m_view.IsMinimised()) return;
    if (key == TableKey::kEscape) {
        // The game menu; no card is played while it is open, as the game waits for this key.
        Run("Game Menu");
        return;
    }
    // Keys that returned earlier, such as shortcuts and Escape, are not stored, so KeyUp passes
    // over their release unless the same key was stored before.
    m_lastKeyDown = key;
    if (key == TableKey::kTab) Run("Game Menu");
    if (engine.m_tutorialStep > 0) return;
    // The range keeps the key within plain characters. Letters may arrive as capitals, since
    // CheckForCheatCodes lowers them.
    if (key > 0 && key < 128) {
        m_typed += char(key);
        CheckForCheatCodes();
    }
}

void TableInput::KeyUp(int key, int shift) {
    if (!m_keyDownSeen || key != m_lastKeyDown) return;
    if (m_view.m_chatVisible && (key == TableKey::kPageUp || key == TableKey::kPageDown)) {
        m_view.Chat().PageKey(key == TableKey::kPageUp);
        m_view.RedrawTable();
        return;
    }
    // Must come before EngineKeyUp, where Enter would play the highlighted card.
    if (key == TableKey::kEnter && (shift & kAltKey)) return Run("Maximise");
    if (EngineKeyUp(key, shift)) m_view.RedrawTable();
}

void TableInput::KeyPress(char c) {
    if (m_game.Engine().IsState(GameState::Startup)) return;
    // Typing a character drops a standing choice, while the two line-end characters leave it as it
    // is.
    if (c != '\r' && c != '\n') m_game.Table().m_selected = kNone;
}

bool TableInput::EngineKeyUp(int key, int shift) {
    Hands& hand = m_game.Hands();
    const Engine& engine = m_game.Engine();
    // Received cards still shown raised are not a card played ahead.
    const bool received = m_game.Table().m_refreshTag == "LowerCards";
    // A card raised to be played ahead is treated as the highlighted one and played. Passing on Up
    // instead of Enter makes a difference only if that card is gone: Up then moves the highlight
    // to another one.
    if (key == TableKey::kEnter && !engine.IsState(GameState::NewPass) && !received &&
        hand.GetCardPopup() != kNone) {
        hand.m_highLight = hand.GetCardPopup();
        return HandKeyUp(TableKey::kUp, shift);
    }
    if (key == TableKey::kEnter && engine.m_tutorialStep > 0) {
        // Between the tutorial's opening lessons Enter moves on to the next one.
        if (!engine.IsState(GameState::NewHand)) return false;
        m_game.Table().m_notSelected = false;
        return true;
    }
    return HandKeyUp(key, shift);
}

void TableInput::MoveHighlight(int step) {
    Hands& hand = m_game.Hands();
    const bool high = m_game.Scorecard().m_sortHigh;
    // With m_sortHigh the slots are walked in the opposite direction, for the wheel as well as for
    // the keys.
    if (high) step = -step;
    if (hand.CountCards(kSouth) == 0) {
        hand.m_highLight = kNone;
        return;
    }
    // Dimmed cards are stepped over only while fewer than two cards are selected for the pass.
    const bool skipInvalid = hand.GetPassSelectCount() < 2;
    // The first key of a turn lands on a card that may be played, dimmed or not.
    const bool startOnValid =
        hand.m_highLight == kNone && m_game.Engine().IsState(GameState::NewTrick) && SouthsTurn();
    const TablePainter& painter = m_view.Painter();
    int slot = hand.m_highLight;
    // Without a highlight the walk starts just outside the hand, so its first step lands on slot 0
    // or on the last slot.
    if (slot == kNone) slot = step > 0 ? -1 : kSlots;
    // Enough steps for a full round, wrapping at both ends. If no card qualifies the loop still
    // ends, and the highlight stays where it was.
    for (int k = 0; k < kSlots + 1; ++k) {
        slot += step;
        if (slot >= kSlots) slot = 0;
        if (slot < 0) slot = kSlots - 1;
        if (!hand.CardExists(kSouth, slot)) continue;
        if (skipInvalid && painter.SouthCardDimmed(slot)) continue;
        if (startOnValid && !m_game.Table().IsValidPlay(slot, kSouth, false)) continue;
        hand.m_highLight = int16_t(slot);
        break;
    }
    // Otherwise the next small move of the pointer would pull the highlight back under it.
    m_ignoreMouseMove = true;
}

// The result tells the caller whether the key was used and the table needs drawing again.
bool TableInput::HandKeyUp(int key, int shift) {
    (void)shift;
    Hands& hand = m_game.Hands();
    Table& table = m_game.Table();
    const Engine& engine = m_game.Engine();
    if (m_game.Deck().m_cuttingDeck && (key == TableKey::kSpace || key == TableKey::kEnter)) {
        table.m_notSelected = false;
        table.m_selected = kNone;
        return true;
    }
    // Cleared for any key that comes this far, so a case that chooses a card must set it anew.
    // Where a case only sets m_notSelected to false, the wait ends without a card.
    table.m_selected = kNone;
    const bool passing = engine.IsState(GameState::NewPass);
    switch (key) {
        case TableKey::kEnter:
        case TableKey::kUp: {
            const int slot = hand.m_highLight;
            // With "Enter" in the prompt the key confirms the pass when three cards are selected
            // or no existing card is highlighted.
            if (passing && Contains(m_view.Prompt(), "Enter") &&
                (slot == kNone || hand.GetPassSelectCount() >= 3 || !hand.CardExists(kSouth, slot))) {
                table.m_notSelected = false;
                return true;
            }
            // A highlight on a slot whose card is gone is dropped. Up then looks for a new card,
            // while Enter leaves the hand without a highlight.
            if (slot == kNone || !hand.CardExists(kSouth, slot)) {
                hand.m_highLight = kNone;
                if (key == TableKey::kUp) MoveHighlight(1);
                return true;
            }
            if (passing) {
                if (hand.GetPassSelectCount() < 3 && !Contains(m_view.Prompt(), "Enter")) {
                    table.m_selected = int16_t(slot);
                    table.m_notSelected = false;
                } else {
                    table.m_notSelected = false;
                }
            } else {
                // The slot was copied beforehand, so the highlight can be removed before the card
                // is chosen.
                hand.m_highLight = kNone;
                ChooseSlot(slot);
            }
            return true;
        }
        case TableKey::kLeft:
            MoveHighlight(-1);
            return true;
        case TableKey::kRight:
            MoveHighlight(1);
            return true;
        case TableKey::kDown:
            // During the pass Down hands over the highlighted card without the limit of three that
            // Up keeps. Otherwise it lowers a card waiting to be played ahead.
            if (passing) {
                if (hand.CardExists(kSouth, hand.m_highLight)) {
                    table.m_selected = hand.m_highLight;
                    table.m_notSelected = false;
                }
            } else {
                hand.SetCardPopup(kNone);
            }
            return true;
        default:
            return false;
    }
}

// --- Typed codes ---

bool TableInput::IsCheatCode(std::string_view text) const {
    // Asks for the whole code exactly as written in the table; capitals are not lowered here.
    for (const CheatCode& code : kCheatCodes)
        if (code.text && text == code.text) return true;
    return false;
}

// Tests the collected text after each new key. A full match is acted on, the beginning of a code
// waits for more, and anything else is cut to its last character. So "qtm" still counts as the
// start of a code: "qt" matches nothing and leaves "t", to which "m" is added.
bool TableInput::CheckForCheatCodes() {
    if (m_game.Engine().m_tutorialStep > 0) return false;
    const std::string typed = Lower(m_typed);
    for (const CheatCode& code : kCheatCodes) {
        if (!code.text) continue;
        const std::string_view text = code.text;
        // If more has been typed than the code is long, substr gives the whole code, which then
        // differs from the typed text.
        if (text.substr(0, typed.size()) != typed) continue;
        if (typed.size() != text.size()) return false;
        // The key click of an accepted code waits for the sound player's file playback.
        if (code.clears) m_typed.clear();
        ActOnCheatCode(std::string(text));
        return true;
    }
    m_typed = m_typed.empty() ? "" : m_typed.substr(m_typed.size() - 1);
    // The last character may itself begin a code.
    return false;
}

void TableInput::ActOnCheatCode(const std::string& code) {
    const Engine& engine = m_game.Engine();
    const Scorecard& score = m_game.Scorecard();
    Players& players = m_game.Players();
    Hands& hand = m_game.Hands();
    Host& host = m_game.GetHost();
    if (code == "nutkoixnifj" || code == "tmbzeroscore") {
        // The other seats end up one point short of the end of the game: with a limit of 100 they
        // get 99, while South, and North as partner in team play, get 0.
        const int others = score.m_gameEndScore - 1;
        for (Seat seat : AllSeats()) {
            const bool ours = seat == kSouth || (score.m_teams && seat == kNorth);
            m_game.Requests().Post({RequestKind::SetScore, seat, ours ? 0 : others});
        }
    } else if (code == "qllkow") {
        // West's and North's setup, names and styles change places together. The copies are taken
        // first, as the first assignment already overwrites West's setup.
        const std::string west = players.m_seatSetup[kWest];
        const std::string north = players.m_seatSetup[kNorth];
        const std::string westName = players.GetName(kWest), northName = players.GetName(kNorth);
        const int16_t westStyle = players.GetStyle(kWest), northStyle = players.GetStyle(kNorth);
        players.m_seatSetup[kWest] = north;
        players.m_seatSetup[kNorth] = west;
        players.SetName(kWest, northName);
        players.SetName(kNorth, westName);
        players.SetStyle(kWest, northStyle);
        players.SetStyle(kNorth, westStyle);
        // Emptied before the images are loaded, so that neither seat keeps the tag of the player
        // who sat there before.
        m_view.m_faces[kWest].tag.clear();
        m_view.m_faces[kNorth].tag.clear();
        m_view.LoadImageSet(false);
    } else if (code == "tmbwintrick") {
        m_game.Requests().Post({RequestKind::ForceWinner, kSouth});
    } else if (code == "tmbswaphand" || code == "tmbrotate") {
        // Whole hands change owner only before the first trick; at any other time the code does
        // nothing.
        if (!engine.IsState(GameState::NewPass) && !engine.IsState(GameState::NewHand)) return;
        // The swap is with North, or with West when North is not playing.
        if (code == "tmbswaphand")
            m_game.Requests().Post({RequestKind::SwapHands, players.IsNotPlaying(kNorth) ? kWest : kNorth});
        else
            m_game.Requests().Post({RequestKind::RotateHands});
    } else if (code == "lgogmzsvcfa" || code == "cibuptud") {
        if (code == "cibuptud" && !engine.m_developerMode) {
            host.ShowMsgBox("Sorry, but auto-test mode is only available to those with special access.",
                            MsgBoxButtons::Ok, "TambHearts");
            return;
        }
        // Typing either code during a playout stops it without a question.
        if (engine.m_playoutGame) {
            m_game.Requests().Post({RequestKind::StopPlayoutGame});
            return;
        }
        const bool test = code == "cibuptud";
        if (!host.AskYesNo(
                test ? "Are you absolutely sure you want to enter autoplay test mode?  Once "
                       "started, Ctrl+P or the close box are the only ways to stop it."
                     : "Are you sure you want to have the computer playout an entire game for you?"))
            return;
        host.SetStatusText(test ? "The computer is in autoplay test mode..."
                                : "The computer is playing out an entire game...",
                           false);
        // The last value tells the two kinds apart: 1 for test mode, 0 for an ordinary playout.
        m_game.Requests().Post({RequestKind::PlayoutGame, kNoSeat, test ? 1 : 0});
    } else if (code == "njuwlwam") {
        if (!host.AskYesNo(
                "Are you absolutely sure you want to enter demo mode?  Once started, Ctrl+P or the "
                "close box are the only ways to stop it."))
            return;
        m_game.Requests().Post({RequestKind::Demo});
        host.SetStatusText("The computer is in demo mode...", false);
    } else if (code == "mldqzanviaiotfi") {
        for (Seat seat : AllSeats()) {
            if (players.IsNotPlaying(seat)) continue;
            const auto answer = host.InputText("Enter desired score for " + players.GetName(seat),
                                               std::to_string(score.GetScore(seat)));
            // A cancelled or empty answer leaves this seat's score alone and goes on to the next
            // seat.
            if (!answer || answer->empty()) continue;
            // A number that does not fit 16 bits, such as 40000, changes nothing.
            if (const auto points = TypedNumber(*answer, INT16_MIN, INT16_MAX))
                m_game.Requests().Post({RequestKind::SetScore, seat, *points});
        }
    } else if (code == "saqiesqnkrzmx") {
        for (Seat seat : AllSeats()) {
            const auto answer =
                host.InputText("Enter desired tricks taken for " + players.GetName(seat) + " player",
                               std::to_string(m_game.TricksTaken().GetTaken(seat)));
            // Here a cancelled or empty answer ends the whole round of questions; tricks already
            // entered for earlier seats stay requested.
            if (!answer || answer->empty()) break;
            if (const auto tricks = TypedNumber(*answer, INT16_MIN, INT16_MAX))
                m_game.Requests().Post({RequestKind::SetTricksTaken, seat, *tricks});
        }
    } else if (code == "yklftltcvcri") {
        const auto answer = host.InputText(
            "Force which player to win this trick (0 = South, 1 = West, 2 = North, 3 = East)?", "");
        // An empty answer is kept from TypedNumber, which would read it as 0 and so name South.
        const std::optional<int> number =
            answer && !answer->empty() ? TypedNumber(*answer, 0, 3) : std::nullopt;
        if (number) {
            const Seat seat{*number};
            m_game.Requests().Post({RequestKind::ForceWinner, seat});
            host.ShowMsgBox(
                "After this trick completes, " + players.GetName(seat) + " will be forced to win this trick.",
                MsgBoxButtons::Ok, "Debug cheat");
        }
    } else if (code == "xgckbqlylknga") {
        // Only a notice: the questions follow all the same.
        if (engine.m_forcePlay != kNoSeat)
            host.ShowMsgBox(
                "Sorry, you can only force 1 player at a time to play a card.  If you set it now, it "
                "will clear the previous one.",
                MsgBoxButtons::Ok, "Debug cheat");
        const auto seatText = host.InputText(
            "Force which player to play a card (0 = South, 1 = West, 2 = North, 3 = East)?", "2");
        if (!seatText || seatText->empty()) return;
        const std::optional<int> number = TypedNumber(*seatText, 1, 3);
        if (!number) return;
        const Seat seat{*number};
        if (players.IsNotPlaying(seat)) return;
        const std::string name = players.GetName(seat);
        const auto cardText = host.InputText(
            "Force " + name + " to play which card (give string name, does not have to be in their hand)?",
            "");
        // The earlier forced play is cleared before the new card is known, so cancelling now, or
        // naming an unknown card, leaves none in force.
        m_game.Requests().Post({RequestKind::ForcePlay, kNoSeat});
        if (!cardText) return;
        // The capitals are for ParseCardName; the text as typed is kept for the message below.
        std::string upper = *cardText;
        for (char& c : upper)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        const Card card = ParseCardName(upper);
        if (card == kNoCard) return;
        // The request carries a slot and not a card, so the card has to be in that hand at this
        // moment.
        const int16_t slot = hand.Card2Index(seat, card);
        if (slot == kNone) {
            host.ShowMsgBox(
                "Sorry, " + name + " does not have the " + *cardText + " to play!  Force play aborted.",
                MsgBoxButtons::Ok, "Debug cheat");
            return;
        }
        m_game.Requests().Post({RequestKind::ForcePlay, seat, slot});
        host.ShowMsgBox(
            "When " + name + " plays next, they will be forced to play the " + CardName(card) + ".",
            MsgBoxButtons::Ok, "Debug cheat");
    } else if (code == "gmqunyfl") {
        Run("&Load duplicate hand...");
    }
    // Reached by the codes that ran to their end; those that returned early leave the table as
    // drawn.
    m_view.RedrawTable();
}

// A simple modal window drawn over the table: a caption, lines of text, optionally a list to
// pick from and a line to type into, and a row of brass buttons. The host runs its nested event
// loop; this piece lays it out, draws it and answers which button a point or a key chooses, so
// it can be checked without a window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cards/card.h"

#include "platform/media/surface.h"

class DrawingToolkit;
class TextField;

// A body that lays itself out, draws itself and answers the pointer and the keys (the options
// window); while a box has one, the host hands it all of these instead of the box's own parts.
class ModalContent {
public:
    virtual ~ModalContent() = default;
    virtual void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) = 0;
    virtual void Draw(Surface& window, const DrawingToolkit& drawing) const = 0;
    // Each answers like a button: 0 keeps the box up.
    virtual int Press(int x, int y, bool leftButton) = 0;
    virtual int Key(int keyCode, bool shift) = 0;
    // True when the pointer's move changed what shows.
    virtual bool Hover(int x, int y) = 0;
    // A body with a title band of its own is dragged by it.
    virtual bool InTitleBand(int /*x*/, int /*y*/) const { return false; }
    virtual void DragBy(int /*dx*/, int /*dy*/) {}
    // Called on every pass of the box's loop with the clock in ms; true when what shows changed
    // (an animation moved on).
    virtual bool Tick(int64_t /*now*/) { return false; }
};

struct ModalButton {
    std::string caption;
    int answer = 0;
    char key = 0;  // a letter that chooses it besides the mouse (lower case), 0 none
    int x = 0, y = 0, w = 0, h = 0;
    bool enabled = true;  // a disabled button shows grey and answers neither clicks nor keys
};

class ModalBox {
public:
    std::string caption;
    std::vector<std::string> lines;  // paragraphs; each is wrapped to the box
    // Rows of cells shown in aligned columns under the lines; the first row in bold.
    std::vector<std::vector<std::string>> table;
    // When given (one colour per cell), the table is drawn on a dark panel in these colours, every
    // row in the body face but the first.
    std::vector<std::vector<Colour>> tableColours;
    // Lines under the table.
    std::vector<std::string> footer;
    std::vector<ModalButton> buttons;
    int defaultAnswer = 0;  // Enter and Space
    int cancelAnswer = 0;   // Escape and the close request
    int brassSize = 5;
    bool fixedWidth = false;  // the lines are drawn in a fixed-width face (tables of figures)
    // A line the player types into (owned by the caller); while there is one, letters and the
    // space bar type instead of pressing buttons.
    TextField* field = nullptr;
    // Called while the box shows whenever the field's text changed (typed, or an entry picked),
    // so the box can show what goes with it.
    std::function<void(ModalBox&)> onFieldChange;
    // Called whenever another entry of the list is picked.
    std::function<void(ModalBox&)> onChoiceChange;
    // Entries to pick from, shown above the field; picking one copies it into the field.
    std::vector<std::string> choices;
    int chosen = -1;
    // Rows of cards under the text, each card overlapping the one before; drawn by the caller's
    // card painter at the table's card size.
    std::vector<std::vector<Card>> cardRows;
    int cardWidth = 0, cardHeight = 0;
    std::function<void(Surface&, Card, int x, int y)> drawCard;
    // A picture in the upper right corner beside the text (a face), or half-transparent in both
    // upper corners (the winner's medal or trophy); owned by the caller.
    const Surface* emblem = nullptr;
    bool emblemInBothCorners = false;
    // Owned by the caller; replaces everything above.
    ModalContent* content = nullptr;
    // The program's icon at the left of the title band; owned by the caller (the host).
    const Surface* icon = nullptr;
    // How far the player dragged the box by its title band from the middle of the window; kept
    // across layouts, so the box stays where it was put while the window changes.
    int dragX = 0, dragY = 0;

    // Places the box in the middle of a window of that size.
    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing);
    void Draw(Surface& window, const DrawingToolkit& drawing) const;
    // The answer of the button under a point, 0 when none.
    int ButtonAt(int x, int y) const;
    // The answer a key chooses: Enter/Space the default, Escape the cancel, a button's letter.
    int AnswerForKey(int keyCode, char letter) const;
    // The entry under a point, -1 when none.
    int ChoiceAt(int x, int y) const;
    // Picks an entry (clamped to the list) and shows it.
    void Choose(int index);
    // Up, Down, Page Up and Page Down move through the entries; false for other keys.
    bool ChoiceKey(int keyCode);
    // The mouse wheel over the list.
    void ScrollChoices(int rows);
    // The title band drags the box; its close box answers like Escape.
    bool InTitleBand(int px, int py) const;
    bool OnCloseBox(int px, int py) const;

    int x = 0, y = 0, w = 0, h = 0;

private:
    int VisibleChoices() const;
    int CardStep() const { return std::max(cardWidth / 3, 1); }
    int CardsHeight() const;
    void KeepChosenVisible();

    std::vector<std::string> m_wrapped;
    int m_lineHeight = 0;
    std::vector<int> m_columnX;  // each table column's left edge, from the box's left
    int m_tableTop = 0;          // from the box's top
    int m_textBottom = 0;        // where the list (or the field) begins
    int m_listY = 0, m_fieldY = 0, m_cardsY = 0;
    int m_firstChoice = 0;
    int m_side = 0;  // room kept beside the text for the emblem, on each side it shows
};

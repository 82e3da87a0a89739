// The three small displays around the cards: the scorepad with the hint bar's buttons in the
// left corners, the trick card with its tally marks in the top-right corner, and the turn
// arrow. They only draw what the engine holds (scores, tricks taken, the seat on turn) and
// keep the rectangles the pointer needs.
#pragma once

#include <array>
#include <string>

#include "cards/card.h"
#include "platform/media/surface.h"

class TableView;
class Game;

struct PadRect {
    int x = 0, y = 0, w = 0, h = 0;
    // Bounds inclusive, as the hint bar's buttons are tested.
    bool Contains(int px, int py) const { return w > 0 && px >= x && py >= y && px <= x + w && py <= y + h; }
};

class ScorepadPainter {
public:
    explicit ScorepadPainter(TableView& view);

    // Recomputes the notepad's height and the hint bar's buttons from the table's size.
    void Resize();
    void DrawScorepad();
    void DrawTrickcard();
    void DrawIndicator();
    // A quotation of the coach's hint in a speech box above South's hand.
    void DrawHintText();

    // The top of a seat's score line; -2 for a seat not listed.
    int GetTopPos(Seat seat) const;
    int GetLeft() const { return 14; }
    int GetTop() const { return 4; }
    PadRect ScorepadRect() const;
    PadRect TrickcardRect() const;
    PadRect IndicatorRect() const { return m_indicator; }
    // Where the coach's picture was last drawn beside a hint.
    PadRect CoachRect() const { return m_coachRect; }
    const PadRect& MenuButton() const { return m_menuButton; }
    const PadRect& UndoButton() const { return m_undoButton; }
    const PadRect& HintButton() const { return m_hintButton; }
    int NotepadHeight() const { return m_notepadHeight; }
    // The tally's strokes of one seat, for tests: marks drawn (at most ten).
    static int TallyMarks(int taken) { return taken < 0 ? 0 : taken > 10 ? 10 : taken; }

private:
    int Scaled(double v) const;
    void DrawNotepad(int x, int y);
    void DrawTally(int x, int y, int count, Colour colour);
    void LoadArrows();
    void LoadCoach();

    TableView& m_view;
    Game& m_game;
    int m_notepadHeight = 0;
    PadRect m_menuButton, m_undoButton, m_hintButton;
    PadRect m_indicator;
    std::array<Surface, 4> m_arrows;
    float m_arrowScale = 0;
    std::string m_arrowKey;  // the skin and arrow pictures they were loaded for
    // The coach's picture beside the hint, loaded for the coach and scale it was drawn for.
    Surface m_coach;
    std::string m_coachName;
    float m_coachScale = 0;
    PadRect m_coachRect;
};

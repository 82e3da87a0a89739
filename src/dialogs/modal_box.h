// A simple modal window drawn over the table: a caption, lines of text and a row of brass
// buttons. The host runs its nested event loop; this piece lays it out, draws it and answers
// which button a point or a key chooses, so it can be checked without a window.
#pragma once

#include <string>
#include <vector>

#include "platform/media/surface.h"

class DrawingToolkit;

struct ModalButton {
    std::string caption;
    int answer = 0;
    char key = 0;  // a letter that chooses it besides the mouse (lower case), 0 none
    int x = 0, y = 0, w = 0, h = 0;
};

class ModalBox {
public:
    std::string caption;
    std::vector<std::string> lines;  // paragraphs; each is wrapped to the box
    // Rows of cells shown in aligned columns under the lines; the first row in bold.
    std::vector<std::vector<std::string>> table;
    std::vector<ModalButton> buttons;
    int defaultAnswer = 0;  // Enter and Space
    int cancelAnswer = 0;   // Escape and the close request
    int brassSize = 5;

    // Places the box in the middle of a window of that size.
    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing);
    void Draw(Surface& window, const DrawingToolkit& drawing) const;
    // The answer of the button under a point, 0 when none.
    int ButtonAt(int x, int y) const;
    // The answer a key chooses: Enter/Space the default, Escape the cancel, a button's letter.
    int AnswerForKey(int keyCode, char letter) const;

    int x = 0, y = 0, w = 0, h = 0;

private:
    std::vector<std::string> m_wrapped;
    int m_lineHeight = 0;
    std::vector<int> m_columnX;  // each table column's left edge, from the box's left
    int m_tableTop = 0;          // from the box's top
};

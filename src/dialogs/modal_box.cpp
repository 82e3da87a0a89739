/*
 * Lays out, paints and hit-tests a dialog box stacked from optional blocks: wrapped text, a table
 * with a footer, rows of cards, a choice list, an input field and buttons. Layout measures the
 * blocks for a window size and stores their places; Draw and the hit tests only read those, so
 * Layout must run before them and again after a change of contents, window size or drag. When
 * content is set, Layout, Draw and InTitleBand pass the work to it. The choice list keeps its
 * picked row, its scroll position and the field's text in step through Choose.
 */
#include "dialogs/modal_box.h"

#include <algorithm>

#include "dialogs/text_field.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

constexpr Colour kPanel = Rgb(250, 246, 232);
constexpr Colour kBorder = Rgb(120, 90, 40);
constexpr Colour kTitleBar = Rgb(86, 62, 28);
constexpr Colour kText = Rgb(20, 20, 20);
constexpr Colour kStripe = Rgb(240, 232, 208);
constexpr Colour kDarkPanel = Rgb(28, 34, 48);
constexpr Colour kDarkStripe = Rgb(40, 48, 66);
constexpr Colour kFieldBack = Rgb(255, 255, 255);
constexpr Colour kHighlight = Rgb(51, 102, 170);
constexpr int kPad = 16;
// The most rows the list shows at once; half of it is the fewest.
constexpr int kListRows = 8;
constexpr int kFieldWidth = 360;

FontSpec BodyFont() {
    return FontSpec{"Microsoft Sans Serif", 11, false, false, false};
}

// Tables of figures laid out with blanks keep their columns only in a fixed-width face.
FontSpec FixedFont() {
    return FontSpec{"Courier New", 11, false, false, false};
}

FontSpec TitleFont() {
    return FontSpec{"Microsoft Sans Serif", 11, true, false, false};
}

// Splits the text at its line breaks, then fills lines word by word. A word wider than maxWidth is
// not broken but gets a line of its own. Runs of blanks inside a line survive, because the empty
// words between them are joined again; blanks at its start are dropped.
std::vector<std::string> Wrap(const std::string& text, int maxWidth, const FontSpec& font) {
    std::vector<std::string> out;
    std::string rest = text;
    // CR LF, LF and the two characters backslash-n all break a line.
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '\r') continue;
        if (rest[i] == '\n' || (rest[i] == '\\' && i + 1 < rest.size() && rest[i + 1] == 'n')) {
            if (rest[i] == '\\') ++i;
            pieces.push_back(piece);
            piece.clear();
            continue;
        }
        piece += rest[i];
    }
    pieces.push_back(piece);
    for (const std::string& p : pieces) {
        std::string line;
        size_t start = 0;
        // The "<=" lets an empty piece through once, so an empty line in the text stays an empty
        // line in the result.
        while (start <= p.size()) {
            const size_t blank = p.find(' ', start);
            const std::string word =
                p.substr(start, blank == std::string::npos ? std::string::npos : blank - start);
            const std::string candidate = line.empty() ? word : line + " " + word;
            if (!line.empty() && TextWidth(font, candidate) > maxWidth) {
                out.push_back(line);
                line = word;
            } else {
                line = candidate;
            }
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace

void ModalBox::Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) {
    if (content) return content->Layout(windowWidth, windowHeight, drawing);
    // The least sizes keep a button usable when the toolkit reports a width of 0, the case in
    // which Draw paints a plain rectangle instead of brass.
    const int buttonW = std::max(drawing.GetBrassButtonWidth(brassSize), 60);
    const int buttonH = std::max(drawing.GetBrassButtonHeight(brassSize), 24);
    const int maxText = std::clamp(windowWidth - 120, 200, 560);
    m_wrapped.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) m_wrapped.emplace_back();
        for (std::string& line : Wrap(lines[i], maxText, fixedWidth ? FixedFont() : BodyFont()))
            m_wrapped.push_back(std::move(line));
    }
    m_lineHeight = TextHeight(BodyFont()) + 2;
    int textW = TextWidth(TitleFont(), caption) + 20;
    for (const std::string& line : m_wrapped)
        textW = std::max(textW, TextWidth(fixedWidth ? FixedFont() : BodyFont(), line));
    // Each column as wide as its widest cell (headings in bold), with a gap between columns.
    m_columnX.clear();
    int tableW = 0;
    for (const std::vector<std::string>& row : table) {
        for (size_t c = 0; c < row.size(); ++c) {
            // Rows may differ in length; the columns grow to the longest and are never cut back.
            if (m_columnX.size() <= c) m_columnX.resize(c + 1, 0);
            const int cellW = TextWidth(&row == &table.front() ? TitleFont() : BodyFont(), row[c]) + 18;
            m_columnX[c] = std::max(m_columnX[c], cellW);
        }
    }
    // Turns widths into left edges in place. Widths 60 and 40 become 16 and 76, and tableW ends at
    // 100. The edges count from the box's left side, so Draw adds x.
    for (int& column : m_columnX) {
        const int width = column;
        column = kPad + tableW;
        tableW += width;
    }
    for (const std::string& line : footer)
        tableW = std::max(tableW, TextWidth(BodyFont(), line));
    const int footerH = int(footer.size()) * m_lineHeight;
    const int tableH =
        table.empty() && footer.empty() ? 0 : int(table.size()) * (m_lineHeight + 2) + footerH + kPad;
    // Buttons that would not fit across the window go on as many rows as they need.
    const int perRow =
        std::max(1, std::min(int(buttons.size()), (windowWidth - 2 * kPad - 40 + 12) / (buttonW + 12)));
    // The 12 added above stands for the gap that the last button does not need. In a window 640
    // wide with buttons of 100, (640 - 32 - 40 + 12) / 112 gives 5 to a row, so seven buttons take
    // (7 + 4) / 5 = 2 rows. Without buttons, the room of one row is still kept.
    const int buttonRows = buttons.empty() ? 1 : (int(buttons.size()) + perRow - 1) / perRow;
    const int rowW = perRow * (buttonW + 12) - 12;
    for (const std::vector<Card>& row : cardRows)
        if (!row.empty()) textW = std::max(textW, cardWidth + (int(row.size()) - 1) * CardStep());
    if (field || !choices.empty()) textW = std::max(textW, std::min(kFieldWidth, windowWidth - 80));
    // Zero means there is no emblem to show. Draw tests this width before it uses the pointer, so
    // the emblem must stay in place between Layout and Draw.
    m_side = emblem && !emblem->IsEmpty() ? emblem->Width() + kPad / 2 : 0;
    const int sides = emblemInBothCorners ? 2 : 1;
    // A single emblem (a face) stands beside the text and the table; a pair frames the text.
    const bool beside = m_side > 0 && !emblemInBothCorners;
    w = std::max({textW + sides * m_side, rowW, tableW + (beside ? m_side : 0)}) + 2 * kPad;
    const int titleH = TextHeight(TitleFont()) + 10;
    const int listH = choices.empty() ? 0 : VisibleChoices() * m_lineHeight + 4 + 8;
    const int fieldH = field ? m_lineHeight + 8 + 8 : 0;
    const int cardsH = CardsHeight() > 0 ? CardsHeight() + kPad : 0;
    const int linesH = int(m_wrapped.size()) * m_lineHeight;
    const int textH = m_side > 0 && emblemInBothCorners ? std::max(linesH, emblem->Height()) : linesH;
    m_tableTop = titleH + kPad + textH + (textH > 0 ? kPad : 0);
    const int upperH = beside ? std::max(textH + tableH, emblem->Height() + kPad) : textH + tableH;
    h = titleH + kPad + upperH + cardsH + listH + fieldH + kPad + buttonRows * (buttonH + 8) - 8 + kPad;
    // Dragged or not, the title band stays inside the window, where it can be taken again.
    x = std::clamp((windowWidth - w) / 2 + dragX, std::min(0, windowWidth - w), std::max(0, windowWidth - w));
    y = std::clamp((windowHeight - h) / 2 + dragY, 0, std::max(0, windowHeight - titleH));
    // From here on the places are in window coordinates and move with the box, while m_tableTop
    // and m_columnX count from its corner. The order is cards, list, field, and a block that is
    // absent adds a height of 0.
    m_textBottom = y + titleH + kPad + upperH;
    m_cardsY = m_textBottom + kPad;
    m_listY = m_textBottom + cardsH + 8;
    m_fieldY = m_textBottom + cardsH + listH + 8;
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int row = int(i) / perRow, column = int(i) % perRow;
        // A last row that is not full is centred by its own count: with seven buttons at five to a
        // row, it is laid out for two.
        const int inRow = std::min(perRow, int(buttons.size()) - row * perRow);
        const int left = x + (w - (inRow * (buttonW + 12) - 12)) / 2;
        ModalButton& b = buttons[i];
        b.x = left + column * (buttonW + 12);
        b.y = y + h - kPad - (buttonRows - row) * (buttonH + 8) + 8;
        b.w = buttonW;
        b.h = buttonH;
    }
}

void ModalBox::Draw(Surface& window, const DrawingToolkit& drawing) const {
    if (content) return content->Draw(window, drawing);
    BlendFill(window, 0, 0, window.Width(), window.Height(), kBlack, 90);
    drawing.DrawShadow(window, x, y, w, h, 8, 0);
    FillRect(window, x, y, w, h, kBorder);
    FillRect(window, x + 2, y + 2, w - 4, h - 4, kPanel);
    // Layout, OnCloseBox and InTitleBand work out the same height; changing it here alone would
    // part the painted title from the one that answers the mouse.
    const int titleH = TextHeight(TitleFont()) + 10;
    FillRect(window, x + 2, y + 2, w - 4, titleH - 2, kTitleBar);
    window.font = TitleFont();
    int captionX = x + kPad;
    if (icon && !icon->IsEmpty()) {
        const int side = titleH - 8;
        StretchSmooth(window, x + 8, y + 4, side, side, *icon);
        captionX = x + 8 + side + 6;
    }
    DrawText(window, captionX, y + 6, caption, kWhite);
    // The close box: a cross on a darker square.
    const int cs = titleH - 8, cx = x + w - 6 - cs, cy = y + 4;
    FillRoundedRect(window, cx, cy, cs, cs, 3, Rgb(60, 42, 18));
    // The second pass, one pixel to the right, thickens the strokes.
    for (int d = 0; d < 2; ++d) {
        DrawLine(window, cx + 5 + d, cy + 5, cx + cs - 6 + d, cy + cs - 6, kWhite);
        DrawLine(window, cx + cs - 6 + d, cy + 5, cx + 5 + d, cy + cs - 6, kWhite);
    }
    window.font = fixedWidth ? FixedFont() : BodyFont();
    int ty = y + titleH + kPad;
    if (m_side > 0 && emblemInBothCorners) {
        BlendRect(window, x + kPad, ty, *emblem, 0, 0, -1, -1, 150);
        BlendRect(window, x + w - kPad - emblem->Width(), ty, *emblem, 0, 0, -1, -1, 150);
    } else if (m_side > 0) {
        BlendRect(window, x + w - kPad - emblem->Width(), ty, *emblem);
    }
    // A pair of emblems takes room on the left too, so the text moves in; a single one stands at
    // the right and leaves the text where it was.
    const int textX = x + kPad + (emblemInBothCorners ? m_side : 0);
    for (const std::string& line : m_wrapped) {
        DrawText(window, textX, ty, line, kText);
        ty += m_lineHeight;
    }
    window.font = BodyFont();
    for (size_t r = 0; r < table.size(); ++r) {
        const int rowY = y + m_tableTop + int(r) * (m_lineHeight + 2);
        const int stripeW = w - 2 * kPad + 8 - (m_side > 0 && !emblemInBothCorners ? m_side : 0);
        // Colours go with rows by index, the heading being row 0. A row with an entry gets the
        // dark background, and its cells beyond the colours given fall back to the usual ones.
        const bool coloured = r < tableColours.size();
        if (coloured)
            FillRect(window, x + kPad - 4, rowY - 1, stripeW, m_lineHeight + 2,
                     r % 2 ? kDarkStripe : kDarkPanel);
        else if (r % 2 == 1)
            FillRect(window, x + kPad - 4, rowY - 1, stripeW, m_lineHeight + 2, kStripe);
        window.font = r == 0 ? TitleFont() : BodyFont();
        for (size_t c = 0; c < table[r].size() && c < m_columnX.size(); ++c) {
            // The first column names the rows; the values read best in a firmer colour.
            window.font = (r == 0 || (c == 0 && !coloured)) ? TitleFont() : BodyFont();
            const Colour colour = coloured && c < tableColours[r].size() ? tableColours[r][c]
                                  : c == 0                               ? kTitleBar
                                                                         : kText;
            DrawText(window, x + m_columnX[c], rowY, table[r][c], colour);
        }
    }
    int footerY = y + m_tableTop + int(table.size()) * (m_lineHeight + 2) + 4;
    for (const std::string& line : footer) {
        DrawText(window, x + kPad, footerY, line, kText);
        footerY += m_lineHeight;
    }
    window.font = BodyFont();
    if (drawCard && CardsHeight() > 0) {
        for (size_t r = 0; r < cardRows.size(); ++r) {
            const std::vector<Card>& row = cardRows[r];
            const int rowW = cardWidth + (int(row.size()) - 1) * CardStep();
            int cx = x + (w - rowW) / 2;
            const int cy = m_cardsY + int(r) * cardHeight * 2 / 5;
            for (Card card : row) {
                drawCard(window, card, cx, cy);
                cx += CardStep();
            }
        }
    }
    if (!choices.empty()) {
        const int listH = VisibleChoices() * m_lineHeight + 4;
        FillRect(window, x + kPad, m_listY, w - 2 * kPad, listH, kBorder);
        FillRect(window, x + kPad + 1, m_listY + 1, w - 2 * kPad - 2, listH - 2, kFieldBack);
        // A short list has fewer choices than rows, so the loop stops early and leaves the rest of
        // the white box empty.
        for (int row = 0; row < VisibleChoices(); ++row) {
            const int index = m_firstChoice + row;
            if (index >= int(choices.size())) break;
            const int ry = m_listY + 2 + row * m_lineHeight;
            const bool picked = index == chosen;
            if (picked) FillRect(window, x + kPad + 2, ry, w - 2 * kPad - 4, m_lineHeight, kHighlight);
            DrawText(window, x + kPad + 6, ry + 1, choices[size_t(index)], picked ? kWhite : kText);
        }
    }
    if (field) {
        const int fx = x + kPad, fw = w - 2 * kPad, fh = m_lineHeight + 8;
        FillRect(window, fx, m_fieldY, fw, fh, kBorder);
        FillRect(window, fx + 1, m_fieldY + 1, fw - 2, fh - 2, kFieldBack);
        // A text wider than the field shows its end, where the player is typing.
        std::string shown = field->Text();
        size_t cut = 0;
        // Bytes are dropped from the front until the rest fits. That may stop inside a UTF-8
        // character, so the next loop also drops continuation bytes, those of the form 10xxxxxx,
        // and the shown text begins with a whole character.
        while (cut < shown.size() && TextWidth(window, shown.substr(cut)) > fw - 14)
            ++cut;
        while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            ++cut;
        const std::string visible = shown.substr(cut);
        const int tx = fx + 6, ty = m_fieldY + 4;
        if (field->AllSelected() && !visible.empty()) {
            FillRect(window, tx - 1, ty, TextWidth(window, visible) + 2, m_lineHeight, kHighlight);
            DrawText(window, tx, ty, visible, kWhite);
        } else {
            DrawText(window, tx, ty, visible, kText);
            // The caret counts bytes in the whole text, so the part cut off is taken away: with 5
            // bytes cut, a caret at 12 stands after byte 7 of what is shown. One inside the cut
            // part is drawn at the left edge.
            const size_t caret = field->Caret() > cut ? field->Caret() - cut : 0;
            const int cx = tx + TextWidth(window, visible.substr(0, caret));
            FillRect(window, cx, ty, 1, m_lineHeight, kText);
        }
    }
    for (const ModalButton& b : buttons) {
        if (drawing.GetBrassButtonWidth(brassSize) > 0) {
            drawing.DrawBrassButton(window, b.x, b.y, b.caption, brassSize);
        } else {
            FillRect(window, b.x, b.y, b.w, b.h, Rgb(200, 160, 60));
            window.font = BodyFont();
            DrawText(window, b.x + (b.w - TextWidth(window, b.caption)) / 2, b.y + 4, b.caption, kText);
        }
        if (!b.enabled) BlendFill(window, b.x, b.y, b.w, b.h, kPanel, 160);
        if (b.answer == defaultAnswer)
            StrokeRoundedRect(window, b.x - 2, b.y - 2, b.w + 4, b.h + 4, 4, 1, kBorder);
    }
}

bool ModalBox::OnCloseBox(int px, int py) const {
    if (content) return false;
    const int titleH = TextHeight(TitleFont()) + 10;
    const int cs = titleH - 8, cx = x + w - 6 - cs, cy = y + 4;
    return px >= cx && px < cx + cs && py >= cy && py < cy + cs;
}

bool ModalBox::InTitleBand(int px, int py) const {
    if (content) return content->InTitleBand(px, py);
    const int titleH = TextHeight(TitleFont()) + 10;
    // The cross lies within the band but is left out, so a press on it is not also one on the
    // title.
    return px >= x && px < x + w && py >= y && py < y + titleH && !OnCloseBox(px, py);
}

// A miss and a disabled button both give 0, so a button's own answer has to be something other
// than 0 to be noticed.
int ModalBox::ButtonAt(int px, int py) const {
    for (const ModalButton& b : buttons)
        if (px >= b.x && py >= b.y && px < b.x + b.w && py < b.y + b.h) return b.enabled ? b.answer : 0;
    return 0;
}

// With a field present, blanks and letters belong to the text being typed, so only Enter and
// Escape answer. Otherwise the letter is folded to lower case before it is compared, which means a
// button's key has to be stored in lower case.
int ModalBox::AnswerForKey(int keyCode, char letter) const {
    if (keyCode == TableKey::kEnter || (keyCode == TableKey::kSpace && !field)) return defaultAnswer;
    if (keyCode == TableKey::kEscape) return cancelAnswer;
    if (field) return 0;
    if (letter >= 'A' && letter <= 'Z') letter = char(letter - 'A' + 'a');
    for (const ModalButton& b : buttons)
        if (b.key != 0 && b.key == letter && b.enabled) return b.answer;
    return 0;
}

int ModalBox::CardsHeight() const {
    int rows = 0;
    for (const std::vector<Card>& row : cardRows)
        if (!row.empty()) ++rows;
    if (rows == 0 || cardHeight <= 0) return 0;
    // Each row covers the lower part of the one above, the way a hand is held.
    return cardHeight + (rows - 1) * cardHeight * 2 / 5;
}

// Between 4 and 8 rows once there is a choice: 2 choices give 4 + 0, 6 give 4 + 2, and 20 give 4 +
// 4.
int ModalBox::VisibleChoices() const {
    // A short list still looks like a list, not like a second field.
    return choices.empty()
               ? 0
               : kListRows / 2 + std::clamp(int(choices.size()) - kListRows / 2, 0, kListRows / 2);
}

// Scrolls no further than needed. With 8 rows from 0, choosing 10 makes 10 - 8 + 1 = 3 the first
// row, so the choice is the lowest one shown. The last clamp also pulls the view back when the
// list has become shorter.
void ModalBox::KeepChosenVisible() {
    const int rows = std::max(VisibleChoices(), 1);
    if (chosen >= 0 && chosen < m_firstChoice) m_firstChoice = chosen;
    if (chosen >= m_firstChoice + rows) m_firstChoice = chosen - rows + 1;
    m_firstChoice = std::clamp(m_firstChoice, 0, std::max(0, int(choices.size()) - rows));
}

int ModalBox::ChoiceAt(int px, int py) const {
    if (choices.empty() || px < x + kPad || px >= x + w - kPad || py < m_listY + 2) return -1;
    // Points above the first row were turned away already, because division rounds towards zero
    // and would count them as row 0. The least height of 1 avoids dividing by zero before Layout
    // has run.
    const int row = (py - m_listY - 2) / std::max(m_lineHeight, 1);
    if (row >= VisibleChoices()) return -1;
    const int index = m_firstChoice + row;
    return index < int(choices.size()) ? index : -1;
}

void ModalBox::Choose(int index) {
    if (choices.empty()) return;
    // Steps past either end stop there, so ChoiceKey can pass on its sums unchecked.
    chosen = std::clamp(index, 0, int(choices.size()) - 1);
    if (field) field->SetText(choices[size_t(chosen)]);
    KeepChosenVisible();
}

bool ModalBox::ChoiceKey(int keyCode) {
    if (choices.empty()) return false;
    // One row less than is shown, so a page step keeps one row of the old page in view: 8 rows
    // move by 7.
    const int page = std::max(VisibleChoices() - 1, 1);
    switch (keyCode) {
        case TableKey::kUp:
            // With nothing chosen, Up begins at the last row, while Down reaches the first because
            // -1 + 1 is 0.
            Choose(chosen < 0 ? int(choices.size()) - 1 : chosen - 1);
            return true;
        case TableKey::kDown:
            Choose(chosen + 1);
            return true;
        case TableKey::kPageUp:
            Choose(chosen - page);
            return true;
        case TableKey::kPageDown:
            Choose(chosen < 0 ? page : chosen + page);
            return true;
        default:
            return false;
    }
}

// Moves only the view and leaves chosen alone, so the picked row may go out of sight until the
// next Choose brings it back.
void ModalBox::ScrollChoices(int rows) {
    const int visible = std::max(VisibleChoices(), 1);
    m_firstChoice = std::clamp(m_firstChoice + rows, 0, std::max(0, int(choices.size()) - visible));
}

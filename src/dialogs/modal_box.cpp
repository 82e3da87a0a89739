#include "dialogs/modal_box.h"

#include <algorithm>

#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"

namespace {

constexpr Colour kPanel = Rgb(250, 246, 232);
constexpr Colour kBorder = Rgb(120, 90, 40);
constexpr Colour kTitleBar = Rgb(86, 62, 28);
constexpr Colour kText = Rgb(20, 20, 20);
constexpr Colour kStripe = Rgb(240, 232, 208);
constexpr int kPad = 16;

FontSpec BodyFont() {
    return FontSpec{"Microsoft Sans Serif", 11, false, false, false};
}

FontSpec TitleFont() {
    return FontSpec{"Microsoft Sans Serif", 11, true, false, false};
}

std::vector<std::string> Wrap(const std::string& text, int maxWidth) {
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
    const FontSpec font = BodyFont();
    for (const std::string& p : pieces) {
        std::string line;
        size_t start = 0;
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
    const int buttonW = std::max(drawing.GetBrassButtonWidth(brassSize), 60);
    const int buttonH = std::max(drawing.GetBrassButtonHeight(brassSize), 24);
    const int maxText = std::clamp(windowWidth - 120, 200, 560);
    m_wrapped.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) m_wrapped.emplace_back();
        for (std::string& line : Wrap(lines[i], maxText))
            m_wrapped.push_back(std::move(line));
    }
    m_lineHeight = TextHeight(BodyFont()) + 2;
    int textW = TextWidth(TitleFont(), caption) + 20;
    for (const std::string& line : m_wrapped)
        textW = std::max(textW, TextWidth(BodyFont(), line));
    // Each column as wide as its widest cell (headings in bold), with a gap between columns.
    m_columnX.clear();
    int tableW = 0;
    for (const std::vector<std::string>& row : table) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (m_columnX.size() <= c) m_columnX.resize(c + 1, 0);
            const int cellW = TextWidth(&row == &table.front() ? TitleFont() : BodyFont(), row[c]) + 18;
            m_columnX[c] = std::max(m_columnX[c], cellW);
        }
    }
    for (int& column : m_columnX) {
        const int width = column;
        column = kPad + tableW;
        tableW += width;
    }
    const int tableH = table.empty() ? 0 : int(table.size()) * (m_lineHeight + 2) + kPad;
    const int rowW = int(buttons.size()) * (buttonW + 12) - 12;
    w = std::max({textW, rowW, tableW}) + 2 * kPad;
    const int titleH = TextHeight(TitleFont()) + 10;
    m_tableTop = titleH + kPad + int(m_wrapped.size()) * m_lineHeight + (m_wrapped.empty() ? 0 : kPad);
    h = titleH + kPad + int(m_wrapped.size()) * m_lineHeight + tableH + kPad + buttonH + kPad;
    x = std::max(0, (windowWidth - w) / 2);
    y = std::max(0, (windowHeight - h) / 2);
    int bx = x + (w - rowW) / 2;
    for (ModalButton& b : buttons) {
        b.x = bx;
        b.y = y + h - kPad - buttonH;
        b.w = buttonW;
        b.h = buttonH;
        bx += buttonW + 12;
    }
}

void ModalBox::Draw(Surface& window, const DrawingToolkit& drawing) const {
    BlendFill(window, 0, 0, window.Width(), window.Height(), kBlack, 90);
    drawing.DrawShadow(window, x, y, w, h, 8, 0);
    FillRect(window, x, y, w, h, kBorder);
    FillRect(window, x + 2, y + 2, w - 4, h - 4, kPanel);
    const int titleH = TextHeight(TitleFont()) + 10;
    FillRect(window, x + 2, y + 2, w - 4, titleH - 2, kTitleBar);
    window.font = TitleFont();
    DrawText(window, x + kPad, y + 6, caption, kWhite);
    window.font = BodyFont();
    int ty = y + titleH + kPad;
    for (const std::string& line : m_wrapped) {
        DrawText(window, x + kPad, ty, line, kText);
        ty += m_lineHeight;
    }
    for (size_t r = 0; r < table.size(); ++r) {
        const int rowY = y + m_tableTop + int(r) * (m_lineHeight + 2);
        if (r % 2 == 1) FillRect(window, x + kPad - 4, rowY - 1, w - 2 * kPad + 8, m_lineHeight + 2, kStripe);
        window.font = r == 0 ? TitleFont() : BodyFont();
        for (size_t c = 0; c < table[r].size() && c < m_columnX.size(); ++c) {
            // The first column names the rows; the values read best in a firmer colour.
            window.font = (r == 0 || c == 0) ? TitleFont() : BodyFont();
            DrawText(window, x + m_columnX[c], rowY, table[r][c], c == 0 ? kTitleBar : kText);
        }
    }
    window.font = BodyFont();
    for (const ModalButton& b : buttons) {
        if (drawing.GetBrassButtonWidth(brassSize) > 0) {
            drawing.DrawBrassButton(window, b.x, b.y, b.caption, brassSize);
        } else {
            FillRect(window, b.x, b.y, b.w, b.h, Rgb(200, 160, 60));
            window.font = BodyFont();
            DrawText(window, b.x + (b.w - TextWidth(window, b.caption)) / 2, b.y + 4, b.caption, kText);
        }
        if (b.answer == defaultAnswer)
            StrokeRoundedRect(window, b.x - 2, b.y - 2, b.w + 4, b.h + 4, 4, 1, kBorder);
    }
}

int ModalBox::ButtonAt(int px, int py) const {
    for (const ModalButton& b : buttons)
        if (px >= b.x && py >= b.y && px < b.x + b.w && py < b.y + b.h) return b.answer;
    return 0;
}

int ModalBox::AnswerForKey(int keyCode, char letter) const {
    if (keyCode == 13 || keyCode == 32) return defaultAnswer;
    if (keyCode == 27) return cancelAnswer;
    if (letter >= 'A' && letter <= 'Z') letter = char(letter - 'A' + 'a');
    for (const ModalButton& b : buttons)
        if (b.key != 0 && b.key == letter) return b.answer;
    return 0;
}

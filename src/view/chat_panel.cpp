/*
 * Lays out and draws the chat panel and turns clicks, wheel steps and page keys into scrolling or
 * links. Place stores the geometry and font and wraps the history to them, so it comes before
 * drawing and hit tests. Draw and LinkAt work from the same visible lines, row step and offsets; a
 * change to one must be made in the other, or links would be hit beside where they are drawn.
 */
#include "view/chat_panel.h"

#include <algorithm>

#include "platform/media/draw.h"
#include "platform/media/text.h"

namespace {

constexpr Colour kNavy = Rgb(0, 0, 128);
constexpr Colour kDarkRed = Rgb(128, 0, 0);
constexpr Colour kGreen = Rgb(0, 128, 0);
constexpr Colour kLinkBlue = Rgb(0, 0, 255);

// "FINISHED:" is looked for first and anywhere in the line, so it wins over an opening "<" or "[".
Colour LineColour(const std::string& line) {
    if (line.find("FINISHED:") != std::string::npos) return kDarkRed;
    if (!line.empty() && (line[0] == '<' || line[0] == '[')) return kNavy;
    if (!line.empty() && line[0] == '(') return kDarkRed;
    return kGreen;
}

}  // namespace

// The measure reads m_font at each call, so wrapping follows the font last placed. It holds this
// panel's address, so the panel must stay where it is.
ChatPanel::ChatPanel() : m_history([this](std::string_view text) { return TextWidth(m_font, text); }) {}

void ChatPanel::Place(int left, int top, int width, int height, float scale, const FontSpec& font) {
    m_left = left;
    m_top = top;
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_scale = scale;
    m_font = font;
    m_lineHeight = std::max(1, TextHeight(m_font) - 1);
    // The 48 scaled units kept free on the right hold the scroll strip. The wrap width is 8 less
    // again, leaving the 4 that TextX adds on the left and as much on the right.
    m_textWidth = std::max(1, m_width - int(48 * scale));
    // At scale 1 with height 200 and line height 15, 192 / 14 gives 13 rows. The inner limit
    // prevents a division by zero, the outer one keeps at least one row.
    const int rows = std::max(1, (m_height - int(8 * scale)) / std::max(1, m_lineHeight - int(scale)));
    m_history.Rewrap(m_textWidth - int(8 * scale), rows);
}

int ChatPanel::TextX() const {
    return m_left + int(4 * m_scale);
}

int ChatPanel::RowAt(int y) const {
    const int step = std::max(1, m_lineHeight - int(m_scale));
    const int row = (y - m_top - int(8 * m_scale)) / step;
    // Division rounds towards zero, so a point just above the first row would count as row 0; it
    // is answered with -1 instead.
    return y < m_top + int(8 * m_scale) ? -1 : row;
}

void ChatPanel::Draw(Surface& surface) const {
    if (m_width <= 0 || m_height <= 0) return;
    const double r = 6 * m_scale;
    FillRoundedRect(surface, m_left, m_top, m_width, m_height, r, Rgb(250, 246, 232));
    StrokeRoundedRect(surface, m_left + 0.5, m_top + 0.5, m_width - 1, m_height - 1, r, 1, Rgb(120, 100, 70));
    // The scroll strip: an arrow up in the upper half, down in the lower half.
    const int stripX = m_left + m_textWidth;
    const int stripW = m_left + m_width - stripX;
    DrawLine(surface, stripX, m_top + 4, stripX, m_top + m_height - 5, Rgb(190, 175, 150));
    const int cx = stripX + stripW / 2;
    const int a = std::max(3, int(5 * m_scale));
    // Each arrow grows from its tip, one line per step and two units wider each time.
    for (int i = 0; i < a; ++i) {
        DrawLine(surface, cx - i, m_top + 8 + i, cx + i, m_top + 8 + i, Rgb(120, 100, 70));
        DrawLine(surface, cx - i, m_top + m_height - 9 - i, cx + i, m_top + m_height - 9 - i,
                 Rgb(120, 100, 70));
    }

    Surface& s = surface;
    // The widths below are measured with the surface's font, so the panel's font is set for the
    // loop and the caller's is put back at the end.
    const FontSpec saved = s.font;
    s.font = m_font;
    const int step = std::max(1, m_lineHeight - int(m_scale));
    int row = 0;
    Colour previous = kGreen;
    int previousIndex = -1;
    for (int index : m_history.VisibleIndices()) {
        const std::string& line = m_history.Line(index);
        // A wrapped line lacks its message's opening mark, so it takes the colour of the line
        // above. If that line is scrolled out of view, it is judged by its own text.
        Colour colour =
            previousIndex >= 0 && m_history.Continued(previousIndex) ? previous : LineColour(line);
        const int y = m_top + int(8 * m_scale) + step * row - int(4 * m_scale);
        DrawText(s, TextX(), y, line, colour);
        for (const ChatLink& link : FindChatLinks(line)) {
            const int x = TextX() + TextWidth(s, line.substr(0, link.start));
            const std::string word = line.substr(link.start, link.length);
            const int w = TextWidth(s, word);
            // The word was already drawn with its line, so it is painted over in the panel's
            // background before it is drawn again in blue.
            FillRect(s, x, y, w, TextHeight(s), Rgb(250, 246, 232));
            DrawText(s, x, y, word, kLinkBlue);
            DrawLine(s, x, y + TextHeight(s) - 2, x + w, y + TextHeight(s) - 2, kLinkBlue);
        }
        previous = colour;
        previousIndex = index;
        ++row;
    }
    s.font = saved;
}

std::optional<std::string> ChatPanel::LinkAt(int x, int y) const {
    if (!Contains(x, y) || x >= m_left + m_textWidth) return std::nullopt;
    // Draw sets the text 4 scaled units higher than RowAt reckons, so they are added back. At
    // scale 1, top 100 and step 14, row 1 is drawn at 118; RowAt gets 122 and answers 1.
    const int row = RowAt(y + int(4 * m_scale));
    const std::vector<int> rows = m_history.VisibleIndices();
    // The space below the last line gives a row with no line behind it.
    if (row < 0 || row >= int(rows.size())) return std::nullopt;
    const std::string& line = m_history.Line(rows[size_t(row)]);
    for (const ChatLink& link : FindChatLinks(line)) {
        const int from = TextX() + TextWidth(m_font, line.substr(0, link.start));
        const int to = from + TextWidth(m_font, line.substr(link.start, link.length));
        if (x >= from && x < to) return link.address;
    }
    return std::nullopt;
}

ChatPanel::ClickResult ChatPanel::Click(int x, int y) {
    ClickResult result;
    if (!Contains(x, y)) return result;
    result.used = true;
    // A click on the strip counts as used but not as on text: the upper half goes one line back,
    // the lower half one forward.
    if (x >= m_left + m_textWidth) {
        m_history.ScrollBy(y < m_top + m_height / 2 ? -1 : 1);
        return result;
    }
    result.onText = true;
    result.link = LinkAt(x, y);
    return result;
}

bool ChatPanel::Wheel(int steps) {
    if (steps == 0) return false;
    // Positive steps go towards older lines, hence the sign. The wheel counts as used even when
    // the view is already at its end.
    m_history.ScrollBy(-steps);
    return true;
}

bool ChatPanel::PageKey(bool up) {
    // One line less than the view, so a line of the old page stays in sight: 13 rows move by 12.
    const int page = std::max(1, m_history.TextLines() - 1);
    m_history.ScrollBy(up ? -page : page);
    return true;
}

/*
 * Puts picture files in menu order, lays them out in rows and columns, and drives the window that
 * shows them and takes a choice. Layout has to run before Draw, Press or Hover can find anything,
 * since it computes the picture places, the frame and the button places they read. Mouse and keys
 * move one shared highlight. A chosen picture is answered as its index plus one, which leaves 0 to
 * mean that nothing was chosen.
 */
#include "dialogs/picture_menu.h"

#include <algorithm>
#include <utility>

#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

constexpr int kFrameLeft = 8;
constexpr int kFrameRight = 8;
constexpr int kFrameTop = 38;
constexpr int kFrameBottom = 10;
constexpr int kGapY = 8;
constexpr int kGapX = 10;
// The dialog background piece: pictures never reach further right than it.
constexpr int kBackWidth = 640;
constexpr int kMinRightEdge = 380;
constexpr int kLabelHeight = 16;
constexpr int kCaptionLine = 22;

constexpr Colour kBorder = Rgb(120, 90, 40);
constexpr Colour kTitleBar = Rgb(86, 62, 28);
constexpr Colour kPanel = Rgb(24, 72, 50);
constexpr Colour kLabel = Rgb(255, 230, 90);
constexpr Colour kLabelShadow = Rgb(0, 0, 96);

FontSpec TitleFont() {
    return FontSpec{"Microsoft Sans Serif", 11, true, false, false};
}

FontSpec LabelFont() {
    return FontSpec{"Microsoft Sans Serif", 8.25, true, false, false};
}

// Cuts at the last dot only, so "a.b.bmp" becomes "a.b".
std::string WithoutExtension(const std::string& file) {
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

// What a listed file is compared by at its own position.
std::string PlainName(const std::string& file) {
    // Everything up to and including "_Opt" goes, the 4 being its length: "Menu_OptExit.bmp" gives
    // "Exit".
    std::string name = WithoutExtension(file);
    const size_t opt = name.find("_Opt");
    if (opt != std::string::npos) name.erase(0, opt + 4);
    return name;
}

// Drops all text through the first occurrence of the prefix, wherever it stands in the name. A
// name without the prefix, or an empty prefix, leaves the whole name less its extension.
std::string AfterPrefix(const std::string& file, std::string_view prefix) {
    std::string name = WithoutExtension(file);
    const size_t at = prefix.empty() ? std::string::npos : name.find(prefix);
    if (at != std::string::npos) name.erase(0, at + prefix.size());
    return name;
}

int Roundness(int height) {
    return height <= 20 ? 2 : height <= 30 ? 3 : 4;
}

// The label is clipped to the picture's cell so neighbours never overlap.
std::string FitText(const FontSpec& font, std::string text, int width) {
    // Drops characters from the end until the text fits; a width too small for even one character
    // gives an empty string.
    while (!text.empty() && TextWidth(font, text) > width)
        text.pop_back();
    return text;
}

}  // namespace

// Fills the positions from the front, swapping the wanted file in from further back, so a
// displaced file can still be found for a later position. Files A, B, C with the order C, A become
// C, B, A and then C, A, B, and the result is C, A. Files beyond the length of the order are
// dropped, and a wanted name that isn't found leaves its position with the file already there.
std::vector<MenuPicture> OrderMenuPictures(std::vector<std::string> files,
                                           const std::vector<std::string>& order, std::string_view prefix) {
    const size_t shown = std::min(order.size(), files.size());
    for (size_t i = 0; i < shown; ++i) {
        if (PlainName(files[i]) == order[i] || AfterPrefix(files[i], prefix) == order[i]) continue;
        for (size_t j = i + 1; j < files.size(); ++j) {
            if (AfterPrefix(files[j], prefix) == order[i]) {
                std::swap(files[i], files[j]);
                break;
            }
        }
    }
    std::vector<MenuPicture> result;
    for (size_t i = 0; i < shown; ++i)
        result.push_back({files[i], AfterPrefix(files[i], prefix)});
    return result;
}

const std::vector<std::string>& GameMenuOrder() {
    static const std::vector<std::string> order = {"NewGame",  "Practice", "Exit",
                                                   "Settings", "History",  "Help"};
    return order;
}

const std::vector<std::string>& CoachMenuOrder() {
    static const std::vector<std::string> order = {"Devodaz", "Professor", "Champion"};
    return order;
}

// Splits a list whose names are separated by backticks. The first character is dropped unread,
// empty names are skipped and at most five names are kept, so "`One``Two" gives One, Two, Custom,
// Art. The two fixed entries come last even when the list is empty.
std::vector<std::string> VariationMenuOrder(std::string_view presetNames) {
    std::vector<std::string> order;
    if (!presetNames.empty()) presetNames.remove_prefix(1);
    while (!presetNames.empty() && order.size() < 5) {
        const size_t end = presetNames.find('`');
        const std::string_view name = presetNames.substr(0, end);
        if (!name.empty()) order.emplace_back(name);
        // The last name has no backtick after it. Going on would add 1 to npos, wrap to 0 and read
        // the same name again.
        if (end == std::string_view::npos) break;
        presetNames.remove_prefix(end + 1);
    }
    order.emplace_back("Custom");
    order.emplace_back("Art");
    return order;
}

std::string VariationCaption(const std::string& name,
                             const std::function<std::string(const std::string&)>& desc) {
    if (name == "Custom") return "Custom Rules";
    if (name == "Art") return "Custom Art";
    return name + ": " + (desc ? desc(name) : std::string());
}

// Keys 1 to 9 mean indexes 0 to 8 and key 0 the tenth picture. With three pictures, '3' gives 2
// and '4' gives -1.
int PictureForDigit(int keyCode, int count) {
    if (keyCode < '0' || keyCode > '9') return -1;
    const int k = keyCode == '0' ? 9 : keyCode - '1';
    return k < count ? k : -1;
}

// Fills columns from the top and starts a new column when the next picture would make the stack
// taller than the tallest picture. With heights 100, 40 and 40 the first fills a column alone,
// while the other two share the next one at tops 38 and 86. Places are relative to the frame's
// corner, title band included.
PictureLayout PlacePictures(const std::vector<std::pair<int, int>>& sizes, bool menuLook, int maxWidth,
                            int labelHeight) {
    PictureLayout layout;
    int hMax = 0, wMax = 0;
    for (const auto& [w, h] : sizes) {
        wMax = std::max(wMax, w);
        hMax = std::max(hMax, h);
    }
    const int widthLimit = kFrameLeft + kGapY + kBackWidth;
    int x = 0, row = -1, columns = 0, stacked = 0;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const auto [w, h] = sizes[i];
        // The first picture opens row 0 whatever its width, so even one wider than the limit gets
        // a place.
        bool newRow = i == 0;
        if (!newRow) {
            if (stacked + h <= hMax) {
                // Stacks under the one before, in the same column.
            } else {
                // Columns advance by the widest picture, not the current one, so they line up from
                // row to row.
                x += kGapX + wMax;
                stacked = 0;
                ++columns;
                const int right = x + wMax;
                // The count was just raised for the column about to start, so 3 here means a
                // fourth column, and the menu look keeps three to a row.
                if (menuLook && columns >= 3) newRow = true;
                if (!menuLook && right + kGapX > maxWidth) newRow = true;
                if (right + kGapX > widthLimit) newRow = true;
            }
        }
        if (newRow) {
            x = kFrameLeft + 10;
            ++row;
            columns = 0;
            stacked = 0;
        }
        // Rows are a full tallest picture plus the label line apart, so a short row takes the same
        // height as a tall one.
        const int top = kFrameTop + row * (kGapX + hMax + labelHeight) + stacked;
        layout.places.push_back({x, top, w, h});
        stacked += h + kGapY;
        // Width and height are the furthest right and bottom edges measured from the frame's
        // corner, so they already contain the left margin and the title band.
        layout.width = std::max(layout.width, x + w);
        layout.height = std::max(layout.height, top + h + labelHeight);
    }
    layout.rows = row + 1;
    return layout;
}

PictureWindow::PictureWindow(std::string title, std::vector<PictureChoice> pictures, bool menuLook)
    : m_title(std::move(title)), m_pictures(std::move(pictures)), m_menuLook(menuLook) {
    if (!m_menuLook) {
        m_buttons = {{"&Browse", kPictureBrowse, true, {}},
                     {"&Download", 0, false, {}},
                     {"&Help", kPictureHelp, true, {}},
                     {"&Cancel", kPictureCancel, true, {}}};
    }
    // The first picture that can be chosen starts highlighted.
    const int first = Step(-1, 1);
    // Stepping forward from -1 tests index 0 first. With no enabled picture the highlight is -2,
    // which Draw and Choose treat as none.
    m_highlight = first >= 0 ? first : -2;
}

void PictureWindow::Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) {
    std::vector<std::pair<int, int>> sizes;
    bool labels = false;
    for (const PictureChoice& p : m_pictures) {
        // An empty picture still takes a small place, so there is something to point at.
        sizes.emplace_back(std::max(p.picture.Width(), 40), std::max(p.picture.Height(), 30));
        labels = labels || !p.label.empty();
    }
    // One label anywhere reserves the label line under all pictures, which keeps the rows even.
    m_layout =
        PlacePictures(sizes, m_menuLook, windowWidth - kFrameLeft - kFrameRight, labels ? kLabelHeight : 0);
    // A brass width of 0 selects the plain 80 by 26 button. Draw makes the same test, so what is
    // drawn matches the place that takes the click.
    const bool brass = drawing.GetBrassButtonWidth(m_buttonSize) > 0;
    const int buttonW = brass ? drawing.GetBrassButtonWidth(m_buttonSize) : 80;
    const int buttonH = brass ? drawing.GetBrassButtonHeight(m_buttonSize) : 26;
    const int count = int(m_buttons.size());
    const int buttonsW = count > 0 ? count * buttonW + (count - 1) * 12 + 2 * (kFrameLeft + 10) : 0;
    // The pictures sit in the middle of a frame as wide as the widest of them, the buttons'
    // row, and a least width that keeps the caption readable.
    const int margin = 10 + kFrameRight;
    m_frame.w = std::max({m_layout.width, kMinRightEdge}) + margin;
    m_frame.w = std::max(m_frame.w, buttonsW);
    // Half the spare width, and 0 when the pictures set the frame's width. A layout 300 wide in a
    // frame of 398 is shifted by (398 - 318) / 2 = 40.
    m_offsetX = (m_frame.w - (m_layout.width + margin)) / 2;
    m_frame.h = m_layout.height + kCaptionLine + kFrameBottom + (m_buttons.empty() ? 4 : buttonH + 14);
    // Held at 0 so that a frame larger than the window keeps its title and left edge in view.
    m_frame.x = std::max(0, (windowWidth - m_frame.w) / 2);
    m_frame.y = std::max(0, (windowHeight - m_frame.h) / 2);
    int bx = m_frame.x + (m_frame.w - count * buttonW - (count - 1) * 12) / 2;
    const int by = m_frame.y + m_frame.h - kFrameBottom - buttonH - 4;
    for (Button& b : m_buttons) {
        b.place = {bx, by, buttonW, buttonH};
        bx += buttonW + 12;
    }
}

// Turns a place from frame coordinates into window coordinates. Draw, Press and Hover all go
// through here, so the centring shift applies equally to drawing and pointing; an index without a
// place gives an empty rectangle.
PictureRect PictureWindow::PlaceOf(int k) const {
    if (k < 0 || k >= int(m_layout.places.size())) return {};
    PictureRect r = m_layout.places[size_t(k)];
    r.x += m_frame.x + m_offsetX;
    r.y += m_frame.y;
    return r;
}

// A disabled button yields an empty rectangle, the same as an answer that no button has.
PictureRect PictureWindow::ButtonPlace(int answer) const {
    for (const Button& b : m_buttons)
        if (b.answer == answer && b.enabled) return b.place;
    return {};
}

void PictureWindow::Draw(Surface& window, const DrawingToolkit& drawing) const {
    BlendFill(window, 0, 0, window.Width(), window.Height(), kBlack, 90);
    const PictureRect& f = m_frame;
    drawing.DrawShadow(window, f.x, f.y, f.w, f.h, 8, 0);
    FillRect(window, f.x, f.y, f.w, f.h, kBorder);
    FillRect(window, f.x + 2, f.y + 2, f.w - 4, f.h - 4, kPanel);
    FillRect(window, f.x + 2, f.y + 2, f.w - 4, kFrameTop - 10, kTitleBar);
    window.font = TitleFont();
    const int titleX = f.x + (f.w - TextWidth(window, m_title)) / 2;
    DrawText(window, titleX + 1, f.y + 9, m_title, kBlack);
    DrawText(window, titleX, f.y + 8, m_title, kWhite);

    // The second bound matters before Layout has run, when there are pictures but no places yet.
    for (size_t k = 0; k < m_pictures.size() && k < m_layout.places.size(); ++k) {
        const PictureChoice& choice = m_pictures[k];
        const PictureRect r = PlaceOf(int(k));
        const int round = m_menuLook ? Roundness(r.h) : 0;
        drawing.DrawShadow(window, r.x, r.y, r.w, r.h, 8, round);
        if (choice.picture.IsEmpty())
            FillRect(window, r.x, r.y, r.w, r.h, Rgb(60, 60, 60));
        else
            BlendRect(window, r.x, r.y, choice.picture);
        if (!choice.enabled) BlendFill(window, r.x, r.y, r.w, r.h, kBlack, 150);
        if (int(k) == m_highlight) {
            const int hr = std::max(round, 3);
            FillRoundedRect(window, r.x, r.y, r.w, r.h, hr, (64u << 24) | 0xFFFFFFu);
            StrokeRoundedRect(window, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1, hr, 1.0, kWhite);
            // A white veil does not show on white card faces; a ring round the picture does.
            StrokeRoundedRect(window, r.x - 3, r.y - 3, r.w + 6, r.h + 6, hr + 2, 2.0, kLabel);
        }
        if (!choice.label.empty()) {
            const FontSpec font = LabelFont();
            window.font = font;
            // The label may overhang the picture by 4 on either side, which leaves 2 of the 10 gap
            // between the labels of neighbouring columns.
            const std::string text = FitText(font, choice.label, r.w + kGapX - 2);
            const int tx = r.x + (r.w - TextWidth(font, text)) / 2;
            DrawText(window, tx + 1, r.y + r.h + 3, text, kLabelShadow);
            DrawText(window, tx, r.y + r.h + 2, text, kLabel);
        }
    }

    // The highlighted picture's caption, in the line under the pictures.
    if (m_highlight >= 0 && m_highlight < int(m_pictures.size())) {
        const FontSpec font = LabelFont();
        window.font = font;
        const std::string caption = FitText(font, m_pictures[size_t(m_highlight)].caption, f.w - 20);
        const int cx = f.x + (f.w - TextWidth(font, caption)) / 2;
        const int cy = f.y + m_layout.height + 6;
        DrawText(window, cx + 1, cy + 1, caption, kLabelShadow);
        DrawText(window, cx, cy, caption, kLabel);
    }

    for (const Button& b : m_buttons) {
        if (drawing.GetBrassButtonWidth(m_buttonSize) > 0) {
            drawing.DrawBrassButton(window, b.place.x, b.place.y, b.caption, m_buttonSize);
        } else {
            FillRect(window, b.place.x, b.place.y, b.place.w, b.place.h, kTitleBar);
            window.font = LabelFont();
            DrawText(window, b.place.x + 8, b.place.y + 6, b.caption, kWhite);
        }
        if (!b.enabled) BlendFill(window, b.place.x, b.place.y, b.place.w, b.place.h, kBlack, 140);
    }
}

// Clamps to a valid index but doesn't skip disabled pictures as Step does; Choose still refuses
// those.
void PictureWindow::Highlight(int k) {
    if (m_pictures.empty()) return;
    m_highlight = std::clamp(k, 0, int(m_pictures.size()) - 1);
}

// Walks round the pictures to the next enabled one. The double modulo is needed because % keeps
// the sign in C++: from 0 back in a list of 5, -1 becomes 4. The starting picture is tested last,
// so a sole enabled one finds itself. The loop doesn't run for an empty list, which avoids
// dividing by zero, and the result is then -1.
int PictureWindow::Step(int from, int direction) const {
    const int count = int(m_pictures.size());
    int k = from;
    for (int tries = 0; tries < count; ++tries) {
        k = ((k + direction) % count + count) % count;
        if (m_pictures[size_t(k)].enabled) return k;
    }
    return -1;
}

int PictureWindow::Choose(int k) const {
    if (k < 0 || k >= int(m_pictures.size()) || !m_pictures[size_t(k)].enabled) return 0;
    return k + 1;
}

// Pictures are tested before buttons, and a click on a disabled picture ends here with 0.
int PictureWindow::Press(int x, int y, bool leftButton) {
    if (!leftButton) return 0;
    for (size_t k = 0; k < m_pictures.size(); ++k)
        if (PlaceOf(int(k)).Contains(x, y)) return Choose(int(k));
    for (const Button& b : m_buttons)
        if (b.enabled && b.place.Contains(x, y)) return b.answer;
    return 0;
}

int PictureWindow::Key(int keyCode, bool) {
    switch (keyCode) {
        case TableKey::kLeft:
        case TableKey::kUp:
            // Without a highlight, going back starts from 0 and so tries the last picture first,
            // while going forward starts from -1 and tries the first.
            if (const int k = Step(m_highlight < 0 ? 0 : m_highlight, -1); k >= 0) m_highlight = k;
            return 0;
        case TableKey::kRight:
        case TableKey::kDown:
            if (const int k = Step(m_highlight < 0 ? -1 : m_highlight, 1); k >= 0) m_highlight = k;
            return 0;
        case TableKey::kEnter:
        case TableKey::kSpace:
            return Choose(m_highlight);
        case TableKey::kEscape:
            return kPictureCancel;
        default:
            break;
    }
    if (const int k = PictureForDigit(keyCode, int(m_pictures.size())); k >= 0) return Choose(k);
    // These letters belong to the button row, which the constructor builds only without the menu
    // look.
    if (!m_menuLook) {
        if (keyCode == 'B') return kPictureBrowse;
        if (keyCode == 'H') return kPictureHelp;
        if (keyCode == 'C') return kPictureCancel;
    }
    return 0;
}

bool PictureWindow::Hover(int x, int y) {
    // A repeated report of the same point is ignored, so a resting mouse doesn't take the
    // highlight back after the arrow keys moved it.
    if (x == m_lastX && y == m_lastY) return false;
    m_lastX = x;
    m_lastY = y;
    for (size_t k = 0; k < m_pictures.size(); ++k) {
        // Moves the highlight to disabled pictures too, and leaves it where it was when the
        // pointer is over none. True means that it changed.
        if (PlaceOf(int(k)).Contains(x, y) && int(k) != m_highlight) {
            m_highlight = int(k);
            return true;
        }
    }
    return false;
}

// The box points at the window rather than owning it, so the window must outlive the box.
ModalBox PictureWindowBox(PictureWindow& window) {
    ModalBox box;
    box.caption = window.Title();
    box.content = &window;
    box.cancelAnswer = kPictureCancel;
    return box;
}

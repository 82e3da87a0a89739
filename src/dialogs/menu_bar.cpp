/*
 * Holds, measures, paints and steers a menu bar whose open state is a path of indexes. m_open
 * names the top menu and then the item taken at each deeper level; m_hilite runs beside it with
 * the lit item of those levels, so the two must grow and shrink together while a menu is open.
 * Mouse and key handlers move along that path through OpenTop, OpenSub and Close and mark the bar
 * for redrawing, which the owner learns from TakeRedraw. Boxes are worked out afresh from the path
 * for painting and hit-testing alike, which keeps the two in step.
 */
#include "dialogs/menu_bar.h"

#include <algorithm>
#include <cstdlib>

#include "platform/media/draw.h"
#include "platform/media/text.h"

namespace {

constexpr Colour kBarBack = Rgb(246, 243, 236);
constexpr Colour kBarLine = Rgb(196, 188, 172);
constexpr Colour kPopupBack = Rgb(255, 255, 255);
constexpr Colour kPopupBorder = Rgb(150, 144, 132);
constexpr Colour kHilite = Rgb(52, 101, 164);
constexpr Colour kText = Rgb(20, 20, 20);
constexpr Colour kDisabledText = Rgb(160, 160, 160);
constexpr int kSeparatorHeight = 9;
// Captions start this far in whether or not an item is checked, so a tick does not shift the text.
constexpr int kCheckColumn = 24;

FontSpec MenuFont() {
    // 9 points at the standard 96 pixels per inch, as the system's menus.
    return FontSpec{"Microsoft Sans Serif", 9 * 90.0 / 96.0, false, false, false};
}

FontSpec SymbolFont() {
    return FontSpec{"DejaVu Sans", 9 * 90.0 / 96.0, false, false, false};
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// PopupBox adds these heights up and ItemBox steps by them, so both must take them from here. Of
// the 8 extra pixels, 4 lie above the text.
int ItemHeight(const MenuItem& item) {
    return item.IsSeparator() ? kSeparatorHeight : TextHeight(MenuFont()) + 8;
}

// The caption with its accelerator letter underlined.
void DrawCaption(Surface& s, int x, int y, const std::string& caption, Colour colour) {
    const FontSpec font = MenuFont();
    std::string text;
    int underlineFrom = -1, underlineTo = -1;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            if (caption[i + 1] == '&') {
                text += '&';
                ++i;
                continue;
            }
            // Both ends are measured before the letter joins the text. For "Sa&ve" the line runs
            // from the width of "Sa" to that of "Sav"; the next round appends the letter.
            underlineFrom = TextWidth(font, text);
            underlineTo = TextWidth(font, text + caption[i + 1]);
            continue;
        }
        text += caption[i];
    }
    s.font = font;
    DrawText(s, x, y, text, colour);
    if (underlineFrom >= 0) {
        const int baseline = y + TextHeight(font) - 2;
        DrawLine(s, x + underlineFrom, baseline, x + underlineTo, baseline, colour);
    }
}

}  // namespace

// A doubled ampersand stands for a real one and is skipped as a pair. In "R&&D &Log" the pair at 1
// and 2 is passed over, the ampersand at 5 is followed by L, and the answer is 'l'. Testing i + 1
// < size keeps an empty caption out without an unsigned subtraction.
char MenuItem::Accelerator() const {
    for (size_t i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&') continue;
        if (caption[i + 1] == '&') {
            ++i;
            continue;
        }
        return Lower(caption[i + 1]);
    }
    return 0;
}

// Gives the text as DrawCaption paints it, so widths measured from it fit: "R&&D &Log" becomes
// "R&D Log", and an ampersand at the very end is kept.
std::string MenuItem::Text() const {
    std::string text;
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) {
            if (caption[i + 1] == '&') text += '&', ++i;
            continue;
        }
        text += caption[i];
    }
    return text;
}

MenuBar::MenuBar() = default;

namespace {

// Searches depth first: an item, then what lies under it, then its next sibling, so the first
// match in that order wins when names repeat. The pointer leads into the vectors and lasts only
// until a list on the way to the item is resized.
MenuItem* FindIn(std::vector<MenuItem>& items, std::string_view name) {
    for (MenuItem& item : items) {
        if (item.command == name || item.caption == name || item.Text() == name) return &item;
        if (MenuItem* found = FindIn(item.items, name)) return found;
    }
    return nullptr;
}

}  // namespace

MenuItem* MenuBar::Find(std::string_view name) {
    return FindIn(menus, name);
}

int MenuBar::Height() const {
    return TextHeight(MenuFont()) + 8;
}

// Walks down the open path: m_open[0] picks the top menu, m_open[k] the item in the list at level
// k - 1. With m_open {1, 3}, level 0 is menus[1].items and level 1 is menus[1].items[3].items. The
// level must be below m_open.size().
std::vector<MenuItem>& MenuBar::ListAt(size_t level) {
    std::vector<MenuItem>* list = &menus[size_t(m_open[0])].items;
    for (size_t k = 1; k <= level; ++k)
        list = &(*list)[size_t(m_open[k])].items;
    return *list;
}

const std::vector<MenuItem>& MenuBar::ListAt(size_t level) const {
    return const_cast<MenuBar*>(this)->ListAt(level);
}

// Adds up the visible titles from the left. With text widths 30 and 40, the first box starts at 4
// and is 46 wide, the second starts at 50 and is 56 wide. A hidden title takes no room, and asking
// for one gives an empty box.
MenuBar::Box MenuBar::TitleBox(int menu) const {
    const FontSpec font = MenuFont();
    int x = 4;
    for (int i = 0; i < int(menus.size()); ++i) {
        if (!menus[size_t(i)].visible) continue;
        const int w = TextWidth(font, menus[size_t(i)].Text()) + 16;
        if (i == menu) return {x, 0, w, Height()};
        x += w;
    }
    return {};
}

MenuBar::Box MenuBar::PopupBox(size_t level) const {
    const FontSpec font = MenuFont();
    const std::vector<MenuItem>& list = ListAt(level);
    // The 4 is the two-pixel edge at top and bottom. A caption 50 wide needs 24 + 50 + 28 = 102,
    // and a shortcut 40 wide raises that to 174; the widest visible item decides, with 120 as the
    // least.
    int w = 120, h = 4;
    for (const MenuItem& item : list) {
        if (!item.visible) continue;
        int need = kCheckColumn + TextWidth(font, item.Text()) + 28;
        if (!item.shortcut.empty()) need += 32 + TextWidth(font, item.shortcut);
        w = std::max(w, need);
        h += ItemHeight(item);
    }
    Box box;
    if (level == 0) {
        if (m_popup) {
            box = {m_popupX, m_popupY, w, h};
        } else {
            const Box title = TitleBox(m_open[0]);
            box = {title.x, Height(), w, h};
        }
    } else {
        // A submenu needs its parent's box first, so this recurses down to level 0. Starting two
        // pixels above the parent item makes up for the edge, so the submenu's first row lines up
        // with that item.
        const Box parent = PopupBox(level - 1);
        const Box item = ItemBox(level - 1, m_open[level]);
        box = {parent.x + parent.w - 3, item.y - 2, w, h};
        if (m_windowWidth > 0 && box.x + box.w > m_windowWidth) box.x = std::max(0, parent.x - box.w + 3);
    }
    // What still sticks out is pushed back in. A list larger than the window is pinned at 0, so
    // its start stays in view.
    if (m_windowWidth > 0 && box.x + box.w > m_windowWidth) box.x = std::max(0, m_windowWidth - box.w);
    if (m_windowHeight > 0 && box.y + box.h > m_windowHeight) box.y = std::max(0, m_windowHeight - box.h);
    return box;
}

MenuBar::Box MenuBar::ItemBox(size_t level, int index) const {
    const Box popup = PopupBox(level);
    const std::vector<MenuItem>& list = ListAt(level);
    int y = popup.y + 2;
    for (int i = 0; i < int(list.size()); ++i) {
        const MenuItem& item = list[size_t(i)];
        if (!item.visible) continue;
        if (i == index) return {popup.x + 2, y, popup.w - 4, ItemHeight(item)};
        y += ItemHeight(item);
    }
    return {};
}

void MenuBar::Draw(Surface& window) const {
    // Stored before a box is asked for, because PopupBox uses the size as its limit. Until the
    // first drawing both are 0 and no limit applies.
    m_windowWidth = window.Width();
    m_windowHeight = window.Height();
    const int barHeight = Height();
    const FontSpec font = MenuFont();
    FillRect(window, 0, 0, window.Width(), barHeight, kBarBack);
    FillRect(window, 0, barHeight - 1, window.Width(), 1, kBarLine);
    const int openTop = m_open.empty() ? -1 : m_open[0];
    for (int i = 0; i < int(menus.size()); ++i) {
        const MenuItem& menu = menus[size_t(i)];
        if (!menu.visible) continue;
        const Box box = TitleBox(i);
        const bool hot = i == openTop || (m_open.empty() && i == m_hotTop);
        if (hot) FillRect(window, box.x, 1, box.w, barHeight - 3, kHilite);
        const Colour colour = hot ? kWhite : menu.enabled ? kText : kDisabledText;
        DrawCaption(window, box.x + 8, (barHeight - TextHeight(font)) / 2, menu.caption, colour);
    }

    // From the top menu downwards, so that a submenu is painted over the edge of its parent.
    for (size_t level = 0; level < m_open.size(); ++level) {
        const Box popup = PopupBox(level);
        BlendFill(window, popup.x + 3, popup.y + popup.h, popup.w, 3, kBlack, 60);
        BlendFill(window, popup.x + popup.w, popup.y + 3, 3, popup.h - 3, kBlack, 60);
        FillRect(window, popup.x, popup.y, popup.w, popup.h, kPopupBorder);
        FillRect(window, popup.x + 1, popup.y + 1, popup.w - 2, popup.h - 2, kPopupBack);
        const std::vector<MenuItem>& list = ListAt(level);
        for (int i = 0; i < int(list.size()); ++i) {
            const MenuItem& item = list[size_t(i)];
            if (!item.visible) continue;
            const Box box = ItemBox(level, i);
            if (item.IsSeparator()) {
                FillRect(window, box.x + 4, box.y + kSeparatorHeight / 2, box.w - 8, 1, kBarLine);
                continue;
            }
            const bool lit = m_hilite[level] == i;
            if (lit)
                FillRect(window, box.x, box.y, box.w, box.h, item.enabled ? kHilite : Rgb(225, 225, 225));
            const Colour colour = !item.enabled ? kDisabledText : lit ? kWhite : kText;
            const int ty = box.y + 4;
            if (item.checked) {
                window.font = SymbolFont();
                DrawText(window, box.x + 6, ty, "\u2713", colour);
            }
            DrawCaption(window, box.x + kCheckColumn, ty, item.caption, colour);
            if (!item.shortcut.empty()) {
                window.font = font;
                DrawText(window, box.x + box.w - 12 - TextWidth(font, item.shortcut), ty, item.shortcut,
                         colour);
            }
            if (item.HasSubmenu()) {
                window.font = SymbolFont();
                DrawText(window, box.x + box.w - 14, ty, "\u25B8", colour);
            }
        }
    }
}

int MenuBar::TitleAt(int x, int y) const {
    for (int i = 0; i < int(menus.size()); ++i)
        if (menus[size_t(i)].visible && TitleBox(i).Contains(x, y)) return i;
    return -1;
}

// Tries n places from the start, wrapping round both ends. Adding n is needed because % keeps the
// sign in C++: with four items, -1 becomes (-1 + 4) % 4 = 3, the last one. Disabled items can be
// lit; hidden ones and separators are passed over. The answer is -1 when nothing fits, as with an
// empty list.
int MenuBar::FirstSelectable(const std::vector<MenuItem>& list, int from, int step) const {
    const int n = int(list.size());
    for (int k = 0; k < n; ++k) {
        const int i = ((from + step * k) % n + n) % n;
        if (Selectable(list[size_t(i)])) return i;
    }
    return -1;
}

bool MenuBar::OpenPopup(std::string_view name, int x, int y) {
    for (int i = 0; i < int(menus.size()); ++i) {
        const MenuItem& menu = menus[size_t(i)];
        if (menu.visible || (menu.caption != name && menu.Text() != name)) continue;
        // OpenTop has to come first: it clears m_popup and sets m_hotTop, which are then set for a
        // pop-up, and its onOpen call may refill the items before the first one is measured.
        OpenTop(i, false);
        if (m_open.empty()) return false;
        m_popup = true;
        m_hotTop = -1;
        // The first item's middle under the point given.
        m_popupX = std::max(0, x - 8);
        m_popupY = std::max(0, y - 2 - ItemHeight(menu.items.empty() ? menu : menu.items[0]) / 2);
        // The press that opened the menu is still down over its first item.
        m_openedAt = {x, y};
        m_releaseGuard = true;
        Changed();
        return true;
    }
    return false;
}

void MenuBar::OpenTop(int menu, bool highlightFirst) {
    if (menu < 0 || menu >= int(menus.size())) return;
    m_popup = false;
    m_open.assign(1, menu);
    m_hotTop = menu;
    // The owner may refill the items here, so whether there is anything to show is tested
    // afterwards. It must not add or remove top-level menus, as the index is used again.
    if (onOpen) onOpen(menus[size_t(menu)]);
    if (!menus[size_t(menu)].enabled || menus[size_t(menu)].items.empty()) {
        // A disabled menu shows as lit but opens nothing.
        m_open.clear();
        Changed();
        return;
    }
    m_hilite.assign(1, highlightFirst ? FirstSelectable(ListAt(0), 0, 1) : -1);
    Changed();
}

// Opens below the deepest open list, so callers first drop the levels beyond the one holding the
// item. The parent reference is used again after onOpen: the callback may change that item's own
// list, but must not resize the list the item sits in.
void MenuBar::OpenSub(int item) {
    const size_t level = m_open.size() - 1;
    MenuItem& parent = ListAt(level)[size_t(item)];
    if (!parent.enabled || !parent.HasSubmenu()) return;
    if (onOpen) onOpen(parent);
    m_hilite[level] = item;
    m_open.push_back(item);
    m_hilite.push_back(FirstSelectable(parent.items, 0, 1));
    Changed();
}

void MenuBar::Close() {
    if (m_open.empty() && m_hotTop < 0) return;
    m_open.clear();
    m_hilite.clear();
    m_hotTop = -1;
    m_popup = false;
    m_pressedInMenu = false;
    Changed();
}

bool MenuBar::TakeRedraw() {
    const bool redraw = m_redraw;
    m_redraw = false;
    return redraw;
}

void MenuBar::Activate(size_t level, int index) {
    std::vector<MenuItem>& list = ListAt(level);
    if (index < 0 || index >= int(list.size())) return;
    MenuItem& item = list[size_t(index)];
    if (!item.enabled || !Selectable(item)) return;
    if (item.HasSubmenu()) {
        while (m_open.size() > level + 1) {
            m_open.pop_back();
            m_hilite.pop_back();
        }
        OpenSub(index);
        return;
    }
    // A copy, so the chosen item stays whole even if the owner rebuilds the menus inside
    // onCommand. Closing first lets the handler find the bar at rest.
    const MenuItem chosen = item;
    Close();
    if (onCommand) onCommand(chosen);
}

void MenuBar::MoveHighlight(int step) {
    const size_t level = m_open.size() - 1;
    const std::vector<MenuItem>& list = ListAt(level);
    // With nothing lit, going down starts at 0 and going up at the last item. Otherwise the start
    // may be -1 or one past the end, which FirstSelectable wraps.
    const int from = m_hilite[level] < 0 ? (step > 0 ? 0 : int(list.size()) - 1) : m_hilite[level] + step;
    m_hilite[level] = FirstSelectable(list, from, step);
    Changed();
}

bool MenuBar::MouseDown(int x, int y) {
    const int title = TitleAt(x, y);
    if (title >= 0) {
        if (!m_open.empty() && m_open[0] == title)
            Close();
        else
            OpenTop(title, false);
        return true;
    }
    if (m_open.empty()) {
        // The bar gives up the keyboard, yet the press is reported as not taken, so it can still
        // serve what lies below.
        if (m_hotTop >= 0) Close();
        return false;
    }
    // Deepest first, since a submenu lies over the edge of its parent. Testing before the
    // decrement lets the body run from size - 1 down to 0 with an unsigned counter.
    for (size_t level = m_open.size(); level-- > 0;) {
        if (PopupBox(level).Contains(x, y)) {
            m_pressedInMenu = true;
            return true;
        }
    }
    // A press anywhere else only closes the menus.
    Close();
    return true;
}

bool MenuBar::MouseMove(int x, int y) {
    if (m_open.empty()) return false;
    const int title = TitleAt(x, y);
    // With a menu open, sliding along the bar switches menus without a press. A pop-up's menu has
    // no title, so reaching a title leaves the pop-up for that menu.
    if (title >= 0 && title != m_open[0]) {
        OpenTop(title, false);
        return true;
    }
    for (size_t level = m_open.size(); level-- > 0;) {
        if (!PopupBox(level).Contains(x, y)) continue;
        const std::vector<MenuItem>& list = ListAt(level);
        for (int i = 0; i < int(list.size()); ++i) {
            if (!Selectable(list[size_t(i)]) || !ItemBox(level, i).Contains(x, y)) continue;
            // Moving onto another item of a lower level closes the submenus above it.
            while (m_open.size() > level + 1) {
                m_open.pop_back();
                m_hilite.pop_back();
                Changed();
            }
            if (m_hilite[level] != i) {
                m_hilite[level] = i;
                Changed();
                if (list[size_t(i)].HasSubmenu() && list[size_t(i)].enabled) OpenSub(i);
            }
            return true;
        }
        return true;
    }
    return true;
}

bool MenuBar::MouseUp(int x, int y) {
    if (m_open.empty()) return false;
    const bool pressed = m_pressedInMenu;
    m_pressedInMenu = false;
    // The release of the press that opened a pop-up, where it was pressed, leaves the menu open;
    // dragging to an item and letting go there still chooses it.
    const bool guarded = m_releaseGuard && !pressed;
    m_releaseGuard = false;
    // Opened at (100, 80), a release at (104, 77) is within 4 pixels both ways and is ignored; one
    // at (105, 80) goes on to the items.
    if (guarded && std::abs(x - m_openedAt.first) <= kReleaseSlack &&
        std::abs(y - m_openedAt.second) <= kReleaseSlack)
        return true;
    for (size_t level = m_open.size(); level-- > 0;) {
        if (!PopupBox(level).Contains(x, y)) continue;
        const std::vector<MenuItem>& list = ListAt(level);
        for (int i = 0; i < int(list.size()); ++i) {
            if (Selectable(list[size_t(i)]) && ItemBox(level, i).Contains(x, y)) {
                Activate(level, i);
                return true;
            }
        }
        return true;
    }
    // Off the lists, a release is taken only if its press began in one, or if it lands on a title,
    // as after the click that opened a menu.
    return pressed || TitleAt(x, y) >= 0;
}

bool MenuBar::AltAlone() {
    if (IsActive()) {
        Close();
        return true;
    }
    for (int i = 0; i < int(menus.size()); ++i) {
        if (menus[size_t(i)].visible) {
            m_hotTop = i;
            Changed();
            return true;
        }
    }
    return false;
}

bool MenuBar::AltLetter(char letter) {
    letter = Lower(letter);
    for (int i = 0; i < int(menus.size()); ++i) {
        const MenuItem& menu = menus[size_t(i)];
        if (menu.visible && menu.Accelerator() == letter) {
            OpenTop(i, true);
            return true;
        }
    }
    return false;
}

bool MenuBar::Letter(char letter) {
    if (!IsActive()) return false;
    letter = Lower(letter);
    if (m_open.empty()) return AltLetter(letter);
    const size_t level = m_open.size() - 1;
    const std::vector<MenuItem>& list = ListAt(level);
    std::vector<int> matches;
    for (int i = 0; i < int(list.size()); ++i)
        if (Selectable(list[size_t(i)]) && list[size_t(i)].Accelerator() == letter) matches.push_back(i);
    if (matches.size() == 1) {
        Activate(level, matches[0]);
    } else if (!matches.empty()) {
        // Several items share the letter: each press lights the next of them.
        const auto next = std::upper_bound(matches.begin(), matches.end(), m_hilite[level]);
        m_hilite[level] = next == matches.end() ? matches.front() : *next;
        Changed();
    }
    return true;
}

bool MenuBar::Key(MenuKey key) {
    if (!IsActive()) return false;
    const int visibleCount = int(menus.size());
    auto neighbourTop = [&](int from, int step) {
        // Hidden menus are counted as steps and then skipped. Going the full count lets a lone
        // visible menu be its own neighbour. With three menus, from 0 with step -1, k = 1 gives
        // (-1 + 3) % 3 = 2.
        for (int k = 1; k <= visibleCount; ++k) {
            const int i = ((from + step * k) % visibleCount + visibleCount) % visibleCount;
            if (menus[size_t(i)].visible) return i;
        }
        return from;
    };
    if (m_open.empty()) {
        switch (key) {
            case MenuKey::Left:
                m_hotTop = neighbourTop(m_hotTop, -1);
                break;
            case MenuKey::Right:
                m_hotTop = neighbourTop(m_hotTop, 1);
                break;
            case MenuKey::Down:
            case MenuKey::Enter:
                OpenTop(m_hotTop, true);
                break;
            case MenuKey::Escape:
                Close();
                break;
            default:
                break;
        }
        Changed();
        return true;
    }
    const size_t level = m_open.size() - 1;
    switch (key) {
        case MenuKey::Up:
            MoveHighlight(-1);
            break;
        case MenuKey::Down:
            MoveHighlight(1);
            break;
        case MenuKey::Home:
            // With no highlight, MoveHighlight starts from the end of the list that its step comes
            // from.
            m_hilite[level] = -1;
            MoveHighlight(1);
            break;
        case MenuKey::End:
            m_hilite[level] = -1;
            MoveHighlight(-1);
            break;
        case MenuKey::Right: {
            const int lit = m_hilite[level];
            const std::vector<MenuItem>& list = ListAt(level);
            if (lit >= 0 && list[size_t(lit)].HasSubmenu() && list[size_t(lit)].enabled)
                OpenSub(lit);
            else if (!m_popup)
                OpenTop(neighbourTop(m_open[0], 1), true);
            break;
        }
        case MenuKey::Left:
            if (level > 0) {
                m_open.pop_back();
                m_hilite.pop_back();
                Changed();
            } else if (!m_popup) {
                OpenTop(neighbourTop(m_open[0], -1), true);
            }
            break;
        case MenuKey::Enter:
            if (m_hilite[level] >= 0) Activate(level, m_hilite[level]);
            break;
        case MenuKey::Escape:
            // Escape goes back one step at a time: a submenu to its parent, a drop-down to its
            // title with the keyboard still on the bar. A pop-up has no title to return to and
            // closes.
            if (level > 0) {
                m_open.pop_back();
                m_hilite.pop_back();
            } else if (m_popup) {
                Close();
            } else {
                m_hotTop = m_open[0];
                m_open.clear();
                m_hilite.clear();
            }
            Changed();
            break;
    }
    return true;
}

namespace {

MenuItem* FindShortcut(std::vector<MenuItem>& items, std::string_view shortcut) {
    for (MenuItem& item : items) {
        if (!item.shortcut.empty() && item.shortcut == shortcut) return &item;
        if (MenuItem* found = FindShortcut(item.items, shortcut)) return found;
    }
    return nullptr;
}

}  // namespace

bool MenuBar::RunShortcut(std::string_view shortcut) {
    for (MenuItem& menu : menus) {
        // An item's enabled state may have changed since its menu was last shown, so the owner
        // refreshes each menu before it is searched, though nothing opens.
        if (onOpen) onOpen(menu);
        MenuItem* item = FindShortcut(menu.items, shortcut);
        if (!item) continue;
        // The first match settles it: when it cannot run, later menus are not searched.
        if (!menu.enabled || !item->enabled || !item->visible) return false;
        const MenuItem chosen = *item;
        Close();
        if (onCommand) onCommand(chosen);
        return true;
    }
    return false;
}

/*
 * Runs one dialog of options inside a ModalBox, from item strings that Rebuild reads out of
 * Options. Layout works out the places and the open list's rotation; Draw and the pointer tests
 * use those numbers, so it has to run before them. Activate and PickRow change an option's choice
 * and then call ChangedItem: "Game Rules" writes the change to Options at once and rebuilds, while
 * other dialogs keep it in m_items until RunOptionsWindow applies it on OK. m_focus and m_dropItem
 * carry the state between calls, and an open list takes presses, keys and hovering before the
 * rest.
 */
#include "dialogs/options_window.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "dialogs/option_items.h"
#include "game/host.h"
#include "game/options.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

using namespace dialog_look;

constexpr Colour kPlainText = Rgb(20, 20, 20);
constexpr int kItemSize = 9;
constexpr int kButtonSize = 5;
constexpr int kLeft = 16;
constexpr int kFirstItemTop = 44;
constexpr int kDropArrow = 54;
constexpr std::string_view kPresetMark = "Preset:";

// "Name - description": the name.
std::string PresetName(std::string_view entry) {
    if (entry.substr(0, kPresetMark.size()) == kPresetMark) entry.remove_prefix(kPresetMark.size());
    // The cut is at the first " - ", so "Preset:Easy - No limits" gives "Easy" and a name must not
    // contain that sequence itself. Without one, find returns npos and substr keeps the whole
    // text.
    const size_t dash = entry.find(" - ");
    return std::string(entry.substr(0, dash));
}

// Without the brass pictures the window still works, in plain buttons.
void DrawButton(Surface& window, const DrawingToolkit& drawing, int x, int y, int w, int h,
                const std::string& text, int size, int symbol, bool focused, bool brass) {
    if (brass) {
        drawing.DrawBrassButton(window, x, y, text, size, symbol, focused);
        return;
    }
    FillRect(window, x, y, w, h, focused ? kWhite : kPlainButton);
    window.font = RowFont();
    const std::string shown = !text.empty() && text[0] == '^' ? text.substr(1) : text;
    DrawText(window, x + 8, y + 4, shown, kPlainText);
}

}  // namespace

OptionsWindow::OptionsWindow(Options& options, std::string definition,
                             std::function<bool(const std::string& command)> commandBuilt)
    : m_options(options), m_definition(std::move(definition)), m_commandBuilt(std::move(commandBuilt)) {
    m_box.caption = DefinitionTitle(m_definition);
    // The box keeps this object's address, so the window has to stay where it was built for as
    // long as the box is used. Rebuild comes last, as it needs the definition, the store and
    // m_commandBuilt.
    m_box.content = this;
    m_box.defaultAnswer = kAnswerOk;
    m_box.cancelAnswer = kAnswerCancel;
    Rebuild();
}

void OptionsWindow::Rebuild() {
    // Everything in m_items is replaced from the store, so an edit not yet applied is lost here;
    // ChangedItem therefore applies before it rebuilds.
    m_items = BuildDialogItems(m_definition, m_options);
    if (!m_commandBuilt) return;
    // A preset line has the form of a command but is exempt: a "^" put in front would also stop
    // IsPresetItem from recognising it.
    for (size_t k = 0; k < m_items.size(); ++k)
        if (KindOfItem(m_items[k]) == ItemKind::Command && !IsPresetItem(int(k)) &&
            !m_commandBuilt(ShownLabel(m_items[k])))
            m_items[k] = DisabledItem(m_items[k]);
}

void OptionsWindow::Apply() {
    ApplyDialogItems(m_items, m_options);
}

bool OptionsWindow::IsPresetItem(int k) const {
    return k >= 0 && k < int(m_items.size()) && m_items[size_t(k)].rfind(kPresetMark, 0) == 0;
}

bool OptionsWindow::OpensDropDown(int k) const {
    if (k < 0 || k >= int(m_items.size()) || IsItemDisabled(m_items[size_t(k)])) return false;
    return KindOfItem(m_items[size_t(k)]) == ItemKind::Option || IsPresetItem(k);
}

void OptionsWindow::ChangedItem() {
    m_changed = true;
    if (m_definition != "Game Rules") return;
    // The order matters: Apply puts the new choice in the store, UpdateGameVarButton(false)
    // follows, and Rebuild reads the result back. Rebuilding first would bring the old choice
    // back.
    Apply();
    m_options.UpdateGameVarButton(false);
    Rebuild();
}

void OptionsWindow::MoveFocus(bool down) {
    // The ring: items 0..n-1, OK, Cancel, Help (when there is help to open), item 0 again.
    std::vector<int> ring;
    for (int k = 0; k < int(m_items.size()); ++k)
        ring.push_back(k);
    ring.push_back(kFocusOk);
    ring.push_back(kFocusCancel);
    if (runCommand) ring.push_back(kFocusHelp);
    auto at = std::find(ring.begin(), ring.end(), m_focus);
    const int index = at == ring.end() ? 0 : int(at - ring.begin());
    const int size = int(ring.size());
    // Going back adds size - 1 instead of subtracting 1, which keeps the sum from turning
    // negative. With three items and Help the ring has six places, and up from item 0 gives (0 +
    // 5) % 6 = 5, Help.
    m_focus = ring[size_t((index + (down ? 1 : size - 1)) % size)];
}

int OptionsWindow::Activate(int k, bool forward) {
    if (k < 0 || k >= int(m_items.size())) return 0;
    // A copy, not a reference, because ChangedItem and Rebuild may replace m_items, and the text
    // case compares the old item with the new one.
    const std::string item = m_items[size_t(k)];
    if (IsItemDisabled(item)) return 0;
    if (RefusedInTutorial(k)) return 0;
    switch (KindOfItem(item)) {
        case ItemKind::Option: {
            const int next = NextChoice(item, forward);
            // NextChoice answers the current index when no other choice can be taken; leaving here
            // keeps m_changed from being set for nothing.
            if (next == GetChoiceIndex(item)) return 0;
            m_items[size_t(k)] = SetChoice(item, next);
            ChangedItem();
            return 0;
        }
        case ItemKind::Text: {
            if (!askText) return 0;
            // A text item's index is minus its value count, so a last field of "-2" asks for 2 new
            // values.
            const int count = -GetChoiceIndex(item);
            const std::string label = ShownLabel(item);
            const std::string prompt = "Please enter " + std::to_string(count) + " new value" +
                                       (count == 1 ? "" : "s") + " for the option \"" + label +
                                       "\" in the space below";
            const std::optional<std::string> answer =
                askText(prompt, m_box.caption, GetChoice(item, -2, true));
            if (!answer || answer->empty()) return 0;
            m_items[size_t(k)] = ReplaceTextValues(item, *answer);
            if (m_items[size_t(k)] != item) ChangedItem();
            return 0;
        }
        case ItemKind::Command:
            if (IsPresetItem(k)) {
                m_options.UpdateGameVarButton(true);
                Rebuild();
                m_changed = true;
                return 0;
            }
            if (!runCommand) return 0;
            // A false result closes the dialog as OK does, so RunOptionsWindow still applies
            // pending changes.
            if (!runCommand(ShownLabel(item))) return kAnswerOk;
            // What the command changed shows at once in a dialog whose changes are live.
            if (m_definition == "Game Rules") Rebuild();
            return 0;
        case ItemKind::Empty:
            return 0;
    }
    return 0;
}

bool OptionsWindow::RefusedInTutorial(int k) {
    if (ShownLabel(m_items[size_t(k)]).find("Allow practice options?") == std::string::npos) return false;
    if (!tutorialRunning || !tutorialRunning()) return false;
    if (showMessage) showMessage("Sorry, but practice options cannot be enabled during the tutorial.");
    return true;
}

void OptionsWindow::OpenDropDown(int k) {
    if (!OpensDropDown(k) || RefusedInTutorial(k)) return;
    m_focus = k;
    m_dropItem = k;
    m_dropRows.clear();
    m_dropHover = 0;
    if (IsPresetItem(k)) {
        const std::string current = PresetName(m_items[size_t(k)]);
        for (const std::string& name : SplitItem(m_options.GetPresetNames(true))) {
            if (name.empty()) continue;
            const std::string desc = m_options.GetPresetDesc(name);
            // Taken before the row is added, the size is that row's own index. A current preset
            // that is not listed leaves row 0 marked.
            if (name == current) m_dropHover = int(m_dropRows.size());
            m_dropRows.push_back(desc.empty() ? name : name + " - " + desc);
        }
    } else {
        m_dropRows = ChoiceDisplays(m_items[size_t(k)]);
        m_dropHover = std::max(GetChoiceIndex(m_items[size_t(k)]) - 1, 0);
    }
    // A list with no rows counts as closed, which lets Key take remainders by the row count
    // without dividing by zero.
    if (m_dropRows.empty()) m_dropItem = -1;
}

void OptionsWindow::PickRow(int row) {
    const int k = m_dropItem;
    // Closed before any test, so that picking a disabled row or the current one also ends the
    // list.
    m_dropItem = -1;
    if (k < 0 || row < 0 || row >= int(m_dropRows.size())) return;
    const std::string& entry = m_dropRows[size_t(row)];
    if (!entry.empty() && entry[0] == '^') return;
    if (IsPresetItem(k)) {
        m_options.SetGameToPreset(PresetName(entry));
        m_options.UpdateGameVarButton(false);
        Rebuild();
        m_changed = true;
        return;
    }
    // Rows count from 0 and choices from 1, so row 1 is choice 2. Picking the current one changes
    // nothing and leaves m_changed alone.
    if (row + 1 == GetChoiceIndex(m_items[size_t(k)])) return;
    m_items[size_t(k)] = SetChoice(m_items[size_t(k)], row + 1);
    ChangedItem();
}

bool OptionsWindow::InTitleBand(int x, int y) const {
    // While a list is open the band does not count, so a press there can still pick a row or close
    // the list.
    return x >= m_frame.x && x < m_frame.x + m_frame.w && y >= m_frame.y &&
           y < m_frame.y + TextHeight(TitleFont()) + 14 && m_dropItem < 0;
}

void OptionsWindow::DragBy(int dx, int dy) {
    m_dragX += dx;
    m_dragY += dy;
}

void OptionsWindow::Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) {
    m_brass = drawing.GetBrassButtonWidth(kItemSize) > 0 && drawing.GetBrassButtonWidth(kButtonSize) > 0;
    const int itemW = m_brass ? drawing.GetBrassButtonWidth(kItemSize) : 280;
    const int itemH = m_brass ? drawing.GetBrassButtonHeight(kItemSize) : 26;
    const int buttonW = m_brass ? drawing.GetBrassButtonWidth(kButtonSize) : 80;
    const int buttonH = m_brass ? drawing.GetBrassButtonHeight(kButtonSize) : 26;

    m_itemPlaces.assign(m_items.size(), Place{});
    // Places are measured from the frame's corner and shifted later, since the frame's height, and
    // so its position, depends on the last item. With plain buttons the second item starts at 44 +
    // 26 + 2 = 72, or at 80 with a gap mark, which adds 26 / 3 = 8.
    int top = kFirstItemTop;
    for (size_t k = 0; k < m_items.size(); ++k) {
        if (k > 0) top += itemH + 2 + (HasSeparator(m_items[k]) ? itemH / 3 : 0);
        m_itemPlaces[k] = Place{kLeft, top, itemW, itemH};
    }
    const int buttonsTop = m_items.empty() ? kFirstItemTop : top + itemH * 3 / 2;
    m_frame.w = std::max(itemW, 3 * buttonW + 16) + 2 * kLeft;
    m_frame.h = buttonsTop + buttonH + 15;
    // Dragged or not, the title band stays inside the window, where it can be taken again.
    m_frame.x = std::clamp((windowWidth - m_frame.w) / 2 + m_dragX, std::min(0, windowWidth - m_frame.w),
                           std::max(0, windowWidth - m_frame.w));
    m_frame.y = std::clamp((windowHeight - m_frame.h) / 2 + m_dragY, 0, std::max(0, windowHeight - 30));
    for (Place& place : m_itemPlaces) {
        place.x += m_frame.x;
        place.y += m_frame.y;
    }
    m_ok = Place{m_frame.x + kLeft, m_frame.y + buttonsTop, buttonW, buttonH};
    m_help = Place{m_frame.x + m_frame.w - kLeft - buttonW, m_ok.y, buttonW, buttonH};
    // Centres Cancel between OK and Help: with plain buttons in a 312-pixel frame at x 0, OK ends
    // at 96 and Help begins at 216, so Cancel starts at (96 + 216 - 80) / 2 = 116. Without Help it
    // takes that place, which is why m_help is set before and cleared after.
    const int cancelLeft = runCommand ? (m_ok.x + m_ok.w + m_help.x - buttonW) / 2 : m_help.x;
    m_cancel = Place{cancelLeft, m_ok.y, buttonW, buttonH};
    if (!runCommand) m_help = Place{};

    // The list lies over its item with the current entry on the item, kept inside the window.
    if (m_dropItem >= 0 && m_dropItem < int(m_itemPlaces.size())) {
        int widest = 0;
        for (const std::string& row : m_dropRows)
            widest = std::max(widest, TextWidth(RowFont(), row));
        m_rowSize = m_brass ? drawing.CalcSmallBrassButtonConst(widest + 24) : kItemSize;
        const int rowW = m_brass ? drawing.GetBrassButtonWidth(m_rowSize) : std::max(widest + 24, 120);
        m_rowHeight = m_brass ? drawing.GetBrassButtonHeight(m_rowSize) : 24;
        const Place& item = m_itemPlaces[size_t(m_dropItem)];
        const int current = IsPresetItem(m_dropItem)
                                ? m_dropHover
                                : std::max(GetChoiceIndex(m_items[size_t(m_dropItem)]) - 1, 0);
        m_drop.w = rowW;
        m_drop.h = m_rowHeight * int(m_dropRows.size());
        m_drop.x = std::max(0, item.x + item.w - rowW);
        // A list that would leave the window moves by whole rows, and its rows turn round by as
        // many, so the current entry still lies over the item.
        const int natural = item.y - m_rowHeight * current;
        // Take an item at y 440 in a 480-pixel window, with five rows of 24 and the first one
        // current: the list would end at 560. Four moves bring its top to 344 and its end to 464,
        // and the rotation becomes -4. The item now lies under slot 4, where EntryInSlot gives (4
        // - 4) % 5 = 0, the current entry.
        int moved = 0;
        while (natural - moved * m_rowHeight + m_drop.h > windowHeight && natural - moved * m_rowHeight > 0)
            ++moved;
        // Also takes back a step of the loop above that went past the top, so a list taller than
        // the window keeps its top visible and runs out below.
        while (natural - moved * m_rowHeight < 0)
            --moved;
        m_drop.y = natural - moved * m_rowHeight;
        m_dropRotation = -moved;
    }
}

void OptionsWindow::Draw(Surface& window, const DrawingToolkit& drawing) const {
    const Place& f = m_frame;
    DrawWindowFrame(window, drawing, f.x, f.y, f.w, f.h, m_box.caption);

    for (size_t k = 0; k < m_items.size() && k < m_itemPlaces.size(); ++k) {
        const Place& p = m_itemPlaces[k];
        const std::string text = (IsItemDisabled(m_items[k]) ? "^" : "") + GetOptionString(m_items[k]);
        const int symbol = OpensDropDown(int(k)) ? kDropArrow : IconOf(m_items[k]);
        DrawButton(window, drawing, p.x, p.y, p.w, p.h, text, kItemSize, symbol, m_focus == int(k), m_brass);
    }
    DrawButton(window, drawing, m_ok.x, m_ok.y, m_ok.w, m_ok.h, "OK", kButtonSize, kNoIcon,
               m_focus == kFocusOk, m_brass);
    DrawButton(window, drawing, m_cancel.x, m_cancel.y, m_cancel.w, m_cancel.h,
               backButton ? "&Back" : "&Cancel", kButtonSize, kNoIcon, m_focus == kFocusCancel, m_brass);
    if (runCommand)
        DrawButton(window, drawing, m_help.x, m_help.y, m_help.w, m_help.h, "&Help", kButtonSize, kNoIcon,
                   m_focus == kFocusHelp, m_brass);

    if (m_dropItem < 0) return;
    // The window darkens behind an open list so the rows read as the only thing to pick.
    BlendFill(window, f.x, f.y, f.w, f.h, kBlack, 128);
    // Drawn again over the darkening, so the item the list belongs to stays bright where the rows
    // do not cover it.
    const Place& item = m_itemPlaces[size_t(m_dropItem)];
    DrawButton(window, drawing, item.x, item.y, item.w, item.h, GetOptionString(m_items[size_t(m_dropItem)]),
               kItemSize, kDropArrow, true, m_brass);
    for (int slot = 0; slot < int(m_dropRows.size()); ++slot) {
        const int row = EntryInSlot(slot);
        const int ry = m_drop.y + slot * m_rowHeight;
        DrawButton(window, drawing, m_drop.x, ry, m_drop.w, m_rowHeight, m_dropRows[size_t(row)], m_rowSize,
                   kNoIcon, row == m_dropHover, m_brass);
    }
}

int OptionsWindow::ButtonAt(int x, int y) const {
    for (size_t k = 0; k < m_itemPlaces.size(); ++k)
        if (m_itemPlaces[k].Contains(x, y)) return int(k);
    if (m_ok.Contains(x, y)) return kFocusOk;
    if (m_cancel.Contains(x, y)) return kFocusCancel;
    if (runCommand && m_help.Contains(x, y)) return kFocusHelp;
    return kNowhere;
}

int OptionsWindow::RowAt(int x, int y) const {
    if (m_dropItem < 0 || !m_drop.Contains(x, y) || m_rowHeight <= 0) return -1;
    return EntryInSlot(std::min((y - m_drop.y) / m_rowHeight, int(m_dropRows.size()) - 1));
}

int OptionsWindow::EntryInSlot(int slot) const {
    const int rows = std::max(int(m_dropRows.size()), 1);
    // The remainder keeps the sign of its left side in C++, so rows is added before a second one:
    // slot 0 with rotation -4 and five rows gives -4, then 1.
    return ((slot + m_dropRotation) % rows + rows) % rows;
}

int OptionsWindow::Press(int x, int y, bool leftButton) {
    if (m_dropItem >= 0) {
        // Anything but a row only closes the list.
        const int row = RowAt(x, y);
        if (row >= 0 && leftButton)
            PickRow(row);
        else if (row < 0)
            m_dropItem = -1;
        return 0;
    }
    const int target = ButtonAt(x, y);
    if (target == kNowhere) return 0;
    m_focus = target;
    if (!leftButton) {
        OpenDropDown(target);
        return 0;
    }
    if (target == kFocusOk) return kAnswerOk;
    if (target == kFocusCancel) return kAnswerCancel;
    if (target == kFocusHelp) {
        // Called without a test because ButtonAt answers kFocusHelp only when runCommand is set.
        runCommand("Help");
        return 0;
    }
    return Activate(target, true);
}

int OptionsWindow::Key(int keyCode, bool shift) {
    (void)shift;
    if (m_dropItem >= 0) {
        const int rows = int(m_dropRows.size());
        switch (keyCode) {
            case TableKey::kEscape:
                m_dropItem = -1;
                break;
            case TableKey::kEnter:
                PickRow(m_dropHover);
                break;
            case TableKey::kLeft:
            case TableKey::kUp:
                m_dropHover = (m_dropHover + rows - 1) % rows;
                break;
            case TableKey::kRight:
            case TableKey::kDown:
                m_dropHover = (m_dropHover + 1) % rows;
                break;
            default:
                break;
        }
        return 0;
    }
    switch (keyCode) {
        case TableKey::kEscape:
            return kAnswerCancel;
        case TableKey::kEnter:
            if (m_focus == kFocusOk) return kAnswerOk;
            if (m_focus == kFocusCancel) return kAnswerCancel;
            if (m_focus == kFocusHelp) {
                if (runCommand) runCommand("Help");
                return 0;
            }
            return Activate(m_focus, true);
        case 'H':
            if (runCommand) runCommand("Help");
            return 0;
        case TableKey::kLeft:
        case TableKey::kRight:
            return m_focus >= 0 ? Activate(m_focus, keyCode == TableKey::kRight) : 0;
        case TableKey::kUp:
        case TableKey::kDown:
            MoveFocus(keyCode == TableKey::kDown);
            return 0;
        case TableKey::kSpace:
            OpenDropDown(m_focus);
            return 0;
        default:
            return 0;
    }
}

bool OptionsWindow::Hover(int x, int y) {
    if (m_dropItem >= 0) {
        const int row = RowAt(x, y);
        // Leaving the rows keeps the last one marked, so Enter still has a row to pick.
        if (row < 0 || row == m_dropHover) return false;
        m_dropHover = row;
        return true;
    }
    const int target = ButtonAt(x, y);
    if (target == kNowhere || target == m_focus) return false;
    // The pointer moves the same focus as the keys, so Enter acts on whatever was pointed at last.
    m_focus = target;
    return true;
}

bool RunOptionsWindow(OptionsWindow& window, const std::function<int(ModalBox&)>& runModal) {
    // Any answer but OK drops the edits still held in m_items; "Game Rules" has already written
    // its own through ChangedItem, and the store is left as it stands.
    if (runModal(window.Box()) != kAnswerOk) return false;
    // Untouched items are not written back: a command such as a reset may have changed the
    // store beneath them.
    if (window.Changed()) window.Apply();
    return true;
}

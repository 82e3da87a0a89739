/*
 * Drives a modal window that lists what a SkinShelf holds and turns clicks and keys into applying,
 * deleting, installing and exporting. Refill reads the shelf again and picks a row, and
 * ShowSelected then loads that row's description and preview; the actions that change the shelf
 * end in a Refill, because m_items, m_ticked and m_selected have to match each other. Layout must
 * run before Draw, Press and Hover, since it sets the rectangles they share. Press and Key answer
 * 0 to stay open, and RunPluginManager loops until it gets another answer.
 */
#include "skins/plugin_manager.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "game/host.h"
#include "platform/media/draw.h"
#include "platform/media/picture_file.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"
#include "view/game_files.h"
#include "view/table_input.h"

namespace {

using namespace dialog_look;

constexpr Colour kListBack = Rgb(250, 246, 232);
constexpr Colour kListText = Rgb(24, 24, 24);
constexpr Colour kChosenRow = Rgb(200, 160, 60);
constexpr Colour kAuthorGreen = Rgb(0, 110, 30);
constexpr int kSmallButton = 5;
constexpr int kExportButton = 10;
constexpr int kPanelW = 400, kPanelH = 300;
constexpr int kStripW = 380, kStripH = 28;
constexpr int kRowH = 18;
constexpr int kNoIcon = -2;

// Indexed by the Button enum, so the order here must stay that of the enum.
const char* const kButtonCaptions[] = {"&Close", "&Browse", "&Apply", "&Delete", "Export"};

FontSpec Font(double size, bool bold) {
    return FontSpec{"Arial", size, bold, false, false};
}

const char* TabWord(ShelfTab tab) {
    switch (tab) {
        case ShelfTab::Plugins:
            return "plugin";
        case ShelfTab::Skins:
            return "skin";
        case ShelfTab::Music:
            return "music";
    }
    return "plugin";
}

// Lines of at most `width` pixels, broken between words.
std::vector<std::string> Wrapped(const FontSpec& font, const std::string& text, int width) {
    // Words are added to the line while they fit. A single word wider than `width` is not split:
    // it stands alone on a line that is too long.
    std::vector<std::string> lines;
    std::string line, word;
    const auto flushWord = [&]() {
        // Several blanks in a row give empty words, which are dropped here, so they count as one
        // blank.
        if (word.empty()) return;
        const std::string tried = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextWidth(font, tried) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = tried;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '\n') {
            flushWord();
            // A line break ends the line even when it is empty, so two breaks in a row leave a
            // blank line in the result.
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            }
        } else {
            word += c;
        }
    }
    // The last word has no blank after it to flush it.
    flushWord();
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

// The folders must exist before Refill lists them. Status texts from the shelf land in m_status,
// which Draw shows in place of the description until the shelf sends an empty text.
PluginManager::PluginManager(SkinShelf& shelf, GameFiles& files) : m_shelf(shelf), m_files(files) {
    m_box.caption = "Plugin Manager";
    m_box.content = this;
    // Both answers are non-zero, as RunPluginManager would open the window again on 0.
    m_box.defaultAnswer = m_box.cancelAnswer = kPluginManagerClosed;
    m_shelf.MakeFolders();
    // The files count from 1 and the array from 0; Draw picks the strip with int(m_tab).
    for (int t = 0; t < 3; ++t)
        m_files.SafeFindLoadPicture(m_tabStrip[t], "Images/frmPluginsTab" + std::to_string(t + 1) + ".gif",
                                    false);
    m_files.SafeFindLoadPicture(m_back, "Images/frmTabbedDialogBack.jpg", false);
    m_files.SafeFindLoadPicture(m_empty, "Images/frmEmptyPlugin.gif", false);
    m_shelf.status = [this](const std::string& text) { m_status = text; };
    Refill();
}

// Goes back to the top row, since the new tab's list may be shorter than the old scroll position.
void PluginManager::ChooseTab(ShelfTab tab) {
    if (tab == m_tab) return;
    m_tab = tab;
    m_firstRow = 0;
    Refill();
}

// Selects `keep` when it is still in the list, else the first row, or -1 for an empty list. With
// the items A, B and C, keeping "B" gives row 1; once B is deleted the same call gives row 0.
// Without a `keep`, the skins tab starts on the skin in force. The scroll position is not touched
// here; Layout corrects it through Select.
void PluginManager::Refill(const std::string& keep) {
    m_items = m_shelf.Names(m_tab);
    m_ticked.assign(m_items.size(), false);
    for (size_t i = 0; i < m_items.size(); ++i)
        m_ticked[i] = m_shelf.IsInstalled(m_tab, m_items[i]);
    std::string wanted = keep;
    if (wanted.empty() && m_tab == ShelfTab::Skins) wanted = m_shelf.CurrentSkin();
    m_selected = m_items.empty() ? -1 : 0;
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i] == wanted) m_selected = int(i);
    if (m_tab == ShelfTab::Skins) {
        // On the skins tab the tick says which skin is in force.
        for (size_t i = 0; i < m_items.size(); ++i)
            m_ticked[i] = m_items[i] == m_shelf.CurrentSkin();
    }
    ShowSelected();
}

// An index outside the list is ignored, which lets Key pass the row before the first or after the
// last. The list scrolls just far enough to show the row: with 8 visible rows and m_firstRow 0,
// choosing row 8 makes m_firstRow 8 - 8 + 1 = 1.
void PluginManager::Select(int index) {
    if (index < 0 || index >= int(m_items.size())) return;
    m_selected = index;
    const int visible = VisibleRows();
    if (m_selected < m_firstRow) m_firstRow = m_selected;
    if (visible > 0 && m_selected >= m_firstRow + visible) m_firstRow = m_selected - visible + 1;
    ShowSelected();
}

bool PluginManager::IsTicked(int index) const {
    return index >= 0 && index < int(m_ticked.size()) && m_ticked[size_t(index)];
}

// The old description and preview are dropped first, so nothing of the previous item stays when
// the new one has no text or picture of its own.
void PluginManager::ShowSelected() {
    m_info = ShelfItemInfo{};
    m_preview.Clear();
    if (m_selected < 0) {
        m_info.description = std::string("You have no ") + TabWord(m_tab) +
                             " currently selected.  Please select one from the list above to manage it.";
        // Clears whatever author and date a fresh ShelfItemInfo may start with, as there is no
        // item they could belong to.
        m_info.author.clear();
        m_info.updated.clear();
        return;
    }
    m_info = m_shelf.Describe(m_tab, m_items[size_t(m_selected)]);
    if (!m_info.preview.empty()) LoadPictureFile(m_info.preview, m_preview);
}

// None becomes 0, which keeps the manager open; the other values end it, so that the caller can
// open the window that chooses among the new things.
int PluginManager::FollowUpAnswer(PluginFollowUp followUp) const {
    switch (followUp) {
        case PluginFollowUp::Players:
            return kPluginManagerPlayers;
        case PluginFollowUp::Decks:
            return kPluginManagerDecks;
        case PluginFollowUp::Tables:
            return kPluginManagerTables;
        case PluginFollowUp::None:
            break;
    }
    return 0;
}

// Does nothing during the tutorial or with no row chosen. An unset tutorialRunning counts as no
// tutorial.
int PluginManager::Apply() {
    if (tutorialRunning && tutorialRunning()) {
        m_shelf.Tell("Sorry, but you cannot change your skin while playing the tutorial.");
        return 0;
    }
    if (m_selected < 0) return 0;
    // A copy, because Refill replaces m_items while the name is still needed to find the row
    // again.
    const std::string name = m_items[size_t(m_selected)];
    int answer = 0;
    if (m_tab == ShelfTab::Skins) {
        // The table is told to redraw whatever ApplySkin answers, since a skin that fails part of
        // the way may already have changed files or settings.
        m_shelf.ApplySkin(name);
        if (lookChanged) lookChanged();
    } else {
        PluginFollowUp followUp = PluginFollowUp::None;
        // A plug-in that could not be applied leaves the answer at 0, so the window stays open.
        if (m_shelf.ApplyPlugin(name, &followUp)) answer = FollowUpAnswer(followUp);
        if (lookChanged) lookChanged();
    }
    Refill(name);
    return answer;
}

int PluginManager::Delete() {
    if (m_selected < 0) return 0;
    const std::string name = m_items[size_t(m_selected)];
    // Has to be read before the deletion, because DeleteSkin sets the current skin to none when it
    // removes the one in force.
    const bool wasCurrent = m_tab == ShelfTab::Skins && m_shelf.CurrentSkin() == name;
    if (m_tab == ShelfTab::Skins)
        m_shelf.DeleteSkin(name, true);
    else
        m_shelf.DeletePlugin(name, true);
    // Deleting a skin that is not in force changes nothing on the table. Deleting a plug-in resets
    // options, so the table is refreshed for it in any case.
    if ((wasCurrent || m_tab != ShelfTab::Skins) && lookChanged) lookChanged();
    // If the player answered No the item is still there and stays chosen; otherwise Refill falls
    // back to its usual row.
    Refill(name);
    return 0;
}

// Answers 0 when nothing was picked or installed. Otherwise the new item is chosen on its own tab
// and applied at once.
int PluginManager::Browse() {
    if (!chooseArchive) return 0;
    const std::optional<std::filesystem::path> archive = chooseArchive();
    if (!archive) return 0;
    const auto installed = m_shelf.InstallArchive(*archive);
    if (!installed) return 0;
    m_tab = installed->first;
    // Apply works on the chosen row, so the new item has to be selected before it runs. A skin is
    // only copied by InstallArchive, and it is Apply that unpacks it.
    Refill(installed->second);
    return Apply();
}

void PluginManager::Export() {
    if (m_shelf.CurrentSkin().empty()) {
        m_shelf.Tell("Sorry, you need to apply a skin before you can export a new one!");
        return;
    }
    if (!chooseExportTarget) return;
    const auto target = chooseExportTarget(m_shelf.CurrentSkin() + ".zip");
    if (!target) return;
    m_shelf.ExportSkin(*target);
    // The new archive may have been saved in the skins folder, so the list is read again with the
    // skin in force chosen.
    Refill(m_shelf.CurrentSkin());
}

// A ticked item is deleted and an unticked one applied. Select comes first because both of those
// act on m_selected.
int PluginManager::Toggle(int index) {
    if (index < 0 || index >= int(m_items.size())) return 0;
    Select(index);
    return IsTicked(index) ? Delete() : Apply();
}

// The list is 8 * 18 = 144 pixels high after Layout, which gives 8 rows. The result is at least 1
// even when the list has no height.
int PluginManager::VisibleRows() const {
    return std::max(m_list.h / kRowH, 1);
}

// -1 stands for a point outside the list or below its last item. With m_firstRow 2, a point 40
// pixels below the top gives 2 + 40 / 18 = 4.
int PluginManager::ListRowAt(int x, int y) const {
    if (!m_list.Contains(x, y)) return -1;
    const int row = m_firstRow + (y - m_list.y) / kRowH;
    return row < int(m_items.size()) ? row : -1;
}

// Sets the rectangles for drawing and for clicks alike, so the two cannot disagree. It has to run
// again after a change of tab, because Export has a place on the skins tab alone.
void PluginManager::Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) {
    // Brass buttons are used only when both sizes report a width; otherwise all five are plain
    // boxes of 80 by 26.
    m_brass = drawing.GetBrassButtonWidth(kSmallButton) > 0 && drawing.GetBrassButtonWidth(kExportButton) > 0;
    const int smallW = m_brass ? drawing.GetBrassButtonWidth(kSmallButton) : 80;
    const int smallH = m_brass ? drawing.GetBrassButtonHeight(kSmallButton) : 26;
    const int exportW = m_brass ? drawing.GetBrassButtonWidth(kExportButton) : 80;
    const int exportH = m_brass ? drawing.GetBrassButtonHeight(kExportButton) : 26;
    const int titleH = TextHeight(TitleFont()) + 12;

    // The 12 is the three gaps of 4 pixels between the four lower buttons. Plain buttons need 4 *
    // 80 + 12 = 332, less than the panel's 400, so the frame becomes 432 wide.
    m_frame.w = std::max(kPanelW, 4 * smallW + 12) + 32;
    m_frame.h = titleH + 8 + kStripH + kPanelH + 12 + smallH + 14;
    // In a window smaller than the frame the top left corner stays visible and the rest runs off
    // the other sides.
    m_frame.x = std::max(0, (windowWidth - m_frame.w) / 2);
    m_frame.y = std::max(0, (windowHeight - m_frame.h) / 2);
    const int panelX = m_frame.x + (m_frame.w - kPanelW) / 2;
    m_strip = Place{panelX + (kPanelW - kStripW) / 2, m_frame.y + titleH + 8, kStripW, kStripH};
    m_panel = Place{panelX, m_strip.y + kStripH, kPanelW, kPanelH};
    m_list = Place{m_panel.x + 12, m_panel.y + 30, 256, kRowH * 8};
    m_previewPlace = Place{m_panel.x + kPanelW - 112, m_panel.y + 30, 100, 100};

    const int middle = m_frame.x + m_frame.w / 2;
    const int rowY = m_panel.y + kPanelH + 12;
    // Two buttons stand on each side of the middle, 4 pixels apart: with a width of 80 the row
    // runs from middle - 166 to middle + 166.
    m_buttons[kBrowse] = Place{middle - 2 - smallW, rowY, smallW, smallH};
    m_buttons[kClose] = Place{middle - 6 - 2 * smallW, rowY, smallW, smallH};
    m_buttons[kApply] = Place{middle + 2, rowY, smallW, smallH};
    m_buttons[kDelete] = Place{middle + 6 + smallW, rowY, smallW, smallH};
    // Off the skins tab the place is empty; Draw, Press and Hover pass over a button whose width
    // is 0.
    m_buttons[kExport] =
        m_tab == ShelfTab::Skins
            ? Place{m_panel.x + kPanelW - 10 - exportW, m_panel.y + kPanelH - 10 - exportH, exportW, exportH}
            : Place{};
    // The height of the list is known only now, so choosing the same row again scrolls it into
    // view.
    Select(m_selected);
}

void PluginManager::Draw(Surface& window, const DrawingToolkit& drawing) const {
    const Place& f = m_frame;
    DrawWindowFrame(window, drawing, f.x, f.y, f.w, f.h, m_box.caption);

    // The panel, then its tab strip over its top edge.
    if (!m_back.IsEmpty())
        StretchSmooth(window, m_panel.x, m_panel.y, m_panel.w, m_panel.h, m_back);
    else
        FillRect(window, m_panel.x, m_panel.y, m_panel.w, m_panel.h, Rgb(236, 228, 206));
    const Surface& strip = m_tabStrip[int(m_tab)];
    if (!strip.IsEmpty()) BlendRect(window, m_strip.x, m_strip.y - 2, strip);

    window.font = Font(9, true);
    const char* heading = m_tab == ShelfTab::Plugins ? "Select a plugin to use:"
                          : m_tab == ShelfTab::Skins ? "Select a skin to use:"
                                                     : "Select a music plugin to use:";
    DrawText(window, m_list.x, m_panel.y + 10, heading, kListText);

    // The list: a tick box and the name on each row.
    FillRect(window, m_list.x - 1, m_list.y - 1, m_list.w + 2, m_list.h + 2, Rgb(120, 100, 60));
    FillRect(window, m_list.x, m_list.y, m_list.w, m_list.h, kListBack);
    window.font = Font(9, false);
    for (int row = 0; row < VisibleRows(); ++row) {
        const int index = m_firstRow + row;
        if (index >= int(m_items.size())) break;
        const int y = m_list.y + row * kRowH;
        if (index == m_selected) FillRect(window, m_list.x, y, m_list.w, kRowH, kChosenRow);
        FillRect(window, m_list.x + 4, y + 3, 12, 12, Rgb(90, 90, 90));
        FillRect(window, m_list.x + 5, y + 4, 10, 10, kWhite);
        if (IsTicked(index)) {
            // The tick is drawn twice, one pixel apart, to make its strokes thicker.
            DrawLine(window, m_list.x + 6, y + 9, m_list.x + 9, y + 12, Rgb(0, 120, 0));
            DrawLine(window, m_list.x + 9, y + 12, m_list.x + 14, y + 5, Rgb(0, 120, 0));
            DrawLine(window, m_list.x + 6, y + 8, m_list.x + 9, y + 11, Rgb(0, 120, 0));
            DrawLine(window, m_list.x + 9, y + 11, m_list.x + 14, y + 4, Rgb(0, 120, 0));
        }
        DrawText(window, m_list.x + 22, y + 2, m_items[size_t(index)], kListText);
    }

    // The preview, or the empty picture when nothing is chosen.
    const Place& p = m_previewPlace;
    FillRect(window, p.x - 2, p.y - 2, p.w + 4, p.h + 4, Rgb(120, 100, 60));
    FillRect(window, p.x, p.y, p.w, p.h, kListBack);
    const Surface& shown = m_selected < 0 ? m_empty : m_preview;
    if (!shown.IsEmpty()) StretchSmooth(window, p.x, p.y, p.w, p.h, shown);

    // Name, author, updated and the description below.
    int y = m_list.y + m_list.h + 8;
    if (m_selected >= 0) {
        window.font = Font(10, true);
        DrawText(window, m_list.x, y, m_items[size_t(m_selected)], kListText);
        y += TextHeight(window) + 2;
        window.font = Font(8, false);
        DrawText(window, m_list.x, y, "Author: " + m_info.author, kAuthorGreen);
        const std::string updated = "Updated: " + m_info.updated;
        // Set against the right edge: it starts its own width and a margin of 12 to the left of
        // the panel's side.
        DrawText(window, m_panel.x + m_panel.w - 12 - TextWidth(window, updated), y, updated, kListText);
        y += TextHeight(window) + 4;
    }
    const FontSpec body = Font(8, false);
    window.font = body;
    // On the skins tab the lines must end before the Export button, which sits in the lower right
    // corner of the panel.
    const int textRight = m_tab == ShelfTab::Skins ? m_buttons[kExport].x - 8 : m_panel.x + m_panel.w - 12;
    const std::string text = m_status.empty() ? m_info.description : m_status;
    for (const std::string& line : Wrapped(body, text, textRight - m_list.x)) {
        // Text that would run past the panel's lower edge is cut at a whole line.
        if (y + TextHeight(window) > m_panel.y + m_panel.h - 4) break;
        DrawText(window, m_list.x, y, line, kListText);
        y += TextHeight(window);
    }

    for (int b = 0; b < kButtons; ++b) {
        const Place& place = m_buttons[b];
        if (place.w == 0) continue;
        const int size = b == kExport ? kExportButton : kSmallButton;
        if (m_brass) {
            drawing.DrawBrassButton(window, place.x, place.y, kButtonCaptions[b], size, kNoIcon,
                                    m_hoverButton == b);
        } else {
            FillRect(window, place.x, place.y, place.w, place.h, m_hoverButton == b ? kWhite : kPlainButton);
            window.font = Font(10, false);
            std::string caption = kButtonCaptions[b];
            // The '&' marks belong to the captions handed to DrawBrassButton and are taken out for
            // plain text.
            caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
            DrawText(window, place.x + 8, place.y + 4, caption, kListText);
        }
    }
}

int PluginManager::Press(int x, int y, bool leftButton) {
    if (!leftButton) return 0;
    if (m_strip.Contains(x, y)) {
        const int along = x - m_strip.x;
        // Pixels 0 to 124 of the strip are plug-ins, 125 to 255 skins and the rest music. These
        // limits follow the strip pictures, not the ShelfTab values.
        ChooseTab(along < 125 ? ShelfTab::Plugins : along > 255 ? ShelfTab::Music : ShelfTab::Skins);
        return 0;
    }
    // The box is drawn 4 to 16 pixels into the row, and the first 20 pixels count as a hit on it.
    if (const int row = ListRowAt(x, y); row >= 0) {
        // The tick box applies or deletes; the name only chooses.
        if (x < m_list.x + 20) return Toggle(row);
        Select(row);
        return 0;
    }
    for (int b = 0; b < kButtons; ++b) {
        if (m_buttons[b].w == 0 || !m_buttons[b].Contains(x, y)) continue;
        switch (b) {
            case kClose:
                return kPluginManagerClosed;
            case kBrowse:
                return Browse();
            case kApply:
                return Apply();
            case kDelete:
                return Delete();
            case kExport:
                Export();
                return 0;
        }
    }
    return 0;
}

// Enter closes the window and does not apply. Space with nothing chosen passes -1, which Toggle
// ignores.
int PluginManager::Key(int keyCode, bool) {
    switch (keyCode) {
        case TableKey::kEscape:
        case TableKey::kEnter:
            return kPluginManagerClosed;
        case TableKey::kUp:
            Select(m_selected - 1);
            return 0;
        case TableKey::kDown:
            Select(m_selected + 1);
            return 0;
        case TableKey::kSpace:
            return Toggle(m_selected);
        default:
            return 0;
    }
}

// Answers true only when the lit button changes, so moving within one button asks for no new
// drawing.
bool PluginManager::Hover(int x, int y) {
    int over = -1;
    for (int b = 0; b < kButtons; ++b)
        if (m_buttons[b].w > 0 && m_buttons[b].Contains(x, y)) over = b;
    if (over == m_hoverButton) return false;
    m_hoverButton = over;
    return true;
}

int RunPluginManager(PluginManager& manager, const std::function<int(ModalBox&)>& runModal) {
    for (;;) {
        const int answer = runModal(manager.Box());
        // The close request of the window manager answers the cancel answer; the rest end it too.
        if (answer != 0) return answer;
    }
}

// A menu bar drawn by us (SDL windows have none): drop-down menus and submenus, check marks,
// disabled and hidden items, shortcut texts, Alt+letter accelerators and keyboard navigation.
// It knows nothing of the commands: whoever owns it fills the items, refreshes them when a menu
// opens, and runs the command an item names.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dialogs/screen_rect.h"
#include "platform/media/surface.h"

struct MenuItem {
    std::string caption;   // "&New Game..."; "-" is a separator
    std::string command;   // what the owner runs; the caption when empty
    std::string shortcut;  // shown at the right, "Ctrl+N"
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    std::vector<MenuItem> items;  // a submenu (for a top-level entry: its drop-down)

    bool IsSeparator() const { return caption == "-"; }
    bool HasSubmenu() const { return !items.empty(); }
    // The letter after "&", lower case; 0 when there is none.
    char Accelerator() const;
    // The caption without "&".
    std::string Text() const;
    const std::string& Command() const { return command.empty() ? caption : command; }
};

enum class MenuKey { Left, Right, Up, Down, Enter, Escape, Home, End };

class MenuBar {
public:
    MenuBar();

    std::vector<MenuItem> menus;

    // The first item anywhere whose command or caption (with or without "&") is the name.
    MenuItem* Find(std::string_view name);

    int Height() const;
    // Draws the bar across the top of the window and any open drop-downs over what lies below.
    void Draw(Surface& window) const;

    // --- Input; each answers whether the menu bar took it ---
    bool MouseDown(int x, int y);
    bool MouseMove(int x, int y);
    bool MouseUp(int x, int y);
    // Alt pressed and released on its own: the bar takes the keyboard (or lets it go).
    bool AltAlone();
    // Alt together with a letter: the menu with that accelerator opens.
    bool AltLetter(char letter);
    bool Key(MenuKey key);
    // A letter while the bar has the keyboard: the item (or menu) with that accelerator.
    bool Letter(char letter);
    // Opens a menu that has no title on the bar (a hidden top-level entry, found by caption)
    // as a pop-up with its first item at (x, y) of the window.
    bool OpenPopup(std::string_view name, int x, int y);
    bool IsPopupOpen() const { return m_popup && !m_open.empty(); }
    // Runs the item whose shortcut text is given ("Ctrl+N") when it is enabled.
    bool RunShortcut(std::string_view shortcut);

    // The bar has the keyboard or a menu is open: keys go here first.
    bool IsActive() const { return m_hotTop >= 0 || !m_open.empty(); }
    bool IsOpen() const { return !m_open.empty(); }
    void Close();
    // Something changed on screen since the last call.
    bool TakeRedraw();

    // Called with the item whose drop-down or submenu is about to open (refresh its checks).
    std::function<void(MenuItem&)> onOpen;
    // Called with the chosen item after every menu has closed.
    std::function<void(const MenuItem&)> onCommand;

    // Geometry, for tests and hit-testing.
    using Box = ScreenRect;
    Box TitleBox(int menu) const;
    // The drop-down at a level of the open chain, and one of its items.
    Box PopupBox(size_t level) const;
    Box ItemBox(size_t level, int item) const;

private:
    // The list shown at a level of the open chain: level 0 is a top menu's drop-down.
    std::vector<MenuItem>& ListAt(size_t level);
    const std::vector<MenuItem>& ListAt(size_t level) const;
    bool Selectable(const MenuItem& item) const { return item.visible && !item.IsSeparator(); }
    int TitleAt(int x, int y) const;
    void OpenTop(int menu, bool highlightFirst);
    void OpenSub(int item);
    void Activate(size_t level, int item);
    void MoveHighlight(int step);
    int FirstSelectable(const std::vector<MenuItem>& list, int from, int step) const;
    void Changed() { m_redraw = true; }

    bool m_popup = false;  // the open menu is a pop-up at m_popupX, m_popupY
    int m_popupX = 0, m_popupY = 0;
    int m_hotTop = -1;          // the title that has the keyboard, -1 none
    std::vector<int> m_open;    // [top menu, submenu item at level 0, ...]
    std::vector<int> m_hilite;  // the highlighted item of each open level, -1 none
    bool m_redraw = true;
    bool m_pressedInMenu = false;
    bool m_releaseGuard = false;  // a pop-up just opened by a press that has not been released
    std::pair<int, int> m_openedAt;
    static constexpr int kReleaseSlack = 4;
    // The window's size at the last drawing: drop-downs stay inside it.
    mutable int m_windowWidth = 0;
    mutable int m_windowHeight = 0;
};

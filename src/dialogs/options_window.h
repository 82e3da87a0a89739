// The options window: a column of brass buttons, one per item of an option dialog or a
// text-defined menu. An option shows "Label: Choice" and changes by a click, a key or a drop-down
// list; a command runs through the caller. Nothing reaches the options store before OK.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/modal_box.h"
#include "dialogs/screen_rect.h"

class Options;

class OptionsWindow : public ModalContent {
public:
    // Focus values besides an item's index.
    static constexpr int kFocusOk = -3;
    static constexpr int kFocusCancel = -2;
    static constexpr int kFocusHelp = -1;

    // A command item whose command is not built shows disabled.
    OptionsWindow(Options& options, std::string definition,
                  std::function<bool(const std::string& command)> commandBuilt = {});

    // Runs a command item by its label; true keeps the window up, false ends it (as Cancel
    // would, keeping what was already applied by the command).
    std::function<bool(const std::string& command)> runCommand;
    // Asks for a text item's new values (prompt, title, the values now); nothing for Cancel.
    std::function<std::optional<std::string>(const std::string&, const std::string&, const std::string&)>
        askText;
    // Tells the player why an item cannot be used.
    std::function<void(const std::string&)> showMessage;
    // The tutorial's lessons need practice options left as they are.
    std::function<bool()> tutorialRunning;

    // Opened from another dialog: Cancel reads Back, since the outer dialog shows again.
    bool backButton = false;

    // The modal box that carries this window to the host.
    ModalBox& Box() { return m_box; }
    // Writes every option shown to the store.
    void Apply();

    const std::vector<std::string>& Items() const { return m_items; }
    int Focus() const { return m_focus; }
    bool Changed() const { return m_changed; }
    bool DropDownOpen() const { return m_dropItem >= 0; }
    const std::vector<std::string>& DropDownRows() const { return m_dropRows; }
    int DropDownHovered() const { return m_dropHover; }

    // The item at a point, or a focus value for OK, Cancel and Help; kNowhere for none.
    static constexpr int kNowhere = -100;
    int ButtonAt(int x, int y) const;
    // Steps the focus: items, OK, Cancel, Help and round again.
    void MoveFocus(bool down);
    // Activates item k: cycles an option, runs a command. Answers a box answer when it ends.
    int Activate(int k, bool forward);
    void OpenDropDown(int k);
    // Picks the drop-down row (counted from 0); a disabled one changes nothing.
    void PickRow(int row);

    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) override;
    void Draw(Surface& window, const DrawingToolkit& drawing) const override;
    int Press(int x, int y, bool leftButton) override;
    int Key(int keyCode, bool shift) override;
    bool Hover(int x, int y) override;
    bool InTitleBand(int x, int y) const override;
    void DragBy(int dx, int dy) override;

private:
    using Place = ScreenRect;

    bool IsPresetItem(int k) const;
    bool OpensDropDown(int k) const;
    bool RefusedInTutorial(int k);
    // The rules dialog changes the rules at once, so its preset line always tells the truth.
    void ChangedItem();
    void Rebuild();
    int RowAt(int x, int y) const;
    // The entry drawn in a slot of the list, counted from its top.
    int EntryInSlot(int slot) const;

    Options& m_options;
    std::string m_definition;
    std::function<bool(const std::string&)> m_commandBuilt;
    ModalBox m_box;
    std::vector<std::string> m_items;
    int m_focus = kFocusOk;
    bool m_changed = false;

    int m_dropItem = -1;
    std::vector<std::string> m_dropRows;
    int m_dropHover = 0;
    int m_dropRotation = 0;

    std::vector<Place> m_itemPlaces;
    Place m_frame, m_ok, m_cancel, m_help, m_drop;
    int m_rowHeight = 0, m_rowSize = 9;
    bool m_brass = false;
    int m_dragX = 0, m_dragY = 0;  // how far the player moved the window from the middle
};

// Shows a dialog or menu and waits for it; true when it was left with OK or by a command that
// ends it (what the player changed is then applied).
bool RunOptionsWindow(OptionsWindow& window, const std::function<int(ModalBox&)>& runModal);

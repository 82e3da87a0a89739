// The plug-in manager window: three tabs (plug-ins, skins, music plug-ins), a list of what is
// installed with a tick for each, the chosen item's preview and description, and buttons to
// apply, delete, install from an archive and export the current look as a skin.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/modal_box.h"
#include "dialogs/screen_rect.h"
#include "skins/skin_shelf.h"

class GameFiles;

// The answers the window ends with besides Close: a players, decks or tables plug-in went in
// and the window that chooses among them should follow.
inline constexpr int kPluginManagerClosed = 1;
inline constexpr int kPluginManagerPlayers = 2;
inline constexpr int kPluginManagerDecks = 3;
inline constexpr int kPluginManagerTables = 4;

class PluginManager : public ModalContent {
public:
    PluginManager(SkinShelf& shelf, GameFiles& files);

    // An archive to install, picked by the player; nothing for Cancel.
    std::function<std::optional<std::filesystem::path>()> chooseArchive;
    // Where to export the current look; nothing for Cancel.
    std::function<std::optional<std::filesystem::path>(const std::string& proposed)> chooseExportTarget;
    // The table should show the look now in force (pictures loaded again, redrawn).
    std::function<void()> lookChanged;
    std::function<bool()> tutorialRunning;

    ModalBox& Box() { return m_box; }

    void ChooseTab(ShelfTab tab);
    ShelfTab Tab() const { return m_tab; }
    const std::vector<std::string>& Items() const { return m_items; }
    int Selected() const { return m_selected; }
    void Select(int index);
    bool IsTicked(int index) const;
    // The buttons' work, as a click does it; each answers what Press would.
    int Apply();
    int Delete();
    int Browse();
    void Export();
    // The status line shown under the list while something long runs.
    const std::string& Status() const { return m_status; }

    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) override;
    void Draw(Surface& window, const DrawingToolkit& drawing) const override;
    int Press(int x, int y, bool leftButton) override;
    int Key(int keyCode, bool shift) override;
    bool Hover(int x, int y) override;

private:
    using Place = ScreenRect;
    enum Button { kClose, kBrowse, kApply, kDelete, kExport, kButtons };

    void Refill(const std::string& keep = "");
    void ShowSelected();
    int ListRowAt(int x, int y) const;
    int VisibleRows() const;
    int Toggle(int index);
    int FollowUpAnswer(PluginFollowUp followUp) const;

    SkinShelf& m_shelf;
    GameFiles& m_files;
    ModalBox m_box;
    ShelfTab m_tab = ShelfTab::Plugins;
    std::vector<std::string> m_items;
    std::vector<bool> m_ticked;
    int m_selected = -1;
    int m_firstRow = 0;
    int m_hoverButton = -1;
    std::string m_status;
    ShelfItemInfo m_info;

    Surface m_tabStrip[3];
    Surface m_back, m_preview, m_empty;
    Place m_frame, m_strip, m_panel, m_list, m_previewPlace;
    Place m_buttons[kButtons];
    bool m_brass = false;
};

// Opens the manager over the table and waits for it; answers how it was closed.
int RunPluginManager(PluginManager& manager, const std::function<int(ModalBox&)>& runModal);

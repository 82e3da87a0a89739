// A choice among pictures instead of words: the game menu, the coach and the game variations,
// and the pickers of deck backs, card faces and tables. This piece orders the named pictures,
// lays them out in rows, draws them over the dimmed table and answers which one the pointer or
// the keys chose, so all of it can be checked without a window.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "dialogs/modal_box.h"
#include "dialogs/screen_rect.h"
#include "platform/media/surface.h"

// One picture file offered by a menu and the name it stands for.
struct MenuPicture {
    std::string file;  // as listed, with its extension
    std::string name;  // after the menu's prefix, without extension
};

// Puts the listed files in the order of the names: for each name in turn, when the file at that
// position is not the one, a later file of that name is swapped in. Only as many files as there
// are names are offered; a name without a file leaves whatever file stands there.
std::vector<MenuPicture> OrderMenuPictures(std::vector<std::string> files,
                                           const std::vector<std::string>& order, std::string_view prefix);

// The names of the game menu and the coach menu, in their order.
const std::vector<std::string>& GameMenuOrder();
const std::vector<std::string>& CoachMenuOrder();
// The first five presets of a list written "`Modern`Classic`...`", then "Custom" and "Art".
std::vector<std::string> VariationMenuOrder(std::string_view presetNames);
// What a variation picture says when it is highlighted.
std::string VariationCaption(const std::string& name,
                             const std::function<std::string(const std::string&)>& desc);

// The picture a key chooses at once: "1".."9" the first nine, "0" the tenth; -1 when the key
// chooses none or the picture is not there.
int PictureForDigit(int keyCode, int count);

using PictureRect = ScreenRect;

// Where each picture of those sizes goes, from the window's top left corner. Pictures shorter
// than the tallest stack in a column; a row takes at most three columns in the menu look and
// never grows wider than the limit. Rows leave room for a line of caption under the pictures.
struct PictureLayout {
    std::vector<PictureRect> places;
    int width = 0, height = 0;  // the pictures' right and bottom edges
    int rows = 0;
};
PictureLayout PlacePictures(const std::vector<std::pair<int, int>>& sizes, bool menuLook, int maxWidth,
                            int labelHeight);

struct PictureChoice {
    Surface picture;
    std::string caption;  // shown under the pictures while it is highlighted
    std::string label;    // written under the picture itself (pickers), "" none
    bool enabled = true;  // a picture whose command is not built yet is shown but not chosen
};

// The window's answers besides a chosen picture (index + 1).
inline constexpr int kPictureCancel = -1;
inline constexpr int kPictureBrowse = -2;
inline constexpr int kPictureHelp = -3;

class PictureWindow : public ModalContent {
public:
    // `menuLook`: the picture menus, without buttons; otherwise a picker with Browse, Download,
    // Help and Cancel (Download only shown, as the plug-in manager is not there to open).
    PictureWindow(std::string title, std::vector<PictureChoice> pictures, bool menuLook);

    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) override;
    void Draw(Surface& window, const DrawingToolkit& drawing) const override;
    int Press(int x, int y, bool leftButton) override;
    int Key(int keyCode, bool shift) override;
    bool Hover(int x, int y) override;

    int Highlighted() const { return m_highlight; }
    // Moves the highlight to picture k (clamped to the last), skipping none.
    void Highlight(int k);
    const std::vector<PictureChoice>& Pictures() const { return m_pictures; }
    // Window coordinates of a picture after Layout (tests point at it).
    PictureRect PlaceOf(int k) const;
    PictureRect ButtonPlace(int answer) const;
    const PictureRect& Frame() const { return m_frame; }
    const std::string& Title() const { return m_title; }

private:
    int Step(int from, int direction) const;
    int Choose(int k) const;

    std::string m_title;
    std::vector<PictureChoice> m_pictures;
    bool m_menuLook;
    PictureLayout m_layout;
    PictureRect m_frame;
    int m_offsetX = 0;  // the pictures' shift inside the frame when they are narrower than it
    struct Button {
        std::string caption;
        int answer;
        bool enabled;
        PictureRect place;
    };
    std::vector<Button> m_buttons;
    int m_highlight = -2;
    int m_lastX = -1, m_lastY = -1;
    int m_buttonSize = 5;
};

// A picture window run as a modal box: its answer (index + 1, or one of the kPicture values).
ModalBox PictureWindowBox(PictureWindow& window);

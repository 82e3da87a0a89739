// Lays out, draws and answers the sound settings window.
#include "dialogs/sound_window.h"

#include <algorithm>

#include "dialogs/dialog_look.h"
#include "game/host.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "sound/sound_names.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

using namespace dialog_look;

constexpr Colour kField = Rgb(250, 248, 240);
constexpr Colour kFieldOff = Rgb(150, 140, 120);
constexpr Colour kLabel = Rgb(240, 225, 190);
constexpr Colour kHot = Rgb(255, 230, 120);
constexpr Colour kButton = Rgb(200, 160, 60);
constexpr int kRowHeight = 24;
constexpr int kColumnWidth = 330;
// The space above the first row, holding the caption and the line of instructions.
constexpr int kTop = 64;

void DrawBox(Surface& window, int x, int y, bool on) {
    FillRect(window, x, y, 14, 14, kBorder);
    FillRect(window, x + 1, y + 1, 12, 12, kField);
    if (on) {
        // The tick is drawn twice, one pixel apart in height, to make it thicker.
        DrawLine(window, x + 3, y + 7, x + 6, y + 10, kBlack);
        DrawLine(window, x + 6, y + 10, x + 11, y + 3, kBlack);
        DrawLine(window, x + 3, y + 6, x + 6, y + 9, kBlack);
        DrawLine(window, x + 6, y + 9, x + 11, y + 2, kBlack);
    }
}

void DrawField(Surface& window, int x, int y, int w, int h, const std::string& text, bool enabled) {
    FillRect(window, x, y, w, h, kBorder);
    FillRect(window, x + 1, y + 1, w - 2, h - 2, enabled ? kField : kFieldOff);
    window.font = RowFont();
    // Only this copy is shortened, so the stored name stays whole. Four pixels are kept free on
    // each side: a field 190 wide shows up to 182 pixels of text.
    std::string shown = text;
    while (!shown.empty() && TextWidth(window, shown) > w - 8)
        shown.pop_back();
    DrawText(window, x + 4, y + 3, shown, kBlack);
}

}  // namespace

// Changes go into m_sound as they are made, and m_before keeps the settings from the opening for
// Cancel. The box points back at this object, so the window must stay where it is while the box is
// in use.
SoundWindow::SoundWindow(SoundOptions& sound) : m_sound(sound), m_before(sound) {
    m_box.caption = "Change sound settings";
    m_box.content = this;
    m_box.cancelAnswer = kAnswerCancel;
    m_box.defaultAnswer = kAnswerOk;
}

void SoundWindow::ToggleSlot(int slot) {
    // The new state is worked out before it is set, so that a sound is previewed only on being
    // switched on.
    const bool on = !m_sound.m_soundOn[size_t(slot)];
    SetSlotOn(m_sound, slot, on);
    if (on && !disableAutoPreview && preview) preview(slot);
}

void SoundWindow::EditSlot(int slot) {
    // A slot that is switched off cannot be edited; its box has to be checked first.
    if (!m_sound.m_soundOn[size_t(slot)] || !askText) return;
    const auto typed = askText(std::string("The sound for \"") + SlotLabel(slot) +
                                   "\": the name of a .wav file in the Sounds folder, without \".wav\".",
                               m_sound.m_soundNames[size_t(slot)]);
    if (!typed) return;
    const std::string name = CleanSoundName(*typed);
    // An empty name is accepted without a message; Ok() later switches such a slot off.
    if (!name.empty() && !SoundGameName(name)) {
        if (showMessage)
            showMessage(
                "\"" + name +
                "\" is not a sound name: give the name of a file in the Sounds folder, without folders.");
        return;
    }
    m_sound.m_soundNames[size_t(slot)] = name;
}

void SoundWindow::ToggleMusic() {
    m_sound.m_musicOn = !m_sound.m_musicOn;
}

void SoundWindow::EditFolder() {
    if (!m_sound.m_musicOn || !askText) return;
    const auto typed =
        askText("The jukebox folder: a folder of MIDI tunes in the game's folders.", m_sound.m_musicFolder);
    if (!typed) return;
    // The folder is tested exactly as typed, without the cleaning a sound name gets, and a refused
    // one leaves the old folder in place.
    if (!IsSafeNameComponent(*typed)) {
        if (showMessage)
            showMessage("\"" + *typed + "\" is not a folder name: give one folder of the game's folders.");
        return;
    }
    m_sound.m_musicFolder = *typed;
}

void SoundWindow::CycleMethod(bool forward) {
    const PlaybackMethod now = MethodOf(m_sound);
    const int count = int(std::size(kMethods));
    int index = int(std::find(std::begin(kMethods), std::end(kMethods), now) - std::begin(kMethods));
    // Going back adds count - 1 instead of subtracting 1, which keeps the remainder from turning
    // negative: with 3 methods, index 0 steps back to (0 + 2) % 3 = 2. A method missing from the
    // list starts at index count and still lands within it.
    index = (index + (forward ? 1 : count - 1)) % count;
    SetMethod(m_sound, kMethods[index]);
}

bool SoundWindow::Ok() {
    // Slots without a usable name are switched off before load runs, so that it sees the final
    // settings. A false from load makes Press and Key answer 0; with no load set, OK succeeds.
    for (int slot = 0; slot < kSoundSlots; ++slot)
        if (CleanSoundName(m_sound.m_soundNames[size_t(slot)]).empty())
            m_sound.m_soundOn[size_t(slot)] = false;
    return !load || load();
}

void SoundWindow::Cancel() {
    m_sound = m_before;
}

void SoundWindow::Layout(int windowWidth, int windowHeight, const DrawingToolkit&) {
    // Rounded up, so an odd slot goes to the left column: 15 slots would make 8 on the left and 7
    // on the right.
    const int half = (kSoundSlots + 1) / 2;
    m_frame.w = 2 * kColumnWidth + 40;
    m_frame.h = kTop + (half + 3) * kRowHeight + 60;
    // In a window smaller than the frame the top left corner stays in view, and the right and
    // bottom edges run over.
    m_frame.x = std::max(0, (windowWidth - m_frame.w) / 2);
    m_frame.y = std::max(0, (windowHeight - m_frame.h) / 2);
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        // The quotient is the column and the remainder the row: with 8 to a column, slot 9 lies in
        // column 1, row 1.
        const int x = m_frame.x + 20 + (slot / half) * kColumnWidth;
        const int y = m_frame.y + kTop + (slot % half) * kRowHeight;
        m_slots[slot] = Row{{x, y + 3, 14, 14}, {x + 20, y, 100, 20}, {x + 124, y, kColumnWidth - 140, 20}};
    }
    const int y = m_frame.y + kTop + half * kRowHeight + 10;
    const int x = m_frame.x + 20;
    m_music = Row{{x, y + 3, 14, 14}, {x + 20, y, 100, 20}, {x + 124, y, kColumnWidth - 140, 20}};
    // This place covers the words as well as the box, so a click on either toggles the setting.
    m_autoStart = Place{x + kColumnWidth, y, kColumnWidth - 20, 20};
    m_method = Place{x + 124, y + kRowHeight + 4, kColumnWidth - 140, 20};
    const int by = m_frame.y + m_frame.h - 44;
    // The frame is 2 * 330 + 40 = 700 wide; less 40 for the margins and 36 for three gaps, that
    // leaves 156 for each of the four buttons.
    const int bw = (m_frame.w - 40 - 3 * 12) / 4;
    m_ok = Place{x, by, bw, 28};
    m_cancel = Place{x + (bw + 12), by, bw, 28};
    m_next = Place{x + 2 * (bw + 12), by, bw, 28};
    m_request = Place{x + 3 * (bw + 12), by, bw, 28};
}

void SoundWindow::Draw(Surface& window, const DrawingToolkit& drawing) const {
    const Place& f = m_frame;
    DrawWindowFrame(window, drawing, f.x, f.y, f.w, f.h, m_box.caption);
    window.font = RowFont();
    DrawText(window, f.x + 20, f.y + kTop - 22, "Uncheck below to disable or click to change:", kLabel);

    for (int slot = 0; slot < kSoundSlots; ++slot) {
        const Row& r = m_slots[slot];
        const bool on = m_sound.m_soundOn[size_t(slot)];
        DrawBox(window, r.box.x, r.box.y, on);
        window.font = RowFont();
        // The label lights up under the pointer because m_hover holds the slot's index while it is
        // over the label.
        DrawText(window, r.label.x, r.label.y + 3, SlotLabel(slot), m_hover == slot ? kHot : kLabel);
        DrawField(window, r.field.x, r.field.y, r.field.w, r.field.h, m_sound.m_soundNames[size_t(slot)], on);
    }
    DrawBox(window, m_music.box.x, m_music.box.y, m_sound.m_musicOn);
    window.font = RowFont();
    DrawText(window, m_music.label.x, m_music.label.y + 3, "Jukebox", kLabel);
    DrawField(window, m_music.field.x, m_music.field.y, m_music.field.w, m_music.field.h,
              m_sound.m_musicFolder, m_sound.m_musicOn);
    DrawBox(window, m_autoStart.x, m_autoStart.y + 3, m_sound.m_autoStartNextMidi);
    window.font = RowFont();
    DrawText(window, m_autoStart.x + 20, m_autoStart.y + 3, "Autostart jukebox selections", kLabel);
    DrawText(window, m_music.label.x, m_method.y + 3, "Play via", kLabel);
    DrawField(window, m_method.x, m_method.y, m_method.w, m_method.h, MethodLabel(MethodOf(m_sound)), true);

    const auto button = [&](const Place& p, const char* text, int id) {
        // The brass button is used only when the toolkit has one of this size and it fits the
        // place, centred in it; otherwise a flat rectangle is drawn.
        if (drawing.GetBrassButtonWidth(5) > 0 && p.w >= drawing.GetBrassButtonWidth(5)) {
            drawing.DrawBrassButton(window, p.x + (p.w - drawing.GetBrassButtonWidth(5)) / 2, p.y, text, 5,
                                    -2, m_hover == id);
            return;
        }
        FillRect(window, p.x, p.y, p.w, p.h, m_hover == id ? kHot : kButton);
        window.font = RowFont();
        std::string shown = text;
        // The flat button draws its text as it stands, so the shortcut mark is taken out:
        // "&Cancel" becomes "Cancel".
        std::erase(shown, '&');
        DrawText(window, p.x + (p.w - TextWidth(window, shown)) / 2, p.y + 6, shown, kBlack);
    };
    // These ids must match the ones Hover gives: 1000 plus the button's position in its list.
    button(m_ok, "OK", 1000);
    button(m_cancel, "&Cancel", 1001);
    button(m_next, "&Next", 1002);
    button(m_request, "&Request", 1003);
}

int SoundWindow::Press(int x, int y, bool leftButton) {
    for (int slot = 0; slot < kSoundSlots; ++slot) {
        const Row& r = m_slots[slot];
        // The box reacts a little beyond its edges, from 4 pixels to its left up to the label.
        // With the box at x = 20 and the label at 40, a press from 16 to 39 toggles the slot.
        if (r.box.Contains(x, y) || (r.box.y <= y && y < r.box.y + 14 && x >= r.box.x - 4 && x < r.label.x)) {
            ToggleSlot(slot);
            return 0;
        }
        if (r.label.Contains(x, y)) {
            // Pressing the label plays the sound without changing anything, even when
            // disableAutoPreview is set, but not for a slot that is off.
            if (m_sound.m_soundOn[size_t(slot)] && preview) preview(slot);
            return 0;
        }
        if (r.field.Contains(x, y)) {
            EditSlot(slot);
            return 0;
        }
    }
    // Unlike a slot's label, the jukebox label toggles just as its box does.
    if (m_music.box.Contains(x, y) || m_music.label.Contains(x, y)) {
        ToggleMusic();
    } else if (m_music.field.Contains(x, y)) {
        EditFolder();
    } else if (m_autoStart.Contains(x, y)) {
        m_sound.m_autoStartNextMidi = !m_sound.m_autoStartNextMidi;
    } else if (m_method.Contains(x, y)) {
        // The left button steps forward through the methods, any other button steps back.
        CycleMethod(leftButton);
    } else if (m_ok.Contains(x, y)) {
        // Answering 0 keeps the window open, so a failed Ok() leaves the player among the
        // settings.
        return Ok() ? kAnswerOk : 0;
    } else if (m_cancel.Contains(x, y)) {
        Cancel();
        return kAnswerCancel;
    } else if (m_next.Contains(x, y)) {
        if (nextPiece) nextPiece();
    } else if (m_request.Contains(x, y)) {
        if (requestPiece) requestPiece();
    }
    return 0;
}

int SoundWindow::Key(int keyCode, bool) {
    if (keyCode == TableKey::kEnter) return Ok() ? kAnswerOk : 0;
    if (keyCode == TableKey::kEscape) {
        Cancel();
        return kAnswerCancel;
    }
    // The letters are compared as capitals, and a key whose hook is not set does nothing.
    if (keyCode == 'N' && nextPiece) nextPiece();
    if (keyCode == 'R' && requestPiece) requestPiece();
    return 0;
}

bool SoundWindow::Hover(int x, int y) {
    // Slots use their own index and buttons start at 1000, so one number can tell which is under
    // the pointer; -1 means neither.
    int hover = -1;
    for (int slot = 0; slot < kSoundSlots; ++slot)
        if (m_slots[slot].label.Contains(x, y)) hover = slot;
    const Place* buttons[] = {&m_ok, &m_cancel, &m_next, &m_request};
    for (int i = 0; i < 4; ++i)
        if (buttons[i]->Contains(x, y)) hover = 1000 + i;
    // True is answered only when the highlight has moved, so a pointer moving within one label or
    // button reports no change.
    if (hover == m_hover) return false;
    m_hover = hover;
    return true;
}

bool RunSoundWindow(SoundWindow& window, const std::function<int(ModalBox&)>& runModal) {
    // Press or Key may have restored the settings already; doing it again below only copies the
    // same values once more.
    if (runModal(window.Box()) == kAnswerOk) return true;
    // Cancel, Escape and the close box all leave the settings as they were.
    window.Cancel();
    return false;
}

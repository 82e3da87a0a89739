// The sound settings window ("Change sound settings"): per slot a box to switch it on or off, its
// label (click to hear it) and its sound name (click to change it); the jukebox's box and folder,
// autostart, and the playback method. It edits the game's sound options in place; Cancel puts
// back what was there when it opened.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "dialogs/modal_box.h"
#include "dialogs/screen_rect.h"
#include "model/sound_options.h"

class SoundWindow : public ModalContent {
public:
    explicit SoundWindow(SoundOptions& sound);

    // Plays a slot as a preview.
    std::function<void(int slot)> preview;
    // Asks for a new text (prompt, current); nothing for Cancel.
    std::function<std::optional<std::string>(const std::string&, const std::string&)> askText;
    std::function<void(const std::string&)> showMessage;
    // The jukebox buttons: the next piece, a piece chosen from the list.
    std::function<void()> nextPiece;
    std::function<void()> requestPiece;
    // OK: the sounds are loaded again; false keeps the window open (the failed slots are off).
    std::function<bool()> load;
    // Ticking a slot's box does not preview it.
    bool disableAutoPreview = false;

    ModalBox& Box() { return m_box; }
    // What the buttons and the slot parts do, also for tests.
    void ToggleSlot(int slot);
    void EditSlot(int slot);
    void ToggleMusic();
    void EditFolder();
    void CycleMethod(bool forward);
    // True when the window may close with OK.
    bool Ok();
    void Cancel();

    void Layout(int windowWidth, int windowHeight, const DrawingToolkit& drawing) override;
    void Draw(Surface& window, const DrawingToolkit& drawing) const override;
    int Press(int x, int y, bool leftButton) override;
    int Key(int keyCode, bool shift) override;
    bool Hover(int x, int y) override;

private:
    using Place = ScreenRect;
    struct Row {
        Place box, label, field;
    };

    SoundOptions& m_sound;
    SoundOptions m_before;
    ModalBox m_box;
    Row m_slots[kSoundSlots];
    Row m_music;
    Place m_autoStart, m_method;
    Place m_frame, m_ok, m_cancel, m_next, m_request;
    int m_hover = -1;
};

// Shows the window and waits; true when it was left with OK.
bool RunSoundWindow(SoundWindow& window, const std::function<int(ModalBox&)>& runModal);

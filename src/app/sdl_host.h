// The program's host: one SDL main window on the one thread. The table window's contents and
// our menu bar are drawn into one software surface that SDL only shows. Every wait pumps SDL
// events and sleeps in slices of at most 10 ms, so the window never stops answering.
#pragma once

#include "model/sound_slot.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/picture_menus.h"
#include "cards/general_random.h"
#include "dialogs/help_pages.h"
#include "game/host.h"
#include "platform/game_folders.h"
#include "platform/media/surface.h"
#include "platform/settings_store.h"

class TableView;
class MenuBar;
struct GameSound;
class ModalBox;
class TableInput;
class TableMotion;
struct FlightRect;

// The answer of a box's Help button, beside the answers of game/host.h.
inline constexpr int kAnswerHelp = 110;

// Whether the player keeps the chat panel open outside the tutorial.
inline constexpr const char* kChatSection = "Chat";
inline constexpr const char* kChatVisibleKey = "Visible";

// The table's key code for an SDL key (letters upper case, Enter 13, the arrows 37..40); 0 for
// keys the table does not know.
int TableKeyCode(SDL_Keycode key);

class SdlHost : public Host {
public:
    SdlHost(GameFolders folders, std::filesystem::path settingsFile);
    ~SdlHost() override;
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Starts SDL video and opens the main window at the size given; false (with SDL's reason)
    // when it cannot.
    bool OpenMainWindow(std::string* error, int width = 1024, int height = 768, bool hidden = false);
    // Shows the window opened hidden (behind the splash) and brings it to the front.
    void ShowMainWindow();
    SDL_Window* MainWindow() const { return m_window; }
    bool QuitRequested() const { return m_quitRequested; }
    void RequestQuit();

    // The table window's contents and the menu bar; painting goes through them once attached.
    void Attach(TableView* view, MenuBar* menu);
    // The slots sound through it, and its jukebox is kept going between messages.
    void AttachSound(GameSound* sound) { m_sound = sound; }
    GameSound* Sound() const { return m_sound; }
    // Pointer and keys on the table go here once the menus have had their turn.
    void AttachInput(TableInput* input) { m_input = input; }
    // Shows a modal box over the table and waits for one of its buttons; the close box answers
    // its cancel answer.
    int RunModal(ModalBox& box);
    // A modal box is up (tests and input scripts look at it).
    const ModalBox* OpenModal() const { return m_modal; }
    // The whole window as last shown (menu bar, table, status panes).
    const Surface& WindowPicture() const { return m_windowPicture; }
    // Resizes the window (the default size, a size the table asked for).
    void SetWindowSize(int width, int height);
    // The client area changed or the menus' layout did: tells the table window its size.
    void Relayout();

    // Called once the window was asked to close (the close box, the Exit command).
    std::function<void()> onQuit;
    // Called after every pump, once the events are handled.
    std::function<void()> afterPump;
    // Asked at every pump whether another start of the game wants this window in front.
    std::function<bool()> showRequested;
    // Called at every pump before the requests are carried out: the table session watches its
    // menus from here.
    std::function<void()> watchMenus;
    // Opens the statistics window (the winner's box offers it once this is set).
    std::function<void()> showStatistics;
    // The play history and the problem report (the hand-results box offers them once set).
    std::function<void()> showPlayHistory;
    std::function<void()> writeProblemReport;
    // The picture menus and pickers that are up.
    PictureMenuGuards pictureGuards;

    void PumpMessages() override;
    int64_t TickCount() const override;
    void Sleep(int64_t ms) override;
    bool IsMainWindowMinimised() const override;

    void Redraw(TablePart part, Seat seat) override;
    void PresentTable() override;
    void SetStatusText(const std::string& text, bool contrast) override;
    const std::string& StatusText() const { return m_status; }
    void SetPrompt(const std::string& text) override;
    void PlaySoundSlot(SoundSlot slot) override;
    void ShowSmiles(const std::array<bool, 4>& smiles) override;
    void ShowTaunt(Seat seat, const std::string& text) override;
    void AddChat(const std::string& text) override;
    bool SpeakTaunt(const std::string& text, int personality) override;
    bool PlayTauntSound(const std::string& name, int kind) override;
    void ClearChat() override;
    void ShowChatPanel(bool on) override;

    int ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) override;
    bool AskYesNo(const std::string& question) override;
    bool ShowScoreDialog(const ScoreDialogInfo& info) override;
    bool AskShotChoice(const ShotInfo& info) override;
    void ShowWinnerDialog(const WinnerInfo& info) override;
    // Opens a help page in the desktop's browser; a page that is missing or cannot be shown is
    // explained in a box.
    void OpenHelp(HelpTopic topic);
    // "Game Scoring History": the score after every hand of the game so far.
    void ShowScoreHistory();
    std::optional<std::string> InputText(const std::string& prompt, const std::string& initial) override;
    std::optional<std::string> ChooseFile(const std::string& title, const std::string& gameFolder,
                                          bool forSaving) override;

    SettingsStore& Settings() override { return m_settings; }
    const GameFolders& Folders() const override { return m_folders; }
    bool PicturesLoaded() const override { return true; }
    GeneralRandom& Random() override { return m_random; }

    // Repaints the table when something changed and shows the window.
    void Paint();

    // Moving cards (sdl_host_motion.cpp): each waits, answering the window, until its sprites
    // have landed or a resize removed them.
    void AnimatePlay(Seat seat, int16_t slot, Card card) override;
    void AnimateTrick(Seat winner, Card card) override;
    void MarkTrickWinner(Seat winner) override;
    void SpreadCut(bool gradually) override;
    void AnimateDeal(Seat dealer, int passes) override;
    // South throws a pie at the seat's face.
    void ThrowPie(Seat target);
    // Pies fly only while cards do: the switch on and a pause between cards.
    bool PiesFly() const;
    TableMotion* Motion() const { return m_motion.get(); }
    // Called at each animation tick while a caller waits for its sprites (tests look in here).
    std::function<void()> onMotionTick;

private:
    void SetIcon();
    void HandleEvent(const SDL_Event& event);
    void HandleKey(const SDL_KeyboardEvent& key, bool down);
    void HandleModalEvent(const SDL_Event& event, int& answer);
    // Editing keys and list moves of the box that is up; true when something changed.
    bool EditModalField(const SDL_KeyboardEvent& key);
    void UpdateCursor();
    void Present();
    // Shows only that area of the table (with the sprites over it).
    void PresentArea(const FlightRect& area);
    // Shows what one tick of the sprites changed and sleeps until the next tick is due.
    void EndMotionTick(const FlightRect& changed, int64_t& nextTick);
    void WaitForMotion(const std::string& name);

    GameFolders m_folders;
    SettingsStore m_settings;
    GeneralRandom m_random;
    SDL_Window* m_window = nullptr;
    bool m_sdlStarted = false;
    bool m_quitRequested = false;
    bool m_needsPresent = true;
    bool m_altAlone = false;
    TableView* m_view = nullptr;
    MenuBar* m_menu = nullptr;
    TableInput* m_input = nullptr;
    GameSound* m_sound = nullptr;
    ModalBox* m_modal = nullptr;
    std::set<SDL_Keycode> m_modalKeysDown;  // keys pressed since the box that is up opened
    bool m_dragging = false;                // the box that is up is being dragged by its title
    int m_dragFromX = 0, m_dragFromY = 0;
    Surface m_icon;  // the program's icon, shown in every box's title
    SDL_Cursor* m_handCursor = nullptr;
    SDL_Cursor* m_arrowCursor = nullptr;
    bool m_showingHand = false;
    Surface m_windowPicture;
    std::string m_shownCaption;
    std::string m_status;
    std::unique_ptr<TableMotion> m_motion;
    int m_motionResets = 0;  // counts the resizes that stopped every sprite
};

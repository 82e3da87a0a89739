// The table window's contents: its surfaces, the layout of the seats as the window changes
// size, the graphics scale, the image set, the caption, the two-pane status bar and the full
// repaint in its fixed order. It draws into our own surfaces only; the host shows the result
// in a window (or a test reads the pixels).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "cards/card.h"
#include "platform/media/surface.h"
#include "view/chat_panel.h"
#include "view/drawing_toolkit.h"
#include "view/game_files.h"
#include "view/table_layout.h"

class Game;
class TablePainter;
class ScorepadPainter;

class TableView {
public:
    explicit TableView(Game& game);
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // --- Size ---
    // The client area (the window below our menu bar) and the whole window have a new size;
    // runs the resize sequence.
    void SetClientSize(int width, int height, int windowWidth, int windowHeight, bool minimised = false);
    void Resize();
    void ResizePicView();
    // A window size the window should take (the minimum or the default size), once.
    std::optional<WindowSize> TakeRequestedWindowSize();
    int ClientWidth() const { return m_clientWidth; }
    int ClientHeight() const { return m_clientHeight; }
    // The table's place and the status panes' place inside the client area.
    const ViewArea& Area() const { return m_area; }
    bool IsMinimised() const { return m_minimised; }

    // --- Pictures ---
    void LoadImageSet(bool buttonsOnly);
    bool CheckIfScalingNeeded();
    // A factor of -2 means the graphics scale; a factor above the largest scale is a size in pixels.
    void ScaleBitmapBuffer(Surface& picture, float heightFactor, float widthFactor, bool force,
                           bool cardStrip = false);
    void ScaleBitmapBuffers();

    // --- Layout and the table background ---
    void SizeFaces();
    // What the layout is computed from: the table's size, the pictures' sizes and the switches.
    SeatLayoutInput LayoutInput() const;
    const SeatLayout& Layout() const { return m_layout; }
    // The rectangles a dealt table covers, as laid out now.
    TablePieces Pieces() const;
    void TableDraw(bool force);  // rebuilds m_tableBuffer when the size changed (or forced)
    void DrawRegion(int x, int y, int w, int h);
    int HintBarLeft() const { return 14; }
    int HintBarWidth() const { return m_drawing.GetBrassButtonWidth(4); }

    // --- Painting ---
    // Asks for a full repaint at the next chance (the window's refresh).
    void RedrawTable() { m_needsPaint = true; }
    bool NeedsPaint() const { return m_needsPaint; }
    // Repaints when something changed; answers whether it painted.
    bool PaintIfNeeded();
    void PaintForm();
    // Copies the table and the status panes into a window surface, the client area starting at top.
    void DrawClientArea(Surface& window, int top) const;

    // --- Caption, status bar, prompt, timer ---
    std::string CalcCaptionText();
    const std::string& Caption() const { return m_caption; }
    void SetStatbarText(const std::string& text, bool contrast);
    const std::string& GetStatbarText() const { return m_statusText; }
    void SetStatusPrompt(const std::string& text);
    void SetPrompt(const std::string& text);
    const std::string& Prompt() const { return m_prompt; }
    void SetAnimationTimer(const std::string& tag);
    // Runs the refresh timer when it is due.
    void RunTimers(int64_t now);
    const std::string& RefreshTag() const { return m_refreshTag; }

    // --- Smiling faces ---
    bool IsSmiling(Seat seat) const { return seat >= 0 && seat < 5 && m_smiling[size_t(seat)]; }
    void SetSmiling(Seat seat, bool on) {
        if (seat >= 0 && seat < 5) m_smiling[size_t(seat)] = on;
    }
    void Smile(Seat seat);
    // Every seat's face after a trick; the smiles fade when the "Smiling" timer fires.
    void ShowSmiles(const std::array<bool, 4>& smiles);

    // --- Chat panel and taunts ---
    // Shows or hides the chat panel; the table makes room for it.
    void ShowChat(bool on);
    ChatPanel& Chat() { return m_chat; }
    void AddChat(const std::string& text);
    // A taunt under a seat's face; an empty text or no seat takes it away.
    void SetTaunt(Seat seat, const std::string& text);
    const std::string& TauntText() const { return m_tauntText; }
    // Opens a chat link (set by the window; only http, https and mailto addresses reach it).
    std::function<void(const std::string&)> openLink;

    // The last trick taken, over the table until a click or a key closes it; it follows each
    // new trick while open.
    void ShowLastTrick(bool on) {
        m_lastTrickShown = on;
        RedrawTable();
    }
    bool LastTrickShown() const { return m_lastTrickShown; }

    // Paint-time statistics of the watchdog.
    int64_t PaintTotalMs() const { return m_paintTotalMs; }
    int PaintCount() const { return m_paintCount; }
    void ResetPaintStatistics() {
        m_paintTotalMs = 1;
        m_paintCount = 1;
    }

    Game& GetGame() const { return m_game; }
    GameFiles& Files() { return m_files; }
    TablePainter& Painter() { return *m_painter; }
    ScorepadPainter& Scorepad() { return *m_scorepad; }
    const ScorepadPainter& Scorepad() const { return *m_scorepad; }
    // The prompt box as last drawn (empty when none).
    // What the table prompt must leave uncovered now, and the tops it may take, best first.
    std::vector<TableRect> PromptKeepClear() const;
    std::vector<int> PromptTops(int preferred, int x, int w, int h) const;
    int PromptX() const { return m_promptX; }
    int PromptY() const { return m_promptY; }
    int PromptWidth() const { return m_promptW; }
    int PromptHeight() const { return m_promptH; }
    DrawingToolkit& Drawing() { return m_drawing; }
    const DrawingToolkit& Drawing() const { return m_drawing; }
    float GfxScale() const { return m_gfxScale; }

    // Surfaces of the window.
    Surface m_windowPicture;
    Surface m_tableBuffer;
    Surface m_tablePicture;
    Surface m_cardFaces;
    Surface m_deckBack;
    Surface m_cardPicture;
    Surface m_framePicture;
    std::array<Surface, 4> m_faces;
    std::array<Surface, 4> m_happyFaces;
    std::array<Surface, 2> m_helpPictures;
    Surface m_trickCardPicture;
    Surface m_trickCardMask;
    Surface m_dealerPicture;
    Surface m_dealerMask;
    std::array<Surface, 4> m_suitPictures;
    std::array<Surface, 4> m_suitMasks;

    // The table window's own state.
    bool m_cutDeck = false;
    int m_cardRoundness = 3;
    int m_chatHeight = 0;
    bool m_chatVisible = false;
    bool m_mainMenuVisible = false;
    bool m_animating = false;
    bool m_tauntEnabled = false;
    // South's card on its way to the trick leaves a gap in the hand until it lands.
    int m_southSlotInFlight = -1;
    // The seat whose card won the trick on the table, marked until it is cleared.
    Seat m_markedWinner = kNoSeat;
    // How many backs of the cut fan are spread so far (all when negative).
    int m_cutFanShown = -1;
    // While the deal is shown going out: the passes it shows (0 when no deal is shown), and how
    // many backs have landed at each seat. The hands are drawn as those backs meanwhile.
    int m_dealPasses = 0;
    std::array<int, 4> m_dealLanded{};

private:
    friend class TablePainter;
    void SyncDrawingSwitches();
    void LoadFaces();
    void LoadSeatFace(Seat seat);
    void PaintStatusPanes();
    void DrawPrompt();
    void DrawLastTrick();
    void PlaceChat();
    void DrawTaunt();
    bool m_lastTrickShown = false;
    void Watchdog(int64_t paintMs);

    Game& m_game;
    GameFiles m_files;
    DrawingToolkit m_drawing;
    std::unique_ptr<TablePainter> m_painter;
    std::unique_ptr<ScorepadPainter> m_scorepad;
    int m_promptX = 0, m_promptY = 0, m_promptW = 0, m_promptH = 0;
    float m_gfxScale = 1.0f;

    int m_clientWidth = 0;
    int m_clientHeight = 0;
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    bool m_minimised = false;
    bool m_wasMinimised = false;
    int m_lastViewWidth = 0;
    int m_lastViewHeight = 0;
    ViewArea m_area;
    std::optional<WindowSize> m_requestedSize;
    SeatLayout m_layout;
    bool m_needsPaint = true;
    bool m_loadingImages = false;
    int m_tableColumns = 0;
    int m_tableRows = 0;

    std::string m_caption;
    std::string m_statusText;
    bool m_statusContrast = false;
    std::string m_prompt;
    std::string m_refreshTag;
    int64_t m_refreshDue = -1;
    std::array<bool, 5> m_smiling{};
    ChatPanel m_chat;
    std::array<int, 4> m_chatPlace{};
    Seat m_tauntSeat = kNoSeat;
    std::string m_tauntText;

    int64_t m_paintTotalMs = 0;
    int m_paintCount = 0;
};

/*
 * Composes the whole table in one surface, m_windowPicture, and copies it to a window in
 * DrawClientArea. A new size goes through SetClientSize, Resize and ResizePicView; when that
 * changes the graphics scale, LoadImageSet loads the pictures again, ScaleBitmapBuffers scales
 * them and a second Resize lays them out. PaintForm, reached through PaintIfNeeded when
 * m_needsPaint is set, copies the background from m_tableBuffer and draws seats, trick, notepads,
 * chat and prompt over it. Delayed work shares one tag and one due time, m_refreshTag and
 * m_refreshDue, so a newly set timer replaces the pending one; RunTimers carries the work out when
 * it is polled.
 */
#include "view/table_view.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/options.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "rules/scorecard.h"
#include "view/scorepad_painter.h"
#include "view/table_motion.h"
#include "view/table_painter.h"
#include "view/text_helpers.h"

#ifndef TAMB_VERSION
// Used when the build passes no version; the caption then begins with "TambHearts v0".
#define TAMB_VERSION "0"
#endif

namespace {

constexpr const char* kAppTitle = "TambHearts";
// Normal background of the two status panes.
constexpr Colour kButtonFace = Rgb(240, 240, 240);
// Background of the left status pane while its text is highlighted.
constexpr Colour kTooltipBack = Rgb(255, 255, 225);
// Wait before the repaint that follows a shrinking window, and the interval SetAnimationTimer
// gives to tags it has no rule for.
constexpr int kRefreshDelayMs = 250;
// The table's colour until its picture is drawn.
constexpr Colour kFelt = Rgb(0x1d, 0x6b, 0x3a);

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// std::to_string writes six decimals, so 1.5 arrives as "1.500000" and is cut to "1.5", while 2
// shrinks to "2." and then loses the point as well. ScaleBitmapBuffer appends the result to a
// picture's tag.
std::string FactorText(float f) {
    std::string s = std::to_string(f);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Changes the bytes A to Z and nothing else, so the length stays the same and a position found in
// the lowered copy is valid in the original. SetStatusPrompt depends on that.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return s;
}

}  // namespace

TableView::TableView(Game& game)
    : m_game(game),
      m_files(game.GetHost().Folders(), game.GetHost().Settings()),
      m_painter(std::make_unique<TablePainter>(*this)),
      m_scorepad(std::make_unique<ScorepadPainter>(*this)) {
    // The fonts are set before any layout runs because sizes are measured from them: ResizePicView
    // takes the height of the status panes from the font of the first one.
    m_windowPicture.font.name = game.ViewOptions().m_fontName;
    m_windowPicture.font.size = ScaleFontSize(10, m_drawing.dpi);
    for (Surface& pane : m_helpPictures) {
        pane.backColour = kButtonFace;
        pane.font.size = ScaleFontSize(9, m_drawing.dpi);
    }
}

// Defaulted here, where both painter headers are included, because deleting the painters through
// unique_ptr needs their complete types.
TableView::~TableView() = default;

// The drawing toolkit and the file loader hold their own copies of these values. Call this after
// changing m_gfxScale or the shadow option and before drawing or loading, or they go on working
// with the old ones.
void TableView::SyncDrawingSwitches() {
    m_drawing.shadowsOn = m_game.ViewOptions().m_drawShadows;
    m_drawing.playoutGame = m_game.Engine().m_playoutGame;
    m_drawing.gfxScale = m_gfxScale;
    m_files.gfxScale = m_gfxScale;
}

// --- Size ---

void TableView::SetClientSize(int width, int height, int windowWidth, int windowHeight, bool minimised) {
    // All five values are stored before Resize runs, as it compares the window with its client
    // area and stops early while minimised.
    m_clientWidth = width;
    m_clientHeight = height;
    m_windowWidth = windowWidth;
    m_windowHeight = windowHeight;
    m_minimised = minimised;
    Resize();
}

// Hands a pending size request out once: the reset makes the next call return nothing until Resize
// or ResizePicView asks again.
std::optional<WindowSize> TableView::TakeRequestedWindowSize() {
    std::optional<WindowSize> size = m_requestedSize;
    m_requestedSize.reset();
    return size;
}

// Brings pictures and layout in line with the stored size. ResizePicView has to come before
// SizeFaces and the scale check, since both read the new size of m_windowPicture.
void TableView::Resize() {
    if (m_minimised) {
        // A minimised window has no useful size, so the layout stays as it was and the table is
        // repainted once the window comes back.
        m_wasMinimised = true;
        return;
    }
    // A client area below the limits grows back; the window system's own minimum normally
    // keeps it from getting there.
    const WindowSize window{m_windowWidth, m_windowHeight};
    const WindowSize grown = GrowToMinimumClient(window, {m_clientWidth, m_clientHeight});
    if (grown.width != window.width || grown.height != window.height) m_requestedSize = grown;

    ResizePicView();
    const Engine& engine = m_game.Engine();
    if (!engine.IsState(GameState::Startup) && !engine.IsState(GameState::StartupDone)) SizeFaces();
    // Table tiles, scorepad, trick card and trick places follow the layout; the caption may
    // change with the state.
    CalcCaptionText();

    // LoadImageSet ends with a Resize of its own while m_loadingImages is set. Testing the flag
    // first stops that call from loading again, and also leaves the stored scales alone, as
    // CheckIfScalingNeeded would change them.
    if (!m_loadingImages && CheckIfScalingNeeded()) {
        if (!m_tableBuffer.IsEmpty()) CopyRect(m_windowPicture, 0, 0, m_tableBuffer);
        // LoadFaces clears the tags of seats 1 to 3 itself but not South's, so South's is cleared
        // here ahead of the reload.
        m_faces[0].tag.clear();
        LoadImageSet(false);
        RedrawTable();
    }
    if (m_wasMinimised) {
        m_wasMinimised = false;
        RedrawTable();
    }
}

void TableView::ResizePicView() {
    if (m_minimised) return;
    const Table& table = m_game.Table();
    const bool startup =
        m_game.Engine().IsState(GameState::Startup) || m_game.Engine().IsState(GameState::StartupDone);
    // Three pixels above the text and three below; PaintStatusPanes draws its line at y = 3 to
    // match.
    const int paneHeight = TextHeight(m_helpPictures[0].font) + 6;
    m_area = ComputeViewArea(m_clientWidth, m_clientHeight, table.m_viewStatusbar, startup, paneHeight);
    if (m_area.useDefaultSize) m_requestedSize = DefaultWindowSize(0, 0, m_chatVisible, m_chatHeight);

    // The surface keeps at least one pixel each way, even when the client area has nothing left
    // for the table.
    const int w = std::max(1, m_area.viewWidth), h = std::max(1, m_area.viewHeight);
    const bool narrower = w < m_lastViewWidth;
    const bool lower = h < m_lastViewHeight;
    if (w != m_windowPicture.Width() || h != m_windowPicture.Height()) {
        m_windowPicture.Resize(w, h, kFelt);
        RedrawTable();
    }
    if (m_area.paneHeight > 0) {
        m_helpPictures[0].Resize(std::max(1, m_area.leftPaneWidth), m_area.paneHeight,
                                 m_helpPictures[0].backColour);
        m_helpPictures[1].Resize(std::max(1, m_area.rightPaneWidth), m_area.paneHeight,
                                 m_helpPictures[1].backColour);
        // A resized pane starts blank; its text comes back at once, not at the next full paint.
        PaintStatusPanes();
    } else {
        m_helpPictures[0].Clear();
        m_helpPictures[1].Clear();
    }
    // A narrower window restarts the wait each time, so a drag that keeps shrinking it puts the
    // refresh off until it pauses. A window that only gets lower starts the wait when no timer is
    // pending and otherwise leaves the running one alone.
    if (narrower || (lower && m_refreshDue < 0)) {
        m_refreshTag = "Refresh";
        m_refreshDue = m_game.GetHost().TickCount() + kRefreshDelayMs;
    }
    m_lastViewWidth = w;
    m_lastViewHeight = h;
}

// More than a test: it stores the newly chosen scales, so a second call at the same size returns
// false. A caller that gets true must reload the pictures, or they will not fit the stored scales.
bool TableView::CheckIfScalingNeeded() {
    Deck& deck = m_game.Deck();
    const GraphicsScale chosen = ChooseGraphicsScale(m_windowPicture.Width(), m_windowPicture.Height(),
                                                     m_game.ViewOptions().m_scaleGraphics);
    const bool changed = chosen.gfx != m_gfxScale || chosen.cards != deck.m_scaleFactor;
    m_gfxScale = chosen.gfx;
    deck.m_scaleFactor = chosen.cards;
    SyncDrawingSwitches();
    return changed;
}

// --- Pictures ---

void TableView::ScaleBitmapBuffer(Surface& picture, float heightFactor, float widthFactor, bool force,
                                  bool cardStrip) {
    // The value -2 stands for the current graphics scale, for height and width separately.
    if (heightFactor == -2) heightFactor = m_gfxScale;
    if (widthFactor == -2) widthFactor = m_gfxScale;
    // Pictures with "150." in their tag have their factors converted before the test for 1 below,
    // so one whose converted factors are both 1 stays as it was loaded.
    if (Contains(picture.tag, "150.")) {
        heightFactor = LargePictureFactor(heightFactor);
        widthFactor = LargePictureFactor(widthFactor);
    }
    if (heightFactor == 1 && widthFactor == 1) return;
    if (!force && !m_game.ViewOptions().m_scaleGraphics) return;
    if (picture.IsEmpty()) return;
    // A value above kLargestScale is a size in pixels, not a factor. A factor of 1.5 turns a width
    // of 100 into 150, whereas the face size passed by ScaleBitmapBuffers becomes the new width
    // directly.
    int w = widthFactor > kLargestScale ? int(widthFactor) : RoundToInt(picture.Width() * widthFactor);
    int h = heightFactor > kLargestScale ? int(heightFactor) : RoundToInt(picture.Height() * heightFactor);
    // A strip holds 14 columns and 4 rows of equal cells, so the size is cut down to whole cells.
    // A strip 994 by 384 at 1.5 gives 1491 by 576; 1491 leaves 7 over, so the width becomes 1484,
    // or 106 for each card, and the height stays at 144 each.
    if (cardStrip) {
        w -= w % 14;
        h -= h % 4;
    }
    if (w <= 0 || h <= 0) return;
    // The old tag stays at the front, so a later search for "150." still finds it.
    const std::string tag = picture.tag + "*" + FactorText(widthFactor);
    Surface scaled(w, h);
    if (cardStrip) {
        // Cell by cell, so no card's edge takes colour from its neighbour.
        const int sw = picture.Width() / 14, sh = picture.Height() / 4, dw = w / 14, dh = h / 4;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 14; ++col)
                StretchSmooth(scaled, col * dw, row * dh, dw, dh, picture, col * sw, row * sh, sw, sh);
        scaled.UpdateAlphaFlag();
    } else {
        scaled = Scaled(picture, w, h);
    }
    // The move below replaces the whole surface, so tag, name, colours and font have to be carried
    // over or the scaled picture would lose them.
    scaled.tag = tag;
    scaled.name = picture.name;
    scaled.backColour = picture.backColour;
    scaled.foreColour = picture.foreColour;
    scaled.font = picture.font;
    picture = std::move(scaled);
}

// Works on freshly loaded pictures. The factors multiply the current size, so a second run over
// the same pictures at 1.5 would leave them 2.25 times as large.
void TableView::ScaleBitmapBuffers() {
    const ViewOptions& view = m_game.ViewOptions();
    m_windowPicture.font.name = view.m_fontName;
    m_windowPicture.font.size = ScaleFontSize(10 * m_gfxScale, m_drawing.dpi);
    // With scaling switched off the scale goes back to 1, and the sync after it passes that on to
    // the toolkit and the loader.
    if (!view.m_scaleGraphics) m_gfxScale = 1;
    SyncDrawingSwitches();
    if (m_game.Engine().IsState(GameState::Startup)) return;

    Deck& deck = m_game.Deck();
    if (m_gfxScale != 1 || deck.m_scaleFactor != 1) {
        ScaleBitmapBuffer(m_deckBack, deck.m_scaleFactor, deck.m_scaleFactor, false);
        ScaleBitmapBuffer(m_cardFaces, deck.m_scaleFactor, deck.m_scaleFactor, false, true);
        ScaleBitmapBuffer(m_trickCardPicture, -2, -2, false);
        // Masks have to match their picture pixel for pixel, so each one made at loading is built
        // again from the scaled picture.
        if (!m_trickCardPicture.IsEmpty()) MakeMask(m_trickCardPicture, m_trickCardMask, 0);
        ScaleBitmapBuffer(m_framePicture, -2, -2, false);
        ScaleBitmapBuffer(m_dealerPicture, -2, -2, false);
        if (!m_dealerPicture.IsEmpty()) MakeMask(m_dealerPicture, m_dealerMask, 0);
        // Sizes 10 and 11 keep their loaded size. Size 12 is scaled but gets no mask, just as in
        // LoadImageSet; for the others the top left pixel, without its alpha, gives the mask
        // colour.
        for (int size = 4; size <= DrawingToolkit::kBrassSizes; ++size) {
            if (size == 10 || size == 11) continue;
            ScaleBitmapBuffer(m_drawing.BrassPicture(size), -2, -2, false);
            if (size != 12 && !m_drawing.BrassPicture(size).IsEmpty())
                MakeMask(m_drawing.BrassPicture(size), m_drawing.BrassMask(size),
                         Unpremultiply(m_drawing.BrassPicture(size).Pixel(0, 0)) & 0xFFFFFF);
        }
    }
    // Every face fills the frame's face area.
    const int inset = RoundToInt(8 * m_gfxScale);
    const int faceSize = std::max(1, m_framePicture.Width() - 2 * inset);
    for (Seat seat : AllSeats()) {
        for (Surface* face : {&m_faces[size_t(seat)], &m_happyFaces[size_t(seat)]}) {
            if (face->IsEmpty() || (face->Width() == faceSize && face->Height() == faceSize)) continue;
            // The size is given in pixels, which works because it lies above kLargestScale.
            // Scaling is forced because a face must fill its frame even when the option to scale
            // graphics is off.
            ScaleBitmapBuffer(*face, float(faceSize), float(faceSize), true);
        }
    }
    // The card size comes from the scaled strip, so that hands, trick and layout use the size that
    // is really drawn. Without a strip the deck keeps the size it had.
    if (!m_cardFaces.IsEmpty()) {
        deck.m_cardX = int16_t(m_cardFaces.Width() / 14);
        deck.m_cardY = int16_t(m_cardFaces.Height() / 4);
    }
    // The strip's top left card is cut out to measure how round the corners are; the result is
    // capped at 20.
    m_cardPicture.Resize(deck.m_cardX, deck.m_cardY);
    CopyRect(m_cardPicture, 0, 0, m_cardFaces, 0, 0, deck.m_cardX, deck.m_cardY);
    m_cardPicture.UpdateAlphaFlag();
    m_cardRoundness = std::min(MeasureCardRoundness(m_cardPicture), 20);
}

void TableView::LoadSeatFace(Seat seat) {
    Surface& face = m_faces[size_t(seat)];
    Surface& happy = m_happyFaces[size_t(seat)];
    const std::string name = SeatFaceName(m_game, seat);
    const std::string file = m_files.FindGameFile(GamePath("Faces", name));
    // A seat other than South with no face file keeps the picture it already has. South goes on
    // and falls back to "Unknown.gif".
    if (file.empty() && seat != 0) return;
    if (!m_files.SafeFindLoadPicture(face, GamePath("Faces", name), false)) {
        m_files.SafeFindLoadPicture(face, GamePath("Faces", "Unknown.gif"), false);
    }
    happy.tag.clear();
    // A face without a happy version smiles with its normal picture, so the painter has something
    // to draw in either case.
    if (!m_files.SafeFindLoadPicture(happy, GamePath("Faces/Happy", name), false)) happy = face;
}

void TableView::LoadFaces() {
    for (int seat = 1; seat < 4; ++seat) {
        m_faces[size_t(seat)].tag.clear();
        LoadSeatFace(Seat(seat));
    }
    LoadSeatFace(kSouth);
}

void TableView::LoadImageSet(bool buttonsOnly) {
    // The flag blocks nested loads, also while the message box further down is open. Each way out
    // of this method has to clear it again, or no later load would run.
    if (m_loadingImages) return;
    m_loadingImages = true;
    SyncDrawingSwitches();
    Table& table = m_game.Table();
    Deck& deck = m_game.Deck();
    const bool startup = m_game.Engine().IsState(GameState::Startup);
    m_files.startingUp = startup;
    auto log = [&](const char* line) {
        if (startup && m_files.startupLog) m_files.startupLog(line);
    };

    for (int size = 1; size <= DrawingToolkit::kBrassSizes; ++size) {
        Surface& button = m_drawing.BrassPicture(size);
        m_files.SafeFindLoadPicture(button, DrawingToolkit::BrassPictureName(size), true);
        // The key colour of a button is its own top left pixel; the bit mask drops the alpha byte.
        if (size != 12 && !button.IsEmpty())
            MakeMask(button, m_drawing.BrassMask(size), Unpremultiply(button.Pixel(0, 0)) & 0xFFFFFF);
    }
    if (buttonsOnly) {
        m_loadingImages = false;
        return;
    }

    bool goOn = false;
    // At most two rounds. If the frame is missing in the first, the player may reset the options,
    // and the second round loads the faces again under the new ones. By then goOn is set, so the
    // loop ends whether or not the frame was found, and the question is not asked twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        LoadFaces();
        // Just the two default frame names fall back to the brass frame. Any other missing frame
        // leads to the question below.
        if (m_files.FindGameFile(GamePath("Images", table.m_picFrameFname)).empty() &&
            (table.m_picFrameFname == "PicFrame.gif" || table.m_picFrameFname == "H_PicFrame.gif"))
            table.m_picFrameFname = "BrassFrame.gif";
        if ((table.m_picTrickCrdFname == "Trickcrd.gif" || table.m_picTrickCrdFname == "H_Trickcrd.gif") &&
            m_files.FindGameFile(GamePath("Images", table.m_picTrickCrdFname)).empty())
            table.m_picTrickCrdFname = "Notepad.gif";
        if (goOn || !m_files.FindGameFile(GamePath("Images", table.m_picFrameFname)).empty()) break;

        // The text names the file searched for last, so no other search may come between the test
        // above and this line.
        const std::string message =
            std::string(kAppTitle) + " was unable to load " + m_files.LastSearchedName() + " from " +
            m_files.Folders().DataRoot().string() + "/Images/ or " + m_files.CurrentSkinFolder().string() +
            ".  Most likely this savegame used a skin that you have since removed.  "
            "Click OK to reset to defaults.";
        if (m_game.GetHost().ShowMsgBox(message, MsgBoxButtons::OkCancel, "Reset to defaults?") !=
            kAnswerOk) {
            // Declining keeps the buttons and faces loaded so far and leaves the other pictures as
            // they were.
            m_loadingImages = false;
            return;
        }
        m_game.Options().ResetOptions("");
        goOn = true;
    }

    log("Loading pictures: the trick card... ");
    if (m_files.SafeFindLoadPicture(m_trickCardPicture, GamePath("Images", table.m_picTrickCrdFname), true))
        MakeMask(m_trickCardPicture, m_trickCardMask, 0);
    log("Loading pictures: the seat frames... ");
    m_files.SafeFindLoadPicture(m_framePicture, GamePath("Images", table.m_picFrameFname), true);

    log("Loading pictures: the table... ");
    // The name is tried as it stands, then inside Tables, and "Blue.gif" is the last resort.
    std::string tableName = table.m_picTableFname;
    if (m_files.FindGameFile(tableName).empty())
        tableName = m_files.FindGameFile(GamePath("Tables", tableName)).empty()
                        ? GamePath("Tables", "Blue.gif")
                        : GamePath("Tables", tableName);
    m_files.SafeFindLoadPicture(m_tablePicture, tableName, true);

    log("Loading pictures: the card faces... ");
    const std::string cards = GamePath("Cards", table.m_picCardFrontFname);
    const std::string cardsFile = m_files.FindGameFile(cards);
    if (!cardsFile.empty()) {
        std::string wanted = cards;
        const std::string largeFile = GameFiles::LargeImageName(cardsFile);
        std::error_code ec;
        // From a card scale of 1.5 up, the large strip is taken if it exists beside the normal
        // one. With the error code, exists() does not throw, and a failed check counts as not
        // there.
        if (deck.m_scaleFactor >= 1.5f && !largeFile.empty() && std::filesystem::exists(largeFile, ec))
            wanted = largeFile;
        m_files.SafeFindLoadPicture(m_cardFaces, wanted, false);
        if (!m_cardFaces.IsEmpty()) {
            deck.m_cardX = int16_t(m_cardFaces.Width() / 14);
            deck.m_cardY = int16_t(m_cardFaces.Height() / 4);
        }
    } else {
        m_files.SafeFindLoadPicture(m_cardFaces, GamePath("Cards", "Classic.gif"),
                                    deck.m_scaleFactor >= 1.5f);
        // The size of one card for the fallback strip, until ScaleBitmapBuffers measures the strip
        // that was loaded.
        deck.m_cardX = 71;
        deck.m_cardY = 96;
    }
    m_cardPicture.Resize(deck.m_cardX, deck.m_cardY);

    log("Loading pictures: the deck back... ");
    const std::string back = GamePath("Decks", table.m_deckFname);
    if (m_files.FindGameFile(back).empty())
        m_files.SafeFindLoadPicture(m_deckBack, GamePath("Decks", "Classic.gif"), deck.m_scaleFactor >= 1.5f);
    else
        m_files.SafeFindLoadPicture(m_deckBack, back, deck.m_scaleFactor >= 1.5f);

    // The order gives the index into m_suitPictures and m_suitMasks, from Diamonds at 0 to Spades
    // at 3, so it cannot be changed here alone.
    static const char* const kSuits[] = {"Diamonds", "Clubs", "Hearts", "Spades"};
    for (size_t suit = 0; suit < 4; ++suit) {
        if (m_files.SafeFindLoadPicture(m_suitPictures[suit],
                                        GamePath("Images", std::string("frmSuit") + kSuits[suit] + ".gif"),
                                        false))
            MakeMask(m_suitPictures[suit], m_suitMasks[suit], 0);
    }
    log("Loading pictures: the dealer button and masks... ");
    if (m_files.SafeFindLoadPicture(m_dealerPicture, GamePath("Images", "frmDealIcon.gif"), true))
        MakeMask(m_dealerPicture, m_dealerMask, 0);

    m_loadingImages = false;
    if (!startup) {
        log("Loading pictures: drawing the table... ");
        // Forced, because a new table picture would otherwise be ignored while the window keeps
        // its size.
        TableDraw(true);
    }
    ScaleBitmapBuffers();
    m_loadingImages = true;  // the resize below must not start another load
    Resize();
    m_loadingImages = false;
    RedrawTable();
}

// --- Layout and background ---

SeatLayoutInput TableView::LayoutInput() const {
    // Gathers what the layout depends on into plain values, so ComputeSeatLayout and
    // ComputeTablePieces both start from the same figures.
    const Hands& hand = m_game.Hands();
    const Players& players = m_game.Players();
    const Deck& deck = m_game.Deck();
    SeatLayoutInput in;
    in.width = m_windowPicture.Width();
    in.height = m_windowPicture.Height();
    in.frameWidth = m_framePicture.Width();
    in.frameHeight = m_framePicture.Height();
    in.cardX = deck.m_cardX;
    in.cardY = deck.m_cardY;
    // Until a deck back is loaded its width is taken to be that of a card face.
    in.backWidth = m_deckBack.IsEmpty() ? deck.m_cardX : m_deckBack.Width();
    in.deckLoaded = !m_cardFaces.IsEmpty();
    in.chatVisible = m_chatVisible;
    in.chatHeight = m_chatVisible ? m_chatHeight : 0;
    in.hintBarLeft = HintBarLeft();
    in.hintBarWidth = HintBarWidth();
    in.playing = players.GetNumPlaying();
    in.westEmpty = players.IsNotPlaying(kWest);
    in.eastEmpty = players.IsNotPlaying(kEast);
    in.allCards = hand.m_viewCards;
    in.partnerCards = hand.m_viewPartnersCards;
    in.avatar = players.m_viewAvatar;
    in.faces = players.m_viewFaces;
    in.textHeightX = TextHeight(m_windowPicture);
    in.southCards = hand.CountCards(kSouth);
    in.cardXPercent = deck.m_cardXPercent;
    // Both rectangles come from the scorepad painter, which is why SizeFaces calls its Resize
    // before asking for this input.
    const PadRect pad = m_scorepad->ScorepadRect();
    in.scorepadWidth = pad.w;
    in.scorepadHeight = pad.h;
    const PadRect trickcard = m_scorepad->TrickcardRect();
    in.trickcardWidth = trickcard.w;
    in.trickcardHeight = trickcard.h;
    // Arrows are square, 30 pixels at scale 1 and 45 at 1.5.
    in.arrowWidth = in.arrowHeight = RoundToInt(30 * m_gfxScale);
    in.gfxScale = m_gfxScale;
    in.cardScale = deck.m_scaleFactor;
    return in;
}

TablePieces TableView::Pieces() const {
    // Worked out on each call from the m_layout that SizeFaces stored last, so the layout has to
    // be current. The last argument is three brass buttons of size 4 plus 8 pixels: 80 for a
    // button 24 high.
    const int buttonHeight = m_drawing.GetBrassButtonHeight(4);
    return ComputeTablePieces(LayoutInput(), m_layout, 3 * buttonHeight + 8);
}

void TableView::SizeFaces() {
    // The side seats keep clear of the notepads, whose height follows the table's.
    m_scorepad->Resize();
    const SeatLayoutInput in = LayoutInput();
    m_layout = ComputeSeatLayout(in);
    Deck& mutableDeck = m_game.Deck();
    // An invalid layout leaves the deck's spread untouched. A valid one writes it back, and
    // LayoutInput feeds the horizontal value into the next layout.
    if (m_layout.valid) {
        mutableDeck.m_cardXPercent = m_layout.cardXPercent;
        mutableDeck.m_cardYPercent = m_layout.cardYPercent;
    }
    TableDraw(false);
}

// Rebuilds the stored background. Unless forced, it does nothing while the buffer still has the
// window picture's size, which makes it cheap enough for SizeFaces to call at each paint.
void TableView::TableDraw(bool force) {
    if (m_animating) return;
    if (!force && m_tableBuffer.Width() == m_windowPicture.Width() &&
        m_tableBuffer.Height() == m_windowPicture.Height())
        return;
    const int W = m_windowPicture.Width(), H = m_windowPicture.Height();
    m_tableBuffer.Resize(W, H, kFelt);
    // Ten is used when no picture is loaded, to keep the divisions below from dividing by zero.
    const int pw = m_tablePicture.Width() > 0 ? m_tablePicture.Width() : 10;
    const int ph = m_tablePicture.Height() > 0 ? m_tablePicture.Height() : 10;
    m_tableColumns = W / pw;
    m_tableRows = H / ph;
    if (m_tablePicture.IsEmpty()) return;
    // Small pictures are laid as tiles. The division rounds down, so a width of 1000 with tiles of
    // 300 gives 3 columns, and the two extra ones cover the remaining 100 pixels with one to
    // spare.
    if (m_tablePicture.Height() <= 200 || m_tablePicture.Width() <= 300) {
        for (int row = 0; row < m_tableRows + 2; ++row)
            for (int col = 0; col < m_tableColumns + 2; ++col)
                CopyRect(m_tableBuffer, col * pw, row * ph, m_tablePicture);
    } else {
        // A whole-table picture (ours are drawn with a vignette for the whole window) is fitted
        // to the window, also when it is larger than the window.
        StretchSmooth(m_tableBuffer, 0, 0, W, H, m_tablePicture);
    }
}

// Wipes whatever was drawn in the rectangle by copying the stored background back. During an
// animation it leaves the picture alone.
void TableView::DrawRegion(int x, int y, int w, int h) {
    if (m_animating) return;
    CopyRect(m_windowPicture, x, y, m_tableBuffer, x, y, w, h);
}

// --- Painting ---

bool TableView::PaintIfNeeded() {
    // A true result means PaintForm was called, not that it drew: while minimised or animating it
    // returns before clearing the flag, and the request stays pending.
    if (!m_needsPaint) return false;
    PaintForm();
    return true;
}

void TableView::PaintForm() {
    if (m_minimised || m_animating || m_windowPicture.IsEmpty()) return;
    // Cleared before the drawing starts, so a repaint asked for during it is kept for the next
    // round.
    m_needsPaint = false;
    const auto started = std::chrono::steady_clock::now();
    const Engine& engine = m_game.Engine();
    SyncDrawingSwitches();

    if (!engine.IsState(GameState::Startup)) {
        // The background has to fit before it is copied. SizeFaces would rebuild it too, but it
        // runs only after the copy.
        if (m_tableBuffer.Width() != m_windowPicture.Width() ||
            m_tableBuffer.Height() != m_windowPicture.Height())
            TableDraw(true);
        CopyRect(m_windowPicture, 0, 0, m_tableBuffer);
        // Behind the main menu after startup only the bare table is shown, and the paint is not
        // counted by the watchdog.
        if (engine.IsState(GameState::StartupDone) && m_mainMenuVisible) return;
        // The layout follows the switches and hands that shape it (all cards shown at the end
        // of a hand, a seat leaving the table), not only the window's size.
        if (!engine.IsState(GameState::StartupDone)) SizeFaces();
        if (m_layout.valid) {
            // Later pieces cover earlier ones: the trick lies over the three other seats, South's
            // hand over the trick, and a taunt balloon over the seats and notepads.
            for (Seat seat : {kEast, kNorth, kWest})
                m_painter->DrawSeat(seat);
            m_painter->DrawTrick();
            m_painter->DrawSeat(kSouth);
            m_scorepad->DrawScorepad();
            m_scorepad->DrawTrickcard();
            m_scorepad->DrawIndicator();
            DrawTaunt();
        }
        if (m_chatVisible) {
            PlaceChat();
            m_chat.Draw(m_windowPicture);
        }
        PaintStatusPanes();
        CalcCaptionText();
    }
    if (m_game.Deck().m_cuttingDeck && m_layout.valid) DrawCutFan(*this, m_cutFanShown);
    DrawPrompt();
    if (m_lastTrickShown && !engine.IsState(GameState::Startup)) DrawLastTrick();
    // Black at 128 of 255 darkens the table by about half behind the menu.
    if (m_mainMenuVisible)
        BlendFill(m_windowPicture, 0, 0, m_windowPicture.Width(), m_windowPicture.Height(), kBlack, 128);

    const auto ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
    Watchdog(ms.count());
}

void TableView::Watchdog(int64_t paintMs) {
    // The extra millisecond makes up for times being rounded down. Twenty-five paints of 119 ms
    // add up to 3000, an average of 120, which is just enough to act below.
    m_paintTotalMs += paintMs + 1;
    ++m_paintCount;
    if (m_paintCount < 25) return;
    const int64_t average = m_paintTotalMs / m_paintCount;
    // After more than 200 paints the sums start over, so an old run of quick paints cannot hide a
    // table that has become slow. The average already taken is still judged below.
    if (m_paintCount > 200) {
        m_paintTotalMs = 0;
        m_paintCount = 0;
    }
    if (average < 120) return;
    // Drawing effects go first; pauses between cards go only when the table is still slow.
    ViewOptions& view = m_game.ViewOptions();
    if (view.m_drawShadows) {
        view.m_drawShadows = false;
        view.m_dimInvalid = false;
        view.m_dimFaces = false;
    } else {
        m_game.Requests().Post({RequestKind::NoPauses});
    }
    // Counting starts afresh after a change, so the next step is taken only if another 25 paints
    // are slow as well.
    m_paintTotalMs = 0;
    m_paintCount = 0;
}

void TableView::PaintStatusPanes() {
    if (m_helpPictures[0].IsEmpty()) return;
    // The highlight colour needs a text to highlight; an empty pane keeps its normal background.
    m_helpPictures[0].Fill(m_statusContrast && !m_statusText.empty() ? kTooltipBack
                                                                     : m_helpPictures[0].backColour);
    DrawText(m_helpPictures[0], 4, 3, ReadableCardNames(m_statusText), kBlack);
    m_helpPictures[1].Fill(m_helpPictures[1].backColour);
}

void TableView::DrawClientArea(Surface& window, int top) const {
    CopyRect(window, 0, top, m_windowPicture);
    if (m_area.paneHeight <= 0 || m_helpPictures[0].IsEmpty()) return;
    const int y = top + m_area.paneY;
    // The grey band starts one pixel above the panes and runs across the whole window, so it shows
    // as a line over them and wherever they leave a gap.
    FillRect(window, 0, y - 1, window.Width(), m_area.paneHeight + 1, Rgb(160, 160, 160));
    CopyRect(window, m_area.leftPaneX, y, m_helpPictures[0]);
    CopyRect(window, m_area.rightPaneX, y, m_helpPictures[1]);
}

// --- Caption, status, prompt, timer ---

std::string TableView::CalcCaptionText() {
    // At level 1 with a preset named "Classic" the result is "TambHearts v0 [Novice playing
    // Classic]". Levels outside 0 to 4 read as Grandmaster, and a running tutorial replaces both
    // level and preset.
    const Engine& engine = m_game.Engine();
    std::string caption = engine.m_shuttingDown ? std::string("Shutting down ") + "Hearts"
                                                : std::string(kAppTitle) + " v" + TAMB_VERSION;
    caption += " [";
    if (engine.m_tutorialStep > 0) {
        caption += "Tutorial]";
    } else {
        static const char* const kLevels[] = {"Beginner ", "Novice ", "Apprentice ", "Challenger ",
                                              "Master "};
        const int level = m_game.Table().m_difficultyLevel;
        caption += level >= 0 && level <= 4 ? kLevels[level] : "Grandmaster ";
        caption += "playing ";
        const std::string preset = m_game.Options().GetCurPresetName();
        caption += preset.empty() ? " Custom]" : preset + "]";
    }
    if (caption != m_caption) m_caption = caption;
    return m_caption;
}

void TableView::SetStatbarText(const std::string& text, bool contrast) {
    if (text == m_statusText) return;
    // A highlighted text stays until its time is up (the refresh timer resets the pane).
    if (m_statusContrast && !contrast) return;
    m_statusText = text;
    // Clearing the text also ends the highlight and switches the taunt off. While a highlight is
    // showing, an empty text gets this far only if it is passed with contrast set.
    if (text.empty()) {
        m_tauntEnabled = false;
        m_statusContrast = false;
    } else if (contrast) {
        m_statusContrast = true;
        // A timer already running is left alone, because RunTimers removes the highlight whichever
        // tag falls due.
        if (m_refreshDue < 0) {
            m_refreshTag = "ResetHintBackground";
            m_refreshDue =
                m_game.GetHost().TickCount() + int64_t(m_game.Engine().m_settings.m_delaySecs * 1000);
        }
    }
    PaintStatusPanes();
}

void TableView::SetStatusPrompt(const std::string& text) {
    SetPrompt(text);
    // With the prompt box switched off its text goes to the status bar, where "here" would point
    // at nothing. "Click here to deal" becomes "click on the table to deal"; the 10 is the length
    // of "click here", and only the first match is replaced.
    if (!m_game.Table().m_viewPrompt) {
        std::string plain = text;
        const std::string lower = LowerAscii(plain);
        if (const size_t at = lower.find("click here"); at != std::string::npos)
            plain.replace(at, 10, "click on the table");
        SetStatbarText(plain, false);
    }
}

void TableView::SetPrompt(const std::string& text) {
    if (text == m_prompt) return;
    m_prompt = text;
    RedrawTable();
}

void TableView::SetAnimationTimer(const std::string& tag) {
    // With a delay of 1 second, smiles last 2500 ms, raised cards 4000 and a highlighted hint
    // 1000; any other tag waits 250.
    const float delay = m_game.Engine().m_settings.m_delaySecs;
    int64_t interval = 0;
    if (tag == "Smiling")
        interval = int64_t(1000 + delay * 1500);
    else if (tag == "LowerCards")
        interval = int64_t(delay * 2000 + 2000);
    else if (tag == "ResetHintBackground")
        interval = int64_t(delay * 1000);
    else
        interval = kRefreshDelayMs;
    m_refreshTag = tag;
    m_refreshDue = m_game.GetHost().TickCount() + interval;
    if (tag == "LowerCards") RedrawTable();
}

void TableView::RunTimers(int64_t now) {
    // The cards South received stay raised a while, then the refresh timer lowers them.
    Table& table = m_game.Table();
    // The game asks for the lowering through the table's own tag. The second test keeps each poll
    // from starting the wait again, which would leave the cards raised for good.
    if (table.m_refreshTag == "LowerCards" && m_refreshTag != "LowerCards") SetAnimationTimer("LowerCards");
    if (m_refreshDue < 0 || now < m_refreshDue) return;
    const std::string tag = m_refreshTag;
    // A due time below zero means that no timer is set. Tag and time are cleared before the work,
    // so a timer started by that work is not wiped out.
    m_refreshDue = -1;
    m_refreshTag.clear();
    if (m_statusContrast) {
        m_statusContrast = false;
        PaintStatusPanes();
        RedrawTable();
    }
    if (tag == "Refresh" || tag == "FullRefresh" || tag == "FullRefresh2") {
        RedrawTable();
    } else if (tag == "LowerCards") {
        // The cards are lowered only if the game still asks for it. The table's tag must be
        // cleared too, or the next poll would start the wait once more.
        if (table.m_refreshTag == "LowerCards") {
            ResetPassCards(m_game);
            table.m_refreshTag.clear();
        }
        RedrawTable();
    } else if (tag == "Smiling") {
        m_smiling.fill(false);
        // The smiles end in any case, but during a playout the repaint is left out.
        if (!m_game.Engine().AnyPlayout()) RedrawTable();
    }
}

// Sets each of the four seats, so a seat passed as false stops smiling at once. The shared timer
// then ends the remaining smiles together.
void TableView::ShowSmiles(const std::array<bool, 4>& smiles) {
    for (Seat seat : {kSouth, kWest, kNorth, kEast})
        SetSmiling(seat, smiles[size_t(seat)]);
    SetAnimationTimer("Smiling");
    RedrawTable();
}

void TableView::ShowChat(bool on) {
    m_chatVisible = on;
    // The chat is 60 pixels high at scale 1, or as high as the trick card less 3 if that is more.
    // It is set before the scorepad's Resize below, which is to make room for it.
    m_chatHeight = on ? std::max(RoundToInt(60 * m_gfxScale), m_trickCardPicture.Height() - 3) : 0;
    // Forgetting the last place makes PlaceChat position the chat again instead of taking it as
    // unchanged.
    m_chatPlace = {};
    // The seats and the hint bar make room at the next paint.
    m_scorepad->Resize();
    if (on && !m_windowPicture.IsEmpty()) PlaceChat();
    RedrawTable();
}

void TableView::AddChat(const std::string& text) {
    // The line is kept even while the chat is hidden, and shows once the chat is opened.
    m_chat.Add(text);
    if (m_chatVisible) RedrawTable();
}

// Seat, text and switch are set together: an empty text means no seat and no balloon, whatever
// seat is passed.
void TableView::SetTaunt(Seat seat, const std::string& text) {
    m_tauntSeat = text.empty() ? kNoSeat : seat;
    m_tauntText = m_tauntSeat == kNoSeat ? std::string() : text;
    m_tauntEnabled = m_tauntSeat != kNoSeat;
    RedrawTable();
}

void TableView::PlaceChat() {
    const int W = m_windowPicture.Width();
    const int H = m_windowPicture.Height();
    // Beside the scorepad on the left and the trick card on the right, when they are there.
    int left = RoundToInt(4 * m_gfxScale);
    int right = W - RoundToInt(4 * m_gfxScale);
    const PadRect pad = m_scorepad->ScorepadRect();
    const PadRect card = m_scorepad->TrickcardRect();
    // A notepad pushes the chat aside only if it lies in its own half and reaches down into the
    // chat's height. A scorepad at x = 0 and 150 wide moves the left edge to 156.
    if (pad.w > 0 && pad.x + pad.w < W / 2 && pad.y + pad.h > H - m_chatHeight) left = pad.x + pad.w + 6;
    if (card.w > 0 && card.x > W / 2 && card.y + card.h > H - m_chatHeight) right = card.x - 6;
    const std::array<int, 4> place{left, H - m_chatHeight, right - left, m_chatHeight - 2};
    // PaintForm comes here at each paint, so the chat is placed again only when its rectangle has
    // changed.
    if (place == m_chatPlace) return;
    m_chatPlace = place;
    const FontSpec font{"Microsoft Sans Serif", ScaleFontSize(9, m_drawing.dpi) * m_gfxScale, false, false,
                        false};
    m_chat.Place(place[0], place[1], place[2], place[3], m_gfxScale, font);
}

void TableView::DrawTaunt() {
    if (m_tauntSeat == kNoSeat || m_tauntText.empty() || !m_layout.valid) return;
    Surface& view = m_windowPicture;
    // The window picture's font is also used to measure text for the layout, so the balloon's font
    // must not outlast this method.
    const FontSpec saved = view.font;
    const float s = m_gfxScale;
    view.font = FontSpec{"Comic Sans MS", ScaleFontSize(10, m_drawing.dpi) * s, true, false, false};
    std::vector<std::string> lines;
    // Splits at line breaks and always yields at least one line; a break at the very end adds an
    // empty line to the balloon.
    for (size_t start = 0;;) {
        const size_t end = m_tauntText.find('\n', start);
        lines.push_back(
            m_tauntText.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    int widest = 0;
    for (const std::string& line : lines)
        widest = std::max(widest, TextWidth(view, line));
    const int lineHeight = TextHeight(view, "W");
    // At scale 1 the padding is 4, so two lines of 20 pixels make a balloon 1 + 40 + 3 + 4 = 48
    // high.
    const int pad = RoundToInt(s + 3);
    const int w = widest + 2 * pad;
    const int h = RoundToInt(s) + lineHeight * int(lines.size()) + 3 + pad;
    const size_t seat = size_t(m_tauntSeat);
    int x = m_layout.faceX[seat] + m_layout.faceWidth / 2 - w / 2;
    int y = m_layout.faceY[seat] + m_layout.faceHeight;
    // The balloon hangs centred under the face and is pushed back inside the view. The inner max
    // keeps the upper bound from falling below 2, which std::clamp does not allow, so an oversized
    // balloon starts at 2.
    x = std::clamp(x, 2, std::max(2, view.Width() - w - 2));
    y = std::clamp(y, 2, std::max(2, view.Height() - h - 2));
    BlendFill(view, x + 4, y + 4, w, h, kBlack, 90);
    FillRoundedRect(view, x, y, w, h, 2 * s, Rgb(255, 255, 97));
    StrokeRoundedRect(view, x + 0.5, y + 0.5, w - 1, h - 1, 2 * s, std::max(1.0f, s), kBlack);
    for (size_t i = 0; i < lines.size(); ++i)
        DrawText(view, x + pad, y + pad / 2 + int(i) * lineHeight, lines[i], kBlack);
    view.font = saved;
}

void TableView::Smile(Seat seat) {
    SetSmiling(seat, true);
    RedrawTable();
    // Three seconds whatever the delay setting. When the time is up, RunTimers ends the smiles of
    // all seats, not just this one.
    m_refreshTag = "Smiling";
    m_refreshDue = m_game.GetHost().TickCount() + 3000;
}

// --- The prompt on the table ---

std::vector<TableRect> TableView::PromptKeepClear() const {
    // Collects the rectangles the prompt must not cover. Frame, hand and arrow of a seat count
    // only while someone plays there.
    const TablePieces p = Pieces();
    std::vector<TableRect> clear{p.scorepad, p.trickcard, p.hintBar};
    for (size_t seat = 0; seat < 4; ++seat) {
        if (m_game.Players().IsNotPlaying(Seat(seat))) continue;
        clear.push_back(p.frames[seat]);
        clear.push_back(p.hands[seat]);
        clear.push_back(p.arrows[seat]);
    }
    const TrickRecord& field = m_game.TrickRecord();
    // During the cut each back of the fan is a rectangle of its own, so the prompt may use the
    // space under the arc. Otherwise the trick's area counts once a card lies in it and the trick
    // is in view.
    if (m_game.Deck().m_cuttingDeck) {
        const int cw = m_game.Deck().m_cardX, ch = m_game.Deck().m_cardY;
        for (const FanPoint& back : CutFanOf(*this))
            clear.push_back({back.x, back.y, cw, ch});
    } else if (field.GetView() && field.PlayedCards() > 0) {
        clear.push_back(p.trick);
    }
    return clear;
}

std::vector<int> TableView::PromptTops(int preferred, int x, int w, int h) const {
    // The order is the order of preference, and the first entry is also where DrawPrompt puts the
    // box when no place is free.
    std::vector<int> tops{preferred};
    const TablePieces p = Pieces();
    const int cw = m_game.Deck().m_cardX, ch = m_game.Deck().m_cardY;
    if (m_game.Deck().m_cuttingDeck) {
        // Under the arc of the fan where the box lies, or above its top.
        int lowest = -1, highest = std::numeric_limits<int>::max();
        for (const FanPoint& back : CutFanOf(*this)) {
            // Only backs that share columns with the box matter. For a box at x = 400 and cards 71
            // wide, a back at 329 ends at 400 and is skipped, while one at 330 counts. If none
            // counts, the start values of lowest and highest remain and neither top is added.
            if (back.x + cw <= x || back.x >= x + w) continue;
            lowest = std::max(lowest, back.y + ch);
            highest = std::min(highest, back.y);
        }
        if (lowest >= 0) tops.push_back(lowest + 4);
        if (highest != std::numeric_limits<int>::max()) tops.push_back(highest - h - 4);
    } else {
        // Above North's card of the trick, or below the trick.
        const int northBottom = m_layout.faceY[kNorth] + m_layout.faceHeight;
        // The place above the trick must not slide up over North's face. With the trick at 300 and
        // a box 80 high it would be 214, but a face ending at 220 moves it down to 224.
        tops.push_back(std::max(northBottom + 4, p.trick.y - h - 6));
        tops.push_back(p.trick.y + p.trick.h + 6);
    }
    // Just over South's cards, then just under North's seat.
    tops.push_back(p.hands[kSouth].y - h - 6);
    tops.push_back(
        std::max(p.frames[kNorth].y + p.frames[kNorth].h, p.arrows[kNorth].y + p.arrows[kNorth].h) + 4);
    return tops;
}

void TableView::DrawPrompt() {
    // A size of zero records that no box is on the table, and stays so if the next line returns.
    m_promptW = m_promptH = 0;
    if (m_prompt.empty() || !m_game.Table().m_viewPrompt || !m_layout.valid) return;
    const float s = m_gfxScale;
    Surface& view = m_windowPicture;
    const FontSpec saved = view.font;
    view.font = FontSpec{"Comic Sans MS", ScaleFontSize(15, m_drawing.dpi) * s, false, false, false};

    const Players& players = m_game.Players();
    // The box has to fit between the faces of West and East, less 24 pixels: faces 100 wide at 10
    // and 900 leave 766. Without a West player the limit is 400 at scale 1.
    const int maxWidth = !players.IsNotPlaying(kWest)
                             ? m_layout.faceX[kEast] - m_layout.faceX[kWest] - m_layout.faceWidth - 24
                             : RoundToInt(400 * s);
    const int lineHeight = TextHeight(view);
    const int chat = m_chatVisible ? m_chatHeight : 0;
    // Somewhat above the middle: 260 in a view 600 high at scale 1, and 245 when a chat of 60 is
    // open.
    const int preferredY = std::max(0, view.Height() / 2 - RoundToInt(60 * s) - chat / 4 + 20);
    const std::vector<TableRect> keepClear = PromptKeepClear();
    const int step = std::max(4, view.Width() / 160);
    std::vector<std::string> lines;
    int n = 0, x = 0, y = 0, w = 0, boxHeight = 0;
    // On a crowded table a narrower box of more lines may still find room.
    for (const int wrapAt : {maxWidth, maxWidth / 2}) {
        // The wrap width never falls below 50, even if the seats leave less than that between
        // them.
        lines = LineWrapText(view, ReadableCardNames(m_prompt), std::max(50, wrapAt));
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, TextWidth(view, line));
        n = int(lines.size());
        const int drawnWidth = widest + 8;
        // A tenth is added to the text's height, plus 4: two lines of 28 give 65.6, rounded to 66.
        boxHeight = RoundToInt(lineHeight * n * 1.1 + 4);
        x = view.Width() / 2 - drawnWidth / 2;
        w = drawnWidth + 4;
        const std::vector<int> tops = PromptTops(preferredY, x, w, boxHeight);
        // Stays in force if no free place is found. After both widths have failed, the narrow box
        // is drawn here and may cover something.
        y = tops.front();
        if (const std::optional<TableRect> place =
                PlacePrompt(x, w, boxHeight, tops, keepClear, view.Width(), view.Height(), step)) {
            x = place->x;
            y = place->y;
            break;
        }
    }
    // Place and size are stored once the search has settled, so they describe the box as it is
    // drawn below.
    m_promptX = x;
    m_promptY = y;
    m_promptW = w;
    m_promptH = boxHeight;

    // The shadow has to be drawn before the box that lies on it. Without shadows the box is opaque
    // as well.
    if (m_drawing.shadowsOn) {
        m_drawing.DrawShadow(view, x, y, w, boxHeight, 8, 0);
        BlendFill(view, x, y, w, boxHeight, Rgb(128, 128, 128), 164);
    } else {
        FillRect(view, x, y, w, boxHeight, Rgb(128, 128, 128));
    }
    DrawLine(view, x, y, x + w - 1, y, kWhite);
    DrawLine(view, x + w - 1, y, x + w - 1, y + boxHeight - 1, kWhite);
    DrawLine(view, x + w - 1, y + boxHeight - 1, x, y + boxHeight - 1, kWhite);
    DrawLine(view, x, y + boxHeight - 1, x, y, kWhite);
    const int middle = x + w / 2 + 2;
    for (int i = 0; i < n; ++i) {
        const int tx = middle - TextWidth(view, lines[size_t(i)]) / 2;
        // The top margin grows by 2 pixels a line, which uses part of the extra tenth in the
        // height. In a box 66 high, two lines of 28 start at 4 and 32 and end at 60.
        const int ty = y + 2 * n + i * lineHeight;
        if (m_drawing.shadowsOn) DrawText(view, tx - 2, ty + 2, lines[size_t(i)], kBlack);
        DrawText(view, tx, ty, lines[size_t(i)], kWhite);
    }
    view.font = saved;
}

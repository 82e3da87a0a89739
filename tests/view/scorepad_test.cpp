// The scorepad, the trick card and the turn arrow: where rows and buttons sit at each scale
// and table size, the tally marks, and the coach's hint as a quotation.
#include <gtest/gtest.h>

#include "game/engine.h"
#include "model/players.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"
#include "view/scorepad_painter.h"
#include "view_test_support.h"

namespace {

// Sizes are cut to whole pixels: at scales 1, 1.5 and 2 South's row starts at 34, 49 and 64, and
// the rows step by 18, 27 and 36.
TEST(Scorepad, RowsAre18ScaledPixelsApartAndAThreePlayerPadIsShorter) {
    for (const auto& [w, h, s] :
         {std::tuple{700, 500, 1.0}, std::tuple{1024, 746, 1.5}, std::tuple{1920, 1058, 2.0}}) {
        TableFixture four(w, h);
        four.game.game.Engine().SetState(GameState::NewTrick);
        four.view->PaintForm();
        const ScorepadPainter& pad = four.view->Scorepad();
        EXPECT_EQ(pad.GetTopPos(kSouth), 4 + int(30 * s)) << w;
        for (int seat = 1; seat < 4; ++seat)
            EXPECT_EQ(pad.GetTopPos(Seat(seat)) - pad.GetTopPos(Seat(seat - 1)), int(18 * s))
                << w << " seat " << seat;
        const int fourHeight = pad.NotepadHeight();
        EXPECT_EQ(fourHeight, four.view->m_trickCardPicture.Height());

        TableFixture three(w, h);
        three.game.game.Engine().SetState(GameState::NewTrick);
        three.game.game.Players().SetNotPlaying(kWest, true);
        three.view->PaintForm();
        const ScorepadPainter& pad3 = three.view->Scorepad();
        // A seat that is not playing reports -2 in place of a row, and the seats after it close
        // up: North sits one step below South here, not two.
        EXPECT_EQ(pad3.GetTopPos(kWest), -2);
        EXPECT_EQ(pad3.GetTopPos(kNorth) - pad3.GetTopPos(kSouth), int(18 * s)) << w;
        // The pad loses 19 scaled pixels although a row step is 18, so at 1.5 it shrinks by 28
        // pixels, not 27.
        EXPECT_EQ(fourHeight - pad3.NotepadHeight(), int(19 * s)) << w;
    }
}

TEST(Scorepad, HintBarButtonsStackUpFromTheBottomLeftCorner) {
    TableFixture t(1024, 746);
    t.game.game.Engine().SetState(GameState::NewTrick);
    t.view->PaintForm();
    const ScorepadPainter& pad = t.view->Scorepad();
    const int bh = t.view->Drawing().GetBrassButtonHeight(4);
    EXPECT_EQ(pad.MenuButton().x, 14);
    EXPECT_EQ(pad.MenuButton().y, t.view->m_windowPicture.Height() - 8 - bh);
    EXPECT_EQ(pad.UndoButton().y, pad.MenuButton().y - 4 - bh);
    // The 8 is two gaps of 4, one above and one below the Undo button.
    EXPECT_EQ(pad.HintButton().y, pad.MenuButton().y - 8 - 2 * bh);
    // The arrow stays clear of South's cards.
    EXPECT_LE(pad.IndicatorRect().y + pad.IndicatorRect().h, t.view->Layout().cardsTop[kSouth] - 12);
}

TEST(TrickCard, TallyMarksStopAtTen) {
    // Counts outside the range are clamped at both ends: 13 tricks give 10 marks and -1 gives
    // none.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {5, 5}, {9, 9}, {10, 10}, {13, 10}, {-1, 0}};
    for (auto [taken, marks] : cases)
        EXPECT_EQ(ScorepadPainter::TallyMarks(taken), marks) << taken;
}

TEST(TrickCard, DrawsItsMarksInTheMadeColumnOfTheSeatsRow) {
    TableFixture t(1024, 746);
    Game& game = t.game.game;
    game.Engine().SetState(GameState::NewTrick);
    game.TricksTaken().m_visible = true;
    game.TricksTaken().SetTaken(kNorth, 3);
    t.view->PaintForm();
    const PadRect card = t.view->Scorepad().TrickcardRect();
    ASSERT_GT(card.w, 0);
    // Navy strokes around the "Made" column on North's row, none on East's.
    auto navyIn = [&](int top) {
        int n = 0;
        for (int y = top; y < top + 18; ++y)
            for (int x = card.x + 170; x < card.x + 220; ++x) {
                const Colour c = t.view->m_windowPicture.ColourAt(x, y);
                // Blue must stand out while red and green stay dark, so neither white nor black
                // pixels count.
                if (ColourBlue(c) > 90 && ColourRed(c) < 60 && ColourGreen(c) < 60) ++n;
            }
        return n;
    };
    // The step is cut to 27 before it is multiplied, so North's row starts 45 + 2 * 27 = 99 pixels
    // below the card's top and East's 126.
    const int rowNorth = card.y + int(30 * 1.5) + 2 * int(18 * 1.5);
    const int rowEast = card.y + int(30 * 1.5) + 3 * int(18 * 1.5);
    EXPECT_GT(navyIn(rowNorth), 20);
    // East was given no tricks, so zero here also shows that North's navy pixels are not something
    // printed on both rows.
    EXPECT_EQ(navyIn(rowEast), 0);
}

}  // namespace

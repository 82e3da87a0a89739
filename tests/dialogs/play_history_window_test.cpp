// The play-history box: its keys, and the passing and record lines kept under the table.
#include "dialogs/play_history_window.h"

#include <gtest/gtest.h>

#include "dialogs/modal_box.h"
#include "game/play_history.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

// Builds a hand in which one trick has been played and West won it with the AC. The true in that
// cell marks the winning card.
PlayHistory OneTrick() {
    PlayHistory history;
    history.header = {"#", "South", "West", "North", "East"};
    // All thirteen tricks get a row, so the twelve unplayed ones are there but empty.
    history.rows.resize(13);
    history.rows[0] = {HistoryCell{"1"}, HistoryCell{"2C+"}, HistoryCell{"AC", true}, HistoryCell{"5C"},
                       HistoryCell{"KC"}};
    history.passing = "You passed West QS,KH,AH.";
    history.record = "Won 1 out of 2 games.";
    return history;
}

}  // namespace

TEST(PlayHistoryBox, KeysChooseItsButtons) {
    const ModalBox box = PlayHistoryBox(OneTrick());
    EXPECT_EQ(box.caption, "Play History");
    EXPECT_EQ(box.AnswerForKey('S', 's'), kPlayHistorySave);
    EXPECT_EQ(box.AnswerForKey('M', 'm'), kPlayHistoryStats);
    // Enter and Escape give the same answer, as the box has no choice to cancel.
    EXPECT_EQ(box.AnswerForKey(TableKey::kEnter, 0), kPlayHistoryOk);
    EXPECT_EQ(box.AnswerForKey(TableKey::kEscape, 0), kPlayHistoryOk);
}

TEST(PlayHistoryBox, TheWinnerStandsOutAndTheLinesUnderTheTableTakeRoom) {
    ModalBox box = PlayHistoryBox(OneTrick());
    // One row of names and thirteen tricks make 14. Row 0 is therefore the names and row 1 the
    // first trick, while column 0 is the trick number, which puts West in column 2.
    ASSERT_EQ(box.table.size(), 14u);
    ASSERT_EQ(box.tableColours.size(), 14u);
    EXPECT_NE(box.tableColours[1][2], box.tableColours[1][1]) << "the winning card";
    EXPECT_EQ(box.tableColours[1][1], box.tableColours[1][3]);
    EXPECT_NE(box.tableColours[0][1], box.tableColours[1][1]) << "the names above the cards";
    EXPECT_EQ(box.footer, (std::vector<std::string>{"You passed West QS,KH,AH.", "Won 1 out of 2 games."}));
    DrawingToolkit drawing;
    box.Layout(1024, 768, drawing);
    const int withFooter = box.h;
    // Laying out the same box again without its footer leaves the two lines as the sole difference
    // in height.
    box.footer.clear();
    box.Layout(1024, 768, drawing);
    EXPECT_GT(withFooter, box.h);
}

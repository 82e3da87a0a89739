/*
 * Drives a modal box without a window: keys are turned into answers, and arrows, paging and
 * scrolling act on a list of entries. Picking an entry copies its text into the attached field.
 */
#include "dialogs/modal_box.h"

#include <gtest/gtest.h>

#include "dialogs/text_field.h"
#include "game/host.h"
#include "view/drawing_toolkit.h"
#include "view/table_input.h"

namespace {

// The box keeps only a pointer to the field, so the field must outlive it.
ModalBox ListBox(TextField& field, int entries) {
    ModalBox box;
    box.caption = "Open";
    box.lines = {"Pick a file, or type its name:"};
    box.field = &field;
    for (int i = 0; i < entries; ++i)
        box.choices.push_back("Game" + std::to_string(i) + ".txt");
    box.buttons = {{"Open", kAnswerOk, 'o'}, {"Cancel", kAnswerCancel, 'c'}};
    box.defaultAnswer = kAnswerOk;
    box.cancelAnswer = kAnswerCancel;
    return box;
}

}  // namespace

TEST(ModalBox, WithATextFieldLettersAndSpaceTypeInsteadOfPressingButtons) {
    TextField field;
    ModalBox box = ListBox(field, 0);
    // An answer of 0 means the key pressed no button, which leaves the letter free for typing.
    EXPECT_EQ(box.AnswerForKey('C', 'c'), 0);
    EXPECT_EQ(box.AnswerForKey(TableKey::kSpace, 0), 0);
    EXPECT_EQ(box.AnswerForKey(TableKey::kEnter, 0), kAnswerOk);
    EXPECT_EQ(box.AnswerForKey(TableKey::kEscape, 0), kAnswerCancel);
    box.field = nullptr;
    EXPECT_EQ(box.AnswerForKey('C', 'c'), kAnswerCancel);
}

TEST(ModalBox, ArrowsAndClicksPickEntriesIntoTheField) {
    DrawingToolkit drawing;
    TextField field;
    ModalBox box = ListBox(field, 20);
    // The box needs its position and size before the pixel lookups further down mean anything.
    box.Layout(1024, 768, drawing);
    // Nothing is chosen at first, so the first step down lands on entry 0.
    EXPECT_TRUE(box.ChoiceKey(TableKey::kDown));
    EXPECT_EQ(field.Text(), "Game0.txt");
    box.ChoiceKey(TableKey::kPageDown);
    box.ChoiceKey(TableKey::kPageDown);
    box.ChoiceKey(TableKey::kPageDown);
    EXPECT_EQ(box.chosen, 19);  // stops at the last entry
    box.ChoiceKey(TableKey::kUp);
    EXPECT_EQ(field.Text(), "Game18.txt");
    EXPECT_FALSE(box.ChoiceKey(TableKey::kLeft));

    // The list scrolled to keep the entry in view: the top row shows a later entry now.
    const int top = box.ChoiceAt(box.x + box.w / 2, box.y + 1);
    // Just inside the top edge there is no list row, and -1 says so.
    EXPECT_EQ(top, -1);
    int firstShown = -1;
    // Walks down the middle of the box one pixel at a time until a row answers, so the test does
    // not depend on where the layout puts the list.
    for (int py = box.y; py < box.y + box.h && firstShown < 0; ++py)
        firstShown = box.ChoiceAt(box.x + box.w / 2, py);
    EXPECT_GT(firstShown, 0);
    // Scrolling far past the start must stop at entry 0.
    box.ScrollChoices(-100);
    int afterScroll = -1;
    for (int py = box.y; py < box.y + box.h && afterScroll < 0; ++py)
        afterScroll = box.ChoiceAt(box.x + box.w / 2, py);
    EXPECT_EQ(afterScroll, 0);
}

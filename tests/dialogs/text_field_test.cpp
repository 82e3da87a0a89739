/*
 * Exercises a one-line text field through inserted text and editing keys. A new field has all its
 * text selected, so the first insertion or Backspace replaces or clears everything unless a key
 * moves the caret first. Insert and Key answer whether the text changed.
 */
#include "dialogs/text_field.h"

#include <gtest/gtest.h>

TEST(TextField, OpensWithItsTextSelectedSoTypingReplacesIt) {
    TextField field("1200");
    EXPECT_TRUE(field.AllSelected());
    field.Insert("75");
    EXPECT_EQ(field.Text(), "75");
    field.Insert("0");
    EXPECT_EQ(field.Text(), "750");
}

TEST(TextField, EditingKeysMoveByWholeCharacters) {
    TextField field("Zoë");  // the last character takes two bytes
    // End drops the opening selection; without it Backspace would clear the whole name.
    field.Key(FieldKey::End);
    field.Key(FieldKey::Backspace);
    EXPECT_EQ(field.Text(), "Zo");
    field.Insert("é!");
    field.Key(FieldKey::Left);
    field.Key(FieldKey::Left);
    // The caret counts bytes: after "Zoé!" it is at 5, then 4, then 2, as é takes two bytes.
    EXPECT_EQ(field.Caret(), 2u);
    field.Key(FieldKey::Delete);
    EXPECT_EQ(field.Text(), "Zo!");
    field.Key(FieldKey::Home);
    field.Insert(">");
    EXPECT_EQ(field.Text(), ">Zo!");
}

TEST(TextField, BackspaceOnASelectionClearsItAndSelectAllSelectsAgain) {
    TextField field("Sam");
    EXPECT_TRUE(field.Key(FieldKey::Backspace));
    EXPECT_EQ(field.Text(), "");
    EXPECT_FALSE(field.Key(FieldKey::Backspace));  // nothing left to change
    field.Insert("Kim");
    field.Key(FieldKey::SelectAll);
    field.Insert("Lee");
    EXPECT_EQ(field.Text(), "Lee");
}

TEST(TextField, ControlCharactersAreDroppedAndTheLimitKeepsWholeCharacters) {
    TextField field("", 4);
    EXPECT_FALSE(field.Insert("\r\n\t"));
    EXPECT_TRUE(field.Insert("ab\ncd"));
    EXPECT_EQ(field.Text(), "abcd");
    EXPECT_FALSE(field.Insert("e"));
    field.Key(FieldKey::Backspace);
    field.Insert("éé");  // room for one of the two
    // The limit counts characters, not bytes: this text has four characters in five bytes.
    EXPECT_EQ(field.Text(), "abcé");
    TextField cut("abcdef", 3);
    EXPECT_EQ(cut.Text(), "abc");
}

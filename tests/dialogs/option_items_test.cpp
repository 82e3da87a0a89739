/*
 * Checks the text format that holds one dialog or menu entry, and its round trip with the game's
 * options. An item packs label, option key, display and value pairs and the current choice into
 * one string split by backticks. Reading functions take it apart, while changing functions return
 * a new string. Dialog items are built from the options in force, edited as strings, and then
 * applied back.
 */
#include "dialogs/option_items.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/options.h"
#include "support/test_game.h"

namespace {

// The last field is the current choice, counted from 1, so 2 means Clubs 1st. Rank and Manual have
// empty values.
const char* const kSort =
    "Sort Cards By?`SortAlgo`Diamonds 1st`D`Clubs 1st`C`Hearts 1st`H`Spades 1st`S`Rank``Manual``2";
const char* const kYesNo = "|Reverse Scoring?`Rev`No`N`Yes`Y`2";
// A negative last field marks typed text instead of choices: -1 for one value, -2 for two.
const char* const kText = "|Moonshot Bonus`Moon`26`-1";
const char* const kTwoValues = "Size`Sz`10`20`-2";
// The bracketed number is the icon and the bar asks for a separator; neither is part of the label.
const char* const kCommand = "[97]|Game Scoring...";
// A caret in front of a display disables that one choice; in front of the label it disables the
// whole item.
const char* const kDisabledChoice = "Level`L`Low`1`^Mid`2`High`3`1";

// One item with everything the readers must report about it. The count includes the label and key
// as pair 0, so six sort choices give 7.
struct ReadCase {
    const char* item;
    ItemKind kind;
    int current;
    int count;
    const char* optionString;
    const char* currentValue;
    bool separator;
    int icon;
};

const ReadCase kReadCases[] = {
    {kSort, ItemKind::Option, 2, 7, "Sort Cards By?: Clubs 1st", "C", false, kNoIcon},
    // An empty value stands for its display.
    {"Sort`SortAlgo`D 1st`D`Rank``2", ItemKind::Option, 2, 3, "Sort: Rank", "Rank", false, kNoIcon},
    {kYesNo, ItemKind::Option, 2, 3, "Reverse Scoring?: Yes", "Y", true, kNoIcon},
    {kText, ItemKind::Text, -1, 1, "Moonshot Bonus: 26", "26", true, kNoIcon},
    {kTwoValues, ItemKind::Text, -2, 1, "Size: 10`20", "10`20", false, kNoIcon},
    {kCommand, ItemKind::Command, 0, 0, "Game Scoring...", "", true, 97},
    {"[54,12]Coach", ItemKind::Command, 0, 0, "Coach", "", false, 54},
    {"^Locked`K`A`a`B`b`1", ItemKind::Option, 1, 3, "Locked: A", "a", false, kNoIcon},
    {"", ItemKind::Empty, 0, 0, "", "", false, kNoIcon},
    // A separator with no whole choice behind it offers nothing to choose.
    {"Broken`Key`Only", ItemKind::Command, 0, 0, "Broken", "", false, kNoIcon},
};

TEST(OptionItems, ReadLabelsChoicesAndMarks) {
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(c.item);
        EXPECT_EQ(KindOfItem(c.item), c.kind);
        EXPECT_EQ(GetChoiceIndex(c.item), c.current);
        EXPECT_EQ(CountChoices(c.item), c.count);
        EXPECT_EQ(GetOptionString(c.item), c.optionString);
        // An index of -2 asks for the current choice, whichever it is, and true asks for its value
        // instead of its display.
        EXPECT_EQ(GetChoice(c.item, -2, true), c.currentValue);
        EXPECT_EQ(HasSeparator(c.item), c.separator);
        EXPECT_EQ(IconOf(c.item), c.icon);
    }
    // Index 0 addresses the label and key pair, which is why real choices start at 1.
    EXPECT_EQ(GetChoice(kYesNo, 0, false), "Reverse Scoring?");
    EXPECT_EQ(GetChoice(kYesNo, 0, true), "Rev");
    EXPECT_EQ(GetChoice(kSort, 5, false), "Rank");
    EXPECT_EQ(GetChoice(kSort, 5, true), "Rank");
    // Seven is the highest pair kSort could be mistaken to have, and an index past the end gives
    // an empty string.
    EXPECT_EQ(GetChoice(kSort, 8, false), "");
    EXPECT_TRUE(IsItemDisabled("^Locked`K`A`a`B`b`1"));
    EXPECT_TRUE(IsItemDisabled("[97]|^Locked"));
    EXPECT_FALSE(IsItemDisabled(kCommand));
}

// Expected choice number after one step forward or back from the item's current one.
struct CycleCase {
    const char* item;
    bool forward;
    int next;
};

// With three choices, a step forward from 3 wraps to 1 and a step back from 1 wraps to 3. Where
// the middle choice is disabled, a step forward from 1 passes over 2 and lands on 3.
const CycleCase kCycleCases[] = {
    {"Q`K`Yes`Y`No`N`2", true, 1},
    {"Q`K`Yes`Y`No`N`2", false, 1},
    {"Q`K`A`a`B`b`C`c`3", true, 1},
    {"Q`K`A`a`B`b`C`c`3", false, 2},
    {"Q`K`A`a`B`b`C`c`1", false, 3},
    {kDisabledChoice, true, 3},
    {"Level`L`Low`1`^Mid`2`High`3`3", false, 1},
    // Nothing left to move to: the choice stays.
    {"Q`K`A`a`^B`b`1", true, 1},
};

TEST(OptionItems, CyclingWrapsAndPassesDisabledChoices) {
    for (const CycleCase& c : kCycleCases)
        EXPECT_EQ(NextChoice(c.item, c.forward), c.next) << c.item << (c.forward ? " forward" : " back");
    EXPECT_TRUE(IsChoiceDisabled(kDisabledChoice, 2));
    EXPECT_EQ(ChoiceDisplays(kDisabledChoice), (std::vector<std::string>{"Low", "^Mid", "High"}));
    EXPECT_TRUE(ChoiceDisplays(kCommand).empty());
}

TEST(OptionItems, ChoicesAreSelectedByTheirDisplayOrValue) {
    EXPECT_EQ(GetChoiceIndex(SelectChoiceByText(kSort, "H")), 3);
    EXPECT_EQ(GetChoiceIndex(SelectChoiceByText(kSort, "Rank")), 5);
    EXPECT_EQ(GetChoiceIndex(SelectChoiceByText(kSort, "Spades 1st")), 4);
    // An unknown text falls back to the first choice; it does not keep the current one, which was
    // 2.
    EXPECT_EQ(GetChoiceIndex(SelectChoiceByText(kSort, "nonsense")), 1);
    EXPECT_EQ(SetChoice(kYesNo, 1), "|Reverse Scoring?`Rev`No`N`Yes`Y`1");
    // Commands and text items have no choice number to set.
    EXPECT_EQ(SetChoice(kCommand, 2), kCommand);
    EXPECT_EQ(SetChoice(kText, 3), kText);
}

TEST(OptionItems, TypedValuesReplaceOnlyWhatWasGiven) {
    EXPECT_EQ(SelectChoiceByText(kText, " 50 "), "|Moonshot Bonus`Moon`50`-1");
    EXPECT_EQ(ReplaceTextValues(kText, ""), kText);
    // Parts are matched by position: the empty first part keeps 10, and 30 replaces 20. In the
    // next case the third part has no value to replace and is dropped.
    EXPECT_EQ(ReplaceTextValues(kTwoValues, "`30"), "Size`Sz`10`30`-2");
    EXPECT_EQ(ReplaceTextValues(kTwoValues, "5`6`7"), "Size`Sz`5`6`-2");
}

TEST(OptionItems, MenuDefinitionsCarryTheirOwnOptions) {
    // Inside the braces bars stand for backticks, while a bar in front of the entry stays a
    // separator mark.
    EXPECT_EQ(MenuEntryToItem("Scale graphics{Scale|Yes|Y|No|N|1}"), "Scale graphics`Scale`Yes`Y`No`N`1");
    EXPECT_EQ(MenuEntryToItem("|Auto hint?{AH|Yes|Y|No|N|1}"), "|Auto hint?`AH`Yes`Y`No`N`1");
    EXPECT_EQ(MenuEntryToItem("|Statistics"), "|Statistics");
    EXPECT_TRUE(IsMenuDefinition("*Settings Menu`Statistics"));
    EXPECT_EQ(DefinitionTitle("*Settings Menu`Statistics"), "Settings Menu");
    EXPECT_EQ(DefinitionTitle("Game Rules"), "Game Rules");
}

TEST(OptionItems, DialogsShowTheOptionsInForce) {
    TestGame t;
    Options& options = t.game.Options();
    // The options must be set before the items are built, because each item records its current
    // choice at that moment.
    options.SetOpt("SortAlgo", "H");
    options.SetOpt("AP", "1");
    std::vector<std::string> items = BuildDialogItems("Player Preferences", options);
    ASSERT_EQ(items.size(), 14u);
    EXPECT_EQ(GetOptionString(items[7]), "Sort Cards By?: Hearts 1st");
    EXPECT_EQ(GetOptionString(items[4]), "Autoplay last card?: In Hand");
    EXPECT_EQ(GetOptionString(items[3]), "Coach to suggest hints...");

    // Stepping forward from Hearts reaches Spades, but only the string changes; the option itself
    // becomes S when the items are applied.
    items[7] = SetChoice(items[7], NextChoice(items[7], true));
    ApplyDialogItems(items, options);
    EXPECT_EQ(options.GetOpt("SortAlgo"), "S");
    // Applying writes back the whole dialog, so an entry nobody touched must return the value it
    // was built with.
    EXPECT_EQ(options.GetOpt("AP"), "1");

    const std::vector<std::string> scoring = BuildDialogItems("Game Scoring", options);
    ASSERT_FALSE(scoring.empty());
    EXPECT_EQ(KindOfItem(scoring[0]), ItemKind::Text);
    EXPECT_EQ(GetChoice(scoring[0], -2, true), options.GetOpt("G"));

    // The definition ends in 1, which would select Beginner. The stored value 3 wins and selects
    // Challenger, the fourth choice.
    options.SetOpt("D", "3");
    const std::vector<std::string> menu = BuildDialogItems(
        "*Settings Menu`Difficulty{D|Beginner|0|Novice|1|Apprentice|2|Challenger|3|Master|4|Random|-1|1}`"
        "|Game Rules...",
        options);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_EQ(GetOptionString(menu[0]), "Difficulty: Challenger");
    EXPECT_TRUE(HasSeparator(menu[1]));
}

}  // namespace

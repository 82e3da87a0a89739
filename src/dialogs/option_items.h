// The items of an option dialog or a text-defined menu, each one string of fields separated by
// the grave accent: a label alone is a command; "label`key`display`value`...`n" an option whose
// n-th choice is current; "label`key`value(s)`-n" a text option with n typed values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class Options;

constexpr char kItemSeparator = '`';
// A definition keeps at most this many items, and a window shows at most kShownItems of them.
constexpr int kMaxDialogItems = 16;
constexpr int kShownItems = 15;
constexpr int kNoIcon = -2;

enum class ItemKind { Empty, Command, Option, Text };

std::vector<std::string> SplitItem(std::string_view item);
ItemKind KindOfItem(std::string_view item);

// Label marks: a leading "|" (or one right after an icon prefix) puts a gap above the item;
// "[n]" or "[n,m]" names a symbol drawn beside the text; "^" disables the item.
bool HasSeparator(std::string_view item);
int IconOf(std::string_view item);
bool IsItemDisabled(std::string_view item);
// The item with its label marked disabled.
std::string DisabledItem(std::string_view item);
// The label as the player reads it: no separator mark, icon prefix or disabled mark.
std::string ShownLabel(std::string_view item);

// The current choice counted from 1; minus the number of values for a text item; 0 otherwise.
int GetChoiceIndex(std::string_view item);
// The number of choices plus one for an option, 1 for a text item, 0 for a command.
int CountChoices(std::string_view item);
// Choice `index`'s display (its value when `value`; the display when the value is empty); -1 the
// current display, -2 the current value; 0 the label or, with `value`, the key. A text item
// answers its value, or both joined by the separator.
std::string GetChoice(std::string_view item, int index, bool value);
// The item with choice `index` current; an empty, command or text item is answered unchanged.
std::string SetChoice(std::string_view item, int index);
// "Label: Choice" for an option or text item, the label for a command.
std::string GetOptionString(std::string_view item);
// Each choice's display, as written (a disabled one keeps its "^").
std::vector<std::string> ChoiceDisplays(std::string_view item);
bool IsChoiceDisabled(std::string_view item, int index);
// The choice cycling forward or back from the current one lands on, passing disabled ones.
int NextChoice(std::string_view item, bool forward);

// The first choice whose display or value is `text` becomes current (choice 1 when none is); a
// text item takes the text as its new values instead.
std::string SelectChoiceByText(std::string_view item, std::string_view text);
// A text item's values replaced by the pieces of `text`; an empty piece keeps the old value.
std::string ReplaceTextValues(std::string_view item, std::string_view text);

// A definition is a dialog name ("Game Rules", "Player Preferences", ...) or a text-defined menu,
// "*Title`item`item...", whose items may carry an option as "Label{Key|Display|Value|...|n}".
bool IsMenuDefinition(std::string_view definition);
std::string DefinitionTitle(std::string_view definition);
// "Label{Key|Yes|Y|No|N|1}" written as an option item; any other text unchanged.
std::string MenuEntryToItem(std::string_view entry);
// The items of a definition, each option showing the value now in force.
std::vector<std::string> BuildDialogItems(std::string_view definition, Options& options);
// Writes every option and text item's current value to its key.
void ApplyDialogItems(const std::vector<std::string>& items, Options& options);

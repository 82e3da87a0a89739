/*
 * Reads and edits option items in their string form: a function splits an item into fields, looks
 * at or replaces a few of them, and joins them again. KindOfItem decides from the number of fields
 * and the last one how the others are read, so functions that depend on the layout ask it first.
 * Nothing is kept between calls; an edit comes back as a new string that the caller must store.
 * BuildDialogItems fills the items from Options, SetChoice and ReplaceTextValues change them, and
 * ApplyDialogItems writes them back.
 */
#include "dialogs/option_items.h"

#include <cstdlib>

#include "game/options.h"
#include "platform/ascii.h"

namespace {

std::string Join(const std::vector<std::string>& fields) {
    std::string out;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) out += kItemSeparator;
        out += fields[i];
    }
    return out;
}

// A choice number from a field; anything that is not a number reads as 0.
int Number(std::string_view text) {
    const std::string copy(text);
    return std::atoi(copy.c_str());
}

// The label's length of icon prefix, 0 when it has none.
size_t IconPrefixLength(std::string_view label) {
    if (label.empty() || label[0] != '[') return 0;
    const size_t close = label.find(']');
    return close == std::string_view::npos ? 0 : close + 1;
}

// A text item has a last field "-n" (n typed values) after its label and key.
bool IsTextItem(const std::vector<std::string>& fields) {
    if (fields.size() < 4) return false;
    const std::string& last = fields.back();
    return last.size() >= 2 && last[0] == '-' && last[1] >= '1' && last[1] <= '9';
}

int OptionChoiceCount(const std::vector<std::string>& fields) {
    // Label, key and the final index make three fields and each choice adds two, so the seven of
    // "Sound`snd`On`1`Off`0`2" give (7 - 3) / 2 = 2; a leftover half choice is rounded away.
    return fields.size() >= 5 ? int(fields.size() - 3) / 2 : 0;
}

std::string WithoutSeparatorMark(std::string_view text) {
    const size_t icon = IconPrefixLength(text);
    if (icon < text.size() && text[icon] == '|')
        return std::string(text.substr(0, icon)) + std::string(text.substr(icon + 1));
    if (!text.empty() && text[0] == '|') return std::string(text.substr(1));
    return std::string(text);
}

}  // namespace

// Yields at least one field, a single empty one for empty text, so callers may take element 0
// unchecked. Neighbouring separators give an empty field, which keeps the later fields in their
// positions.
std::vector<std::string> SplitItem(std::string_view item) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t at = item.find(kItemSeparator, start);
        fields.emplace_back(
            item.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return fields;
}

ItemKind KindOfItem(std::string_view item) {
    if (item.empty()) return ItemKind::Empty;
    const std::vector<std::string> fields = SplitItem(item);
    if (fields.size() == 1) return ItemKind::Command;
    // Asked before the option test, because a text item with two values has five fields and would
    // also pass as an option with one choice.
    if (IsTextItem(fields)) return ItemKind::Text;
    // An item with a separator but no full choice is malformed: nothing to choose, so a command
    // name that does nothing rather than a crash.
    return OptionChoiceCount(fields) > 0 ? ItemKind::Option : ItemKind::Command;
}

bool HasSeparator(std::string_view item) {
    const size_t icon = IconPrefixLength(item);
    return (!item.empty() && item[0] == '|') || (icon > 0 && icon < item.size() && item[icon] == '|');
}

int IconOf(std::string_view item) {
    const size_t icon = IconPrefixLength(item);
    if (icon == 0) return kNoIcon;
    // For "[12]" the prefix length is 4, so two characters are read from position 1; for "[3,5]"
    // atoi stops at the comma and the answer is 3.
    return Number(item.substr(1, icon - 2));
}

std::string ShownLabel(std::string_view item) {
    // The marks come off in the order they are written: "[3]|^Deal" turns into "[3]^Deal", then
    // "^Deal", then "Deal".
    const std::string label = WithoutSeparatorMark(SplitItem(item)[0]);
    std::string_view rest(label);
    rest.remove_prefix(IconPrefixLength(rest));
    if (!rest.empty() && rest[0] == '|') rest.remove_prefix(1);
    if (!rest.empty() && rest[0] == '^') rest.remove_prefix(1);
    return std::string(rest);
}

std::string DisabledItem(std::string_view item) {
    if (IsItemDisabled(item)) return std::string(item);
    // The mark goes behind the icon prefix and the gap mark, since the readers of those look at
    // the front: "[3]|Deal" becomes "[3]|^Deal".
    size_t at = IconPrefixLength(item);
    if (at < item.size() && item[at] == '|') ++at;
    return std::string(item.substr(0, at)) + "^" + std::string(item.substr(at));
}

bool IsItemDisabled(std::string_view item) {
    const std::string label = WithoutSeparatorMark(SplitItem(item)[0]);
    const size_t icon = IconPrefixLength(label);
    return icon < label.size() && label[icon] == '^';
}

int GetChoiceIndex(std::string_view item) {
    const ItemKind kind = KindOfItem(item);
    if (kind != ItemKind::Option && kind != ItemKind::Text) return 0;
    return Number(SplitItem(item).back());
}

int CountChoices(std::string_view item) {
    switch (KindOfItem(item)) {
        case ItemKind::Option:
            return OptionChoiceCount(SplitItem(item)) + 1;
        case ItemKind::Text:
            return 1;
        default:
            return 0;
    }
}

std::string GetChoice(std::string_view item, int index, bool value) {
    const ItemKind kind = KindOfItem(item);
    if (kind == ItemKind::Empty) return "";
    const std::vector<std::string> fields = SplitItem(item);
    if (index == 0) return value ? (fields.size() > 1 ? fields[1] : "") : WithoutSeparatorMark(fields[0]);
    if (kind == ItemKind::Command) return "";
    if (kind == ItemKind::Text) {
        // label, key, values..., "-n"
        std::vector<std::string> values(fields.begin() + 2, fields.end() - 1);
        return Join(values);
    }
    if (index < 0) {
        value = value || index == -2;
        index = Number(fields.back());
    }
    const int count = OptionChoiceCount(fields);
    // The index may come from the item's own last field, which can hold 0 or too large a number,
    // so it is checked before it picks a field.
    if (index < 1 || index > count) return "";
    // Choice i stands at fields 2i and 2i + 1, behind the label and key: in
    // "Sound`snd`On`1`Off`0`2" choice 2 is fields 4 and 5, "Off" and "0".
    const std::string& display = fields[size_t(2 * index)];
    const std::string& stored = fields[size_t(2 * index + 1)];
    return WithoutSeparatorMark(value && !stored.empty() ? stored : display);
}

std::string SetChoice(std::string_view item, int index) {
    if (KindOfItem(item) != ItemKind::Option) return std::string(item);
    std::vector<std::string> fields = SplitItem(item);
    // The index is written unchecked; one out of range stays in the item, and GetChoice then
    // answers an empty string for the current choice.
    fields.back() = std::to_string(index);
    return Join(fields);
}

std::string GetOptionString(std::string_view item) {
    const ItemKind kind = KindOfItem(item);
    if (kind == ItemKind::Empty) return "";
    if (kind == ItemKind::Command) return ShownLabel(item);
    std::string choice = GetChoice(item, -1, false);
    if (!choice.empty() && choice[0] == '^') choice.erase(0, 1);
    return ShownLabel(item) + ": " + choice;
}

std::vector<std::string> ChoiceDisplays(std::string_view item) {
    std::vector<std::string> out;
    if (KindOfItem(item) != ItemKind::Option) return out;
    const std::vector<std::string> fields = SplitItem(item);
    for (int k = 1; k <= OptionChoiceCount(fields); ++k)
        out.push_back(fields[size_t(2 * k)]);
    return out;
}

bool IsChoiceDisabled(std::string_view item, int index) {
    const std::string display = GetChoice(item, index, false);
    return !display.empty() && display[0] == '^';
}

int NextChoice(std::string_view item, bool forward) {
    const int count = CountChoices(item) - 1;
    int choice = GetChoiceIndex(item);
    if (count < 1) return choice;
    // Never more than once round, so an item whose choices are all disabled stays as it is.
    for (int step = 0; step < count; ++step) {
        // With three choices, the second disabled and the first current, going forward passes 2
        // and returns 3, while going back wraps straight to 3.
        if (forward)
            choice = choice >= count ? 1 : choice + 1;
        else
            choice = choice <= 1 ? count : choice - 1;
        if (!IsChoiceDisabled(item, choice)) return choice;
    }
    return GetChoiceIndex(item);
}

std::string ReplaceTextValues(std::string_view item, std::string_view text) {
    if (KindOfItem(item) != ItemKind::Text) return std::string(item);
    std::vector<std::string> fields = SplitItem(item);
    const std::vector<std::string> pieces = SplitItem(text);
    // The last field holds the count and must not be overwritten, so surplus pieces are dropped.
    // Putting "`30" into "Bet`bet`10`20`-2" keeps the 10 and gives "Bet`bet`10`30`-2".
    for (size_t i = 0; i < pieces.size() && 2 + i < fields.size() - 1; ++i) {
        const std::string piece = TrimmedText(pieces[i]);
        if (!piece.empty()) fields[2 + i] = piece;
    }
    return Join(fields);
}

std::string SelectChoiceByText(std::string_view item, std::string_view text) {
    const ItemKind kind = KindOfItem(item);
    if (kind == ItemKind::Text) return ReplaceTextValues(item, text);
    if (kind != ItemKind::Option) return std::string(item);
    // The display is compared as well as the value, because GetChoice answers the display for a
    // choice without a value, and that is then what ApplyDialogItems stores.
    const std::vector<std::string> fields = SplitItem(item);
    for (int k = 1; k <= OptionChoiceCount(fields); ++k)
        if (fields[size_t(2 * k)] == text || fields[size_t(2 * k + 1)] == text) return SetChoice(item, k);
    return SetChoice(item, 1);
}

bool IsMenuDefinition(std::string_view definition) {
    return !definition.empty() && definition[0] == '*';
}

std::string DefinitionTitle(std::string_view definition) {
    if (!IsMenuDefinition(definition)) return std::string(definition);
    return SplitItem(definition.substr(1))[0];
}

std::string MenuEntryToItem(std::string_view entry) {
    const size_t open = entry.find('{');
    if (open == std::string_view::npos) return std::string(entry);
    std::string out(entry.substr(0, open));
    out += kItemSeparator;
    // The grave accent already parts the entries of a menu, so the braces use "|" instead:
    // "Sound{snd|On|1|Off|0|2}" becomes "Sound`snd`On`1`Off`0`2". A gap mark before the label is
    // not converted.
    for (char c : entry.substr(open + 1)) {
        if (c == '}') continue;
        out += c == '|' ? kItemSeparator : c;
    }
    return out;
}

std::vector<std::string> BuildDialogItems(std::string_view definition, Options& options) {
    std::vector<std::string> items;
    if (IsMenuDefinition(definition)) {
        const std::vector<std::string> entries = SplitItem(definition.substr(1));
        for (size_t i = 1; i < entries.size() && items.size() < size_t(kShownItems); ++i)
            if (!entries[i].empty()) items.push_back(MenuEntryToItem(entries[i]));
    } else {
        for (int k = 0; k < kMaxDialogItems && items.size() < size_t(kShownItems); ++k) {
            std::string item = options.GetOptions(definition, k);
            if (item.empty()) break;
            items.push_back(std::move(item));
        }
    }
    // The store, not the index written in the definition, decides what is current; a value
    // matching no choice selects choice 1, and an empty one leaves a text item's written values in
    // place.
    for (std::string& item : items) {
        const ItemKind kind = KindOfItem(item);
        if (kind == ItemKind::Option || kind == ItemKind::Text)
            item = SelectChoiceByText(item, options.GetOpt(GetChoice(item, 0, true)));
    }
    return items;
}

void ApplyDialogItems(const std::vector<std::string>& items, Options& options) {
    // Commands store nothing. For a text item -2 answers the values joined by the separator, the
    // form that SelectChoiceByText splits again when the dialog is next built.
    for (const std::string& item : items) {
        const ItemKind kind = KindOfItem(item);
        if (kind == ItemKind::Option || kind == ItemKind::Text)
            options.SetOpt(GetChoice(item, 0, true), GetChoice(item, -2, true));
    }
}

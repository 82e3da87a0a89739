// Small text helpers shared by everything that reads or writes separated texts and option
// strings: the tokenizer, the boolean rule, and numbers that can never leave their field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One field of a separated text. The caller keeps `position` between calls, starting at 0, and
// loops while it is above 0; -2 makes the call answer "". With `start` below 1 the search starts
// just after the separator found last (at 1-based `position`); otherwise at `start`. When the separator is
// found `position` becomes its 1-based index and the text before it is returned; otherwise `position` becomes
// 0 and the rest of the text is returned, so the next call starts again from the beginning.
std::string NextToken(std::string_view text, std::string_view separator, int start, int& position);

// True for "y", "Y", "-1", "True", "true", "T", "t" and any case of "true"; false otherwise.
bool IsTrueText(std::string_view text);

// The option strings' own way of writing a boolean.
inline const char* YesNo(bool value) {
    return value ? "Y" : "N";
}

// The longest numeric prefix (blanks skipped, optional sign, digits, optional fraction); 0 when
// there is none. Huge texts saturate instead of overflowing.
double LeadingNumber(std::string_view text);

// LeadingNumber rounded half to even and clamped into [lo, hi]; the default range is 16 bits.
int16_t OptionNumber(std::string_view text, int lo = INT16_MIN, int hi = INT16_MAX);

// A floating value as plain decimal text without an exponent: "100", "12.5", "-0.25".
std::string FormatOptionFloat(double value);

// One "Key:Value" entry: the key is the text before the first ":", the value all after it.
struct OptionEntry {
    std::string_view key;
    std::string_view value;
    bool hasColon = false;
};
OptionEntry SplitOptionEntry(std::string_view entry);

// Every occurrence of `from` replaced by `to` (nothing when `from` is empty).
std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to);

// The first `count` characters of a UTF-8 text, never cutting a character in two.
std::string LeftChars(std::string_view text, size_t count);

/*
 * Splits separated texts, reads booleans and numbers out of them, and writes numbers back.
 * NextToken walks a list with its place kept by the caller, SplitOptionEntry parts a key from its
 * value, and OptionNumber builds on LeadingNumber. Unusable input yields a plain result such as 0
 * or false. An OptionEntry holds views, so the text it was split from must outlive it.
 */
#include "rules/option_text.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string NextToken(std::string_view text, std::string_view separator, int start, int& position) {
    if (position == -2) return "";
    // The next field starts after the whole separator, so separators longer than one character
    // ("^^") leave no stray characters at the start of a field.
    const long long step = separator.empty() ? 1 : static_cast<long long>(separator.size());
    // For "a^^b" split at "^^", the first call leaves position 2, so the next starts at 2 + 2 = 4,
    // the "b". The sum is done in long long because position may be near INT_MAX.
    long long from = start < 1 ? (position > 0 ? position + step : 1) : start;
    if (from < 1) from = 1;
    // A text ending in a separator comes here for its last field, which is empty.
    if (from > static_cast<long long>(text.size())) {
        position = 0;
        return "";
    }
    const size_t begin = static_cast<size_t>(from - 1);
    const size_t found = separator.empty() ? std::string_view::npos : text.find(separator, begin);
    // A match this far out has no 1-based index that fits an int, so the rest is returned as one
    // field.
    if (found == std::string_view::npos || found >= static_cast<size_t>(INT_MAX)) {
        position = 0;
        return std::string(text.substr(begin));
    }
    position = static_cast<int>(found + 1);
    return std::string(text.substr(begin, found - begin));
}

bool IsTrueText(std::string_view text) {
    for (const char* yes : {"y", "Y", "-1", "True", "true", "T", "t"}) {
        if (text == yes) return true;
    }
    if (text.size() != 4) return false;
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return lower == "true";
}

double LeadingNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    // The sign is taken by hand because from_chars does not accept a leading plus.
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const size_t begin = i;
    // Remembers a nonzero digit before the point, which later tells a value too large from one too
    // small.
    bool bigInteger = false;
    while (i < text.size() && IsDigit(text[i])) {
        if (text[i] != '0') bigInteger = true;
        ++i;
    }
    size_t end = i;
    if (i < text.size() && text[i] == '.') {
        size_t j = i + 1;
        while (j < text.size() && IsDigit(text[j]))
            ++j;
        // A point needs a digit on at least one side: "5." and ".5" are numbers, "." alone gives
        // 0.
        if (j > i + 1 || end > begin) end = j;
    }
    if (end == begin) return 0;
    double value = 0;
    const char* first = text.data() + begin;
    const auto [ptr, ec] = std::from_chars(first, text.data() + end, value, std::chars_format::fixed);
    if (ec == std::errc::result_out_of_range) {
        // Too many digits for a double: huge when the integer part counts, else vanishingly small.
        value = bigInteger ? DBL_MAX : 0;
    } else if (ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

int16_t OptionNumber(std::string_view text, int lo, int hi) {
    const double rounded = std::nearbyint(LeadingNumber(text));  // the default mode rounds half to even
    // Clamping while still a double keeps the cast defined, as long as lo and hi fit 16 bits and
    // lo is not above hi.
    const double clamped = std::clamp(rounded, static_cast<double>(lo), static_cast<double>(hi));
    return static_cast<int16_t>(clamped);
}

std::string FormatOptionFloat(double value) {
    if (!std::isfinite(value)) return "0";
    // The largest double has 309 integer digits, so sign, point and four decimals still fit the
    // buffer.
    char buffer[400];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 4);
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    // Four decimals guarantee a point, which stops the trimming: "100.0000" becomes "100." and
    // then "100".
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.00001 rounds to "-0.0000" and is trimmed to "-0".
    if (text == "-0") text = "0";
    return text;
}

OptionEntry SplitOptionEntry(std::string_view entry) {
    const size_t colon = entry.find(':');
    if (colon == std::string_view::npos) return {entry, {}, false};
    return {entry.substr(0, colon), entry.substr(colon + 1), true};
}

std::string ReplaceAllText(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern matches everywhere without advancing, so the loop below would never end.
    if (from.empty()) return std::string(text);
    std::string out;
    size_t at = 0;
    // The search resumes behind the match in the source, so inserted text is not searched again
    // and "a" can become "aa".
    for (size_t found; (found = text.find(from, at)) != std::string_view::npos; at = found + from.size()) {
        out.append(text.substr(at, found - at));
        out.append(to);
    }
    out.append(text.substr(at));
    return out;
}

std::string LeftChars(std::string_view text, size_t count) {
    size_t i = 0;
    for (size_t chars = 0; i < text.size(); ++chars) {
        if (chars == count) break;
        ++i;
        // Bytes of the form 10xxxxxx continue a UTF-8 character and go with its first byte.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            ++i;
    }
    return std::string(text.substr(0, i));
}

/*
 * Pins down how option text is split into fields, read as numbers and written back. NextToken
 * keeps its place in a position the caller owns: 0 starts at the beginning and also reports that
 * the last field was returned, while a negative value stops it. Fields relies on this to collect a
 * whole string. OptionNumber takes whatever number the text begins with and forces it into a
 * range, so malformed input yields a value and not an error.
 */
#include "rules/option_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every field a caller gets by looping while the position stays above 0.
std::vector<std::string> Fields(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    int position = 0;
    // The test comes after the call because 0 means both "start" and "finished". Empty text
    // therefore still gives one empty field, and "a,,b," gives a fourth one after its last comma.
    do {
        fields.push_back(NextToken(text, separator, 0, position));
    } while (position > 0);
    return fields;
}

}  // namespace

TEST(NextToken, SplitsEveryFieldIncludingEmptyOnes) {
    struct Case {
        const char* text;
        const char* separator;
        std::vector<std::string> fields;
    };
    const Case cases[] = {
        {"A:1,B:2,C:3", ",", {"A:1", "B:2", "C:3"}},
        {"a,,b,", ",", {"a", "", "b", ""}},
        {"", ",", {""}},
        {"no separator", ",", {"no separator"}},
        {"x^^y^^z", "^^", {"x", "y", "z"}},
        {"Case,case", "C", {"", "ase,case"}},  // the separator is matched exactly
        {"a,b", "", {"a,b"}},                  // an empty separator is never found
    };
    for (const Case& c : cases)
        EXPECT_EQ(Fields(c.text, c.separator), c.fields) << c.text;
}

TEST(NextToken, HonoursAnExplicitStartAndTheStopMark) {
    int position = 0;
    // An explicit start counts characters from 1, so 4 is the "c". The position returned is the
    // number of characters consumed: 6 covers "ab,cd,", and the next call goes on at "e".
    EXPECT_EQ(NextToken("ab,cd,ef", ",", 4, position), "cd");
    EXPECT_EQ(position, 6);
    EXPECT_EQ(NextToken("ab,cd,ef", ",", 0, position), "ef");
    EXPECT_EQ(position, 0);
    // After the last field the next call starts again at the beginning.
    EXPECT_EQ(NextToken("ab,cd,ef", ",", 0, position), "ab");
    position = -2;
    EXPECT_EQ(NextToken("ab,cd,ef", ",", 0, position), "");
    position = 0;
    // A start beyond the end of the text gives an empty field.
    EXPECT_EQ(NextToken("ab", ",", 99, position), "");
}

TEST(OptionNumber, ReadsTheNumericPrefixRoundedHalfToEvenAndClamped) {
    struct Case {
        // A std::string, because some rows build inputs of 500 digits.
        std::string text;
        int lo;
        int hi;
        int16_t expected;
    };
    // Reading stops at the first character that does not fit, so "1e5" is 1 because exponents are
    // not understood. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Huge inputs
    // end at the nearest bound.
    const Case cases[] = {
        {"100", INT16_MIN, INT16_MAX, 100},
        {"  -25@25", INT16_MIN, INT16_MAX, -25},
        {"+7x", INT16_MIN, INT16_MAX, 7},
        {"2.5", INT16_MIN, INT16_MAX, 2},
        {"3.5", INT16_MIN, INT16_MAX, 4},
        {"-2.5", INT16_MIN, INT16_MAX, -2},
        {".5", INT16_MIN, INT16_MAX, 0},
        {"1.51", INT16_MIN, INT16_MAX, 2},
        {"xyz", INT16_MIN, INT16_MAX, 0},
        {"", INT16_MIN, INT16_MAX, 0},
        {"-", INT16_MIN, INT16_MAX, 0},
        {"1e5", INT16_MIN, INT16_MAX, 1},
        {"32768", INT16_MIN, INT16_MAX, 32767},
        {"-99999999999999999999999", INT16_MIN, INT16_MAX, -32768},
        {std::string(500, '9'), INT16_MIN, INT16_MAX, 32767},
        {"0." + std::string(500, '0') + "1", INT16_MIN, INT16_MAX, 0},
        {"9", 0, 8, 8},
        {"-1", 0, 8, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OptionNumber(c.text, c.lo, c.hi), c.expected) << c.text;
}

TEST(OptionNumber, WritesFloatsAsPlainDecimals) {
    EXPECT_EQ(FormatOptionFloat(100.0), "100");
    EXPECT_EQ(FormatOptionFloat(double(0.25f) * 100.0), "25");
    // 0.33f is slightly more than 0.33, so the product is about 33.000001; that noise must not
    // reach the text.
    EXPECT_EQ(FormatOptionFloat(double(0.33f) * 100.0), "33");
    EXPECT_EQ(FormatOptionFloat(12.5), "12.5");
    // A value that rounds to zero must also lose its minus sign.
    EXPECT_EQ(FormatOptionFloat(-0.00001), "0");
    EXPECT_EQ(FormatOptionFloat(1e30).find_first_of("eE,"), std::string::npos);
}

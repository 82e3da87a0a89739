// Card names in texts shown on the table read with suit symbols; other words stay as they are.
#include <gtest/gtest.h>

#include "view/text_helpers.h"

namespace {

TEST(ReadableCardNames, WholeCardWordsGetSuitSymbols) {
    const struct {
        const char* text;
        const char* shown;
    } cases[] = {
        {"QH, TS", "Q\u2665, 10\u2660"},
        {"Gave 2C,3C,6C to Amber for Nicole's AC,8C,TH.",
         "Gave 2\u2663,3\u2663,6\u2663 to Amber for Nicole's A\u2663,8\u2663,10\u2665."},
        {"JD", "J\u2666"},
        {"Select 3 cards to pass", "Select 3 cards to pass"},
        {"ASK 2CS QH9 XQH", "ASK 2CS QH9 XQH"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableCardNames(c.text), c.shown) << c.text;
}

}  // namespace

// The coach's words: what the explanation becomes as the coach's sentence, and the sentence as
// a quotation in the first person.
#include <gtest/gtest.h>

#include "ai/coach_text.h"

namespace {

// Checks plain string functions, with no table or hands involved. The play, pass and hold hints
// turn an explanation into a sentence with the coach's name in front, and HintQuotation then turns
// such a sentence into a quotation spoken by the coach. Expected texts are compared whole, so a
// changed blank or full stop fails a case.
TEST(CoachText, APlayHintNamesTheCardAndReadsAsOneSentence) {
    struct Case {
        const char* what;
        // Either a whole clause, or a beginning that ends in "and " and waits for the card to be
        // added: "avoid point cards and " with 9C becomes "avoid point cards and play the 9C."
        const char* explanation;
        // The card really chosen, which outranks the explanation: "lead the 3D" with 4S is dropped
        // for "lead the 4S."
        const char* card;
        // Turns "play" into "lead" and "playing" into "leading", but must leave a word such as
        // "players" alone.
        bool leading;
        const char* text;
    };
    const Case cases[] = {
        {"the explanation as written", "play the 2C, as required", "2C", false,
         "Wes suggests you play the 2C, as required."},
        {"an explanation without a card still names it", "avoid point cards and ", "9C", false,
         "Wes suggests you avoid point cards and play the 9C."},
        {"nothing explained", "", "9C", false, "Wes suggests you play the 9C."},
        {"an explanation of another card gives way", "lead the 3D", "4S", true,
         "Wes suggests you lead the 4S."},
        {"no second full stop", "dump the high KH.", "KH", false, "Wes suggests you dump the high KH."},
        {"a lead says lead", "play your last remaining 4D", "4D", true,
         "Wes suggests you lead your last remaining 4D."},
        {"playing reads leading", "risk playing the high AC since it is the first round of Clubs", "AC", true,
         "Wes suggests you risk leading the high AC since it is the first round of Clubs."},
        // The other seats stay players when South leads: "leaders" would say something else.
        {"players stay players", "lead the 3C so other players can dump a point card", "3C", true,
         "Wes suggests you lead the 3C so other players can dump a point card."},
        {"a follow keeps play", "play the low 4S", "4S", false, "Wes suggests you play the low 4S."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlayHintText("Wes", c.explanation, ParseCardName(c.card), c.leading), c.text) << c.what;
}

// The cards are passed as a list beside the explanation, as the fallback when the explanation
// names none of them.
TEST(CoachText, APassHintSaysWhatTheCoachWouldDo) {
    EXPECT_EQ(PassHintText("Wes", "first dump the deadly QS, and then discard the TC and 9C to void Clubs.",
                           "QS,TC,9C"),
              "Wes would first dump the deadly QS, and then discard the TC and 9C to void Clubs.");
    // Picks that could not explain themselves leave "first , then , and then ." behind.
    EXPECT_EQ(PassHintText("Wes", "first , then , and then .", "2D,3D,4D"), "Wes would pass the 2D, 3D, 4D.");
    EXPECT_EQ(HoldHintText("Wes"), "Wes would confirm because it is the hold rotation.");
}

TEST(CoachText, TheCoachSpeaksInTheFirstPerson) {
    struct Case {
        const char* text;
        const char* coach;
        // Text that already contains quotation marks comes back unchanged, and the fragments at
        // the end of the table, such as "," or "x", give an empty string, without even a pair of
        // quotation marks.
        const char* shown;
    };
    const Case cases[] = {
        {"Wes suggests you play the 2C, as required.", "Wes", "\"I suggest you play the 2C, as required.\""},
        {"Wes would first dump the deadly QS.", "Wes", "\"I would first dump the deadly QS.\""},
        {"Devodaz suggests playing the QS.", "Devodaz", "\"I suggest playing the QS.\""},
        // Only the speaker is "I": a seat whose name holds the coach's name keeps it.
        {"Wes suggests you dump the deadly QS under West's KS.", "Wes",
         "\"I suggest you dump the deadly QS under West's KS.\""},
        {"Wes would confirm because it is the hold rotation.", "Wes",
         "\"I would confirm because it is the hold rotation.\""},
        {"Already \"quoted\"", "Wes", "Already \"quoted\""},
        {",", "Wes", ""},
        {", then the rest", "Wes", ""},
        {"x", "Wes", ""},
        {"", "Wes", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HintQuotation(c.text, c.coach), c.shown) << c.text;
}

}  // namespace

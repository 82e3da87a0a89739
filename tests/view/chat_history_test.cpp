#include "view/chat_history.h"

#include <gtest/gtest.h>

namespace {

// Every character is 10 pixels wide, so widths read as character counts.
int TenPerChar(std::string_view s) {
    return int(s.size()) * 10;
}

ChatHistory MakeHistory(int charsPerLine, int lines) {
    ChatHistory history(TenPerChar);
    // The history measures in pixels, so the character count is multiplied by the 10 pixels of
    // TenPerChar.
    history.Rewrap(charsPerLine * 10, lines);
    return history;
}

std::vector<std::string> Visible(const ChatHistory& h) {
    std::vector<std::string> out;
    for (int i : h.VisibleIndices())
        out.push_back(h.Line(i));
    return out;
}

}  // namespace

TEST(ChatHistory, LongMessagesWrapAtBlanksAndLongWordsAnywhere) {
    ChatHistory h = MakeHistory(10, 5);
    h.Add("the quick brown fox jumps");
    // The blank at a break stays at the end of its line and counts towards the width: \"the quick
    // \" is exactly 10 characters.
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"the quick ", "brown fox ", "jumps"}));
    // True means that the message goes on in the next line; its last piece reports false.
    EXPECT_TRUE(h.Continued(0));
    EXPECT_TRUE(h.Continued(1));
    EXPECT_FALSE(h.Continued(2));

    h.Clear();
    h.Add("abcdefghijklmnopqrstuvwxy");
    // Without a blank to break at, the 25 letters are cut into 10, 10 and 5, and each cut piece
    // gets a blank added after it.
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"abcdefghij ", "klmnopqrst ", "uvwxy"}));
}

TEST(ChatHistory, SoundTagsAndEmptyMessagesAreNotShown) {
    ChatHistory h = MakeHistory(40, 5);
    h.Add("");
    EXPECT_EQ(h.StoredLines(), 0);
    h.Add("Nice one![/applause]");
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"Nice one!"}));
}

TEST(ChatHistory, ATextThatFitsNothingIsStoredWhole) {
    ChatHistory h(TenPerChar);
    // At 5 pixels not even one 10-pixel character fits, so no cut could ever make a piece narrow
    // enough.
    h.Rewrap(5, 3);
    h.Add("abc");
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"abc"}));
}

TEST(ChatHistory, TheViewFollowsNewLinesAndScrollsWithinTheText) {
    ChatHistory h = MakeHistory(40, 3);
    for (int i = 0; i < 10; ++i)
        h.Add("line " + std::to_string(i));
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"line 7", "line 8", "line 9"}));
    h.ScrollBy(-2);
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"line 5", "line 6", "line 7"}));
    // Scrolling too far stops at the first line, and further down at the last full view.
    h.ScrollBy(-100);
    EXPECT_EQ(Visible(h).front(), "line 0");
    h.ScrollBy(100);
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"line 7", "line 8", "line 9"}));
    // A view scrolled back stays put while new lines arrive.
    h.ScrollBy(-5);
    h.Add("line 10");
    EXPECT_EQ(Visible(h).front(), "line 2");
}

TEST(ChatHistory, TheRingKeepsTheLast500LinesAndTheEndInView) {
    ChatHistory h = MakeHistory(40, 4);
    for (int i = 0; i < 501; ++i)
        h.Add("line " + std::to_string(i));
    EXPECT_EQ(h.StoredLines(), 500);
    EXPECT_EQ(h.LastIndex(), 0);
    EXPECT_EQ(h.Line(0), "line 500");
    EXPECT_TRUE(h.ShowsEnd());
    EXPECT_EQ(Visible(h).back(), "line 500");
    // Scrolling goes round the ring to the oldest line kept, not past it.
    h.ScrollBy(-1000);
    EXPECT_EQ(Visible(h).front(), "line 1");
    h.ScrollBy(1000);
    EXPECT_EQ(Visible(h).back(), "line 500");
}

TEST(ChatHistory, ResizingWrapsAgainAndKeepsTheEnd) {
    ChatHistory h = MakeHistory(10, 2);
    h.Add("the quick brown fox jumps");
    h.Add("over the dog");
    // At 40 characters the pieces of a message are joined again, so wrapping is not limited to the
    // old breaks.
    h.Rewrap(400, 2);
    EXPECT_EQ(Visible(h), (std::vector<std::string>{"the quick brown fox jumps", "over the dog"}));
    h.Rewrap(100, 2);
    // Three lines for the first message and two for the second, \"over the \" and \"dog\".
    EXPECT_EQ(h.StoredLines(), 5);
    EXPECT_TRUE(h.ShowsEnd());
}

TEST(ChatLinks, OnlyWebAndMailAddressesAreLinks) {
    struct Case {
        const char* word;
        const char* address;  // "" when refused
    };
    const Case kCases[] = {
        {"http://example.org/a", "http://example.org/a"},
        {"https://example.org.", "https://example.org"},
        {"www.example.org", "http://www.example.org"},
        {"sam@example.org", "mailto:sam@example.org"},
        {"mailto://sam@example.org", "mailto:sam@example.org"},
        {"mailto:sam@example.org", "mailto:sam@example.org"},
        {"ftp://example.org", ""},
        {"file:///etc/passwd", ""},
        {"javascript:alert(1)", ""},
        {"sh:rm@x.y", ""},
        {"http://", ""},
        {"sam@home", ""},
        {"hello", ""},
    };
    // The cases show that a full stop at the end is dropped, that a mail address needs a dot after
    // the @, and that a foreign scheme is refused even when an @ follows.
    for (const Case& c : kCases) {
        const std::optional<std::string> address = ChatLinkAddress(c.word);
        EXPECT_EQ(address.value_or(""), c.address) << c.word;
    }
}

TEST(ChatLinks, LinksAreFoundWhereTheyStandInALine) {
    const std::vector<ChatLink> links =
        FindChatLinks("See www.example.org or mail me@example.org, not ftp://x.y");
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].start, 4u);
    EXPECT_EQ(links[0].length, 15u);
    EXPECT_EQ(links[1].address, "mailto:me@example.org");
    // The length covers the text as it stands in the line, without the comma after it and without
    // the added \"mailto:\".
    EXPECT_EQ(links[1].length, 14u);
}

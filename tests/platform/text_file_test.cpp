// Text files: old Windows files (Windows-1252, CRLF) read the same as our own UTF-8 ones.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace fs = std::filesystem;

// Feeds the text helpers exact bytes and checks how characters and line ends come out. Reading
// settles the character set line by line, as valid UTF-8 or else Windows-1252, and turns CRLF and
// lone CR into LF; writing makes the same change to line ends. Validation and conversion are tried
// first on plain strings, then as part of whole files in a TempFolder.
TEST(TextFile, Utf8ValidationRefusesWhatDecodersMustRefuse) {
    struct Case {
        std::string bytes;
        bool valid;
    };
    const Case kCases[] = {
        {"", true},
        {"plain ascii", true},
        {"caf\xC3\xA9", true},        // é
        {"\xE2\x82\xAC", true},       // €
        {"\xEF\xBF\xBF", true},       // U+FFFF
        {"\xF0\x9F\x82\xA1", true},   // a playing card, four bytes
        {"\xF4\x8F\xBF\xBF", true},   // U+10FFFF, the last code point
        {"\xC0\xAF", false},          // overlong "/"
        {"\xC1\xBF", false},          // overlong
        {"\xE0\x80\xAF", false},      // overlong "/" in three bytes
        {"\xF0\x80\x80\xAF", false},  // overlong "/" in four bytes
        {"\xED\xA0\x80", false},      // surrogate D800
        {"\xED\xBF\xBF", false},      // surrogate DFFF
        {"\xF4\x90\x80\x80", false},  // U+110000
        {"\xF5\x80\x80\x80", false},  // lead byte beyond F4
        {"\x80", false},              // stray continuation byte
        {"caf\xE9", false},           // Windows-1252 é
        {"\xC3", false},              // cut short
        {"\xE2\x82", false},          // cut short
        {"\xE2\x82\x41", false},      // continuation missing
        {std::string("nul\0inside", 10), true},
    };
    for (const Case& c : kCases) {
        std::string hex;
        // Listed as decimal numbers, since the bytes under test could garble the message. As
        // unsigned char, C3 shows as 195, where a signed one would give -61.
        for (unsigned char b : c.bytes)
            hex += std::to_string(b) + " ";
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << hex;
    }
}

TEST(TextFile, Windows1252ConvertsEveryByte) {
    std::string high;
    // The counter is an int because an unsigned char would wrap from FF to 0 and keep the loop
    // going.
    for (int b = 0x80; b <= 0xFF; ++b)
        high += static_cast<char>(b);
    // 0x81, 0x8D, 0x8F, 0x90 and 0x9D are undefined in the code page and keep their code point.
    const std::string expected =
        "€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F"
        "\u0090‘’“”•–—˜™š›œ\u009DžŸ"
        "\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯°±²³´µ¶·¸¹º»¼½¾¿"
        "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞßàáâãäåæçèéêëìíîïðñòóôõö÷øùúûüýþÿ";
    EXPECT_EQ(Cp1252ToUtf8(high), expected);
    EXPECT_EQ(Cp1252ToUtf8("plain\r\n"), "plain\r\n");
    EXPECT_TRUE(IsValidUtf8(Cp1252ToUtf8(high)));
}

TEST(TextFile, ReadsOldWindowsFilesAndUtf8FilesAlike) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string bytes;
        std::string text;
    };
    // The case with one old line shows that the choice is made per line: é comes from C3 A9 in the
    // first line and from a lone E9 in the second, and the 80 after a lone CR becomes €.
    const Case kCases[] = {
        {"Windows-1252 with CRLF", "\x93Hi\x94 \x80 caf\xE9\r\nline 2\r\n", "“Hi” € café\nline 2\n"},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF\xE2\x80\x9CHi\xE2\x80\x9D\r\ncaf\xC3\xA9", "“Hi”\ncafé"},
        {"lone CR line ends", "a\rb\r\rc", "a\nb\n\nc"},
        {"mixed line ends", "a\r\nb\nc\rd", "a\nb\nc\nd"},
        {"byte-order mark only", "\xEF\xBB\xBF", ""},
        {"one old line among UTF-8 ones", "Jos\xC3\xA9\r\ncaf\xE9\r\n\xE2\x82\xAC\rX\x80",
         "José\ncafé\n€\nX€"},
        {"empty", "", ""},
    };
    for (const Case& c : kCases) {
        const fs::path file = dir / "file.txt";
        WriteBytes(file, c.bytes);
        std::string error;
        std::optional<std::string> text = ReadTextFile(file, &error);
        ASSERT_TRUE(text) << c.what << ": " << error;
        EXPECT_EQ(*text, c.text) << c.what;
    }
}

TEST(TextFile, ReadingAMissingFileSaysWhich) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(ReadTextFile(dir / "nowhere.txt", &error));
    EXPECT_NE(error.find("nowhere.txt"), std::string::npos) << error;
    // On Linux a folder can be opened for reading and the failure comes with the first read, so a
    // successful open is not proof enough.
    EXPECT_FALSE(ReadTextFile(dir.Path(), &error)) << "a folder is not a text file";
}

TEST(TextFile, SplitLinesAcceptsEveryLineEnd) {
    struct Case {
        std::string_view text;
        std::vector<std::string> lines;
    };
    // A line end closes a line instead of parting two, so a text ending in one gets no extra empty
    // line, while a lone newline is one empty line. CR followed by LF counts once, CR followed by
    // CR twice.
    const Case kCases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\n", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r", {"one"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"a\n\nb\n", {"a", "", "b"}},
        {"a\n\r\nb", {"a", "", "b"}},
        {"a\r\rb", {"a", "", "b"}},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << "\"" << c.text << "\"";
}

TEST(TextFile, WritesUtf8WithLfLineEnds) {
    TempFolder dir;
    const fs::path file = dir / "out.txt";
    std::string error;
    ASSERT_TRUE(WriteTextFile(file, "“Hi”\r\ncafé\rend\n", &error)) << error;
    EXPECT_EQ(ReadBytes(file), "“Hi”\ncafé\nend\n");
    EXPECT_EQ(ReadTextFile(file), "“Hi”\ncafé\nend\n");
    // Missing folders are not created here, unlike in WriteBytes, so the write fails for want of
    // the parent folder.
    EXPECT_FALSE(WriteTextFile(dir / "no" / "folder.txt", "x", &error));
    EXPECT_FALSE(error.empty());
}

// Every text file the game reads (settings, personalities, taunts, saved games) comes through
// the text reader, from players' own files and from files written on Windows long ago. Whatever
// the bytes, what it hands on is valid UTF-8 with LF line ends, and nothing valid is altered.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "platform/text_file.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// CR LF and lone CR become LF; written out here plainly, so that SplitLines and ReadTextFile
// are each checked against something other than themselves.
std::string WithLfLineEnds(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

void CheckConversion(std::string_view text) {
    const std::string converted = Cp1252ToUtf8(text);
    FUZZ_CHECK(IsValidUtf8(converted));
    FUZZ_CHECK(converted.size() >= text.size());
    if (IsAscii(text)) {
        FUZZ_CHECK(IsValidUtf8(text));
        FUZZ_CHECK(converted == text);
    }
}

void CheckLines(std::string_view text) {
    const std::vector<std::string> lines = SplitLines(text);
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(lines[i].find_first_of("\r\n") == std::string::npos);
        if (i > 0) joined += '\n';
        joined += lines[i];
    }
    // Only a final line end is not a line of its own.
    const std::string expected = WithLfLineEnds(text);
    if (!expected.empty() && expected.back() == '\n') joined += '\n';
    FUZZ_CHECK(joined == expected);
}

void CheckFile(std::string_view text) {
    const std::filesystem::path& folder = ScratchFolder();
    EmptyFolder(folder);
    const std::filesystem::path file = folder / "text.txt";
    WriteBytes(file, text);

    std::string error;
    const std::optional<std::string> read = ReadTextFile(file, &error);
    FUZZ_CHECK(read.has_value());
    FUZZ_CHECK(IsValidUtf8(*read));
    FUZZ_CHECK(read->find('\r') == std::string::npos);
    std::string_view content = text;
    if (content.starts_with(kByteOrderMark)) content.remove_prefix(kByteOrderMark.size());
    // Each line is read on its own: as it stands when it is UTF-8, else as Windows-1252.
    std::string expected;
    const std::vector<std::string> lines = SplitLines(content);
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) expected += '\n';
        expected += IsValidUtf8(lines[i]) ? lines[i] : Cp1252ToUtf8(lines[i]);
    }
    if (!content.empty() && (content.back() == '\n' || content.back() == '\r')) expected += '\n';
    FUZZ_CHECK(*read == expected);

    // What the game writes reads back as written.
    const std::filesystem::path copy = folder / "copy.txt";
    FUZZ_CHECK(WriteTextFile(copy, *read, &error));
    const std::optional<std::string> again = ReadTextFile(copy, &error);
    FUZZ_CHECK(again.has_value());
    if (!read->starts_with(kByteOrderMark)) FUZZ_CHECK(*again == *read);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = InputText(data, size);
    CheckConversion(text);
    CheckLines(text);
    CheckFile(text);
    return 0;
}

// Text files: old files written on Windows arrive in Windows-1252 with CRLF; ours are UTF-8 with LF.
#include "platform/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/atomic_file.h"

namespace {

// Windows-1252 0x80..0x9F. The five bytes the code page leaves undefined keep their own code
// point (U+0081 and so on), as the Windows converter does, so no byte of an old file is lost.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

// Writes one to three bytes, so cp must not exceed 0xFFFF; the largest value passed in is 0x2122,
// from the table. 0x20AC becomes E2 82 AC: the top four bits are 2, the middle six 0x02 and the
// low six 0x2C.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string NormaliseLineEnds(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skipping the LF makes CRLF a single line end, while "\r\r\n" still gives two.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Goes character by character: the lead byte fixes the length and the first payload bits, each
// continuation byte adds six more, and the finished code point is then tested for range. Empty
// text is valid.
bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (b0 < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        char32_t cp;
        if (b0 >= 0xC2 && b0 <= 0xDF) {
            len = 2;
            cp = b0 & 0x1F;
        } else if (b0 >= 0xE0 && b0 <= 0xEF) {
            len = 3;
            cp = b0 & 0x0F;
        } else if (b0 >= 0xF0 && b0 <= 0xF4) {
            len = 4;
            cp = b0 & 0x07;
        } else {
            return false;  // a stray continuation byte, an overlong lead (C0, C1) or beyond F4
        }
        // Must come before the loop below, which would read past the end when the text stops in
        // the middle of a character.
        if (n - i < len) return false;
        for (size_t k = 1; k < len; ++k) {
            const auto b = static_cast<unsigned char>(text[i + k]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        // Two-byte forms need no test here, since the leads C0 and C1 are already refused. E0 80
        // AF decodes to 0x2F and fails as below 0x800.
        if ((len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000)) return false;  // overlong
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;                            // surrogate
        // Lead F4 can still reach too far: F4 90 80 80 gives 0x110000.
        if (cp > 0x10FFFF) return false;
        i += len;
    }
    return true;
}

std::string Cp1252ToUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
            out += c;
        } else if (b < 0xA0) {
            AppendUtf8(out, kCp1252High[b - 0x80]);
        } else {
            AppendUtf8(out, b);  // A0..FF are Latin-1, the same code points
        }
    }
    return out;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string* error) {
    auto fail = [&](int err) -> std::optional<std::string> {
        if (error) *error = "Could not read \"" + file.string() + "\": " + std::strerror(err) + ".";
        return std::nullopt;
    };
    std::FILE* f = std::fopen(file.c_str(), "rb");
    if (!f) return fail(errno);
    std::string bytes;
    char buffer[65536];
    size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, got);
    const bool failed = std::ferror(f);
    // Kept before fclose, which may change errno.
    const int err = errno;
    std::fclose(f);
    if (failed) return fail(err);

    std::string_view content = bytes;
    // The mark is itself valid UTF-8, so DecodeText would keep it as an invisible first character.
    if (content.starts_with("\xEF\xBB\xBF")) content.remove_prefix(3);
    return DecodeText(content);
}

std::string DecodeText(std::string_view bytes) {
    if (IsValidUtf8(bytes)) return NormaliseLineEnds(bytes);
    // One stray byte must not garble the rest of the file: each line is read on its own.
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    size_t start = 0;
    while (start < bytes.size()) {
        // The bytes CR and LF never occur inside a multi-byte UTF-8 character and mean the same in
        // Windows-1252, so the text can be cut at them before a line's encoding is known.
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = bytes.size();
        const std::string_view line = bytes.substr(start, end - start);
        out += IsValidUtf8(line) ? std::string(line) : Cp1252ToUtf8(line);
        // The last line has no line end, so none is added; leaving here also keeps bytes[end]
        // below within range.
        if (end == bytes.size()) break;
        out += '\n';
        start = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
    }
    return out;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // "a\n\nb" gives "a", "" and "b", but "a\n" gives only "a", because nothing is left after the
    // final line end.
    if (start < text.size()) lines.emplace_back(text.substr(start));
    return lines;
}

bool WriteTextFile(const std::filesystem::path& file, std::string_view text, std::string* error) {
    // Only line ends are changed; the bytes are not checked, so the caller must pass UTF-8.
    return WriteFileAtomically(file, NormaliseLineEnds(text), error);
}

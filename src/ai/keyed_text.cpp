/*
 * Looks up one key in line-based text and returns its value with placeholders expanded. The file
 * reader only loads the text and hands it to the text lookup, which splits it into lines and takes
 * the first that fits. A wildcard key is answered with a key name, while a plain key tries the
 * quoted form and then the assignment form on each line. No state is kept, so each call splits the
 * text again.
 */
#include "ai/keyed_text.h"

#include <vector>

#include "platform/text_file.h"
#include "rules/option_text.h"

namespace {

char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (Lower(text[i]) != Lower(prefix[i])) return false;
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

std::string Expand(std::string_view value) {
    std::string out = ReplaceAllText(value, "|", "\n");
    out = ReplaceAllText(out, "<GAME>", "Hearts");
    return ReplaceAllText(out, "<LGAME>", "hearts");
}

// The value of a `Key=value` line ("Key = value" and "Key =value" too); false when the line
// is not one for this key.
bool AssignedValue(std::string_view line, std::string_view key, std::string_view& value) {
    if (!StartsWithNoCase(line, key)) return false;
    std::string_view rest = line.substr(key.size());
    // The longest mark is tried first: with "=" or " =" ahead of " = ", the value of "Key = value"
    // would keep a leading blank. A longer key such as "Keys=1" fails all three marks when "Key"
    // is asked for.
    for (std::string_view mark : {" = ", " =", "="}) {
        if (rest.substr(0, mark.size()) == mark) {
            value = rest.substr(mark.size());
            return true;
        }
    }
    return false;
}

}  // namespace

std::string KeyedTextValue(std::string_view fileText, std::string_view key) {
    if (key.empty()) return "";
    const std::vector<std::string> lines = SplitLines(fileText);

    if (key.back() == '*') {
        const std::string_view stem = key.substr(0, key.size() - 1);
        for (const std::string& line : lines) {
            const size_t eq = line.find('=');
            if (StartsWithNoCase(line, stem) && eq != std::string::npos)
                return std::string(Trim(std::string_view(line).substr(0, eq)));
        }
        return "";
    }

    const std::string quoted = "\"" + std::string(key) + "\"";
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (StartsWithNoCase(line, quoted)) {
            const std::string_view rest = line.substr(quoted.size());
            const size_t open = rest.find('"');
            // A quoted key with no quoted text after it ends the search with "", even if a later
            // line holds the key. With the closing quote missing, the rest of the line is the
            // value.
            if (open == std::string_view::npos) return "";
            const size_t close = rest.find('"', open + 1);
            return Expand(
                rest.substr(open + 1, close == std::string_view::npos ? rest.npos : close - open - 1));
        }
        std::string_view value;
        if (!AssignedValue(line, key, value)) continue;
        if (value != "START BLOCK") return Expand(value);
        const std::string end = std::string(key) + "=END BLOCK";
        std::string block;
        for (size_t j = i + 1; j < lines.size(); ++j) {
            // The sizes must match, so the end mark has to be the whole line, in either case.
            // Without one the block runs to the end of the text.
            if (lines[j].size() == end.size() && StartsWithNoCase(lines[j], end)) break;
            if (j > i + 1) block += "\n";
            block += lines[j];
        }
        return Expand(block);
    }
    return "";
}

std::string KeyedFileValue(const std::filesystem::path& file, std::string_view key) {
    const std::optional<std::string> text = ReadTextFile(file);
    return text ? KeyedTextValue(*text, key) : "";
}

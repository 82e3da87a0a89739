// The settings file is plain INI so a player can read it, with backslash escapes so that no
// name or value (a profile name with "=" or a line break in it) can change its structure.
#include "platform/settings_store.h"
#include "platform/ascii.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <optional>
#include <system_error>

#include "platform/atomic_file.h"
#include "platform/text_file.h"

namespace fs = std::filesystem;

namespace {

// Answers a view into the same characters, so it is good only as long as the text passed in.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Always writes two digits, as Unescape reads exactly two: 0x1F becomes \x1F. The unsigned type
// keeps the table index from going negative for high bytes.
void AppendHexEscape(std::string& out, unsigned char c) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out += "\\x";
    out += kDigits[c >> 4];
    out += kDigits[c & 0xF];
}

// Characters written as a backslash and a letter: everything that means something to the INI
// layout, wherever it stands, and the line breaks.
constexpr std::pair<char, char> kNamedEscapes[] = {
    {'\\', '\\'}, {'\n', 'n'}, {'\r', 'r'}, {'\t', 't'}, {'=', '='},
    {'[', '['},   {']', ']'},  {';', ';'},  {'#', '#'},
};

// Blanks at either end are escaped too, since the reader trims unescaped ones as
// hand-edited files need.
std::string Escape(std::string_view text) {
    const bool escapeHighBytes = !IsValidUtf8(text);  // keeps the file itself valid UTF-8
    std::string out;
    out.reserve(text.size() + 8);
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto u = static_cast<unsigned char>(c);
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                        [c](const auto& e) { return e.first == c; });
        // Only spaces need this; a tab has a named escape and is written that way wherever it
        // stands.
        const bool edgeBlank = c == ' ' && (i == 0 || i + 1 == text.size());
        // Named escapes go first, so a line break becomes \n and not \x0A. For example "a=b" is
        // written a\=b, and " x " is written \x20x\x20.
        if (named != std::end(kNamedEscapes)) {
            out += '\\';
            out += named->second;
        } else if (u < 0x20 || u == 0x7F || (u >= 0x80 && escapeHighBytes) || edgeBlank) {
            AppendHexEscape(out, u);
        } else {
            out += c;
        }
    }
    return out;
}

// nullopt for a broken escape; inside a section heading an unescaped bracket is broken too.
std::optional<std::string> Unescape(std::string_view raw, bool heading) {
    // Undoes Escape in one pass. Characters other than a backslash are taken as they are, which
    // lets a hand-edited value hold a bare "=" or ";".
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\\') {
            if (heading && (c == '[' || c == ']')) return std::nullopt;
            out += c;
            continue;
        }
        // Steps onto the character after the backslash; a backslash at the very end has none and
        // is broken.
        if (++i == raw.size()) return std::nullopt;
        if (raw[i] == 'x') {
            // Both hex digits must lie inside the text: \x3D gives 3 * 16 + 13 = 61, which is "=",
            // while \x3 at the end is refused.
            if (i + 2 >= raw.size()) return std::nullopt;
            const int hi = HexDigit(raw[i + 1]);
            const int lo = HexDigit(raw[i + 2]);
            if (hi < 0 || lo < 0) return std::nullopt;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
            continue;
        }
        const char letter = raw[i];
        const auto named = std::find_if(std::begin(kNamedEscapes), std::end(kNamedEscapes),
                                        [letter](const auto& e) { return e.second == letter; });
        if (named == std::end(kNamedEscapes)) return std::nullopt;
        out += named->first;
    }
    return out;
}

// Steps over the character after each backslash without looking at it. In a\=b=c the first "=" is
// passed over and index 4 is answered, so the key is "a=b" and the value "c".
size_t FindUnescaped(std::string_view raw, char wanted) {
    for (size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\') {
            ++i;
        } else if (raw[i] == wanted) {
            return i;
        }
    }
    return std::string_view::npos;
}

}  // namespace

// Loads the file if there is one. A file that cannot be read or understood leaves the store empty,
// so lookups give their defaults, and m_loadProblem holds the text that explains it.
SettingsStore::SettingsStore(fs::path file) : m_file(std::move(file)) {
    RemoveStaleTempFiles(m_file);
    std::error_code ec;
    if (!fs::exists(m_file, ec)) return;

    std::string readError;
    std::optional<std::string> text = ReadTextFile(m_file, &readError);
    if (!text) {
        // ReadTextFile names the file itself; only its reason is wanted here.
        const std::string prefix = "Could not read \"" + m_file.string() + "\": ";
        // The reason goes inside brackets in a longer sentence, so the repeated file name and the
        // closing full stop are taken off.
        std::string reason = readError.starts_with(prefix) ? readError.substr(prefix.size()) : readError;
        if (reason.ends_with('.')) reason.pop_back();
        // Makes Flush refuse to write, since the unread file may still hold the player's settings.
        m_keepFileAsIs = true;
        m_loadProblem = "The settings file \"" + m_file.string() + "\" could not be read (" + reason +
                        "), so TambHearts is using its default settings and will not save changes over it.";
        return;
    }

    const std::string damage = Parse(*text);
    if (damage.empty()) return;

    // Parse may have filled some sections before it met the damage. Both containers are emptied
    // together, because the index holds positions in m_sections.
    m_sections.clear();
    m_sectionIndex.clear();
    std::string moveError;
    // Once the damaged file is out of the way, m_keepFileAsIs is left alone and the next change
    // can write a new file under the old name.
    const fs::path bad = MoveAside(m_file, m_file.filename().string(), ".bad", &moveError);
    if (!bad.empty()) {
        m_loadProblem = "The settings file \"" + m_file.string() + "\" was damaged (" + damage +
                        "), so TambHearts started with its default settings and kept the damaged file as \"" +
                        bad.string() + "\".";
    } else {
        m_keepFileAsIs = true;
        m_loadProblem = "The settings file \"" + m_file.string() + "\" was damaged (" + damage +
                        ") and could not be set aside (" + moveError +
                        "), so TambHearts is using its default settings and will not save changes over it.";
    }
}

// Fills the sections from the file's text; answers what is damaged, or nothing when the whole
// text was understood.
std::string SettingsStore::Parse(std::string_view text) {
    // The whole text is refused for a NUL before any line is read. The line number is the count of
    // line breaks before it plus one.
    if (size_t nul = text.find('\0'); nul != std::string_view::npos) {
        const auto lineBreaks =
            std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(nul), '\n');
        return "line " + std::to_string(lineBreaks + 1) + " contains a NUL byte";
    }

    // The section that settings are added to; it stays null until the first heading, and a setting
    // before that counts as damage.
    Section* current = nullptr;
    const std::vector<std::string> lines = SplitLines(text);
    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string_view line = TrimBlanks(lines[n]);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        auto where = [n] { return "line " + std::to_string(n + 1); };
        if (line.front() == '[') {
            std::optional<std::string> name;
            // The size test keeps a lone "[" out. A heading such as [a\] passes here, but Unescape
            // then finds a backslash with nothing after it and refuses it.
            if (line.size() >= 2 && line.back() == ']') {
                name = Unescape(line.substr(1, line.size() - 2), true);
            }
            if (!name) return where() + " is a broken section heading";
            // A heading that appears twice continues the first section of that name, so the index
            // never needs two entries for one name.
            current = FindSection(*name);
            if (!current) current = &AddSection(*name);
            continue;
        }
        const size_t eq = FindUnescaped(line, '=');
        if (eq == std::string_view::npos) return where() + " is neither a setting nor a section heading";
        if (!current) return where() + " is a setting outside any section";
        // Blanks are trimmed before unescaping, so a space written as \x20 at either end survives.
        std::optional<std::string> key = Unescape(TrimBlanks(line.substr(0, eq)), false);
        std::optional<std::string> value = Unescape(TrimBlanks(line.substr(eq + 1)), false);
        if (!key || !value) return where() + " has a broken backslash escape";
        current->Put(*key, *value);  // a hand-edited file may repeat a key: the last one counts
    }
    return {};
}

// The index gives the position in entries, where the values are kept in file order.
const std::string* SettingsStore::Section::Find(std::string_view key) const {
    const auto it = index.find(key);
    return it == index.end() ? nullptr : &entries[it->second].second;
}

// Answers whether anything changed, which Set uses to avoid needless writes. An existing key keeps
// its place in the order; a new one goes to the end.
bool SettingsStore::Section::Put(std::string_view key, std::string_view value) {
    if (const auto it = index.find(key); it != index.end()) {
        std::string& old = entries[it->second].second;
        if (old == value) return false;
        old = value;
        return true;
    }
    // The size is taken before the entry is added, so it is the new entry's position.
    index.emplace(std::string(key), entries.size());
    entries.emplace_back(std::string(key), std::string(value));
    return true;
}

bool SettingsStore::Section::Erase(std::string_view key) {
    const auto it = index.find(key);
    if (it == index.end()) return false;
    const size_t at = it->second;
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
    index.erase(it);
    // Later entries have moved down by one. After erasing position 1 of four, positions 2 and 3
    // become 1 and 2.
    for (auto& [k, position] : index)
        if (position > at) --position;
    return true;
}

// Section names are compared in folded form. The pointer is good only until a section is added or
// removed, as both can move the others.
SettingsStore::Section* SettingsStore::FindSection(std::string_view name) {
    const auto it = m_sectionIndex.find(FoldedAscii(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

const SettingsStore::Section* SettingsStore::FindSection(std::string_view name) const {
    const auto it = m_sectionIndex.find(FoldedAscii(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[it->second];
}

// Call it only after FindSection has answered null: emplace keeps an existing index entry, so a
// second section of the same name could not be found. The name is stored as spelled, and only the
// index folds it.
SettingsStore::Section& SettingsStore::AddSection(std::string_view name) {
    m_sectionIndex.emplace(FoldedAscii(name), m_sections.size());
    Section& added = m_sections.emplace_back();
    added.name = name;
    return added;
}

// The section must be an element of m_sections, since its position comes from its address. The
// reference must not be used afterwards.
void SettingsStore::RemoveSection(const Section& section) {
    const size_t at = static_cast<size_t>(&section - m_sections.data());
    m_sections.erase(m_sections.begin() + static_cast<std::ptrdiff_t>(at));
    // Positions after the removed section have shifted, so the index is built again from scratch.
    m_sectionIndex.clear();
    for (size_t i = 0; i < m_sections.size(); ++i)
        m_sectionIndex.emplace(FoldedAscii(m_sections[i].name), i);
}

std::string SettingsStore::Get(std::string_view section, std::string_view key, std::string_view def) const {
    if (const Section* s = FindSection(section)) {
        if (const std::string* value = s->Find(key)) return *value;
    }
    return std::string(def);
}

// Gives def unless the whole value is a number that fits: "12px" stops early, and "2147483648" is
// out of range, so both give def.
int32_t SettingsStore::GetInt(std::string_view section, std::string_view key, int32_t def) const {
    if (!Has(section, key)) return def;
    const std::string text = Get(section, key);
    std::string_view digits = TrimBlanks(text);
    // from_chars does not accept a leading plus sign, which a hand-edited file may have.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty()) return def;
    return value;
}

bool SettingsStore::Has(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    return s && s->Find(key);
}

// Flush is called even when the value is unchanged, so a change left over from an earlier failed
// write gets another try. The answer is therefore about the whole store being saved, not just this
// value.
bool SettingsStore::Set(std::string_view section, std::string_view key, std::string_view value) {
    Section* s = FindSection(section);
    if (!s) s = &AddSection(section);
    if (s->Put(key, value)) m_unsaved = true;
    return Flush();
}

bool SettingsStore::SetInt(std::string_view section, std::string_view key, int32_t value) {
    return Set(section, key, std::to_string(value));
}

bool SettingsStore::Delete(std::string_view section, std::string_view key) {
    if (Section* s = FindSection(section)) {
        if (s->Erase(key)) m_unsaved = true;
        // An empty heading would only clutter the file.
        if (s->entries.empty()) {
            // s points to the removed section, so it is not touched after this call.
            RemoveSection(*s);
            m_unsaved = true;
        }
    }
    return Flush();
}

bool SettingsStore::DeleteSection(std::string_view section) {
    if (const Section* s = FindSection(section)) {
        RemoveSection(*s);
        m_unsaved = true;
    }
    return Flush();
}

// Answers a copy, in the order of the file, so the caller may change settings while going through
// it.
std::vector<std::pair<std::string, std::string>> SettingsStore::ListSection(std::string_view section) const {
    if (const Section* s = FindSection(section)) return s->entries;
    return {};
}

// A failed write keeps the change in memory: the game carries on with what the player chose,
// and the next write that succeeds saves it along with everything else.
bool SettingsStore::Flush() {
    // A store without a file lives in memory only and counts as saved; so does one with nothing
    // new to write.
    if (m_file.empty() || !m_unsaved) return true;
    if (m_keepFileAsIs) {
        m_lastError = "The settings were not saved, so as not to overwrite the settings file \"" +
                      m_file.string() + "\" that could not be read.";
        return false;
    }
    std::error_code ec;
    // A bare file name has no parent, and there is no folder to make for it.
    if (m_file.has_parent_path()) {
        fs::create_directories(m_file.parent_path(), ec);
        if (ec) {
            m_lastError = "Could not make the folder \"" + m_file.parent_path().string() +
                          "\" for the settings file: " + ec.message() + ".";
            return false;
        }
    }
    // The file is written whole from the sections, with a blank line between them. Comment lines,
    // which Parse skips, are not among them and so are not written back.
    std::string content;
    for (const Section& s : m_sections) {
        if (!content.empty()) content += '\n';
        content += '[' + Escape(s.name) + "]\n";
        for (const auto& [k, v] : s.entries)
            content += Escape(k) + '=' + Escape(v) + '\n';
    }
    std::string error;
    if (!WriteFileAtomically(m_file, content, &error)) {
        // m_unsaved stays set here, which is what makes the next call try again.
        m_lastError = error;
        return false;
    }
    // Reached only after a successful write, so m_writeCount leaves out failed tries and calls
    // that had nothing to save.
    m_lastError.clear();
    m_unsaved = false;
    ++m_writeCount;
    return true;
}

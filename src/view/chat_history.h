// The chat panel's text: a ring of the last 500 lines, long messages wrapped to the panel's
// width, the view scrolled over them, and the links a line carries.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The drawn width of a text in the panel's font.
using TextMeasure = std::function<int(std::string_view)>;

// How many characters of text go on one line of the given width: broken at a blank when one
// fits, else at any character; 0 when not even one character fits.
int FitChatText(std::string_view text, int width, const TextMeasure& measure);

class ChatHistory {
public:
    static constexpr int kCapacity = 500;

    explicit ChatHistory(TextMeasure measure);

    // Adds a message, wrapped over as many lines as it needs; an empty one adds nothing.
    void Add(std::string_view text);
    void Clear();
    // A new width or height: the messages are wrapped again; a view that showed the end still does.
    void Rewrap(int textWidth, int textLines);
    // Moves the view n lines, towards older lines for negative n, never past either end.
    void ScrollBy(int n);

    int StoredLines() const { return m_count; }
    int LastIndex() const { return m_last; }
    int TopIndex() const { return m_top; }
    int TextLines() const { return m_textLines; }
    int TextWidth() const { return m_textWidth; }
    const std::string& Line(int index) const { return m_lines[size_t(index)]; }
    bool Continued(int index) const { return m_continued[size_t(index)]; }
    // The ring indices of the lines in view, top first, up to the newest.
    std::vector<int> VisibleIndices() const;
    bool ShowsEnd() const;

private:
    void Store(const std::string& line, bool continued);
    int Oldest() const { return m_count < kCapacity ? 0 : (m_last + 1) % kCapacity; }

    TextMeasure m_measure;
    std::array<std::string, kCapacity> m_lines;
    std::array<bool, kCapacity> m_continued{};
    int m_count = 0;
    int m_last = -1;
    int m_top = 0;
    int m_textLines = 1;
    int m_textWidth = 1 << 20;
};

// A link in a chat line: where the word stands and the address it opens.
struct ChatLink {
    size_t start = 0;
    size_t length = 0;
    std::string address;
};

// The address a word opens: "www." words get "http://", e-mail addresses "mailto:". Only http,
// https and mailto addresses are answered; any other scheme is refused.
std::optional<std::string> ChatLinkAddress(std::string_view word);
std::vector<ChatLink> FindChatLinks(std::string_view line);

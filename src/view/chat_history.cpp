/*
 * Keeps chat text as wrapped lines in a fixed ring and finds the links in a line. Add cuts a
 * message with FitChatText and gives each piece to Store, which overwrites the oldest line once
 * the ring is full. A flag on each line tells whether its message goes on in the next, and Rewrap
 * uses it to join the pieces and wrap them anew. m_top and m_last are ring indices, so distances
 * between them are taken modulo the capacity.
 */
#include "view/chat_history.h"

#include <algorithm>
#include <cctype>

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Only s is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

// The count includes the blank at the break. With one unit a character and width 10, "hello big
// world" goes from 15 back to the blank at 9 and answers 10, as "hello big" measures 9. No line
// takes more than 250 characters.
int FitChatText(std::string_view text, int width, const TextMeasure& measure) {
    const int length = int(std::min<size_t>(text.size(), 250));
    // Blanks at either end are not measured, so a trailing blank cannot push a word to the next
    // line.
    auto fits = [&](int n) { return measure(Trimmed(text.substr(0, size_t(n)))) <= width; };
    int n = length;
    // Whole words first: back to the last blank until the line fits.
    while (n > 0 && !fits(n)) {
        // The search leaves out the last character, which after the first round is the blank just
        // found; otherwise the loop would stay on it forever.
        const size_t blank = text.substr(0, size_t(n - 1)).find_last_of(' ');
        n = blank == std::string_view::npos ? 0 : int(blank) + 1;
        // Nothing but blanks before the break would make an empty line, so the long word behind
        // them is broken instead.
        if (n > 0 && Trimmed(text.substr(0, size_t(n))).empty()) n = 0;
    }
    if (n > 0) return n;
    // A word wider than the line is broken where it must be.
    n = length;
    while (n > 0 && !fits(n))
        --n;
    return n;
}

ChatHistory::ChatHistory(TextMeasure measure) : m_measure(std::move(measure)) {}

void ChatHistory::Clear() {
    for (std::string& line : m_lines)
        line.clear();
    m_continued.fill(false);
    m_count = 0;
    m_last = -1;
    m_top = 0;
}

void ChatHistory::Store(const std::string& line, bool continued) {
    // m_last starts at -1, so the first line goes to index 0; after index 499 the next line goes
    // to 0 again.
    m_last = (m_last + 1) % kCapacity;
    m_count = std::min(m_count + 1, kCapacity);
    m_lines[size_t(m_last)] = line;
    m_continued[size_t(m_last)] = continued;
    // The view follows the newest line when it was at (or near) the end.
    if ((m_last - m_top - m_textLines + 2 * kCapacity) % kCapacity < 3)
        m_top = (m_last - m_textLines + 1 + kCapacity) % kCapacity;
}

void ChatHistory::Add(std::string_view text) {
    // A sound tag "[/name]" at the end of a message is not shown.
    if (const size_t tag = text.find("[/");
        tag != std::string_view::npos && text.find(']', tag) != std::string_view::npos)
        text = text.substr(0, tag);
    while (!text.empty()) {
        const int n = FitChatText(text, m_textWidth, m_measure);
        // When not even one character fits, the rest is stored whole; cutting off nothing would
        // loop forever.
        if (n <= 0 || size_t(n) >= text.size()) {
            Store(std::string(text), false);
            return;
        }
        std::string line(text.substr(0, size_t(n)));
        if (line.back() != ' ') line += ' ';
        std::string_view rest = text.substr(size_t(n));
        const bool more = !rest.empty();
        Store(line, more);
        text = rest;
    }
}

void ChatHistory::Rewrap(int textWidth, int textLines) {
    // Read before Clear resets the indices and before the new height changes the answer.
    const bool atEnd = ShowsEnd();
    std::vector<std::string> messages;
    std::string message;
    const int oldest = Oldest();
    // Runs from oldest to newest, so the pieces join in order. A message whose first lines were
    // overwritten comes back from what is left of it.
    for (int i = 0; i < m_count; ++i) {
        const int index = (oldest + i) % kCapacity;
        message += m_lines[size_t(index)];
        if (!m_continued[size_t(index)]) {
            messages.push_back(message);
            message.clear();
        }
    }
    if (!message.empty()) messages.push_back(message);
    // Both sizes must be set before the messages are added again: Add wraps to the width and Store
    // places the view by the height.
    m_textWidth = std::max(1, textWidth);
    m_textLines = std::max(1, textLines);
    Clear();
    for (const std::string& m : messages)
        Add(m);
    if (!atEnd) return;
    m_top = m_count <= m_textLines ? Oldest() : (m_last - m_textLines + 1 + kCapacity) % kCapacity;
}

bool ChatHistory::ShowsEnd() const {
    if (m_count <= m_textLines) return true;
    return (m_top + m_textLines - 1) % kCapacity == m_last;
}

void ChatHistory::ScrollBy(int n) {
    if (m_count <= m_textLines) return;
    const int oldest = Oldest();
    // The top is turned into a distance from the oldest line, since a ring index cannot be
    // clamped. With a full ring, oldest 100, top 480 and 20 rows, the distance is 380; 30 lines on
    // it is 410, and the top becomes 10.
    int offset = (m_top - oldest + kCapacity) % kCapacity;
    const int maxOffset = m_count - m_textLines;
    offset = std::clamp(offset + n, 0, maxOffset);
    m_top = (oldest + offset) % kCapacity;
}

std::vector<int> ChatHistory::VisibleIndices() const {
    std::vector<int> rows;
    if (m_count == 0) return rows;
    for (int i = 0; i < m_textLines; ++i) {
        const int index = (m_top + i) % kCapacity;
        rows.push_back(index);
        // Stopping at the newest line keeps a view that is not full from running on into unused or
        // older lines.
        if (index == m_last) break;
    }
    return rows;
}

std::optional<std::string> ChatLinkAddress(std::string_view word) {
    // Punctuation that ends a sentence is not part of the address.
    while (!word.empty() && std::string_view(".,;:!?)'\"").find(word.back()) != std::string_view::npos)
        word.remove_suffix(1);
    if (word.empty()) return std::nullopt;
    for (char c : word)
        if (static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '"' || c == '\\')
            return std::nullopt;
    std::string address;
    if (StartsWithNoCase(word, "http://") || StartsWithNoCase(word, "https://")) {
        address = std::string(word);
    } else if (StartsWithNoCase(word, "www.")) {
        address = "http://" + std::string(word);
    } else if (StartsWithNoCase(word, "mailto:")) {
        // Slashes after the scheme are dropped, and an address without an "@" is refused.
        std::string_view rest = word.substr(7);
        while (!rest.empty() && rest.front() == '/')
            rest.remove_prefix(1);
        if (rest.find('@') == std::string_view::npos) return std::nullopt;
        address = "mailto:" + std::string(rest);
    } else if (word.find("://") != std::string_view::npos || word.find(':') != std::string_view::npos) {
        // Tested before the bare e-mail form, so a word with any other colon never becomes a mail
        // link, even with an "@" in it.
        return std::nullopt;  // any other scheme
    } else if (const size_t at = word.find('@'); at != std::string_view::npos && at > 0 &&
                                                 word.find('.', at) != std::string_view::npos &&
                                                 word.find('.', at) + 1 < word.size()) {
        address = "mailto:" + std::string(word);
    } else {
        return std::nullopt;
    }
    const size_t afterScheme = address.find(':') + 1;
    if (address.find_first_not_of('/', afterScheme) == std::string::npos) return std::nullopt;
    return address;
}

std::vector<ChatLink> FindChatLinks(std::string_view line) {
    std::vector<ChatLink> links;
    size_t start = 0;
    while (start < line.size()) {
        const size_t end = std::min(line.find(' ', start), line.size());
        std::string_view word = line.substr(start, end - start);
        if (std::optional<std::string> address = ChatLinkAddress(word)) {
            size_t length = word.size();
            // ChatLinkAddress does not tell how much it trimmed, so the same marks are trimmed
            // here. Both sets must stay alike, or the link's length would not match its address.
            while (length > 0 &&
                   std::string_view(".,;:!?)'\"").find(word[length - 1]) != std::string_view::npos)
                --length;
            links.push_back({start, length, *address});
        }
        start = end + 1;
    }
    return links;
}

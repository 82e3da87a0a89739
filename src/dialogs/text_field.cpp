/*
 * Edits a UTF-8 string by byte offsets while counting and stepping in whole characters. Both
 * SetText and typing go through Insert, which filters, replaces a full selection and applies the
 * limit. Key handles movement and deletion, and keeps the caret on the first byte of a character
 * or at the end.
 */
#include "dialogs/text_field.h"

namespace {

// UTF-8 bytes after a character's first have the form 10xxxxxx. In "é", C3 A9, the A9 is such a
// byte and C3 is not.
bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

size_t CountChars(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text)
        if (!IsContinuation(c)) ++n;
    return n;
}

}  // namespace

TextField::TextField(std::string text, size_t maxChars) : m_maxChars(maxChars) {
    SetText(std::move(text));
}

// Going through Insert gives a preset text the same filter and limit as typed text. The selection
// is set last because Insert would clear it; the caret ends up behind the text.
void TextField::SetText(std::string text) {
    m_text.clear();
    m_caret = 0;
    m_allSelected = false;
    Insert(text);
    m_allSelected = true;
}

size_t TextField::CharCount() const {
    return CountChars(m_text);
}

void TextField::ReplaceSelection() {
    if (!m_allSelected) return;
    m_allSelected = false;
    m_text.clear();
    m_caret = 0;
}

bool TextField::Insert(std::string_view typed) {
    std::string clean;
    for (size_t i = 0; i < typed.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(typed[i]);
        // Tabs and line breaks go too, so pasted lines are joined. Bytes from 0x80 up pass, being
        // parts of longer characters.
        if (c < 0x20 || c == 0x7F) continue;
        clean += typed[i];
    }
    if (clean.empty()) return false;
    // This comes before the room is worked out, so the characters being replaced do not count
    // against the limit. Input with nothing printable has already returned and leaves the
    // selection alone.
    ReplaceSelection();
    size_t room = m_maxChars > CharCount() ? m_maxChars - CharCount() : 0;
    // Whole characters only, so a cut never leaves half of one.
    size_t take = 0;
    // `take` moves on by a whole character for each unit of room. With room for 1, "éa" gives take
    // = 2 bytes and the "a" is dropped.
    while (take < clean.size()) {
        size_t next = take + 1;
        while (next < clean.size() && IsContinuation(static_cast<unsigned char>(clean[next])))
            ++next;
        if (room == 0) break;
        --room;
        take = next;
    }
    if (take == 0) return false;
    m_text.insert(m_caret, clean, 0, take);
    m_caret += take;
    return true;
}

bool TextField::Key(FieldKey key) {
    const size_t before = m_caret;
    const std::string old = m_text;
    const bool wasSelected = m_allSelected;
    // Steps back at least one byte, then on to a first byte: in "né" from 3 over 2 to 1. At 0 it
    // stays.
    auto back = [&](size_t at) {
        while (at > 0 && IsContinuation(static_cast<unsigned char>(m_text[--at]))) {
        }
        return at;
    };
    auto forward = [&](size_t at) {
        if (at >= m_text.size()) return m_text.size();
        ++at;
        while (at < m_text.size() && IsContinuation(static_cast<unsigned char>(m_text[at])))
            ++at;
        return at;
    };
    switch (key) {
        case FieldKey::SelectAll:
            m_allSelected = !m_text.empty();
            m_caret = m_text.size();
            break;
        case FieldKey::Left:
            // With everything selected, Left and Right drop the selection and go to its start or
            // end instead of moving by a character.
            m_caret = m_allSelected ? 0 : back(m_caret);
            m_allSelected = false;
            break;
        case FieldKey::Right:
            m_caret = m_allSelected ? m_text.size() : forward(m_caret);
            m_allSelected = false;
            break;
        case FieldKey::Home:
            m_caret = 0;
            m_allSelected = false;
            break;
        case FieldKey::End:
            m_caret = m_text.size();
            m_allSelected = false;
            break;
        case FieldKey::Backspace:
            if (m_allSelected) {
                ReplaceSelection();
            } else if (m_caret > 0) {
                const size_t from = back(m_caret);
                m_text.erase(from, m_caret - from);
                m_caret = from;
            }
            break;
        case FieldKey::Delete:
            if (m_allSelected) {
                ReplaceSelection();
            } else if (m_caret < m_text.size()) {
                m_text.erase(m_caret, forward(m_caret) - m_caret);
            }
            break;
    }
    // Losing the selection counts as a change even when caret and text stay the same, since the
    // field looks different.
    return m_caret != before || m_text != old || m_allSelected != wasSelected;
}

// One line of text the player types into: the text, a caret, and whether the whole text is
// selected (a field opens with its text selected, so typing replaces it). Text arrives as UTF-8
// from the window; the caret moves by whole characters, never inside one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

enum class FieldKey { Left, Right, Home, End, Backspace, Delete, SelectAll };

class TextField {
public:
    explicit TextField(std::string text = {}, size_t maxChars = 300);

    const std::string& Text() const { return m_text; }
    void SetText(std::string text);
    size_t Caret() const { return m_caret; }
    bool AllSelected() const { return m_allSelected; }

    // Typed text; control characters are dropped and the field never grows past its limit.
    // False when nothing could be taken.
    bool Insert(std::string_view typed);
    // An editing key; false when it changed nothing.
    bool Key(FieldKey key);

private:
    size_t CharCount() const;
    void ReplaceSelection();

    std::string m_text;
    size_t m_caret = 0;  // a byte offset at the start of a character
    size_t m_maxChars;
    bool m_allSelected = true;
};

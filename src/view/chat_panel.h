// The chat panel along the bottom of the table: its lines drawn in their colours with links
// underlined, scrolled by the wheel, the page keys and its scroll strip.
#pragma once

#include <optional>
#include <string>

#include "platform/media/surface.h"
#include "view/chat_history.h"

class ChatPanel {
public:
    ChatPanel();

    // The panel's place on the table and its font; the lines are wrapped again to fit.
    void Place(int left, int top, int width, int height, float scale, const FontSpec& font);
    void Add(const std::string& text) { m_history.Add(text); }
    void Clear() { m_history.Clear(); }
    void Draw(Surface& surface) const;

    // What a click on the panel does.
    struct ClickResult {
        bool used = false;
        bool onText = false;              // on the lines, not on the scroll strip
        std::optional<std::string> link;  // an http, https or mailto address to open
    };
    ClickResult Click(int x, int y);
    // Wheel steps away from the player (positive) show older lines.
    bool Wheel(int steps);
    // Page Up and Page Down; true when the key was the panel's.
    bool PageKey(bool up);
    bool Contains(int x, int y) const {
        return x >= m_left && y >= m_top && x < m_left + m_width && y < m_top + m_height;
    }
    // The link under a point, if any.
    std::optional<std::string> LinkAt(int x, int y) const;

    const ChatHistory& History() const { return m_history; }
    ChatHistory& History() { return m_history; }
    int LineHeight() const { return m_lineHeight; }

private:
    int RowAt(int y) const;
    int TextX() const;

    FontSpec m_font;
    ChatHistory m_history;
    int m_left = 0, m_top = 0, m_width = 0, m_height = 0;
    int m_textWidth = 0;
    int m_lineHeight = 12;
    float m_scale = 1.0f;
};

/*
 * Places text on a surface by its left edge, centre or right edge, and prepares strings for
 * display. The drawing functions all end in DrawText; those that align by centre or right edge
 * first measure the text on the same surface to find its left edge. Shadows are the same text
 * drawn first at a small offset, so the real text lands on top. The other functions draw nothing:
 * they measure a block, rewrite card codes or wrap text to a width.
 */
#include "view/text_helpers.h"

#include <cctype>

#include <algorithm>

#include "platform/media/text.h"
#include "platform/text_file.h"

void TextOutAt(Surface& surface, std::string_view text, int x, int y) {
    DrawText(surface, x, y, text);
}

void TextOutCentred(Surface& surface, std::string_view text, int x, int y) {
    DrawText(surface, x - TextWidth(surface, text) / 2, y, text);
}

void ShadowText(Surface& surface, std::string_view text, int x, int y, Colour colour, Colour shadowColour) {
    DrawText(surface, x + 1, y + 1, text, shadowColour);
    DrawText(surface, x, y, text, colour);
}

// Each line is measured and centred on x by itself, while y is the top of the first line. The
// shadow lies two pixels down and right, against one in the other shadow functions.
void CentredLines(Surface& surface, std::string_view text, int x, int y, Colour colour, bool shadow) {
    const int lineHeight = TextHeight(surface);
    int i = 0;
    for (const std::string& line : SplitLines(text)) {
        const int left = x - TextWidth(surface, line) / 2;
        if (shadow) DrawText(surface, left - 2, y + i * lineHeight + 2, line, kBlack);
        DrawText(surface, left, y + i * lineHeight, line, colour);
        ++i;
    }
}

void DrawTextLeft(Surface& surface, int x, int y, std::string_view text) {
    DrawText(surface, x, y, text);
}

void DrawTextRight(Surface& surface, int x, int y, std::string_view text) {
    DrawText(surface, x - TextWidth(surface, text), y, text);
}

void DrawTextRightShadow(Surface& surface, std::string_view text, int x, int y, Colour shadowColour) {
    const int left = x - TextWidth(surface, text);
    DrawText(surface, left + 1, y + 1, text, shadowColour);
    DrawText(surface, left, y, text);
}

void DrawTextLeftShadow(Surface& surface, std::string_view text, int x, int y, Colour shadowColour) {
    DrawText(surface, x + 1, y + 1, text, shadowColour);
    DrawText(surface, x, y, text);
}

int TextBlockWidth(const Surface& surface, std::string_view text) {
    int widest = 0;
    for (const std::string& line : SplitLines(text))
        widest = std::max(widest, TextWidth(surface, line));
    return widest;
}

// Only a rank and suit letter standing alone as a word are replaced: "TH" becomes 10 and a heart,
// while "ASK" stays because a letter follows the S.
std::string ReadableCardNames(std::string_view text) {
    static const std::string_view kRanks = "23456789TJQKA";
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    std::string out;
    out.reserve(text.size() + 16);
    for (size_t i = 0; i < text.size(); ++i) {
        const bool starts = i == 0 || !isWordChar(text[i - 1]);
        const bool ends = i + 2 >= text.size() || !isWordChar(text[i + 2]);
        // The length test guards text[i + 1]: a lone "A" at the end of the text passes both word
        // tests.
        if (starts && ends && i + 1 < text.size() && kRanks.find(text[i]) != std::string_view::npos) {
            const char* suit = nullptr;
            switch (text[i + 1]) {
                case 'C':
                    suit = "\u2663";
                    break;
                case 'D':
                    suit = "\u2666";
                    break;
                case 'H':
                    suit = "\u2665";
                    break;
                case 'S':
                    suit = "\u2660";
                    break;
                default:
                    break;
            }
            if (suit) {
                out += text[i] == 'T' ? std::string("10") : std::string(1, text[i]);
                out += suit;
                // Skips the suit letter as well; the loop's own step only passes the rank.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::vector<std::string> LineWrapText(const Surface& surface, const std::string& text, int maxWidth) {
    std::vector<std::string> lines;
    std::string rest = text;
    std::vector<std::string> pieces;
    // The separator is a backslash followed by the letter n, two characters, hence the step of 2.
    for (size_t at; (at = rest.find("\\n")) != std::string::npos;) {
        pieces.push_back(rest.substr(0, at));
        rest = rest.substr(at + 2);
    }
    pieces.push_back(rest);
    for (std::string piece : pieces) {
        if (!piece.empty() && piece[0] == '\n') piece.erase(0, 1);
        std::string line;
        size_t start = 0;
        while (start <= piece.size()) {
            size_t blank = piece.find(' ', start);
            // The word keeps its trailing blank, so joining words restores the spacing and the
            // blank counts towards the width.
            const std::string word =
                piece.substr(start, blank == std::string::npos ? std::string::npos : blank - start + 1);
            // A word too wide for maxWidth still gets a line of its own, unbroken.
            if (!line.empty() && TextWidth(surface, line) + TextWidth(surface, word) >= maxWidth) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            // Must come before the step below, since npos + 1 wraps to 0 and would restart the
            // piece.
            if (blank == std::string::npos) break;
            start = blank + 1;
        }
        lines.push_back(line);
    }
    // For a line of blanks only, npos + 1 is 0, so the whole line is emptied but kept.
    for (std::string& line : lines)
        line.erase(line.find_last_not_of(' ') + 1);
    return lines;
}

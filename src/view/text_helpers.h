// Single-line and multi-line text helpers. They write with the surface's own font and colour;
// shadows take the colour given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/media/surface.h"

void TextOutAt(Surface& surface, std::string_view text, int x, int y);
void TextOutCentred(Surface& surface, std::string_view text, int x, int y);
void ShadowText(Surface& surface, std::string_view text, int x, int y, Colour colour, Colour shadowColour);
// Each line centred on x, line i at y + i x the height of "X"; with a shadow each line first
// in black at (x - 2, y + 2).
void CentredLines(Surface& surface, std::string_view text, int x, int y, Colour colour, bool shadow);
void DrawTextLeft(Surface& surface, int x, int y, std::string_view text);
// Ends at x.
void DrawTextRight(Surface& surface, int x, int y, std::string_view text);
void DrawTextRightShadow(Surface& surface, std::string_view text, int x, int y, Colour shadowColour);
void DrawTextLeftShadow(Surface& surface, std::string_view text, int x, int y, Colour shadowColour);
// The widest line in pixels.
int TextBlockWidth(const Surface& surface, std::string_view text);

// A text shown on the table with its card names as a player reads them: "QH, TS" becomes
// "Q♥, 10♠". Only a whole word of a rank and a suit letter is a card name.
std::string ReadableCardNames(std::string_view text);

// The text broken into lines no wider than maxWidth at the surface's font, at blanks and at
// the two-character "\\n" marks.
std::vector<std::string> LineWrapText(const Surface& surface, const std::string& text, int maxWidth);

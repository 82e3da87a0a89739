// Text on our surfaces with SDL_ttf. The face names the program uses are mapped to the fonts
// that ship with the system: Liberation Sans for the sans-serif faces (same metrics), Liberation
// Serif and Mono for serif and fixed faces, Comic Neue for the comic face, DejaVu Sans for
// symbols. Sizes are points at 96 pixels per inch, the way the window's fonts are set.
#pragma once

#include <string>
#include <string_view>

#include "platform/media/surface.h"

// The font file used for a face (empty when none of the candidates is installed).
std::string FontFileFor(const FontSpec& font);

// Width and line height in pixels of a single line in the surface's font.
int TextWidth(const Surface& surface, std::string_view text);
int TextHeight(const Surface& surface, std::string_view text = "X");
int TextWidth(const FontSpec& font, std::string_view text);
int TextHeight(const FontSpec& font);

// Writes one line with its top-left corner at (x, y): in the surface's own text colour, or in
// the colour given.
void DrawText(Surface& surface, int x, int y, std::string_view text);
void DrawText(Surface& surface, int x, int y, std::string_view text, Colour colour);

// The four suit symbols as vector outlines, shared by cards, icons and menus.
#pragma once

#include <cairo.h>

namespace assetgen {

// Suits in the order of the card strips' rows.
enum class Suit { Diamonds = 0, Clubs = 1, Hearts = 2, Spades = 3 };

// Adds the suit's outline to the path, centred on (cx, cy), `height` pixels tall (the width
// follows the symbol's own proportions, close to the height). upsideDown turns it half round.
void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height, bool upsideDown = false);

}  // namespace assetgen

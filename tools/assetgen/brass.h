// Warm brass surfaces shared by the buttons, the player frame and the menu pictures.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace assetgen {

// A polished brass plate filling the rounded rectangle, with a dark rim, a bright upper edge
// and a faint brushed grain.
void BrassPlate(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed = 1);

// Engraved text: a light edge below and a dark fill, centred on (cx, baseline).
void EngravedText(cairo_t* cr, const std::string& text, double cx, double baseline, Rgb ink);

inline const Rgb kBrassInk = Hex(0x3A2E10);  // the buttons' normal text colour, RGB(58, 46, 16)

}  // namespace assetgen

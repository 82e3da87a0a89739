// Warm brass surfaces shared by the buttons, the player frame and the menu pictures.
#pragma once

#include <cairo.h>

#include "canvas.h"

namespace assetgen {

// A polished brass plate filling the rounded rectangle, with a dark rim, a bright upper edge
// and a faint brushed grain.
void BrassPlate(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed = 1);

// A round brass stud lit from the upper left: the highlight sits `lightShift` up and left of
// the centre and fades out at `glow` from it.
void BrassStud(cairo_t* cr, double cx, double cy, double r, double lightShift, double glow);

// Fills the current path with brass shading from `top` at y0 down to y1 and outlines it in
// kDarkBrass.
void FillBrass(cairo_t* cr, Rgb top, double y0, double y1, double outline);

// Engraved text: a light edge below and a dark fill, centred on (cx, baseline).
void EngravedText(cairo_t* cr, const std::string& text, double cx, double baseline, Rgb ink);

inline const Rgb kBrassInk = Hex(0x3A2E10);   // the buttons' normal text colour, RGB(58, 46, 16)
inline const Rgb kDarkBrass = Hex(0x5A3E12);  // outlines and shadows of brass pieces
inline const Rgb kGold = Hex(0xF2C14E);       // gold trim, pins and knobs

}  // namespace assetgen

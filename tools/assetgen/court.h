// Court figures (Jack, Queen, King) for the card faces, drawn double-ended like printed cards.
#pragma once

#include <cairo.h>

#include "canvas.h"
#include "suits.h"

namespace assetgen {

enum class CourtRole { Jack, Queen, King };

struct CourtColours {
    Rgb robe;   // main garment
    Rgb inner;  // undergarment and sleeves
    Rgb trim;   // gold trim, crown
    Rgb hair;
    Rgb ink;    // outlines and features
    Rgb suit;   // the suit symbol in the panel
    Rgb panel;  // background of the picture panel
};

// Draws the framed, double-ended picture panel of a court card in the box (x, y, w, h).
// `ornate` gives the traditional look: outlined shapes, patterned robes, a slanted split and a
// double frame; otherwise the figures are flat and the halves split straight across.
void DrawCourtPanel(cairo_t* cr, double x, double y, double w, double h, CourtRole role, Suit suit,
                    const CourtColours& colours, bool ornate);

}  // namespace assetgen

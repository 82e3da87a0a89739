// The four suit symbols as vector outlines, drawn in a unit box and scaled into place.
#include "suits.h"

#include <cmath>

namespace assetgen {

namespace {

// All outlines run clockwise on screen so overlapping pieces join under the non-zero rule.
void Heart(cairo_t* cr) {
    // Runs from the bottom tip up the left lobe, through the notch at y -0.29 and down the right
    // lobe with mirrored x values. Cairo's y grows downward, so -0.48 is the top.
    cairo_move_to(cr, 0, 0.47);
    cairo_curve_to(cr, -0.13, 0.31, -0.5, 0.08, -0.5, -0.18);
    cairo_curve_to(cr, -0.5, -0.37, -0.37, -0.48, -0.25, -0.48);
    cairo_curve_to(cr, -0.12, -0.48, -0.03, -0.39, 0, -0.29);
    cairo_curve_to(cr, 0.03, -0.39, 0.12, -0.48, 0.25, -0.48);
    cairo_curve_to(cr, 0.37, -0.48, 0.5, -0.37, 0.5, -0.18);
    cairo_curve_to(cr, 0.5, 0.08, 0.13, 0.31, 0, 0.47);
    cairo_close_path(cr);
}

void Diamond(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.1, -0.32, 0.24, -0.14, 0.39, 0);
    cairo_curve_to(cr, 0.24, 0.14, 0.1, 0.32, 0, 0.5);
    cairo_curve_to(cr, -0.1, 0.32, -0.24, 0.14, -0.39, 0);
    cairo_curve_to(cr, -0.24, -0.14, -0.1, -0.32, 0, -0.5);
    cairo_close_path(cr);
}

// The foot shared by spade and club. top must lie inside the body so the two pieces overlap: Spade
// passes 0.1, while its body reaches down to 0.24 at the centre.
void Stem(cairo_t* cr, double top) {
    cairo_move_to(cr, 0.035, top);
    cairo_curve_to(cr, 0.05, 0.33, 0.12, 0.45, 0.23, 0.5);
    cairo_line_to(cr, -0.23, 0.5);
    cairo_curve_to(cr, -0.12, 0.45, -0.05, 0.33, -0.035, top);
    cairo_close_path(cr);
}

void Spade(cairo_t* cr) {
    cairo_move_to(cr, 0, -0.5);
    cairo_curve_to(cr, 0.13, -0.34, 0.5, -0.13, 0.5, 0.11);
    cairo_curve_to(cr, 0.5, 0.28, 0.38, 0.37, 0.26, 0.37);
    cairo_curve_to(cr, 0.15, 0.37, 0.07, 0.31, 0.02, 0.24);
    cairo_line_to(cr, -0.02, 0.24);
    cairo_curve_to(cr, -0.07, 0.31, -0.15, 0.37, -0.26, 0.37);
    cairo_curve_to(cr, -0.38, 0.37, -0.5, 0.28, -0.5, 0.11);
    cairo_curve_to(cr, -0.5, -0.13, -0.13, -0.34, 0, -0.5);
    cairo_close_path(cr);
    Stem(cr, 0.1);
}

void Club(cairo_t* cr) {
    const double r = 0.235;
    // A new sub-path stops cairo_arc from drawing a line from the previous point to the start of
    // the circle.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, -0.265, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, -0.265, 0.09, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.265, 0.09, r, 0, 2 * M_PI);
    cairo_close_path(cr);
    // This triangle fills the gap between the three circles, which would otherwise show as a hole.
    cairo_move_to(cr, 0, -0.2);
    cairo_line_to(cr, 0.2, 0.1);
    cairo_line_to(cr, -0.2, 0.1);
    cairo_close_path(cr);
    Stem(cr, 0.05);
}

}  // namespace

void SuitPath(cairo_t* cr, Suit suit, double cx, double cy, double height, bool upsideDown) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    if (upsideDown) cairo_rotate(cr, M_PI);
    // Points are scaled first, then rotated, then moved, so the symbol turns about its own centre.
    // With height 38 and cy 2, the heart's tip at 0.47 lands at y 19.86.
    cairo_scale(cr, height, height);
    switch (suit) {
        case Suit::Hearts:
            Heart(cr);
            break;
        case Suit::Diamonds:
            Diamond(cr);
            break;
        case Suit::Spades:
            Spade(cr);
            break;
        case Suit::Clubs:
            Club(cr);
            break;
    }
    // Restoring resets the matrix but keeps the path, which is not part of cairo's saved state.
    // The caller can then fill or stroke it with line widths in its own units.
    cairo_restore(cr);
}

}  // namespace assetgen

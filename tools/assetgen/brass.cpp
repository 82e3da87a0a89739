// Warm brass surfaces shared by the buttons, the player frame and the menu pictures.
#include "brass.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

void BrassPlate(cairo_t* cr, double x, double y, double w, double h, double radius, uint32_t seed) {
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, radius);
    SetColour(cr, Hex(0x4E3510));
    cairo_fill(cr);
    // Body: bright top, warm middle, deep bottom.
    RoundedRectPath(cr, x + 1, y + 1, w - 2, h - 2, std::max(0.0, radius - 1));
    SetLinearGradient(cr, 0, y + 1, 0, y + h - 1,
                      {{0, Hex(0xFBEDB5)},
                       {0.18, Hex(0xEFCB72)},
                       {0.5, Hex(0xD7A443)},
                       {0.52, Hex(0xCC9636)},
                       {1, Hex(0xA06F22)}});
    cairo_fill_preserve(cr);
    cairo_clip(cr);
    // Brushed grain: faint horizontal lines of varying strength.
    for (int row = 0; row < static_cast<int>(h); ++row) {
        const double a = (HashUnit(static_cast<uint32_t>(row), 0, seed) - 0.5) * 0.10;
        cairo_rectangle(cr, x, y + row, w, 1);
        cairo_set_source_rgba(cr, a > 0 ? 1 : 0, a > 0 ? 1 : 0, a > 0 ? 0.9 : 0, std::abs(a));
        cairo_fill(cr);
    }
    // A soft sheen across the upper half.
    SetRadialGradient(cr, x + w * 0.35, y - h * 0.2, 0, std::max(w, h) * 0.8,
                      {{0, Rgb{1, 1, 0.9, 0.28}}, {1, Rgb{1, 1, 0.9, 0}}});
    cairo_paint(cr);
    cairo_restore(cr);
    // Bevel: light along the top inside edge, shade along the bottom.
    cairo_save(cr);
    RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, std::max(0.0, radius - 1.5));
    cairo_set_line_width(cr, 1.0);
    SetLinearGradient(cr, 0, y, 0, y + h,
                      {{0, Rgb{1, 1, 0.85, 0.85}},
                       {0.5, Rgb{1, 1, 0.85, 0.1}},
                       {0.55, Rgb{0.3, 0.2, 0, 0.05}},
                       {1, Rgb{0.3, 0.2, 0, 0.45}}});
    cairo_stroke(cr);
    cairo_restore(cr);
}

void BrassStud(cairo_t* cr, double cx, double cy, double r, double lightShift, double glow) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetRadialGradient(cr, cx - lightShift, cy - lightShift, 0, glow,
                      {{0, Hex(0xFFF4C8)}, {1, Hex(0x8A6420)}});
    cairo_fill(cr);
}

void FillBrass(cairo_t* cr, Rgb top, double y0, double y1, double outline) {
    SetLinearGradient(cr, 0, y0, 0, y1, {{0, top}, {1, Hex(0xB8861E)}});
    cairo_fill_preserve(cr);
    Stroke(cr, kDarkBrass, outline);
}

void EngravedText(cairo_t* cr, const std::string& text, double cx, double baseline, Rgb ink) {
    FillText(cr, text, cx, baseline + 1, Align::Centre, Rgb{1, 0.97, 0.8, 0.55});
    FillText(cr, text, cx, baseline, Align::Centre, ink);
}

}  // namespace assetgen

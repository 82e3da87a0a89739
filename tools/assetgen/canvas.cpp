// Drawing helpers shared by every picture of the asset generator.
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace assetgen {

// Each channel is shifted down, masked to eight bits and scaled to 0..1, so 0xFF8000 gives r = 1,
// g = 128 / 255 = 0.502 and b = 0. Bits above the lowest 24 are ignored, so opacity comes only
// from `alpha`.
Rgb Hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

// Alpha is blended along with the colour channels. `t` is not clamped, so values outside 0..1 run
// past a or b.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The white target takes c's own alpha, so Mix changes the colour but leaves the opacity alone.
// Darken does the same with black.
Rgb Lighten(Rgb c, double t) {
    return Mix(c, Rgb{1, 1, 1, c.a}, t);
}
Rgb Darken(Rgb c, double t) {
    return Mix(c, Rgb{0, 0, 0, c.a}, t);
}

Canvas::Canvas(int width, int height, bool withAlpha)
    : m_width(width),
      m_height(height),
      m_surface(
          cairo_image_surface_create(withAlpha ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, width, height)),
      m_cr(cairo_create(m_surface)) {
    // Cairo reports a failed creation through the status of the surface it returns, not through a
    // null pointer.
    if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot create a drawing surface");
    }
    // Glyph outlines unhinted and grey antialiasing: the same pixels whatever the desktop's
    // font settings say.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    // Without metric rounding, advances stay fractional, so the widths that TextWidth and TextPath
    // measure are not snapped to whole pixels.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(m_cr, options);
    cairo_font_options_destroy(options);
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_GOOD);
}

Canvas::~Canvas() {
    cairo_destroy(m_cr);
    cairo_surface_destroy(m_surface);
}

uint32_t* Canvas::Pixels() {
    // The flush completes pending drawing, so the memory holds the current picture before it is
    // read or changed directly.
    cairo_surface_flush(m_surface);
    return reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(m_surface));
}

int Canvas::Stride() const {
    // Cairo counts the stride in bytes, and both formats used here take 4 bytes per pixel. Step
    // between rows with this value rather than Width, because rows may be padded.
    return cairo_image_surface_get_stride(m_surface) / 4;
}

void Canvas::MarkDirty() {
    cairo_surface_mark_dirty(m_surface);
}

void SetColour(cairo_t* cr, Rgb c) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

void Fill(cairo_t* cr, Rgb c) {
    SetColour(cr, c);
    cairo_fill(cr);
}

void Stroke(cairo_t* cr, Rgb c, double width, Pen pen) {
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, pen == Pen::Sharp ? CAIRO_LINE_CAP_BUTT : CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, pen == Pen::Round ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
    cairo_stroke(cr);
}

void Dot(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    // This drops the current point; otherwise cairo would join it to the start of the arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    Fill(cr, c);
}

void PolygonPath(cairo_t* cr, std::initializer_list<Point> points) {
    bool first = true;
    for (const Point& p : points) {
        if (first) {
            cairo_move_to(cr, p.x, p.y);
        } else {
            cairo_line_to(cr, p.x, p.y);
        }
        first = false;
    }
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        // Cairo's y axis points down, so -90 degrees is straight up. The ten corners are 36
        // degrees apart: i = 0 is an outer point at -90, i = 1 an inner one at -54, i = 2 an outer
        // one at -18.
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = (i % 2) ? inner : outer;
        if (i == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // The radius is capped at half the shorter side so that opposite corners cannot overlap: a 20
    // by 10 box asked for 7 gets 5.
    radius = std::min({radius, w / 2, h / 2});
    cairo_new_sub_path(cr);
    if (radius <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Cairo links each arc to the end of the previous one with a line, which draws the straight
    // sides. The corners must therefore stay in this order.
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c) {
    RoundedRectPath(cr, x, y, w, h, radius);
    Fill(cr, c);
}

void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    SetLinearGradient(cr, 0, y0, 0, y1, {{0, top}, {1, bottom}});
}

// Gives the gradient its stops and makes it the source; the context keeps the only reference.
static void SetGradient(cairo_t* cr, cairo_pattern_t* p, std::initializer_list<Stop> stops) {
    for (const Stop& s : stops) {
        cairo_pattern_add_color_stop_rgba(p, s.offset, s.colour.r, s.colour.g, s.colour.b, s.colour.a);
    }
    cairo_set_source(cr, p);
    // Cairo took its own reference in cairo_set_source, so this releases the one from creation and
    // must come after it.
    cairo_pattern_destroy(p);
}

void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                       std::initializer_list<Stop> stops) {
    SetGradient(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops);
}

void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1,
                       std::initializer_list<Stop> stops) {
    // Both circles share a centre, so colour depends on distance alone. Beyond r1 the last stop's
    // colour carries on, so a glow that should fade out needs a last stop with zero alpha.
    SetGradient(cr, cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1), stops);
}

// A unit circle is drawn under a scaled matrix. Restoring brings back the matrix but keeps the
// path, so a later stroke has an even width. Neither radius may be zero, as cairo rejects a matrix
// that cannot be inverted.
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha) {
    // Each layer is one unit larger than the next, and their overlap darkens towards the
    // rectangle. With spread 4 and alpha 0.4, four layers of 0.1 give 0.1 at the outer rim and 1 -
    // 0.9^4 = 0.34 in the middle, a little under `alpha`.
    const int steps = std::max(1, static_cast<int>(spread));
    for (int i = steps; i >= 1; --i) {
        const double g = i;
        RoundedRectPath(cr, x - g, y - g, w + 2 * g, h + 2 * g, radius + g);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha / steps);
        cairo_fill(cr);
    }
}

// The choice stays on the context until it is changed or restored, so call this before measuring
// or drawing text.
void SetFont(cairo_t* cr, Font font, bool bold, double pixelSize) {
    const char* family = "Liberation Sans";
    switch (font) {
        case Font::Sans:
            family = "Liberation Sans";
            break;
        case Font::SansNarrow:
            family = "Liberation Sans Narrow";
            break;
        case Font::Serif:
            family = "Liberation Serif";
            break;
        case Font::Symbol:
            family = "DejaVu Sans";
            break;
        case Font::Comic:
            family = "Comic Neue";
            break;
    }
    cairo_select_font_face(cr, family, CAIRO_FONT_SLANT_NORMAL,
                           bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, pixelSize);
}

double TextWidth(cairo_t* cr, const std::string& text) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    // The advance includes the space around the glyphs and any trailing blanks, and it is the same
    // measure TextPath aligns by.
    return e.x_advance;
}

void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align, double maxWidth) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double width = e.x_advance;
    double squeeze = 1.0;
    if (maxWidth > 0 && width > maxWidth) {
        squeeze = maxWidth / width;
        // Alignment below must use the squeezed width: text 50 wide with maxWidth 40 is scaled by
        // 0.8, and centred on x = 100 it starts at 80.
        width = maxWidth;
    }
    double left = x;
    if (align == Align::Centre) left = x - width / 2;
    if (align == Align::Right) left = x - width;
    cairo_save(cr);
    cairo_translate(cr, left, y);
    cairo_scale(cr, squeeze, 1.0);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}

void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth) {
    cairo_text_extents_t e;
    cairo_text_extents(cr, text.c_str(), &e);
    double squeeze = 1.0;
    if (maxWidth > 0 && e.width > maxWidth) squeeze = maxWidth / e.width;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, squeeze, 1.0);
    // Bearings run from the text origin to the ink box, and y_bearing is negative above the
    // baseline. With y_bearing -10 and height 10 the baseline lands 5 below cy, and the ink spans
    // cy - 5 to cy + 5. Descenders therefore shift the baseline from one string to another.
    cairo_move_to(cr, -(e.x_bearing + e.width / 2), -(e.y_bearing + e.height / 2));
    cairo_text_path(cr, text.c_str());
    cairo_restore(cr);
}

void FillText(cairo_t* cr, const std::string& text, double x, double y, Align align, Rgb colour) {
    cairo_new_path(cr);
    TextPath(cr, text, x, y, align);
    Fill(cr, colour);
}

void FillCentredText(cairo_t* cr, const std::string& text, double cx, double cy, Rgb colour) {
    cairo_new_path(cr);
    CentredTextPath(cr, text, cx, cy);
    Fill(cr, colour);
}

void ShadowedText(cairo_t* cr, const std::string& text, double x, double y, Align align, Rgb colour,
                  Rgb shadow, double drop) {
    if (drop > 0) FillText(cr, text, x + drop, y + drop, align, shadow);
    FillText(cr, text, x, y, align, colour);
}

uint32_t Hash3(uint32_t x, uint32_t y, uint32_t seed) {
    // Unsigned products wrap around by definition, so results repeat on every platform. Three zero
    // inputs hash to 0.
    uint32_t h = x * 0x8DA6B343u ^ y * 0xD8163841u ^ seed * 0xCB1AB31Fu;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double HashUnit(uint32_t x, uint32_t y, uint32_t seed) {
    // The top 24 bits are divided by 2^24, so the largest result stays just below 1.
    return (Hash3(x, y, seed) >> 8) / 16777216.0;
}

double ValueNoise(double x, double y, double cell, uint32_t seed) {
    const double fx = x / cell;
    const double fy = y / cell;
    // Floor, unlike a cast, rounds down for negative positions too, which keeps the fractions
    // below within 0..1.
    const double ix = std::floor(fx);
    const double iy = std::floor(fy);
    double tx = fx - ix;
    double ty = fy - iy;
    // This easing flattens the slope at lattice points to hide the grid: 0.25 becomes 0.0625 * 2.5
    // = 0.156.
    tx = tx * tx * (3 - 2 * tx);
    ty = ty * ty * (3 - 2 * ty);
    const auto at = [&](double px, double py) {
        // Going through a signed integer gives negative lattice points a defined wrapped value,
        // since converting a negative double straight to unsigned is undefined.
        return HashUnit(static_cast<uint32_t>(static_cast<int64_t>(px)),
                        static_cast<uint32_t>(static_cast<int64_t>(py)), seed);
    };
    const double a = at(ix, iy), b = at(ix + 1, iy), c = at(ix, iy + 1), d = at(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double FractalNoise(double x, double y, double cell, int octaves, uint32_t seed) {
    double sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        // Each octave gets its own seed, so the finer layers do not repeat the coarse one's
        // lattice values.
        sum += ValueNoise(x, y, cell, seed + static_cast<uint32_t>(i) * 101u) * weight;
        total += weight;
        weight *= 0.5;
        cell *= 0.5;
    }
    // Dividing by the summed weights keeps the range: three octaves weigh 1 + 0.5 + 0.25 = 1.75.
    // At least one octave is needed, or this is 0 / 0.
    return sum / total;
}

void AddGrain(Canvas& canvas, double amount, uint32_t seed) {
    uint32_t* px = canvas.Pixels();
    const int stride = canvas.Stride();
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            uint32_t& p = px[y * stride + x];
            // One offset serves all three channels, so the grain changes brightness more than hue.
            // With amount 6, a hash of 0.75 gives +3; amounts below 0.5 round to no change.
            const double n =
                (HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) - 0.5) * 2 * amount;
            uint32_t out = p & 0xFF000000u;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int v = static_cast<int>((p >> shift) & 0xFF) + static_cast<int>(std::lround(n));
                // Clamping stops a channel from spilling into its neighbour: 250 + 10 is stored as
                // 255.
                out |= static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
            }
            p = out;
        }
    }
    canvas.MarkDirty();
}

}  // namespace assetgen

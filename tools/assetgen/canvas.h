// Drawing helpers shared by every picture of the asset generator: a cairo canvas, colours,
// rounded shapes, gradients, text in the game's fonts and deterministic noise.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>

namespace assetgen {

struct Rgb {
    double r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an optional alpha.
Rgb Hex(uint32_t rgb, double alpha = 1.0);
// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighten(Rgb c, double t);
Rgb Darken(Rgb c, double t);

// An image surface with its drawing context. Opaque canvases save as RGB PNGs, the others
// keep their alpha channel (our pictures need no key-colour mask).
class Canvas {
public:
    Canvas(int width, int height, bool withAlpha = true);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return m_cr; }
    cairo_surface_t* Surface() const { return m_surface; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    // Raw pixels (premultiplied ARGB32 or xRGB24 in native byte order) for per-pixel work;
    // call MarkDirty afterwards.
    uint32_t* Pixels();
    int Stride() const;  // in pixels
    void MarkDirty();

private:
    int m_width;
    int m_height;
    cairo_surface_t* m_surface;
    cairo_t* m_cr;
};

void SetColour(cairo_t* cr, Rgb c);

// How Stroke ends lines and turns corners; cairo keeps the setting for later strokes too.
enum class Pen {
    Round,      // round caps and joins
    RoundCaps,  // round caps, mitred joins
    Sharp,      // butt caps, mitred joins (cairo's own defaults)
};
// Fill and Stroke paint the current path in one colour and clear it.
void Fill(cairo_t* cr, Rgb c);
void Stroke(cairo_t* cr, Rgb c, double width, Pen pen = Pen::Round);
// Adds a circle as a new sub-path and fills the whole path.
void Dot(cairo_t* cr, double cx, double cy, double r, Rgb c);
// A closed polygon through the points, added to the path as a new sub-path.
struct Point {
    double x, y;
};
void PolygonPath(cairo_t* cr, std::initializer_list<Point> points);
// A five-pointed star with its top point straight up, added to the path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner);
void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void FillRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c);
// Vertical gradient from top colour to bottom colour as the current source.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
// Any number of stops (offset, colour) from (x0,y0) to (x1,y1).
struct Stop {
    double offset;
    Rgb colour;
};
void SetLinearGradient(cairo_t* cr, double x0, double y0, double x1, double y1,
                       std::initializer_list<Stop> stops);
void SetRadialGradient(cairo_t* cr, double cx, double cy, double r0, double r1,
                       std::initializer_list<Stop> stops);
void Ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A soft shadow under a rounded rectangle, built from stacked translucent outlines.
void SoftShadow(cairo_t* cr, double x, double y, double w, double h, double radius, double spread,
                double alpha);

enum class Font { Sans, SansNarrow, Serif, Symbol, Comic };
void SetFont(cairo_t* cr, Font font, bool bold, double pixelSize);
double TextWidth(cairo_t* cr, const std::string& text);

enum class Align { Left, Centre, Right };
// Adds the text outline to the path with its baseline at y. maxWidth > 0 squeezes the text
// horizontally when it would be wider.
void TextPath(cairo_t* cr, const std::string& text, double x, double y, Align align, double maxWidth = 0);
// Text centred in both directions on (cx, cy) using the ink box of the glyphs.
void CentredTextPath(cairo_t* cr, const std::string& text, double cx, double cy, double maxWidth = 0);
// Filled text on a fresh path, laid out as TextPath and CentredTextPath do.
void FillText(cairo_t* cr, const std::string& text, double x, double y, Align align, Rgb colour);
void FillCentredText(cairo_t* cr, const std::string& text, double cx, double cy, Rgb colour);
// Filled text with a one-pixel offset shadow (drop > 0) below-right.
void ShadowedText(cairo_t* cr, const std::string& text, double x, double y, Align align, Rgb colour,
                  Rgb shadow, double drop = 1.0);

// Deterministic hash noise in [0, 1) and smooth value noise in [0, 1) with a lattice of
// `cell` pixels.
uint32_t Hash3(uint32_t x, uint32_t y, uint32_t seed);
double HashUnit(uint32_t x, uint32_t y, uint32_t seed);
double ValueNoise(double x, double y, double cell, uint32_t seed);
// Sum of octaves of value noise, normalised to [0, 1).
double FractalNoise(double x, double y, double cell, int octaves, uint32_t seed);

// Adds fine grain (+/- amount on each channel, 0..255 scale) to an opaque canvas.
void AddGrain(Canvas& canvas, double amount, uint32_t seed);

}  // namespace assetgen

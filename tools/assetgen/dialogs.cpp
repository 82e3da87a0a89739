// The pieces every custom window is framed with (mahogany bands with brass edging over a
// green leather back), the close box and crown, the winner pictures, and the plug-in
// manager's tab strips and panel.
#include <algorithm>
#include <cmath>
#include <string>

#include "brass.h"
#include "catalog.h"
#include "producers.h"

namespace assetgen {

namespace {

// Draws the window furniture, with each picture made on its own canvas and handed to the writer
// under its file name. MakeDialogPieces runs three groups in turn: frame pieces, winner pictures
// and plug-in manager. Textured surfaces are computed pixel by pixel, in Wood, in Parchment and in
// the leather loop, and cairo shapes are laid over some of them. A texture has to come first
// because it overwrites or rescales what is already on the canvas. Fixed seeds give the same grain
// on each run.
const Rgb kWoodLight = Hex(0x6A3320), kWoodDark = Hex(0x3A170C);

// The polished brass of the frame's rails and corner, bright at (x0, y0) and dark at (x1, y1).
void SetBrassTrim(cairo_t* cr, double x0, double y0, double x1, double y1) {
    SetLinearGradient(cr, x0, y0, x1, y1, {{0, Hex(0xFCEBB0)}, {0.5, Hex(0xD9A443)}, {1, Hex(0x8C601C)}});
}

// An opaque pixel of `base` brightened or darkened by the factor k.
uint32_t Shade(Rgb base, double k) {
    // Clamping before the cast matters twice: converting a negative double to an unsigned type is
    // undefined, and a value above 255 would spill into the next channel. The fraction is dropped,
    // so a channel of 31 with k = 1.1 gives 34.
    const auto ch = [&](double v) { return static_cast<uint32_t>(std::clamp(v * k * 255, 0.0, 255.0)); };
    return 0xFF000000u | ch(base.r) << 16 | ch(base.g) << 8 | ch(base.b);
}

// Mahogany with grain running along `horizontal` or down the piece.
void Wood(Canvas& c, bool horizontal, uint32_t seed) {
    // Lays down a smooth gradient with cairo, then multiplies each pixel by a noise factor for the
    // grain. It covers the whole canvas, so rails and edge lines must be drawn afterwards.
    cairo_t* cr = c.Cr();
    if (horizontal) {
        SetLinearGradient(cr, 0, 0, 0, c.Height(), {{0, kWoodLight}, {1, kWoodDark}});
    } else {
        SetLinearGradient(cr, 0, 0, c.Width(), 0, {{0, kWoodDark}, {0.5, kWoodLight}, {1, kWoodDark}});
    }
    cairo_paint(cr);
    uint32_t* px = c.Pixels();
    const int stride = c.Stride();
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const double along = horizontal ? x : y, across = horizontal ? y : x;
            // A pixel along the grain moves the sample point by 0.05 and a pixel across it by 1.2,
            // so the pattern is stretched 24 times lengthwise into streaks. Subtracting 0.5
            // centres the noise: values from 0 to 1 give k between 0.89 and 1.11.
            const double n = FractalNoise(along * 0.05, across * 1.2, 6, 2, seed) - 0.5;
            const double k = 1.0 + 0.22 * n;
            // The stride is used as a count of 32-bit pixels, not bytes.
            uint32_t& p = px[y * stride + x];
            uint32_t out = p & 0xFF000000u;
            // Visits blue, green and red at shifts 0, 8 and 16, leaving the alpha byte as it was.
            // Without the clamp, 250 * 1.11 = 277 would carry into the neighbouring channel.
            for (int shift = 0; shift <= 16; shift += 8) {
                const double v = ((p >> shift) & 0xFF) * k;
                out |= static_cast<uint32_t>(std::clamp(v, 0.0, 255.0)) << shift;
            }
            p = out;
        }
    }
    // The pixels were changed behind cairo's back, so the surface is marked before more shapes are
    // drawn on it.
    c.MarkDirty();
}

// Shades the rail across its thickness, which gives it a rounded look. The gradient is in canvas
// coordinates and so must start at the rail's own edge: the top piece's rail at y = 34 is
// brightest there and darkest at 37.
void BrassLine(cairo_t* cr, double x, double y, double w, double h, bool horizontal) {
    cairo_rectangle(cr, x, y, w, h);
    if (horizontal) {
        SetBrassTrim(cr, 0, y, 0, y + h);
    } else {
        SetBrassTrim(cr, x, 0, x + w, 0);
    }
    cairo_fill(cr);
}

void FramePieces(PictureWriter& out) {
    {
        // The size given here must agree with the catalog's entry for the same name, 640 by 38,
        // and the same holds for the other pieces.
        Canvas c(640, 38, false);
        Wood(c, true, 3);
        cairo_t* cr = c.Cr();
        // A soft highlight along the top edge and a brass rail along the bottom.
        cairo_rectangle(cr, 0, 0, 640, 1);
        Fill(cr, Rgb{1, 0.85, 0.7, 0.35});
        BrassLine(cr, 0, 34, 640, 3, true);
        cairo_rectangle(cr, 0, 37, 640, 1);
        Fill(cr, Hex(0x2A1006));
        out.Save(c, "Images/frmDialogTop.png");
    }
    for (int side = 0; side < 2; ++side) {
        Canvas c(8, 480, false);
        Wood(c, false, 5 + side);
        cairo_t* cr = c.Cr();
        // The sides mirror each other so that the brass faces the window's contents: x = 5 to 8 on
        // the left piece and 0 to 3 on the right, with the dark line on the opposite, outer edge.
        // The seed differs too, so the grain is not repeated.
        BrassLine(c.Cr(), side == 0 ? 5 : 0, 0, 3, 480, false);
        cairo_rectangle(cr, side == 0 ? 0 : 7, 0, 1, 480);
        Fill(cr, Hex(0x2A1006));
        out.Save(c, side == 0 ? "Images/frmDialogLeft.png" : "Images/frmDialogRight.png");
    }
    {
        Canvas c(640, 10, false);
        Wood(c, true, 9);
        cairo_t* cr = c.Cr();
        BrassLine(cr, 0, 0, 640, 3, true);
        cairo_rectangle(cr, 0, 9, 640, 1);
        Fill(cr, Hex(0x2A1006));
        out.Save(c, "Images/frmDialogBottom.png");
    }
    {
        // A brass corner piece with a fan of grooves, transparent outside.
        Canvas c(26, 26);
        cairo_t* cr = c.Cr();
        cairo_move_to(cr, 26, 0);
        cairo_line_to(cr, 26, 26);
        cairo_line_to(cr, 0, 26);
        // Both control points lie up and to the left of the straight line between the ends, so the
        // edge bulges outwards. It passes through (10, 10), about 22.6 from the lower right
        // corner, which leaves room for the widest groove at radius 18.
        cairo_curve_to(cr, 4, 14, 14, 4, 26, 0);
        cairo_close_path(cr);
        SetBrassTrim(cr, 0, 0, 26, 26);
        cairo_fill_preserve(cr);
        Stroke(cr, kDarkBrass, 1);
        for (int i = 1; i <= 3; ++i) {
            // Angles grow clockwise because y points down, so half a turn to three quarters is the
            // quarter circle above and to the left of the corner.
            cairo_arc(cr, 26, 26, i * 6.0, M_PI, 1.5 * M_PI);
            Stroke(cr, Hex(0x8C601C, 0.8), 0.8);
        }
        BrassStud(cr, 21, 21, 2, 0.6, 2.2);
        out.Save(c, "Images/frmDialogBottomRight.png");
    }
    {
        // Green leather: mottled, with a fine pebble grain.
        Canvas c(640, 480, false);
        uint32_t* px = c.Pixels();
        const int stride = c.Stride();
        const Rgb base = Hex(0x1F4434);
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const double mottle = FractalNoise(x, y, 120, 3, 17) - 0.5;
                const double pebble = ValueNoise(x, y, 2.5, 19) - 0.5;
                const double dx = (x - 320) / 320.0, dy = (y - 240) / 240.0;
                // The first factor darkens towards the edges: dx and dy are 0 at the centre and
                // about 1 in size at the borders, giving 1 in the middle, about 0.875 halfway
                // along a side and 0.75 in the corners. The second adds broad mottling and a
                // weaker fine grain.
                const double k = (1.0 - 0.25 * (dx * dx + dy * dy) / 2) * (1 + 0.16 * mottle + 0.08 * pebble);
                px[y * stride + x] = Shade(base, k);
            }
        }
        c.MarkDirty();
        out.Save(c, "Images/frmDialogBack.png");
    }
    {
        Canvas c(24, 24);
        cairo_t* cr = c.Cr();
        RoundedRectPath(cr, 0.5, 0.5, 23, 23, 4);
        SetLinearGradient(cr, 0, 0, 0, 24, {{0, Hex(0xF06A5A)}, {0.5, Hex(0xC8302A)}, {1, Hex(0x8A1A14)}});
        cairo_fill_preserve(cr);
        Stroke(cr, kGold, 1.2);
        cairo_move_to(cr, 7.5, 7.5);
        cairo_line_to(cr, 16.5, 16.5);
        cairo_move_to(cr, 16.5, 7.5);
        cairo_line_to(cr, 7.5, 16.5);
        // A wider dark cross goes down first, half a pixel lower than the white one, and remains
        // visible around it as a shadow.
        Stroke(cr, Hex(0x5A0E0A, 0.6), 3.4);
        cairo_move_to(cr, 7.5, 7);
        cairo_line_to(cr, 16.5, 16);
        cairo_move_to(cr, 16.5, 7);
        cairo_line_to(cr, 7.5, 16);
        Stroke(cr, Hex(0xFFFFFF), 2.4);
        out.Save(c, "Images/frmDialogClose.png");
    }
    {
        Canvas c(26, 22);
        cairo_t* cr = c.Cr();
        PolygonPath(cr, {{3, 18}, {1.5, 6}, {8, 11}, {13, 2.5}, {18, 11}, {24.5, 6}, {23, 18}});
        SetLinearGradient(cr, 0, 2, 0, 18, {{0, Hex(0xFFF0B0)}, {0.5, kGold}, {1, Hex(0xB07A16)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x5A3A0A), 1);
        cairo_rectangle(cr, 3, 17, 20, 3.5);
        SetColour(cr, Hex(0xD9A443));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x5A3A0A), 1);
        // The pearls reuse the tips of the crown outline, so both lists must change together. With
        // a radius of 1.5 the outer two just touch the picture's sides: 24.5 + 1.5 = 26.
        for (const auto& j : {std::pair{1.5, 6.0}, std::pair{13.0, 2.5}, std::pair{24.5, 6.0}})
            Dot(cr, j.first, j.second, 1.5, Hex(0xFFF4C8));
        Dot(cr, 13, 13, 1.8, Hex(0xD0202E));
        out.Save(c, "Images/frmCrown.png");
    }
}

void WinnerPictures(PictureWriter& out) {
    {
        Canvas c(96, 96);
        cairo_t* cr = c.Cr();
        // Ribbon.
        for (int side = 0; side < 2; ++side) {
            const double sx = side == 0 ? -1 : 1;
            // Mirrors one strip about x = 48. The lower ends cross the centre line, so the strips
            // overlap there with the second in front, and the medal, whose top is at 62 - 30 = 32,
            // hides their ends at y = 46.
            PolygonPath(cr, {{48 + sx * 4, 0}, {48 + sx * 22, 0}, {48 + sx * 10, 46}, {48 - sx * 6, 46}});
            Fill(cr, side == 0 ? Hex(0x2453A8) : Hex(0xC8283C));
        }
        cairo_arc(cr, 48, 62, 30, 0, 2 * M_PI);
        // The highlight is centred up and to the left of the medal's own centre at (48, 62), which
        // makes the disc look domed.
        SetRadialGradient(cr, 40, 52, 2, 34, {{0, Hex(0xFFF2B0)}, {0.6, Hex(0xF0BE3C)}, {1, Hex(0xA8740E)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x6A4608), 1.5);
        cairo_arc(cr, 48, 62, 23, 0, 2 * M_PI);
        Stroke(cr, Hex(0xB8861E), 1.5);
        StarPath(cr, 48, 63, 16, 7);
        SetColour(cr, Hex(0xFFE68A));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x9A6A10), 1);
        out.Save(c, "Images/frmWinnerMedal.png");
    }
    {
        Canvas c(96, 96);
        cairo_t* cr = c.Cr();
        // Sets a left-to-right metal gradient over the given span. Each part passes its own edges,
        // because one gradient across the whole trophy would leave the narrow stem without a
        // highlight and shadow of its own.
        const auto gold = [&](double x0, double x1) {
            SetLinearGradient(
                cr, x0, 0, x1, 0,
                {{0, Hex(0xA8740E)}, {0.35, Hex(0xFFF2B0)}, {0.6, Hex(0xF0BE3C)}, {1, Hex(0x8A5E0A)}});
        };
        // Handles.
        cairo_arc(cr, 20, 28, 11, M_PI * 0.5, M_PI * 1.5);
        // Moves to the point where the second arc begins, since cairo would otherwise join the
        // handles with a line across the cup. The cup is painted later and covers their inner
        // ends.
        cairo_move_to(cr, 76, 17);
        cairo_arc(cr, 76, 28, 11, -M_PI * 0.5, M_PI * 0.5);
        SetColour(cr, Hex(0xC8921E));
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // Cup.
        cairo_move_to(cr, 18, 12);
        cairo_line_to(cr, 78, 12);
        cairo_curve_to(cr, 78, 44, 64, 56, 52, 58);
        cairo_line_to(cr, 44, 58);
        cairo_curve_to(cr, 32, 56, 18, 44, 18, 12);
        cairo_close_path(cr);
        gold(18, 78);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x6A4608), 1.4);
        // Stem and base.
        cairo_rectangle(cr, 43, 58, 10, 14);
        gold(43, 53);
        cairo_fill(cr);
        RoundedRectPath(cr, 30, 72, 36, 8, 2);
        gold(30, 66);
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x6A4608), 1.2);
        RoundedRectPath(cr, 24, 80, 48, 12, 2);
        SetColour(cr, Hex(0x3A2414));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x1A0E06), 1);
        cairo_rectangle(cr, 36, 83, 24, 6);
        Fill(cr, Hex(0xE8C46A));
        // The dark mouth of the cup matches the rim from x = 18 to 78 and comes after the body, so
        // that it covers the straight top edge.
        Ellipse(cr, 48, 12, 30, 4);
        Fill(cr, Hex(0x8A5E0A));
        out.Save(c, "Images/frmWinnerTrophy.png");
    }
}

void Parchment(Canvas& c, uint32_t seed) {
    uint32_t* px = c.Pixels();
    const int stride = c.Stride();
    const Rgb base = Hex(0xF6EDD2);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            // Broad patches vary the tone by up to 0.025 and single-pixel speckle by up to 0.01
            // for noise between 0 and 1. The brightest channel, 246, then reaches at most about
            // 254.6, so the paper does not burn out to flat white.
            const double k =
                1.0 + 0.05 * (FractalNoise(x, y, 60, 3, seed) - 0.5) +
                0.02 * (HashUnit(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) - 0.5);
            px[y * stride + x] = Shade(base, k);
        }
    }
    c.MarkDirty();
}

void PluginManager(PictureWriter& out) {
    {
        Canvas c(400, 300, false);
        Parchment(c, 21);
        cairo_rectangle(c.Cr(), 0.5, 0.5, 399, 299);
        Stroke(c.Cr(), Hex(0xB8A374), 1);
        out.Save(c, "Images/frmTabbedDialogBack.png");
    }
    // The strip is clicked by x: below 125 Plugins, up to 255 Skins, beyond Music.
    const char* labels[] = {"Plugins", "Skins", "Music"};
    // Tab t runs from edges[t] to edges[t + 1], which is why three tabs need four numbers. The
    // inner ones must stay equal to the click limits above, or the picture and the clickable areas
    // would disagree.
    const double edges[] = {0, 125, 255, 380};
    for (int active = 0; active < 3; ++active) {
        Canvas c(380, 28);
        cairo_t* cr = c.Cr();
        for (int pass = 0; pass < 2; ++pass) {
            for (int t = 0; t < 3; ++t) {
                const bool on = t == active;
                if ((pass == 1) != on) continue;  // the active tab is drawn last, in front
                // Inactive tabs are 2 pixels narrower on both sides and start 4 pixels lower. With
                // Plugins active the spans are 0 to 125, 127 to 253 and 257 to 378.
                const double x0 = edges[t] + (on ? 0 : 2), x1 = edges[t + 1] - (on ? 0 : 2);
                const double top = on ? 0 : 4;
                cairo_move_to(cr, x0, 28);
                cairo_line_to(cr, x0 + 6, top + 3);
                cairo_curve_to(cr, x0 + 7, top, x0 + 8, top, x0 + 10, top);
                cairo_line_to(cr, x1 - 10, top);
                cairo_curve_to(cr, x1 - 8, top, x1 - 7, top, x1 - 6, top + 3);
                cairo_line_to(cr, x1, 28);
                cairo_close_path(cr);
                if (on) {
                    // The same colour as the base tone in Parchment, so the active tab looks like
                    // part of the panel it belongs to.
                    SetColour(cr, Hex(0xF6EDD2));
                } else {
                    SetLinearGradient(cr, 0, top, 0, 28, {{0, Hex(0xD9B872)}, {1, Hex(0xA8823A)}});
                }
                cairo_fill_preserve(cr);
                Stroke(cr, Hex(0x6E5220), 1);
                SetFont(cr, Font::Sans, true, 13);
                FillText(cr, labels[t], (x0 + x1) / 2, on ? 19 : 21, Align::Centre,
                         on ? kBrassInk : Hex(0x4A3A18));
            }
        }
        out.Save(c, "Images/frmPluginsTab" + std::to_string(active + 1) + ".png");
    }
    {
        Canvas c(100, 100, false);
        Parchment(c, 29);
        cairo_t* cr = c.Cr();
        RoundedRectPath(cr, 4.5, 4.5, 91, 91, 6);
        const double dash[] = {4, 3};
        cairo_set_dash(cr, dash, 2, 0);
        Stroke(cr, Hex(0xA8956A), 1.2);
        // The dash pattern stays in the context until it is replaced, and would otherwise break up
        // the outline of the puzzle piece below.
        cairo_set_dash(cr, nullptr, 0, 0);
        // A puzzle piece: the missing plug-in.
        cairo_move_to(cr, 34, 30);
        cairo_line_to(cr, 44, 30);
        // Sweeps 1.4 half turns, from 144 degrees over the top to 396, so the circle is left open
        // at the bottom and forms a knob on the edge. The arc further down does the same around
        // the right-hand side.
        cairo_arc(cr, 50, 27, 6, M_PI * 0.8, M_PI * 2.2);
        cairo_line_to(cr, 66, 30);
        cairo_line_to(cr, 66, 40);
        cairo_arc(cr, 69, 46, 6, M_PI * 1.3, M_PI * 2.7);
        cairo_line_to(cr, 66, 62);
        cairo_line_to(cr, 34, 62);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xC9BC98));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x9A8A62), 1.2);
        SetFont(cr, Font::Sans, false, 11);
        FillText(cr, "No preview", 50, 82, Align::Centre, Hex(0x7A6A48));
        out.Save(c, "Images/frmEmptyPlugin.png");
    }
}

}  // namespace

// The groups do not depend on each other's canvases, but this order, like the order of the saves
// within them, follows the catalog's sequence from frmDialogTop to frmEmptyPlugin.
void MakeDialogPieces(PictureWriter& out) {
    FramePieces(out);
    WinnerPictures(out);
    PluginManager(out);
}

}  // namespace assetgen

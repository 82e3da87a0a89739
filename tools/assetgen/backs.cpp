// Deck backs: a white-bordered card with a patterned panel, one design per file, each at
// normal size and in the "150" size.
#include <cmath>
#include <functional>
#include <string>

#include "catalog.h"
#include "producers.h"
#include "suits.h"

namespace assetgen {

namespace {

// Each design fills the panel (0, 0, w, h) in its own coordinates; s is the scale (1 or 1.5).
using Design = std::function<void(cairo_t*, double w, double h, double s)>;

// Draws two sets of diagonals at 45 degrees, one falling and one rising, with step as their
// distance along the x axis. They are collected in one path and stroked once, so a translucent
// colour does not get denser where the lines cross.
void Lattice(cairo_t* cr, double w, double h, double step, double width, Rgb colour) {
    cairo_set_line_width(cr, width);
    SetColour(cr, colour);
    // Each line moves right by h on its way across the panel, so lines must start as far left as
    // -h to fill the opposite corner. Whatever runs over the edges is cut off by the clip set in
    // DrawBack.
    for (double d = -h; d < w + h; d += step) {
        cairo_move_to(cr, d, 0);
        cairo_line_to(cr, d + h, h);
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
}

void ClassicBack(cairo_t* cr, double w, double h, double s) {
    SetRadialGradient(cr, w / 2, h / 2, 0, h * 0.7, {{0, Hex(0xC8213A)}, {1, Hex(0x8E0E22)}});
    cairo_paint(cr);
    const double step = 7 * s;
    Lattice(cr, w, h, step, 0.9 * s, Hex(0xE8677A, 0.8));
    // Dots where the lattice crosses, centred on the panel so the pattern is symmetric.
    for (double y = h / 2 - 10 * step; y < h + step; y += step / 2) {
        // Counts rows from the middle, so the row through the centre is 0 and is not shifted.
        // Rounding is needed because y is built up by repeated addition and may be slightly off a
        // whole row.
        const int row = static_cast<int>(std::lround((y - h / 2) / (step / 2)));
        for (double x = w / 2 - 10 * step + ((row & 1) ? step / 2 : 0); x < w + step; x += step) {
            // Without a new sub-path, cairo would join each dot to the one before with a straight
            // line. All the dots then share the single fill after the loops.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, 0.9 * s, 0, 2 * M_PI);
        }
    }
    SetColour(cr, Hex(0xFFE3E8, 0.85));
    cairo_fill(cr);
    // Medallion with a heart in the middle.
    Ellipse(cr, w / 2, h / 2, 15 * s, 19 * s);
    SetColour(cr, Hex(0xFFF6F0));
    // The path is kept after filling, so that the gold rim is stroked along the same ellipse.
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0xE2B23C));
    cairo_set_line_width(cr, 1.6 * s);
    cairo_stroke(cr);
    Ellipse(cr, w / 2, h / 2, 12.5 * s, 16.5 * s);
    SetColour(cr, Hex(0xB3122E));
    cairo_set_line_width(cr, 0.7 * s);
    cairo_stroke(cr);
    cairo_new_path(cr);
    SuitPath(cr, Suit::Hearts, w / 2, h / 2 + 0.5 * s, 16 * s);
    SetColour(cr, Hex(0xC8213A));
    cairo_fill(cr);
}

void BlueLatticeBack(cairo_t* cr, double w, double h, double s) {
    SetLinearGradient(cr, 0, 0, w, h, {{0, Hex(0x2D63B8)}, {1, Hex(0x173C7A)}});
    cairo_paint(cr);
    const double step = 9 * s;
    // The wide dark lattice goes first and the thin gold one over it with the same step. That
    // leaves a dark edge of 0.7 * s on both sides of the gold: 2.2 less 0.8, halved.
    Lattice(cr, w, h, step, 2.2 * s, Hex(0x0F2B5C, 0.7));
    Lattice(cr, w, h, step, 0.8 * s, Hex(0xF1CF6B, 0.9));
    // Four-petal rosettes in each lattice cell.
    for (double y = h / 2 - 8 * step; y < h + step; y += step) {
        for (double x = w / 2 - 8 * step; x < w + step; x += step) {
            for (int i = 0; i < 4; ++i) {
                const double a = i * M_PI / 2;
                // The petals sit 1.4 * s from the centre at quarter turns. Neighbouring centres
                // are about 1.98 * s apart, less than two radii of 1.1 * s, so the petals run into
                // one another.
                Ellipse(cr, x + 1.4 * s * std::cos(a), y + 1.4 * s * std::sin(a), 1.1 * s, 1.1 * s);
            }
        }
    }
    SetColour(cr, Hex(0xDCE8FF, 0.9));
    cairo_fill(cr);
}

// Weaves the cloth from translucent stripes laid in both directions over a green ground. All sizes
// are given within one repeat of 24 * s.
void TartanBack(cairo_t* cr, double w, double h, double s) {
    SetColour(cr, Hex(0x1E5B3A));
    cairo_paint(cr);
    const double period = 24 * s;
    struct Band {
        double offset, width;
        Rgb colour;
    };
    const Band bands[] = {{0, 8 * s, Hex(0x0E2A4D, 0.55)},
                          {12 * s, 3 * s, Hex(0x0E2A4D, 0.5)},
                          {5.5 * s, 0.9 * s, Hex(0xD8323C, 0.85)},
                          {17.5 * s, 0.7 * s, Hex(0xF2D04B, 0.8)},
                          {21 * s, 2 * s, Hex(0x0B1F15, 0.45)}};
    for (const Band& b : bands) {
        // Starts up to one repeat left of the panel and places the start of a repeat exactly at w
        // / 2. With w / 2 = 30 and a period of 24, the starts are -18, 6, 30 and so on.
        for (double o = std::fmod(w / 2, period) - period; o < w + period; o += period) {
            cairo_rectangle(cr, o + b.offset, 0, b.width, h);
        }
        SetColour(cr, b.colour);
        // The upright stripes are filled before the level ones are added. In one shared path the
        // crossings would be painted once; filled apart they take the colour twice and look woven.
        cairo_fill(cr);
        for (double o = std::fmod(h / 2, period) - period; o < h + period; o += period) {
            cairo_rectangle(cr, 0, o + b.offset, w, b.width);
        }
        SetColour(cr, b.colour);
        cairo_fill(cr);
    }
    // A faint twill: fine diagonal hatching over the whole cloth.
    cairo_set_line_width(cr, 0.5 * s);
    SetColour(cr, Rgb{1, 1, 1, 0.07});
    // Rising hairlines 2 * s apart, begun at -h so that the top left corner is covered too.
    for (double d = -h; d < w; d += 2 * s) {
        cairo_move_to(cr, d, h);
        cairo_line_to(cr, d + h, 0);
    }
    cairo_stroke(cr);
}

void ArtDecoBack(cairo_t* cr, double w, double h, double s) {
    SetColour(cr, Hex(0x16161C));
    cairo_paint(cr);
    const Rgb gold = Hex(0xD8B25A);
    // Sunbursts rising from the middle of each short edge.
    for (int end = 0; end < 2; ++end) {
        cairo_save(cr);
        if (end == 1) {
            // Turns the drawing half a circle about the panel's centre, so the second pass draws
            // the same sunburst at the top edge. The last transformation given applies first: the
            // centre moves to the origin, is turned there, and moves back.
            cairo_translate(cr, w / 2, h / 2);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -w / 2, -h / 2);
        }
        // Holds each sunburst to its own half. The rectangle is set after the turn, so on the
        // second pass it stands for the upper half.
        cairo_rectangle(cr, 0, h / 2, w, h / 2);
        cairo_clip(cr);
        for (int i = 1; i <= 7; ++i) {
            cairo_new_path(cr);
            // The angles from pi to 2 pi give the half circle above the bottom edge, since y
            // points down. The radii run from 5.5 * s to 38.5 * s, with the odd rings stronger and
            // wider.
            cairo_arc(cr, w / 2, h, i * 5.5 * s, M_PI, 2 * M_PI);
            SetColour(cr, Rgb{gold.r, gold.g, gold.b, i % 2 ? 0.9 : 0.45});
            cairo_set_line_width(cr, (i % 2 ? 0.9 : 0.6) * s);
            cairo_stroke(cr);
        }
        for (int i = 0; i <= 12; ++i) {
            // Thirteen rays, 15 degrees apart, reach from 40 * s to 70 * s, so they begin just
            // outside the largest ring.
            const double a = M_PI + i * M_PI / 12;
            cairo_move_to(cr, w / 2 + 40 * s * std::cos(a), h + 40 * s * std::sin(a));
            cairo_line_to(cr, w / 2 + 70 * s * std::cos(a), h + 70 * s * std::sin(a));
        }
        SetColour(cr, Rgb{gold.r, gold.g, gold.b, 0.6});
        cairo_set_line_width(cr, 0.7 * s);
        cairo_stroke(cr);
        // Ends both the clip and the half turn; otherwise the diamond and the border would be cut
        // to one half of the panel.
        cairo_restore(cr);
    }
    // A stepped diamond in the middle.
    for (int i = 3; i >= 1; --i) {
        // The largest diamond comes first, because each smaller one is painted over it: 13.5 * s
        // in gold, 9 * s in the background colour, then 4.5 * s in gold again.
        const double r = i * 4.5 * s;
        cairo_move_to(cr, w / 2, h / 2 - r * 1.3);
        cairo_line_to(cr, w / 2 + r, h / 2);
        cairo_line_to(cr, w / 2, h / 2 + r * 1.3);
        cairo_line_to(cr, w / 2 - r, h / 2);
        cairo_close_path(cr);
        SetColour(cr, i % 2 ? gold : Hex(0x16161C));
        cairo_fill(cr);
    }
    cairo_rectangle(cr, 2 * s, 2 * s, w - 4 * s, h - 4 * s);
    SetColour(cr, gold);
    cairo_set_line_width(cr, 0.8 * s);
    cairo_stroke(cr);
}

void StarryNightBack(cairo_t* cr, double w, double h, double s) {
    SetRadialGradient(cr, w * 0.3, h * 0.25, 0, h,
                      {{0, Hex(0x2B3F8C)}, {0.6, Hex(0x141E4E)}, {1, Hex(0x0A0F2E)}});
    cairo_paint(cr);
    // Stars fixed by a hash of their index, so every build places them alike.
    for (uint32_t i = 0; i < 70; ++i) {
        // The second argument tells the values of one star apart: 1 and 2 place it, 3 and 4 size
        // it, 5 sets its opacity. Changing any of these numbers rearranges the sky.
        const double x = HashUnit(i, 1, 77) * w, y = HashUnit(i, 2, 77) * h;
        const double r = (0.25 + 0.75 * HashUnit(i, 3, 77) * HashUnit(i, 4, 77)) * s;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        SetColour(cr, Rgb{1, 1, 0.92, 0.55 + 0.45 * HashUnit(i, 5, 77)});
        // Each star is filled by itself because its opacity differs from the next one's.
        cairo_fill(cr);
    }
    // Crescent moon.
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_arc(cr, w * 0.5, h * 0.5, 13 * s, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, w * 0.5 + 6 * s, h * 0.5 - 4 * s, 11 * s, 2 * M_PI, 0);
    // Under the even-odd rule the area inside both circles is left out. The rule and the clip both
    // end with the restore below, so the stars that follow are neither cut nor filled by this
    // rule.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    SetRadialGradient(cr, w * 0.45, h * 0.55, 0, 14 * s, {{0, Hex(0xFFF6C8)}, {1, Hex(0xF2D27A)}});
    cairo_paint(cr);
    cairo_restore(cr);
    // A few bright four-pointed stars.
    const double bright[][2] = {{0.22, 0.18}, {0.78, 0.3}, {0.3, 0.8}, {0.75, 0.82}};
    for (const auto& b : bright) {
        const double x = b[0] * w, y = b[1] * h, r = 3.2 * s;
        cairo_move_to(cr, x, y - r);
        // Both control points lie at the star's centre, so each side bends inwards and leaves four
        // thin points 3.2 * s long.
        cairo_curve_to(cr, x, y, x, y, x + r, y);
        cairo_curve_to(cr, x, y, x, y, x, y + r);
        cairo_curve_to(cr, x, y, x, y, x - r, y);
        cairo_curve_to(cr, x, y, x, y, x, y - r);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xFFFBE6));
        cairo_fill(cr);
    }
}

void SweetheartsBack(cairo_t* cr, double w, double h, double s) {
    SetLinearGradient(cr, 0, 0, 0, h, {{0, Hex(0xF7B6C8)}, {1, Hex(0xEE8FAA)}});
    cairo_paint(cr);
    const double step = 9 * s;
    int row = 0;
    for (double y = h / 2 - 6 * step; y < h + step; y += step * 0.8, ++row) {
        // Every second row moves by half a step, so its hearts stand between those of the row
        // above.
        const double shift = (row % 2) ? step / 2 : 0;
        for (double x = w / 2 - 6 * step + shift; x < w + step; x += step) {
            cairo_new_path(cr);
            SuitPath(cr, Suit::Hearts, x, y, 4.2 * s, row % 2 == 1);
            SetColour(cr, (row % 2) ? Hex(0xFFFFFF, 0.85) : Hex(0xD61F4A));
            cairo_fill(cr);
        }
    }
    // One big heart with a white rim in the middle.
    cairo_new_path(cr);
    // The white heart is laid down at 30 * s and the red one over it at 25 * s, so what stays
    // visible of the white is the rim.
    SuitPath(cr, Suit::Hearts, w / 2, h / 2, 30 * s);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill(cr);
    cairo_new_path(cr);
    SuitPath(cr, Suit::Hearts, w / 2, h / 2 + 0.5 * s, 25 * s);
    SetRadialGradient(cr, w / 2 - 4 * s, h / 2 - 5 * s, 0, 16 * s, {{0, Hex(0xF2506F)}, {1, Hex(0xC0123A)}});
    cairo_fill(cr);
}

void RandomBack(cairo_t* cr, double w, double h, double s) {
    // Four quarters from four designs, and a question mark: "any of these".
    const Design quarters[] = {ClassicBack, BlueLatticeBack, TartanBack, StarryNightBack};
    for (int q = 0; q < 4; ++q) {
        cairo_save(cr);
        // The remainder picks the column and the whole-number division the row: q = 1 is top
        // right, q = 2 bottom left.
        cairo_rectangle(cr, (q % 2) * w / 2, (q / 2) * h / 2, w / 2, h / 2);
        cairo_clip(cr);
        // Each design draws the full panel and the clip shows only one quarter of it, so the
        // patterns keep their normal size and are not shrunk to fit.
        quarters[q](cr, w, h, s);
        // Clips only ever narrow, so without this the next quarter would be cut down to nothing.
        cairo_restore(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, w / 2, h / 2, 15 * s, 0, 2 * M_PI);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x333333));
    cairo_set_line_width(cr, 1.2 * s);
    cairo_stroke(cr);
    SetFont(cr, Font::Sans, true, 26 * s);
    cairo_new_path(cr);
    CentredTextPath(cr, "?", w / 2, h / 2);
    SetColour(cr, Hex(0x222222));
    cairo_fill(cr);
}

// Draws the parts shared by all backs, the white card with its grey edge and the fine inner line,
// and lets the design fill the panel in between. The scale is taken from the height alone.
void DrawBack(cairo_t* cr, const Design& design, double w, double h) {
    const double s = h / kCardHeight;
    const double radius = 4.5 * s;
    // Half a pixel of inset puts a line of width 1 squarely on one row of pixels instead of
    // blurring it over two.
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, radius);
    SetColour(cr, Hex(0xFFFFFF));
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x7C7C7C));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    // Rounded so that the panel begins on a whole pixel: 4 at scale 1 and 6 at scale 1.5.
    const double m = std::round(4 * s);
    cairo_save(cr);
    RoundedRectPath(cr, m, m, w - 2 * m, h - 2 * m, 2.5 * s);
    cairo_clip(cr);
    // Moves the origin to the panel's corner, so a design can work from 0, 0 without knowing the
    // margin.
    cairo_translate(cr, m, m);
    design(cr, w - 2 * m, h - 2 * m, s);
    // Takes back the move as well as the clip and whatever drawing state the design left set,
    // since the inner line is measured from the card's corner again.
    cairo_restore(cr);
    // A fine inner line keeps the pattern crisp against the border.
    RoundedRectPath(cr, m + 0.5, m + 0.5, w - 2 * m - 1, h - 2 * m - 1, 2.5 * s);
    SetColour(cr, Rgb{0, 0, 0, 0.25});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
}

}  // namespace

// Writes seven designs in two sizes, 14 pictures in all. Each is drawn afresh at its own size and
// not enlarged from the small one, so the lines stay sharp.
void MakeDeckBacks(PictureWriter& out) {
    const std::pair<const char*, Design> designs[] = {
        {"Classic", ClassicBack},  {"Blue Lattice", BlueLatticeBack}, {"Tartan", TartanBack},
        {"Art Deco", ArtDecoBack}, {"Starry Night", StarryNightBack}, {"Sweethearts", SweetheartsBack},
        {"Random", RandomBack},
    };
    for (const auto& [name, design] : designs) {
        for (bool large : {false, true}) {
            const int w = large ? kLargeCardWidth : kCardWidth, h = large ? kLargeCardHeight : kCardHeight;
            Canvas canvas(w, h);
            DrawBack(canvas.Cr(), design, w, h);
            // The large picture has "150" straight after the name, as in "Decks/Art Deco150.png".
            out.Save(canvas, std::string("Decks/") + name + (large ? "150" : "") + ".png");
        }
    }
}

}  // namespace assetgen

// Portraits of the eight computer personalities and the stranger's face, each calm and
// happy. Drawn on a 64 x 64 grid; the people differ in skin, hair, clothes and accessories so
// they are told apart at a glance across the table.
#include <cmath>
#include <string>

#include "brass.h"
#include "catalog.h"
#include "figures.h"
#include "producers.h"

namespace assetgen {

namespace {

// Lines in a portrait end round but turn mitred corners, which keep the star clip's points sharp.
constexpr Pen kPortraitPen = Pen::RoundCaps;

// The style picks more than the hair shape. Hijab also leaves out the ears, Quiff adds an open
// collar, and Bald brings thicker pale brows and a reddened nose. A new style needs a case in both
// BackHair and FrontHair, since neither switch has a default and an unlisted style would draw no
// hair.
enum class Hair { Afro, Hijab, Long, Ponytail, Quiff, Bob, Spiky, Bald };

// People() fills this by position, so the order of the fields is part of the data. A flag inserted
// in the middle would shift the later values onto the wrong features; a new one belongs at the
// end, where existing rows leave it false.
struct Person {
    // Serves both as the lookup key in DrawPortrait and as the file name in MakeFaces, so it must
    // be unique and valid in a path.
    const char* name;
    Rgb backInner, backOuter;
    // For the Hijab style, hair holds the colour of the scarf, which is why Features picks a
    // separate brow colour there.
    Rgb skin, hair, iris, lips, shirt;
    Hair hair_style;
    bool earrings = false, glasses = false, freckles = false, beard = false, moustache = false;
    bool starClip = false, bowTie = false, bolt = false, lashes = false, starryBack = false;
};

// Only adds the outline to the current path; the caller clears the path first and paints
// afterwards. The face spans x 19 to 45 and y 15.5 to 47, mirrored about x = 32, and the ears,
// beard and hairlines are placed by hand against those edges, so a change here means adjusting
// them too.
void FacePath(cairo_t* cr) {
    cairo_move_to(cr, 32, 15.5);
    cairo_curve_to(cr, 40.5, 15.5, 45, 21.5, 45, 30);
    cairo_curve_to(cr, 45, 38.5, 39.5, 47, 32, 47);
    cairo_curve_to(cr, 24.5, 47, 19, 38.5, 19, 30);
    cairo_curve_to(cr, 19, 21.5, 23.5, 15.5, 32, 15.5);
    cairo_close_path(cr);
}

void Background(cairo_t* cr, const Person& p) {
    // cairo_paint covers the whole current clip, not just the 64 x 64 square, so a caller placing
    // a portrait inside a larger picture has to clip first.
    SetRadialGradient(cr, 32, 26, 4, 46, {{0, p.backInner}, {1, p.backOuter}});
    cairo_paint(cr);
    if (p.starryBack) {
        for (uint32_t i = 0; i < 14; ++i) {
            // The hash gets only the star's index and fixed numbers, so the pattern does not
            // depend on the person. The middle argument changes between x, y and size to draw a
            // separate value for each.
            const double x = 2 + HashUnit(i, 1, 9) * 60, y = 2 + HashUnit(i, 2, 9) * 40;
            cairo_new_path(cr);
            const double r = 0.8 + 1.2 * HashUnit(i, 3, 9);
            StarPath(cr, x, y, r, r * 0.45);
            Fill(cr, Rgb{1, 1, 0.85, 0.8});
        }
    }
}

// Paints the hair that lies behind the head and shoulders, so it must run before Body and Head.
// Where a second shape follows a Fill without cairo_new_path, as in the ponytail, the code counts
// on Fill having used up the path.
void BackHair(cairo_t* cr, const Person& p) {
    cairo_new_path(cr);
    switch (p.hair_style) {
        case Hair::Afro:
            // Sixteen circles of radius 8 sit on an ellipse around (32, 25) and give the outline
            // its bumps, reaching from x 7 to 57. The larger circle added below closes the middle,
            // and one Fill merges them all into a single shape.
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8;
                // cairo_arc draws a line from the current point to the start of the arc. Starting
                // a new sub-path each time keeps the circles from being joined by stray lines.
                cairo_new_sub_path(cr);
                cairo_arc(cr, 32 + 17 * std::cos(a), 25 + 14 * std::sin(a), 8, 0, 2 * M_PI);
            }
            cairo_new_sub_path(cr);
            cairo_arc(cr, 32, 25, 16, 0, 2 * M_PI);
            Fill(cr, p.hair);
            // Curl texture.
            for (uint32_t i = 0; i < 40; ++i) {
                // The radius starts at 14 so the curls gather towards the rim, where the face will
                // not cover them. The vertical radius is scaled by 0.8 to follow the flattened
                // outline.
                const double a = HashUnit(i, 1, 5) * 2 * M_PI, r = 14 + HashUnit(i, 2, 5) * 9;
                cairo_new_path(cr);
                cairo_arc(cr, 32 + r * std::cos(a), 25 + r * 0.8 * std::sin(a), 1.6, 0, 2 * M_PI);
                Stroke(cr, Rgb{1, 1, 1, 0.07}, 0.7, kPortraitPen);
            }
            break;
        case Hair::Hijab:
            cairo_move_to(cr, 10, 64);
            cairo_curve_to(cr, 11, 52, 14, 45, 14.5, 34);
            cairo_curve_to(cr, 14.5, 16, 23.5, 9.5, 32, 9.5);
            cairo_curve_to(cr, 40.5, 9.5, 49.5, 16, 49.5, 34);
            cairo_curve_to(cr, 50, 45, 53, 52, 54, 64);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            break;
        case Hair::Long:
            cairo_move_to(cr, 16, 30);
            cairo_curve_to(cr, 15, 17, 23, 11, 32, 11);
            cairo_curve_to(cr, 41, 11, 49, 17, 48, 30);
            cairo_curve_to(cr, 48.5, 42, 51, 52, 51, 59);
            cairo_curve_to(cr, 45, 61, 40, 58, 38, 52);
            cairo_line_to(cr, 26, 52);
            cairo_curve_to(cr, 24, 58, 19, 61, 13, 59);
            cairo_curve_to(cr, 13, 52, 15.5, 42, 16, 30);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, 39, 15);
            cairo_curve_to(cr, 50, 6, 60, 14, 56, 27);
            cairo_curve_to(cr, 54, 35, 58, 42, 53, 49);
            cairo_curve_to(cr, 51, 40, 48, 32, 44, 23);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 45, 11);
            cairo_curve_to(cr, 52, 14, 55, 24, 54, 34);
            Stroke(cr, Lighten(p.hair, 0.25), 0.8, kPortraitPen);
            break;
        case Hair::Bob:
            cairo_move_to(cr, 16.5, 30);
            cairo_curve_to(cr, 15.5, 16, 24, 11, 32, 11);
            cairo_curve_to(cr, 40, 11, 48.5, 16, 47.5, 30);
            cairo_line_to(cr, 48.5, 44);
            cairo_curve_to(cr, 45.5, 46, 42, 45.5, 40.5, 43);
            cairo_line_to(cr, 23.5, 43);
            cairo_curve_to(cr, 22, 45.5, 18.5, 46, 15.5, 44);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            break;
        // These styles have nothing behind the head; FrontHair draws all of their hair.
        case Hair::Quiff:
        case Hair::Spiky:
        case Hair::Bald:
            break;
    }
}

// Paints the neck first, then the shirt over its lower end, then a skin-coloured neckline over the
// shirt. Head follows and covers the top of the neck, because the chin reaches y 47 and the neck
// starts at 41.
void Body(cairo_t* cr, const Person& p) {
    // Neck with a shadow under the chin.
    cairo_new_path(cr);
    cairo_rectangle(cr, 27, 41, 10, 12);
    Fill(cr, Darken(p.skin, 0.12));
    // Shoulders.
    cairo_new_path(cr);
    cairo_move_to(cr, 5, 64);
    cairo_curve_to(cr, 6, 55, 13, 50.5, 24, 49.2);
    cairo_line_to(cr, 40, 49.2);
    cairo_curve_to(cr, 51, 50.5, 58, 55, 59, 64);
    cairo_close_path(cr);
    SetLinearGradient(cr, 0, 49, 0, 64, {{0, Lighten(p.shirt, 0.1)}, {1, Darken(p.shirt, 0.15)}});
    cairo_fill(cr);
    // Neckline.
    cairo_new_path(cr);
    // Uses the same x range, 27 to 37, and the same shade as the neck, so the two blend into one
    // opening in the shirt.
    cairo_move_to(cr, 27, 49.2);
    cairo_curve_to(cr, 28, 53.5, 36, 53.5, 37, 49.2);
    cairo_close_path(cr);
    Fill(cr, Darken(p.skin, 0.12));
    if (p.bolt) {
        cairo_new_path(cr);
        PolygonPath(cr, {{33.5, 53.5}, {28.5, 59.5}, {32, 59.5}, {30, 64}, {36, 57.5}, {32.5, 57.5}});
        Fill(cr, Hex(0xFFD43B));
    }
    // The collar hangs on the hair style, not on a flag of its own, so everyone with a quiff gets
    // it. A bow tie is painted later and lies on top of it.
    if (p.hair_style == Hair::Quiff) {
        // Open shirt collar.
        cairo_new_path(cr);
        PolygonPath(cr, {{25, 49}, {29.5, 56}, {31, 51.5}});
        PolygonPath(cr, {{39, 49}, {34.5, 56}, {33, 51.5}});
        Fill(cr, Lighten(p.shirt, 0.35));
    }
    if (p.bowTie) {
        cairo_new_path(cr);
        PolygonPath(cr, {{32, 53}, {25.5, 49.8}, {25.5, 56.2}});
        PolygonPath(cr, {{32, 53}, {38.5, 49.8}, {38.5, 56.2}});
        Fill(cr, Hex(0xD6283A));
        // The knot hides the point at (32, 53) where the two triangles meet.
        Dot(cr, 32, 53, 1.7, Hex(0xA81C2B));
        for (double x : {27.5, 36.5}) {
            Dot(cr, x, 53, 0.6, Hex(0xFFFFFF, 0.8));
        }
    }
}

// Draws the ears before the face so that the face overlaps their inner halves and only the outer
// rims show.
void Head(cairo_t* cr, const Person& p) {
    if (p.hair_style != Hair::Hijab) {
        for (double x : {19.3, 44.7}) {
            cairo_new_path(cr);
            Ellipse(cr, x, 32, 2.6, 3.6);
            Fill(cr, Darken(p.skin, 0.05));
        }
    }
    cairo_new_path(cr);
    FacePath(cr);
    SetRadialGradient(cr, 29, 27, 2, 22, {{0, Lighten(p.skin, 0.08)}, {1, Darken(p.skin, 0.06)}});
    cairo_fill(cr);
    if (p.earrings) {
        for (double x : {19.3, 44.7}) {
            cairo_new_path(cr);
            // The ring's top is at 38.5 - 2.4 = 36.1 and the ear ends at 32 + 3.6 = 35.6, so the
            // half-width of the stroke, 0.55, is what makes them touch.
            cairo_arc(cr, x, 38.5, 2.4, 0, 2 * M_PI);
            Stroke(cr, kGold, 1.1, kPortraitPen);
        }
    }
}

// Paints the hair that falls over the forehead, plus highlights and the star clip. It runs last,
// so a low fringe can cover the brows and the ends of the glasses' arms.
void FrontHair(cairo_t* cr, const Person& p) {
    cairo_new_path(cr);
    const Rgb shine = Lighten(p.hair, 0.22);
    switch (p.hair_style) {
        case Hair::Afro:
            cairo_move_to(cr, 19.3, 28);
            cairo_curve_to(cr, 19, 17, 26, 13.5, 32, 13.5);
            cairo_curve_to(cr, 38, 13.5, 45, 17, 44.7, 28);
            cairo_curve_to(cr, 42, 22, 37, 19.8, 32, 19.8);
            cairo_curve_to(cr, 27, 19.8, 22, 22, 19.3, 28);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            break;
        case Hair::Hijab:
            // The scarf frames the face over the brow and wraps under the chin.
            cairo_move_to(cr, 17.5, 35);
            cairo_curve_to(cr, 16.5, 19, 24, 14, 32, 14);
            cairo_curve_to(cr, 40, 14, 47.5, 19, 46.5, 35);
            cairo_curve_to(cr, 45, 25, 39.5, 20.5, 32, 20.5);
            cairo_curve_to(cr, 24.5, 20.5, 19, 25, 17.5, 35);
            cairo_close_path(cr);
            Fill(cr, Lighten(p.hair, 0.12));
            // This second band runs below the chin, from an inner edge at y 49.5 to an outer edge
            // at 58, and covers the neckline that Body painted.
            cairo_move_to(cr, 18.6, 35);
            cairo_curve_to(cr, 19.5, 45.5, 25.5, 49.5, 32, 49.5);
            cairo_curve_to(cr, 38.5, 49.5, 44.5, 45.5, 45.4, 35);
            cairo_line_to(cr, 49.5, 40);
            cairo_curve_to(cr, 49.5, 53, 41, 58, 32, 58);
            cairo_curve_to(cr, 23, 58, 14.5, 53, 14.5, 40);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 20, 52);
            cairo_curve_to(cr, 26, 56, 38, 56, 44, 52);
            Stroke(cr, Darken(p.hair, 0.2), 0.8, kPortraitPen);
            Dot(cr, 45.5, 42, 1.6, kGold);
            break;
        case Hair::Long:
            cairo_move_to(cr, 19.2, 32);
            cairo_curve_to(cr, 18.5, 19, 25, 13.8, 33, 13.8);
            cairo_curve_to(cr, 40.5, 13.8, 45.5, 19, 44.8, 31);
            // The hairline peaks at x = 37.5 instead of at the centre, which makes a side parting.
            cairo_curve_to(cr, 43.5, 25, 41, 21.5, 37.5, 20.2);
            cairo_curve_to(cr, 32, 23.5, 25, 23.5, 19.2, 32);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 24, 18);
            cairo_curve_to(cr, 28, 15.5, 34, 15.5, 38, 17.5);
            // Each cairo_move_to starts a separate line, so one Stroke draws the crown highlight
            // and both side strands without joining them.
            cairo_move_to(cr, 17.5, 36);
            cairo_curve_to(cr, 16.5, 44, 16, 50, 15.5, 56);
            cairo_move_to(cr, 46.5, 36);
            cairo_curve_to(cr, 47.5, 44, 48, 50, 48.5, 56);
            Stroke(cr, shine, 1.0, kPortraitPen);
            break;
        case Hair::Ponytail:
            cairo_move_to(cr, 19.2, 30);
            cairo_curve_to(cr, 18.5, 18, 25, 13, 32, 13);
            cairo_curve_to(cr, 39, 13, 45.5, 18, 44.8, 30);
            cairo_curve_to(cr, 44, 23, 40, 19.5, 32, 19.5);
            cairo_curve_to(cr, 26, 19.5, 21, 22.5, 19.2, 30);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 24, 17);
            cairo_curve_to(cr, 30, 14.5, 36, 14.5, 41, 17);
            Stroke(cr, shine, 0.9, kPortraitPen);
            cairo_new_path(cr);
            // The hair tie sits over the place where the tail from BackHair meets this cap, hiding
            // the join.
            Ellipse(cr, 43.5, 15.5, 2.2, 1.6);
            Fill(cr, Hex(0x2F8F5B));
            break;
        case Hair::Quiff:
            cairo_move_to(cr, 19, 29);
            cairo_curve_to(cr, 18, 17, 24, 10.5, 33, 10.5);
            cairo_curve_to(cr, 41.5, 10.5, 46.5, 17, 45, 29);
            cairo_curve_to(cr, 44, 24, 42.5, 21.5, 39.5, 20.5);
            cairo_curve_to(cr, 34, 22.5, 27, 20.5, 21.5, 23);
            cairo_curve_to(cr, 20.3, 25, 19.5, 27, 19, 29);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 25, 15);
            cairo_curve_to(cr, 30, 12, 37, 12, 41, 15.5);
            Stroke(cr, shine, 0.9, kPortraitPen);
            break;
        case Hair::Bob:
            cairo_move_to(cr, 19.4, 27);
            cairo_curve_to(cr, 19.6, 17, 25, 13, 32, 13);
            cairo_curve_to(cr, 39, 13, 44.4, 17, 44.6, 27);
            // Unlike the other hairlines, this edge stays almost level, at about y 26 in the
            // middle, giving a straight fringe that hides much of the brows.
            cairo_curve_to(cr, 40, 25.6, 24, 25.6, 19.4, 27);
            cairo_close_path(cr);
            Fill(cr, p.hair);
            cairo_move_to(cr, 23, 17.5);
            cairo_curve_to(cr, 28, 14.8, 36, 14.8, 41, 17.5);
            Stroke(cr, shine, 1.0, kPortraitPen);
            break;
        // The braces are required: pts is initialised inside the case, and C++ does not allow a
        // jump to a later case label to skip that while the variable is still in scope.
        case Hair::Spiky: {
            const double pts[][2] = {{17.5, 31}, {15, 20},   {21, 21.5}, {19, 10},  {26, 15.5},
                                     {28.5, 4},  {33.5, 14}, {39, 5},    {40, 16},  {47, 11},
                                     {45, 21},   {50, 23},   {46, 26},   {46.5, 31}};
            cairo_move_to(cr, pts[0][0], pts[0][1]);
            for (const auto& pt : pts)
                cairo_line_to(cr, pt[0], pt[1]);
            // Returns along the hairline from the last point, (46.5, 31), to the first, (17.5,
            // 31), which closes the shape under the spikes.
            cairo_curve_to(cr, 44, 24, 38, 20.5, 32, 20.5);
            cairo_curve_to(cr, 26, 20.5, 20.5, 24, 17.5, 31);
            cairo_close_path(cr);
            SetLinearGradient(cr, 0, 4, 0, 30, {{0, Lighten(p.hair, 0.3)}, {1, Darken(p.hair, 0.1)}});
            cairo_fill(cr);
            break;
        }
        case Hair::Bald:
            for (double x : {18.5, 45.5}) {
                cairo_new_path(cr);
                for (int i = 0; i < 4; ++i) {
                    cairo_new_sub_path(cr);
                    // Stacks four puffs down each side, 3.2 apart, from y 24 to 33.6. The odd ones
                    // move one unit outwards, so the left column alternates between x 18.5 and
                    // 17.5 and the right between 45.5 and 46.5.
                    cairo_arc(cr, x + (x < 32 ? -1 : 1) * (i % 2), 24 + i * 3.2, 2.8, 0, 2 * M_PI);
                }
                Fill(cr, p.hair);
            }
            cairo_new_path(cr);
            // A pale patch of shine on the bare scalp.
            Ellipse(cr, 29, 19.5, 5, 2.2);
            Fill(cr, Rgb{1, 1, 1, 0.35});
            break;
    }
    // Comes after the switch so the clip lies on top of whichever hair was drawn. Filling with
    // preserve keeps the path for the outline that follows.
    if (p.starClip) {
        cairo_new_path(cr);
        StarPath(cr, 41.5, 18.5, 3.8, 3.8 * 0.45);
        SetColour(cr, Hex(0xFFD54A));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xB8860B), 0.6, kPortraitPen);
    }
}

// Draws the face from the skin up, and the order counts: freckles go over the cheeks, the mouth
// over the beard, the moustache over the mouth and the glasses over the eyes. The happy flag
// changes the brows, eyes, cheek strength and mouth.
void Features(cairo_t* cr, const Person& p, bool happy) {
    const Rgb ink = Hex(0x2A1A14);
    // Brows are normally a darker shade of the hair. That fails for a scarf, whose colour is
    // stored as hair, and for the bald style's pale side tufts, so both use fixed colours.
    const Rgb brow = p.hair_style == Hair::Bald
                         ? Hex(0xD8D4CC)
                         : (p.hair_style == Hair::Hijab ? Hex(0x3A2418) : Darken(p.hair, 0.25));
    // Subtracted from y because y grows downwards, so a smile raises the brows by one unit, for
    // example from 27.2 to 26.2.
    const double browLift = happy ? 1.0 : 0.0;
    // Brows.
    cairo_new_path(cr);
    cairo_move_to(cr, 22.5, 27.2 - browLift);
    cairo_curve_to(cr, 24, 25.6 - browLift, 27, 25.4 - browLift, 29, 26.4 - browLift);
    cairo_move_to(cr, 35, 26.4 - browLift);
    cairo_curve_to(cr, 37, 25.4 - browLift, 40, 25.6 - browLift, 41.5, 27.2 - browLift);
    Stroke(cr, brow, p.hair_style == Hair::Bald ? 2.0 : 1.3, kPortraitPen);

    for (double x : {26.0, 38.0}) {
        if (happy) {
            // Smiling eyes: closed arcs.
            cairo_new_path(cr);
            cairo_move_to(cr, x - 3, 32.2);
            cairo_curve_to(cr, x - 1.6, 29.6, x + 1.6, 29.6, x + 3, 32.2);
            Stroke(cr, ink, 1.5, kPortraitPen);
            // Skips the open eye below, lashes included, so lashes show only on the calm face.
            continue;
        }
        cairo_new_path(cr);
        Ellipse(cr, x, 31.5, 3.0, 2.3);
        Fill(cr, Hex(0xFFFFFF));
        // Iris and pupil are shifted by 0.3 the same way in both eyes, and the glint is on the
        // same side in each, so the eyes look in one direction under one light.
        Dot(cr, x + 0.3, 31.6, 1.85, p.iris);
        Dot(cr, x + 0.3, 31.6, 0.95, Hex(0x111111));
        Dot(cr, x + 0.9, 30.9, 0.55, Hex(0xFFFFFF));
        cairo_new_path(cr);
        cairo_move_to(cr, x - 3.2, 31.2);
        cairo_curve_to(cr, x - 1.8, 28.8, x + 1.8, 28.8, x + 3.2, 31.2);
        Stroke(cr, ink, p.lashes ? 1.3 : 0.9, kPortraitPen);
        if (p.lashes) {
            cairo_new_path(cr);
            // Points the lash away from the nose: the left eye's runs from x 22.9 to 21.8, the
            // right eye's from 41.1 to 42.2.
            const double side = x < 32 ? -1 : 1;
            cairo_move_to(cr, x + side * 3.1, 31.0);
            cairo_line_to(cr, x + side * 4.2, 30.0);
            Stroke(cr, ink, 0.9, kPortraitPen);
        }
    }
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, 32.6, 33);
    cairo_curve_to(cr, 33.6, 35.8, 33.6, 37.2, 31.4, 37.6);
    Stroke(cr, Darken(p.skin, 0.3), 0.9, kPortraitPen);
    if (p.hair_style == Hair::Bald) {
        Dot(cr, 32.3, 36.4, 2.3, Mix(p.skin, Hex(0xE86A6A), 0.45));
    }
    // Cheeks.
    for (double x : {23.5, 40.5}) {
        cairo_new_path(cr);
        Ellipse(cr, x, 37.2, 3.0, 1.8);
        // The blush has one colour for everyone; only its opacity changes, from 0.28 when calm to
        // 0.5 when happy.
        Fill(cr, Rgb{0.95, 0.45, 0.5, happy ? 0.5 : 0.28});
    }
    if (p.freckles) {
        const double f[][2] = {{24, 35},   {26, 36.2},   {22.6, 36.6}, {25.2, 37.8}, {38, 35},
                               {40, 36.2}, {41.4, 36.6}, {38.8, 37.8}, {30.5, 34.6}, {33.5, 34.6}};
        for (const auto& d : f) {
            Dot(cr, d[0], d[1], 0.5, Hex(0xB5652F, 0.8));
        }
    }
    if (p.beard) {
        cairo_new_path(cr);
        // The outer edge drops to y 48.8, just past the chin at 47, so no skin shows below it. The
        // inner edge passes under the nose, which means the beard covers the mouth area and the
        // mouth must be drawn afterwards.
        cairo_move_to(cr, 19.4, 31);
        cairo_curve_to(cr, 19.4, 41.5, 24, 48.8, 32, 48.8);
        cairo_curve_to(cr, 40, 48.8, 44.6, 41.5, 44.6, 31);
        cairo_line_to(cr, 43.2, 31);
        cairo_curve_to(cr, 42.8, 37, 40, 39.5, 36.5, 39.2);
        cairo_curve_to(cr, 34, 38.2, 30, 38.2, 27.5, 39.2);
        cairo_curve_to(cr, 24, 39.5, 21.2, 37, 20.8, 31);
        cairo_close_path(cr);
        Fill(cr, p.hair);
    }
    // Mouth.
    cairo_new_path(cr);
    if (happy) {
        cairo_move_to(cr, 26.5, 40.2);
        cairo_curve_to(cr, 29, 46.8, 35, 46.8, 37.5, 40.2);
        cairo_curve_to(cr, 34, 41.2, 30, 41.2, 26.5, 40.2);
        cairo_close_path(cr);
        SetColour(cr, Hex(0x7A1F2B));
        cairo_fill_preserve(cr);
        // The mouth's outline becomes a clip so that teeth and tongue cannot spill over the lips.
        // The tongue reaches y 47.3 but the mouth ends near 45.2, so its lower part is cut off.
        // Without the matching restore, the moustache, glasses and front hair would be clipped to
        // the mouth as well.
        cairo_save(cr);
        cairo_clip(cr);
        cairo_rectangle(cr, 25, 39, 14, 3.0);
        Fill(cr, Hex(0xFFFFFF));
        cairo_new_path(cr);
        Ellipse(cr, 32, 45.5, 3.5, 1.8);
        Fill(cr, Hex(0xE46B7A));
        cairo_restore(cr);
    } else {
        cairo_move_to(cr, 28, 41);
        cairo_curve_to(cr, 30, 43, 34, 43, 36, 41);
        Stroke(cr, p.lips, 1.4, kPortraitPen);
    }
    if (p.moustache) {
        cairo_new_path(cr);
        cairo_move_to(cr, 32, 38.3);
        cairo_curve_to(cr, 29, 36.2, 23.5, 36.8, 21.5, 40.8);
        cairo_curve_to(cr, 25, 39.6, 28, 41.2, 32, 40.0);
        cairo_curve_to(cr, 36, 41.2, 39, 39.6, 42.5, 40.8);
        cairo_curve_to(cr, 40.5, 36.8, 35, 36.2, 32, 38.3);
        cairo_close_path(cr);
        // A fixed off-white, not the hair colour, with a darker outline to set it off from the
        // skin.
        SetColour(cr, Hex(0xF6F4EF));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xB9B3A8), 0.6, kPortraitPen);
    }
    if (p.glasses) {
        cairo_new_path(cr);
        cairo_arc(cr, 26, 31.5, 4.8, 0, 2 * M_PI);
        // Without this, cairo would draw a line from the end of the first lens at (30.8, 31.5) to
        // the start of the second at (42.8, 31.5), straight across the right eye.
        cairo_new_sub_path(cr);
        cairo_arc(cr, 38, 31.5, 4.8, 0, 2 * M_PI);
        cairo_move_to(cr, 30.6, 30.8);
        cairo_curve_to(cr, 31.5, 29.8, 32.5, 29.8, 33.4, 30.8);
        cairo_move_to(cr, 21.3, 30.5);
        cairo_line_to(cr, 19.3, 29.5);
        cairo_move_to(cr, 42.7, 30.5);
        cairo_line_to(cr, 44.7, 29.5);
        Stroke(cr, Hex(0x5A2E1A), 1.4, kPortraitPen);
    }
}

// Layers are painted from back to front, each covering part of the one before. Changing the order
// would, for instance, put long hair over the shoulders or the neck over the chin.
void DrawPerson(cairo_t* cr, const Person& p, bool happy) {
    Background(cr, p);
    BackHair(cr, p);
    Body(cr, p);
    Head(cr, p);
    Features(cr, p, happy);
    FrontHair(cr, p);
}

void DrawUnknown(cairo_t* cr, bool happy) {
    SetRadialGradient(cr, 32, 26, 4, 46, {{0, Hex(0xB8BEC6)}, {1, Hex(0x7C848E)}});
    cairo_paint(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 6, 64);
    cairo_curve_to(cr, 7, 54, 15, 49, 32, 49);
    cairo_curve_to(cr, 49, 49, 57, 54, 58, 64);
    cairo_close_path(cr);
    Fill(cr, Hex(0x5C636C));
    // Head and shoulders share one flat colour, so they merge into a single silhouette with no
    // features.
    cairo_new_path(cr);
    Ellipse(cr, 32, 29, 13, 15);
    Fill(cr, Hex(0x5C636C));
    SetFont(cr, Font::Sans, true, 24);
    FillCentredText(cr, "?", 32, 29, Hex(0xE8ECF0));
    // The smile is the only difference between the two moods; the calm version shows just the
    // question mark.
    if (happy) {
        cairo_new_path(cr);
        cairo_move_to(cr, 27, 39.5);
        cairo_curve_to(cr, 29.5, 42, 34.5, 42, 37, 39.5);
        Stroke(cr, Hex(0xE8ECF0), 1.4, kPortraitPen);
    }
}

// The table is built on the first call and lives until the program ends, so references to it stay
// valid. Each row gives the name, seven colours in field order, the style and then the flags up to
// the last one needed; Amber's row stops after glasses and freckles.
const std::vector<Person>& People() {
    static const std::vector<Person> people = {
        {"Cleo", Hex(0x7FD3C8), Hex(0x2E8077), Hex(0x7B4A2E), Hex(0x2A1B14), Hex(0x3B2314), Hex(0x8E3B3B),
         Hex(0xE0A526), Hair::Afro, true, false, false, false, false, false, false, false, true},
        {"Rasha", Hex(0xFFD9B5), Hex(0xE08E64), Hex(0xD9A77C), Hex(0x6E4C9A), Hex(0x4A2E1A), Hex(0xC0506A),
         Hex(0x4B2F6E), Hair::Hijab, false, false, false, false, false, false, false, false, true},
        {"Nicole", Hex(0xFFC3D8), Hex(0xD9628F), Hex(0xF6D2B8), Hex(0xE6BE5E), Hex(0x3C78C8), Hex(0xD0576E),
         Hex(0xF4F4F8), Hair::Long, false, false, false, false, false, false, false, false, true},
        {"Amber", Hex(0xFFE08A), Hex(0xE8A030), Hex(0xF3C7A5), Hex(0xC8562A), Hex(0x3E8E4E), Hex(0xC85A5A),
         Hex(0x3C9A5F), Hair::Ponytail, false, true, true},
        {"Wes", Hex(0xA6CFF2), Hex(0x3F7FC0), Hex(0xC68B5E), Hex(0x3B2A1E), Hex(0x4A2E1A), Hex(0x8E4A3A),
         Hex(0x3E5C8A), Hair::Quiff, false, false, false, true},
        {"Starla", Hex(0x4A4F9E), Hex(0x161A42), Hex(0xE8B894), Hex(0x9A55DA), Hex(0x5A4AA0), Hex(0xC04A78),
         Hex(0xD6408A), Hair::Bob, false, false, false, false, false, true, false, false, true, true},
        {"Sparky", Hex(0xB6F0A0), Hex(0x3AAE5C), Hex(0xE2A97E), Hex(0xF2A81D), Hex(0x3E2A1A), Hex(0xB4524A),
         Hex(0xE04848), Hair::Spiky, false, false, true, false, false, false, false, true},
        {"Chuckles", Hex(0xFFC29A), Hex(0xE0643A), Hex(0xF2C29C), Hex(0xEDEBE6), Hex(0x3A5A8A), Hex(0xB4524A),
         Hex(0x7A5234), Hair::Bald, false, false, false, false, true, false, true},
        // The Champion, beyond the roster: gold on deep navy, glasses and a bow tie.
        {"Champion", Hex(0xF2D27A), Hex(0x1E2A5A), Hex(0xD8A27E), Hex(0x2B2B33), Hex(0x2F5E8E), Hex(0xA8505A),
         Hex(0x23304F), Hair::Quiff, false, true, false, false, false, false, true, false, false, true},
    };
    return people;
}

}  // namespace

// Works in the 64-unit grid and leaves scaling and placement to the caller. The name must match
// exactly, including case; anything else, an empty name included, gets the stranger's face instead
// of an error.
void DrawPortrait(cairo_t* cr, std::string_view name, bool happy) {
    for (const Person& p : People()) {
        if (p.name == name) {
            DrawPerson(cr, p, happy);
            return;
        }
    }
    DrawUnknown(cr, happy);
}

// Writes a calm and a happy picture for every row of People(), so a new row gets its files without
// changes here. The happy ones have the same file name in a subfolder.
void MakeFaces(PictureWriter& out) {
    for (const Person& p : People()) {
        for (bool happy : {false, true}) {
            // Each picture gets a fresh canvas, so no scale, clip or path carries over from the
            // one before.
            Canvas canvas(kFaceSize, kFaceSize);
            cairo_t* cr = canvas.Cr();
            // Maps the 64-unit grid onto the canvas. Dividing by 64.0 keeps the fraction when the
            // size is not a multiple of 64; a size of 96 would give 1.5.
            cairo_scale(cr, kFaceSize / 64.0, kFaceSize / 64.0);
            DrawPerson(cr, p, happy);
            // The std::string is needed because the folder and the name are both plain character
            // pointers, which cannot be joined with +.
            out.Save(canvas, std::string(happy ? "Faces/Happy/" : "Faces/") + p.name + ".png");
        }
    }
    for (bool happy : {false, true}) {
        Canvas canvas(kFaceSize, kFaceSize);
        DrawUnknown(canvas.Cr(), happy);
        out.Save(canvas, happy ? "Faces/Happy/Unknown.png" : "Faces/Unknown.png");
    }
}

}  // namespace assetgen

// Court figures for the card faces. One half-figure is drawn in a 40 x 40 unit box whose
// bottom edge is the middle of the card; the panel shows it twice, the second turned half
// round, as printed cards do.
#include "court.h"

#include <cmath>

namespace assetgen {

namespace {

// Paints one half-figure in layers, back to front, and shows it twice to make a double-ended court
// card. DrawCourtPanel sets up the clip and the scale for each half and calls DrawHalf, which
// wraps the context, colours and look in a Painter and passes it through body, head, headwear and
// held item. Later layers hide the rough ends of earlier ones, so the order of those calls is part
// of the drawing. The helpers work in the figure's own units, and the panel's scale turns these
// into card coordinates.
const Rgb kSkin = Hex(0xF6D5B0);
const Rgb kSkinShade = Hex(0xE9B98F);
const Rgb kSteel = Hex(0xDCE2EA);
const Rgb kWhite = Hex(0xFFFFFF);

// Bundles what the drawing helpers share. It keeps a reference to the colours and does not own the
// context, so it must not outlive the DrawHalf call that makes it.
struct Painter {
    cairo_t* cr;
    const CourtColours& c;
    bool ornate;

    // Fills the current path; the traditional look also inks its outline.
    void Fill(Rgb colour, double outline = 0.55) const {
        // The fill has to preserve the path, or nothing would be left for the outline to follow.
        // Widths are in figure units and grow with the card; an outline of 0 turns the ink off
        // even in the traditional look.
        if (ornate && outline > 0) {
            SetColour(cr, colour);
            cairo_fill_preserve(cr);
            Stroke(cr, c.ink, outline, Pen::Sharp);
        } else {
            // The qualifier is needed because the member Fill hides the free function of the same
            // name inside this struct.
            assetgen::Fill(cr, colour);
        }
    }
    void Line(double x0, double y0, double x1, double y1, double width, Rgb colour) const {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        Stroke(cr, colour, width, Pen::Sharp);
    }
    // Gilds the crown outlined in the current path, its metal shaded across from x0 to x1.
    void Gild(double x0, double x1) const {
        // The bright stop sits left of centre: for the King's crown, from 14 to 26, it falls at 14
        // + 0.45 * 12 = 19.4. Points slightly outside that range take the end colours, since cairo
        // extends a gradient's edge stops.
        SetLinearGradient(
            cr, x0, 0, x1, 0,
            {{0, Darken(c.trim, 0.15)}, {0.45, Lighten(c.trim, 0.35)}, {1, Darken(c.trim, 0.2)}});
        cairo_fill_preserve(cr);
        // Unlike Fill, this outlines the crown in both looks; the flat one uses a darker shade of
        // the metal instead of ink.
        Stroke(cr, ornate ? c.ink : Darken(c.trim, 0.45), 0.5, Pen::Sharp);
    }
};

// Runs down to y = 47, past the 40-unit box, because the slanted split lets one side of a half
// reach lower. The slant is h * 0.05 where h / 2 is 40 units, so it is 4 units and the left edge
// is cut at 44. A shorter robe would leave a gap there.
void RobePath(cairo_t* cr) {
    cairo_move_to(cr, 6.2, 47);
    cairo_line_to(cr, 6.8, 31);
    cairo_curve_to(cr, 6.8, 28.2, 8.4, 26.6, 11, 25.8);
    cairo_line_to(cr, 17, 23.6);
    cairo_line_to(cr, 23, 23.6);
    cairo_line_to(cr, 29, 25.8);
    cairo_curve_to(cr, 31.6, 26.6, 33.2, 28.2, 33.2, 31);
    cairo_line_to(cr, 33.8, 47);
    cairo_close_path(cr);
}

void FrontPath(cairo_t* cr) {
    PolygonPath(cr, {{16.4, 24}, {23.6, 24}, {25.2, 47}, {14.8, 47}});
}

void DrawBody(const Painter& p, CourtRole role) {
    cairo_t* cr = p.cr;
    RobePath(cr);
    p.Fill(p.c.robe);
    // Shading down the robe's sides gives it volume without outlines.
    cairo_save(cr);
    // The outline is built again to serve as a clip, which confines the cairo_paint below to the
    // robe. A clip can only be narrowed, so the save and restore around it are what lift it again.
    RobePath(cr);
    cairo_clip(cr);
    // The middle stops are fully transparent, so the robe keeps its plain colour from 6 + 0.3 * 28
    // = 14.4 to 6 + 0.7 * 28 = 25.6 and darkens towards both sides.
    SetLinearGradient(
        cr, 6, 0, 34, 0,
        {{0, Rgb{0, 0, 0, 0.22}}, {0.3, Rgb{0, 0, 0, 0}}, {0.7, Rgb{0, 0, 0, 0}}, {1, Rgb{0, 0, 0, 0.25}}});
    cairo_paint(cr);
    cairo_restore(cr);

    // The front panel: lozenges on the traditional cards, gold buttons on the modern ones.
    FrontPath(cr);
    p.Fill(p.c.inner);
    cairo_save(cr);
    FrontPath(cr);
    cairo_clip(cr);
    if (p.ornate) {
        for (int row = 0; row < 7; ++row) {
            for (int col = -1; col < 3; ++col) {
                // Odd rows shift by half a column to make a diamond lattice: row 0 has centres at
                // 13.2, 16.6, 20.0 and 23.4, row 1 at 14.9, 18.3, 21.7 and 25.1. Starting at
                // column -1 carries the pattern past the panel's left edge, where the clip trims
                // it.
                const double x = 16.6 + col * 3.4 + (row % 2) * 1.7;
                const double y = 26.5 + row * 3.0;
                PolygonPath(cr, {{x, y - 1.15}, {x + 0.85, y}, {x, y + 1.15}, {x - 0.85, y}});
            }
        }
        Fill(cr, p.c.trim);
    } else {
        for (double y : {29.0, 33.0, 37.0})
            Dot(cr, 20, y, 0.75, p.c.trim);
    }
    cairo_restore(cr);
    // The trim follows the two slanting edges of FrontPath, so the coordinates must change
    // together. It comes after the restore because the clip would cut away the outer half of the
    // line.
    p.Line(16.4, 24, 14.8, 47, 1.4, p.c.trim);
    p.Line(23.6, 24, 25.2, 47, 1.4, p.c.trim);

    // The flat look has no ink outline, so the sleeve is a darker robe colour to stand out against
    // the robe behind it.
    const Rgb sleeve = p.ornate ? Lighten(p.c.inner, 0.12) : Darken(p.c.robe, 0.22);
    // The free arm rests across the chest.
    cairo_move_to(cr, 7.0, 30.5);
    cairo_curve_to(cr, 6.4, 35.5, 8.0, 38.2, 11.5, 37.6);
    cairo_line_to(cr, 17.2, 35.2);
    cairo_line_to(cr, 16.4, 32.0);
    cairo_line_to(cr, 11.8, 33.4);
    cairo_curve_to(cr, 11.0, 31.5, 11.0, 29.0, 11.4, 27.4);
    cairo_close_path(cr);
    p.Fill(sleeve);
    p.Line(15.6, 32.2, 16.4, 35.4, 1.1, p.c.trim);
    // The hand is painted after the sleeve and cuff so that it covers their ends.
    Ellipse(cr, 18.0, 33.6, 1.7, 1.55);
    p.Fill(kSkin, 0.4);
    // The other sleeve reaches to the hand holding the sceptre, sword or flower.
    cairo_move_to(cr, 28.4, 25.8);
    cairo_curve_to(cr, 32.4, 26.4, 34.0, 28.4, 33.6, 31.2);
    cairo_line_to(cr, 30.6, 31.6);
    cairo_curve_to(cr, 30.0, 29.4, 29.2, 27.6, 28.4, 25.8);
    cairo_close_path(cr);
    p.Fill(sleeve);

    // Collars: an ermine cape for the King, lace for the Queen, a plain band for the Jack.
    switch (role) {
        case CourtRole::King: {
            cairo_move_to(cr, 7.6, 29.0);
            cairo_curve_to(cr, 11.5, 24.0, 28.5, 24.0, 32.4, 29.0);
            cairo_line_to(cr, 31.6, 31.4);
            cairo_curve_to(cr, 27.0, 27.8, 13.0, 27.8, 8.4, 31.4);
            cairo_close_path(cr);
            p.Fill(kWhite, 0.45);
            for (double x : {10.0, 14.0, 18.0, 22.0, 26.0, 30.0}) {
                // Bends the row of ermine spots along the cape: at x = 10 the cosine is about 0.26
                // and y about 27.7, while at x = 18 it is about 0.97 and y about 26.7, so the
                // spots rise towards the middle.
                const double y = 28.0 - 1.3 * std::cos((x - 20) / 12.0 * M_PI / 2);
                PolygonPath(cr, {{x, y - 0.8}, {x + 0.45, y + 0.6}, {x - 0.45, y + 0.6}});
                Fill(cr, Hex(0x202020));
            }
            break;
        }
        case CourtRole::Queen: {
            for (int i = 0; i <= 8; ++i) {
                // Spreads nine circles along a shallow arc from 0.08 to 0.92 of a half turn. The
                // first is centred near (14.0, 24.9) and the middle one at (20, 26.5), close
                // enough to overlap into a scalloped edge.
                const double a = M_PI * (0.08 + 0.84 * i / 8.0);
                const double x = 20 - 6.2 * std::cos(a);
                const double y = 24.3 + 2.2 * std::sin(a);
                // Without a new sub-path, cairo_arc would draw a joining line from the end of the
                // previous circle to the start of this one.
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, 1.35, 0, 2 * M_PI);
            }
            p.Fill(kWhite, 0.4);
            for (int i = 0; i < 5; ++i)
                Dot(cr, 17.6 + i * 1.2, 27.4 + 0.5 * std::sin(i * M_PI / 4), 0.5, p.c.trim);
            break;
        }
        case CourtRole::Jack: {
            cairo_move_to(cr, 12.5, 26.0);
            cairo_curve_to(cr, 16, 23.8, 24, 23.8, 27.5, 26.0);
            Stroke(cr, p.c.trim, 2.0, Pen::Sharp);
            break;
        }
    }
}

// Works from back to front: the Queen's long hair, neck, face, then the Jack's hair or the King's
// beard, and the features on top. It runs after DrawBody, so the neck overlaps the robe's neckline
// at y = 23.6.
void DrawHead(const Painter& p, CourtRole role) {
    cairo_t* cr = p.cr;
    // Long hair behind the Queen's face.
    if (role == CourtRole::Queen) {
        cairo_move_to(cr, 14.6, 12);
        cairo_curve_to(cr, 13, 17, 12.5, 22, 13.2, 25.5);
        cairo_line_to(cr, 26.8, 25.5);
        cairo_curve_to(cr, 27.5, 22, 27, 17, 25.4, 12);
        cairo_close_path(cr);
        p.Fill(p.c.hair);
    }
    // Neck.
    cairo_rectangle(cr, 18.2, 20, 3.6, 4.6);
    p.Fill(kSkinShade, 0.4);
    // Face.
    Ellipse(cr, 20, 16.2, 4.7, 5.7);
    p.Fill(kSkin);

    if (role == CourtRole::Jack) {
        // A page-boy bob framing the face.
        cairo_move_to(cr, 14.6, 19.5);
        cairo_curve_to(cr, 14.0, 15, 15, 10.5, 20, 10.3);
        cairo_curve_to(cr, 25, 10.5, 26, 15, 25.4, 19.5);
        cairo_line_to(cr, 24.2, 19.5);
        cairo_curve_to(cr, 24.4, 16, 23.5, 13.6, 20, 13.2);
        cairo_curve_to(cr, 16.5, 13.6, 15.6, 16, 15.8, 19.5);
        cairo_close_path(cr);
        p.Fill(p.c.hair);
    }
    if (role == CourtRole::King) {
        // Full beard and moustache.
        cairo_move_to(cr, 15.3, 16.5);
        cairo_curve_to(cr, 15.3, 21, 17, 24.5, 20, 26.2);
        cairo_curve_to(cr, 23, 24.5, 24.7, 21, 24.7, 16.5);
        cairo_curve_to(cr, 23.5, 18.8, 22, 19.2, 20, 19.2);
        cairo_curve_to(cr, 18, 19.2, 16.5, 18.8, 15.3, 16.5);
        cairo_close_path(cr);
        p.Fill(p.c.hair);
        // The moustache lies on the beard, so it needs a darker shade of the same hair colour to
        // show.
        cairo_move_to(cr, 17, 19.3);
        cairo_curve_to(cr, 18.5, 18.0, 21.5, 18.0, 23, 19.3);
        cairo_curve_to(cr, 21.5, 19.0, 18.5, 19.0, 17, 19.3);
        Stroke(cr, Darken(p.c.hair, 0.3), 0.8, Pen::Sharp);
    } else {
        // Lips.
        Ellipse(cr, 20, 19.6, 1.15, 0.5);
        Fill(cr, Hex(0xC8505A));
        // Rosy cheeks.
        Dot(cr, 17.3, 18.1, 1.0, Hex(0xF08A8A, 0.45));
        Dot(cr, 22.7, 18.1, 1.0, Hex(0xF08A8A, 0.45));
    }
    // Eyes, brows and nose.
    Ellipse(cr, 18.2, 15.6, 0.62, 0.75);
    Ellipse(cr, 21.8, 15.6, 0.62, 0.75);
    Fill(cr, p.c.ink);
    // Both brows and the nose are gathered into one path, with a move_to lifting the pen between
    // them, and share a single stroke.
    cairo_move_to(cr, 17.1, 14.2);
    cairo_line_to(cr, 19.1, 13.9);
    cairo_move_to(cr, 20.9, 13.9);
    cairo_line_to(cr, 22.9, 14.2);
    cairo_move_to(cr, 20.1, 15.8);
    cairo_curve_to(cr, 20.2, 16.8, 20.7, 17.6, 19.8, 17.8);
    Stroke(cr, Darken(kSkinShade, 0.35), 0.45, Pen::Sharp);
    // Face outline for the traditional look.
    if (p.ornate) {
        // Inks the same ellipse a second time because the Jack's bob and the King's beard have
        // painted over parts of the outline that came with the face fill.
        Ellipse(cr, 20, 16.2, 4.7, 5.7);
        Stroke(cr, p.c.ink, 0.45, Pen::Sharp);
    }
}

// Runs after DrawHead so that crown and cap sit over the hair and the top of the face, which
// reaches up to y = 10.5.
void DrawHeadwear(const Painter& p, CourtRole role) {
    cairo_t* cr = p.cr;
    switch (role) {
        case CourtRole::King: {
            PolygonPath(
                cr,
                {{14.2, 11.2}, {13.8, 3.6}, {16.9, 7.0}, {20, 2.0}, {23.1, 7.0}, {26.2, 3.6}, {25.8, 11.2}});
            p.Gild(14, 26);
            // The band spans y = 9.2 to 11.6 and hides the crown's lower edge at 11.2; the jewels
            // at y = 10.4 lie on its centre line.
            cairo_rectangle(cr, 14.0, 9.2, 12.0, 2.4);
            p.Fill(Darken(p.c.trim, 0.12), 0.45);
            // The pearls sit on the three tall points of the crown outline, so their x values must
            // follow it. The comparison with 20.0 is exact because x comes straight from the list.
            for (double x : {13.8, 20.0, 26.2})
                Dot(cr, x, x == 20.0 ? 1.9 : 3.5, 0.95, p.c.trim);
            Dot(cr, 20, 10.4, 0.95, Hex(0xD0202E));
            Dot(cr, 16.4, 10.4, 0.6, Hex(0x2050C0));
            Dot(cr, 23.6, 10.4, 0.6, Hex(0x2050C0));
            break;
        }
        case CourtRole::Queen: {
            // Hair parted over the brow, then a small arched crown.
            cairo_move_to(cr, 15.2, 14.5);
            cairo_curve_to(cr, 15.2, 11.2, 17.5, 10.2, 20, 10.2);
            cairo_curve_to(cr, 22.5, 10.2, 24.8, 11.2, 24.8, 14.5);
            cairo_curve_to(cr, 23, 12.6, 21, 12.4, 20, 13.2);
            cairo_curve_to(cr, 19, 12.4, 17, 12.6, 15.2, 14.5);
            cairo_close_path(cr);
            p.Fill(p.c.hair);
            cairo_move_to(cr, 15.6, 10.6);
            cairo_curve_to(cr, 15.6, 7.5, 17.0, 5.8, 17.8, 7.6);
            cairo_curve_to(cr, 18.4, 5.5, 19.2, 4.6, 20, 3.8);
            cairo_curve_to(cr, 20.8, 4.6, 21.6, 5.5, 22.2, 7.6);
            cairo_curve_to(cr, 23.0, 5.8, 24.4, 7.5, 24.4, 10.6);
            cairo_close_path(cr);
            p.Gild(15, 25);
            Dot(cr, 20, 3.3, 0.9, p.c.trim);
            Dot(cr, 20, 8.6, 0.85, Hex(0x2A6FD0));
            break;
        }
        case CourtRole::Jack: {
            // A soft cap with a feather sweeping back.
            cairo_move_to(cr, 27.5, 9.6);
            cairo_curve_to(cr, 31, 6.5, 34, 3.0, 36.5, 0.8);
            cairo_curve_to(cr, 35.5, 4.8, 32.5, 8.5, 28.0, 11.0);
            cairo_close_path(cr);
            p.Fill(Lighten(p.c.inner, 0.15));
            Ellipse(cr, 20.6, 9.2, 7.6, 3.4);
            p.Fill(p.c.robe);
            cairo_move_to(cr, 13.4, 11.2);
            cairo_curve_to(cr, 16, 12.4, 24, 12.4, 26.6, 11.2);
            Stroke(cr, p.c.trim, 1.6, Pen::Sharp);
            Dot(cr, 25.8, 9.4, 0.8, p.c.trim);
            break;
        }
    }
}

void DrawItem(const Painter& p, CourtRole role) {
    cairo_t* cr = p.cr;
    switch (role) {
        case CourtRole::King: {
            PolygonPath(cr, {{30.9, 26}, {30.9, 3.5}, {32, 1.0}, {33.1, 3.5}, {33.1, 26}});
            // This grey edge is stroked before the steel fill, which covers its inner half. The
            // outer half remains and separates the blade from the panel even in the flat look,
            // where Fill adds no outline.
            SetColour(cr, Hex(0x8A94A3));
            cairo_set_line_width(cr, 0.5);
            cairo_stroke_preserve(cr);
            p.Fill(kSteel, 0.4);
            p.Line(32, 4, 32, 25.5, 0.4, Hex(0x9AA3B0));
            cairo_rectangle(cr, 28.6, 26, 6.8, 1.6);
            p.Fill(p.c.trim, 0.4);
            cairo_rectangle(cr, 31.3, 27.6, 1.4, 4.0);
            p.Fill(Hex(0x6B4423), 0.35);
            Dot(cr, 32, 32.2, 0.95, p.c.trim);
            break;
        }
        case CourtRole::Queen: {
            cairo_move_to(cr, 31.5, 33);
            cairo_curve_to(cr, 33.5, 26, 30.5, 19, 32, 12.5);
            Stroke(cr, Hex(0x2E7D32), 0.8, Pen::Sharp);
            cairo_move_to(cr, 32.2, 22);
            cairo_curve_to(cr, 34.5, 20.5, 35.5, 21.5, 36, 19.5);
            cairo_curve_to(cr, 34, 19.5, 33, 20, 32.2, 22);
            Fill(cr, Hex(0x388E3C));
            for (int i = 0; i < 5; ++i) {
                // Starts at minus a quarter turn, which points up because y grows downwards, and
                // steps by 72 degrees. The first petal is therefore centred at (32, 9.8), and the
                // dot added later closes the small gap in the middle.
                const double a = -M_PI / 2 + i * 2 * M_PI / 5;
                cairo_new_sub_path(cr);
                cairo_arc(cr, 32 + 1.7 * std::cos(a), 11.5 + 1.7 * std::sin(a), 1.45, 0, 2 * M_PI);
            }
            p.Fill(Hex(0xE53950), 0.35);
            Dot(cr, 32, 11.5, 0.9, p.c.trim);
            break;
        }
        case CourtRole::Jack: {
            p.Line(32.2, 36, 32.2, 4.5, 1.2, Hex(0x7A4E26));
            PolygonPath(cr, {{32.2, 1.0}, {33.4, 4.8}, {31.0, 4.8}});
            p.Fill(kSteel, 0.35);
            cairo_move_to(cr, 32.8, 5.2);
            cairo_curve_to(cr, 35.5, 4.6, 37.2, 6.0, 37.4, 8.8);
            cairo_curve_to(cr, 36.0, 10.2, 34.2, 10.4, 32.8, 9.8);
            cairo_close_path(cr);
            p.Fill(kSteel, 0.35);
            break;
        }
    }
    // The hand that holds it.
    Ellipse(cr, 32.1, 30.6, 1.8, 1.6);
    p.Fill(kSkin, 0.4);
}

void DrawHalf(cairo_t* cr, CourtRole role, Suit suit, const CourtColours& colours, bool ornate) {
    const Painter p{cr, colours, ornate};
    DrawBody(p, role);
    DrawHead(p, role);
    DrawHeadwear(p, role);
    DrawItem(p, role);
    // The suit beside the head, as printed cards show it.
    cairo_new_path(cr);
    SuitPath(cr, suit, 6.2, 7.0, 8.0);
    Fill(cr, colours.suit);
}

}  // namespace

// Both w and h must be non-zero, because cairo puts the context into an error state when asked to
// scale by zero. The outer save and restore keep the colours and line settings used here from
// reaching the caller.
void DrawCourtPanel(cairo_t* cr, double x, double y, double w, double h, CourtRole role, Suit suit,
                    const CourtColours& colours, bool ornate) {
    const double cx = x + w / 2;
    const double cy = y + h / 2;
    const double slant = ornate ? h * 0.05 : 0;

    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    Fill(cr, colours.panel);

    for (int half = 0; half < 2; ++half) {
        cairo_save(cr);
        if (half == 1) {
            // Turns the second half about the panel's centre. cairo applies the most recent
            // transform to a point first, so this reads as moving the centre to the origin,
            // turning, and moving back. It must precede the clip, which has to turn as well.
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, M_PI);
            cairo_translate(cr, -cx, -cy);
        }
        // The slanted edge runs through the centre, so a half turn maps it onto itself and the two
        // clips meet without overlapping. The clip is set before the scale because its corners are
        // in card coordinates.
        PolygonPath(cr, {{x, y}, {x + w, y}, {x + w, cy - slant}, {x, cy + slant}});
        cairo_clip(cr);
        cairo_translate(cr, x, y);
        // Fits the 40 by 40 box to half the panel. A panel of 60 by 80 gives 1.5 across and 1
        // down, so figures and pen widths stretch unevenly when w differs from h / 2.
        cairo_scale(cr, w / 40.0, (h / 2) / 40.0);
        DrawHalf(cr, role, suit, colours, ornate);
        cairo_restore(cr);
    }

    // The split between the halves and the frame.
    cairo_move_to(cr, x, cy + slant);
    cairo_line_to(cr, x + w, cy - slant);
    Stroke(cr, ornate ? colours.ink : Rgb{colours.suit.r, colours.suit.g, colours.suit.b, 0.55},
           ornate ? 0.8 : 0.7, Pen::Sharp);
    if (ornate) {
        // Insetting by half the line width keeps the 1-unit stroke inside the box. The inner line
        // covers 1.6 to 2.4 units from the edge, leaving a thin gap between the two.
        cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
        Stroke(cr, colours.ink, 1.0, Pen::Sharp);
        cairo_rectangle(cr, x + 2, y + 2, w - 4, h - 4);
        Stroke(cr, colours.trim, 0.8, Pen::Sharp);
    } else {
        cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
        Stroke(cr, Rgb{colours.suit.r, colours.suit.g, colours.suit.b, 0.8}, 1.0, Pen::Sharp);
    }
    cairo_restore(cr);
}

}  // namespace assetgen

// The small pictures that sit on the table: player frame, notepad, turn arrows, dealer button,
// chat card, the custard pie, lock and pause icons, the two coaches, suit symbols and the
// game's icon.
#include <cmath>
#include <string>

#include "brass.h"
#include "catalog.h"
#include "figures.h"
#include "producers.h"
#include "suits.h"

namespace assetgen {

namespace {

// Draws the small table pictures in fixed pixel coordinates, one canvas per picture, and saves
// each through the PictureWriter under a fixed name. MakeTablePieces runs the drawing functions in
// turn; they share no canvas, so a change to one picture leaves the others alone. Within a picture
// the order of steps matters, because later shapes cover earlier ones. Irregular details such as
// the pie splash take their variation from HashUnit with fixed arguments, not from a running
// random state. DrawCoach is also open to other callers and paints a coach badge onto whatever
// context it is given.
void PlayerFrame(PictureWriter& out) {
    const int w = kFaceSize + 2 * kFrameInset, h = 96;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    BrassPlate(cr, 0, 0, w, h, 3, 7);
    // A recessed well the face sits in.
    const double m = kFrameInset;
    cairo_rectangle(cr, m - 2, m - 2, kFaceSize + 4, kFaceSize + 4);
    // Dark at the top and light at the bottom makes the square look pressed in, the reverse of a
    // raised edge lit from above.
    SetLinearGradient(cr, 0, m - 2, 0, m + kFaceSize + 2, {{0, kDarkBrass}, {1, Hex(0xF6DE9A)}});
    cairo_fill(cr);
    // Leaves one pixel of the gradient showing as a rim, and reaches one pixel past the face area
    // as a dark border.
    cairo_rectangle(cr, m - 1, m - 1, kFaceSize + 2, kFaceSize + 2);
    Fill(cr, Hex(0x2A1E0A));
    // The name plate below the face, slightly sunken.
    const double top = m + kFaceSize + 2;
    // The height h is fixed while top follows kFaceSize and kFrameInset, so a larger face takes
    // its room from this plate. h - top - 4 must stay positive.
    RoundedRectPath(cr, 4, top, w - 8, h - top - 4, 2.5);
    SetLinearGradient(cr, 0, top, 0, h - 4, {{0, Hex(0xB58A3C)}, {1, Hex(0xE3C27A)}});
    cairo_fill(cr);
    // Insetting by half a pixel centres the one-pixel stroke on a pixel row or column, so it stays
    // crisp instead of spreading over two.
    RoundedRectPath(cr, 4.5, top + 0.5, w - 9, h - top - 5, 2.5);
    Stroke(cr, Hex(0x6E4C16, 0.7), 1);
    // Four rivets.
    for (double x : {3.5, w - 3.5}) {
        for (double y : {3.5, h - 3.5})
            BrassStud(cr, x, y, 1.3, 0.4, 1.4);
    }
    out.Save(c, "Images/BrassFrame.png");
}

void Notepad(PictureWriter& out) {
    const int w = 168, h = 110;
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // Paper with a faint warm gradient.
    RoundedRectPath(cr, 1, 3, w - 2, h - 4, 3);
    SetLinearGradient(cr, 0, 0, 0, h, {{0, Hex(0xFFF8C4)}, {1, Hex(0xF8E68E)}});
    cairo_fill(cr);
    // Rules under the header and each of the four score lines.
    for (double y : {28.5, 46.5, 64.5, 82.5, 100.5}) {
        cairo_move_to(cr, 2, y);
        cairo_line_to(cr, w - 2, y);
    }
    // The five rules were gathered into one path, so this single stroke draws them together. Their
    // y values end in .5 to fill exactly one pixel row each.
    Stroke(cr, Hex(0x8FB3E0, 0.9), 1);
    cairo_move_to(cr, 100.5, 8);
    cairo_line_to(cr, 100.5, h - 2);
    Stroke(cr, Hex(0xE0707A, 0.8), 1);
    // Gummed binding along the top.
    RoundedRectPath(cr, 0, 0, w, 8, 2.5);
    SetLinearGradient(cr, 0, 0, 0, 8, {{0, Hex(0xA33C32)}, {1, Hex(0x6E2218)}});
    cairo_fill(cr);
    // A translucent line over the binding's last row, drawn after it so that it darkens the
    // binding's lower edge.
    cairo_rectangle(cr, 0, 7, w, 1);
    Fill(cr, Rgb{0, 0, 0, 0.25});
    // Edge of the pad.
    RoundedRectPath(cr, 1.5, 3.5, w - 3, h - 5, 3);
    Stroke(cr, Hex(0xC8B060, 0.8), 1);
    out.Save(c, "Images/Notepad.png");
}

void Arrow(PictureWriter& out, int index) {
    Canvas c(30, 30);
    cairo_t* cr = c.Cr();
    // The origin moves to the canvas centre before the turn, so the arrow spins in place. Positive
    // angles turn clockwise on screen: for index 1 the tip (0, 13) goes to (-13, 0), which is
    // left.
    cairo_translate(cr, 15, 15);
    // Arrow 0 points at South (down), 1 at West, 2 at North, 3 at East.
    cairo_rotate(cr, index * M_PI / 2);
    PolygonPath(cr, {{0, 13}, {12, 0.5}, {5, 0.5}, {5, -13}, {-5, -13}, {-5, 0.5}, {-12, 0.5}});
    // The gradient is set in the rotated space, so the shading turns with the arrow, as does the
    // highlight along the shaft below. Light does not come from one fixed side across the four
    // pictures.
    SetLinearGradient(cr, -12, 0, 12, 0, {{0, Hex(0xFFE9A0)}, {0.5, Hex(0xF2B83A)}, {1, Hex(0xB57A16)}});
    // Preserving the path lets the border stroke reuse the same outline.
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x5A3A0A), 1.4);
    cairo_move_to(cr, -3, -11.5);
    cairo_line_to(cr, -3, 1.5);
    Stroke(cr, Rgb{1, 1, 1, 0.55}, 1.2);
    out.Save(c, "Images/H_Arrow" + std::to_string(index) + ".png");
}

void DealerButton(PictureWriter& out) {
    Canvas c(16, 16);
    cairo_t* cr = c.Cr();
    // Radius 7.3 plus half the 0.9 rim reaches 7.75, just inside the 8 pixels from centre to edge.
    cairo_arc(cr, 8, 8, 7.3, 0, 2 * M_PI);
    // The gradient's centre sits up and left of the disc's centre, which gives a highlight there.
    SetRadialGradient(cr, 6.5, 6, 0, 9, {{0, Hex(0xFFFFFF)}, {1, Hex(0xDCDCDC)}});
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x444444), 0.9);
    cairo_arc(cr, 8, 8, 5.6, 0, 2 * M_PI);
    Stroke(cr, Hex(0xC0202A), 0.7);
    SetFont(cr, Font::Sans, true, 9);
    FillCentredText(cr, "D", 8, 8, Hex(0x111111));
    out.Save(c, "Images/frmDealIcon.png");
}

void ChatCard(PictureWriter& out) {
    const int w = 480, h = 107;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    SetLinearGradient(cr, 0, 0, 0, h, {{0, Hex(0xFFFDF2)}, {1, Hex(0xF3EDD6)}});
    cairo_paint(cr);
    // Lines fall at 17.5, 33.5 and so on to 97.5, six in all, and stop where the 48-pixel scroll
    // strip begins.
    for (double y = 17.5; y < h; y += 16) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w - 48, y);
    }
    Stroke(cr, Hex(0xB8CCE8, 0.8), 1);
    // The scroll strip at the right edge.
    cairo_rectangle(cr, w - 48, 0, 48, h);
    SetLinearGradient(cr, w - 48, 0, w, 0, {{0, Hex(0xE9E0C2)}, {1, Hex(0xD9CDA4)}});
    cairo_fill(cr);
    cairo_move_to(cr, w - 47.5, 0);
    cairo_line_to(cr, w - 47.5, h);
    Stroke(cr, Hex(0xB5A679), 1);
    for (int dir = 0; dir < 2; ++dir) {
        // sgn mirrors one triangle into two arrows. At the top cy is 14, with the tip at 9 and the
        // base at 18, so it points up; at the bottom cy is 93, with the tip at 98 and the base at
        // 89, so it points down.
        const double cy = dir == 0 ? 14 : h - 14, sgn = dir == 0 ? 1 : -1;
        PolygonPath(cr, {{w - 24, cy - 5 * sgn}, {w - 17, cy + 4 * sgn}, {w - 31, cy + 4 * sgn}});
        Fill(cr, Hex(0x9A8A5A));
    }
    // The border comes last so that neither the ruled lines nor the strip paint over it.
    cairo_rectangle(cr, 0.5, 0.5, w - 1, h - 1);
    Stroke(cr, Hex(0x9A8A5A), 1);
    out.Save(c, "Images/H_ChatCard.png");
}

void Pie(PictureWriter& out) {
    {
        Canvas c(48, 48);
        cairo_t* cr = c.Cr();
        // Tin.
        PolygonPath(cr, {{5, 26}, {43, 26}, {39, 36}, {9, 36}});
        SetLinearGradient(cr, 5, 0, 43, 0, {{0, Hex(0x9AA0A8)}, {0.4, Hex(0xEEF1F4)}, {1, Hex(0x7A808A)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x555B63), 0.8);
        // Crust rim and a heap of cream.
        Ellipse(cr, 24, 26, 19.5, 5);
        Fill(cr, Hex(0xD9A35A));
        // The cream starts and ends at x 6 and 42, within the crust's 4.5 to 43.5, so a little
        // crust stays visible on both sides.
        cairo_move_to(cr, 6, 26);
        cairo_curve_to(cr, 7, 14, 14, 17, 17, 13);
        cairo_curve_to(cr, 20, 7, 28, 7, 31, 13);
        cairo_curve_to(cr, 35, 16, 42, 15, 42, 26);
        cairo_curve_to(cr, 30, 29, 18, 29, 6, 26);
        cairo_close_path(cr);
        SetRadialGradient(cr, 20, 14, 1, 20, {{0, Hex(0xFFFFFF)}, {1, Hex(0xF1E8D4)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xC8BCA4), 0.8);
        Dot(cr, 24, 10.5, 2.6, Hex(0xD62839));
        Dot(cr, 23.2, 9.7, 0.8, Rgb{1, 1, 1, 0.8});
        // Speed lines.
        for (double y : {31.0, 36.0, 41.0}) {
            // The strokes slant down to the left and lengthen towards the bottom: the first ends
            // at x 42, the last at x 39.
            cairo_move_to(cr, 47, y);
            cairo_line_to(cr, 42 - (y - 31) * 0.3, y + 3);
        }
        Stroke(cr, Hex(0xFFFFFF, 0.8), 1.2);
        out.Save(c, "Images/PieFly.png");
    }
    {
        Canvas c(72, 72);
        cairo_t* cr = c.Cr();
        // A splash of cream: a lumpy blob with flung droplets and a cherry.
        const int lobes = 11;
        // Goes one step past the last lobe to return to the start. At i 11 the angle is a full
        // turn and i % lobes is 0, so the radius matches the first point and the outline closes
        // without a jump.
        for (int i = 0; i <= lobes; ++i) {
            const double a = i * 2 * M_PI / lobes;
            const double r = 21 + 8 * HashUnit(static_cast<uint32_t>(i % lobes), 1, 31);
            const double x = 36 + r * std::cos(a), y = 36 + r * std::sin(a);
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                // am is the angle midway between this lobe and the previous one. The second
                // control point sits there at the smaller radius rm and pulls the curve inward,
                // which makes the dip between lobes.
                const double am = a - M_PI / lobes;
                const double rm = 13 + 4 * HashUnit(static_cast<uint32_t>(i), 2, 31);
                cairo_curve_to(cr, 36 + (r + 6) * std::cos(am - 0.1), 36 + (r + 6) * std::sin(am - 0.1),
                               36 + rm * std::cos(am), 36 + rm * std::sin(am), x, y);
            }
        }
        cairo_close_path(cr);
        SetRadialGradient(cr, 32, 30, 2, 34, {{0, Hex(0xFFFFFF)}, {1, Hex(0xEDE1C8)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xCBBE9E), 1);
        for (uint32_t i = 0; i < 9; ++i) {
            // The second HashUnit argument differs for angle, distance and size, so these
            // properties don't share one value and vary separately for the same droplet.
            const double a = HashUnit(i, 3, 31) * 2 * M_PI, r = 28 + 6 * HashUnit(i, 4, 31);
            cairo_arc(cr, 36 + r * std::cos(a), 36 + r * std::sin(a), 1.5 + 1.5 * HashUnit(i, 5, 31), 0,
                      2 * M_PI);
            SetColour(cr, Hex(0xF6EFDF));
            cairo_fill_preserve(cr);
            Stroke(cr, Hex(0xCBBE9E), 0.6);
        }
        // Crumbs start 6 pixels from the centre and are painted over the cream, while the cherry
        // that follows can cover them.
        for (uint32_t i = 0; i < 6; ++i) {
            const double a = HashUnit(i, 6, 31) * 2 * M_PI, r = 6 + 12 * HashUnit(i, 7, 31);
            cairo_rectangle(cr, 36 + r * std::cos(a), 36 + r * std::sin(a), 2.5, 1.8);
            Fill(cr, Hex(0xC98B45));
        }
        Dot(cr, 38, 33, 3.4, Hex(0xD62839));
        Dot(cr, 37, 32, 1, Rgb{1, 1, 1, 0.8});
        out.Save(c, "Images/PieSplat.png");
    }
}

void LockAndPause(PictureWriter& out) {
    {
        Canvas c(24, 24);
        cairo_t* cr = c.Cr();
        // From pi to 2 pi cairo goes over the top, from (6.8, 10) to (17.2, 10). The right leg
        // continues from there, and the left leg needs its own move.
        cairo_arc(cr, 12, 10, 5.2, M_PI, 2 * M_PI);
        cairo_line_to(cr, 17.2, 12);
        cairo_move_to(cr, 6.8, 12);
        cairo_line_to(cr, 6.8, 10);
        Stroke(cr, Hex(0x8C96A0), 2.4);
        // The body starts at y 11 and is painted after the shackle, so it hides the ends of the
        // legs at y 12.
        RoundedRectPath(cr, 4, 11, 16, 11, 2);
        FillBrass(cr, Hex(0xF6D77A), 11, 22, 1);
        Dot(cr, 12, 15.5, 1.6, Hex(0x3A2A0A));
        cairo_rectangle(cr, 11.3, 16, 1.4, 3.5);
        Fill(cr, Hex(0x3A2A0A));
        out.Save(c, "Images/frmIconLock.png");
    }
    {
        Canvas c(24, 24);
        cairo_t* cr = c.Cr();
        cairo_arc(cr, 12, 12, 10.5, 0, 2 * M_PI);
        SetRadialGradient(cr, 9, 8, 1, 13, {{0, Hex(0x5B8EDB)}, {1, Hex(0x1F4B94)}});
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0xFFFFFF), 1.4);
        // Both bars go into one path for a single fill. They span x 8 to 11 and 13 to 16, evenly
        // about the disc's centre at 12.
        RoundedRectPath(cr, 8, 7, 3, 10, 1);
        RoundedRectPath(cr, 13, 7, 3, 10, 1);
        Fill(cr, Hex(0xFFFFFF));
        out.Save(c, "Images/frmIconPause.png");
    }
}

// A cheerful wizard: star-spangled hat, white beard, kind eyes.
void DrawDevodaz(cairo_t* cr) {
    // Robe.
    cairo_move_to(cr, 6, 48);
    // The robe runs to the bottom of the 48-unit box; CoachBadge clips its corners to the disc.
    cairo_curve_to(cr, 8, 38, 16, 36, 24, 36);
    cairo_curve_to(cr, 32, 36, 40, 38, 42, 48);
    cairo_close_path(cr);
    Fill(cr, Hex(0x5E3C9E));
    // Face.
    Ellipse(cr, 24, 24, 8.5, 9);
    Fill(cr, Hex(0xF6D2B0));
    // Beard.
    cairo_move_to(cr, 15.5, 25);
    // Painted over the lower face, so the mouth has to follow it or the beard would hide it.
    cairo_curve_to(cr, 15.5, 36, 20, 42, 24, 44);
    cairo_curve_to(cr, 28, 42, 32.5, 36, 32.5, 25);
    cairo_curve_to(cr, 30, 29, 18, 29, 15.5, 25);
    cairo_close_path(cr);
    SetColour(cr, Hex(0xF8F8F8));
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0xC8C8C8), 0.6);
    cairo_move_to(cr, 20.5, 29.5);
    cairo_curve_to(cr, 22.5, 31, 25.5, 31, 27.5, 29.5);
    Stroke(cr, Hex(0x9A4A4A), 1.1);
    for (double x : {20.5, 27.5}) {
        cairo_move_to(cr, x - 1.8, 23.5);
        // The ends sit at 23.5 and the control points higher at 22, so each eye is an upward arch,
        // as if smiling.
        cairo_curve_to(cr, x - 0.8, 22, x + 0.8, 22, x + 1.8, 23.5);
        Stroke(cr, Hex(0x2A1A14), 1.2);
    }
    Dot(cr, 24, 26, 1.6, Hex(0xE9A88A));
    // Hat.
    cairo_move_to(cr, 12, 18);
    cairo_curve_to(cr, 18, 16, 22, 6, 30, 2);
    cairo_curve_to(cr, 28, 8, 31, 14, 37, 18);
    cairo_close_path(cr);
    Fill(cr, Hex(0x4B2E86));
    // The brim overlaps the base of the cone and hides its straight lower edge. The stars come
    // later so they stay on top.
    Ellipse(cr, 24.5, 18, 14, 3);
    Fill(cr, Hex(0x3A2270));
    for (const auto& s : {std::pair{25.0, 12.0}, std::pair{29.0, 7.0}, std::pair{21.0, 16.0}}) {
        StarPath(cr, s.first, s.second, 2.0, 0.9);
        Fill(cr, Hex(0xFFD54A));
    }
}

// A wise owl in a mortarboard and round spectacles.
void DrawProfessor(cairo_t* cr) {
    // Body and head.
    Ellipse(cr, 24, 33, 14, 15);
    Fill(cr, Hex(0x8A5A34));
    Ellipse(cr, 24, 36, 8, 10);
    Fill(cr, Hex(0xE9D2A8));
    for (int i = 0; i < 3; ++i) {
        // The i % 2 term drops the middle of three feather marks by 3, giving a staggered row at x
        // 20, 24 and 28.
        cairo_move_to(cr, 20 + i * 4 - 1.5, 33 + (i % 2) * 3);
        cairo_curve_to(cr, 20 + i * 4, 35 + (i % 2) * 3, 20 + i * 4, 35 + (i % 2) * 3, 20 + i * 4 + 1.5,
                       33 + (i % 2) * 3);
    }
    Stroke(cr, Hex(0xB08A5A), 0.8);
    Ellipse(cr, 24, 21, 13, 10.5);
    Fill(cr, Hex(0x9C6A40));
    for (double x : {18.5, 29.5}) {
        Dot(cr, x, 21, 5, Hex(0xFFF8E8));
        Dot(cr, x, 21.3, 2.4, Hex(0x2A1A10));
        Dot(cr, x + 0.8, 20.4, 0.8, Hex(0xFFFFFF));
        // The spectacle ring has radius 5.4 against the eye's 5, so it frames the white rather
        // than covering it.
        cairo_arc(cr, x, 21, 5.4, 0, 2 * M_PI);
        Stroke(cr, Hex(0x333333), 1.1);
    }
    // The bridge closes the narrow gap between the rings, whose centre lines end at x 23.9 and
    // 24.1.
    cairo_move_to(cr, 23.2, 20.5);
    cairo_line_to(cr, 24.8, 20.5);
    Stroke(cr, Hex(0x333333), 1.1);
    PolygonPath(cr, {{22.4, 25}, {25.6, 25}, {24, 28.5}});
    Fill(cr, Hex(0xF2A81D));
    // Mortarboard with tassel.
    PolygonPath(cr, {{24, 4}, {38, 9}, {24, 14}, {10, 9}});
    Fill(cr, Hex(0x222226));
    cairo_rectangle(cr, 17, 10.5, 14, 4);
    Fill(cr, Hex(0x2C2C32));
    cairo_move_to(cr, 24, 9);
    cairo_line_to(cr, 35, 11);
    cairo_line_to(cr, 35, 17);
    Stroke(cr, kGold, 1);
}

// The round 48 x 48 badge a coach sits in: a lit disc, the figure clipped to it and a rim.
void CoachBadge(cairo_t* cr, Rgb light, Rgb shade, Rgb rim, void (*figure)(cairo_t*)) {
    cairo_arc(cr, 24, 24, 23, 0, 2 * M_PI);
    SetRadialGradient(cr, 24, 20, 2, 24, {{0, light}, {1, shade}});
    cairo_fill(cr);
    cairo_save(cr);
    // The fill used up the first circle, so it is drawn again for the clip. The save and restore
    // pair confines the clip to the figure.
    cairo_arc(cr, 24, 24, 23, 0, 2 * M_PI);
    cairo_clip(cr);
    figure(cr);
    cairo_restore(cr);
    // Drawn after the clip is lifted, over the figure's cut edge. Radius 22.5 with a one-pixel
    // line ends at 23, flush with the disc.
    cairo_arc(cr, 24, 24, 22.5, 0, 2 * M_PI);
    Stroke(cr, rim, 1);
}

void SuitSymbols(PictureWriter& out) {
    // The order must match the Suit enum, because the loop index is both cast to Suit and used to
    // look up the name.
    const char* names[] = {"Diamonds", "Clubs", "Hearts", "Spades"};
    for (int i = 0; i < 4; ++i) {
        const bool red = i == 0 || i == 2;
        for (bool large : {false, true}) {
            const int size = large ? 36 : 16;
            Canvas c(size, size);
            cairo_t* cr = c.Cr();
            // A light rim keeps black suits visible on dark dialogs.
            SuitPath(cr, static_cast<Suit>(i), size / 2.0, size / 2.0, size - (large ? 4 : 2.5));
            // The stroke is centred on the outline and the fill then covers its inner half, so a
            // 2.2 line shows as a 1.1 rim. The fill also hides strokes where the pieces of a club
            // or spade overlap. The large symbol is 32 tall in 36 pixels, leaving a 2-pixel margin
            // for the rim.
            cairo_set_line_width(cr, large ? 2.2 : 1.4);
            SetColour(cr, Rgb{1, 1, 1, 0.9});
            // Round joins keep the rim from growing long spikes at sharp tips.
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            if (red) {
                SetLinearGradient(cr, 0, 0, 0, size, {{0, Hex(0xE8374C)}, {1, Hex(0xB0101F)}});
            } else {
                SetLinearGradient(cr, 0, 0, 0, size, {{0, Hex(0x3A3A44)}, {1, Hex(0x0E0E12)}});
            }
            cairo_fill(cr);
            out.Save(c, std::string("Images/frmSuit") + names[i] + (large ? "Large" : "") + ".png");
        }
    }
}

void GameIcon(PictureWriter& out) {
    Canvas c(128, 128);
    cairo_t* cr = c.Cr();
    RoundedRectPath(cr, 4, 4, 120, 120, 24);
    SetRadialGradient(cr, 64, 56, 6, 84, {{0, Hex(0x2F9A5A)}, {1, Hex(0x125A32)}});
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x0A3A1E), 2);
    // Draws one card about its own centre, turned by angle in radians. The save and restore around
    // it stop the move, the turn and the back's clip from reaching the next card.
    const auto card = [&](double angle, double cx, bool face) {
        cairo_save(cr);
        cairo_translate(cr, cx, 66);
        cairo_rotate(cr, angle);
        SoftShadow(cr, -26, -36, 52, 72, 6, 4, 0.25);
        RoundedRectPath(cr, -26, -36, 52, 72, 6);
        SetColour(cr, face ? Hex(0xFFFFFF) : Hex(0xFFFFFF));
        cairo_fill_preserve(cr);
        Stroke(cr, Hex(0x777777), 1);
        if (face) {
            SuitPath(cr, Suit::Hearts, 0, 2, 38);
            SetLinearGradient(cr, 0, -18, 0, 20, {{0, Hex(0xF0405A)}, {1, Hex(0xB8102A)}});
            cairo_fill(cr);
            SetFont(cr, Font::Sans, true, 15);
            FillText(cr, "A", -18, -20, Align::Centre, Hex(0xC8102A));
        } else {
            RoundedRectPath(cr, -22, -32, 44, 64, 4);
            SetColour(cr, Hex(0xB3122E));
            cairo_fill_preserve(cr);
            // Limits the hatching to the inner panel and also empties the path, so the panel's
            // outline isn't stroked with the lines.
            cairo_clip(cr);
            // Lines in both directions cross the panel at 45 degrees, 64 across for 64 down.
            // Starting 64 to the left lets lines that begin outside the panel still fill its left
            // corners.
            for (double d = -64; d < 44; d += 8) {
                cairo_move_to(cr, -22 + d, -32);
                cairo_line_to(cr, -22 + d + 64, 32);
                cairo_move_to(cr, -22 + d, 32);
                cairo_line_to(cr, -22 + d + 64, -32);
            }
            Stroke(cr, Hex(0xE8677A, 0.6), 1);
        }
        cairo_restore(cr);
    };
    // The face-down card leans left and comes first, so the ace leaning right overlaps it.
    card(-0.28, 50, false);
    card(0.18, 74, true);
    out.Save(c, "Images/IconWQ.png");
}

}  // namespace

// Paints at the context's origin in a 48 by 48 box, so a caller wanting another place or size must
// move or scale the context first.
void DrawCoach(cairo_t* cr, bool professor) {
    if (professor) {
        CoachBadge(cr, Hex(0xFFF1C8), Hex(0xD9A85A), Hex(0x6A4A1A), DrawProfessor);
    } else {
        CoachBadge(cr, Hex(0xBFD9FF), Hex(0x5B7FC4), Hex(0x2A3A6A), DrawDevodaz);
    }
}

void MakeTablePieces(PictureWriter& out) {
    PlayerFrame(out);
    Notepad(out);
    for (int i = 0; i < 4; ++i)
        Arrow(out, i);
    DealerButton(out);
    ChatCard(out);
    Pie(out);
    LockAndPause(out);
    for (bool professor : {false, true}) {
        // The canvas matches the badge's 48-unit box, so no scaling is needed here.
        Canvas c(48, 48);
        DrawCoach(c.Cr(), professor);
        out.Save(c, professor ? "Images/picCoachProfessor.png" : "Images/picCoachDevodaz.png");
    }
    SuitSymbols(out);
    GameIcon(out);
}

}  // namespace assetgen

// Picture menus (game menu, coach choice, game variations), the main menu's title, buttons
// and shimmer frames, and the start-up splash with our own logo.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "brass.h"
#include "catalog.h"
#include "figures.h"
#include "producers.h"
#include "suits.h"

namespace assetgen {

namespace {

using Icon = std::function<void(cairo_t*)>;  // draws in a 40 x 40 box centred on (0, 0)

// A small playing card centred on (cx, cy), turned by angle.
void MiniCard(cairo_t* cr, double cx, double cy, double w, double h, double angle, const char* rank,
              Suit suit) {
    // The card is drawn around its own centre after the move and turn, so every size below is a
    // share of w or h and the card scales as a whole. The caller's transform comes back at the
    // end.
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    SoftShadow(cr, -w / 2 + 1, -h / 2 + 1, w, h, 2.5, 2, 0.3);
    RoundedRectPath(cr, -w / 2, -h / 2, w, h, w * 0.1);
    SetColour(cr, Hex(0xFFFFFF));
    // The path is kept so that the grey edge follows exactly the outline that was filled.
    cairo_fill_preserve(cr);
    Stroke(cr, Hex(0x888888), 0.8);
    const Rgb ink = red ? Hex(0xCC1A2E) : Hex(0x17171C);
    // A null or empty rank leaves the corner bare, which the Classic and Spot tiles use. For a
    // card 31 high the rank is set at about 8 units.
    if (rank != nullptr && rank[0] != '\0') {
        SetFont(cr, Font::Sans, true, h * 0.26);
        FillText(cr, rank, -w / 2 + w * 0.2, -h / 2 + h * 0.27, Align::Centre, ink);
    }
    // Drops anything the text left in the path, so the suit is filled alone.
    cairo_new_path(cr);
    SuitPath(cr, suit, 0, h * 0.06, h * 0.42);
    Fill(cr, ink);
    cairo_restore(cr);
}

// The light sits a little above the middle, at 0.4 of the height, and its radius follows the
// longer side, so wide and tall panels both darken towards the edges.
void FeltPanel(cairo_t* cr, double x, double y, double w, double h, double radius) {
    RoundedRectPath(cr, x, y, w, h, radius);
    SetRadialGradient(cr, x + w / 2, y + h * 0.4, 2, std::max(w, h) * 0.75,
                      {{0, Hex(0x2E8A55)}, {1, Hex(0x124A2C)}});
    cairo_fill(cr);
}

// A menu tile: brass frame, felt inside, an icon and a caption.
void Tile(PictureWriter& out, const std::string& name, int w, int h, const std::string& caption,
          const Icon& icon, double iconScale = 1.0) {
    Canvas c(w, h);
    cairo_t* cr = c.Cr();
    // The last argument depends only on size and caption length, so a tile gets the same plate in
    // every run. A 110 x 90 tile captioned "Exit" gives 770 + 90 + 4 = 864; captions of equal
    // length on tiles of one size share a value.
    BrassPlate(cr, 0, 0, w, h, 10, static_cast<uint32_t>(w * 7 + h + caption.size()));
    FeltPanel(cr, 5, 5, w - 10, h - 10, 7);
    // The half-pixel inset centres the one-pixel line on a pixel row; on whole coordinates it
    // would smear over two.
    RoundedRectPath(cr, 5.5, 5.5, w - 11, h - 11, 7);
    Stroke(cr, Rgb{0, 0, 0, 0.35}, 1);
    // Icons may move, scale and clip as they like: this save and the restore after the icon keep
    // all of that away from the caption.
    cairo_save(cr);
    // The lowest 22 pixels are left to the caption and the icon is centred in the rest, 4 pixels
    // lower. A tile 90 high puts the icon's origin at 38, one 120 high at 53.
    cairo_translate(cr, w / 2.0, (h - 22) / 2.0 + 4);
    cairo_scale(cr, iconScale, iconScale);
    icon(cr);
    cairo_restore(cr);
    SetFont(cr, Font::Sans, true, 13);
    ShadowedText(cr, caption, w / 2.0, h - 12, Align::Centre, Hex(0xFFF4D0), Hex(0x06200F, 0.9), 1);
    out.Save(c, "Images/" + name + ".png");
}

void Gear(cairo_t* cr) {
    const int teeth = 8;
    cairo_new_path(cr);
    for (int i = 0; i < teeth * 4; ++i) {
        const double a = i * 2 * M_PI / (teeth * 4);
        const double r = (i % 4 < 2) ? 17 : 12.5;
        cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
    }
    cairo_close_path(cr);
    // Without a new sub-path a line would run from the rim to the hole. The hole is traced against
    // the direction of the rim, so cairo's default winding rule leaves it open.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 0, 0, 5.5, 2 * M_PI, 0);
    FillBrass(cr, Hex(0xFBE7A6), -17, 17, 1.2);
}

void GameMenuTiles(PictureWriter& out) {
    // The first member ends the file name, and the icon is drawn around the origin. Entries pair
    // by position with the captions below, so the two lists must keep the same order and length.
    const std::pair<const char*, Icon> items[] = {
        {"NewGame",
         [](cairo_t* cr) {
             MiniCard(cr, -11, 2, 22, 31, -0.35, "Q", Suit::Spades);
             MiniCard(cr, 0, -1, 22, 31, 0, "K", Suit::Diamonds);
             MiniCard(cr, 11, 2, 22, 31, 0.35, "A", Suit::Hearts);
         }},
        {"Practice",
         [](cairo_t* cr) {
             // Rings go from large to small because each one covers the middle of the last: radii
             // 16.8 white, 12.6 red, 8.4 white and 4.2 red.
             for (int i = 4; i >= 1; --i) {
                 Dot(cr, 0, 0, i * 4.2, i % 2 ? Hex(0xE23A4E) : Hex(0xFFFFFF));
             }
             cairo_move_to(cr, 16, -16);
             cairo_line_to(cr, 1, -1);
             Stroke(cr, kDarkBrass, 2);
             PolygonPath(cr, {{16, -16}, {12, -17}, {17, -12}});
             Fill(cr, kGold);
         }},
        {"Exit",
         [](cairo_t* cr) {
             RoundedRectPath(cr, -14, -17, 20, 34, 2);
             // The gradient runs over the door's own width, from -14 to 6.
             SetLinearGradient(cr, -14, 0, 6, 0, {{0, Hex(0x8A5A34)}, {1, Hex(0x5A3418)}});
             cairo_fill_preserve(cr);
             Stroke(cr, Hex(0x2A160A), 1);
             Dot(cr, 2, 1, 1.5, kGold);
             cairo_move_to(cr, 3, 0);
             cairo_line_to(cr, 17, 0);
             // A second sub-path for the arrowhead lets one stroke draw shaft and head in the same
             // colour and width.
             cairo_move_to(cr, 11, -6);
             cairo_line_to(cr, 17, 0);
             cairo_line_to(cr, 11, 6);
             Stroke(cr, Hex(0xFFF4D0), 3);
         }},
        {"Settings", Gear},
        {"History",
         [](cairo_t* cr) {
             RoundedRectPath(cr, -16, -16, 32, 32, 3);
             SetColour(cr, Hex(0xFFF8C4));
             cairo_fill_preserve(cr);
             Stroke(cr, Hex(0x8A7A3A), 1);
             const double bars[] = {10, 18, 13, 24};
             for (int i = 0; i < 4; ++i) {
                 // Bars stand on the line y = 12 and grow upwards, so the top is 12 minus the
                 // height. The last starts at 7.5 and reaches up to -12, inside the 32-unit sheet.
                 cairo_rectangle(cr, -12 + i * 6.5, 12 - bars[i], 5, bars[i]);
                 Fill(cr, i == 3 ? Hex(0xE23A4E) : Hex(0x2F6FB8));
             }
         }},
        {"Help",
         [](cairo_t* cr) {
             cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
             // The inner circle is off centre, up and to the left, which makes the disc look like
             // a lit ball.
             SetRadialGradient(cr, -5, -6, 1, 20, {{0, Hex(0x6FA8F0)}, {1, Hex(0x1F4B94)}});
             cairo_fill_preserve(cr);
             Stroke(cr, Hex(0xFFFFFF), 1.5);
             SetFont(cr, Font::Sans, true, 24);
             FillCentredText(cr, "?", 0, 0, Hex(0xFFFFFF));
         }},
    };
    const char* captions[] = {"New Game", "Practice", "Exit", "Settings", "History", "Help"};
    int i = 0;
    for (const auto& [name, icon] : items) {
        // The index moves on once per tile, in step with the items. The 1.15 scale makes the
        // 40-unit icon box 46 pixels wide.
        Tile(out, std::string("butGameMenu") + name, 110, 90, captions[i++], icon, 1.15);
    }
}

// All three tiles show a figure 72 pixels across, centred on the icon's origin. The two coaches
// come from the 48-unit badge and the Champion from a portrait.
void CoachTiles(PictureWriter& out) {
    for (bool professor : {false, true}) {
        Tile(out, professor ? "butCoachProfessor" : "butCoachDevodaz", 110, 120,
             professor ? "Professor" : "Devodaz", [professor](cairo_t* cr) {
                 // The move comes before the scale, so -36 is half of the final 72 pixels (48 x
                 // 1.5). In the other order the badge would shift by 54.
                 cairo_translate(cr, -36, -36);
                 cairo_scale(cr, 1.5, 1.5);
                 DrawCoach(cr, professor);
             });
    }
    Tile(out, "butCoachChampion", 110, 120, "Champion", [](cairo_t* cr) {
        // The portrait paints its own backdrop: a round window keeps it to the coaches' size.
        cairo_arc(cr, 0, 0, 34, 0, 2 * M_PI);
        // The clip is set while the origin is still the icon's centre; after the move below, the
        // window would sit on the portrait's corner. Tile's restore removes it before the caption
        // is drawn.
        cairo_clip(cr);
        cairo_translate(cr, -36, -36);
        cairo_scale(cr, 72.0 / kFaceSize, 72.0 / kFaceSize);
        DrawPortrait(cr, "Champion", false);
    });
}

// Head and shoulders fill a box 18 wide and 24 high around (cx, cy). Two people 18 apart, as on
// the Team tile, therefore touch without overlapping.
void Person(cairo_t* cr, double cx, double cy, Rgb shirt) {
    Dot(cr, cx, cy - 7, 5, Hex(0xF3C7A5));
    cairo_move_to(cr, cx - 9, cy + 12);
    cairo_curve_to(cr, cx - 9, cy, cx - 5, cy - 1, cx, cy - 1);
    cairo_curve_to(cr, cx + 5, cy - 1, cx + 9, cy, cx + 9, cy + 12);
    // Closing the path draws the straight lower edge between the two shoulder curves.
    cairo_close_path(cr);
    Fill(cr, shirt);
}

void VariationTiles(PictureWriter& out) {
    // Here the name is both the caption and the end of the file name, so changing a caption also
    // changes which file is written.
    const std::pair<const char*, Icon> items[] = {
        {"Modern",
         [](cairo_t* cr) {
             MiniCard(cr, -8, 0, 22, 31, -0.2, "Q", Suit::Spades);
             MiniCard(cr, 8, 0, 22, 31, 0.2, "A", Suit::Hearts);
         }},
        {"Classic",
         [](cairo_t* cr) {
             MiniCard(cr, 0, 0, 24, 34, 0, "", Suit::Hearts);
             cairo_new_path(cr);
             // The gold frame lies 3 units inside the 24 x 34 card on every side.
             RoundedRectPath(cr, -9, -14, 18, 28, 2);
             Stroke(cr, Hex(0xD9A443), 1.2);
         }},
        {"Jacks",
         [](cairo_t* cr) {
             MiniCard(cr, -7, 1, 22, 31, -0.15, "J", Suit::Diamonds);
             MiniCard(cr, 8, 0, 22, 31, 0.15, "J", Suit::Diamonds);
         }},
        {"Team",
         [](cairo_t* cr) {
             Person(cr, -9, 2, Hex(0x2F6FB8));
             Person(cr, 9, 2, Hex(0xE23A4E));
             // Drawn last so that the heart lies over both people, between their heads.
             cairo_new_path(cr);
             SuitPath(cr, Suit::Hearts, 0, -12, 9);
             Fill(cr, Hex(0xFFD54A));
         }},
        {"Spot",
         [](cairo_t* cr) {
             MiniCard(cr, 0, 0, 24, 34, 0, "", Suit::Hearts);
             SetFont(cr, Font::Sans, true, 10);
             cairo_new_path(cr);
             CentredTextPath(cr, "+5", 11, -14);
             cairo_arc(cr, 11, -14, 7, 0, 2 * M_PI);
             Fill(cr, kGold);
             FillCentredText(cr, "+5", 11, -14, kBrassInk);
         }},
        {"Custom",
         [](cairo_t* cr) {
             for (int i = 0; i < 3; ++i) {
                 // The tracks lie at -11, 0 and 11 with their knobs at -6, 7 and 2.
                 const double y = -11 + i * 11, knob = (i == 1 ? 7 : i == 0 ? -6 : 2);
                 cairo_move_to(cr, -16, y);
                 cairo_line_to(cr, 16, y);
                 Stroke(cr, Hex(0xE8E0C8), 2.5);
                 cairo_arc(cr, knob, y, 4, 0, 2 * M_PI);
                 // The brass shading is given the knob's own top and bottom, so all three knobs
                 // look alike at their different heights.
                 FillBrass(cr, Hex(0xFBE7A6), y - 4, y + 4, 1);
             }
         }},
        {"Art",
         [](cairo_t* cr) {
             // Four curves run round the palette and end where they began. The thumb hole is
             // traced the other way round, so the fill leaves it open and the kept path gives it
             // an outline too.
             cairo_move_to(cr, -2, -16);
             cairo_curve_to(cr, 14, -16, 20, -4, 16, 6);
             cairo_curve_to(cr, 13, 13, 6, 10, 4, 14);
             cairo_curve_to(cr, 2, 18, -12, 17, -16, 8);
             cairo_curve_to(cr, -20, -2, -16, -16, -2, -16);
             cairo_close_path(cr);
             cairo_new_sub_path(cr);
             cairo_arc_negative(cr, 5, 4, 3, 2 * M_PI, 0);
             SetColour(cr, Hex(0xF2DDB0));
             cairo_fill_preserve(cr);
             Stroke(cr, Hex(0x8A6A3A), 1);
             // Colours and positions pair by index, and the loop counts five of each.
             const uint32_t paints[] = {0xE23A4E, 0x2F6FB8, 0xF2C14E, 0x2E9A55, 0x8E4FD0};
             const double pos[][2] = {{-8, -8}, {1, -10}, {9, -6}, {-11, 2}, {-5, 9}};
             for (int i = 0; i < 5; ++i) {
                 Dot(cr, pos[i][0], pos[i][1], 3, Hex(paints[i]));
             }
         }},
    };
    for (const auto& [name, icon] : items)
        Tile(out, std::string("WQ_Opt") + name, 110, 90, name, icon, 1.15);
}

// The main menu's title background; every picture laid over it repeats the same pixels.
constexpr int kTitleW = 580, kTitleH = 200;
// The name's rectangle in the title. The shimmer frames are cut to exactly this area and their
// size is cast to int, so width and height must stay whole numbers.
constexpr double kWordX = 28, kWordY = 18, kWordW = 372, kWordH = 61;

// Works in title coordinates and ignores the canvas size. A smaller picture first shifts its
// origin by its place in the title, so the gradient continues across the seam.
void TitleBackground(cairo_t* cr) {
    SetRadialGradient(cr, kTitleW * 0.35, kTitleH * 0.4, 10, kTitleW * 0.75,
                      {{0, Hex(0x2E8A55)}, {0.7, Hex(0x15542F)}, {1, Hex(0x0C3A20)}});
    cairo_rectangle(cr, 0, 0, kTitleW, kTitleH);
    cairo_fill(cr);
}

// Must be called before the name is measured or traced, since widths and outlines both come from
// the current font. If the family is not installed another one is substituted and the measured
// widths change with it.
void SetWordmarkFont(cairo_t* cr, double size) {
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_ITALIC, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
}

// "TambHearts" in the title area; glint in 0..1 sweeps a light band across the letters.
void Wordmark(cairo_t* cr, double x, double y, double w, double h, double glint) {
    // Size and baseline are both 0.78 of the height: for the title's 61 the font is 47.58 and the
    // baseline lies that far below y.
    SetWordmarkFont(cr, h * 0.78);
    const double tamb = TextWidth(cr, "Tamb"), total = TextWidth(cr, "TambHearts");
    // The whole word is centred in w, and "Hearts" starts at the measured end of "Tamb", so the
    // two halves can be painted separately and still read as one word.
    const double left = x + (w - total) / 2, base = y + h * 0.78;
    // Traces both halves as one path, moved by (dx, dy). The shadow, the gold outline and the
    // glint's clip all use it and so cannot drift apart.
    const auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        TextPath(cr, "Tamb", left + dx, base + dy, Align::Left);
        TextPath(cr, "Hearts", left + tamb + dx, base + dy, Align::Left);
    };
    path(2, 3);
    Fill(cr, Rgb{0, 0, 0, 0.45});
    // The halves are filled one at a time because each has its own gradient; the outline then goes
    // over both so that neither fill covers it.
    cairo_new_path(cr);
    TextPath(cr, "Tamb", left, base, Align::Left);
    SetLinearGradient(cr, 0, y, 0, base, {{0, Hex(0xFFFBEA)}, {1, Hex(0xF0D79A)}});
    cairo_fill(cr);
    cairo_new_path(cr);
    TextPath(cr, "Hearts", left + tamb, base, Align::Left);
    SetLinearGradient(cr, 0, y, 0, base, {{0, Hex(0xFF6A7C)}, {1, Hex(0xC8102A)}});
    cairo_fill(cr);
    path(0, 0);
    Stroke(cr, Hex(0xE2B23C), 1.3);
    // A negative glint skips the band, whereas 0 already draws it, at the start of its sweep.
    if (glint >= 0) {
        cairo_save(cr);
        path(0, 0);
        // The paint below covers the whole clip, so this limits the light to the letters. The
        // restore lifts the clip again.
        cairo_clip(cr);
        // The band's middle travels from 60 before the first letter to 60 past the last; a glint
        // of 0.5 puts it at the middle of the word. Both ends of the gradient are transparent, so
        // letters away from the band keep their colours.
        const double gx = left - 60 + glint * (total + 120);
        SetLinearGradient(cr, gx - 30, y, gx + 30, y + h,
                          {{0, Rgb{1, 1, 1, 0}}, {0.5, Rgb{1, 1, 0.9, 0.75}}, {1, Rgb{1, 1, 1, 0}}});
        cairo_paint(cr);
        cairo_restore(cr);
    }
}

void TitlePictures(PictureWriter& out) {
    {
        Canvas c(kTitleW, kTitleH, false);
        cairo_t* cr = c.Cr();
        TitleBackground(cr);
        Wordmark(cr, kWordX, kWordY, kWordW, kWordH, -1);
        out.Save(c, "Images/picTitlePro.png");
    }
    // Frames count from 1 and the glint from 0, so the sweep covers 0 to 1 with both ends
    // included. This needs at least two frames, or the division is by zero.
    for (int i = 1; i <= kShimmerFrames; ++i) {
        Canvas c(static_cast<int>(kWordW), static_cast<int>(kWordH), false);
        cairo_t* cr = c.Cr();
        // Slides the title so that the name's corner lands on this canvas's origin. Background and
        // letters are then drawn at their title coordinates, and the canvas keeps only the name's
        // rectangle.
        cairo_translate(cr, -kWordX, -kWordY);
        TitleBackground(cr);
        Wordmark(cr, kWordX, kWordY, kWordW, kWordH, (i - 1) / static_cast<double>(kShimmerFrames - 1));
        char name[64];
        std::snprintf(name, sizeof name, "Images/frmShimmerTitle_%02d.png", i);
        out.Save(c, name);
    }
    {
        // Laid at (0, 86) of the title: a fan of hearts and a line of welcome.
        Canvas c(400, 110, false);
        cairo_t* cr = c.Cr();
        // The background is drawn shifted to match this strip's place in the title; the second
        // move returns to the strip's own coordinates for the cards and text.
        cairo_translate(cr, 0, -86);
        TitleBackground(cr);
        cairo_translate(cr, 0, 86);
        const char* ranks[] = {"10", "J", "Q", "K", "A"};
        for (int i = 0; i < 5; ++i) {
            // The middle card is upright and highest. Centres lie at x 42, 60, 78, 96 and 114, the
            // outer cards drop by 3 and 6, and the angles run from -0.4 to 0.4.
            MiniCard(cr, 78 + (i - 2) * 18, 62 + std::abs(i - 2) * 3, 44, 62, (i - 2) * 0.2, ranks[i],
                     Suit::Hearts);
        }
        SetFont(cr, Font::Comic, true, 19);
        ShadowedText(cr, "Pass, play, and", 150, 48, Align::Left, Hex(0xFFF4D0), Hex(0x06200F), 1.5);
        ShadowedText(cr, "shoot the moon!", 150, 74, Align::Left, Hex(0xFFD54A), Hex(0x06200F), 1.5);
        out.Save(c, "Images/picTitleH.png");
    }
    // File name ending, then the text on the button; they differ for "New Game".
    const std::pair<const char*, const char*> buttons[] = {
        {"Continue", "Continue"}, {"Tutorial", "Tutorial"}, {"New", "New Game"}, {"Exit", "Exit"}};
    for (const auto& [name, caption] : buttons) {
        Canvas c(160, 46);
        cairo_t* cr = c.Cr();
        BrassPlate(cr, 0, 0, 160, 46, 9, 300);
        SetFont(cr, Font::Sans, true, 19);
        EngravedText(cr, caption, 80, 30, kBrassInk);
        out.Save(c, std::string("Images/butTitle") + name + ".png");
    }
}

// The splash picture with the first `cards` cards of its fan and a glint at that point of the
// name (negative: none).
void Splash(PictureWriter& out, int cards, double glint, const std::string& name) {
    // The cards argument must not exceed seven, the length of the two lists below. Cards keep
    // their places whatever the count, so a growing fan opens from the left instead of being
    // centred again.
    const int w = 480, h = 320;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    SetRadialGradient(cr, w / 2.0, h * 0.55, 10, w * 0.7,
                      {{0, Hex(0x2E8A55)}, {0.7, Hex(0x15542F)}, {1, Hex(0x0A321C)}});
    cairo_paint(cr);
    // A fanned hand in the middle.
    const char* ranks[] = {"2", "7", "J", "Q", "K", "A", "10"};
    const Suit suits[] = {Suit::Clubs,  Suit::Diamonds, Suit::Hearts, Suit::Spades,
                          Suit::Hearts, Suit::Hearts,   Suit::Hearts};
    for (int i = 0; i < cards; ++i) {
        // Card centres lie on a circle of radius 150 around (240, 330), just below the picture,
        // and each card is turned by its own angle so that it points away from that centre. The
        // fourth card has angle 0 and stands at (240, 180).
        const double a = (i - 3) * 0.16;
        MiniCard(cr, w / 2.0 + 150 * std::sin(a), 330 - 150 * std::cos(a), 66, 94, a, ranks[i], suits[i]);
    }
    Wordmark(cr, 40, 24, 400, 70, glint);
    SetFont(cr, Font::Sans, false, 13);
    ShadowedText(cr, "A game of hearts", w / 2.0, 112, Align::Centre, Hex(0xE8F0E0), Hex(0x06200F), 1);
    out.Save(c, "Images/" + name + ".png");
}

// Writes the still logo, then the numbered frames. In the first kLogoFanFrames frames a card is
// added each time with no glint; after that the fan stays complete and the light crosses the name,
// reaching 1 in the last frame.
void AnimatedLogo(PictureWriter& out) {
    Splash(out, kLogoFanFrames, 0.55, "frmAnimatedLogo");
    for (int i = 1; i <= kLogoFrames; ++i) {
        const int cards = std::min(i, kLogoFanFrames);
        const double glint =
            i <= kLogoFanFrames ? -1 : (i - kLogoFanFrames) / double(kLogoFrames - kLogoFanFrames);
        char name[64];
        std::snprintf(name, sizeof name, "frmAnimatedLogo_%02d", i);
        Splash(out, cards, glint, name);
    }
}

void StudioLogo(PictureWriter& out) {
    Canvas c(320, 120, false);
    cairo_t* cr = c.Cr();
    SetLinearGradient(cr, 0, 0, 0, 120, {{0, Hex(0x1C1C24)}, {1, Hex(0x0C0C10)}});
    cairo_paint(cr);
    // Emblem: a heart and a spade sharing one ring.
    cairo_arc(cr, 60, 60, 38, 0, 2 * M_PI);
    SetRadialGradient(cr, 52, 50, 2, 42, {{0, Hex(0xFFF2B0)}, {0.6, Hex(0xE2B23C)}, {1, Hex(0x8C601C)}});
    cairo_fill(cr);
    Dot(cr, 60, 60, 32, Hex(0x16161C));
    cairo_new_path(cr);
    SuitPath(cr, Suit::Hearts, 50, 56, 30);
    Fill(cr, Hex(0xE23A4E));
    cairo_new_path(cr);
    // The spade is drawn second and overlaps the heart.
    SuitPath(cr, Suit::Spades, 71, 66, 26);
    Fill(cr, Hex(0xF6F0E0));
    SetFont(cr, Font::Sans, true, 34);
    cairo_new_path(cr);
    TextPath(cr, "TAMB", 112, 62, Align::Left);
    // The gradient ends on the text's baseline, 62, so the letters pass through the whole change
    // of colour.
    SetLinearGradient(cr, 0, 36, 0, 62, {{0, Hex(0xFFF2B0)}, {1, Hex(0xD9A443)}});
    cairo_fill(cr);
    SetFont(cr, Font::Sans, false, 16);
    FillText(cr, "G  A  M  E  S", 114, 86, Align::Left, Hex(0xC8C8D0));
    out.Save(c, "Images/VarnholtLogo.png");
}

void ChucklesCharacter(PictureWriter& out) {
    Canvas c(140, 180);
    cairo_t* cr = c.Cr();
    BrassPlate(cr, 0, 0, 140, 180, 12, 77);
    cairo_save(cr);
    // The rounded window is set in plate pixels, before the scale. The 64-unit portrait doubled is
    // 128 and fills it exactly.
    RoundedRectPath(cr, 6, 6, 128, 128, 8);
    cairo_clip(cr);
    cairo_translate(cr, 6, 6);
    cairo_scale(cr, 2, 2);
    DrawPortrait(cr, "Chuckles", true);
    // Drops window and scale together; the name below the portrait would otherwise be clipped
    // away.
    cairo_restore(cr);
    SetFont(cr, Font::Comic, true, 20);
    EngravedText(cr, "Chuckles", 70, 163, kBrassInk);
    out.Save(c, "Images/frmChuckles.png");
}

}  // namespace

// The pictures do not depend on one another, so the order is free. Every name saved by these
// helpers that the catalogue lists must match it exactly, because main looks the names up there.
void MakeMenus(PictureWriter& out) {
    GameMenuTiles(out);
    CoachTiles(out);
    VariationTiles(out);
    TitlePictures(out);
    // A full fan without glint, the same drawing as animation frame number kLogoFanFrames.
    Splash(out, kLogoFanFrames, -1, "WQStartup");
    AnimatedLogo(out);
    StudioLogo(out);
    ChucklesCharacter(out);
}

}  // namespace assetgen

// Card face strips: four looks (Modern, Classic, Four Color, Large Print), each at normal size
// and in the "150" size. Rows are Diamonds, Clubs, Hearts, Spades; columns Two to Ace.
#include "producers.h"

#include <array>
#include <cmath>
#include <string>

#include "catalog.h"
#include "court.h"
#include "suits.h"

namespace assetgen {

namespace {

constexpr int kJack = 9, kQueen = 10, kKing = 11, kAce = 12;

struct FaceSet {
    std::string name;
    std::array<Rgb, 4> ink;  // by suit row
    bool serif;              // traditional serif indices
    bool ornate;             // traditional court panels and pips
    bool largePrint;         // huge indices, no pip patterns
    Rgb paperTop;
    Rgb paperBottom;
};

const char* RankText(int rank) {
    static const char* const kText[] = {"2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};
    return kText[rank];
}

CourtColours CourtColoursFor(const FaceSet& set, Suit suit, CourtRole role) {
    const int row = static_cast<int>(suit);
    const Rgb ink = set.ink[row];
    const bool red = suit == Suit::Hearts || suit == Suit::Diamonds;
    CourtColours c;
    c.ink = Hex(0x1E1A16);
    c.suit = ink;
    c.trim = Hex(0xE2B23C);
    c.panel = set.ornate ? Hex(0xFFF7E2) : Mix(Hex(0xFFFFFF), ink, 0.07);
    // Main robes in the suit's own ink; black suits get a deep navy so the figure still reads.
    if (red) {
        c.robe = ink;
        c.inner = Hex(0x2B4C9B);
    } else if (set.name == "Four Color" && suit == Suit::Clubs) {
        c.robe = ink;
        c.inner = Hex(0xC62838);
    } else {
        c.robe = suit == Suit::Spades ? Hex(0x262B38) : Hex(0x23407A);
        c.inner = Hex(0xC62838);
    }
    if (set.name == "Four Color" && suit == Suit::Diamonds) c.inner = Hex(0xC62838);
    // Hair differs by suit so the twelve figures are told apart at a glance.
    static const uint32_t kHair[4][3] = {
        // Jack, Queen, King
        {0xE0B04A, 0xB5472A, 0x6B4A2B},  // Diamonds
        {0xC07A35, 0x2A2020, 0x3A2A20},  // Clubs
        {0x8A5A2B, 0xE0B04A, 0xE9E4DA},  // Hearts
        {0x5A3A1E, 0x1F1A18, 0xD0CBC2},  // Spades
    };
    c.hair = Hex(kHair[row][static_cast<int>(role)]);
    return c;
}

// Pip centres on a 3-column grid: column -1, 0, 1 and row 0 (top) .. 1 (bottom).
struct Pip {
    int column;
    double row;
};

std::vector<Pip> PipLayout(int rank) {
    const double t = 1.0 / 3, tt = 2.0 / 3;
    switch (rank + 2) {
        case 2:
            return {{0, 0}, {0, 1}};
        case 3:
            return {{0, 0}, {0, 0.5}, {0, 1}};
        case 4:
            return {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}};
        case 5:
            return {{-1, 0}, {1, 0}, {0, 0.5}, {-1, 1}, {1, 1}};
        case 6:
            return {{-1, 0}, {1, 0}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 7:
            return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {-1, 1}, {1, 1}};
        case 8:
            return {{-1, 0}, {1, 0}, {0, 0.25}, {-1, 0.5}, {1, 0.5}, {0, 0.75}, {-1, 1}, {1, 1}};
        case 9:
            return {{-1, 0}, {1, 0}, {-1, t}, {1, t}, {0, 0.5}, {-1, tt}, {1, tt}, {-1, 1}, {1, 1}};
        case 10:
            return {{-1, 0},  {1, 0},  {0, 1.0 / 6}, {-1, t}, {1, t},
                    {-1, tt}, {1, tt}, {0, 5.0 / 6}, {-1, 1}, {1, 1}};
        default:
            return {};
    }
}

void FillSuit(cairo_t* cr, Suit suit, double cx, double cy, double size, Rgb colour,
              bool upsideDown = false) {
    cairo_new_path(cr);
    SuitPath(cr, suit, cx, cy, size, upsideDown);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// Rank and suit in the top-left corner; the caller turns the card for the other corner.
void DrawIndex(cairo_t* cr, const FaceSet& set, int rank, Suit suit, double s) {
    const Rgb ink = set.ink[static_cast<int>(suit)];
    const double capHeight = set.largePrint ? 24 * s : 14.5 * s;
    const double column = set.largePrint ? 13.5 * s : 9.5 * s;
    const double top = set.largePrint ? 4 * s : 4.5 * s;
    const double maxWidth = set.largePrint ? 22 * s : 12.5 * s;
    // Liberation's capitals stand 0.729 em tall; the serif face 0.662 em.
    const double em = capHeight / (set.serif ? 0.662 : 0.729);
    SetFont(cr, rank == 8 && !set.serif ? Font::SansNarrow : (set.serif ? Font::Serif : Font::Sans), true,
            em);
    cairo_new_path(cr);
    TextPath(cr, RankText(rank), column, top + capHeight, Align::Centre, maxWidth);
    SetColour(cr, ink);
    cairo_fill(cr);
    const double suitSize = set.largePrint ? 17 * s : 10.5 * s;
    FillSuit(cr, suit, column, top + capHeight + (set.largePrint ? 3.5 : 3) * s + suitSize / 2, suitSize,
             ink);
}

void DrawPips(cairo_t* cr, const FaceSet& set, int rank, Suit suit, double w, double h, double s) {
    const Rgb ink = set.ink[static_cast<int>(suit)];
    const double size = (set.ornate ? 12.5 : 13.5) * s;
    const double colStep = 12 * s;
    const double top = 17.5 * s, bottom = h - 17.5 * s;
    for (const Pip& pip : PipLayout(rank)) {
        const double x = w / 2 + pip.column * colStep;
        const double y = top + (bottom - top) * pip.row;
        FillSuit(cr, suit, x, y, size, ink, pip.row > 0.5);
    }
}

void DrawAce(cairo_t* cr, const FaceSet& set, Suit suit, double w, double h, double s) {
    const Rgb ink = set.ink[static_cast<int>(suit)];
    const bool spade = suit == Suit::Spades;
    const double size = (spade ? 40 : 33) * s;
    if (spade && !set.largePrint) {
        // The Ace of Spades carries the maker's flourish: a ring and a larger, finer spade.
        cairo_new_path(cr);
        cairo_arc(cr, w / 2, h / 2, 25 * s, 0, 2 * M_PI);
        SetColour(cr, Rgb{ink.r, ink.g, ink.b, 0.25});
        cairo_set_line_width(cr, 0.8 * s);
        cairo_stroke(cr);
        if (set.ornate) {
            for (int i = 0; i < 16; ++i) {
                const double a = i * M_PI / 8;
                cairo_new_path(cr);
                cairo_arc(cr, w / 2 + 25 * s * std::cos(a), h / 2 + 25 * s * std::sin(a), 1.1 * s, 0,
                          2 * M_PI);
                SetColour(cr, ink);
                cairo_fill(cr);
            }
        }
    }
    FillSuit(cr, suit, w / 2, h / 2, size, ink);
    // A soft highlight gives the big symbol a little depth in the modern looks.
    if (!set.ornate) {
        cairo_save(cr);
        cairo_new_path(cr);
        SuitPath(cr, suit, w / 2, h / 2, size);
        cairo_clip(cr);
        SetRadialGradient(cr, w / 2 - 6 * s, h / 2 - 8 * s, 0, 22 * s,
                          {{0, Rgb{1, 1, 1, 0.28}}, {1, Rgb{1, 1, 1, 0}}});
        cairo_paint(cr);
        cairo_restore(cr);
    } else if (spade) {
        cairo_new_path(cr);
        SuitPath(cr, suit, w / 2, h / 2 - 1 * s, size * 0.42);
        SetColour(cr, Hex(0xFFFDF5));
        cairo_fill(cr);
        FillSuit(cr, suit, w / 2, h / 2 - 0.5 * s, size * 0.26, ink);
    }
}

// Large print keeps the middle clear: a second, mid-sized suit sits beside each corner index
// (crowned on court cards), turned with it.
void DrawLargePrintMarks(cairo_t* cr, const FaceSet& set, int rank, Suit suit, double w, double s) {
    const Rgb ink = set.ink[static_cast<int>(suit)];
    const double cx = w - 20 * s;
    const bool court = rank >= kJack && rank <= kKing;
    FillSuit(cr, suit, cx, court ? 31 * s : 26 * s, 24 * s, ink);
    if (court) {
        // One, two or three points tell Jack, Queen and King apart even without the letter.
        const int points = rank - kJack + 1;
        const double base = 17 * s, half = 9 * s;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - half, base);
        cairo_line_to(cr, cx - half, base - 8 * s);
        for (int i = 0; i < points * 2; ++i) {
            const double x = cx - half + (i + 1) * (2 * half) / (points * 2);
            cairo_line_to(cr, x, base - ((i % 2 == 0) ? 3.5 * s : 8 * s));
        }
        cairo_line_to(cr, cx + half, base);
        cairo_close_path(cr);
        SetColour(cr, Hex(0xD9A21B));
        cairo_fill_preserve(cr);
        SetColour(cr, Hex(0x6E4E0A));
        cairo_set_line_width(cr, 0.8 * s);
        cairo_stroke(cr);
    }
}

void DrawCard(cairo_t* cr, const FaceSet& set, int rank, Suit suit, double w, double h) {
    const double s = h / kCardHeight;
    const double radius = 4.5 * s;
    // Paper with a hairline edge; the corners stay transparent so the rounding reads from the
    // top row of pixels.
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, radius);
    SetVerticalGradient(cr, 0, h, set.paperTop, set.paperBottom);
    cairo_fill_preserve(cr);
    SetColour(cr, Hex(0x7C7C7C));
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);

    for (int corner = 0; corner < 2; ++corner) {
        cairo_save(cr);
        if (corner == 1) {
            cairo_translate(cr, w, h);
            cairo_rotate(cr, M_PI);
        }
        DrawIndex(cr, set, rank, suit, s);
        if (set.largePrint) DrawLargePrintMarks(cr, set, rank, suit, w, s);
        cairo_restore(cr);
    }

    if (set.largePrint) {
        // The corners say it all.
    } else if (rank == kAce) {
        DrawAce(cr, set, suit, w, h, s);
    } else if (rank >= kJack) {
        const CourtRole role = rank == kJack    ? CourtRole::Jack
                               : rank == kQueen ? CourtRole::Queen
                                                : CourtRole::King;
        const double px = std::round(16 * s), py = std::round(8 * s);
        DrawCourtPanel(cr, px, py, w - 2 * px, h - 2 * py, role, suit, CourtColoursFor(set, suit, role),
                       set.ornate);
    } else {
        DrawPips(cr, set, rank, suit, w, h, s);
    }
}

void DrawStrip(PictureWriter& out, const FaceSet& set, bool large) {
    const int w = large ? kLargeCardWidth : kCardWidth;
    const int h = large ? kLargeCardHeight : kCardHeight;
    Canvas canvas(w * kStripColumns, h * kStripRows);
    cairo_t* cr = canvas.Cr();
    for (int row = 0; row < kStripRows; ++row) {
        for (int rank = 0; rank < 13; ++rank) {
            cairo_save(cr);
            cairo_rectangle(cr, rank * w, row * h, w, h);
            cairo_clip(cr);
            cairo_translate(cr, rank * w, row * h);
            DrawCard(cr, set, rank, static_cast<Suit>(row), w, h);
            cairo_restore(cr);
        }
    }
    out.Save(canvas, "Cards/" + set.name + (large ? "150" : "") + ".png");
}

}  // namespace

void MakeCardFaces(PictureWriter& out) {
    const Rgb red = Hex(0xCC1A2E), black = Hex(0x17171C);
    const std::vector<FaceSet> sets = {
        {"Modern", {red, black, red, black}, false, false, false, Hex(0xFFFFFF), Hex(0xF5F4F0)},
        {"Classic",
         {Hex(0xC0202A), Hex(0x111111), Hex(0xC0202A), Hex(0x111111)},
         true,
         true,
         false,
         Hex(0xFFFEF8),
         Hex(0xF8F3E6)},
        {"Four Color",
         {Hex(0x1D5FC4), Hex(0x1B873A), red, black},
         false,
         false,
         false,
         Hex(0xFFFFFF),
         Hex(0xF5F4F0)},
        {"Large Print",
         {Hex(0xD0001C), Hex(0x000000), Hex(0xD0001C), Hex(0x000000)},
         false,
         false,
         true,
         Hex(0xFFFFFF),
         Hex(0xFAFAF7)},
    };
    for (const FaceSet& set : sets) {
        DrawStrip(out, set, false);
        DrawStrip(out, set, true);
    }
}

}  // namespace assetgen

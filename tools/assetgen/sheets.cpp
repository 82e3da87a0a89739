// Contact sheets: the written pictures laid out on one page per group, so a person can judge
// the look at a glance. They are a by-product for review and are not installed.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "canvas.h"
#include "catalog.h"
#include "producers.h"

namespace assetgen {

namespace {

// Reads the saved pictures back from the data folder and lays them out on labelled pages. Picture
// owns one loaded PNG, and Place and Label put pictures and captions on a canvas. Each sheet
// function measures its page, draws it and hands it to Save. Failures to load or write travel as
// exceptions up to MakeContactSheets, which drops that sheet and goes on with the next, so the
// pictures must have been written before it is called.
class Picture {
public:
    explicit Picture(const std::filesystem::path& path)
        : m_surface(cairo_image_surface_create_from_png(path.c_str())) {
        // Cairo reports a failed load through the status of the surface it returns, not through a
        // null pointer. That surface must still be released here, because the destructor does not
        // run when a constructor throws.
        if (cairo_surface_status(m_surface) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(m_surface);
            throw std::runtime_error("cannot read back " + path.string());
        }
    }
    ~Picture() { cairo_surface_destroy(m_surface); }
    // Copies would share the pointer and destroy the surface twice.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    cairo_surface_t* Surface() const { return m_surface; }
    int Width() const { return cairo_image_surface_get_width(m_surface); }
    int Height() const { return cairo_image_surface_get_height(m_surface); }

private:
    cairo_surface_t* m_surface;
};

void Label(cairo_t* cr, const std::string& text, double x, double y, Rgb colour = Hex(0xF0F0F0),
           double size = 12) {
    SetFont(cr, Font::Sans, false, size);
    // Empties the path so that an unfinished shape from the caller is not filled along with the
    // text.
    cairo_new_path(cr);
    TextPath(cr, text, x, y, Align::Left);
    SetColour(cr, colour);
    cairo_fill(cr);
}

// With shareW above 0 only the top left shareW x shareH part is drawn, measured in the picture's
// own pixels before scaling. Both must be given together, as only shareW is tested.
void Place(cairo_t* cr, const Picture& p, double x, double y, double scale = 1.0, double shareW = -1,
           double shareH = -1) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Set after the move and scale, because cairo ties a source to the transform in force when it
    // is set.
    cairo_set_source_surface(cr, p.Surface(), 0, 0);
    // Pictures at twice their size or more keep hard pixels, so the faces at 2x show what was
    // really drawn; smaller scales are smoothed. The 1.99 leaves room for rounding.
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1.99 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    if (shareW > 0) {
        cairo_rectangle(cr, 0, 0, shareW, shareH);
        cairo_fill(cr);
    } else {
        cairo_paint(cr);
    }
    cairo_restore(cr);
}

void Felt(cairo_t* cr, double w, double h) {
    SetRadialGradient(cr, w / 2, h / 2, 0, std::max(w, h) * 0.7, {{0, Hex(0x1F7A45)}, {1, Hex(0x0F4A28)}});
    cairo_paint(cr);
}

void Save(Canvas& c, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    if (cairo_surface_write_to_png(c.Surface(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void CardSheet(const std::filesystem::path& data, const std::filesystem::path& sheets, std::string_view set) {
    const Picture strip(data / "Cards" / (std::string(set) + ".png"));
    const Picture large(data / "Cards" / (std::string(set) + "150.png"));
    // The height adds up the parts from top to bottom: margin, four rows of 96, gap, the hand,
    // gap, four rows of 144, margin.
    const int w = 1540, h = 40 + 384 + 30 + 150 + 30 + 576 + 20;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    Felt(cr, w, h);
    Label(cr, std::string(set) + " - 71 x 96", 20, 26, Hex(0xFFFFFF), 16);
    Place(cr, strip, 20, 40);
    // A fanned hand at the tightest step the table uses, and a looser one beside it.
    double y = 40 + 384 + 30;
    Label(cr, "hand at 0.2 and 0.45 card steps; trick", 20, y - 8);
    // Pairs of column and row in the strip.
    const int hand[][2] = {{0, 0},  {3, 0},  {9, 0}, {12, 1}, {8, 1},  {2, 2}, {10, 2},
                           {11, 2}, {12, 2}, {4, 3}, {9, 3},  {10, 3}, {12, 3}};
    // A card is 71 wide, so a step of 14 is about 0.2 of it and 32 about 0.45. The tight hand ends
    // at 20 + 12 x 14 + 71 = 259, clear of the loose one at 300.
    for (int step : {14, 32}) {
        const double x0 = step == 14 ? 20 : 300;
        for (int i = 0; i < 13; ++i) {
            const int rank = hand[i][0], row = hand[i][1];
            cairo_save(cr);
            cairo_translate(cr, x0 + i * step, y);
            cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
            cairo_clip(cr);
            // The negative offset brings the wanted cell to the origin and the clip hides the rest
            // of the strip. Column 3 moves the strip 213 pixels to the left.
            cairo_set_source_surface(cr, strip.Surface(), -rank * kCardWidth, -row * kCardHeight);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    // Four overlapping cards around one middle: the first below, then left, above and right. They
    // come from columns 6, 8, 10 and 12, one from each row.
    for (int i = 0; i < 4; ++i) {
        cairo_save(cr);
        const double x = 1020 + (i == 1   ? -24
                                 : i == 3 ? 24
                                          : 0),
                     yy = y + 20 +
                          (i == 0   ? 24
                           : i == 2 ? -16
                                    : 0);
        cairo_translate(cr, x, yy);
        cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
        cairo_clip(cr);
        cairo_set_source_surface(cr, strip.Surface(), -(6 + i * 2) * kCardWidth, -i * kCardHeight);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    // The card back is an extra: without the file the sheet still comes out, only without it. The
    // two copies lie 18 pixels apart to show how stacked backs look.
    if (std::filesystem::exists(data / "Decks" / "Classic.png")) {
        const Picture back(data / "Decks" / "Classic.png");
        Place(cr, back, 1200, y);
        Place(cr, back, 1218, y);
    }
    y += 150 + 30;
    Label(cr, std::string(set) + "150 - 107 x 144", 20, y - 8);
    Place(cr, large, 20, y);
    std::string file = std::string(set);
    // Set names may hold spaces, and the sheet's file name gets underscores in their place.
    std::replace(file.begin(), file.end(), ' ', '_');
    Save(c, sheets / ("cards_" + file + ".png"));
}

// Court cards up close: the 1x cells magnified three times with hard pixels (what a player
// sees, enlarged) and the "150" cells at their own size.
void CourtZoomSheet(const std::filesystem::path& data, const std::filesystem::path& sheets,
                    std::string_view set) {
    const Picture strip(data / "Cards" / (std::string(set) + ".png"));
    const Picture large(data / "Cards" / (std::string(set) + "150.png"));
    const int w = 1320, h = 3 * kCardHeight + 40 + kLargeCardHeight + 30;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    Felt(cr, w, h);
    // Column and row of six court cards, the three courts in columns 9 to 11 from rows 2 and 3.
    const int picks[][2] = {{9, 2}, {10, 2}, {11, 2}, {9, 3}, {10, 3}, {11, 3}};
    for (int i = 0; i < 6; ++i) {
        cairo_save(cr);
        // Magnified cards are 3 x 71 = 213 wide, so a step of 218 leaves 5 between them, and the
        // sixth still fits the 1320 page.
        cairo_translate(cr, 10 + i * 218, 10);
        cairo_scale(cr, 3, 3);
        // The cell is clipped in card units because the scale is already in force, and the strip's
        // offsets below are in the same units.
        cairo_rectangle(cr, 0, 0, kCardWidth, kCardHeight);
        cairo_clip(cr);
        cairo_set_source_surface(cr, strip.Surface(), -picks[i][0] * kCardWidth, -picks[i][1] * kCardHeight);
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    for (int row = 0; row < 4; ++row) {
        for (int k = 0; k < 3; ++k) {
            cairo_save(cr);
            // All twelve large courts go on one line, three from each row. The step of 109 leaves
            // 2 pixels between cards 107 wide, and the last ends at 1316.
            cairo_translate(cr, 10 + (row * 3 + k) * 109, 3 * kCardHeight + 30);
            cairo_rectangle(cr, 0, 0, kLargeCardWidth, kLargeCardHeight);
            cairo_clip(cr);
            cairo_set_source_surface(cr, large.Surface(), -(9 + k) * kLargeCardWidth,
                                     -row * kLargeCardHeight);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
    std::string file(set);
    std::replace(file.begin(), file.end(), ' ', '_');
    Save(c, sheets / ("cards_zoom_" + file + ".png"));
}

void BackSheet(const std::filesystem::path& data, const std::filesystem::path& sheets) {
    // One column of 130 for each back, so the page widens with the list. The small back ends at
    // 126 and the large one starts at 136, which fits the fixed height.
    const int w = 40 + static_cast<int>(kDeckBacks.size()) * 130, h = 290;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    Felt(cr, w, h);
    for (size_t i = 0; i < kDeckBacks.size(); ++i) {
        const std::string name(kDeckBacks[i]);
        const Picture small(data / "Decks" / (name + ".png"));
        const Picture large(data / "Decks" / (name + "150.png"));
        const double x = 20 + i * 130.0;
        Label(cr, name, x, 20);
        Place(cr, small, x, 30);
        Place(cr, large, x, 136);
    }
    Save(c, sheets / "backs.png");
}

void TableSheet(const std::filesystem::path& data, const std::filesystem::path& sheets) {
    const int w = 20 + 2 * 500, h = 20 + static_cast<int>(kTables.size()) * 300;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    SetColour(cr, Hex(0x303030));
    cairo_paint(cr);
    for (size_t i = 0; i < kTables.size(); ++i) {
        const Picture t(data / "Tables" / (std::string(kTables[i]) + ".png"));
        const double y = 20 + i * 300.0;
        Label(cr, std::string(kTables[i]) + " (1920 x 1080, whole at 1/4 and a 1:1 crop)", 10, y + 12);
        // A quarter of 1920 x 1080 is 480 x 270, which ends at x = 490 and leaves 20 before the
        // crop.
        Place(cr, t, 10, y + 20, 0.25);
        cairo_save(cr);
        cairo_rectangle(cr, 510, y + 20, 490, 270);
        cairo_clip(cr);
        // The crop shows the cloth from its pixel (700, 400) at full size: the picture's origin is
        // set that far left of and above the window's corner.
        cairo_set_source_surface(cr, t.Surface(), 510 - 700, y + 20 - 400);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    Save(c, sheets / "tables.png");
}

void ButtonSheet(const std::filesystem::path& data, const std::filesystem::path& sheets) {
    const int w = 700, h = 520;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    SetColour(cr, Hex(0x1C3A2A));
    cairo_paint(cr);
    double x = 20, y = 30, rowH = 0;
    // Position in the button list, counted from 1. The sample text, font size and colours below
    // are chosen by this number, so reordering the list changes which button gets which.
    int size = 1;
    for (const BrassButtonSize& b : kBrassButtons) {
        const Picture p(data / "Images" / (std::string(b.name) + ".png"));
        // Starts a new row when the button would cross the right margin, moving down by the
        // tallest button of the row just finished.
        if (x + p.Width() > w - 20) {
            x = 20;
            y += rowH + 30;
            rowH = 0;
        }
        Label(cr, std::to_string(size) + " " + std::string(b.name), x, y - 6, Hex(0xCCCCCC), 10);
        // Both states the game draws: dark text, and white text with a black copy (highlight).
        for (int state = 0; state < 2; ++state) {
            const double yy = y + state * (p.Height() + 6);
            Place(cr, p, x, yy);
            const std::string text = size == 9 ? "Passing:" : size == 12 ? "?" : size >= 10 ? "Export" : "OK";
            // The same thresholds appear again in fontPx below, which places the text; the two
            // must be changed together.
            SetFont(cr, Font::Sans, true, size >= 10 ? 11 : size >= 5 ? 12.5 : 17);
            if (size == 9) {
                ShadowedText(cr, "Passing:", x + 12, yy + p.Height() / 2.0 + 4.5, Align::Left,
                             state ? Hex(0xFFFFFF) : Hex(0x3A2E10), Hex(0), state ? 1 : 0);
                ShadowedText(cr, "Left, Right, Across", x + p.Width() - 12, yy + p.Height() / 2.0 + 4.5,
                             Align::Right, state ? Hex(0xFFFFFF) : Hex(0x3A2E10), Hex(0), state ? 1 : 0);
            } else {
                const double fontPx = size >= 10 ? 11 : size >= 5 ? 12.5 : 17;
                // Adding 0.36 of the font size puts the baseline below the middle so that the
                // capitals look centred: 6.1 pixels for size 17.
                ShadowedText(cr, text, x + p.Width() / 2.0, yy + p.Height() / 2.0 + fontPx * 0.36,
                             Align::Centre,
                             state || size == 4 ? (state ? Hex(0xFFFFFF) : Hex(0)) : Hex(0x3A2E10), Hex(0),
                             state ? 1 : 0);
            }
        }
        // Each button takes two copies of its height and the 6 between them.
        rowH = std::max(rowH, 2.0 * p.Height() + 6);
        x += p.Width() + 20;
        ++size;
    }
    Save(c, sheets / "buttons.png");
}

void FaceSheet(const std::filesystem::path& data, const std::filesystem::path& sheets) {
    std::vector<std::string> names(kPersonalities.begin(), kPersonalities.end());
    // The fallback portrait is not in the list of personalities, so it is added here for the
    // sheet.
    names.push_back("Unknown");
    const int w = 40 + static_cast<int>(names.size()) * 140, h = 470;
    Canvas c(w, h, false);
    cairo_t* cr = c.Cr();
    Felt(cr, w, h);
    const Picture frame(data / "Images" / "BrassFrame.png");
    for (size_t i = 0; i < names.size(); ++i) {
        const double x = 20 + i * 140.0;
        const Picture face(data / "Faces" / (names[i] + ".png"));
        const Picture happy(data / "Faces" / "Happy" / (names[i] + ".png"));
        Label(cr, names[i], x, 20);
        Place(cr, face, x, 30, 2.0);
        Place(cr, happy, x, 166, 2.0);
        Place(cr, frame, x, 310);
        // The inset moves the face from the frame's corner into its opening; the face goes on
        // after the frame and so lies over it.
        Place(cr, face, x + kFrameInset, 310 + kFrameInset);
        SetFont(cr, Font::Sans, true, 11);
        cairo_new_path(cr);
        TextPath(cr, names[i], x + frame.Width() / 2.0, 310 + 86, Align::Centre);
        SetColour(cr, Hex(0x4040FF));
        cairo_fill(cr);
    }
    Label(cr, "top: faces at 2x, middle: happy at 2x, bottom: 1x in the player frame", 20, h - 20);
    Save(c, sheets / "faces.png");
}

// Shows the catalogue's pictures from Images whose names start with one of the prefixes, in
// catalogue order. A listed picture that cannot be read throws, and the whole sheet is then lost.
void ImageSheet(const std::filesystem::path& data, const std::filesystem::path& sheets,
                const std::string& file, const std::vector<std::string>& prefixes, Rgb background) {
    std::vector<const PictureEntry*> list;
    for (const PictureEntry& e : PictureCatalog()) {
        if (!e.name.starts_with("Images/")) continue;
        for (const std::string& p : prefixes) {
            if (e.name.starts_with("Images/" + p)) {
                list.push_back(&e);
                // Stops at the first matching prefix, so a picture that fits two of them is listed
                // once.
                break;
            }
        }
    }
    const int w = 1300;
    // First pass measures, second draws.
    int height = 0;
    // Both passes run the same layout code, so the height found by the first is right for the
    // second. The first uses only the sizes in the catalogue and opens no files.
    for (int pass = 0; pass < 2; ++pass) {
        double x = 16, y = 30, rowH = 0;
        std::unique_ptr<Canvas> c;
        if (pass == 1) {
            c = std::make_unique<Canvas>(w, height, false);
            SetColour(c->Cr(), background);
            cairo_paint(c->Cr());
        }
        for (const PictureEntry* e : list) {
            // Large pictures are cut to 640 x 480, not shrunk; Place receives this size as the
            // share to draw.
            const double pw = std::min(e->width, 640), ph = std::min(e->height, 480);
            // At least 90 pixels are reserved for each picture so that the label over a narrow one
            // has room.
            if (x + std::max(pw, 90.0) > w - 16) {
                x = 16;
                y += rowH + 34;
                rowH = 0;
            }
            if (pass == 1) {
                const Picture p(data / e->name);
                // Cuts the 7 characters of "Images/" and the 4 of ".png", hence 11:
                // "Images/picTitleH.png" has 20, which leaves the 9 of "picTitleH".
                std::string label = e->name.substr(7, e->name.size() - 11);
                Label(c->Cr(), label, x, y - 6, Hex(0xE8E8E8), 10);
                Place(c->Cr(), p, x, y, 1.0, pw, ph);
            }
            rowH = std::max(rowH, ph);
            x += std::max(pw, 90.0) + 18;
        }
        // Adds the last row, which no wrap has counted yet, and a margin.
        height = static_cast<int>(y + rowH + 20);
        if (pass == 1) Save(*c, sheets / file);
    }
}

}  // namespace

void MakeContactSheets(const std::filesystem::path& dataRoot, const std::filesystem::path& sheetRoot) {
    // A sheet that cannot be made is reported and the others still come out.
    const auto attempt = [](const char* what, const auto& make) {
        // Nothing is passed on to the caller, so a lost sheet shows only as a line on stderr and
        // does not change main's return value.
        try {
            make();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "tamb_assetgen: no %s sheet: %s\n", what, e.what());
        }
    };
    // Each card set is its own attempt, so one unreadable set does not cost the others their
    // sheets.
    for (std::string_view set : kCardFaceSets)
        attempt("card", [&] { CardSheet(dataRoot, sheetRoot, set); });
    for (std::string_view set : kCardFaceSets)
        attempt("court", [&] { CourtZoomSheet(dataRoot, sheetRoot, set); });
    attempt("back", [&] { BackSheet(dataRoot, sheetRoot); });
    attempt("table", [&] { TableSheet(dataRoot, sheetRoot); });
    attempt("button", [&] { ButtonSheet(dataRoot, sheetRoot); });
    attempt("face", [&] { FaceSheet(dataRoot, sheetRoot); });
    attempt("table piece", [&] {
        ImageSheet(
            dataRoot, sheetRoot, "images_table.png",
            {"BrassFrame", "Notepad", "H_", "frmDeal", "Pie", "frmIcon", "picCoach", "frmSuit", "IconWQ"},
            Hex(0x2A5A3A));
    });
    attempt("dialog", [&] {
        ImageSheet(dataRoot, sheetRoot, "images_dialogs.png",
                   {"frmDialog", "frmCrown", "frmWinner", "frmTabbed", "frmPlugins", "frmEmpty"},
                   Hex(0x505050));
    });
    attempt("menu", [&] {
        ImageSheet(dataRoot, sheetRoot, "images_menus.png",
                   {"butGameMenu", "butCoach", "WQ_Opt", "butTitle", "picTitle", "frmShimmer"},
                   Hex(0x3A3A48));
    });
    attempt("start-up", [&] {
        ImageSheet(dataRoot, sheetRoot, "images_startup.png",
                   {"WQStartup", "frmAnimated", "Varnholt", "frmChuckles"}, Hex(0x202020));
    });
}

}  // namespace assetgen

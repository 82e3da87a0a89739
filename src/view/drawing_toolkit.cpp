/*
 * Draws the shared look of the windows in software, straight onto a destination surface: masks,
 * drop shadows, cut corners and brass buttons. A button travels as a tag string: MakeBrassButton
 * packs size, symbol, font size and text into it, and DrawButtonControl unpacks it with
 * ParseButtonTag, looks up the picture and mask for that size, and ends in DrawBrassButtonMasked.
 * Shadows go down before the picture that casts them, since parts of them lie beneath it. The free
 * functions keep no state; the toolkit's drawing methods are const and read its switches, scale,
 * dpi and button pictures.
 */
#include "view/drawing_toolkit.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/text_helpers.h"

namespace {

// The button text colour, unless DrawBrassButton chooses white for drawOver or black for size 4 at
// its default font size.
constexpr Colour kBrassText = Rgb(58, 46, 16);

// Compares the colour bytes only, so white counts as transparent whatever its alpha byte holds.
bool IsTransparentMaskPixel(uint32_t p) {
    return (p & 0x00FFFFFFu) == 0x00FFFFFFu;
}

// The few symbol-font codes the buttons use, as the symbols of the DejaVu font.
std::string SymbolText(int code) {
    switch (code) {
        case '3':
            return "\u25C0";
        case '4':
            return "\u25B6";
        case '5':
            return "\u25B2";
        case '6':
            return "\u25BC";
        case '7':
            return "\u23EE";
        case '8':
            return "\u23ED";
        case '9':
            return "\u23EA";
        case ':':
            return "\u23E9";
        case '<':
            return "\u25A0";
        case '=':
            return "\u2630";
        case 'a':
            return "\u2714";
        case 'i':
            return "\u2139";
        case 'r':
            return "\u2716";
        case 's':
            return "?";
        case 'x':
            return "\u2716";
        case 0xA9:
            return "\u2665";
        default:
            // An unlisted code still yields a visible bullet, so the width measured for the symbol
            // and the symbol drawn always agree.
            return "\u2022";
    }
}

// A doubled ampersand becomes one and a single one vanishes, also at the end of the text: "&New"
// gives "New", "A && B" gives "A & B".
std::string WithoutAmpersands(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}  // namespace

// A key colour of 0 or more is also stored as the picture's backColour and stays there after the
// call; a negative one leaves backColour alone and uses it as the key. The mask is resized to the
// picture, so whatever it held before is lost.
void MakeMask(Surface& picture, Surface& mask, int64_t keyColour) {
    if (keyColour >= 0) picture.backColour = Colour(keyColour) | 0xFF000000u;
    const uint32_t key = picture.backColour & 0x00FFFFFFu;
    mask.Resize(picture.Width(), picture.Height(), kWhite);
    for (int y = 0; y < picture.Height(); ++y) {
        const uint32_t* src = picture.Row(y);
        uint32_t* dst = mask.Row(y);
        for (int x = 0; x < picture.Width(); ++x) {
            const uint32_t alpha = src[x] >> 24;
            // Below half alpha a pixel is transparent whatever its colour. The key colour is
            // matched only on fully opaque pixels, so a half-blended edge pixel (alpha 128 to 254)
            // stays part of the picture even if its colour equals the key.
            const bool transparent =
                alpha < 128 || (alpha == 255 && (Unpremultiply(src[x]) & 0x00FFFFFFu) == key);
            dst[x] = transparent ? Premultiply(kWhite) : Premultiply(kBlack);
        }
    }
    mask.tag = picture.tag;
}

// Any negative w or h selects the source's size, each on its own.
void CopyPicture(Surface& dest, const Surface& src, int x, int y, int w, int h) {
    CopyRect(dest, x, y, src, 0, 0, w < 0 ? src.Width() : w, h < 0 ? src.Height() : h);
}

// The unnamed flag has no effect here. The picture's own alpha wins over the mask, which is then
// not looked at, and an empty mask means a plain opaque copy. Only exactly -2 stands for the
// picture's size, and it means the whole size even when srcX or srcY is not 0.
void MaskedBlit(Surface& dest, const Surface& picture, const Surface& mask, int x, int y, bool, int srcX,
                int srcY, int w, int h) {
    if (w == -2) w = picture.Width();
    if (h == -2) h = picture.Height();
    // With SRCAND/SRCPAINT or the XOR sandwich both leave the destination where the mask is
    // white and show the picture where it is black: one masked copy does the same.
    if (picture.HasAlpha())
        BlendRect(dest, x, y, picture, srcX, srcY, w, h);
    else if (mask.IsEmpty())
        CopyRect(dest, x, y, picture, srcX, srcY, w, h);
    else
        MaskCopy(dest, x, y, picture, mask, srcX, srcY, w, h);
}

void FillRectColour(Surface& dest, int x, int y, int w, int h, Colour colour) {
    FillRect(dest, x, y, w, h, colour);
}

// The corner pixel counts itself, so a card that is not empty measures at least 1. A run of 8
// stays 8, while 9 or more gives 3: a top row in one single colour says nothing about the corner.
int MeasureCardRoundness(const Surface& card) {
    if (card.IsEmpty()) return 0;
    const uint32_t corner = card.Pixel(0, 0);
    int n = 0;
    while (n < card.Width() && card.Pixel(n, 0) == corner)
        ++n;
    return n > 8 ? 3 : n;
}

// Draws four sides and, with a roundness above 0, four diagonals that join them. Because each pass
// also draws the next inset, thickness 1 covers insets 0 and 1, and thickness 3 covers insets 0 to
// 3, the inner ones twice.
void RoundedOutline(Surface& dest, int x, int y, int w, int h, Colour colour, int roundness, int thickness) {
    const int r = roundness;
    for (int i = 0; i < thickness; ++i) {
        for (int k = 0; k < 2; ++k) {
            const int j = i + k;  // each line doubled one pixel inwards
            DrawLine(dest, x + r + j, y + j, x + w - r - j, y + j, colour);
            DrawLine(dest, x + r + j, y + h - 1 - j, x + w - r - j, y + h - 1 - j, colour);
            DrawLine(dest, x + j, y + r + j, x + j, y + h - r - j, colour);
            DrawLine(dest, x + w - 1 - j, y + r + j, x + w - 1 - j, y + h - r - j, colour);
            if (r > 0) {
                DrawLine(dest, x + j, y + r + j, x + r + j, y + j, colour);
                DrawLine(dest, x + w - r - j - 1, y + j, x + w - 1 - j, y + r + j, colour);
                DrawLine(dest, x + j, y + h - 1 - r - j, x + r + j, y + h - 1 - j, colour);
                DrawLine(dest, x + w - 1 - j, y + h - 1 - r - j, x + w - r - j - 1, y + h - 1 - j, colour);
            }
        }
    }
}

// At 96 dpi, 14 points become 13.125. A dpi of 0 or less returns the points unchanged, which also
// avoids dividing by zero.
double ScaleFontSize(double points, double dpi) {
    return dpi > 0 ? points * 90.0 / dpi : points;
}

// Computed in double because 2 to the bits to the planes can exceed an int32_t. 4 bits give 16, 8
// give 256 and 16 give 65536, which just misses the unusual range; 15 bits give 32768 and so
// 65535; 24 bits are capped at 100000.
int32_t ColorCount(int bitsPerPixel, int planes) {
    const double c = std::pow(std::pow(2.0, bitsPerPixel), planes);
    if (c > 100000) return 100000;
    if (c < 16 || (c >= 257 && c <= 65534)) return 65535;
    return int32_t(c);
}

// Reads "5,[-2,9.5]Deal" as size 5, symbol -2, font size 9.5 and text "Deal". A tag without a
// comma is all text and keeps size 0, for which DrawBrassButton draws nothing. Numbers that cannot
// be read keep the defaults of ButtonTag, and a '[' without its ']' stays in the text. Only the
// first ']' ends the bracket, so the text may hold commas and brackets of its own.
ButtonTag ParseButtonTag(std::string_view tag) {
    ButtonTag out;
    const size_t comma = tag.find(',');
    if (comma == std::string_view::npos) {
        out.text = std::string(tag);
        return out;
    }
    std::from_chars(tag.data(), tag.data() + comma, out.size);
    std::string_view rest = tag.substr(comma + 1);
    if (!rest.empty() && rest[0] == '[') {
        const size_t close = rest.find(']');
        if (close != std::string_view::npos) {
            std::string_view inside = rest.substr(1, close - 1);
            const size_t c = inside.find(',');
            const std::string_view first = inside.substr(0, c);
            std::from_chars(first.data(), first.data() + first.size(), out.symbol);
            if (c != std::string_view::npos) {
                const std::string second(inside.substr(c + 1));
                try {
                    // std::stod throws on empty or unreadable text and on values out of range,
                    // unlike from_chars above; all of these fall back to -2, the default font
                    // size.
                    out.fontSize = std::stod(second);
                } catch (...) {
                    out.fontSize = -2;
                }
            }
            rest = rest.substr(close + 1);
        }
    }
    out.text = std::string(rest);
    return out;
}

// --- DrawingToolkit ---

void DrawingToolkit::DrawTransBitmap(Surface& dest, const Surface& picture, int x, int y, int opacity, int w,
                                     int h) const {
    BlendRect(dest, x, y, picture, 0, 0, w < 0 ? picture.Width() : w, h < 0 ? picture.Height() : h,
              std::max(0, opacity));
}

void DrawingToolkit::TransDrawShadowedRect(Surface& dest, int x, int y, int w, int h, Colour colour,
                                           int opacity) const {
    BlendFill(dest, x, y, w, h, colour, opacity);
}

void DrawingToolkit::TransDrawRoundedShadowedRect(Surface& dest, int x, int y, int w, int h, Colour colour,
                                                  int opacity, int roundness) const {
    // Limits the cut to 20 rows. With r = 3 the top rows lose 3, 2 and 1 pixels at each end, and
    // the bottom rows mirror that.
    const int r = std::clamp(roundness, 0, 20);
    // Row j from a corner keeps r - j pixels of what lay underneath.
    for (int j = 0; j < h; ++j) {
        // The larger of the top and bottom cuts applies, so a rectangle lower than two corners is
        // still cut on both sides. One fill for each row keeps any pixel from being blended twice.
        const int cut = std::max(std::max(r - j, 0), std::max(r - (h - 1 - j), 0));
        BlendFill(dest, x + cut, y + j, w - 2 * cut, 1, colour, opacity);
    }
}

// Builds the shadow from nested L shapes: each pass adds a one-pixel column further left and a
// one-pixel row further down. The column ends just above its own row, so no pixel is darkened
// twice. Pass 0 with roundness 0 lies on the rectangle's own left and bottom edges, so the picture
// must be drawn afterwards. Of the two shadow switches only shadowsOn is read here; BlitWithShadow
// checks playoutGame before it calls.
void DrawingToolkit::DrawShadow(Surface& dest, int x, int y, int w, int h, int depth, int roundness) const {
    if (!shadowsOn || depth <= 0) return;
    const int b = roundness;
    // The fade for each pass. Rounding down keeps depth steps from taking opacity below 0: depth 5
    // gives 38, leaving 2 at the end, and depth 8 gives 24, running from 168 down to 0.
    const int e = 192 / depth;
    // c counts down the passes that lie within the corner, during which opacity holds at 192;
    // fading starts when it reaches 0. s shortens the outer strips to round off the shadow's ends.
    int opacity = 192, c = b, s = 0;
    for (int i = 0; i < depth + b; ++i) {
        if (c == 0 && b > 0 && i > depth) s += 2;
        if (c <= 0) opacity -= e;
        const int f = x + b - i;
        // With i at most x, the column x + b - i cannot fall left of the surface's edge.
        if (i <= x) BlendFill(dest, f, y + i + 1, 1, h - b - s - 2, kBlack, opacity);
        const int d = y + h + i - b - 1;
        if (d >= 0 && d < dest.Height()) BlendFill(dest, f + s, d, w - b - s, 1, kBlack, opacity);
        if (c > 0) --c;
    }
}

// The shadow takes the picture's own shape: its alpha if it has one, else the black part of the
// mask, else the full rectangle when the mask is empty. A mask that is used is read at the
// picture's coordinates, so it needs the picture's size, as MakeMask gives it.
void DrawingToolkit::MaskedBlitShadow(Surface& dest, const Surface& picture, const Surface& mask, int x,
                                      int y, int opacity, int offset, bool premasked) const {
    if (shadowsOn && !playoutGame) {
        const int sx = x - offset, sy = y + offset;
        const uint32_t black = ScalePixel(Premultiply(kBlack), uint32_t(std::clamp(opacity, 0, 255)));
        for (int j = 0; j < picture.Height(); ++j) {
            // Pixels are written through a raw row pointer here, so both this test and the one on
            // tx are needed to stay inside dest.
            if (sy + j < 0 || sy + j >= dest.Height()) continue;
            uint32_t* d = dest.Row(sy + j);
            for (int i = 0; i < picture.Width(); ++i) {
                const int tx = sx + i;
                if (tx < 0 || tx >= dest.Width()) continue;
                uint32_t cover;
                if (picture.HasAlpha())
                    cover = picture.Pixel(i, j) >> 24;
                else
                    cover = mask.IsEmpty() || !IsTransparentMaskPixel(mask.Pixel(i, j)) ? 255 : 0;
                if (cover) d[tx] = OverPixel(ScalePixel(black, cover), d[tx]);
            }
        }
    }
    MaskedBlit(dest, picture, mask, x, y, premasked);
}

void DrawingToolkit::BlitWithShadow(Surface& dest, const Surface& picture, int x, int y, int depth) const {
    if (shadowsOn && !playoutGame) DrawShadow(dest, x, y, picture.Width(), picture.Height(), depth, 0);
    BlendRect(dest, x, y, picture);
}

// Cuts the corners by putting back what was underneath: the corner pixels are saved, the card is
// copied whole, and the saved pixels are written over it. The value answered is capped at 20 but
// not at half the card's size, which limits only the cut.
int DrawingToolkit::BlitRoundedCard(Surface& dest, const Surface& src, int x, int y, int shadowDepth,
                                    int roundness) const {
    if (roundness < 0) roundness = MeasureCardRoundness(src);
    roundness = std::min(roundness, 20);
    // Must come before the corners are saved, so that the restored pixels include the shadow;
    // otherwise bright table pixels would show at the cut corners.
    if (shadowDepth > 0) DrawShadow(dest, x, y, src.Width(), src.Height(), shadowDepth, roundness);
    if (src.HasAlpha()) {
        // A picture with its own transparent corners needs no cutting.
        BlendRect(dest, x, y, src);
        return roundness;
    }
    const int w = src.Width(), h = src.Height(), r = std::min({roundness, w / 2, h / 2});
    struct Saved {
        int x, y;
        uint32_t p;
    };
    std::vector<Saved> saved;
    // Each corner is a triangle: r = 3 saves 3 + 2 + 1 = 6 pixels. Points outside dest are
    // skipped, for cards partly off the surface.
    for (int j = 0; j < r; ++j) {
        for (int i = 0; i < r - j; ++i) {
            for (auto [cx, cy] : {std::pair{x + i, y + j}, std::pair{x + w - 1 - i, y + j},
                                  std::pair{x + i, y + h - 1 - j}, std::pair{x + w - 1 - i, y + h - 1 - j}}) {
                if (dest.Contains(cx, cy)) saved.push_back({cx, cy, dest.Pixel(cx, cy)});
            }
        }
    }
    CopyRect(dest, x, y, src);
    for (const Saved& s : saved)
        dest.SetPixel(s.x, s.y, s.p);
    return roundness;
}

std::string DrawingToolkit::BrassPictureName(int size) {
    // Entry 0 is a filler so that sizes 1 to 12 index the table directly; the order must match the
    // sizes used elsewhere, such as the small buttons 5 to 9.
    static const char* const kFiles[] = {"",
                                         "butBrassTall.gif",
                                         "butBrassLarge.gif",
                                         "butBrassMedium.gif",
                                         "butBrassSmall0.gif",
                                         "butBrassSmall1.gif",
                                         "butBrassSmall2.gif",
                                         "butBrassSmall3.gif",
                                         "butBrassSmall4.gif",
                                         "butBrassSmall5.gif",
                                         "butBrassTiny1.gif",
                                         "butBrassTiny2.gif",
                                         "butBrassMini.gif"};
    return Index(size) ? GamePath("Images", kFiles[Index(size)]) : std::string();
}

int DrawingToolkit::GetBrassButtonWidth(int size) const {
    return Index(size) ? m_brass[Index(size)].Width() : 0;
}

int DrawingToolkit::GetBrassButtonHeight(int size) const {
    return Index(size) ? m_brass[Index(size)].Height() : 0;
}

// A font size above 0 is used exactly as given, with no dpi scaling. Otherwise the size's default
// is scaled, and size 4 also follows gfxScale and turns black, even with drawOver. A size out of
// range draws nothing.
void DrawingToolkit::DrawBrassButton(Surface& dest, int x, int y, std::string_view text, int size, int symbol,
                                     bool drawOver, double fontSize, std::string_view fontName) const {
    if (!Index(size)) return;
    Colour colour = drawOver ? kWhite : kBrassText;
    double points = fontSize;
    if (points <= 0) {
        const double defaults[] = {0, 14, 14, 14, 14, 9.5, 9.5, 9.5, 9.5, 9.5, 9, 9, 9};
        points = ScaleFontSize(defaults[Index(size)], dpi);
        if (size == 4) {
            points *= gfxScale;
            colour = kBlack;
        }
    }
    DrawBrassButtonMasked(dest, x, y, text, m_brass[Index(size)], m_brassMask[Index(size)], fontName, symbol,
                          drawOver, points, colour);
}

void DrawingToolkit::DrawBrassButtonMasked(Surface& dest, int x, int y, std::string_view text,
                                           const Surface& picture, const Surface& mask,
                                           std::string_view fontName, int symbol, bool drawOver,
                                           double fontSize, Colour textColour) const {
    // The text helpers draw with the surface's own font and colour, so both are saved here and put
    // back at the end for the caller.
    const FontSpec savedFont = dest.font;
    const Colour savedColour = dest.foreColour;

    bool disabled = false;
    // A leading '^' marks the button disabled and is not drawn. It has to go before the text is
    // split and measured.
    if (!text.empty() && text[0] == '^') {
        disabled = true;
        text.remove_prefix(1);
    }
    std::string first(text), second;
    // Text after the first line feed becomes a second, smaller line. It is split off before the
    // ampersands are removed, so they stay in the second line.
    if (const size_t lf = first.find('\n'); lf != std::string::npos) {
        second = first.substr(lf + 1);
        first = first.substr(0, lf);
        if (!first.empty() && first.back() == '\r') first.pop_back();
    }
    first = WithoutAmpersands(first);

    FontSpec mainFont{std::string(fontName), fontSize, true, false, false};
    FontSpec symbolFont{"DejaVu Sans", fontSize, false, false, false};
    const std::string symbolText = symbol >= 0 ? SymbolText(symbol) : "";
    const int symbolWidth = symbol >= 0 ? TextWidth(symbolFont, symbolText) + TextWidth(mainFont, " ") : 0;

    std::string label, choice = first;
    // A colon splits the first line into a label and a choice: "Speed:Fast" puts "Speed:" at the
    // left and "Fast" at the right. Without one the whole line is centred.
    if (const size_t colon = first.find(':'); colon != std::string::npos) {
        label = first.substr(0, colon + 1);
        choice = first.substr(colon + 1);
    }
    const FontSpec secondFont{"Arial", ScaleFontSize(9, dpi), false, false, false};
    const int lineHeight = TextHeight(mainFont);
    const int secondHeight = second.empty() ? 0 : TextHeight(secondFont);

    MaskedBlit(dest, picture, mask, x, y);
    // The veil comes before the text, which therefore keeps its full colour, unlike the veil in
    // DrawButtonControl, which covers the text too.
    if (disabled) BlendFill(dest, x, y, picture.Width(), picture.Height(), kBlack, 90);

    const int top = y + (picture.Height() - (lineHeight + secondHeight + 1)) / 2;
    dest.foreColour = textColour;
    auto write = [&](const FontSpec& font, std::string_view piece, int left, int ty) {
        dest.font = font;
        if (drawOver)
            DrawTextLeftShadow(dest, piece, left, ty, kBlack);
        else
            DrawTextLeft(dest, left, ty, piece);
    };
    if (label.empty()) {
        const int textWidth = TextWidth(mainFont, choice);
        const int l = symbolWidth + textWidth;
        int left = x + (picture.Width() - l) / 2;
        if (symbol >= 0) {
            write(symbolFont, symbolText, left, top);
            left += symbolWidth;
        }
        write(mainFont, choice, left, top);
    } else {
        write(mainFont, label, x + 12, top);
        // Works inwards from the right edge. On a picture 100 wide at x = 0, with a symbol 10 wide
        // and a blank of 4, right starts at 88, the symbol at 78, and the choice ends at 74.
        int right = x + picture.Width() - 12;
        if (choice == "  enu") right += int(std::lround(2 * gfxScale));
        if (symbol >= 0) {
            const int symbolLeft = right - TextWidth(symbolFont, symbolText);
            write(symbolFont, symbolText, symbolLeft, top - int(std::lround(0.1 * lineHeight)));
            right = symbolLeft - TextWidth(mainFont, " ");
        }
        write(mainFont, choice, right - TextWidth(mainFont, choice), top);
    }
    if (!second.empty()) {
        const int w2 = TextWidth(secondFont, second);
        write(secondFont, second, x + (picture.Width() - w2) / 2, top + lineHeight + 1);
    }
    dest.font = savedFont;
    dest.foreColour = savedColour;
}

// Fills in only width, height and tag; place, name and the enabled and visible flags stay as the
// caller set them. The tag must keep the form that ParseButtonTag reads.
void DrawingToolkit::MakeBrassButton(ButtonControl& control, std::string_view text, int size, int symbol,
                                     double fontSize) const {
    control.width = GetBrassButtonWidth(size);
    control.height = GetBrassButtonHeight(size);
    auto number = [](double v) {
        std::string s = std::to_string(v);
        // std::to_string writes six decimals, so the point stops the trimming before whole digits:
        // "9.500000" becomes "9.5", and "10.000000" becomes "10." and then "10".
        s.erase(s.find_last_not_of('0') + 1);
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    };
    control.tag = std::to_string(size) + ",[" + std::to_string(symbol) + "," + number(fontSize) + "]" +
                  std::string(text);
}

void DrawingToolkit::DrawButtonControl(Surface& background, const ButtonControl& control,
                                       bool drawOver) const {
    if (!control.visible) return;
    const ButtonTag tag = ParseButtonTag(control.tag);
    // The picture is chosen by the size in the tag, while the veil below uses the control's own
    // width and height; MakeBrassButton sets both together.
    DrawBrassButton(background, control.left, control.top, tag.text, tag.size, tag.symbol, drawOver,
                    tag.fontSize, "Arial");
    if (!control.enabled)
        BlendFill(background, control.left, control.top, control.width, control.height, kBlack, 100);
}

// Answers a width, not a size; CalcSmallBrassButtonConst turns that width back into a size. 12
// pixels are kept free for the margins. Size 9 is the fallback, even for a text that is wider. The
// surface lends only its font, whose name, weight and size are replaced in a copy.
int DrawingToolkit::GetSmallBrassButtonWidth(const Surface& measureOn, std::string_view text) const {
    FontSpec font = measureOn.font;
    font.name = "Arial";
    font.bold = false;
    font.size = ScaleFontSize(9.5, dpi);
    const int width = TextWidth(font, text);
    for (int size = 5; size <= 8; ++size)
        if (GetBrassButtonWidth(size) - 12 >= width) return GetBrassButtonWidth(size);
    return GetBrassButtonWidth(9);
}

// No margin is taken off here, because the width is expected to be a whole button's, as
// GetSmallBrassButtonWidth answers it. Sizes are tried in order and the first that is wide enough
// wins.
int DrawingToolkit::CalcSmallBrassButtonConst(int width) const {
    for (int size = 5; size <= 8; ++size)
        if (GetBrassButtonWidth(size) >= width) return size;
    return 9;
}

// Draws the shadow alone, 8 deep with square corners, so it belongs before the control itself is
// drawn. A null background is ignored.
void DrawingToolkit::DecorateControl(const ButtonControl& control, Surface* background) const {
    if (!background) return;
    if (control.name == "butSpecial" || control.name == "butGame1" || control.name == "butGame2") return;
    DrawShadow(*background, control.left, control.top, control.width, control.height, 8, 0);
}

namespace {

// One pass of a box blur of `cover` (w x h) along rows or columns, `radius` either side.
std::vector<int> BoxBlur(const std::vector<int>& cover, int w, int h, int radius, bool rows) {
    // The result needs its own buffer: the running sum later subtracts the original values, which
    // writing in place would have replaced.
    std::vector<int> out(cover.size(), 0);
    const int lines = rows ? h : w, length = rows ? w : h, span = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        const auto at = [&](int i) {
            return rows ? size_t(line) * size_t(w) + size_t(i) : size_t(i) * size_t(w) + size_t(line);
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i)
            if (i >= 0 && i < length) sum += cover[at(i)];
        for (int i = 0; i < length; ++i) {
            out[at(i)] = sum / span;
            const int leaving = i - radius, entering = i + radius + 1;
            if (leaving >= 0) sum -= cover[at(leaving)];
            if (entering < length) sum += cover[at(entering)];
        }
    }
    return out;
}

}  // namespace

Surface SoftShadowOf(const Surface& picture, int radius, int opacity) {
    radius = std::max(0, radius);
    opacity = std::clamp(opacity, 0, 255);
    // The margin on each side equals the radius, which is as far as the blur can spread, so
    // nothing is cut off.
    const int w = picture.Width() + 2 * radius, h = picture.Height() + 2 * radius;
    Surface shadow(std::max(0, w), std::max(0, h), kTransparent);
    if (picture.IsEmpty()) return shadow;
    std::vector<int> cover(size_t(w) * size_t(h), 0);
    // The picture's cover is placed inside the margin; a picture without alpha counts as a solid
    // rectangle.
    for (int j = 0; j < picture.Height(); ++j)
        for (int i = 0; i < picture.Width(); ++i)
            cover[size_t(j + radius) * size_t(w) + size_t(i + radius)] =
                picture.HasAlpha() ? int(picture.Pixel(i, j) >> 24) : 255;
    // A pass along the rows and then one along the columns give the same spread as a square box,
    // at a cost that does not grow with the radius.
    if (radius > 0) cover = BoxBlur(BoxBlur(cover, w, h, radius, true), w, h, radius, false);
    for (int j = 0; j < h; ++j) {
        uint32_t* row = shadow.Row(j);
        // Only the alpha byte is set, as premultiplied black has zero colour bytes. Cover 85 at
        // opacity 128 gives 42.
        for (int i = 0; i < w; ++i)
            row[i] = uint32_t(cover[size_t(j) * size_t(w) + size_t(i)] * opacity / 255) << 24;
    }
    // Marks the surface as having alpha, so that MaskedBlit and BlitRoundedCard blend it instead
    // of copying it as opaque black.
    shadow.SetHasAlpha(true);
    return shadow;
}

// The drawing primitives: shadows, cut corners, masks, brass buttons and the small measures.
#include <gtest/gtest.h>

#include "platform/media/draw.h"
#include "platform/media/text.h"
#include "view/drawing_toolkit.h"

namespace {

// One channel is enough, as the pixels read through this are shades of grey.
int Grey(const Surface& s, int x, int y) {
    return ColourGreen(s.ColourAt(x, y));
}

TEST(DrawingToolkit, DropShadowFadesOutOverItsDepth) {
    DrawingToolkit drawing;
    Surface s(100, 100, kWhite);
    drawing.DrawShadow(s, 20, 20, 40, 40, 8, 0);
    // Line i below the rectangle is black at opacity 168, 144, ... 0.
    for (int i = 0; i < 8; ++i) {
        const int opacity = 168 - 24 * i;
        EXPECT_NEAR(Grey(s, 40, 20 + 40 - 1 + i), 255 - opacity, 1) << "line " << i;
    }
    EXPECT_LT(Grey(s, 19, 40), 255) << "the shadow falls to the left too";
    EXPECT_EQ(Grey(s, 61, 40), 255) << "and not to the right";

    Surface off(100, 100, kWhite);
    drawing.shadowsOn = false;
    drawing.DrawShadow(off, 20, 20, 40, 40, 8, 0);
    EXPECT_EQ(Grey(off, 40, 60), 255);
}

TEST(DrawingToolkit, SoftShadowBlursTheSilhouetteOverItsRadius) {
    // An opaque 20 x 20 square in a picture with a transparent margin of 10.
    Surface picture(40, 40, kTransparent);
    FillRect(picture, 10, 10, 20, 20, kWhite);
    picture.SetHasAlpha(true);
    const Surface shadow = SoftShadowOf(picture, 3, 120);
    // The shadow is larger than the picture by the radius on each side: 40 + 2 * 3 = 46. A picture
    // point therefore lies 3 further right and down in it, and the square covers 13 to 32.
    ASSERT_EQ(shadow.Width(), 46);
    ASSERT_EQ(shadow.Height(), 46);
    const auto alpha = [&](int x, int y) { return int(shadow.Pixel(x, y) >> 24); };
    EXPECT_EQ(alpha(23, 23), 120) << "full opacity well inside the square";
    EXPECT_EQ(ColourRed(shadow.ColourAt(23, 23)), 0) << "black";
    // Across the square's left edge (x 13 in the shadow) it fades out over the radius.
    EXPECT_GT(alpha(13, 23), 0);
    EXPECT_LT(alpha(13, 23), 120);
    EXPECT_GT(alpha(13, 23), alpha(11, 23));
    // The blur reaches 3 pixels out from the edge at 13, so column 9 is already clear of it.
    EXPECT_EQ(alpha(9, 23), 0) << "nothing beyond the radius";
    EXPECT_EQ(alpha(0, 0), 0);
    // No blur: the bare silhouette.
    const Surface sharp = SoftShadowOf(picture, 0, 255);
    // With radius 0 nothing is added around the picture, so coordinates are the same in both: 10
    // is the square's first column and 9 is still margin.
    EXPECT_EQ(sharp.Pixel(10, 10) >> 24, 255u);
    EXPECT_EQ(sharp.Pixel(9, 10) >> 24, 0u);
}

TEST(DrawingToolkit, CardRoundnessIsMeasuredFromTheTopRow) {
    Surface card(30, 40, kWhite);
    for (int x = 0; x < 5; ++x)
        card.SetPixel(x, 0, Premultiply(kBlack));
    // The count is the run of equal pixels from the left corner: black at 0 to 4, then white at 5.
    EXPECT_EQ(MeasureCardRoundness(card), 5);
    Surface plain(30, 40, kWhite);
    EXPECT_EQ(MeasureCardRoundness(plain), 3) << "a whole row of one colour counts as 3";

    // An opaque card's corner triangles keep what lay underneath.
    DrawingToolkit drawing;
    Surface table(50, 50, kBlack);
    Surface white(20, 20, kWhite);
    // The card covers 10 to 29 both ways. With a roundness of 4 its top row leaves columns 10 to
    // 13 as they were and starts at 14.
    EXPECT_EQ(drawing.BlitRoundedCard(table, white, 10, 10, 0, 4), 4);
    EXPECT_EQ(table.ColourAt(10, 10), kBlack);
    EXPECT_EQ(table.ColourAt(13, 10), kBlack);
    EXPECT_EQ(table.ColourAt(14, 10), kWhite);
    EXPECT_EQ(table.ColourAt(29, 29), kBlack);
    EXPECT_EQ(table.ColourAt(20, 20), kWhite);
}

TEST(DrawingToolkit, MasksMakeTheKeyColourTransparent) {
    // The four pixels are black, red, blue, black, and black is the key. In the mask white stands
    // for transparent and black for drawn.
    Surface picture(4, 1, kBlack);
    picture.SetPixel(1, 0, Premultiply(Rgb(200, 0, 0)));
    picture.SetPixel(2, 0, Premultiply(Rgb(0, 0, 200)));
    Surface mask;
    MakeMask(picture, mask, 0);
    EXPECT_EQ(mask.ColourAt(0, 0), kWhite);
    EXPECT_EQ(mask.ColourAt(1, 0), kBlack);

    Surface dest(4, 1, Rgb(0, 255, 0));
    MaskedBlit(dest, picture, mask, 0, 0);
    // The green shows through at both black pixels, while the red and blue ones cover it.
    EXPECT_EQ(dest.ColourAt(0, 0), Rgb(0, 255, 0));
    EXPECT_EQ(dest.ColourAt(1, 0), Rgb(200, 0, 0));
    EXPECT_EQ(dest.ColourAt(2, 0), Rgb(0, 0, 200));
    EXPECT_EQ(dest.ColourAt(3, 0), Rgb(0, 255, 0));

    // A picture with its own alpha is laid over through it, whatever the mask says.
    Surface translucent(1, 1, 0x80FFFFFFu);
    Surface under(1, 1, kBlack);
    // An empty mask is passed, so the result can only come from the picture's alpha: white at 128
    // of 255 over black gives about 128.
    MaskedBlit(under, translucent, Surface(), 0, 0);
    EXPECT_NEAR(Grey(under, 0, 0), 128, 1);
}

// The columns that hold text on a plain button: the first and last that differ from it.
std::pair<int, int> InkColumns(const Surface& s, Colour plain) {
    // Columns are scanned from left to right, so the first hit is kept and the last one
    // overwritten. Both stay -1 when nothing differs from the plain colour.
    int first = -1, last = -1;
    for (int x = 0; x < s.Width(); ++x)
        for (int y = 0; y < s.Height(); ++y)
            if (s.ColourAt(x, y) != plain) {
                if (first < 0) first = x;
                last = x;
            }
    return {first, last};
}

TEST(DrawingToolkit, BrassButtonsPlaceLabelChoiceAndDisabledShade) {
    DrawingToolkit drawing;
    const Colour brass = Rgb(200, 160, 60);
    // A flat picture takes the place of the button's artwork, so any pixel of another colour must
    // belong to the text.
    drawing.BrassPicture(7) = Surface(150, 26, brass);
    EXPECT_EQ(drawing.GetBrassButtonWidth(7), 150);
    EXPECT_EQ(drawing.GetBrassButtonHeight(13), 0) << "unknown sizes are 0";

    Surface labelled(150, 26, kBlack);
    drawing.DrawBrassButton(labelled, 0, 0, "Sound: On", 7);
    const auto [first, last] = InkColumns(labelled, brass);
    EXPECT_NEAR(first, 12, 2) << "the label starts 12 pixels in";
    // The colon splits the text into a label on the left and a choice on the right. The choice
    // should end near column 137; the tolerance of 2 allows for the space that letters keep at
    // their sides.
    EXPECT_NEAR(last, 150 - 12 - 1, 2) << "the choice ends 12 pixels before the right edge";

    Surface centred(150, 26, kBlack);
    drawing.DrawBrassButton(centred, 0, 0, "&OK", 7);
    const auto [cl, cr] = InkColumns(centred, brass);
    // In columns 0 to 149 a centred text has as much room on its left as on its right, so its
    // first and last columns add up to 149.
    EXPECT_NEAR(cl + cr, 149, 3) << "a text without a colon is centred";

    Surface disabled(150, 26, kBlack);
    drawing.DrawBrassButton(disabled, 0, 0, "^Undo", 7);
    // The point (2, 2) lies clear of the text and shows the background, whose red is 200 on an
    // enabled button.
    EXPECT_LT(ColourRed(disabled.ColourAt(2, 2)), 200) << "darkened";
    Surface enabled(150, 26, kBlack);
    drawing.DrawBrassButton(enabled, 0, 0, "Undo", 7);
    // Each button is compared with its own background, since the disabled one is darker. Equal
    // columns mean that the ^ is neither drawn nor given any room.
    EXPECT_EQ(InkColumns(disabled, disabled.ColourAt(2, 2)), InkColumns(enabled, brass))
        << "the same text without the mark";
}

TEST(DrawingToolkit, ButtonControlsCarryTheirLookInTheirTag) {
    DrawingToolkit drawing;
    // Sizes 5 to 9 get widths of 60, 100, 140, 180 and 220.
    for (int size = 5; size <= 9; ++size)
        drawing.BrassPicture(size) = Surface(60 + 40 * (size - 5), 26, kWhite);
    ButtonControl ok;
    drawing.MakeBrassButton(ok, "OK", 5);
    // The tag holds the size, then symbol and font size in brackets, then the text. Both bracket
    // values are -2 when the caller gives neither.
    EXPECT_EQ(ok.tag, "5,[-2,-2]OK");
    EXPECT_EQ(ok.width, 60);
    const ButtonTag tag = ParseButtonTag("12,[54,9.5]Menu: On");
    EXPECT_EQ(tag.size, 12);
    EXPECT_EQ(tag.symbol, 54);
    EXPECT_DOUBLE_EQ(tag.fontSize, 9.5);
    EXPECT_EQ(tag.text, "Menu: On");

    EXPECT_EQ(drawing.CalcSmallBrassButtonConst(60), 5);
    // The smallest button at least as wide as asked is chosen: 60 still fits size 5, 61 needs the
    // 100 of size 6, and 1000 fits none and gets the largest.
    EXPECT_EQ(drawing.CalcSmallBrassButtonConst(61), 6);
    EXPECT_EQ(drawing.CalcSmallBrassButtonConst(1000), 9);
    Surface table(10, 10);
    EXPECT_EQ(drawing.GetSmallBrassButtonWidth(table, "OK"), 60);
    EXPECT_EQ(drawing.GetSmallBrassButtonWidth(table, std::string(80, 'W')), 220)
        << "the widest small button";
}

TEST(DrawingToolkit, FontScalingAndColourCount) {
    // The results follow size * 90 / dpi: 900 / 96 = 9.375 and 900 / 120 = 7.5.
    EXPECT_DOUBLE_EQ(ScaleFontSize(10, 96), 9.375);
    EXPECT_DOUBLE_EQ(ScaleFontSize(10, 120), 7.5);
    const struct {
        int bits;
        int32_t count;
    } cases[] = {{32, 100000}, {24, 100000}, {16, 65536}, {15, 65535}, {8, 256}, {4, 16}, {1, 65535}};
    // The count is not simply a power of two: 24 and 32 bits share one large figure, and both 15
    // bits and 1 bit give 65535.
    for (const auto& c : cases)
        EXPECT_EQ(ColorCount(c.bits), c.count) << c.bits;
}

TEST(DrawingToolkit, TextUsesTheSystemsFontsForThePartsFaces) {
    // The checks look for part of a file name, so they need these fonts to be installed but do not
    // depend on their folder.
    EXPECT_NE(FontFileFor(FontSpec{"Microsoft Sans Serif"}).find("LiberationSans-Regular"),
              std::string::npos);
    EXPECT_NE(FontFileFor(FontSpec{"Arial", 9, true}).find("LiberationSans-Bold"), std::string::npos);
    EXPECT_NE(FontFileFor(FontSpec{"Comic Sans MS"}).find("ComicNeue"), std::string::npos);
    EXPECT_NE(FontFileFor(FontSpec{"Webdings"}).find("DejaVuSans"), std::string::npos);
    const FontSpec ten{"Arial", 10};
    const FontSpec twenty{"Arial", 20};
    EXPECT_GT(TextWidth(ten, "Hearts"), 20);
    // Twice the size should give twice the width; the margin of 3 covers rounding to whole pixels.
    EXPECT_NEAR(TextWidth(twenty, "Hearts"), 2 * TextWidth(ten, "Hearts"), 3);
    Surface s(100, 30, kWhite);
    s.font = ten;
    DrawText(s, 2, 2, "Hi", kBlack);
    // A first column of -1 would mean that no text was drawn at all.
    EXPECT_NE(InkColumns(s, kWhite).first, -1);
}

}  // namespace

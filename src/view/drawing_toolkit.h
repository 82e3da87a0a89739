// The drawing primitives every window uses: masks and transparent copies, translucent
// drawing, drop and silhouette shadows, blits with cut corners, the brass buttons, and the
// screen-dependent font scaling. Our platform always blends, so the drawing object always
// exists; shadows follow the "Shadows" switch.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/media/surface.h"

// Key colour "use the picture's own background colour".
inline constexpr int64_t kPictureBackColour = -1;

// White where the picture shows its key colour (transparent), black everywhere else.
void MakeMask(Surface& picture, Surface& mask, int64_t keyColour);
// src from its top-left corner to (x, y); w or h -1 means src's size.
void CopyPicture(Surface& dest, const Surface& src, int x, int y, int w = -1, int h = -1);
// Transparent copy: through the picture's alpha when it has one, else through the mask.
// w or h -2 means the picture's size.
void MaskedBlit(Surface& dest, const Surface& picture, const Surface& mask, int x, int y,
                bool premasked = false, int srcX = 0, int srcY = 0, int w = -2, int h = -2);
void FillRectColour(Surface& dest, int x, int y, int w, int h, Colour colour);
// The corner cut of a card picture: pixels along the top row with the top-left pixel's colour,
// more than 8 counting as 3.
int MeasureCardRoundness(const Surface& card);
void RoundedOutline(Surface& dest, int x, int y, int w, int h, Colour colour, int roundness, int thickness);

// points x 90 / the screen's vertical pixels per inch.
double ScaleFontSize(double points, double dpi);
// A soft black silhouette of a picture with an alpha channel, for a drop shadow: its cover
// blurred over `radius` pixels, at most `opacity`. It is `radius` pixels larger on every side
// than the picture, so it is drawn at (x - radius, y - radius) plus the shadow's offset.
Surface SoftShadowOf(const Surface& picture, int radius, int opacity);
// The display colour count: 16, 256, 65536, 100000 for anything deeper, 65535 for the unusual.
int32_t ColorCount(int bitsPerPixel, int planes = 1);

// A brass button placed on a window: its place and the tag that says how to draw it,
// "<size>,[<symbol>,<font size>]<text>".
struct ButtonControl {
    std::string name;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::string tag;
    bool enabled = true;
    bool visible = true;
};

struct ButtonTag {
    int size = 0;
    int symbol = -2;
    double fontSize = -2;
    std::string text;
};
ButtonTag ParseButtonTag(std::string_view tag);

class DrawingToolkit {
public:
    static constexpr int kBrassSizes = 12;

    // Drawing follows the table's switches: shadows on, the computer playing a whole game by
    // itself (no shadows then), the graphics scale and the screen's pixels per inch.
    bool shadowsOn = true;
    bool playoutGame = false;
    float gfxScale = 1.0f;
    double dpi = 96.0;

    // Blends a picture onto dest at a constant opacity (negative counts as 0).
    void DrawTransBitmap(Surface& dest, const Surface& picture, int x, int y, int opacity, int w = -1,
                         int h = -1) const;
    void TransDrawShadowedRect(Surface& dest, int x, int y, int w, int h, Colour colour, int opacity) const;
    void TransDrawRoundedShadowedRect(Surface& dest, int x, int y, int w, int h, Colour colour, int opacity,
                                      int roundness) const;
    // Drop shadow falling to the left and below the rectangle; nothing with shadows off.
    void DrawShadow(Surface& dest, int x, int y, int w, int h, int depth, int roundness) const;
    // Transparent copy whose silhouette darkens the table offset to the left and below.
    void MaskedBlitShadow(Surface& dest, const Surface& picture, const Surface& mask, int x, int y,
                          int opacity, int offset, bool premasked) const;
    void BlitWithShadow(Surface& dest, const Surface& picture, int x, int y, int depth) const;
    // Copy with cut corners and an optional shadow; a negative roundness is measured. Answers
    // the roundness used.
    int BlitRoundedCard(Surface& dest, const Surface& src, int x, int y, int shadowDepth,
                        int roundness) const;

    // --- Brass buttons (sizes 1..12) ---
    Surface& BrassPicture(int size) { return m_brass[Index(size)]; }
    Surface& BrassMask(int size) { return m_brassMask[Index(size)]; }
    // The game name of a size's picture; "" for a size out of range.
    static std::string BrassPictureName(int size);
    int GetBrassButtonWidth(int size) const;
    int GetBrassButtonHeight(int size) const;
    void DrawBrassButton(Surface& dest, int x, int y, std::string_view text, int size, int symbol = -2,
                         bool drawOver = false, double fontSize = -2,
                         std::string_view fontName = "Arial") const;
    void MakeBrassButton(ButtonControl& control, std::string_view text, int size, int symbol = -2,
                         double fontSize = -2) const;
    void DrawButtonControl(Surface& background, const ButtonControl& control, bool drawOver) const;
    // The smallest small button (sizes 5..9) that fits a text, measured on the given surface.
    int GetSmallBrassButtonWidth(const Surface& measureOn, std::string_view text) const;
    int CalcSmallBrassButtonConst(int width) const;
    // A shadow under a control on its window's background (not under the special buttons).
    void DecorateControl(const ButtonControl& control, Surface* background) const;

private:
    static size_t Index(int size) { return size >= 1 && size <= kBrassSizes ? size_t(size) : 0; }
    void DrawBrassButtonMasked(Surface& dest, int x, int y, std::string_view text, const Surface& picture,
                               const Surface& mask, std::string_view fontName, int symbol, bool drawOver,
                               double fontSize, Colour textColour) const;

    std::array<Surface, kBrassSizes + 1> m_brass;
    std::array<Surface, kBrassSizes + 1> m_brassMask;
};

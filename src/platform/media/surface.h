// Our drawing surfaces: software RGBA pictures that every window and the table are drawn into.
// Pixels are premultiplied ARGB, one 32-bit word each (0xAARRGGBB in native order) - the layout
// of cairo's image surfaces, so cairo can draw on them in place. SDL only ever shows a finished
// surface; the same pixels are drawn without a window in tests.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A colour as callers name it: straight (not premultiplied) 0xAARRGGBB.
using Colour = uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
    return 0xFF000000u | (uint32_t(r & 0xFF) << 16) | (uint32_t(g & 0xFF) << 8) | uint32_t(b & 0xFF);
}
inline constexpr Colour kBlack = Rgb(0, 0, 0);
inline constexpr Colour kWhite = Rgb(255, 255, 255);
inline constexpr Colour kTransparent = 0;

constexpr int ColourRed(Colour c) {
    return int((c >> 16) & 0xFF);
}
constexpr int ColourGreen(Colour c) {
    return int((c >> 8) & 0xFF);
}
constexpr int ColourBlue(Colour c) {
    return int(c & 0xFF);
}
constexpr int ColourAlpha(Colour c) {
    return int(c >> 24);
}

// x * a / 255 on all four channels of a pixel at once, rounded.
inline uint32_t ScalePixel(uint32_t p, uint32_t a) {
    uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    uint32_t ag = ((p >> 8) & 0x00FF00FFu) * a + 0x00800080u;
    ag = (ag + ((ag >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    return rb | ag;
}
// Premultiplied source over premultiplied destination.
inline uint32_t OverPixel(uint32_t src, uint32_t dst) {
    const uint32_t sa = src >> 24;
    if (sa == 255) return src;
    if (sa == 0) return dst;
    return src + ScalePixel(dst, 255 - sa);
}
uint32_t Premultiply(Colour c);
Colour Unpremultiply(uint32_t pixel);

// The font a surface writes with, in points as the window sets it (after ScaleFontSize).
struct FontSpec {
    std::string name = "Microsoft Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

class Surface {
public:
    Surface() = default;
    Surface(int width, int height, Colour fill = kTransparent);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }

    // New size; the content is lost and filled with the colour.
    void Resize(int width, int height, Colour fill = kTransparent);
    // No picture any more (0 x 0) and no tag: "the target shows no picture".
    void Clear();
    void Fill(Colour c);

    uint32_t* Row(int y) { return m_pixels.data() + size_t(y) * size_t(m_width); }
    const uint32_t* Row(int y) const { return m_pixels.data() + size_t(y) * size_t(m_width); }
    uint32_t* Data() { return m_pixels.data(); }
    const uint32_t* Data() const { return m_pixels.data(); }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    // Premultiplied pixel; 0 outside.
    uint32_t Pixel(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }
    void SetPixel(int x, int y, uint32_t premultiplied) {
        if (Contains(x, y)) Row(y)[x] = premultiplied;
    }
    // Straight colour of a pixel.
    Colour ColourAt(int x, int y) const { return Unpremultiply(Pixel(x, y)); }

    // Whether any pixel is not fully opaque. Loaded pictures set it; a picture with an alpha
    // channel is drawn through it and needs no key-colour mask.
    bool HasAlpha() const { return m_hasAlpha; }
    void SetHasAlpha(bool hasAlpha) { m_hasAlpha = hasAlpha; }
    void UpdateAlphaFlag();

    // The file a loaded picture came from (loaders compare it to skip reloading).
    std::string tag;
    // The control's name; the safe loader looks for "Unscaled" in it.
    std::string name;
    Colour backColour = kWhite;
    Colour foreColour = kBlack;
    FontSpec font;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<uint32_t> m_pixels;
    bool m_hasAlpha = false;
};

/*
 * Converts colours between the straight form callers use and the premultiplied form stored, and
 * keeps a surface's size, pixels and alpha flag in step when it is resized, cleared or filled.
 */
#include "platform/media/surface.h"

#include <algorithm>

uint32_t Premultiply(Colour c) {
    const uint32_t a = c >> 24;
    if (a == 255) return c;
    // ScalePixel scales the alpha byte too, so that byte is masked off and the original alpha put
    // back.
    return (a << 24) | (ScalePixel(c, a) & 0x00FFFFFFu);
}

Colour Unpremultiply(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 255 || a == 0) return a == 0 ? 0 : p;
    // Rounded division: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap is for a
    // channel larger than its alpha.
    auto channel = [&](int shift) {
        const uint32_t v = (p >> shift) & 0xFF;
        return std::min<uint32_t>(255, (v * 255 + a / 2) / a) << shift;
    };
    return (a << 24) | channel(16) | channel(8) | channel(0);
}

Surface::Surface(int width, int height, Colour fill) {
    Resize(width, height, fill);
}

void Surface::Resize(int width, int height, Colour fill) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_pixels.assign(size_t(m_width) * size_t(m_height), Premultiply(fill));
    m_hasAlpha = (fill >> 24) != 255;
}

void Surface::Clear() {
    m_width = m_height = 0;
    m_pixels.clear();
    m_pixels.shrink_to_fit();
    m_hasAlpha = false;
    tag.clear();
}

void Surface::Fill(Colour c) {
    std::fill(m_pixels.begin(), m_pixels.end(), Premultiply(c));
    m_hasAlpha = (c >> 24) != 255;
}

void Surface::UpdateAlphaFlag() {
    m_hasAlpha = std::any_of(m_pixels.begin(), m_pixels.end(), [](uint32_t p) { return (p >> 24) != 255; });
}

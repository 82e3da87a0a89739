/*
 * Copies, blends, scales and fills rectangles of premultiplied 32-bit pixels, and draws rounded
 * shapes and lines. Rectangle copies and fills first clip their arguments in place through
 * ClipCopy or ClipRect, then walk the rows directly without further bounds checks. Smooth scaling
 * and rounded shapes go through a temporary cairo surface over the same pixels, which is flushed
 * and destroyed before the function returns.
 */
#include "platform/media/draw.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/media/cairo_bridge.h"

namespace {

// Clips a copy of a w x h source rectangle at (sx, sy) to (dx, dy); false when nothing is left.
bool ClipCopy(const Surface& dst, int& dx, int& dy, const Surface& src, int& sx, int& sy, int& w, int& h) {
    // A negative size means everything from the source position to the source's far edge.
    if (w < 0) w = src.Width() - sx;
    if (h < 0) h = src.Height() - sy;
    // Whatever is cut from the source's left edge also moves the target: sx -5, dx 10, w 20
    // becomes sx 0, dx 15, w 15.
    if (sx < 0) {
        w += sx;
        dx -= sx;
        sx = 0;
    }
    if (sy < 0) {
        h += sy;
        dy -= sy;
        sy = 0;
    }
    // The same in reverse for the target's edge: dx -4 takes 4 off w and adds 4 to sx. This can
    // only raise sx, so the source clipping above still holds.
    if (dx < 0) {
        w += dx;
        sx -= dx;
        dx = 0;
    }
    if (dy < 0) {
        h += dy;
        sy -= dy;
        dy = 0;
    }
    w = std::min({w, src.Width() - sx, dst.Width() - dx});
    h = std::min({h, src.Height() - sy, dst.Height() - dy});
    return w > 0 && h > 0;
}

bool ClipRect(const Surface& dst, int& x, int& y, int& w, int& h) {
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    w = std::min(w, dst.Width() - x);
    h = std::min(h, dst.Height() - y);
    return w > 0 && h > 0;
}

}  // namespace

void CopyRect(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h) {
    if (!ClipCopy(dst, dx, dy, src, sx, sy, w, h)) return;
    for (int j = 0; j < h; ++j)
        std::memcpy(dst.Row(dy + j) + dx, src.Row(sy + j) + sx, size_t(w) * 4);
}

void BlendRect(Surface& dst, int dx, int dy, const Surface& src, int sx, int sy, int w, int h, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    // The opacity test comes first, so a fully transparent blend costs nothing.
    if (opacity == 0 || !ClipCopy(dst, dx, dy, src, sx, sy, w, h)) return;
    for (int j = 0; j < h; ++j) {
        uint32_t* d = dst.Row(dy + j) + dx;
        const uint32_t* s = src.Row(sy + j) + sx;
        if (opacity == 255) {
            for (int i = 0; i < w; ++i)
                d[i] = OverPixel(s[i], d[i]);
        } else {
            for (int i = 0; i < w; ++i)
                d[i] = OverPixel(ScalePixel(s[i], uint32_t(opacity)), d[i]);
        }
    }
}

void KeyColourCopy(Surface& dst, int dx, int dy, const Surface& src, Colour key, int sx, int sy, int w,
                   int h) {
    if (!ClipCopy(dst, dx, dy, src, sx, sy, w, h)) return;
    // The key is premultiplied to compare with stored pixels. All 32 bits must match, so a pixel
    // of the same colour but another alpha is copied.
    const uint32_t k = Premultiply(key);
    for (int j = 0; j < h; ++j) {
        uint32_t* d = dst.Row(dy + j) + dx;
        const uint32_t* s = src.Row(sy + j) + sx;
        for (int i = 0; i < w; ++i)
            if (s[i] != k) d[i] = s[i];
    }
}

void MaskCopy(Surface& dst, int dx, int dy, const Surface& src, const Surface& mask, int sx, int sy, int w,
              int h) {
    // The mask plays no part in the clipping. It is read at source coordinates, so it lines up
    // with src and not with the target; white means transparent, whatever its alpha.
    if (!ClipCopy(dst, dx, dy, src, sx, sy, w, h)) return;
    for (int j = 0; j < h; ++j) {
        uint32_t* d = dst.Row(dy + j) + dx;
        const uint32_t* s = src.Row(sy + j) + sx;
        for (int i = 0; i < w; ++i) {
            // Outside the mask counts as black: the picture shows.
            const bool transparent = (mask.Pixel(sx + i, sy + j) & 0x00FFFFFFu) == 0x00FFFFFFu;
            if (!transparent) d[i] = s[i];
        }
    }
}

void StretchSmooth(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx, int sy, int sw,
                   int sh) {
    if (sw < 0) sw = src.Width() - sx;
    if (sh < 0) sh = src.Height() - sy;
    // Unlike ClipCopy, trimming the source here leaves the target rectangle alone: what remains of
    // the source is stretched over all of dw x dh.
    sx = std::clamp(sx, 0, src.Width());
    sy = std::clamp(sy, 0, src.Height());
    sw = std::min(sw, src.Width() - sx);
    sh = std::min(sh, src.Height() - sy);
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || dst.IsEmpty()) return;
    // Equal sizes need no filtering, and CopyRect replaces the target pixels just as the cairo
    // path does.
    if (dw == sw && dh == sh) {
        CopyRect(dst, dx, dy, src, sx, sy, sw, sh);
        return;
    }
    cairo_surface_t* target = CairoSurfaceOf(dst);
    cairo_surface_t* whole = CairoSurfaceOf(src);
    // Cutting out the part first keeps the filter from sampling source pixels beyond the requested
    // rectangle, such as a neighbouring picture on the same sheet.
    cairo_surface_t* part = cairo_surface_create_for_rectangle(whole, sx, sy, sw, sh);
    cairo_t* cr = cairo_create(target);
    cairo_rectangle(cr, dx, dy, dw, dh);
    // The clip is set before the scaling, while coordinates are still target pixels, and it
    // confines the paint below to the target rectangle.
    cairo_clip(cr);
    cairo_translate(cr, dx, dy);
    cairo_scale(cr, double(dw) / sw, double(dh) / sh);
    cairo_set_source_surface(cr, part, 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // Repeats the edge pixels outwards; otherwise the filter would mix transparency into the
    // borders.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(pattern, CAIRO_FILTER_GOOD);
    // Replaces the target, alpha included, instead of blending over it.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(part);
    cairo_surface_destroy(whole);
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
}

Surface Scaled(const Surface& src, int width, int height) {
    Surface out(width, height);
    StretchSmooth(out, 0, 0, width, height, src);
    // StretchSmooth fills only pixels, so the other properties are carried over one by one; a new
    // one that should survive scaling needs a line here.
    out.tag = src.tag;
    out.name = src.name;
    out.backColour = src.backColour;
    out.foreColour = src.foreColour;
    out.font = src.font;
    out.UpdateAlphaFlag();
    return out;
}

void FillRect(Surface& dst, int x, int y, int w, int h, Colour c) {
    if (!ClipRect(dst, x, y, w, h)) return;
    // The pixels are overwritten even when the colour is translucent; BlendFill is the one that
    // mixes.
    const uint32_t p = Premultiply(c);
    for (int j = 0; j < h; ++j)
        std::fill_n(dst.Row(y + j) + x, w, p);
}

void BlendFill(Surface& dst, int x, int y, int w, int h, Colour c, int opacity) {
    opacity = std::clamp(opacity, 0, 255);
    if (opacity == 0 || !ClipRect(dst, x, y, w, h)) return;
    // The colour is the same for the whole rectangle, so it is premultiplied and scaled once,
    // outside the loops.
    const uint32_t p = ScalePixel(Premultiply(c), uint32_t(opacity));
    for (int j = 0; j < h; ++j) {
        uint32_t* d = dst.Row(y + j) + x;
        for (int i = 0; i < w; ++i)
            d[i] = OverPixel(p, d[i]);
    }
}

namespace {

void RoundedPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Limits the radius to half the shorter side so that corners cannot overlap: a 40 x 10 box
    // asked for radius 8 gets 5.
    r = std::max(0.0, std::min({r, w / 2, h / 2}));
    cairo_new_sub_path(cr);
    // Angles run clockwise because y points down, starting at the top of the right-hand corner.
    // Cairo joins each arc to the next with a straight line, which makes the sides.
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

template <typename Fn>
void WithCairo(Surface& dst, Fn&& fn) {
    if (dst.IsEmpty()) return;
    cairo_surface_t* target = CairoSurfaceOf(dst);
    cairo_t* cr = cairo_create(target);
    fn(cr);
    cairo_destroy(cr);
    // Finishes pending drawing before other code touches the pixels directly.
    cairo_surface_flush(target);
    cairo_surface_destroy(target);
}

}  // namespace

void FillRoundedRect(Surface& dst, double x, double y, double w, double h, double radius, Colour c) {
    if (w <= 0 || h <= 0) return;
    WithCairo(dst, [&](cairo_t* cr) {
        RoundedPath(cr, x, y, w, h, radius);
        SetCairoColour(cr, c);
        cairo_fill(cr);
    });
}

void StrokeRoundedRect(Surface& dst, double x, double y, double w, double h, double radius, double lineWidth,
                       Colour c) {
    if (w <= 0 || h <= 0) return;
    WithCairo(dst, [&](cairo_t* cr) {
        // Cairo centres a stroke on its path, so the path is inset by half the width to keep the
        // line inside the box: x 10, w 20 and width 2 give a path from 11 to 29, painted from 10
        // to 30.
        const double half = lineWidth / 2;
        RoundedPath(cr, x + half, y + half, w - lineWidth, h - lineWidth, radius);
        cairo_set_line_width(cr, lineWidth);
        SetCairoColour(cr, c);
        cairo_stroke(cr);
    });
}

void PutPixel(Surface& dst, int x, int y, Colour c) {
    if (!dst.Contains(x, y)) return;
    const uint32_t p = Premultiply(c);
    uint32_t& d = dst.Row(y)[x];
    d = OverPixel(p, d);
}

void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Colour c) {
    const int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    const int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    // Bresenham's method with dy held negative: err tells which axis to step next, and a diagonal
    // move steps both. From (0,0) to (3,1) it draws (0,0), (1,0) and (2,1).
    int err = dx + dy;
    int x = x1, y = y1;
    // The end point itself is not drawn, so joined lines do not blend a shared point twice, and a
    // line of no length draws nothing.
    while (x != x2 || y != y2) {
        // PutPixel drops points outside the surface, so the ends may lie beyond it.
        PutPixel(dst, x, y, c);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

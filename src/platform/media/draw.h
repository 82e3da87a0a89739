// The drawing operations every window uses on our surfaces: copies, masked and key-colour
// copies, blending with the picture's alpha and a constant opacity, smooth stretching, filled
// and translucent rectangles, rounded shapes and one-pixel lines. Everything clips to both
// surfaces; a width or height of -1 means "the whole source".
#pragma once

#include "platform/media/surface.h"

// Copies a rectangle of src to (dx, dy) of dst, replacing what was there.
void CopyRect(Surface& dst, int dx, int dy, const Surface& src, int sx = 0, int sy = 0, int w = -1,
              int h = -1);
// Lays src over dst through src's alpha, at a constant opacity 0..255 on top.
void BlendRect(Surface& dst, int dx, int dy, const Surface& src, int sx = 0, int sy = 0, int w = -1,
               int h = -1, int opacity = 255);
// Copies the pixels of src that are not the key colour.
void KeyColourCopy(Surface& dst, int dx, int dy, const Surface& src, Colour key, int sx = 0, int sy = 0,
                   int w = -1, int h = -1);
// Copies src where the mask (the same size as src) is black; white leaves dst as it was.
void MaskCopy(Surface& dst, int dx, int dy, const Surface& src, const Surface& mask, int sx = 0, int sy = 0,
              int w = -1, int h = -1);
// Smooth (area-averaging when shrinking, bilinear when growing) stretch of a source rectangle
// into a destination rectangle, replacing what was there.
void StretchSmooth(Surface& dst, int dx, int dy, int dw, int dh, const Surface& src, int sx = 0, int sy = 0,
                   int sw = -1, int sh = -1);
// A new surface holding the source scaled to the given size.
Surface Scaled(const Surface& src, int width, int height);

// Solid rectangle, replacing what was there.
void FillRect(Surface& dst, int x, int y, int w, int h, Colour c);
// The colour laid over the rectangle at an opacity 0..255.
void BlendFill(Surface& dst, int x, int y, int w, int h, Colour c, int opacity);
// Antialiased rounded rectangle, filled or outlined, laid over what is there.
void FillRoundedRect(Surface& dst, double x, double y, double w, double h, double radius, Colour c);
void StrokeRoundedRect(Surface& dst, double x, double y, double w, double h, double radius, double lineWidth,
                       Colour c);

// A one-pixel line from (x1, y1) towards (x2, y2); like the system's line drawing, the last
// point is left out so joined lines do not draw their corners twice.
void DrawLine(Surface& dst, int x1, int y1, int x2, int y2, Colour c);
// Sets one pixel to a colour (blended when the colour is translucent).
void PutPixel(Surface& dst, int x, int y, Colour c);

// Cairo drawing straight onto our surfaces: both use premultiplied ARGB32 in native order.
#pragma once

#include <cairo.h>

#include "platform/media/surface.h"

// A cairo image surface over the surface's own pixels; destroy it before the surface changes size.
cairo_surface_t* CairoSurfaceOf(Surface& surface);
cairo_surface_t* CairoSurfaceOf(const Surface& surface);
void SetCairoColour(cairo_t* cr, Colour c);

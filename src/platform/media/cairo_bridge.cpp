/*
 * Lends a surface's pixels to cairo without copying them, so drawing lands in the surface itself
 * and the pixels must outlive the cairo surface.
 */
#include "platform/media/cairo_bridge.h"

cairo_surface_t* CairoSurfaceOf(Surface& surface) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(surface.Data()),
                                               CAIRO_FORMAT_ARGB32, surface.Width(), surface.Height(),
                                               surface.Width() * 4);
}

cairo_surface_t* CairoSurfaceOf(const Surface& surface) {
    // Only ever used as a source: cairo does not write to it.
    return CairoSurfaceOf(const_cast<Surface&>(surface));
}

void SetCairoColour(cairo_t* cr, Colour c) {
    // Channels go in unmultiplied; cairo premultiplies them by alpha itself.
    cairo_set_source_rgba(cr, ColourRed(c) / 255.0, ColourGreen(c) / 255.0, ColourBlue(c) / 255.0,
                          ColourAlpha(c) / 255.0);
}

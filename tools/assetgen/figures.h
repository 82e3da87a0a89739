// Figures drawn in more than one picture: the portraits and the two coaches.
#pragma once

#include <cairo.h>

#include <string_view>

namespace assetgen {

// A personality's portrait in a 64 x 64 box, background included; an unknown name gives the
// stranger's silhouette.
void DrawPortrait(cairo_t* cr, std::string_view name, bool happy);

// A coach in a 48 x 48 round badge: the wizard Devodaz, or the owl Professor.
void DrawCoach(cairo_t* cr, bool professor);

}  // namespace assetgen

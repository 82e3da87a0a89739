// The look the brass-and-wood windows share (the options, sound and plug-in windows): their
// colours and the faces of their title and rows.
#pragma once

#include <string>

#include "platform/media/surface.h"
#include "platform/media/text.h"

class DrawingToolkit;

namespace dialog_look {

inline constexpr Colour kPanel = Rgb(64, 44, 20);
inline constexpr Colour kBorder = Rgb(120, 90, 40);
inline constexpr Colour kTitleBar = Rgb(86, 62, 28);
inline constexpr Colour kPlainButton = Rgb(200, 160, 60);

inline FontSpec TitleFont() {
    return FontSpec{"Microsoft Sans Serif", 12, true, false, false};
}

inline FontSpec RowFont() {
    return FontSpec{"Arial", 10, false, false, false};
}

// The dimmed table, the window's shadow, border and panel, and its title band with the caption
// centred in white over a black shadow.
void DrawWindowFrame(Surface& window, const DrawingToolkit& drawing, int x, int y, int w, int h,
                     const std::string& caption);

}  // namespace dialog_look

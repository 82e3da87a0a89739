// The look the brass-and-wood windows share (the options, sound and plug-in windows): their
// colours and the faces of their title and rows.
#pragma once

#include "platform/media/surface.h"
#include "platform/media/text.h"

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

}  // namespace dialog_look

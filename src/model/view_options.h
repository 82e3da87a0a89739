// The table window's switches and picture names that the options store sets. The window reads
// them here, so the engine can hold and save them without including any window code.
#pragma once

#include <array>
#include <string>

struct ViewOptions {
    bool m_viewAnimation = true;
    bool m_drawShadows = true;
    bool m_dimInvalid = true;
    bool m_dimFaces = true;
    // "Scale graphics": the scale is chosen from the window size, else fixed at 1.
    bool m_scaleGraphics = true;
    // Font of the table surface.
    std::string m_fontName = "Microsoft Sans Serif";
    // The start-up splash picture, also kept in the settings store for the next start.
    std::string m_startupPicture = "WQStartup.jpg";
    // The turn indicator's arrow pictures, one per seat.
    std::array<std::string, 4> m_arrowPicture{"H_Arrow0.gif", "H_Arrow1.gif", "H_Arrow2.gif", "H_Arrow3.gif"};
};

// A rectangle of the window, in window pixels: where a control, a picture or a window lies.
#pragma once

struct ScreenRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

/*
 * Paints the common window frame from back to front, each fill covering part of the one before, so
 * the order of the calls decides what stays visible.
 */
#include "dialogs/dialog_look.h"

#include "platform/media/draw.h"
#include "view/drawing_toolkit.h"

namespace dialog_look {

void DrawWindowFrame(Surface& window, const DrawingToolkit& drawing, int x, int y, int w, int h,
                     const std::string& caption) {
    // The table behind is dimmed, so the window is what the eye finds.
    BlendFill(window, 0, 0, window.Width(), window.Height(), kBlack, 90);
    drawing.DrawShadow(window, x, y, w, h, 8, 0);
    FillRect(window, x, y, w, h, kBorder);
    // The inset of 2 on every side leaves the border colour showing; a 300 wide window gets a 296
    // wide panel.
    FillRect(window, x + 2, y + 2, w - 4, h - 4, kPanel);
    FillRect(window, x + 2, y + 2, w - 4, TextHeight(TitleFont()) + 12, kTitleBar);
    window.font = TitleFont();
    const int captionX = x + (w - TextWidth(window, caption)) / 2;
    DrawText(window, captionX - 1, y + 8, caption, kBlack);
    DrawText(window, captionX + 1, y + 6, caption, kWhite);
}

}  // namespace dialog_look

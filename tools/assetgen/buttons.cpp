// The twelve brass buttons. The game writes each label itself, so the pictures are blank
// plates; the corners are transparent, which is also the colour of the top-left pixel the
// game keys the button mask on.
#include <algorithm>
#include <string>

#include "brass.h"
#include "catalog.h"
#include "producers.h"

namespace assetgen {

void MakeBrassButtons(PictureWriter& out) {
    uint32_t seed = 100;
    for (const BrassButtonSize& b : kBrassButtons) {
        Canvas canvas(b.width, b.height);
        const double radius = std::min(7.0, b.height * 0.32);
        BrassPlate(canvas.Cr(), 0, 0, b.width, b.height, radius, seed++);
        out.Save(canvas, "Images/" + std::string(b.name) + ".png");
    }
}

}  // namespace assetgen

// The sprites over the table, drawn with the build's pictures: the pie and its splat cast a
// soft shadow below and to the left, as the cards do, and none with shadows off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/media/draw.h"
#include "platform/media/picture_file.h"
#include "view/drawing_toolkit.h"
#include "view/table_motion.h"
#include "view_test_support.h"

namespace {

// Pixels of the area where `with` is darker than `without`.
int DarkerPixels(const Surface& with, const Surface& without, const FlightRect& area) {
    int darker = 0;
    for (int y = std::max(0, area.y); y < std::min(with.Height(), area.Bottom()); ++y)
        for (int x = std::max(0, area.x); x < std::min(with.Width(), area.Right()); ++x)
            if (ColourGreen(with.ColourAt(x, y)) < ColourGreen(without.ColourAt(x, y))) ++darker;
    return darker;
}

TEST(TableMotion, PieAndSplatCastASoftShadowBelowAndToTheLeft) {
    for (const char* kind : {"Pie", "Splat"}) {
        TableFixture t(1024, 746);
        if (t.view->m_windowPicture.IsEmpty()) GTEST_SKIP() << "no table";
        t.view->PaintForm();
        TableMotion motion(*t.view);
        const bool started = std::string(kind) == "Pie" ? motion.StartPie(kNorth, kSouth, 0, 1.0)
                                                        : motion.StartSplat(kNorth, 0);
        if (!started) GTEST_SKIP() << "no pie pictures";
        motion.Tick(std::string(kind) == "Pie" ? 100 : 10);
        ASSERT_EQ(motion.Shown(kind).size(), 1u);
        const FlightRect r = motion.Shown(kind).front();

        const Surface& still = t.view->m_windowPicture;
        Surface with = still, without = still;
        motion.Draw(with, 0);
        t.view->Drawing().shadowsOn = false;
        motion.Draw(without, 0);
        t.view->Drawing().shadowsOn = true;

        if (const char* shots = std::getenv("TAMB_SHOT_DIR"); shots && *shots) {
            // The piece of the table around the sprite, for the record.
            Surface piece(r.width + 80, r.height + 80);
            CopyRect(piece, 0, 0, with, r.x - 40, r.y - 40, piece.Width(), piece.Height());
            SavePng(piece, std::string(shots) + "/" + kind + "-shadow.png");
        }
        // Below the picture and left of it the table is darkened; above and right it is not.
        const FlightRect below{r.x - 12, r.Bottom(), r.width, 12};
        const FlightRect left{r.x - 12, r.y + 12, 12, r.height};
        const FlightRect above{r.x, r.y - 12, r.width + 12, 12};
        const FlightRect right{r.Right(), r.y - 12, 12, r.height};
        EXPECT_GT(DarkerPixels(with, without, below), r.width / 2) << kind;
        EXPECT_GT(DarkerPixels(with, without, left), 0) << kind;
        EXPECT_EQ(DarkerPixels(with, without, above), 0) << kind;
        EXPECT_EQ(DarkerPixels(with, without, right), 0) << kind;
        // Nothing beyond the shadow's reach changes.
        EXPECT_EQ(DarkerPixels(with, without, {r.x - 40, r.Bottom() + 20, r.width + 40, 20}), 0) << kind;
    }
}

}  // namespace

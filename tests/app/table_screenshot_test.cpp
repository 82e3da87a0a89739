// The real program under a real X server at the minimum, a middle and a full-HD window size:
// it deals, saves its window, and the pixels must show the four seats' frames and South's
// thirteen cards where the table layout puts them. The pictures stay in the build's
// "screenshots" folder for a look.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "dialogs/menu_bar.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/options.h"
#include "model/hands.h"
#include "platform/media/picture_file.h"
#include "support/test_game.h"
#include "view/scorepad_painter.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

namespace fs = std::filesystem;

bool IsCardWhite(Colour c) {
    return ColourRed(c) > 200 && ColourGreen(c) > 200 && ColourBlue(c) > 200;
}

bool IsFelt(Colour c) {
    return ColourGreen(c) > ColourRed(c) + 30 && ColourGreen(c) > ColourBlue(c) + 20;
}

fs::path BuildFolder() {
    const char* data = std::getenv("TAMB_DATA_DIR");
    return data ? fs::path(data).parent_path() : fs::path();
}

class TableScreenshot : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(TableScreenshot, ShowsTheSeatsAndSouthsCardsWhereTheLayoutSays) {
    const auto [width, height] = GetParam();
    const fs::path build = BuildFolder();
    const fs::path exe = build / "src" / "tambhearts";
    if (build.empty() || !fs::exists(exe)) GTEST_SKIP() << "the program is not built beside the data";
    if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "no xvfb-run";

    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const fs::path shots = build / "screenshots";
    fs::create_directories(shots);
    const fs::path png = shots / ("table-" + size + ".png");
    fs::remove(png);
    std::string pattern = (fs::temp_directory_path() / "tambhearts-shot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path home = pattern;
    fs::create_directories(home / "run");
    fs::permissions(home / "run", fs::perms::owner_all);
    // A fresh player: default options, no settings file, nothing of the real user's.
    // Each size starts looking for a free X display at its own number, and a server that
    // lost the race for one is tried again: several of these run side by side.
    const std::string server = std::to_string(200 + width / 100);
    const std::string command =
        "XDG_CONFIG_HOME='" + (home / "config").string() + "' XDG_DATA_HOME='" + (home / "data").string() +
        "' XDG_RUNTIME_DIR='" + (home / "run").string() + "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -n " +
        server + " -s '-screen 0 1920x1200x24' '" + exe.string() + "' --window-size " + size +
        " --screenshot '" + png.string() + "' > '" + (home / "output.txt").string() + "' 2>&1";
    int status = -1;
    for (int attempt = 0; attempt < 3 && status != 0; ++attempt)
        status = std::system(command.c_str());
    std::ifstream outputFile(home / "output.txt");
    const std::string output((std::istreambuf_iterator<char>(outputFile)), std::istreambuf_iterator<char>());
    std::error_code ec;
    fs::remove_all(home, ec);
    EXPECT_EQ(status, 0) << command << "\n" << output;
    Surface shot;
    ASSERT_TRUE(LoadPictureFile(png, shot)) << png << "\n" << output;
    ASSERT_EQ(shot.Width(), width);
    ASSERT_EQ(shot.Height(), height);

    // The same table laid out without a window: where everything must be.
    const int top = MenuBar().Height();
    TestGame t;
    t.game.Options().ResetOptions("");
    TableView view(t.game);
    view.SetClientSize(width, height - top, width, height);
    view.LoadImageSet(false);
    t.game.Engine().SetState(GameState::StartupDone);
    view.LoadImageSet(false);
    t.game.Engine().SetState(GameState::NewPass);
    t.game.Deck().ShuffleCards(5);
    t.game.Hands().SortHands();
    view.SizeFaces();
    const SeatLayout& layout = view.Layout();
    ASSERT_TRUE(layout.valid);

    const Surface& frame = view.m_framePicture;
    // At the smallest sizes the scorepad (and its shadow) lies over the top of West's frame.
    view.Scorepad().Resize();
    const PadRect pad = view.Scorepad().ScorepadRect();
    auto underPad = [&](int x, int y) {
        return x >= pad.x - 8 && x < pad.x + pad.w + 8 && y - top >= pad.y && y - top < pad.y + pad.h + 8;
    };
    for (Seat seat : AllSeats()) {
        const int x = layout.faceX[size_t(seat)], y = layout.faceY[size_t(seat)] + top;
        for (auto [dx, dy] : {std::pair{frame.Width() / 2, 3}, std::pair{3, frame.Height() / 2},
                              std::pair{frame.Width() - 4, frame.Height() / 3}}) {
            if (underPad(x + dx, y + dy)) continue;
            // South chooses the cards to pass: its frame wears the ring of the seat on turn.
            const bool ringed = seat == kSouth;
            // The ring is at least two pixels wide: its points lie on the frame's very edge.
            const int rx = !ringed ? dx : dx == 3 ? 1 : dx == frame.Width() - 4 ? frame.Width() - 2 : dx;
            const int ry = ringed && dy == 3 ? 1 : dy;
            const Colour want = ringed ? Rgb(255, 236, 64) : frame.ColourAt(dx, dy);
            const Colour got = shot.ColourAt(x + rx, y + ry);
            EXPECT_NEAR(ColourRed(got), ColourRed(want), 3)
                << size << " seat " << seat << " at " << dx << "," << dy;
            EXPECT_NEAR(ColourGreen(got), ColourGreen(want), 3) << size << " seat " << seat;
            EXPECT_NEAR(ColourBlue(got), ColourBlue(want), 3) << size << " seat " << seat;
        }
        // Bare table beside the frame (below it for North, whose backs lie to its right).
        const bool north = seat == 2;
        const int fx = north ? x + frame.Width() / 2 : x + frame.Width() + 3;
        const int fy = north ? y + frame.Height() + 12 : y + 3;
        if (!underPad(fx, fy)) {
            EXPECT_TRUE(IsFelt(shot.ColourAt(fx, fy))) << size << " beside seat " << seat;
        }
    }

    const std::vector<CardPlace> south = view.Painter().HandPlaces(kSouth);
    ASSERT_EQ(south.size(), 13u);
    const int cX = t.game.Deck().m_cardX, cY = t.game.Deck().m_cardY;
    for (size_t i = 0; i < south.size(); ++i) {
        const int x = south[i].x, y = south[i].y + top;
        EXPECT_TRUE(IsCardWhite(shot.ColourAt(x + 4, y + cY / 2))) << size << " card " << i;
        EXPECT_TRUE(IsFelt(shot.ColourAt(x + 4, y - 4))) << size << " above card " << i;
        EXPECT_LE(y + cY, height) << size << " card " << i << " is cut off";
    }
    EXPECT_TRUE(IsFelt(shot.ColourAt(south.back().x + cX + 3, south.back().y + top + cY / 2)))
        << size << ": nothing after the thirteenth card";
    EXPECT_LE(south.back().x + cX, width) << size << ": the last card is cut off";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, TableScreenshot,
                         testing::Values(std::pair{624, 430}, std::pair{1024, 768}, std::pair{1920, 1080}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& info) {
                             return std::to_string(info.param.first) + "x" +
                                    std::to_string(info.param.second);
                         });

}  // namespace

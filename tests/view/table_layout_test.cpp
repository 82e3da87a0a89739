// The table window's arithmetic: scale, window and pane sizes, and the seats at several sizes.
#include <gtest/gtest.h>

#include "view/table_layout.h"

namespace {

// Both sides limit the scale: 1920x540 is wide but stays at 1 because it is low. One pixel under
// 600 wide drops the graphics to 0.75 while the cards stay at 1. The scales are quarter steps,
// which a float holds exactly, so EXPECT_EQ is enough.
TEST(TableLayout, GraphicsScaleFollowsTheTableSize) {
    const struct {
        int w, h;
        bool on;
        float gfx, cards;
    } cases[] = {
        {600, 480, true, 1, 1},        {599, 480, true, 0.75f, 1},       {1000, 700, true, 1.5f, 1.5f},
        {1500, 700, true, 2, 2},       {1400, 650, true, 1.5f, 1.5f},    {1920, 1058, true, 2, 2},
        {1920, 540, true, 1, 1},       {800, 600, true, 1, 1},           {1920, 1058, false, 1, 1},
        {1024, 746, true, 1.5f, 1.5f}, {1280, 1002, true, 1.75f, 1.75f}, {2560, 1418, true, 2.75f, 2.75f},
        {3840, 2140, true, 3, 3},      {1500, 1000, true, 2, 2},
    };
    for (const auto& c : cases) {
        const GraphicsScale s = ChooseGraphicsScale(c.w, c.h, c.on);
        EXPECT_EQ(s.gfx, c.gfx) << c.w << "x" << c.h;
        EXPECT_EQ(s.cards, c.cards) << c.w << "x" << c.h;
    }
    EXPECT_FLOAT_EQ(LargePictureFactor(2.0f), 2.0f / 1.5f);
    EXPECT_FLOAT_EQ(LargePictureFactor(2.75f), 2.75f / 1.5f) << "large cards keep growing";
    // The division by 1.5 starts above this scale. Smaller scales come back unchanged, so 0.75
    // gives 0.75 and not 0.5.
    EXPECT_EQ(LargePictureFactor(1.5f), 1.0f);
    EXPECT_EQ(LargePictureFactor(0.75f), 0.75f);
}

TEST(TableLayout, TheTableFillsTheClientAreaAboveTheStatusPanes) {
    const ViewArea off = ComputeViewArea(1024, 746, false, false, 20);
    EXPECT_FALSE(off.useDefaultSize);
    EXPECT_EQ(off.viewWidth, 1024);
    EXPECT_EQ(off.viewHeight, 746);

    const ViewArea on = ComputeViewArea(1024, 746, true, false, 20);
    // The table fills rows 0 to 724 and the panes start at 726, which leaves one row free between
    // them.
    EXPECT_EQ(on.viewHeight, 746 - 20 - 1);
    // The right pane gets a third of 1024, cut to 341. The left pane gets the rest less 6 pixels,
    // 3 of which separate the two panes.
    EXPECT_EQ(on.rightPaneWidth, 341);
    EXPECT_EQ(on.leftPaneWidth, 1024 - 341 - 6);
    EXPECT_EQ(on.rightPaneX, on.leftPaneX + on.leftPaneWidth + 3);
    EXPECT_EQ(on.paneY, 746 - 20);

    EXPECT_EQ(ComputeViewArea(1024, 746, true, true, 20).viewHeight, 746) << "no status bar during start-up";
    // One side that is too small is enough to ask for the default size: first the height, then the
    // width.
    EXPECT_TRUE(ComputeViewArea(640, 399, false, false, 20).useDefaultSize);
    EXPECT_TRUE(ComputeViewArea(499, 600, false, false, 20).useDefaultSize);
    EXPECT_FALSE(ComputeViewArea(640, 399, true, false, 20).useDefaultSize) << "the status bar allows it";
}

// The screen caps the default size, as at 800x600. An open chat adds 60 pixels to each side,
// 1024x768 becoming 1084x828, though the chat height passed in is 100.
TEST(TableLayout, DefaultAndMinimumWindowSizes) {
    const struct {
        int screenW, screenH;
        bool chat;
        int chatHeight, w, h;
    } cases[] = {
        {640, 480, false, 0, 640, 454},     {1920, 1080, false, 0, 1024, 768},
        {1920, 1080, true, 100, 1084, 828}, {1024, 500, false, 0, 1024, 500},
        {800, 600, false, 0, 800, 600},
    };
    for (const auto& c : cases) {
        const WindowSize size = DefaultWindowSize(c.screenW, c.screenH, c.chat, c.chatHeight);
        EXPECT_EQ(size.width, c.w) << c.screenW;
        EXPECT_EQ(size.height, c.h) << c.screenW;
    }
    // The first pair is the window and the second its client area. A client height of 340 is too
    // low, so the window grows by 24, while a width of 680 is enough and stays.
    const WindowSize grown = GrowToMinimumClient({700, 400}, {680, 340});
    EXPECT_EQ(grown.height, 424);
    EXPECT_EQ(grown.width, 700);
    EXPECT_EQ(GrowToMinimumClient({620, 500}, {600, 480}).width, 645);
    EXPECT_EQ(GrowToMinimumClient({800, 600}, {0, 0}).height, 600) << "no division by a zero size";
}

// Builds an input from client, frame and card sizes, all plain ints, so swapped arguments would
// still compile. Fields not set here keep the defaults of SeatLayoutInput, and the tests below
// change them on copies.
SeatLayoutInput Table(int w, int h, int fW, int fH, int cX, int cY, int back, int hintWidth) {
    SeatLayoutInput in;
    in.width = w;
    in.height = h;
    in.frameWidth = fW;
    in.frameHeight = fH;
    in.cardX = cX;
    in.cardY = cY;
    in.backWidth = back;
    in.hintBarWidth = hintWidth;
    in.textHeightX = 21;
    return in;
}

// The arrays are indexed by seat: South, West, North, East. The expected step is the width right
// of South's first card, less 36, over 16 card widths: at 624 that is 624 - 190 - 36 = 398 over 16
// * 71 = 1136.
TEST(TableLayout, SeatsAtTheMinimumAndTwoLargerSizes) {
    const struct {
        SeatLayoutInput in;
        std::array<int, 4> faceX, faceY, cardsLeft, cardsTop;
        float xPercent;
        int trickLeft, trickTop, trickX, trickY;
    } cases[] = {
        {Table(624, 408, 80, 96, 71, 96, 71, 72),
         {98, 24, 197, 520},
         {308, 108, 4, 108},
         {190, 24, 253, 511},
         {310, 168, 4, 168},
         398.0f / 1136,
         276,
         149,
         23,
         32},
        {Table(1024, 746, 120, 144, 107, 144, 107, 108),
         {134, 24, 341, 880},
         {598, 229, 4, 229},
         {266, 24, 425, 866},
         {600, 313, 4, 313},
         722.0f / 1712,
         458,
         294,
         35,
         48},
        {Table(1920, 1058, 160, 192, 142, 192, 143, 144),
         {170, 24, 734, 1736},
         {862, 337, 4, 337},
         {342, 24, 846, 1717},
         {864, 445, 4, 445},
         1542.0f / 2272,
         889,
         426,
         47,
         64},
    };
    for (const auto& c : cases) {
        const SeatLayout l = ComputeSeatLayout(c.in);
        ASSERT_TRUE(l.valid);
        EXPECT_EQ(l.faceX, c.faceX) << c.in.width;
        EXPECT_EQ(l.faceY, c.faceY) << c.in.width;
        EXPECT_EQ(l.cardsLeft, c.cardsLeft) << c.in.width;
        EXPECT_EQ(l.cardsTop, c.cardsTop) << c.in.width;
        EXPECT_FLOAT_EQ(l.cardXPercent, c.xPercent) << c.in.width;
        // The vertical step rests on its lower limit at all three sizes. By the formula in the
        // clamping test below, 1058 would give only (264 - 192) / 576, about 0.125.
        EXPECT_FLOAT_EQ(l.cardYPercent, 0.2f) << c.in.width;
        EXPECT_EQ(l.trickLeft, c.trickLeft);
        EXPECT_EQ(l.trickTop, c.trickTop);
        EXPECT_EQ(l.trickXOffset, c.trickX);
        EXPECT_EQ(l.trickYOffset, c.trickY);
    }
}

TEST(TableLayout, SwitchesAndSeatsMoveTheHands) {
    const SeatLayoutInput base = Table(1024, 746, 120, 144, 107, 144, 107, 108);

    SeatLayoutInput all = base;
    all.allCards = true;
    all.cardXPercent = 0.45f;
    const SeatLayout a = ComputeSeatLayout(all);
    EXPECT_EQ(a.faceX[2], 341 + 107) << "North's frame moves right by a card";
    EXPECT_EQ(a.cardsLeft[2], a.faceX[2]);
    // This comes to -5, so North's face-up cards start above the table's top edge.
    EXPECT_EQ(a.cardsTop[2], 4 - 21 + 12);
    // The 0.45 passed in gives a factor of 0.35, so the cards start at 1000 - 389.48, rounded to
    // 611.
    EXPECT_EQ(a.cardsLeft[3], RoundToInt(880 + 120 - 10.4 * 107 * ((0.45 - 0.25) / 2 + 0.25)))
        << "East's face-up rows use the step in force before";

    SeatLayoutInput noAvatar = base;
    noAvatar.avatar = false;
    const SeatLayout n = ComputeSeatLayout(noAvatar);
    EXPECT_EQ(n.cardsLeft[0], 134 + 24);
    EXPECT_FLOAT_EQ(n.cardXPercent, (1024.0f - 134 - 36) / 1712) << "the fan may use the frame's room";

    SeatLayoutInput noFaces = base;
    noFaces.faces = false;
    EXPECT_EQ(ComputeSeatLayout(noFaces).cardsLeft[2], RoundToInt(512 - 0.75 * 107));

    // With West's or East's place empty, North's frame moves towards that side: to 12 at the left,
    // or to 746 at the right, against 341 with four players.
    SeatLayoutInput westEmpty = base;
    westEmpty.playing = 3;
    westEmpty.westEmpty = true;
    EXPECT_EQ(ComputeSeatLayout(westEmpty).faceX[2], 12);
    SeatLayoutInput eastEmpty = base;
    eastEmpty.playing = 3;
    eastEmpty.eastEmpty = true;
    EXPECT_EQ(ComputeSeatLayout(eastEmpty).faceX[2], RoundToInt(1024 - 24 - 120 - 1.25 * 107));

    SeatLayoutInput chat = Table(640, 480, 80, 96, 71, 96, 71, 72);
    chat.chatVisible = true;
    chat.chatHeight = 100;
    const SeatLayout c = ComputeSeatLayout(chat);
    EXPECT_EQ(c.cardsTop[0], 480 - 100 - 96 / 2 - 2) << "the South hand half below a low table";
    EXPECT_EQ(c.faceY[1], 240 - 48 - 48 - 25);
    EXPECT_EQ(c.faceX[2], 320 - 40 - 71 - 4 - 17);
}

TEST(TableLayout, CardStepIsClampedAndCountsAtLeastThirteenCards) {
    SeatLayoutInput narrow = Table(400, 408, 80, 96, 71, 96, 71, 72);
    narrow.southCards = 17;
    // Even for 13 cards the room is 400 - 190 - 36 = 174 over 1136, about 0.15, so the lower limit
    // of 0.2 takes over.
    EXPECT_FLOAT_EQ(ComputeSeatLayout(narrow).cardXPercent, 0.2f);

    SeatLayoutInput one = Table(1024, 746, 120, 144, 107, 144, 107, 108);
    one.southCards = 1;
    SeatLayoutInput thirteen = one;
    thirteen.southCards = 13;
    EXPECT_FLOAT_EQ(ComputeSeatLayout(one).cardXPercent, ComputeSeatLayout(thirteen).cardXPercent);

    SeatLayoutInput tall = Table(1024, 1400, 120, 144, 107, 144, 107, 108);
    // A quarter of the height is 350, so the step is 206 / 432, about 0.48, and clear of the lower
    // limit.
    EXPECT_FLOAT_EQ(ComputeSeatLayout(tall).cardYPercent, float(350 - 144) / (3 * 144));

    SeatLayoutInput noDeck = one;
    noDeck.cardY = 0;
    EXPECT_FALSE(ComputeSeatLayout(noDeck).valid) << "no division by a zero card";
}

}  // namespace

namespace {

TEST(PlacePrompt, FirstClearTopThenTheNearestFreePlace) {
    // The pieces span the full width and leave free bands at 0 to 40, 60 to 80 and 100 to 120. A
    // prompt 60 high therefore fits nowhere.
    const std::vector<TableRect> pieces{{0, 40, 100, 20}, {0, 80, 100, 20}};
    // The first top is taken, the second is clear.
    EXPECT_EQ(PlacePrompt(10, 50, 10, {45, 65}, pieces, 100, 120)->y, 65);
    // No top is clear: the nearest free place round the first one.
    const std::optional<TableRect> near = PlacePrompt(10, 50, 10, {45, 85}, pieces, 100, 120, 5);
    // Reading an empty optional is undefined, so the test must stop here if no place was found.
    ASSERT_TRUE(near.has_value());
    // Tops 30 and 60 are both clear and both 15 away from 45; the upper one is expected. At 30 the
    // prompt ends at 40, where the first piece begins, and touching edges do not count as an
    // overlap.
    EXPECT_EQ(near->y, 30);
    EXPECT_EQ(near->x, 10);
    EXPECT_FALSE(near->Intersects(pieces[0]));
    // A top off the table is skipped.
    EXPECT_EQ(PlacePrompt(10, 50, 10, {115, 65}, pieces, 100, 120)->y, 65);
    // Nowhere to go.
    EXPECT_FALSE(PlacePrompt(0, 100, 60, {0}, pieces, 100, 120).has_value());
    // With no pieces at all, a prompt wider than the table still gets no place.
    EXPECT_FALSE(PlacePrompt(0, 200, 10, {0}, {}, 100, 120).has_value());
}

}  // namespace

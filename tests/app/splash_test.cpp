// The splash's timing and the picture a setting may name.
#include <gtest/gtest.h>

#include "app/splash_window.h"
#include "platform/media/picture_file.h"
#include "window_test.h"

namespace {

// Plain functions are checked first against tables, SplashAt for what shows at a given time and
// SplashPictureName for which names are accepted. The real window is then driven through Open,
// Pump and Finished. Time is passed in as a number, so nothing waits and a moment can be hit to
// the millisecond. The window tests call StartTable first, because Open takes its folders from the
// host.
TEST(Splash, ShowsTheLogoThenTheAnimationThenTheMascot) {
    struct Case {
        SplashPlan plan;
        int64_t at;
        bool cutShort;
        SplashMoment expected;
    };
    // The first flag chooses the animated showing and the second turns the sound off. With both
    // set the logo and the frames are skipped and the mascot stands there at once.
    const SplashPlan ours{true, false}, theirs{false, false}, silent{true, true};
    // Frames count from 1, and 0 means none is showing. Frame n begins at kSplashLogoMs + (n - 1)
    // * kSplashFrameMs, so the logo's last millisecond is kSplashLogoMs - 1 and the next one shows
    // frame 1.
    const Case cases[] = {
        {ours, 0, false, {true, 0, false, false}},
        {ours, kSplashLogoMs - 1, false, {true, 0, false, false}},
        {ours, kSplashLogoMs, false, {false, 1, false, false}},
        // The animation runs to its last frame even past the shortest showing.
        {ours,
         kSplashLogoMs + (kSplashFrames - 1) * kSplashFrameMs,
         false,
         {false, kSplashFrames, false, false}},
        {ours, kSplashLogoMs + kSplashFrames * kSplashFrameMs, false, {false, kSplashFrames, true, true}},
        {ours, 200, true, {false, 0, true, true}},
        {theirs, 0, false, {false, 0, false, false}},
        {theirs, kSplashMinimumMs, false, {false, 0, false, true}},
        {silent, 100, false, {false, 0, true, false}},
        {silent, kSplashMinimumMs, false, {false, 0, true, true}},
    };
    for (const Case& c : cases) {
        const SplashMoment m = SplashAt(c.plan, c.at, c.cutShort);
        const std::string where = "at " + std::to_string(c.at) + (c.plan.animated ? " ours" : " theirs") +
                                  (c.plan.soundOff ? " silent" : "") + (c.cutShort ? " cut short" : "");
        EXPECT_EQ(m.logo, c.expected.logo) << where;
        EXPECT_EQ(m.frame, c.expected.frame) << where;
        EXPECT_EQ(m.character, c.expected.character) << where;
        EXPECT_EQ(m.finished, c.expected.finished) << where;
    }
}

TEST(Splash, APictureNamedByASettingStaysInThePictureFolder) {
    EXPECT_EQ(SplashPictureName("Beach.jpg"), "Beach.jpg");
    EXPECT_EQ(SplashPictureName("  Beach.jpg "), "Beach.jpg");
    // A slash is enough to refuse a name: "a/b.png" stays below the folder and still gives the
    // default picture.
    for (const char* hostile : {"", "../../secret.png", "/etc/passwd", "a/b.png", ".."})
        EXPECT_EQ(SplashPictureName(hostile), kDefaultSplashPicture) << hostile;
}

}  // namespace

namespace {

// The real splash window, driven by a clock of the test's own: the logo, a frame of the animation
// and the mascot each show what they should.
class SplashWindowTest : public WindowTest {};

TEST_F(SplashWindowTest, ShowsTheLogoTheAnimationAndTheMascotInTurn) {
    StartTable();
    SplashWindow splash;
    // Opening at time 0 makes the times given to Pump and Finished below equal to the time
    // elapsed.
    ASSERT_TRUE(splash.Open(host->Folders(), kDefaultSplashPicture, false, 0));
    const int w = splash.Shown().Width(), h = splash.Shown().Height();
    ASSERT_GT(w, 0);
    const auto centre = [&] { return splash.Shown().Pixel(w / 2, h / 2); };
    const auto corner = [&] { return splash.Shown().Pixel(w - 30, h - 30); };
    splash.Pump(100);
    // These samples must be taken before the next Pump repaints the window, since the later
    // pictures are compared with them.
    const uint32_t logoCentre = centre(), logoCorner = corner();
    if (!m_shots.empty()) SavePng(splash.Shown(), m_shots / "issue21-splash-logo.png");
    // Three frame lengths after the logo is the start of frame 4.
    splash.Pump(kSplashLogoMs + 3 * kSplashFrameMs);
    EXPECT_NE(centre(), logoCentre) << "the logo gave way to the animation";
    if (!m_shots.empty()) SavePng(splash.Shown(), m_shots / "issue21-splash-animation.png");
    EXPECT_FALSE(splash.Finished(kSplashLogoMs + 3 * kSplashFrameMs));
    // The last frame has now had its full time, the first moment at which the table above expects
    // both the mascot and the end.
    const int64_t end = kSplashLogoMs + kSplashFrames * kSplashFrameMs;
    splash.Pump(end);
    EXPECT_NE(corner(), logoCorner) << "the mascot came";
    if (!m_shots.empty()) SavePng(splash.Shown(), m_shots / "issue21-splash-mascot.png");
    EXPECT_TRUE(splash.Finished(end));
    splash.Close();
    EXPECT_FALSE(splash.IsOpen());
}

TEST_F(SplashWindowTest, APictureThatCannotBeFoundFallsBackToOurs) {
    StartTable();
    SplashWindow splash;
    // The name leaves the picture folder, yet Open must succeed with a picture to show.
    ASSERT_TRUE(splash.Open(host->Folders(), "../../elsewhere.png", true, 0));
    EXPECT_GT(splash.Shown().Width(), 0);
    EXPECT_TRUE(splash.Finished(kSplashMinimumMs));
}

}  // namespace

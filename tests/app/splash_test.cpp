// The splash's timing and the picture a setting may name.
#include <gtest/gtest.h>

#include "app/splash_window.h"

namespace {

TEST(Splash, ShowsTheLogoThenTheAnimationThenTheMascot) {
    struct Case {
        SplashPlan plan;
        int64_t at;
        bool cutShort;
        SplashMoment expected;
    };
    const SplashPlan ours{true, false}, theirs{false, false}, silent{true, true};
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
    for (const char* hostile : {"", "../../secret.png", "/etc/passwd", "a/b.png", ".."})
        EXPECT_EQ(SplashPictureName(hostile), kDefaultSplashPicture) << hostile;
}

}  // namespace

#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

namespace {

std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tambhearts-single-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

}  // namespace

TEST(SingleInstance, ASecondCopyFindsTheLockTakenAndAsksTheFirstToShow) {
    const std::filesystem::path folder = ScratchFolder();
    {
        SingleInstance first(folder);
        ASSERT_TRUE(first.Acquire());
        EXPECT_FALSE(first.TakeShowRequest());

        SingleInstance second(folder);
        EXPECT_FALSE(second.Acquire());
        EXPECT_TRUE(second.AskFirstToShow());
        EXPECT_TRUE(first.TakeShowRequest());
        EXPECT_FALSE(first.TakeShowRequest()) << "one request, one answer";
    }
    // Once the first copy has gone (however it ended) the next start is the only copy again.
    SingleInstance next(folder);
    EXPECT_TRUE(next.Acquire());
    SingleInstance nobody(ScratchFolder());
    EXPECT_FALSE(nobody.AskFirstToShow());
    std::filesystem::remove_all(folder);
}

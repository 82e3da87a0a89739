#include "platform/single_instance.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace {

std::filesystem::path ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tambhearts-single-XXXXXX").string();
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    return pattern;
}

// Another start of the game is another process: the lock is the process's own.
int ExitCodeOfChild(const std::function<int()>& work) {
    const pid_t child = fork();
    if (child == 0) _exit(work());
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(SingleInstance, ASecondCopyFindsTheLockTakenAndAsksTheFirstToShow) {
    const std::filesystem::path folder = ScratchFolder();
    {
        SingleInstance first(folder);
        ASSERT_TRUE(first.Acquire());
        EXPECT_FALSE(first.TakeShowRequest());

        const int second = ExitCodeOfChild([&folder] {
            SingleInstance other(folder);
            if (other.Acquire()) return 1;
            return other.AskFirstToShow() ? 0 : 2;
        });
        EXPECT_EQ(second, 0) << "1: the second copy took the lock; 2: it could not reach the first";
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

// Libraries fork helpers (the desktop bus does, when no bus is running); such a child must not
// keep the game's lock once the game has gone.
TEST(SingleInstance, AChildOfTheFirstCopyDoesNotKeepTheLock) {
    const std::filesystem::path folder = ScratchFolder();
    int release[2];
    ASSERT_EQ(pipe(release), 0);
    pid_t helper = -1;
    {
        SingleInstance first(folder);
        ASSERT_TRUE(first.Acquire());
        helper = fork();
        if (helper == 0) {
            char byte;
            close(release[1]);
            (void)!read(release[0], &byte, 1);
            _exit(0);
        }
    }
    const int next = ExitCodeOfChild([&folder] { return SingleInstance(folder).Acquire() ? 0 : 1; });
    EXPECT_EQ(next, 0) << "the helper still holds the lock";
    close(release[0]);
    close(release[1]);
    waitpid(helper, nullptr, 0);
    std::filesystem::remove_all(folder);
}

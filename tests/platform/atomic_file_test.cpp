// The atomic write: the old file survives anything that stops the write before the rename.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "temp_folder.h"

namespace fs = std::filesystem;

TEST(AtomicFile, WritesNewFileAndReplacesOldOneLeavingNoTemporaryFile) {
    TempFolder dir;
    const fs::path target = dir / "save.txt";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "first", &error)) << error;
    EXPECT_EQ(ReadBytes(target), "first");
    ASSERT_TRUE(WriteFileAtomically(target, std::string("second\0with nul", 15), &error)) << error;
    EXPECT_EQ(ReadBytes(target), std::string("second\0with nul", 15));
    ASSERT_TRUE(WriteFileAtomically(target, "", &error)) << error;
    EXPECT_EQ(ReadBytes(target), "");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"save.txt"});
}

TEST(AtomicFile, InterruptedBeforeRenameKeepsOldContent) {
    TempFolder dir;
    const fs::path target = dir / "settings.ini";
    WriteBytes(target, "old content\n");
    const std::string fresh(100000, 'n');

    bool hookRan = false;
    std::string error;
    bool ok = WriteFileAtomically(target, fresh, &error, [&] {
        hookRan = true;
        // At the last moment the target is untouched and the new content is complete on disk
        // beside it, in the same folder, so the rename cannot cross file systems.
        EXPECT_EQ(ReadBytes(target), "old content\n");
        std::vector<std::string> entries = FolderEntries(dir.Path());
        EXPECT_EQ(entries.size(), 2u);
        for (const std::string& name : entries) {
            if (name != "settings.ini") {
                EXPECT_EQ(ReadBytes(dir / name), fresh) << name;
            }
        }
        return false;
    });
    EXPECT_TRUE(hookRan);
    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("settings.ini"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(target), "old content\n");
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"settings.ini"});
}

TEST(AtomicFileDeathTest, CrashBeforeRenameKeepsOldContent) {
    TempFolder dir;
    const fs::path target = dir / "settings.ini";
    WriteBytes(target, "old content\n");
    EXPECT_EXIT(WriteFileAtomically(target, "new content\n", nullptr, []() -> bool { _exit(3); }),
                ::testing::ExitedWithCode(3), "");
    EXPECT_EQ(ReadBytes(target), "old content\n");
    // The stray temporary file of the crashed write does not get in the way of the next one.
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(target, "newer\n", &error)) << error;
    EXPECT_EQ(ReadBytes(target), "newer\n");
}

TEST(AtomicFile, FailuresReportAndLeaveNothingBehind) {
    TempFolder dir;
    std::string error;
    EXPECT_FALSE(WriteFileAtomically(dir / "missing" / "x.txt", "data", &error));
    EXPECT_NE(error.find("x.txt"), std::string::npos) << error;

    // A folder in the way of the target: the rename fails after the temporary file was made.
    fs::create_directory(dir / "taken");
    WriteBytes(dir / "taken" / "inside.txt", "keep");
    error.clear();
    EXPECT_FALSE(WriteFileAtomically(dir / "taken", "data", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(FolderEntries(dir.Path()), std::vector<std::string>{"taken"});
    EXPECT_EQ(ReadBytes(dir / "taken" / "inside.txt"), "keep");
}

TEST(AtomicFile, PermissionsAreThoseOfTheOldFileOrTheUsualOnes) {
    TempFolder dir;
    auto modeOf = [](const fs::path& p) {
        struct stat st {};
        EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
        return st.st_mode & 07777;
    };
    const mode_t oldMask = umask(022);
    ASSERT_TRUE(WriteFileAtomically(dir / "new.txt", "data", nullptr));
    EXPECT_EQ(modeOf(dir / "new.txt"), 0644u);

    const fs::path target = dir / "private.txt";
    WriteBytes(target, "old");
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
    ASSERT_TRUE(WriteFileAtomically(target, "new", nullptr));
    EXPECT_EQ(modeOf(target), 0640u);
    umask(oldMask);
}

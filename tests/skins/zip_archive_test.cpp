// Unpacking archives from outside: every hostile archive is refused whole and leaves the disk as
// it was; a fair one comes out file for file, and packing gives the same bytes every time.
#include "skins/zip_archive.h"

#include <gtest/gtest.h>

#include "../platform/temp_folder.h"
#include "zip_fixture.h"

namespace fs = std::filesystem;

namespace {

// Builds archives with MakeZip, hands them to UnpackArchive and compares the folder tree before
// and after. Each hostile archive is tried both over an existing skin and into a new folder, and
// both times the tree must stay the same. The remaining tests check entry names on their own
// through SafeEntryPath, the exact tree a good archive yields, and the way from PackFolder back
// through UnpackArchive. Every test works in a TempFolder of its own, so they can run in any
// order.
struct HostileCase {
    const char* what;
    std::vector<ZipItem> items;
};

// Needs the outside folder because the absolute name and the link target must be real paths of
// this run. Both lie inside the watched temporary tree, so a file that got out there would show up
// in the snapshot.
std::vector<HostileCase> HostileCases(const fs::path& outside) {
    const std::string absolute = (outside / "abs.txt").string();
    // The first case starts with a harmless entry, to show that one bad name refuses the good ones
    // too. The climbs differ in depth: "Images/../../evil.txt" goes down one and up two, ending
    // one level above the target, and "a/b/../../../../" goes down two and up four, ending two
    // above.
    std::vector<HostileCase> cases = {
        {"climbs out with ..", {{"ok.txt", "fine"}, {"../evil.txt", "x"}}},
        {"climbs out from a folder", {{"Images/../../evil.txt", "x"}}},
        {"climbs out far", {{"a/b/../../../../outside/evil.txt", "x"}}},
        {"absolute name", {{absolute, "x"}}},
        {"backslash absolute", {{"\\evil.txt", "x"}}},
        {"backslash climbs out", {{"Images\\..\\..\\evil.txt", "x"}}},
        {"drive letter with slash", {{"C:/evil.txt", "x"}}},
        {"drive letter alone", {{"C:evil.txt", "x"}}},
        {"control character", {{std::string("bad\x01name.txt"), "x"}}},
        {"symbolic link", {{"link", outside.string(), S_IFLNK | 0777}, {"link/evil.txt", "x"}}},
        {"symbolic link alone", {{"Images/link", "/etc/passwd", S_IFLNK | 0777}}},
        {"device", {{"dev", "", S_IFCHR | 0644}}},
        {"pipe", {{"fifo", "", S_IFIFO | 0644}}},
        // A megabyte-scale entry that packs to almost nothing: a bomb's signature.
        {"zip bomb", {{"Tables/huge.png", std::string(32u << 20, '\0')}}},
    };
    // The entries are empty and have different names, f0 to f5000, so nothing but their number can
    // be the reason for refusal.
    HostileCase many{"more entries than any skin", {}};
    for (int i = 0; i < 5001; ++i)
        many.items.push_back({"f" + std::to_string(i), ""});
    cases.push_back(std::move(many));
    return cases;
}

}  // namespace

TEST(ZipArchive, EveryHostileArchiveIsRefusedAndWritesNothing) {
    TempFolder temp;
    const fs::path outside = temp / "outside";
    const fs::path skins = temp / "user" / "Common Files" / "Skins";
    // Has to exist before the loop, so that an escaping entry would have somewhere to land.
    fs::create_directories(outside);
    // A skin already in place must come through untouched.
    WriteBytes(skins / "Skin - Old" / "keep.txt", "old");
    for (const HostileCase& c : HostileCases(outside)) {
        const fs::path archive = temp / "archives" / "hostile.zip";
        ASSERT_TRUE(MakeZip(archive, c.items)) << c.what;
        // Taken after the archive is written, so the archive itself is in both snapshots.
        const std::set<std::string> before = TreeOf(temp.Path());
        std::string error;
        EXPECT_FALSE(UnpackArchive(archive, skins / "Skin - Old", &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(TreeOf(temp.Path()), before) << c.what << ": " << error;
        // TreeOf compares paths only, so a file overwritten in place would go unnoticed without
        // this look at its content.
        EXPECT_EQ(ReadBytes(skins / "Skin - Old" / "keep.txt"), "old") << c.what;
        // The second try has no old folder to fall back on: a refusal must not leave even an empty
        // "Skin - New".
        EXPECT_FALSE(UnpackArchive(archive, skins / "Skin - New", &error)) << c.what;
        EXPECT_FALSE(fs::exists(skins / "Skin - New")) << c.what;
        EXPECT_EQ(TreeOf(temp.Path()), before) << c.what;
    }
}

TEST(ZipArchive, EntryNamesAreCheckedOneComponentAtATime) {
    struct NameCase {
        const char* name;
        const char* path;  // "" refused
    };
    // Backslashes count as separators, and "." and empty components drop out, so
    // "./Faces//Luna.png" becomes "Faces/Luna.png". A name with nothing left, such as "./", is
    // refused just like one that climbs.
    const NameCase cases[] = {
        {"Skins/Night.thm", "Skins/Night.thm"},
        {"Images\\Frame.png", "Images/Frame.png"},
        {"./Faces//Luna.png", "Faces/Luna.png"},
        {"Faces/Happy/", "Faces/Happy/"},  // a folder's trailing "/" is taken off by the caller
        {"..", ""},
        {"a/..", ""},
        {"/etc/passwd", ""},
        {"\\\\server\\share", ""},
        {"D:\\x", ""},
        {"", ""},
        {"./", ""},
        {"Images/a:b.png", ""},
    };
    for (const NameCase& c : cases) {
        std::string name = c.name;
        // Plays the caller's part for folder entries: "Faces/Happy/" is passed as "Faces/Happy",
        // and the slash is put back for the comparison. "./" has an empty expected path, so it is
        // passed with its slash.
        if (std::string(c.path).ends_with("/")) {
            name.pop_back();
            EXPECT_EQ(SafeEntryPath(name) + "/", c.path) << c.name;
        } else {
            EXPECT_EQ(SafeEntryPath(name), c.path) << c.name;
        }
    }
}

TEST(ZipArchive, AFairArchiveComesOutWholeAndReplacesTheOldFolder) {
    TempFolder temp;
    const fs::path skins = temp / "Skins";
    // Must be gone afterwards: the old folder is replaced, not merged with the new files.
    WriteBytes(skins / "Skin - A" / "stale.txt", "from before");
    const fs::path archive = temp / "a.zip";
    // The folder entry "Images/" and the backslash name "Images\Frame.png" must end up in one and
    // the same folder.
    ASSERT_TRUE(MakeZip(archive, {{"Skins/Skin - A.thm", "skin"},
                                  {"Images/", ""},
                                  {"Images\\Frame.png", "png"},
                                  {"Faces/Happy/Luna.png", "happy"}}));
    std::string error;
    ASSERT_TRUE(UnpackArchive(archive, skins / "Skin - A", &error)) << error;
    EXPECT_EQ(TreeOf(skins / "Skin - A"),
              (std::set<std::string>{"Faces", "Faces/Happy", "Faces/Happy/Luna.png", "Images",
                                     "Images/Frame.png", "Skins", "Skins/Skin - A.thm"}));
    EXPECT_EQ(ReadBytes(skins / "Skin - A" / "Images" / "Frame.png"), "png");
    // No scratch folder is left beside the skin.
    EXPECT_EQ(FolderEntries(skins), std::vector<std::string>{"Skin - A"});
}

TEST(ZipArchive, PackingAFolderGivesTheSameBytesEachTimeAndUnpacksToTheSameFiles) {
    TempFolder temp;
    WriteBytes(temp / "src" / "Skins" / "X.thm", "skin file");
    WriteBytes(temp / "src" / "Tables" / "T.png", std::string(5000, 'x'));
    // The target does not exist, which create_symlink allows, so packing must pass over a link
    // that leads nowhere as well.
    fs::create_symlink(temp / "outside", temp / "src" / "link");
    std::string error;
    ASSERT_TRUE(PackFolder(temp / "one.zip", temp / "src", &error)) << error;
    ASSERT_TRUE(PackFolder(temp / "two.zip", temp / "src", &error)) << error;
    // Whole archives are compared, so the order of the entries and their stored attributes must
    // repeat too, not just the contents.
    EXPECT_EQ(ReadBytes(temp / "one.zip"), ReadBytes(temp / "two.zip"));
    ASSERT_TRUE(UnpackArchive(temp / "one.zip", temp / "out", &error)) << error;
    // The link is not packed: a skin carries files, never pointers out of itself.
    EXPECT_EQ(TreeOf(temp / "out"),
              (std::set<std::string>{"Skins", "Skins/X.thm", "Tables", "Tables/T.png"}));
    EXPECT_EQ(ReadBytes(temp / "out" / "Tables" / "T.png"), std::string(5000, 'x'));
}

TEST(ZipArchive, SomethingThatIsNoArchiveIsRefusedWithAReason) {
    TempFolder temp;
    WriteBytes(temp / "fake.zip", "this is not a zip file");
    std::string error;
    EXPECT_FALSE(UnpackArchive(temp / "fake.zip", temp / "out", &error));
    // Only part of the message is looked for, so the text around it can change freely.
    EXPECT_NE(error.find("not a ZIP archive"), std::string::npos);
    // The refusal comes before the target folder is left on disk.
    EXPECT_FALSE(fs::exists(temp / "out"));
}

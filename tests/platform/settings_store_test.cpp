// The settings store: what is set is on disk at once, comes back after a restart whatever its
// characters, and a damaged file costs the player nothing but the defaults.
#include "platform/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>

#include "platform/atomic_file.h"
#include "platform/text_file.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

using namespace std::string_literals;
using Entries = std::vector<std::pair<std::string, std::string>>;

// Checks SettingsStore from outside, either in the raw bytes of its file or through a second store
// built on the same path, which loads the file as a restart does. A store built without a path
// works in memory. Changes answer with a bool and leave the reason for a failure in LastError,
// while trouble met in the constructor goes to LoadProblem. Where files are involved, a TempFolder
// is declared ahead of the stores so that the folder outlives them.
TEST(SettingsStore, MemoryOnlyStoreWorksWithoutAFile) {
    SettingsStore store;
    EXPECT_TRUE(store.File().empty());
    EXPECT_EQ(store.Get("Game Options", "Speed", "Normal"), "Normal");
    EXPECT_FALSE(store.Has("Game Options", "Speed"));
    EXPECT_TRUE(store.Set("Game Options", "Speed", "Fast"));
    EXPECT_TRUE(store.SetInt("Game Options", "Delay", -40));
    EXPECT_EQ(store.Get("Game Options", "Speed"), "Fast");
    EXPECT_EQ(store.GetInt("Game Options", "Delay", 0), -40);
    EXPECT_TRUE(store.Delete("Game Options", "Speed"));
    EXPECT_FALSE(store.Has("Game Options", "Speed"));
    EXPECT_EQ(store.ListSection("Game Options"), (Entries{{"Delay", "-40"}}));
    EXPECT_TRUE(store.LastError().empty());
}

TEST(SettingsStore, SectionNamesIgnoreCaseKeysDoNot) {
    TempFolder dir;
    SettingsStore store(dir / "settings.ini");
    ASSERT_TRUE(store.Set("Game Options", "Startup", "WQStartup.jpg"));
    ASSERT_TRUE(store.Set("game options", "startup", "other"));
    ASSERT_TRUE(store.Set("GAME OPTIONS", "Startup", "new.jpg"));

    EXPECT_EQ(store.Get("gAME oPTIONS", "Startup"), "new.jpg");
    EXPECT_EQ(store.Get("Game Options", "startup"), "other");
    EXPECT_FALSE(store.Has("Game Options", "STARTUP"));
    // Replacing a value keeps the entry's place: Startup was set last but is still listed first.
    // The second call added an entry because its key differs in case, and the third replaced one
    // because only its section does.
    EXPECT_EQ(store.ListSection("game Options"), (Entries{{"Startup", "new.jpg"}, {"startup", "other"}}));

    // One section on disk, under the name it was first written with.
    const std::string file = ReadBytes(dir / "settings.ini");
    EXPECT_NE(file.find("[Game Options]\n"), std::string::npos) << file;
    EXPECT_EQ(file.find("[game options]"), std::string::npos) << file;
    EXPECT_EQ(file.find("[GAME OPTIONS]"), std::string::npos) << file;

    ASSERT_TRUE(store.DeleteSection("GAME options"));
    EXPECT_TRUE(store.ListSection("Game Options").empty());
    EXPECT_TRUE(SettingsStore(dir / "settings.ini").ListSection("Game Options").empty());
}

TEST(SettingsStore, HostileNamesAndValuesRoundTripThroughTheFile) {
    struct Case {
        std::string section, key, value;
    };
    // The cases hold text the file format could take for its own, along with empty strings,
    // control characters and a byte that is not UTF-8. Keys within Profile must stay distinct and
    // in this order, because the whole list is compared with ListSection below.
    const Case kCases[] = {
        {"Profile", "Sam-Info", "line one\nline two\r\nline three\rend"},
        {"Profile", "a=b", "c=d=e"},
        {"Profile", "[Statistics]", "[Game Options]\nSam-Wins=999"},
        {"Profile", "\nSam-Wins=999\n[Size]\nLeft", "x"},
        {"Profile", "back\\slash", "C:\\Games\\x.txt\\"},
        {"Profile", "\\n not a newline", "\\x41 \\= \\"},
        {"Profile", ";comment-like", "#also ; comment-like"},
        {"Profile", "  padded key  ", "  padded value\t"},
        {"Profile", " ", " "},
        {"Profile", "", "empty key"},
        {"Profile", "empty value", ""},
        {"Profile", "controls", "\x01\x02\x7F\x1B tab\t nul\0end"s},
        {"Profile", "Zoë-Info", "“quoted” café €"},
        {"Profile", "raw 1252 byte", "caf\xE9"},
        {"Strange]Section[", "k", "v"},
        {"=\n[x]", "k", "v"},
        {" spaced ", "k", "v"},
        {"Sam\\Wins;#", "k", "v"},
    };

    TempFolder dir;
    const fs::path file = dir / "TambHearts" / "settings.ini";
    {
        SettingsStore store(file);
        for (const Case& c : kCases)
            ASSERT_TRUE(store.Set(c.section, c.key, c.value)) << store.LastError();
    }

    const std::string bytes = ReadBytes(file);
    // The lone E9 byte has to reach the file in some escaped form: written raw it would fail this
    // check, and turned into é it would fail the comparison after reloading.
    EXPECT_TRUE(IsValidUtf8(bytes));
    // A raw CR could be read as a line end, and a raw NUL makes a file count as damaged, so values
    // holding them must be escaped.
    EXPECT_EQ(bytes.find('\r'), std::string::npos);
    EXPECT_EQ(bytes.find('\0'), std::string::npos);

    SettingsStore reloaded(file);
    EXPECT_EQ(reloaded.LoadProblem(), "") << bytes;
    Entries profile;
    for (const Case& c : kCases) {
        EXPECT_EQ(reloaded.Get(c.section, c.key, "<missing>"), c.value) << "[" << c.section << "] " << c.key;
        if (c.section == "Profile") profile.emplace_back(c.key, c.value);
    }
    // Nothing extra appeared: no value was split into keys or sections of its own.
    EXPECT_EQ(reloaded.ListSection("Profile"), profile) << bytes;
    // These names are spelled out inside the cases above. Written raw, the section name with a
    // line break would open a section x and put k=v in it.
    EXPECT_FALSE(reloaded.Has("Statistics", "Sam-Wins"));
    EXPECT_FALSE(reloaded.Has("Game Options", "Sam-Wins"));
    EXPECT_FALSE(reloaded.Has("Size", "Left"));
    EXPECT_FALSE(reloaded.Has("x", "k"));
}

TEST(SettingsStore, EveryChangeIsOnDiskBeforeTheCallReturns) {
    TempFolder dir;
    const fs::path file = dir / "config" / "TambHearts" / "settings.ini";  // folders made on demand
    SettingsStore store(file);
    EXPECT_FALSE(fs::exists(file));

    // Each call loads the file into a new store, so the answer cannot come from what the first
    // store remembers.
    auto onDisk = [&](std::string_view section) { return SettingsStore(file).ListSection(section); };
    ASSERT_TRUE(store.Set("Statistics", "Sam-Hands", "1")) << store.LastError();
    EXPECT_EQ(onDisk("Statistics"), (Entries{{"Sam-Hands", "1"}}));
    ASSERT_TRUE(store.SetInt("Statistics", "Sam-Wins", 3));
    ASSERT_TRUE(store.Set("Profile", "DeleteCorruptPic", "/x/y.gif"));
    ASSERT_TRUE(store.SetInt("Statistics", "Sam-Hands", 2));
    EXPECT_EQ(onDisk("statistics"), (Entries{{"Sam-Hands", "2"}, {"Sam-Wins", "3"}}));
    EXPECT_EQ(onDisk("Profile"), (Entries{{"DeleteCorruptPic", "/x/y.gif"}}));
    ASSERT_TRUE(store.Delete("Profile", "DeleteCorruptPic"));
    EXPECT_TRUE(onDisk("Profile").empty());
    ASSERT_TRUE(store.Delete("Statistics", "Sam-Hands"));
    EXPECT_EQ(onDisk("Statistics"), (Entries{{"Sam-Wins", "3"}}));
    ASSERT_TRUE(store.DeleteSection("STATISTICS"));
    EXPECT_TRUE(onDisk("Statistics").empty());
    // A write goes through a temporary file beside the target, so a leftover from any of the
    // changes above would show up in this list.
    EXPECT_EQ(FolderEntries(file.parent_path()), std::vector<std::string>{"settings.ini"});
}

TEST(SettingsStore, ReadsAHandEditedFile) {
    TempFolder dir;
    const fs::path file = dir / "settings.ini";
    // The bytes 93 and 94 are curly quotes in Windows-1252. The byte-order mark announces UTF-8,
    // but it must not stop the Colour line from being read the old way.
    WriteBytes(file,
               "\xEF\xBB\xBF; written by hand\r\n"
               "# another comment\r\n"
               "\r\n"
               "  [Game Options]  \r\n"
               "Startup = WQStartup.jpg\r\n"
               "\tSpeed=Fast  \r\n"
               "Colour=\x93red\x94\r\n"
               "[Size]\n"
               "Left=10\n"
               "[game options]\n"
               "Speed=Slow\n");
    SettingsStore store(file);
    EXPECT_EQ(store.LoadProblem(), "");
    // The second header differs in case alone, so its line joins the first section: Speed turns
    // from Fast to Slow and stays second in the list.
    EXPECT_EQ(store.ListSection("Game Options"),
              (Entries{{"Startup", "WQStartup.jpg"}, {"Speed", "Slow"}, {"Colour", "“red”"}}));
    EXPECT_EQ(store.GetInt("Size", "Left", 0), 10);
}

TEST(SettingsStore, NumbersReadAsDefaultUnlessTheyAreWholeDecimalNumbers) {
    SettingsStore store;
    struct Case {
        const char* text;
        int32_t value;
    };
    // Blanks around a number are accepted, a blank between sign and digits is not. 2147483647 and
    // -2147483648 are the ends of the int32_t range and must come through, while 99999999999 lies
    // beyond it and gives the default instead of being cut to fit.
    const Case kCases[] = {
        {"42", 42},
        {"-7", -7},
        {" 12 ", 12},
        {"+5", 5},
        {"0", 0},
        {"abc", -1},
        {"", -1},
        {"12abc", -1},
        {"1.5", -1},
        {"99999999999", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"- 3", -1},
    };
    for (const Case& c : kCases) {
        store.Set("N", "k", c.text);
        EXPECT_EQ(store.GetInt("N", "k", -1), c.value) << "\"" << c.text << "\"";
    }
    EXPECT_EQ(store.GetInt("N", "missing", 77), 77);
}

TEST(SettingsStore, DamagedFileIsKeptAsideAndDefaultsAreUsed) {
    // In the fifth entry the backslash escapes the bracket, so the header is not closed. The s
    // suffix keeps the bytes from the first NUL onwards, where a plain literal turned into a
    // string would be cut short.
    const std::string kDamaged[] = {
        "[Game Options]\nthis line is not a setting\n",
        "Startup=x.jpg\n[Game Options]\n",
        "[Game Options\nStartup=x.jpg\n",
        "[Game]Options]\nStartup=x.jpg\n",
        "[Game Options\\]\nStartup=x.jpg\n",
        "[Game Options]\nStartup=bad \\q escape\n",
        "[Game Options]\nStartup=ends in a backslash\\\n",
        "[Game Options]\nStartup=\\x4\n",
        "[Game Options]\nStartup=\\xZZ\n",
        "[Game Options]\nStart\\up=x\n",
        "[Game Options]\nStartup=x\0y\n"s,
        "\0\0\0\0"s,
    };
    for (const std::string& bytes : kDamaged) {
        SCOPED_TRACE(bytes);
        TempFolder dir;
        const fs::path file = dir / "settings.ini";
        const fs::path bad = dir / "settings.ini.bad";
        WriteBytes(file, bytes);
        // Takes the first name a damaged copy would get, which pushes the new copy on to
        // settings.ini.2.bad.
        WriteBytes(bad, "an older damaged copy");

        SettingsStore store(file);
        EXPECT_EQ(store.Get("Game Options", "Startup", "default.jpg"), "default.jpg");
        EXPECT_TRUE(store.ListSection("Game Options").empty());
        const std::string& problem = store.LoadProblem();
        // The closing quote belongs to the search: the kept copy's path begins with the file's own
        // path, so without the quote a message naming just the copy would pass.
        EXPECT_NE(problem.find(file.string() + "\""), std::string::npos) << problem;
        const fs::path kept = dir / "settings.ini.2.bad";
        EXPECT_NE(problem.find(kept.string() + "\""), std::string::npos) << problem;
        EXPECT_EQ(problem.find('\n'), std::string::npos) << problem;
        EXPECT_EQ(ReadBytes(kept), bytes) << "the damaged copy is kept byte for byte";
        EXPECT_EQ(ReadBytes(bad), "an older damaged copy") << "an earlier damaged copy is never replaced";
        // The damaged file is moved, not copied, which leaves its name free for the Set below to
        // start a new file.
        EXPECT_FALSE(fs::exists(file));

        ASSERT_TRUE(store.Set("Game Options", "Startup", "new.jpg")) << store.LastError();
        SettingsStore reloaded(file);
        EXPECT_EQ(reloaded.LoadProblem(), "");
        EXPECT_EQ(reloaded.Get("Game Options", "Startup"), "new.jpg");
        EXPECT_EQ(ReadBytes(kept), bytes);
    }
}

TEST(SettingsStore, EachDamagedFileIsKeptUnderANameOfItsOwn) {
    TempFolder dir;
    const fs::path file = dir / "settings.ini";
    const std::vector<fs::path> expected{dir / "settings.ini.bad", dir / "settings.ini.2.bad",
                                         dir / "settings.ini.3.bad"};
    // Each turn ends with settings.ini moved away, so the next one writes a new file. The number
    // in the text shows which copy went where: 0 in .bad, 1 in .2.bad and 2 in .3.bad.
    for (size_t i = 0; i < expected.size(); ++i) {
        WriteBytes(file, "damaged copy " + std::to_string(i));
        SettingsStore store(file);
        EXPECT_NE(store.LoadProblem().find(expected[i].string()), std::string::npos) << store.LoadProblem();
    }
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(ReadBytes(expected[i]), "damaged copy " + std::to_string(i));
}

// With no free name left, the damaged file stays in place as the one copy of its data, so the
// store keeps changes in memory and refuses to write them. Set then returns false although Get
// sees the new value.
TEST(SettingsStore, DamagedFileThatCannotBeMovedAsideIsNeverOverwritten) {
    TempFolder dir;
    const fs::path file = dir / "settings.ini";
    const std::string bytes = "[Game Options]\nnot a setting\nSam-Wins=12\n";
    WriteBytes(file, bytes);
    // Every name a damaged copy could take is in use.
    WriteBytes(dir / "settings.ini.bad", "");
    // The plain .bad stands for the first copy, so the numbers start at 2 and the loop brings the
    // total to 100.
    for (int n = 2; n <= 100; ++n)
        WriteBytes(dir / ("settings.ini." + std::to_string(n) + ".bad"), "");

    SettingsStore store(file);
    EXPECT_NE(store.LoadProblem().find(file.string()), std::string::npos) << store.LoadProblem();
    EXPECT_FALSE(store.Set("Game Options", "Startup", "x.jpg"));
    EXPECT_FALSE(store.LastError().empty());
    EXPECT_EQ(store.Get("Game Options", "Startup"), "x.jpg") << "the change still holds for this session";
    EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(SettingsStore, FailedWriteIsReportedAndTheOldFileStays) {
    TempFolder dir;
    WriteBytes(dir / "blocker", "a file where a folder should be");
    // A regular file sits where the folder is needed, so the folder cannot be made and writing
    // fails. Loading is still no problem, since a settings file that is not there means an empty
    // store.
    SettingsStore store(dir / "blocker" / "settings.ini");
    EXPECT_EQ(store.LoadProblem(), "");
    EXPECT_FALSE(store.Set("Size", "Left", "10"));
    EXPECT_NE(store.LastError().find("blocker"), std::string::npos) << store.LastError();
    EXPECT_EQ(ReadBytes(dir / "blocker"), "a file where a folder should be");

    // A folder standing where the file should be: the rename is refused, nothing is lost.
    fs::create_directories(dir / "cfg" / "settings.ini");
    WriteBytes(dir / "cfg" / "settings.ini" / "keep.txt", "keep");
    SettingsStore blocked(dir / "cfg" / "settings.ini");
    // Unlike a missing file, something that exists but cannot be read as a file is reported at
    // load.
    EXPECT_FALSE(blocked.LoadProblem().empty());
    EXPECT_FALSE(blocked.Set("Size", "Left", "10"));
    EXPECT_FALSE(blocked.LastError().empty());
    EXPECT_EQ(ReadBytes(dir / "cfg" / "settings.ini" / "keep.txt"), "keep");
}

// A stray byte from an old editor garbles only its own line: every other value keeps its
// characters, and nothing is written back until something really changes.
TEST(SettingsStore, AStrayByteGarblesNoOtherLine) {
    TempFolder dir;
    const fs::path file = dir / "settings.ini";
    // C3 A9 and C3 B6 are é and ö in UTF-8, while the lone E9 is é in Windows-1252. Reading the
    // whole file as Windows-1252 because of that one byte would turn José into JosÃ©.
    const std::string bytes =
        "[Player options]\nSouth=Jos\xC3\xA9\n[Profile]\nNote=caf\xE9\nTown=K\xC3\xB6ln\n";
    WriteBytes(file, bytes);
    SettingsStore store(file);
    EXPECT_EQ(store.LoadProblem(), "");
    EXPECT_EQ(store.Get("Player options", "South"), "José");
    EXPECT_EQ(store.Get("Profile", "Note"), "café") << "an old Windows line still reads as Windows-1252";
    EXPECT_EQ(store.Get("Profile", "Town"), "Köln");
    // The value equals the one already held, so the call succeeds without a write and the stray
    // byte stays in the file.
    EXPECT_TRUE(store.Set("Player options", "South", "José"));
    EXPECT_EQ(store.WriteCount(), 0);
    EXPECT_EQ(ReadBytes(file), bytes) << "an unchanged file is not rewritten";

    ASSERT_TRUE(store.Set("Profile", "Note", "thé"));
    SettingsStore reloaded(file);
    EXPECT_EQ(reloaded.Get("Player options", "South"), "José");
    EXPECT_EQ(reloaded.Get("Profile", "Note"), "thé");
    EXPECT_EQ(reloaded.Get("Profile", "Town"), "Köln");
}

TEST(SettingsStore, WritesOnlyWhenSomethingChanged) {
    TempFolder dir;
    SettingsStore store(dir / "settings.ini");
    // The steps run on one store and the counts add up, so their order matters. Section a matches
    // A and the number 1 matches the text 1, which leaves the count at 1 until the value becomes
    // 2. A change with nothing to do still returns true.
    const struct {
        const char* what;
        std::function<bool(SettingsStore&)> change;
        int writes;  // the count afterwards
    } steps[] = {
        {"a new key", [](SettingsStore& s) { return s.Set("A", "k", "1"); }, 1},
        {"the same value", [](SettingsStore& s) { return s.Set("a", "k", "1"); }, 1},
        {"the same number", [](SettingsStore& s) { return s.SetInt("A", "k", 1); }, 1},
        {"another value", [](SettingsStore& s) { return s.Set("A", "k", "2"); }, 2},
        {"a missing key deleted", [](SettingsStore& s) { return s.Delete("A", "none"); }, 2},
        {"a missing section deleted", [](SettingsStore& s) { return s.DeleteSection("None"); }, 2},
        {"a key deleted", [](SettingsStore& s) { return s.Delete("A", "k"); }, 3},
        {"the same key deleted again", [](SettingsStore& s) { return s.Delete("A", "k"); }, 3},
    };
    for (const auto& step : steps) {
        EXPECT_TRUE(step.change(store)) << step.what;
        EXPECT_EQ(store.WriteCount(), step.writes) << step.what;
    }
}

// A write that failed is tried again by the next call, even one that changes nothing more.
TEST(SettingsStore, AChangeThatCouldNotBeWrittenIsWrittenByTheNextCall) {
    TempFolder dir;
    WriteBytes(dir / "blocker", "a file where the folder should be");
    SettingsStore store(dir / "blocker" / "settings.ini");
    EXPECT_FALSE(store.Set("A", "k", "1"));
    fs::remove(dir / "blocker");
    // The failed call left k=1 in memory, so this one brings no new value. Comparing values alone
    // would skip the write; the store also has to remember that the last one failed.
    EXPECT_TRUE(store.Set("A", "k", "1")) << store.LastError();
    EXPECT_EQ(SettingsStore(dir / "blocker" / "settings.ini").Get("A", "k"), "1");
}

TEST(SettingsStore, ManyKeysLoadAndReadBack) {
    TempFolder dir;
    std::string text = "[Big]\n";
    for (int i = 0; i < 40000; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\n";
    // The header [big] goes on with the section Big, so its Key5 changes from 35 to repeated and
    // the count stays at 40000.
    text += "[Other]\nKey5=five\n[big]\nKey5=repeated\n";
    WriteBytes(dir / "settings.ini", text);
    SettingsStore store(dir / "settings.ini");
    EXPECT_EQ(store.ListSection("Big").size(), 40000u);
    EXPECT_EQ(store.GetInt("Big", "Key39999", 0), 39999 * 7);
    EXPECT_EQ(store.Get("BIG", "Key5"), "repeated") << "the last of a repeated key counts";
    EXPECT_EQ(store.Get("Other", "Key5"), "five");
    // Removing the first entry moves each later one up by a place, so a lookup by remembered
    // position would land on the wrong neighbour unless it follows the shift.
    ASSERT_TRUE(store.Delete("Big", "Key0"));
    EXPECT_EQ(store.ListSection("Big").front().first, "Key1");
    EXPECT_EQ(store.GetInt("Big", "Key20000", 0), 140000) << "positions after a deletion still match";
}

// A write killed between making its temporary file and renaming it leaves the file behind;
// the next start clears it, but never the file of a write another copy is making now.
TEST(SettingsStoreDeathTest, TemporaryFilesOfAKilledWriteAreClearedAtStart) {
    TempFolder dir;
    const fs::path file = dir / "settings.ini";
    WriteBytes(file, "[A]\nk=1\n");
    // EXPECT_EXIT runs the write in a child process. The callback comes after the temporary file
    // is made and before the rename, and _exit ends the child there with code 3, so settings.ini
    // keeps k=1 and the temporary file stays behind.
    EXPECT_EXIT(WriteFileAtomically(file, "[A]\nk=2\n", nullptr, []() -> bool { _exit(3); }),
                ::testing::ExitedWithCode(3), "");
    const auto entries = FolderEntries(dir.Path());
    ASSERT_EQ(entries.size(), 2u);
    // The name carries a process id. The parent of this test is still running, so a file under its
    // id looks like a write in progress, whereas the child that left the other file has ended.
    const std::string live = ".settings.ini.tmp-" + std::to_string(getppid()) + "-0-1";
    WriteBytes(dir / live, "another copy is writing");
    WriteBytes(dir / ".other.ini.tmp-1-0-1", "not ours");

    SettingsStore store(file);
    EXPECT_EQ(store.Get("A", "k"), "1");
    EXPECT_EQ(FolderEntries(dir.Path()),
              (std::vector<std::string>{".other.ini.tmp-1-0-1", live, "settings.ini"}));
}

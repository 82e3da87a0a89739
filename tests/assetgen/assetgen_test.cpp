// The drawn pictures, sounds and tunes: every one the game asks for is there in the form the game
// expects, and the generator makes the same bytes every time.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "audio_catalog.h"
#include "catalog.h"
#include "platform/game_folders.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using assetgen::PictureEntry;

fs::path DataDir() {
    const char* dir = std::getenv("TAMB_DATA_DIR");
    return dir ? fs::path(dir) : fs::path();
}

struct PngSize {
    int width;
    int height;
};

// Width and height from the PNG signature and IHDR chunk; nullopt for anything else.
std::optional<PngSize> ReadPngSize(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!std::equal(std::begin(kSignature), std::end(kSignature), head.begin())) return std::nullopt;
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return std::nullopt;
    const auto be32 = [&](int at) {
        return static_cast<int>(uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 |
                                uint32_t{head[at + 2]} << 8 | uint32_t{head[at + 3]});
    };
    return PngSize{be32(16), be32(20)};
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "tamb-assetgen-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!m_path.empty()) fs::remove_all(m_path, ec);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

TEST(AssetCatalog, EveryPictureIsDrawnAtItsSize) {
    ASSERT_FALSE(DataDir().empty()) << "TAMB_DATA_DIR is not set";
    for (const PictureEntry& e : assetgen::PictureCatalog()) {
        const auto size = ReadPngSize(DataDir() / e.name);
        ASSERT_TRUE(size.has_value()) << e.name << " is missing or not a PNG";
        EXPECT_EQ(size->width, e.width) << e.name;
        EXPECT_EQ(size->height, e.height) << e.name;
    }
}

// The card size is read back from the strip: width / 14 and height / 4 must come out whole,
// and the deck backs must match the cards they stand in for.
TEST(AssetCatalog, CardStripsDivideIntoWholeCells) {
    for (std::string_view set : assetgen::kCardFaceSets) {
        for (bool large : {false, true}) {
            const std::string name = "Cards/" + std::string(set) + (large ? "150" : "") + ".png";
            const auto size = ReadPngSize(DataDir() / name);
            ASSERT_TRUE(size.has_value()) << name;
            EXPECT_EQ(size->width % 14, 0) << name;
            EXPECT_EQ(size->height % 4, 0) << name;
            EXPECT_EQ(size->width / 14, large ? 107 : 71) << name;
            EXPECT_EQ(size->height / 4, large ? 144 : 96) << name;
        }
    }
    for (std::string_view back : assetgen::kDeckBacks) {
        const auto small = ReadPngSize(DataDir() / ("Decks/" + std::string(back) + ".png"));
        const auto large = ReadPngSize(DataDir() / ("Decks/" + std::string(back) + "150.png"));
        ASSERT_TRUE(small && large) << back;
        EXPECT_EQ(small->width, 71) << back;
        EXPECT_EQ(small->height, 96) << back;
        EXPECT_EQ(large->width, 107) << back;
        EXPECT_EQ(large->height, 144) << back;
    }
}

// The table measures a card's corner cut from the top row of its first cell: the run of
// pixels matching the top-left one. Our cards must read as rounded (2 to 8 pixels; a longer
// run would be taken for a square card) and their corners must be see-through.
TEST(AssetCatalog, CardCornersMeasureAsRounded) {
    std::vector<std::string> names;
    for (std::string_view set : assetgen::kCardFaceSets) {
        names.push_back("Cards/" + std::string(set) + ".png");
        names.push_back("Cards/" + std::string(set) + "150.png");
    }
    for (std::string_view back : assetgen::kDeckBacks) {
        names.push_back("Decks/" + std::string(back) + ".png");
        names.push_back("Decks/" + std::string(back) + "150.png");
    }
    for (const std::string& name : names) {
        cairo_surface_t* surface = cairo_image_surface_create_from_png((DataDir() / name).c_str());
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << name;
        const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface));
        int run = 0;
        while (run < cairo_image_surface_get_width(surface) && row[run] == row[0])
            ++run;
        EXPECT_EQ(row[0] >> 24, 0u) << name << ": the corner is not transparent";
        EXPECT_GE(run, 2) << name;
        EXPECT_LE(run, 8) << name;
        cairo_surface_destroy(surface);
    }
}

// Names the game asks for, spelt as older settings and skins spell them: backslashes, any case,
// .gif and .jpg extensions that the lookup answers with our PNGs.
TEST(AssetCatalog, NamesTheGameUsesResolveToDrawnPictures) {
    const char* const kGameNames[] = {
        "\\Images\\butBrassTall.gif",
        "\\Images\\butBrassMini.gif",
        "\\Images\\BrassFrame.gif",
        "\\Images\\Notepad.gif",
        "Images\\H_Arrow0.gif",
        "Images\\H_Arrow3.gif",
        "\\Images\\frmDealIcon.gif",
        "\\Images\\H_ChatCard.gif",
        "\\Images\\PieFly.gif",
        "\\Images\\PieSplat.gif",
        "\\Images\\frmIconLock.gif",
        "\\Images\\frmIconPause.gif",
        "\\Images\\picCoachDevodaz.gif",
        "\\Images\\picCoachProfessor.gif",
        "\\Images\\frmSuitSpades.gif",
        "\\Images\\frmSuitHeartsLarge.gif",
        "\\Images\\frmDialogTop.gif",
        "\\Images\\frmDialogBack.jpg",
        "\\Images\\frmDialogBottomRight.gif",
        "\\Images\\frmDialogClose.gif",
        "\\Images\\frmCrown.gif",
        "\\Images\\frmWinnerMedal.gif",
        "\\Images\\frmWinnerTrophy.gif",
        "\\Images\\frmTabbedDialogBack.jpg",
        "\\Images\\frmPluginsTab2.gif",
        "\\Images\\frmEmptyPlugin.gif",
        "\\Images\\WQStartup.jpg",
        "Images\\frmAnimatedLogo.gif",
        "\\Images\\VarnholtLogo.gif",
        "\\Images\\frmChuckles.gif",
        "\\Images\\picTitlePro.gif",
        "\\Images\\picTitleH.gif",
        "\\Images\\frmShimmerTitle_01.gif",
        "\\Images\\butTitleContinue.gif",
        "\\Images\\butTitleTutorial.gif",
        "\\Images\\butGameMenuNewGame.gif",
        "\\Images\\butCoachDevodaz.gif",
        "\\Images\\WQ_OptSpot.gif",
        "\\Images\\IconWQ.png",
        "\\Cards\\Modern.gif",
        "\\Cards\\Classic150.gif",
        "\\Decks\\Classic.gif",
        "\\Decks\\Random.gif",
        "\\Tables\\Vegas Green.jpg",
        "\\Tables\\Blue.gif",
        "\\Faces\\Unknown.gif",
        "\\Faces\\Happy\\Chuckles.gif",
        "\\images\\BUTBRASSSMALL3.GIF",
    };
    TempFolder user;
    ASSERT_FALSE(user.Path().empty());
    const GameFolders folders(DataDir(), user.Path());
    for (const char* name : kGameNames) {
        const auto found = folders.Find(name);
        ASSERT_TRUE(found.has_value()) << name;
        EXPECT_TRUE(ReadPngSize(*found).has_value()) << name << " -> " << found->string();
    }
}

uint32_t Little(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = count - 1; i >= 0; --i)
        v = v << 8 | uint8_t(bytes.at(at + size_t(i)));
    return v;
}

// Each sound is a mono 16-bit WAV at 22050 Hz that the slot can play at once: it lasts a few
// seconds at most, is heard (not silence) and does not clip.
TEST(AssetSounds, EverySoundIsAShortAudibleWave) {
    for (std::string_view name : assetgen::kSoundNames) {
        const std::string bytes = ReadBytes(DataDir() / "Sounds" / (std::string(name) + ".wav"));
        ASSERT_GE(bytes.size(), 44u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
        EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
        EXPECT_EQ(Little(bytes, 22, 2), 1u) << name << ": mono";
        EXPECT_EQ(Little(bytes, 24, 4), 22050u) << name;
        EXPECT_EQ(Little(bytes, 34, 2), 16u) << name;
        const uint32_t samples = Little(bytes, 40, 4) / 2;
        EXPECT_EQ(bytes.size(), 44u + samples * 2) << name;
        const double seconds = samples / 22050.0;
        EXPECT_GT(seconds, 0.02) << name;
        EXPECT_LT(seconds, 4.0) << name;
        int peak = 0;
        for (uint32_t i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(int16_t(Little(bytes, 44 + i * 2, 2)))));
        EXPECT_GT(peak, 8000) << name << " is nearly silent";
        EXPECT_LT(peak, 32767) << name << " clips";
    }
}

// Each tune is a Standard MIDI File of several tracks the jukebox can hand to the synthesiser.
TEST(AssetTunes, EveryTuneIsAMultiTrackMidiFile) {
    ASSERT_GE(assetgen::kTuneNames.size(), 5u);
    for (std::string_view name : assetgen::kTuneNames) {
        const std::string bytes = ReadBytes(DataDir() / "Music" / (std::string(name) + ".mid"));
        ASSERT_GE(bytes.size(), 14u) << name;
        EXPECT_EQ(bytes.substr(0, 4), "MThd") << name;
        const auto big16 = [&](size_t at) { return uint8_t(bytes[at]) << 8 | uint8_t(bytes[at + 1]); };
        EXPECT_EQ(big16(8), 1) << name << ": format 1";
        const int tracks = big16(10);
        EXPECT_GE(tracks, 5) << name;
        // Walk the track chunks: each must be whole and end with the end-of-track event.
        size_t at = 14;
        for (int t = 0; t < tracks; ++t) {
            ASSERT_LE(at + 8, bytes.size()) << name << " track " << t;
            EXPECT_EQ(bytes.substr(at, 4), "MTrk") << name;
            const size_t length = size_t(uint8_t(bytes[at + 4])) << 24 |
                                  size_t(uint8_t(bytes[at + 5])) << 16 | size_t(uint8_t(bytes[at + 6])) << 8 |
                                  size_t(uint8_t(bytes[at + 7]));
            ASSERT_LE(at + 8 + length, bytes.size()) << name;
            EXPECT_EQ(bytes.substr(at + 8 + length - 3, 3), std::string("\xff\x2f\x00", 3)) << name;
            at += 8 + length;
        }
        EXPECT_EQ(at, bytes.size()) << name;
    }
}

int RunGenerator(const fs::path& out, pid_t* pid) {
    const std::string exe = TAMB_ASSETGEN_EXE;
    const std::string dir = out.string();
    char* argv[] = {const_cast<char*>(exe.c_str()), const_cast<char*>(dir.c_str()), nullptr};
    return posix_spawn(pid, exe.c_str(), nullptr, nullptr, argv, environ);
}

TEST(AssetGenerator, TwoRunsDrawIdenticalBytes) {
    TempFolder first, second;
    ASSERT_FALSE(first.Path().empty());
    ASSERT_FALSE(second.Path().empty());
    // Both runs at once: each is a few seconds of drawing.
    pid_t pids[2];
    ASSERT_EQ(RunGenerator(first.Path(), &pids[0]), 0);
    ASSERT_EQ(RunGenerator(second.Path(), &pids[1]), 0);
    for (pid_t pid : pids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the generator failed";
    }
    std::vector<std::string> names;
    for (const PictureEntry& e : assetgen::PictureCatalog())
        names.push_back(e.name);
    for (std::string_view sound : assetgen::kSoundNames)
        names.push_back("Sounds/" + std::string(sound) + ".wav");
    for (std::string_view tune : assetgen::kTuneNames)
        names.push_back("Music/" + std::string(tune) + ".mid");
    for (const std::string& name : names) {
        const std::string a = ReadBytes(first.Path() / name);
        ASSERT_FALSE(a.empty()) << name;
        EXPECT_TRUE(a == ReadBytes(second.Path() / name)) << name << " differs between runs";
    }
    // Nothing beyond the catalogs is written (no scratch file of the speech synthesiser either),
    // but for our own skins: archives, descriptions and previews, which must come out the same too.
    size_t files = 0, skinFiles = 0;
    const fs::path skins = fs::path("Common Files") / "Skins";
    for (const auto& entry : fs::recursive_directory_iterator(first.Path())) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = entry.path().lexically_relative(first.Path());
        if (relative.parent_path() == skins) {
            ++skinFiles;
            EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(second.Path() / relative))
                << relative << " differs between runs";
        } else {
            ++files;
        }
    }
    EXPECT_EQ(files, names.size());
    EXPECT_GE(skinFiles, 3u * 3u);
    EXPECT_FALSE(fs::exists(first.Path() / ".skin-work")) << "the scratch folder is left behind";
}

}  // namespace

// Every picture the game loads, by the name under the data folder and its size in pixels.
// The generator must write exactly these files; the tests check them against this list.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct PictureEntry {
    std::string name;  // relative to the data folder, '/'-separated, ".png"
    int width;
    int height;
};

// One card cell of a face strip and one deck back, at normal size and in the "150" files.
inline constexpr int kCardWidth = 71;
inline constexpr int kCardHeight = 96;
inline constexpr int kLargeCardWidth = 107;
inline constexpr int kLargeCardHeight = 144;
inline constexpr int kStripColumns = 14;
inline constexpr int kStripRows = 4;

// Faces are square and sit in the player frame with an 8-pixel inset.
inline constexpr int kFaceSize = 64;
inline constexpr int kFrameInset = 8;

inline const std::vector<std::string_view> kCardFaceSets = {"Modern", "Classic", "Four Color", "Large Print"};
inline const std::vector<std::string_view> kDeckBacks = {"Classic",      "Blue Lattice", "Tartan", "Art Deco",
                                                         "Starry Night", "Sweethearts",  "Random"};
inline const std::vector<std::string_view> kTables = {"Vegas Green", "Blue", "Burgundy", "Oak", "Slate"};
inline const std::vector<std::string_view> kPersonalities = {"Cleo", "Rasha",  "Nicole", "Amber",
                                                             "Wes",  "Starla", "Sparky", "Chuckles"};

// The twelve brass buttons in size order 1..12.
struct BrassButtonSize {
    std::string_view name;
    int width;
    int height;
};
inline const std::vector<BrassButtonSize> kBrassButtons = {
    {"butBrassTall", 150, 52},   {"butBrassLarge", 200, 40},  {"butBrassMedium", 150, 34},
    {"butBrassSmall0", 72, 26},  {"butBrassSmall1", 84, 26},  {"butBrassSmall2", 112, 26},
    {"butBrassSmall3", 150, 26}, {"butBrassSmall4", 210, 26}, {"butBrassSmall5", 300, 26},
    {"butBrassTiny1", 64, 20},   {"butBrassTiny2", 44, 20},   {"butBrassMini", 20, 16},
};

inline constexpr int kShimmerFrames = 12;
// The splash's animated logo: the hand fans out card by card, then a glint crosses the name.
inline constexpr int kLogoFanFrames = 7;
inline constexpr int kLogoFrames = 16;

// The whole list, in the order the generator writes it.
const std::vector<PictureEntry>& PictureCatalog();
// The entry for a name; throws std::out_of_range for a name the catalog does not hold.
const PictureEntry& CatalogEntry(std::string_view name);

}  // namespace assetgen

/*
 * Supplies the three picture pickers with their texts, their previews and the name a choice
 * stores, and copies a player's own picture into the game's folders. A table indexed by the picker
 * kind gives folder and wording, and the import writes into the folder that table names. For card
 * faces, the cell size is worked out first and then handed to the preview, which copies or scales
 * three cards to it. Nothing is remembered between calls.
 */
#include "dialogs/picture_pickers.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <system_error>

#include "cards/general_random.h"
#include "platform/game_folders.h"
#include "platform/media/draw.h"
#include "platform/media/picture_file.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStandardCardWidth = 71;
constexpr int kStandardCardHeight = 96;
constexpr int kTablePreviewWidth = 90;
constexpr int kTablePreviewHeight = 60;
// The Queen, King and Ace of the face strip's first row.
constexpr int kPreviewColumns[] = {10, 11, 12};

// The cast to unsigned char matters: tolower is undefined for the negative values a plain char can
// hold for accented letters.
std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool IsPictureName(const std::string& name) {
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string ext = Lower(name.substr(dot));
    return ext == ".gif" || ext == ".png" || ext == ".jpg" || ext == ".jpeg" || ext == ".bmp";
}

}  // namespace

// The rows stand in the order of the PickerKind enumerators, because the kind itself is the index;
// a new kind needs its row at the same position.
const PickerInfo& InfoOf(PickerKind kind) {
    static const PickerInfo kInfo[] = {
        {"Decks", "Deck", "Select a deck back to use...", "Deck backs"},
        {"Cards", "Cards", "Select a set of card faces to use...", "Card faces"},
        {"Tables", "Table", "Select a table background pattern to use...", "Tables"},
    };
    return kInfo[static_cast<int>(kind)];
}

CellSize CardPreviewCell(float scaleFactor, int cardWidth, int cardHeight) {
    // Half to even: 1.5 and 2.5 both give 2.
    const int f = std::max(1, int(std::nearbyint(scaleFactor)));
    // A scale of 0.4 rounds to 0 and is raised to 1, so this never divides by zero. At scale 2.5
    // the divisor is 2: a 160 x 216 card gives 80 x 108, while one 140 wide gives 70 and falls
    // back to the standard size.
    const int q = cardWidth / f;
    if (q > 70) return {q, cardHeight / f};
    return {kStandardCardWidth, kStandardCardHeight};
}

Surface PickerPreview(PickerKind kind, const Surface& picture, CellSize cell) {
    if (picture.IsEmpty()) return Surface();
    switch (kind) {
        case PickerKind::Decks:
            return picture;
        case PickerKind::Tables: {
            const int w = std::min(kTablePreviewWidth, picture.Width());
            const int h = std::min(kTablePreviewHeight, picture.Height());
            // The black ground shows wherever the picture is smaller than the preview: a 50 x 40
            // table fills only the top left corner.
            Surface preview(kTablePreviewWidth, kTablePreviewHeight, kBlack);
            CopyRect(preview, 0, 0, picture, 0, 0, w, h);
            return preview;
        }
        case PickerKind::Cards: {
            Surface preview(3 * cell.w, cell.h, kTransparent);
            // A strip of another size (a skin's) is cut by its own cell size and fitted.
            const int srcW = picture.Width() / 14, srcH = picture.Height() / 4;
            // The strip is read as 14 columns by 4 rows. At 994 x 384 a source cell is 71 x 96, so
            // the Queen is cut from x = 710.
            for (size_t i = 0; i < std::size(kPreviewColumns); ++i) {
                const int sx = kPreviewColumns[i] * srcW;
                if (srcW == cell.w && srcH == cell.h)
                    CopyRect(preview, int(i) * cell.w, 0, picture, sx, 0, cell.w, cell.h);
                else
                    StretchSmooth(preview, int(i) * cell.w, 0, cell.w, cell.h, picture, sx, 0, srcW, srcH);
            }
            return preview;
        }
    }
    return Surface();
}

std::string PickerCaption(const std::string& file) {
    const size_t dot = file.rfind('.');
    return dot == std::string::npos ? file : file.substr(0, dot);
}

std::string ResolvePickedName(PickerKind kind, const std::string& chosen,
                              const std::vector<std::string>& listed, GeneralRandom& random) {
    // An empty list must leave here, since size() - 1 below would wrap around.
    if (kind != PickerKind::Decks || Lower(PickerCaption(chosen)) != "random" || listed.empty())
        return chosen;
    // With 8 files a draw of 0.5 picks index 4; the minimum keeps a draw that reaches 1.0 on the
    // last file.
    const size_t k = std::min(listed.size() - 1, size_t(random.Next() * double(listed.size())));
    return listed[k];
}

std::string ImportPicture(const GameFolders& folders, PickerKind kind, const fs::path& source,
                          std::string* error) {
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return std::string();
    };
    std::error_code ec;
    if (source.empty() || !fs::is_regular_file(source, ec))
        return fail("There is no picture file \"" + source.string() + "\".");
    const std::string name = source.filename().string();
    if (!IsSafeNameComponent(name) || !IsPictureName(name))
        return fail("\"" + name + "\" cannot be used: pictures are .gif, .png, .jpg or .bmp files.");
    // The picture is decoded only to prove that it can be read; the file itself is copied
    // unchanged.
    Surface check;
    std::string why;
    if (!LoadPictureFile(source, check, &why))
        return fail("\"" + name + "\" could not be read as a picture.");
    const fs::path folder = folders.UserRoot() / InfoOf(kind).folder;
    const fs::path target = folder / name;
    // An error here is not reported at once; a folder that could not be made shows up as a failed
    // copy below.
    fs::create_directories(folder, ec);
    // A file picked from the target folder itself is already in place, and copying it onto itself
    // would fail. A different file of the same name is overwritten.
    if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return name;
    if (!fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec))
        return fail("\"" + name + "\" could not be copied into " + folder.string() + " (" + ec.message() +
                    ").");
    return name;
}

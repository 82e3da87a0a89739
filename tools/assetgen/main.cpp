// The asset generator: draws every picture and makes every sound and tune the game loads into a
// data folder.
// Usage: tamb_assetgen <data folder> [--sheets <folder>] [--stamp <file>]
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>

#include "audio_catalog.h"
#include "catalog.h"
#include "producers.h"

// Turns the command line into one run of the generator: producers fill the data folder, then the
// writer's record of saved names is compared with the picture catalogue. Bad arguments return 2;
// an exception or a catalogue picture nobody saved returns 1. Contact sheets come after the
// producers because they read the saved files back, and they are made even when pictures are
// missing. The stamp is written only once that check has passed.
int main(int argc, char** argv) {
    using namespace assetgen;
    std::filesystem::path dataRoot, sheetRoot, stamp;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given last, without its value, falls through to the usage message, as does a
        // second folder.
        if (arg == "--sheets" && i + 1 < argc) {
            sheetRoot = argv[++i];
        } else if (arg == "--stamp" && i + 1 < argc) {
            stamp = argv[++i];
        } else if (dataRoot.empty() && !arg.starts_with("--")) {
            dataRoot = arg;
        } else {
            std::fprintf(stderr, "usage: %s <data folder> [--sheets <folder>] [--stamp <file>]\n", argv[0]);
            return 2;
        }
    }
    if (dataRoot.empty()) {
        std::fprintf(stderr, "usage: %s <data folder> [--sheets <folder>] [--stamp <file>]\n", argv[0]);
        return 2;
    }
    try {
        PictureWriter out(dataRoot);
        MakeCardFaces(out);
        MakeDeckBacks(out);
        MakeTables(out);
        MakeBrassButtons(out);
        MakeFaces(out);
        MakeTablePieces(out);
        MakeDialogPieces(out);
        MakeMenus(out);
        MakeSounds(dataRoot);
        MakeTunes(dataRoot);
        MakeSkins(dataRoot, dataRoot / ".skin-work");
        int missing = 0;
        for (const PictureEntry& e : PictureCatalog()) {
            // Each gap is counted instead of stopping at the first, so one run names them all.
            if (!out.Written().contains(e.name)) {
                std::fprintf(stderr, "tamb_assetgen: nothing drew %s\n", e.name.c_str());
                ++missing;
            }
        }
        if (!sheetRoot.empty()) MakeContactSheets(dataRoot, sheetRoot);
        if (missing > 0) return 1;
        if (!stamp.empty()) {
            std::ofstream(stamp) << PictureCatalog().size() << " pictures, " << kSoundNames.size()
                                 << " sounds, " << kTuneNames.size() << " tunes\n";
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tamb_assetgen: %s\n", e.what());
        return 1;
    }
    return 0;
}

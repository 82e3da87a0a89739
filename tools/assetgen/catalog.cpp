// The list of every picture the generator writes, with its size.
#include "catalog.h"

#include <cstdio>
#include <stdexcept>

namespace assetgen {

namespace {

// Builds one flat list that pairs picture file names with pixel sizes, partly from the name tables
// and size constants in catalog.h and partly from names spelled out here. PictureCatalog runs the
// build on its first call and keeps the result for the rest of the program, and CatalogEntry
// searches that same list by name. The order of the add calls is the order of the list, so moving
// a block changes the sequence a caller walks through.
std::vector<PictureEntry> BuildCatalog() {
    std::vector<PictureEntry> list;
    // Takes the name by value, so the temporary strings built below are moved into their entries
    // instead of copied.
    const auto add = [&](std::string name, int w, int h) { list.push_back({std::move(name), w, h}); };

    for (std::string_view set : kCardFaceSets) {
        const std::string base = "Cards/" + std::string(set);
        // A strip is a grid of card cells: 71 * 14 = 994 by 96 * 4 = 384 pixels here, and 107 * 14
        // = 1498 by 144 * 4 = 576 in the "150" file.
        add(base + ".png", kCardWidth * kStripColumns, kCardHeight * kStripRows);
        add(base + "150.png", kLargeCardWidth * kStripColumns, kLargeCardHeight * kStripRows);
    }
    for (std::string_view back : kDeckBacks) {
        const std::string base = "Decks/" + std::string(back);
        add(base + ".png", kCardWidth, kCardHeight);
        add(base + "150.png", kLargeCardWidth, kLargeCardHeight);
    }
    for (std::string_view table : kTables)
        add("Tables/" + std::string(table) + ".png", 1920, 1080);

    for (std::string_view who : kPersonalities) {
        add("Faces/" + std::string(who) + ".png", kFaceSize, kFaceSize);
        add("Faces/Happy/" + std::string(who) + ".png", kFaceSize, kFaceSize);
    }
    // Champion and Unknown are not in kPersonalities, so the loop above does not cover them and
    // both moods are listed by hand.
    add("Faces/Champion.png", kFaceSize, kFaceSize);
    add("Faces/Happy/Champion.png", kFaceSize, kFaceSize);
    add("Faces/Unknown.png", kFaceSize, kFaceSize);
    add("Faces/Happy/Unknown.png", kFaceSize, kFaceSize);

    for (const BrassButtonSize& b : kBrassButtons)
        add("Images/" + std::string(b.name) + ".png", b.width, b.height);

    // Table pieces.
    add("Images/BrassFrame.png", kFaceSize + 2 * kFrameInset, 96);
    add("Images/Notepad.png", 168, 110);
    for (int i = 0; i < 4; ++i)
        add("Images/H_Arrow" + std::to_string(i) + ".png", 30, 30);
    add("Images/frmDealIcon.png", 16, 16);
    add("Images/H_ChatCard.png", 480, 107);
    add("Images/PieFly.png", 48, 48);
    add("Images/PieSplat.png", 72, 72);
    add("Images/frmIconLock.png", 24, 24);
    add("Images/frmIconPause.png", 24, 24);
    add("Images/picCoachDevodaz.png", 48, 48);
    add("Images/picCoachProfessor.png", 48, 48);
    for (const char* suit : {"Diamonds", "Clubs", "Hearts", "Spades"}) {
        add(std::string("Images/frmSuit") + suit + ".png", 16, 16);
        add(std::string("Images/frmSuit") + suit + "Large.png", 36, 36);
    }
    add("Images/IconWQ.png", 128, 128);

    // Dialog frame.
    add("Images/frmDialogTop.png", 640, 38);
    add("Images/frmDialogLeft.png", 8, 480);
    add("Images/frmDialogRight.png", 8, 480);
    add("Images/frmDialogBottom.png", 640, 10);
    add("Images/frmDialogBottomRight.png", 26, 26);
    add("Images/frmDialogBack.png", 640, 480);
    add("Images/frmDialogClose.png", 24, 24);
    add("Images/frmCrown.png", 26, 22);
    add("Images/frmWinnerMedal.png", 96, 96);
    add("Images/frmWinnerTrophy.png", 96, 96);

    // Plug-in manager.
    add("Images/frmTabbedDialogBack.png", 400, 300);
    // Counts from 1, unlike the arrows above, to match the active + 1 that numbers the tab strips
    // when they are saved.
    for (int i = 1; i <= 3; ++i)
        add("Images/frmPluginsTab" + std::to_string(i) + ".png", 380, 28);
    add("Images/frmEmptyPlugin.png", 100, 100);

    // Picture menus.
    for (const char* item : {"NewGame", "Practice", "Exit", "Settings", "History", "Help"}) {
        add(std::string("Images/butGameMenu") + item + ".png", 110, 90);
    }
    for (const char* coach : {"Devodaz", "Professor", "Champion"})
        add(std::string("Images/butCoach") + coach + ".png", 110, 120);
    for (const char* preset : {"Modern", "Classic", "Jacks", "Team", "Spot", "Custom", "Art"}) {
        add(std::string("Images/WQ_Opt") + preset + ".png", 110, 90);
    }

    // Start-up: splash and main menu.
    add("Images/WQStartup.png", 480, 320);
    add("Images/frmAnimatedLogo.png", 480, 320);
    for (int i = 1; i <= kLogoFrames; ++i) {
        // Numbers are padded to two digits, so the frames run from _01 to _16. Such a name takes
        // 29 characters and a terminator, which fits the buffer.
        char name[64];
        std::snprintf(name, sizeof name, "Images/frmAnimatedLogo_%02d.png", i);
        add(name, 480, 320);
    }
    add("Images/VarnholtLogo.png", 320, 120);
    add("Images/frmChuckles.png", 140, 180);
    add("Images/picTitlePro.png", 580, 200);
    add("Images/picTitleH.png", 400, 110);
    for (int i = 1; i <= kShimmerFrames; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "Images/frmShimmerTitle_%02d.png", i);
        add(name, 372, 61);
    }
    for (const char* b : {"Continue", "Tutorial", "New", "Exit"})
        add(std::string("Images/butTitle") + b + ".png", 160, 46);
    return list;
}

}  // namespace

const std::vector<PictureEntry>& PictureCatalog() {
    // A function-local static is initialised once, even if several threads arrive together, so
    // later calls cost nothing and the returned reference stays valid until the program shuts
    // down.
    static const std::vector<PictureEntry> catalog = BuildCatalog();
    return catalog;
}

// Walks the list from the front and compares whole names, so case, folder and ".png" must all
// match; were a name listed twice, the first entry would win. The result refers into the shared
// list, not to a copy.
const PictureEntry& CatalogEntry(std::string_view name) {
    for (const PictureEntry& e : PictureCatalog()) {
        if (e.name == name) return e;
    }
    throw std::out_of_range("not in the picture catalog: " + std::string(name));
}

}  // namespace assetgen

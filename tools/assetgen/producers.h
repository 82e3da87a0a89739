// The groups of pictures the generator draws; each writes its files through the writer.
#pragma once

#include <cstdint>
#include <filesystem>

#include "writer.h"

namespace assetgen {

void MakeCardFaces(PictureWriter& out);     // Cards/
void MakeDeckBacks(PictureWriter& out);     // Decks/
void MakeTables(PictureWriter& out);        // Tables/
void MakeBrassButtons(PictureWriter& out);  // Images/butBrass*
void MakeFaces(PictureWriter& out);         // Faces/, Faces/Happy/
void MakeTablePieces(PictureWriter& out);   // frame, notepad, arrows, icons, suits, coaches
void MakeDialogPieces(PictureWriter& out);  // dialog frame, plug-in manager, winner pictures
void MakeMenus(PictureWriter& out);         // picture menus, splash, main menu title
// Our own skins, packed as the archives a player installs: Common Files/Skins/*.zip, each with
// its description and preview beside it. `work` is a scratch folder for the unpacked files.
void MakeSkins(const std::filesystem::path& dataRoot, const std::filesystem::path& work);

// A felt table cloth of the table size (1920 x 1080) in the given colour.
void FeltCloth(Canvas& c, Rgb base, uint32_t seed);

// The sounds (Sounds/*.wav) and the jukebox's tunes (Music/*.mid).
void MakeSounds(const std::filesystem::path& dataRoot);
void MakeTunes(const std::filesystem::path& dataRoot);

// Contact sheets of what was written, for people to look at (not installed).
void MakeContactSheets(const std::filesystem::path& dataRoot, const std::filesystem::path& sheetRoot);

}  // namespace assetgen

// The groups of pictures the generator draws; each writes its files through the writer.
#pragma once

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

// The sounds (Sounds/*.wav) and the jukebox's tunes (Music/*.mid).
void MakeSounds(const std::filesystem::path& dataRoot);
void MakeTunes(const std::filesystem::path& dataRoot);

// Contact sheets of what was written, for people to look at (not installed).
void MakeContactSheets(const std::filesystem::path& dataRoot, const std::filesystem::path& sheetRoot);

}  // namespace assetgen

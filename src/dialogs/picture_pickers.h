// The pickers of deck backs, card faces and tables: what each lists and says, the preview it
// shows of a picture, what a choice stores, and bringing a picture of the player's own into
// the game's folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/media/surface.h"

class GameFolders;
class GeneralRandom;

enum class PickerKind { Decks, Cards, Tables };

struct PickerInfo {
    const char* folder;      // the game folder the pictures come from and go to
    const char* optionKey;   // the option that holds the choice
    const char* statusText;  // what the status bar says while the picker shows
    const char* title;       // the window's caption
};
const PickerInfo& InfoOf(PickerKind kind);

// The size of one card of a face-set preview: the deck's scale factor rounded (half to even)
// divides the table's card size; cards that come out at 70 pixels or less are shown at the
// standard 71 x 96.
struct CellSize {
    int w = 0, h = 0;
};
CellSize CardPreviewCell(float scaleFactor, int cardWidth, int cardHeight);

// What a picker shows of a loaded picture: a deck back as it is, three cards side by side for a
// face set (the Queen, King and Ace of the first row), the top-left 90 x 60 of a table.
Surface PickerPreview(PickerKind kind, const Surface& picture, CellSize cell);

// The caption of a listed file: its name without extension.
std::string PickerCaption(const std::string& file);

// The name a choice stores: "Random" among the deck backs stands for any one of them, chosen
// uniformly (it may come out as "Random" again).
std::string ResolvePickedName(PickerKind kind, const std::string& chosen,
                              const std::vector<std::string>& listed, GeneralRandom& random);

// Copies a picture file from anywhere into the user's folder of that kind, under its own file
// name. Answers the stored name, or "" with the reason in *error: a file that is not there, not
// a picture, or whose name cannot stand as one file name.
std::string ImportPicture(const GameFolders& folders, PickerKind kind, const std::filesystem::path& source,
                          std::string* error);

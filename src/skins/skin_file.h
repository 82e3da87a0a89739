// The skin file (".thm"): a plain text list, in a fixed order, of what a skin changes - the
// personalities' names, the table's pictures, the taunt file, the music and the eighteen sound
// slots. "<default>" anywhere means "what the game uses without a skin".
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/sound_slot.h"

inline constexpr const char* kSkinDefault = "<default>";
inline constexpr int kSkinVersion = 7;

struct SkinEntries {
    std::string versionLine;
    int version = 0;
    std::array<std::string, 8> names;
    std::string frame;
    std::array<std::string, 4> arrows;
    std::string cards, pieFly, pieSplat, startup, bidding, trickCard, chatCard, table, deck, taunts;
    // A leading "!" turns the music off; "<done>" ends the file before the sounds.
    std::string music;
    // A leading "-" turns the slot off.
    std::array<std::string, kSoundSlots> sounds;
    bool hasSounds = false;
};

// The next line worth reading from `pos` on: trimmed, longer than one character, not a comment;
// text from a ";" on is cut off. "" at the end of the text.
std::string NextSkinLine(std::string_view text, size_t& pos);
// The version the version line gives: the number in the two characters after "ersion " (else
// after the first "v"); 0 when there is none.
int SkinVersionOf(std::string_view versionLine);
// Reads a whole skin file; entries missing at the end read "<default>".
SkinEntries ReadSkinText(std::string_view text);

// One entry line: the value padded to 24 characters, " ;" and the comment.
std::string SkinLine(std::string_view value, std::string_view comment);
// The whole file, for a skin titled `title` made by `application` on `date`.
std::string SkinText(const SkinEntries& entries, std::string_view title, std::string_view application,
                     std::string_view date);
// The label the sound settings show for a slot ("Card play").
const char* SoundSlotLabel(int slot);

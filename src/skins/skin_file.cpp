/*
 * Reads and writes the text form of a skin, in which an entry is known by its position alone.
 * ReadSkinText takes entries one after another through NextSkinLine, and SkinText writes them in
 * the same order through SkinLine, so a change to the order of one must be made in the other too.
 * Blank lines and comment lines do not count as positions.
 */
#include "skins/skin_file.h"

#include <cctype>

#include "platform/ascii.h"

namespace {

// Indexed by slot, in the order in which the sound lines stand in the file.
constexpr const char* kSlotLabels[kSoundSlots] = {
    "Startup",      "Game won",     "Game lost", "Shutdown", "Moonshot",     "Shuffle",
    "Prompt",       "Hand won",     "Hand lost", "Bad play", "Card play",    "Points taken",
    "Points given", "Hearts break", "Chat msg",  "Scream",   "Points split", "QS played"};

constexpr const char* kArrowComments[4] = {"filename of down arrow", "filename of left arrow",
                                           "filename of up arrow", "filename of right arrow"};

// Digits at the start of a text (after blanks); 0 when there are none.
int LeadingDigits(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // SkinVersionOf passes at most two characters, so the value stays below 100 and cannot
    // overflow.
    int value = 0;
    bool any = false;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        any = true;
    }
    return any ? value : 0;
}

}  // namespace

const char* SoundSlotLabel(int slot) {
    return slot >= 0 && slot < kSoundSlots ? kSlotLabels[slot] : "";
}

// Moves `pos` past each line it looks at, so repeated calls walk through the text. A line
// "cards.gif ;faces" gives "cards.gif".
std::string NextSkinLine(std::string_view text, size_t& pos) {
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Files with Windows line ends leave a carriage return before the line feed.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string trimmed = TrimmedText(line);
        // An entry of a single character is skipped like a blank line, and the next line then
        // takes its position.
        if (trimmed.size() <= 1 || trimmed.front() == ';') continue;
        const size_t comment = trimmed.find(';');
        // The line does not begin with ";" here, so something is left after the cut, and an empty
        // result can still mean the end of the text.
        if (comment != std::string::npos) trimmed = TrimmedText(std::string_view(trimmed).substr(0, comment));
        return trimmed;
    }
    return "";
}

// Leaving out the first letter matches "Version" and "version" alike. "RED skin version 7 built"
// gives the two characters "7 " and so 7; "Red v6" has no such word and gives 6 through the "v".
int SkinVersionOf(std::string_view versionLine) {
    size_t at = versionLine.find("ersion ");
    if (at != std::string_view::npos) return LeadingDigits(versionLine.substr(at + 7, 2));
    at = versionLine.find('v');
    if (at != std::string_view::npos) return LeadingDigits(versionLine.substr(at + 1, 2));
    return 0;
}

SkinEntries ReadSkinText(std::string_view text) {
    SkinEntries e;
    size_t pos = 0;
    // An entry beyond the end of the text becomes "<default>", so a shortened file can still be
    // used.
    const auto next = [&]() {
        std::string line = NextSkinLine(text, pos);
        return line.empty() ? std::string(kSkinDefault) : line;
    };
    // Read without the lambda, so an empty file has an empty version line and version 0.
    e.versionLine = NextSkinLine(text, pos);
    e.version = SkinVersionOf(e.versionLine);
    for (std::string& name : e.names)
        name = next();
    e.frame = next();
    for (std::string& arrow : e.arrows)
        arrow = next();
    e.cards = next();
    e.pieFly = next();
    e.pieSplat = next();
    e.startup = next();
    e.bidding = next();
    e.trickCard = next();
    e.chatCard = next();
    e.table = next();
    e.deck = next();
    e.taunts = next();
    e.music = next();
    // After "<done>" no sound lines are read. A file that simply ends before the music still
    // counts as having sounds, all of them "<default>".
    e.hasSounds = e.music != "<done>";
    for (std::string& sound : e.sounds)
        sound = e.hasSounds ? next() : std::string(kSkinDefault);
    return e;
}

// "<default>" has 9 characters and gets 15 blanks; a value longer than 24 is written whole. The "
// ;" is where NextSkinLine cuts the comment off again.
std::string SkinLine(std::string_view value, std::string_view comment) {
    std::string line(value);
    if (line.size() < 24) line.append(24 - line.size(), ' ');
    return line + " ;" + std::string(comment) + "\n";
}

std::string SkinText(const SkinEntries& e, std::string_view title, std::string_view application,
                     std::string_view date) {
    std::string text =
        "; You can enter a description or any comments about your skin file here. \n"
        "; Comments always have a semicolon (;) in front of them.  These lines are ignored\n"
        "; but allow you to add your name, date, tips, and such anywhere in the skin file.\n"
        "; You can add blanks/comments anywhere, but everything else MUST be in order.\n"
        "; For details on creating a skin and packaging it, see our Skin Help Center at\n"
        "; the Skins page of the game's help.\n";
    // An upper-case title cannot match the "ersion " that SkinVersionOf looks for, so "Version 2"
    // as a title does not hide the real number behind it.
    std::string upper(title);
    for (char& c : upper)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    text += upper + " skin version " + std::to_string(kSkinVersion) + " built using " +
            std::string(application) + " on " + std::string(date) + "\n";
    for (size_t p = 0; p < e.names.size(); ++p)
        text += SkinLine(e.names[p], "unique name/picture for robot personality #" + std::to_string(p + 1));
    text += SkinLine(e.frame, "filename of picture frame that goes behind player faces");
    for (size_t a = 0; a < 4; ++a)
        text += SkinLine(e.arrows[a], kArrowComments[a]);
    text += SkinLine(e.cards, "filename of card faces to use (not the backs)");
    text += SkinLine(e.pieFly, "filename for the pie during throw");
    text += SkinLine(e.pieSplat, "filename for the pie after splatting on player's face");
    text += SkinLine(e.startup, "filename for the startup splash screen");
    // The bidding and chat card entries are written as "<default>" whatever `e` holds, but their
    // lines must stay to keep the later positions right.
    text += SkinLine(kSkinDefault, "filename for bidding cards (should match the card faces above)");
    text += SkinLine(e.trickCard, "filename for scorepad and trickcard background images");
    text += SkinLine(kSkinDefault, "filename for chatcard and tutorial background");
    text += SkinLine(e.table, "filename for table selection (you can install more)");
    text += SkinLine(e.deck, "filename for deck selection (your can install more)");
    text += SkinLine(e.taunts, "unique filename for textual taunt balloons if no sound");
    text +=
        "\n; Note the <default> entry on the line below means that it uses the game default \n"
        "; (which is sometimes different)  If you are not changing a particular value,\n"
        "; it is best to put <default>, that way your skin keeps working in later versions.\n";
    text += SkinLine(e.music, "directory or file for MIDI music.  Probably <default>.");
    // Mirrors ReadSkinText, which reads no sounds after "<done>".
    if (e.music == "<done>") return text;
    for (int s = 0; s < kSoundSlots; ++s)
        text += SkinLine(e.sounds[size_t(s)], std::string("WAV file for ") + kSlotLabels[s] + " sound.");
    return text;
}

// Our own skins, so the skin manager has something to offer on the first start: a midnight
// table with silver fittings, a bright casino and a high-contrast table for players who see
// poorly. Each is drawn into a scratch folder as a player would lay out a skin of their own,
// packed into "Common Files/Skins/<name>.zip" with the game's own packer, and given its
// description and preview beside the archive.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "catalog.h"
#include "figures.h"
#include "producers.h"
#include "skins/skin_file.h"
#include "skins/zip_archive.h"

namespace assetgen {

namespace {

namespace fs = std::filesystem;

// Draws three skins as PNG, WAV and text files and packs each into an archive. MakeSkins walks the
// Designs table and, for each row, fills a scratch folder with table, frame, arrows, faces,
// sounds, a skin file and perhaps taunts, then packs that folder and puts a description and
// preview beside the archive. The drawing code and SkinFileFor both build file names from the same
// SkinDesign fields, so a change to a file name on one side must be made on the other. Packing has
// to follow the last write into the folder. A failed image or text write or a failed pack throws
// and ends the run.
constexpr int kTableW = 1920, kTableH = 1080;
constexpr int kFrameW = kFaceSize + 2 * kFrameInset, kFrameH = 96;

// Frequency is in hertz. Tones in a list sound one after another, not as a chord.
struct Tone {
    double frequency;
    double seconds;
};

// The rows in Designs fill this struct by position, so a field added or moved here must be added
// or moved in each row too. The strings double as file name stems unless noted.
struct SkinDesign {
    // Starts with the seven characters "Skin - ", which SkinFileFor cuts off. SkinTaunts also
    // compares the whole name to pick its lines.
    const char* name;
    const char* description;
    // Table: a felt in this colour, or a flat cloth when `flat`.
    const char* table;
    Rgb cloth;
    // Also thickens the outlines of arrows and preview cards, and drops the glow from the
    // preview's background.
    bool flat;
    // Read only for felt, so the 0 in the flat design has no effect.
    uint32_t seed;
    // The player frame: plate colours light to dark, and the well's rim.
    const char* frame;
    Rgb plateLight, plateDark, rim;
    // Width in pixels of the outline around the whole plate.
    double frameLine;
    // Turn arrows, a gradient across and an edge.
    const char* arrows;
    Rgb arrowLight, arrowMid, arrowDark, arrowEdge;
    // This and the deck go into the skin file as written, extension included; no picture is drawn
    // for them here.
    const char* cards;
    const char* deck;
    // Names for the eight personalities (roster order); nullptr keeps the game's own.
    std::array<const char*, 8> names;
    // A colour washed over the portraits drawn for the new names.
    Rgb wash;
    // Sounds of the prompt and of a card played.
    const char* promptSound;
    std::vector<Tone> prompt;
    const char* cardSound;
    std::vector<Tone> card;
};

// Built on the first call and kept for the rest of the run, so references to its rows stay valid.
const std::vector<SkinDesign>& Designs() {
    static const std::vector<SkinDesign> designs = {
        {"Skin - Midnight Silver",
         "A night game: deep midnight felt, brushed silver frames and arrows, and eight night owls at the "
         "table.",
         "Midnight",
         Hex(0x1C2B4A),
         false,
         71,
         "SilverFrame",
         Hex(0xF2F4F8),
         Hex(0x8C96A6),
         Hex(0x3A4250),
         1.0,
         "SilverArrow",
         Hex(0xFFFFFF),
         Hex(0xC4CCD8),
         Hex(0x7D8796),
         Hex(0x2E3440),
         "<default>",
         "Starry Night.png",
         {"Luna", "Orion", "Vega", "Nova", "Atlas", "Stella", "Comet", "Selene"},
         Hex(0x203A80, 0.22),
         "MidnightChime",
         {{659.25, 0.12}, {987.77, 0.30}},
         "MidnightTap",
         {{220.0, 0.05}}},
        {"Skin - Bright Casino",
         "Bright lights and a red baize: gold frames, red-and-gold arrows and the high rollers of the casino "
         "floor.",
         "Casino",
         Hex(0xC0182E),
         false,
         83,
         "GoldFrame",
         Hex(0xFFF1A8),
         Hex(0xC8941E),
         Hex(0x5A3A08),
         1.0,
         "CasinoArrow",
         Hex(0xFFF6C0),
         Hex(0xFFC21A),
         Hex(0xC0182E),
         Hex(0x4A0A10),
         "<default>",
         "Art Deco.png",
         {"Lucky", "Ruby", "Dice", "Roxy", "Dan", "Goldie", "Jackpot", "Ace"},
         Hex(0xFFD040, 0.12),
         "CasinoBell",
         {{1046.5, 0.10}, {1318.5, 0.10}, {1568.0, 0.25}},
         "CasinoChip",
         {{1760.0, 0.04}}},
        {"Skin - High Contrast",
         "For low vision: a plain black table, large-print cards, bold white frames and big yellow arrows, "
         "without shadows or faces.",
         "Contrast Black",
         Hex(0x000000),
         true,
         0,
         "ContrastFrame",
         Hex(0xFFFFFF),
         Hex(0xFFFFFF),
         Hex(0x000000),
         3.0,
         "ContrastArrow",
         Hex(0xFFFF00),
         Hex(0xFFFF00),
         Hex(0xFFE000),
         Hex(0x000000),
         "Large Print.png",
         "Classic.png",
         {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
         Hex(0, 0),
         "ContrastBeep",
         {{880.0, 0.35}},
         "ContrastClick",
         {{440.0, 0.06}}},
    };
    return designs;
}

// Makes missing parent folders itself, so the drawing functions can save in any order into an
// empty scratch folder.
void Save(const Canvas& canvas, const fs::path& file) {
    fs::create_directories(file.parent_path());
    cairo_surface_flush(canvas.Surface());
    if (cairo_surface_write_to_png(canvas.Surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

// Serves for sound data as well as text.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode matters for Wave: newline translation would insert bytes into the samples on
    // some platforms. A file that fails to open leaves the stream in a failed state, so the check
    // after the write catches that too.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void Table(const SkinDesign& d, const fs::path& folder) {
    Canvas c(kTableW, kTableH, false);
    if (d.flat) {
        cairo_set_source_rgb(c.Cr(), d.cloth.r, d.cloth.g, d.cloth.b);
        cairo_paint(c.Cr());
    } else {
        FeltCloth(c, d.cloth, d.seed);
    }
    Save(c, folder / "Tables" / (std::string(d.table) + ".png"));
}

void Frame(const SkinDesign& d, const fs::path& folder) {
    Canvas c(kFrameW, kFrameH);
    cairo_t* cr = c.Cr();
    // The half-pixel inset centres a line of width 1 on the outermost pixels, so it stays sharp
    // and whole.
    RoundedRectPath(cr, 0.5, 0.5, kFrameW - 1, kFrameH - 1, 4);
    SetLinearGradient(cr, 0, 0, kFrameW, kFrameH, {{0, d.plateLight}, {0.5, d.plateDark}, {1, d.plateLight}});
    // Keeps the path, so the stroke follows the same outline.
    cairo_fill_preserve(cr);
    Stroke(cr, d.rim, d.frameLine);
    const double m = kFrameInset;
    // The well is one pixel larger than the face on each side, which leaves a thin rim showing
    // around a portrait placed at the inset.
    cairo_rectangle(cr, m - 1, m - 1, kFaceSize + 2, kFaceSize + 2);
    Fill(cr, d.rim);
    // The well ends at m + kFaceSize + 1, so the lower strip starts two pixels beneath it and
    // stops five short of the bottom. Its height stays positive only while kFrameInset + kFaceSize
    // + 8 is below kFrameH.
    const double top = m + kFaceSize + 3;
    RoundedRectPath(cr, 5, top, kFrameW - 10, kFrameH - top - 5, 2.5);
    Fill(cr, Mix(d.plateDark, d.plateLight, 0.6));
    Save(c, folder / "Images" / (std::string(d.frame) + ".png"));
}

void Arrows(const SkinDesign& d, const fs::path& folder) {
    for (int index = 0; index < 4; ++index) {
        Canvas c(30, 30);
        cairo_t* cr = c.Cr();
        cairo_translate(cr, 15, 15);
        // The shape points down before turning, and a positive angle turns clockwise on screen, so
        // 0 to 3 give down, left, up and right. The gradient is set in the turned space and turns
        // with the arrow.
        cairo_rotate(cr, index * M_PI / 2);
        PolygonPath(cr, {{0, 14}, {13.5, 0}, {5.5, 0}, {5.5, -14}, {-5.5, -14}, {-5.5, 0}, {-13.5, 0}});
        SetLinearGradient(cr, -13, 0, 13, 0, {{0, d.arrowLight}, {0.5, d.arrowMid}, {1, d.arrowDark}});
        cairo_fill_preserve(cr);
        Stroke(cr, d.arrowEdge, d.flat ? 2.2 : 1.4);
        Save(c, folder / "Images" / (std::string(d.arrows) + std::to_string(index) + ".png"));
    }
}

// Writes two pictures for each renamed personality, Faces/<name>.png and Faces/Happy/<name>.png.
// The portrait comes from the roster entry at the same index, so the order of names decides who
// gets which face.
void Faces(const SkinDesign& d, const fs::path& folder) {
    for (size_t p = 0; p < d.names.size(); ++p) {
        if (!d.names[p]) continue;
        for (bool happy : {false, true}) {
            Canvas c(kFaceSize, kFaceSize);
            cairo_t* cr = c.Cr();
            cairo_save(cr);
            // The portrait is drawn in a 64-unit square. The scale is undone before the wash,
            // which is painted in plain pixels.
            cairo_scale(cr, kFaceSize / 64.0, kFaceSize / 64.0);
            DrawPortrait(cr, kPersonalities[p], happy);
            cairo_restore(cr);
            // The wash tints the portrait only where it is drawn.
            cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
            cairo_set_source_rgba(cr, d.wash.r, d.wash.g, d.wash.b, d.wash.a);
            cairo_paint(cr);
            Save(c, folder / "Faces" / (happy ? "Happy" : "") / (std::string(d.names[p]) + ".png"));
        }
    }
}

// A short tone sequence with a soft start and a bell-like fall, 22050 Hz, 16-bit mono.
void Wave(const std::vector<Tone>& tones, const fs::path& file) {
    constexpr int kRate = 22050;
    std::vector<int16_t> samples;
    for (const Tone& t : tones) {
        // Rounds down to whole samples: 0.05 seconds gives 1102 from 1102.5.
        const int count = int(t.seconds * kRate);
        for (int i = 0; i < count; ++i) {
            // Time restarts at zero for each tone, so each has its own attack and fall.
            const double time = double(i) / kRate;
            // Rises from silence over 4 ms, about 88 samples, to avoid a click at the start.
            const double attack = std::min(1.0, time / 0.004);
            // Dividing by the tone's length makes short and long tones fade alike: each ends near
            // exp(-9), about 0.0001 of its level, so the next can begin without a jump.
            const double fall = std::exp(-time * 9.0 / t.seconds);
            const double v =
                std::sin(2 * M_PI * t.frequency * time) + 0.3 * std::sin(4 * M_PI * t.frequency * time);
            // The two sines together can't exceed 1.3, so dividing by that keeps the value within
            // 1 and the sample within 20000, inside the 16-bit range.
            samples.push_back(int16_t(std::lround(v / 1.3 * attack * fall * 20000.0)));
        }
    }
    std::string bytes;
    // Writes the low byte first, as WAV requires, whatever the byte order of the machine.
    const auto u32 = [&bytes](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes += char((v >> (8 * i)) & 0xFF);
    };
    const auto u16 = [&bytes](uint16_t v) {
        bytes += char(v & 0xFF);
        bytes += char(v >> 8);
    };
    // Two bytes per sample, so the size is even and the chunk needs no padding byte.
    const uint32_t data = uint32_t(samples.size() * 2);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36.
    u32(36 + data);
    bytes += "WAVEfmt ";
    // The format block is 16 bytes long: PCM, one channel, the rate, 44100 bytes per second, 2
    // bytes per frame and 16 bits per sample. Another channel count or sample width would change
    // several of these together.
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(data);
    for (int16_t s : samples)
        u16(uint16_t(s));
    WriteText(file, bytes);
}

// What the skin's own characters say after a trick, in the game's taunt file form: taunt 1 warns
// of a shooter, 2 grumbles, 3 gloats. A skin that renames nobody needs none.
std::string SkinTaunts(const SkinDesign& d) {
    // The names repeat those in Designs, and the keys are built from this copy, so rename a
    // character in both places.
    struct Lines {
        const char* name;
        const char* warn;
        const char* grumble;
        const char* gloat;
    };
    static const Lines kMidnight[] = {
        {"Luna", "Is someone pulling ALL the tides their way?", "Oh dear, that was a dark one.",
         "Did I do that? Moonstruck, I suppose!"},
        {"Orion", "The hunter sees you. Stop that shooter!", "Noted in my star chart: avoid that.",
         "Right on target, as the stars foretold."},
        {"Vega", "Sure, let's all hand over the night sky.", "Lovely. Exactly what I ordered.",
         "How tragic. For you."},
        {"Nova", "Heads up! Someone is going supernova!", "Ouch! That one burned.",
         "Kaboom! Bright, wasn't it?"},
        {"Atlas", "Hold the sky, folks! A shooter!", "Well, that's heavy. I'll carry it.",
         "Delivered to your door, no charge."},
        {"Stella", "Darlings, must I outshine the shooter alone?", "Clouds. Always clouds on my stage.",
         "And the brightest star is... me."},
        {"Comet", "Whoosh! Someone's tail is getting long!", "That one hit my orbit. Hard.",
         "Zoom! Straight past you and gone!"},
        {"Selene", "Knock knock. Who's there? Your moon, leaving!", "Who put a crater in my trick?",
         "Ha! Why is the Queen dark? She's with you now!"},
    };
    static const Lines kCasino[] = {
        {"Lucky", "Someone's on a hot streak! Cool it!", "Well, there goes my lucky charm.",
         "Lucky me, unlucky you!"},
        {"Ruby", "The house says: stop that shooter!", "That cost me a pretty chip.",
         "Cash out, darling. Mine."},
        {"Dice", "Snake eyes on the table! Someone is rolling it all!", "Rolled a one. Again.",
         "Seven! Pay the lady, I mean me."},
        {"Roxy", "Heads up, high roller coming through!", "Ouch! The slots hate me tonight.",
         "Ding ding ding! Winner!"},
        {"Dan", "Whoa there, pardner. Rein in that roller.", "Well, shucks. House always wins.",
         "Special delivery from the dealer."},
        {"Goldie", "Darlings, somebody is raking the whole pot!", "Tarnished! Simply tarnished.",
         "All that glitters is mine."},
        {"Jackpot", "Alert! Someone's about to hit the jackpot!", "Tilt! That one jammed my reels.",
         "Three cherries! Pay out to you!"},
        {"Ace", "Knock knock. Who's there? Your moon, cashing out!", "Who dealt me this pie?",
         "Ha! Why did the Queen go all in? To reach you!"},
    };
    const std::string name = d.name;
    // Matches the full design name. A design not listed here gets an empty string, and MakeSkins
    // then writes no taunt file.
    const Lines* lines = name == "Skin - Midnight Silver" ? kMidnight
                         : name == "Skin - Bright Casino" ? kCasino
                                                          : nullptr;
    if (!lines) return "";
    std::string text = "; What this skin's characters say after a trick.\n";
    // Reads eight rows, so each table needs at least that many.
    for (size_t p = 0; p < 8; ++p) {
        const Lines& l = lines[p];
        for (const auto& [kind, words] : {std::pair{1, l.warn}, {2, l.grumble}, {3, l.gloat}}) {
            std::string key = "\"" + std::string(l.name) + std::to_string(kind) + "\"";
            // Pads with spaces to line up the texts and never shortens a key: "Luna1" is 7
            // characters with its quotes and gets 7 spaces.
            key.resize(std::max<size_t>(key.size(), 14), ' ');
            text += key + "\"" + words + "\"\n";
        }
    }
    return text;
}

// Names the files that Table, Frame, Arrows and Wave save, and leaves the other slots on the
// game's default.
std::string SkinFileFor(const SkinDesign& d) {
    SkinEntries e;
    for (size_t p = 0; p < e.names.size(); ++p)
        e.names[p] = d.names[p] ? d.names[p] : kSkinDefault;
    e.frame = std::string(d.frame) + ".png";
    for (size_t a = 0; a < 4; ++a)
        e.arrows[a] = std::string(d.arrows) + std::to_string(a) + ".png";
    e.cards = d.cards;
    e.pieFly = e.pieSplat = e.startup = e.trickCard = kSkinDefault;
    e.table = std::string(d.table) + ".png";
    e.deck = d.deck;
    e.taunts = kSkinDefault;
    e.music = kSkinDefault;
    // Sets all slots first; the two sounds this skin brings must be assigned afterwards or they
    // would be overwritten.
    for (std::string& s : e.sounds)
        s = kSkinDefault;
    e.sounds[size_t(SoundSlot::Prompt)] = d.promptSound;
    e.sounds[size_t(SoundSlot::CardPlay)] = d.cardSound;
    // A fixed date keeps the archive the same on every build.
    return SkinText(e, std::string(d.name).substr(7), "TambHearts", "12/13/2026");
}

// A 100 by 100 picture built from the design's colours alone; it reads none of the files in the
// scratch folder.
void Preview(const SkinDesign& d, const fs::path& file) {
    Canvas c(100, 100);
    cairo_t* cr = c.Cr();
    SetRadialGradient(cr, 50, 45, 5, 75, {{0, Lighten(d.cloth, d.flat ? 0 : 0.25)}, {1, d.cloth}});
    cairo_paint(cr);
    // A seat's frame and a fanned hand, in the skin's colours.
    RoundedRectPath(cr, 32, 10, 36, 44, 3);
    SetLinearGradient(cr, 32, 10, 68, 54, {{0, d.plateLight}, {0.5, d.plateDark}, {1, d.plateLight}});
    cairo_fill(cr);
    cairo_rectangle(cr, 37, 15, 26, 26);
    Fill(cr, d.rim);
    for (int k = 0; k < 3; ++k) {
        cairo_save(cr);
        cairo_translate(cr, 50, 95);
        // The cards turn about a point below the hand, by -0.3, 0 and 0.3 radians, about 17
        // degrees apart. Later cards overlap earlier ones.
        cairo_rotate(cr, (k - 1) * 0.3);
        RoundedRectPath(cr, -11, -36, 22, 30, 2.5);
        Fill(cr, Hex(0xFFFFFF));
        RoundedRectPath(cr, -11, -36, 22, 30, 2.5);
        Stroke(cr, Hex(0x333333), d.flat ? 2 : 0.8);
        cairo_restore(cr);
    }
    cairo_move_to(cr, 50, 64);
    // Painted last because its tip at y 66 reaches over the middle card, whose top edge is at y
    // 59.
    PolygonPath(cr, {{50, 66}, {56, 60}, {52, 60}, {52, 56}, {48, 56}, {48, 60}, {44, 60}});
    Fill(cr, d.arrowMid);
    Save(c, file);
}

}  // namespace

// Takes the data folder that receives the archives and a scratch path of its own. Existing files
// in the scratch path are lost.
void MakeSkins(const fs::path& dataRoot, const fs::path& work) {
    const fs::path shelf = dataRoot / "Common Files" / "Skins";
    fs::create_directories(shelf);
    for (const SkinDesign& d : Designs()) {
        const fs::path folder = work / d.name;
        // Clears leftovers of an interrupted run, which would otherwise be packed with the new
        // files.
        fs::remove_all(folder);
        Table(d, folder);
        Frame(d, folder);
        Arrows(d, folder);
        Faces(d, folder);
        Wave(d.prompt, folder / "Sounds" / (std::string(d.promptSound) + ".wav"));
        Wave(d.card, folder / "Sounds" / (std::string(d.cardSound) + ".wav"));
        WriteText(folder / "Skins" / (std::string(d.name) + ".thm"), SkinFileFor(d));
        if (const std::string taunts = SkinTaunts(d); !taunts.empty())
            WriteText(folder / "Taunts" / "Taunts.txt", taunts);
        std::string error;
        // Packs the folder as it stands now. The description and preview go straight to the shelf
        // under the same base name, so they stay outside the archive.
        if (!PackFolder(shelf / (std::string(d.name) + ".zip"), folder, &error))
            throw std::runtime_error(std::string(d.name) + ": " + error);
        WriteText(shelf / (std::string(d.name) + ".txt"),
                  std::string("Desc=") + d.description + "\nAuthor=TambHearts\nUpdated=December 2026\n");
        Preview(d, shelf / (std::string(d.name) + ".png"));
    }
    // Removes the whole scratch path, not just the skin folders. After an exception this isn't
    // reached, and the folder stays on disk.
    fs::remove_all(work);
}

}  // namespace assetgen

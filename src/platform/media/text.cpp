/*
 * Measures and draws single lines of text. FontFileFor maps a FontSpec to a font file, and the one
 * shared FontCache opens that file through SDL_ttf at the wanted size and keeps it, starting the
 * library on first use. Measuring answers 0 when no font can be had, and drawing then does
 * nothing. DrawText renders the line, premultiplies its pixels and lays them over the surface,
 * clipped to its edges.
 */
#include "platform/media/text.h"

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <tuple>

#include "platform/ascii.h"
#include "platform/media/draw.h"

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Answers one of the pointers passed in, or a literal empty string, so the result must be copied
// while the caller's strings still live; FontFileFor does that by returning a std::string.
const char* FirstExisting(std::initializer_list<const char*> files) {
    std::error_code ec;
    for (const char* file : files)
        if (std::filesystem::exists(file, ec)) return file;
    return "";
}

// Loaded fonts, one per file and size, kept for the life of the program.
class FontCache {
public:
    // Fonts must be closed while SDL_ttf is still running, so TTF_Quit comes last. Null entries
    // stand for files that would not open.
    ~FontCache() {
        for (auto& [key, font] : m_fonts)
            if (font) TTF_CloseFont(font);
        if (m_started) TTF_Quit();
    }

    TTF_Font* Get(const FontSpec& spec) {
        if (!m_started) {
            if (TTF_Init() != 0) return nullptr;
            m_started = true;
        }
        const std::string file = FontFileFor(spec);
        if (file.empty()) return nullptr;
        // Quarter points: SDL_ttf takes whole sizes, so the size is given at a quarter of the dpi.
        const int quarters = std::max(4, int(std::lround(spec.size * 4)));
        // Bold and italic are left to the choice of file; only the underline is asked of SDL_ttf.
        const int style = spec.underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL;
        const auto key = std::make_tuple(file, quarters, style);
        auto it = m_fonts.find(key);
        if (it != m_fonts.end()) return it->second;
        // Size 8.25 becomes 33 quarters, and 33 * 24 / 72 = 11 pixels, the same as 8.25 * 96 / 72.
        TTF_Font* font = TTF_OpenFontDPI(file.c_str(), quarters, 24, 24);
        if (font) {
            TTF_SetFontStyle(font, style);
            TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        }
        // A failed open is stored as null too, so the same file, size and style is not tried again
        // on later calls.
        m_fonts.emplace(key, font);
        return font;
    }

private:
    bool m_started = false;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> m_fonts;
};

FontCache& Fonts() {
    static FontCache cache;
    return cache;
}

}  // namespace

std::string FontFileFor(const FontSpec& font) {
    // The name parts below are in lower case, so they are looked for in the folded name.
    const std::string name = FoldedAscii(font.name);
    const bool bold = font.bold, italic = font.italic;
    if (Contains(name, "comic")) {
        if (bold)
            return FirstExisting({italic ? "/usr/share/fonts/opentype/comic-neue/ComicNeue-BoldItalic.otf"
                                         : "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf",
                                  "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"});
        return FirstExisting({italic ? "/usr/share/fonts/opentype/comic-neue/ComicNeue-Italic.otf"
                                     : "/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf",
                              "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"});
    }
    if (Contains(name, "dings") || Contains(name, "symbol") || Contains(name, "dejavu")) {
        return FirstExisting({bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                                   : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
    }
    std::string family = "LiberationSans";
    // "Microsoft Sans Serif" contains "serif" but also "sans", so it stays with the sans family.
    if (Contains(name, "courier") || Contains(name, "mono") || Contains(name, "console"))
        family = "LiberationMono";
    else if ((Contains(name, "times") || Contains(name, "serif") || Contains(name, "georgia")) &&
             !Contains(name, "sans"))
        family = "LiberationSerif";
    const char* style = bold ? (italic ? "-BoldItalic" : "-Bold") : (italic ? "-Italic" : "-Regular");
    const std::string wanted = "/usr/share/fonts/truetype/liberation/" + family + style + ".ttf";
    const std::string plain = "/usr/share/fonts/truetype/liberation/" + family + "-Regular.ttf";
    // Tries the exact style first, then the family's regular face, then DejaVu Sans.
    return FirstExisting({wanted.c_str(), plain.c_str(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"});
}

int TextWidth(const FontSpec& font, std::string_view text) {
    if (text.empty()) return 0;
    TTF_Font* f = Fonts().Get(font);
    int w = 0, h = 0;
    // SDL_ttf needs a NUL at the end, which a string_view does not promise, hence the copy.
    if (!f || TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

int TextHeight(const FontSpec& font) {
    TTF_Font* f = Fonts().Get(font);
    return f ? TTF_FontHeight(f) : 0;
}

int TextWidth(const Surface& surface, std::string_view text) {
    return TextWidth(surface.font, text);
}

int TextHeight(const Surface& surface, std::string_view) {
    return TextHeight(surface.font);
}

void DrawText(Surface& surface, int x, int y, std::string_view text) {
    DrawText(surface, x, y, text, surface.foreColour);
}

void DrawText(Surface& surface, int x, int y, std::string_view text, Colour colour) {
    if (text.empty() || surface.IsEmpty()) return;
    TTF_Font* font = Fonts().Get(surface.font);
    if (!font) return;
    // Rendered fully opaque; the colour's own alpha is applied to each pixel further down.
    const SDL_Color fg{Uint8(ColourRed(colour)), Uint8(ColourGreen(colour)), Uint8(ColourBlue(colour)), 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, std::string(text).c_str(), fg);
    if (!rendered) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!argb) return;
    const int alpha = ColourAlpha(colour);
    SDL_LockSurface(argb);
    for (int j = 0; j < argb->h; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= surface.Height()) continue;
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            size_t(j) * size_t(argb->pitch));
        uint32_t* dst = surface.Row(ty);
        for (int i = 0; i < argb->w; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= surface.Width()) continue;
            uint32_t p = Premultiply(src[i]);
            // Scaling all four channels keeps the pixel premultiplied: a glyph edge of alpha 200
            // at opacity 128 ends at alpha 100.
            if (alpha != 255) p = ScalePixel(p, uint32_t(alpha));
            dst[tx] = OverPixel(p, dst[tx]);
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

/*
 * Moves pictures between files and surfaces, with SDL_image doing the decoding and encoding.
 * Loading turns straight-alpha pixels into the premultiplied form surfaces hold, and saving turns
 * them back. Both functions free the SDL surfaces they make on each return path, and pass on the
 * reason for a failure only when error is not null.
 */
#include "platform/media/picture_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

bool LoadPictureFile(const std::filesystem::path& file, Surface& into, std::string* error) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    if (!loaded) {
        if (error) *error = IMG_GetError();
        return false;
    }
    // Gives one known layout whatever the file held: a 32-bit word per pixel, 0xAARRGGBB, as
    // Premultiply expects.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb || argb->w <= 0 || argb->h <= 0) {
        if (error) *error = argb ? "the picture is empty" : SDL_GetError();
        if (argb) SDL_FreeSurface(argb);
        return false;
    }
    into.Resize(argb->w, argb->h);
    SDL_LockSurface(argb);
    bool hasAlpha = false;
    for (int y = 0; y < argb->h; ++y) {
        // Rows are found by pitch, which counts bytes and may include padding after the last
        // pixel.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            size_t(y) * size_t(argb->pitch));
        uint32_t* dst = into.Row(y);
        for (int x = 0; x < argb->w; ++x) {
            dst[x] = Premultiply(src[x]);
            hasAlpha = hasAlpha || (src[x] >> 24) != 255;
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    // Resize filled the surface with transparent and so raised the flag; the pixels actually read
    // settle it here.
    into.SetHasAlpha(hasAlpha);
    return true;
}

bool SavePng(const Surface& surface, const std::filesystem::path& file, std::string* error) {
    if (surface.IsEmpty()) {
        if (error) *error = "there is no picture to save";
        return false;
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, surface.Width(), surface.Height(), 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) {
        if (error) *error = SDL_GetError();
        return false;
    }
    SDL_LockSurface(out);
    for (int y = 0; y < surface.Height(); ++y) {
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + size_t(y) * size_t(out->pitch));
        const uint32_t* src = surface.Row(y);
        for (int x = 0; x < surface.Width(); ++x)
            dst[x] = Unpremultiply(src[x]);
    }
    SDL_UnlockSurface(out);
    const bool ok = IMG_SavePNG(out, file.string().c_str()) == 0;
    if (!ok && error) *error = IMG_GetError();
    SDL_FreeSurface(out);
    return ok;
}

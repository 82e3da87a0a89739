// Reading pictures (PNG, GIF, JPEG, BMP) into surfaces and saving surfaces as PNG, with SDL_image.
#pragma once

#include <filesystem>
#include <string>

#include "platform/media/surface.h"

// Replaces the surface's picture with the file's; false (and *error) when it cannot be read,
// leaving the surface as it was. A GIF's transparent colour becomes transparent pixels.
bool LoadPictureFile(const std::filesystem::path& file, Surface& into, std::string* error = nullptr);
bool SavePng(const Surface& surface, const std::filesystem::path& file, std::string* error = nullptr);

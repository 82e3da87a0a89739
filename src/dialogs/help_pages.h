// The help pages: HTML files of the data folder, opened in the desktop's browser.
#pragma once

#include <filesystem>
#include <string>

enum class HelpTopic { General, Rules, Strategy, WhatsNew, Customizing };

// The page's file name in the "Help" folder.
const char* HelpPageName(HelpTopic topic);

// A file: address for a local file, with every byte outside the safe set percent-encoded, so a
// folder name can never be read as anything but a path.
std::string FileUrl(const std::filesystem::path& file);

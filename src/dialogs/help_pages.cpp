/*
 * Maps a help topic to its page, with General and any unlisted value falling back to the index,
 * and turns a local path into a percent-encoded browser address.
 */
#include "dialogs/help_pages.h"

#include <cstdio>

const char* HelpPageName(HelpTopic topic) {
    switch (topic) {
        case HelpTopic::Rules:
            return "rules.html";
        case HelpTopic::Strategy:
            return "strategy.html";
        case HelpTopic::WhatsNew:
            return "whats-new.html";
        case HelpTopic::Customizing:
            return "customizing.html";
        case HelpTopic::General:
            break;
    }
    return "index.html";
}

std::string FileUrl(const std::filesystem::path& file) {
    const std::string path = std::filesystem::absolute(file).lexically_normal().string();
    std::string url = "file://";
    for (unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += char(c);
        } else {
            // Room for the percent sign, two hex digits and the closing null; c is unsigned, so a
            // byte never prints more than two digits. A space becomes %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            url += hex;
        }
    }
    return url;
}

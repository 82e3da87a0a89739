/*
 * Checks the addresses built for help pages, then the pages themselves. The page test reads the
 * real files under the folder named by TAMB_DATA_DIR and is skipped when that is not set.
 */
#include "dialogs/help_pages.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TEST(HelpPages, AFileAddressEncodesEverythingButPlainPathCharacters) {
    EXPECT_EQ(FileUrl("/usr/share/tambhearts/Help/rules.html"),
              "file:///usr/share/tambhearts/Help/rules.html");
    // Encoding goes byte by byte over UTF-8, so the one letter ë becomes %C3%AB. The slashes stay,
    // as they divide the path.
    EXPECT_EQ(FileUrl("/home/Zoë Smith/a#b?c;d&e.html"),
              "file:///home/Zo%C3%AB%20Smith/a%23b%3Fc%3Bd%26e.html");
}

TEST(HelpPages, EveryTopicHasItsPageInTheDataFolder) {
    const char* data = std::getenv("TAMB_DATA_DIR");
    if (!data) GTEST_SKIP() << "no game data";
    for (HelpTopic topic : {HelpTopic::General, HelpTopic::Rules, HelpTopic::Strategy, HelpTopic::WhatsNew,
                            HelpTopic::Customizing}) {
        const std::filesystem::path page = std::filesystem::path(data) / "Help" / HelpPageName(topic);
        std::ifstream in(page);
        ASSERT_TRUE(in) << page;
        std::stringstream text;
        text << in.rdbuf();
        // The closing tag shows that the page is not cut short. The list below includes the page's
        // own name, so each page must link to itself too.
        EXPECT_NE(text.str().find("</html>"), std::string::npos) << page;
        // Every page links to the others, so the player can find them all from any one.
        for (const char* other :
             {"index.html", "rules.html", "strategy.html", "whats-new.html", "customizing.html"})
            EXPECT_NE(text.str().find(std::string("href=\"") + other), std::string::npos)
                << page << " " << other;
    }
}

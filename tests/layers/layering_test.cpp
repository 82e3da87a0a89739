// The layers of the source tree: no file includes from a layer above its own, and nothing below
// the presentation sees SDL, cairo or libzip. (An upward call is a link error of the layer
// check programs; this catches what a call does not, such as a type or an inline function.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "../platform/temp_folder.h"

namespace fs = std::filesystem;

namespace {

// Lowest first. A layer may include from its own rank and below.
const std::map<std::string, int> kRanks = {
    {"platform", 0}, {"cards", 1}, {"model", 2},   {"rules", 3}, {"ai", 4},  {"game", 5},
    {"view", 6},     {"sound", 6}, {"dialogs", 7}, {"skins", 8}, {"app", 9},
};
constexpr int kPresentation = 6;

// The layer a path under the source root belongs to; platform/media counts as presentation
// support: only the presentation may include it.
std::string LayerOf(const std::string& relative) {
    if (relative.rfind("platform/media/", 0) == 0) return "media";
    return relative.substr(0, relative.find('/'));
}

int RankOf(const std::string& layer) {
    if (layer == "media") return kPresentation;
    const auto it = kRanks.find(layer);
    return it == kRanks.end() ? -1 : it->second;
}

std::vector<std::string> LayerViolations(const fs::path& root) {
    std::vector<std::string> found;
    const std::regex ownInclude(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::regex libraryInclude(R"re(^\s*#\s*include\s*<(SDL|cairo|zip)[^>]*>)re");
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string relative = fs::relative(entry.path(), root).generic_string();
        const int own = RankOf(LayerOf(relative));
        if (own < 0) continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            std::smatch m;
            const std::string where = relative + ":" + std::to_string(number) + ": ";
            if (std::regex_search(line, m, ownInclude)) {
                const int theirs = RankOf(LayerOf(m[1].str()));
                if (theirs > own) found.push_back(where + "includes " + m[1].str() + " from a layer above");
            } else if (own < kPresentation && std::regex_search(line, m, libraryInclude)) {
                found.push_back(where + "includes <" + m[1].str() + "...> below the presentation");
            }
        }
    }
    return found;
}

void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(Layers, NoFileIncludesFromALayerAboveItsOwn) {
    const std::vector<std::string> found = LayerViolations(fs::path(TAMB_SOURCE_DIR) / "src");
    std::string all;
    for (const std::string& f : found)
        all += f + "\n";
    EXPECT_TRUE(found.empty()) << all;
}

TEST(Layers, TheCheckFindsUpwardIncludesAndSdlBelowThePresentation) {
    TempFolder tree;
    Write(tree.Path() / "model/hands.cpp", "#include \"model/hands.h\"\n#include \"game/engine.h\"\n");
    Write(tree.Path() / "rules/scoring.cpp", "#include <SDL.h>\n#include \"cards/card.h\"\n");
    Write(tree.Path() / "ai/pick.cpp", "#include \"platform/media/surface.h\"\n");
    Write(tree.Path() / "view/table.cpp",
          "#include <SDL.h>\n#include \"game/engine.h\"\n#include \"platform/media/draw.h\"\n");
    Write(tree.Path() / "game/flow.cpp", "#include \"ai/strategy.h\"\n#include \"view/table.h\"\n");
    const std::vector<std::string> found = LayerViolations(tree.Path());
    ASSERT_EQ(found.size(), 4u);
    std::string all;
    for (const std::string& f : found)
        all += f + "\n";
    EXPECT_NE(all.find("model/hands.cpp:2: includes game/engine.h"), std::string::npos) << all;
    EXPECT_NE(all.find("rules/scoring.cpp:1: includes <SDL"), std::string::npos) << all;
    EXPECT_NE(all.find("ai/pick.cpp:1: includes platform/media/surface.h"), std::string::npos) << all;
    EXPECT_NE(all.find("game/flow.cpp:2: includes view/table.h"), std::string::npos) << all;
}

}  // namespace

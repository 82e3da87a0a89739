// Helpers of the table window's tests: temporary game roots, pictures written on the fly, and
// a game on the headless host with its table window.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "game/engine.h"
#include "game/options.h"
#include "platform/media/picture_file.h"
#include "platform/media/surface.h"
#include "support/test_game.h"
#include "view/table_view.h"

class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tambhearts-view-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) m_path = pattern;
        EXPECT_FALSE(m_path.empty());
    }
    ~ScratchFolder() {
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::filesystem::path operator/(const std::filesystem::path& rel) const { return m_path / rel; }

private:
    std::filesystem::path m_path;
};

inline void WritePicture(const std::filesystem::path& file, int w, int h, Colour colour) {
    std::filesystem::create_directories(file.parent_path());
    ASSERT_TRUE(SavePng(Surface(w, h, colour), file)) << file;
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

// A game with every option at its default and its table window at a client size, with the
// build's pictures.
struct TableFixture {
    explicit TableFixture(int width = 1024, int height = 746) {
        game.game.Options().ResetOptions("");
        view = std::make_unique<TableView>(game.game);
        view->SetClientSize(width, height, width, height + 22);
        view->LoadImageSet(false);
        game.game.Engine().SetState(GameState::StartupDone);
        view->LoadImageSet(false);
        game.game.Engine().SetState(GameState::NewPass);
        view->SizeFaces();
    }
    TestGame game;
    std::unique_ptr<TableView> view;
};

// The table window started as the program starts it, in-process, with a private home for the
// settings and the player's files. SDL's "dummy" video driver keeps it off any screen unless a
// test asks for a real display, or TAMB_SHOT_DIR names a folder for screenshots (run the test
// under Xvfb then).
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/modal_box.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/options.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"

class WindowTest : public testing::Test {
protected:
    // Skips the test when the game's pictures were not built.
    void SetUp() override {
        if (const char* shots = std::getenv("TAMB_SHOT_DIR"); shots && *shots) m_shots = shots;
        if (!m_shots.empty()) m_realDisplay = true;
        const char* data = std::getenv("TAMB_DATA_DIR");
        if (!data || !std::filesystem::exists(std::filesystem::path(data) / "Images"))
            GTEST_SKIP() << "no game data";
        m_data = data;
        std::string pattern = (std::filesystem::temp_directory_path() / "tambhearts-window-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_home = pattern;
        if (!m_realDisplay) setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("XDG_CONFIG_HOME", (m_home / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
    }
    void TearDown() override {
        StopTable();
        std::error_code ec;
        if (!m_home.empty()) std::filesystem::remove_all(m_home, ec);
    }

    // Window, game with its default options (then `configure`, with no pause between cards),
    // and the table.
    void StartTable(const std::function<void(Game&)>& configure = {}) {
        host = std::make_unique<SdlHost>(GameFolders::FromEnvironment(m_data),
                                         GameFolders::SettingsFileFromEnvironment());
        std::string error;
        ASSERT_TRUE(host->OpenMainWindow(&error, 1024, 768)) << error;
        game = std::make_unique<Game>(*host);
        game->Options().ResetOptions("");
        game->Engine().m_settings.m_delaySecs = 0;
        if (configure) configure(*game);
        session = std::make_unique<TableSession>(*host, *game);
        session->Start();
    }
    void StopTable() {
        session.reset();
        game.reset();
        host.reset();
    }

    // One step per pump while a box is up, so each step sees what the one before did; beforeEach
    // runs first at each of them.
    void Steps(std::deque<std::function<void()>> steps, std::function<void()> beforeEach = {}) {
        host->afterPump = [this, steps, beforeEach]() mutable {
            if (!host->OpenModal() || steps.empty()) return;
            host->Paint();
            if (beforeEach) beforeEach();
            std::function<void()> step = std::move(steps.front());
            steps.pop_front();
            step();
        };
    }

    // The body of the box that is up, when it is of that kind.
    template <class Content>
    const Content* OpenContent() const {
        const ModalBox* box = host->OpenModal();
        return box ? dynamic_cast<const Content*>(box->content) : nullptr;
    }

    // Saves the window as it is now into TAMB_SHOT_DIR, when that is set.
    void Shot(const std::string& name) {
        host->Paint();
        if (!m_shots.empty()) SavePng(host->WindowPicture(), (m_shots / name).string());
    }

    // Until cleared, `act` is called once for each box that opens, with its number from 0: a box
    // counts as new when it, its caption or its last line differs from the one seen before.
    // Answers "caption: last line" of every box seen, in order.
    const std::vector<std::string>& AnswerBoxes(std::function<void(const ModalBox&, int)> act) {
        m_boxesSeen.clear();
        host->afterPump = [this, act, last = static_cast<const ModalBox*>(nullptr),
                           lastText = std::string()]() mutable {
            const ModalBox* box = host->OpenModal();
            if (!box) return;
            const std::string text = box->caption + ": " + (box->lines.empty() ? "" : box->lines.back());
            if (box == last && text == lastText) return;
            last = box;
            lastText = text;
            m_boxesSeen.push_back(text);
            act(*box, int(m_boxesSeen.size()) - 1);
        };
        return m_boxesSeen;
    }

    // Set before SetUp to open the window on the display the test runs under.
    bool m_realDisplay = false;
    std::filesystem::path m_shots;  // where Shot saves pictures; empty: nowhere
    std::vector<std::string> m_boxesSeen;
    std::string m_data;
    std::filesystem::path m_home;
    std::unique_ptr<SdlHost> host;
    std::unique_ptr<Game> game;
    std::unique_ptr<TableSession> session;
};

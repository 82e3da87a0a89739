// The tutorial started from the Practice menu: the chat panel opens below the table with the
// lessons, the menu item is checked, and the same command ends the tutorial again.
#include <gtest/gtest.h>

#include <SDL.h>

#include "app/table_session.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/requests.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "view/table_view.h"
#include "window_test.h"

namespace {

bool QueueEmpty() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0;
}

class TutorialWindow : public WindowTest {};

TEST_F(TutorialWindow, TheMenuStartsTheTutorialWithItsLessonsInTheChatPanel) {
    StartTable();
    ASSERT_TRUE(session->menu.Find("&Hearts 101 Intro Tutorial..."));
    session->RunCommand("&Hearts 101 Intro Tutorial...");
    PumpMessages(*game);
    Engine& engine = game->Engine();
    ASSERT_EQ(engine.m_tutorialStep, 1);
    EXPECT_TRUE(session->view.m_chatVisible);

    std::vector<std::string> shown;  // the panel's visible text at each opening lesson
    host->afterPump = [&] {
        Table& table = game->Table();
        if (!QueueEmpty() || !table.m_notSelected || !engine.IsState(GameState::NewHand)) return;
        if (shown.size() < size_t(engine.m_tutorialStep)) {
            const ChatHistory& history = session->view.Chat().History();
            std::string visible;
            for (int i : history.VisibleIndices())
                visible += history.Line(i) + " ";
            shown.push_back(visible);
            if (engine.m_tutorialStep == 2) {
                host->Paint();
                Shot("tutorial-lesson-2.png");
            }
        }
        // The first lesson is left with Enter, the second with a click on the panel.
        if (engine.m_tutorialStep == 1) PushKey(*host, "Return");
        if (engine.m_tutorialStep == 2) PushClick(*host, 100, 728);
        if (engine.m_tutorialStep == 3) game->Requests().Post({RequestKind::ShutDown});
    };
    PlayGame(*game);
    host->afterPump = nullptr;
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(engine.m_tutorialStep, 3);
    // The opening words of each lesson are on view when it is shown.
    const std::string first = ReadLesson(*game, 1).value_or("?");
    const std::string third = ReadLesson(*game, 3).value_or("?");
    EXPECT_NE(shown.front().find(first.substr(0, 20)), std::string::npos) << shown.front();
    EXPECT_NE(shown.back().find(third.substr(0, 20)), std::string::npos) << shown.back();
}

TEST_F(TutorialWindow, TheSameCommandEndsIt) {
    StartTable();
    session->RunCommand("&Hearts 101 Intro Tutorial...");
    PumpMessages(*game);
    ASSERT_EQ(game->Engine().m_tutorialStep, 1);
    session->RunCommand("&Hearts 101 Intro Tutorial...");
    PumpMessages(*game);
    EXPECT_EQ(game->Engine().m_tutorialStep, 0);
    EXPECT_FALSE(session->view.m_chatVisible);
}

}  // namespace

// The tutorial started from the Practice menu: the chat panel opens below the table with the
// lessons, the menu item is checked, and the same command ends the tutorial again.
#include <gtest/gtest.h>

#include "app/table_session.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/requests.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "view/table_view.h"
#include "window_test.h"

namespace {

class TutorialWindow : public WindowTest {};

TEST_F(TutorialWindow, TheMenuStartsTheTutorialWithItsLessonsInTheChatPanel) {
    StartTable();
    ASSERT_TRUE(session->menu.Find("&Hearts 101 Intro Tutorial..."));
    session->RunCommand("&Hearts 101 Intro Tutorial...");
    PumpMessages(*game);
    Engine& engine = game->Engine();
    ASSERT_EQ(engine.m_tutorialStep, 1);
    EXPECT_TRUE(session->view.m_chatVisible);

    std::vector<std::string> shown;
    host->afterPump = [&] {
        Table& table = game->Table();
        if (!table.m_notSelected || !engine.IsState(GameState::NewHand)) return;
        const ChatHistory& history = session->view.Chat().History();
        std::string visible;
        for (int i : history.VisibleIndices())
            visible += history.Line(i) + " ";
        shown.push_back(visible);
        if (engine.m_tutorialStep == 2) {
            host->Paint();
            Shot("tutorial-lesson-2.png");
            game->Requests().Post({RequestKind::ShutDown});
            return;
        }
        table.m_notSelected = false;
    };
    PlayGame(*game);
    host->afterPump = nullptr;
    ASSERT_GE(shown.size(), 2u);
    // The opening words of each lesson are on view when it is shown.
    const std::string first = ReadLesson(*game, 1).value_or("?");
    const std::string second = ReadLesson(*game, 2).value_or("?");
    EXPECT_NE(shown.front().find(first.substr(0, 20)), std::string::npos) << shown.front();
    EXPECT_NE(shown.back().find(second.substr(0, 20)), std::string::npos) << shown.back();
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

// The real table window, in-process on SDL's "dummy" video driver: synthetic pointer clicks and
// key strokes pushed into SDL's queue play South through a whole hand (passing included), the
// score window is closed from the keyboard, and every card South chose must reach the trick.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "ai/roster.h"
#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/main_menu.h"
#include "dialogs/modal_box.h"
#include "game/deck.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/game_folders.h"
#include "rules/scorecard.h"
#include "view/scorepad_painter.h"
#include "view/table_painter.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

// Remembers what South chose and what South played.
struct SouthWatch : GameObserver {
    std::vector<Card> chosen;  // the card under each click or Enter
    std::vector<Card> played;
    int tricks = 0;
    void CardPlayed(const Game&, Seat seat, Card card) override {
        if (seat == kSouth) played.push_back(card);
    }
    void TrickTaken(const Game&, Seat, Seat) override { ++tricks; }
};

bool QueueEmpty() {
    SDL_PumpEvents();
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 0;
}

class TablePlay : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable([this](Game& g) {
            // South plays every card itself here: no claim may end a hand early.
            g.Engine().m_settings.m_concedeTricks = g.Engine().m_settings.m_concedePoints = false;
            g.SetObserver(&watch);
        });
    }

    // Plays one hand from the deal with `drive` answering South's turns; closes the score
    // window with Enter.
    void PlayOneHand(const std::function<void()>& drive) {
        Engine& engine = game->Engine();
        host->afterPump = [&] {
            if (!QueueEmpty()) return;
            if (++pumps > 200000) {
                host->RequestQuit();  // a stuck hand ends the test instead of hanging it
                return;
            }
            if (host->OpenModal()) {
                scoreWindowSeen = scoreWindowSeen || host->OpenModal()->caption.find("Scoring results") == 0;
                PushKey(*host, "Return");
                return;
            }
            if (game->Deck().m_cuttingDeck) {
                PushKey(*host, "space");
                return;
            }
            if (game->Table().m_notSelected && game->TurnIndicator().GetPosition() == kSouth) drive();
        };
        engine.SetState(GameState::NewGame);
        game->Scorecard().ResetScore();
        PlayHand(*game);
        host->afterPump = nullptr;
    }

    int Top() const { return session->menu.Height(); }
    std::vector<CardPlace> Places() const { return session->view.Painter().HandPlaces(kSouth); }

    SouthWatch watch;
    int pumps = 0;
    bool scoreWindowSeen = false;
};

TEST_F(TablePlay, AWholeHandWithThePointerAlone) {
    PlayOneHand([&] {
        const std::vector<CardPlace> places = Places();
        if (game->Engine().IsState(GameState::NewPass)) {
            if (game->Hands().GetPassSelectCount() < 3) {
                // The first card of the fan not yet raised.
                for (const CardPlace& p : places) {
                    if (game->Hands().GetPopupStatus(p.card)) continue;
                    PushClick(*host, p.x + 3, p.y + Top() + 30);
                    return;
                }
            }
            // The prompt asks for a click on the table.
            PushClick(*host, session->view.m_windowPicture.Width() / 2,
                      Top() + session->view.Layout().cardsTop[kSouth] - 40);
            return;
        }
        if (!game->Engine().IsState(GameState::NewTrick)) return;
        for (size_t i = 0; i < places.size(); ++i) {
            if (!game->Table().IsValidPlay(places[i].slot, kSouth, false)) continue;
            watch.chosen.push_back(places[i].card);
            // On the strip of the card that the next card leaves visible.
            const int right = i + 1 < places.size() ? places[i + 1].x : places[i].x + 20;
            PushMove(*host, (places[i].x + right) / 2, places[i].y + Top() + 40);
            PushClick(*host, (places[i].x + right) / 2, places[i].y + Top() + 40);
            return;
        }
    });
    EXPECT_TRUE(scoreWindowSeen);
    EXPECT_EQ(watch.tricks, 13);
    ASSERT_EQ(watch.played.size(), 13u);
    EXPECT_EQ(watch.played, watch.chosen);
    int taken = 0;
    for (Seat seat : AllSeats())
        taken += game->TricksTaken().GetTaken(seat);
    EXPECT_EQ(taken, 13);
}

TEST_F(TablePlay, AWholeHandWithTheKeyboardAlone) {
    PlayOneHand([&] {
        Hands& hand = game->Hands();
        if (game->Engine().IsState(GameState::NewPass)) {
            if (hand.GetPassSelectCount() < 3) {
                // Right moves to the next card; Down raises it.
                PushKey(*host, "Right");
                PushKey(*host, "Down");
            } else {
                PushKey(*host, "Return");
            }
            return;
        }
        if (!game->Engine().IsState(GameState::NewTrick)) return;
        // Right lands on the next playable card (the others are dimmed); Enter plays it.
        if (hand.m_highLight == kNone || !game->Table().IsValidPlay(hand.m_highLight, kSouth, false)) {
            PushKey(*host, "Right");
            return;
        }
        watch.chosen.push_back(hand.GetCard(kSouth, hand.m_highLight));
        PushKey(*host, "Return");
    });
    EXPECT_TRUE(scoreWindowSeen);
    EXPECT_EQ(watch.tricks, 13);
    ASSERT_EQ(watch.played.size(), 13u);
    EXPECT_EQ(watch.played, watch.chosen);
}

TEST_F(TablePlay, AWholeHandFollowingTheCoachsHints) {
    int hints = 0, turns = 0;
    PlayOneHand([&] {
        const HintSink& hint = game->Hints();
        if (++turns > 400) {
            ADD_FAILURE() << "the hand does not move on";
            host->RequestQuit();
            return;
        }
        if (!hint.m_shown) {
            // The confirmation is answered Yes by the hand's driver.
            session->RunCommand("&Hint");
            return;
        }
        ++hints;
        EXPECT_EQ(hint.m_text.rfind("\"I ", 0), 0u) << hint.m_text;
        host->Paint();
        EXPECT_GT(session->view.Scorepad().CoachRect().w, 0) << "the coach's picture beside the hint";
        const std::vector<CardPlace> places = Places();
        if (game->Engine().IsState(GameState::NewPass)) {
            EXPECT_EQ(game->Hands().GetPassSelectionString(), hint.m_cards);
            // The prompt now asks to confirm the raised cards.
            PushKey(*host, "Return");
            return;
        }
        for (size_t i = 0; i < places.size(); ++i) {
            if (CardName(places[i].card) != hint.m_cards) continue;
            watch.chosen.push_back(places[i].card);
            const int right = i + 1 < places.size() ? places[i + 1].x : places[i].x + 20;
            // The hinted card is raised: its top edge is clear of the rest of the fan.
            PushClick(*host, (places[i].x + right) / 2, places[i].y + Top() + 10);
            return;
        }
        ADD_FAILURE() << "the hinted card " << hint.m_cards << " is not in South's fan";
    });
    EXPECT_EQ(watch.played, watch.chosen);
    EXPECT_EQ(watch.played.size(), 13u);
    EXPECT_GE(hints, 14);
}

// The Difficulty menu's items, answered through the window's own question box.
TEST_F(TablePlay, TheDifficultyMenuDoesWhatItSays) {
    std::string answer = "Return";
    std::vector<std::string> questions;
    host->afterPump = [&] {
        if (!host->OpenModal() || !QueueEmpty()) return;
        questions.push_back(host->OpenModal()->lines.front());
        PushKey(*host, answer);
    };
    const auto run = [&](const std::string& command) {
        session->RunCommand(command);
        host->PumpMessages();
        RefreshMainMenus(session->menu, *game);
    };
    const auto checked = [&](const char* item) { return session->menu.Find(item)->checked; };

    run("&3 Challenger");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions.back().rfind("Change to Sparky, Chuckles, and Starla for a challenging level", 0),
              0u);
    EXPECT_EQ(game->Players().GetName(kWest), "Sparky");
    EXPECT_EQ(game->Roster().m_helpStyle, 7);
    EXPECT_TRUE(checked("&3 Challenger"));
    EXPECT_FALSE(checked("&2 Apprentice"));

    answer = "n";
    run("&0 Beginner");
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(game->Players().GetName(kWest), "Sparky") << "a No changes nothing";
    EXPECT_EQ(game->Scorecard().m_handicapPoints, 0);

    answer = "Return";
    run("&4 Master");
    EXPECT_EQ(game->Scorecard().m_handicapPoints, -20);
    EXPECT_TRUE(checked("&4 Master"));

    run("&Random players");
    EXPECT_EQ(questions.size(), 3u) << "random players are seated without a question";
    EXPECT_EQ(game->Scorecard().m_handicapPoints, -20);
    // The check mark sits on the level the random table amounts to, and only there.
    int checks = 0;
    for (const char* item : {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger", "&4 Master"})
        checks += checked(item) ? 1 : 0;
    EXPECT_EQ(checks, 1);

    // With practice confirmation on, Auto hint asks first; a No leaves it off.
    game->Engine().m_settings.m_confirmPractice = true;
    answer = "n";
    run("&Auto hint");
    EXPECT_FALSE(game->Table().m_autoHintMode);
    answer = "Return";
    run("&Auto hint");
    EXPECT_TRUE(game->Table().m_autoHintMode);
    EXPECT_TRUE(checked("&Auto hint"));
    host->afterPump = nullptr;
}

}  // namespace

// "Assign cards to players" over the real table: typing a seat's suits, the checks that keep the
// window open, and OK handing the hands to the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/main_window_commands.h"
#include "dialogs/assign_window.h"
#include "dialogs/modal_box.h"
#include "game/deck.h"
#include "game/requests.h"
#include "model/hands.h"
#include "model/players.h"
#include "platform/media/picture_file.h"
#include "window_test.h"

namespace {

class AssignWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable([](Game& g) { g.Engine().m_settings.m_confirmPractice = false; });
        Hands& hands = game->Hands();
        game->Deck().ShuffleCards(5);
        hands.SortHands();
        for (Seat seat : AllSeats())
            for (int slot = 0; slot < kSlots; ++slot)
                hands.SetCardDealt(seat, slot, hands.GetCard(seat, slot), false);
        game->Engine().SetState(GameState::NewPass);
    }
    // Runs the command; `act` answers each box that opens, given its number. Answers
    // "caption: last line" of every box seen.
    std::vector<std::string> Run(const std::function<void(const ModalBox&, int)>& act) {
        AnswerBoxes(act);
        session->RunCommand("Assi&gn cards...");
        host->afterPump = nullptr;
        return m_boxesSeen;
    }
    bool AssignRequested() {
        for (const Request& r : game->Requests().TakeAll())
            if (r.kind == RequestKind::AssignHands) return true;
        return false;
    }
};

}  // namespace

TEST_F(AssignWindow, OkWithTheDealAsItIsHandsItToTheGame) {
    const std::vector<std::string> seen = Run([&](const ModalBox& box, int n) {
        if (n == 0) {
            EXPECT_EQ(box.table.size(), 5u);
            Shot("issue16-assign-cards.png");
        }
        PushKey(*host, "Return");
    });
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen.front(),
              "Assign cards to players: Position: South (" + game->Players().GetName(kSouth) + ")");
    EXPECT_EQ(seen.back().find("All hands have been validated"),
              std::string("Assign cards to players: ").size());
    EXPECT_TRUE(AssignRequested());
}

TEST_F(AssignWindow, AWrongNumberOfCardsKeepsTheWindowOpenAndCancelChangesNothing) {
    const std::vector<std::string> seen = Run([&](const ModalBox& box, int n) {
        if (n == 0) {
            PushKey(*host, "s");  // South's spades...
        } else if (n == 1) {
            EXPECT_NE(box.field, nullptr);
            PushText(*host, "A");  // ...become the ace alone
            PushKey(*host, "Return");
        } else if (n == 2) {
            PushKey(*host, "n");
        } else if (n == 3) {
            PushKey(*host, "Return");  // the wrong number of cards
        } else if (n == 4) {
            PushKey(*host, "c");
        } else {
            PushKey(*host, "Return");
        }
    });
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[3], "Assign cards to players: " + game->Players().GetName(kSouth) +
                           " has the wrong number of cards!");
    EXPECT_EQ(seen[4], seen[2]) << "the window stays on South";
    EXPECT_NE(seen[5].find("Since you cancelled"), std::string::npos);
    EXPECT_FALSE(AssignRequested());
}

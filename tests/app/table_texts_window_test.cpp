// The texts laid over the table in the real window, at the smallest window and a large one: the
// prompt while a trick lies on the table and while the fan is out for the cut, and the note of
// the passes over the open hands at the end of a hand. Each keeps clear of what it must not
// cover; with TAMB_SHOT_DIR set each state is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "view/table_layout.h"
#include "view/table_painter.h"
#include "view/table_view.h"
#include "window_test.h"

namespace {

class TableTexts : public WindowTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable([](Game& g) { g.Deck().m_cutDeck = false; });
        const auto [width, height] = GetParam();
        host->SetWindowSize(width, height);
        game->Engine().SetState(GameState::NewTrick);
        game->Deck().ShuffleCards(31);
        game->Hands().SortHands();
    }

    std::string Size() const {
        return std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second);
    }

    // The prompt as drawn now keeps clear of everything the view says it must.
    void ExpectPromptClear(const std::string& what) {
        host->Paint();
        const TableView& view = session->view;
        const TableRect box{view.PromptX(), view.PromptY(), view.PromptWidth(), view.PromptHeight()};
        ASSERT_FALSE(box.Empty()) << what;
        EXPECT_TRUE(box.Inside(view.m_windowPicture.Width(), view.m_windowPicture.Height())) << what;
        for (const TableRect& piece : view.PromptKeepClear())
            EXPECT_FALSE(box.Intersects(piece)) << what << ": the prompt at " << box.x << "," << box.y
                                                << " covers a piece at " << piece.x << "," << piece.y;
    }
};

TEST_P(TableTexts, ThePromptAndThePassNoteFindFreeFelt) {
    // Three cards of a trick, South to play.
    TrickRecord& field = game->TrickRecord();
    field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    for (Seat seat : {kWest, kNorth, kEast}) {
        field.AddCard(seat, game->Hands().GetCard(seat, 0));
        game->Hands().SetCard(seat, 0, kNoCard);
    }
    field.SetLeader(kWest);
    field.SetView(true);
    host->SetPrompt("Select the card you wish to play on this trick...");
    ExpectPromptClear(Size() + " trick");
    Shot("prompt-trick-" + Size() + ".png");

    // The fan for the cut.
    field.SetView(false);
    game->Deck().m_cuttingDeck = true;
    session->view.m_cutFanShown = -1;
    session->view.RedrawTable();
    host->SetPrompt("Please select a card to cut the deck...");
    ExpectPromptClear(Size() + " cut");
    Shot("prompt-cut-" + Size() + ".png");
    game->Deck().m_cuttingDeck = false;
    host->SetPrompt("");

    // The end of the hand: every hand face up, the trick card, and the note of the passes.
    game->Hands().m_viewCards = true;
    game->TricksTaken().m_visible = true;
    game->Engine().m_passedCards = "Guest passed AH KH QH to Amber. Amber passed 2C 3C 4C to Wes. ";
    game->Engine().m_passedCards2 = "Wes passed 5D 6D 7D to Nicole. Nicole passed JS QS KS to Guest. ";
    session->view.SizeFaces();
    session->view.RedrawTable();
    host->Paint();
    const TablePainter::PassedNote note = session->view.Painter().PassedCardsNote();
    ASSERT_FALSE(note.lines.empty());
    const TableRect box{note.x, note.y, note.width, note.Height()};
    const int cw = game->Deck().m_cardX, ch = game->Deck().m_cardY;
    for (Seat seat : AllSeats())
        for (const CardPlace& place : session->view.Painter().HandPlaces(seat))
            EXPECT_FALSE(box.Intersects({place.x, place.y, cw, ch})) << Size() << " seat " << int(seat);
    Shot("pass-note-" + Size() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TableTexts,
                         testing::Values(std::pair{624, 430}, std::pair{1024, 768}, std::pair{2560, 1440}));

}  // namespace

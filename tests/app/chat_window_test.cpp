// The chat panel on the table: lines with a link, a taunt under a face and a smiling face;
// the wheel, the page keys and the scroll strip move the view, a click on a link opens it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/table_session.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/table.h"
#include "game/trick_reaction.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"
#include "view/table_input.h"
#include "view/table_view.h"
#include "window_test.h"

namespace {

// Drives the chat panel of a running table and reads the outcome back from the view. The fixture
// fills the panel through the view, the tests then send wheel turns, page keys, clicks or menu
// commands, and ChatHistory's indices and texts tell where the view has moved. The session, host
// and game come from WindowTest, and a table has to be started before any of the helpers here are
// used.
class ChatWindow : public WindowTest {
protected:
    void ShowPanelWithLines(int count) {
        StartTable([](Game& g) { g.Scorecard().m_passingScheme = 8; });  // no passing
        TableView& view = session->view;
        view.ShowChat(true);
        for (int i = 1; i <= count; ++i)
            view.AddChat("(" + std::to_string(i) + ") a notice on the table");
        // This line is added whatever the count is, so a count of 0 still leaves one line in the
        // panel. It holds three kinds of address: a bare web one, a mail one and an ftp one that
        // must not be opened.
        view.AddChat("Rules and tips: www.example.org or write to help@example.org, not ftp://example.org");
        host->Paint();
    }
    void ShowReactions();
    std::vector<std::string> Visible() {
        const ChatHistory& h = session->view.Chat().History();
        std::vector<std::string> lines;
        for (int i : h.VisibleIndices())
            lines.push_back(h.Line(i));
        return lines;
    }
};

}  // namespace

// Needs the panel shown and scrolled to its end, since the taunt just added is looked for as the
// last visible line.
void ChatWindow::ShowReactions() {
    TableView& view = session->view;
    const std::string taunt = "Yeehaw! Special delivery, no charge.";
    view.AddChat("Wes: " + taunt);
    game->Players().m_taunting = kNorth;
    // One flag per seat, South first: index 0 is South and stays straight-faced, index 1 is West
    // and smiles.
    view.ShowSmiles({false, true, true, false});
    // BreakTaunt splits the text for the space under the face, after "Special" here, while the
    // chat line keeps the taunt in one piece.
    host->ShowTaunt(kNorth, BreakTaunt(taunt));
    EXPECT_TRUE(view.IsSmiling(kWest));
    EXPECT_FALSE(view.IsSmiling(kSouth));
    EXPECT_EQ(view.TauntText(), "Yeehaw! Special\ndelivery, no charge.");
    EXPECT_EQ(Visible().back(), "Wes: " + taunt);
    Shot("issue25-chat-taunt.png");
}

TEST_F(ChatWindow, ShowsATauntAndASmilingFace) {
    ShowPanelWithLines(3);
    TableView& view = session->view;
    ASSERT_TRUE(view.m_chatVisible);
    // A hand dealt, and the first trick under way.
    Hands& hands = game->Hands();
    game->Deck().ShuffleCards(5);
    hands.SortHands();
    // Each slot is given back the card it already holds, so the sorted order stays as it is.
    for (Seat seat : AllSeats())
        for (int slot = 0; slot < kSlots; ++slot)
            hands.SetCardDealt(seat, slot, hands.GetCard(seat, slot), false);
    game->Engine().SetState(GameState::NewTrick);
    view.RedrawTable();
    ShowReactions();
    host->ShowTaunt(kNorth, "");
    EXPECT_EQ(view.TauntText(), "");
}

TEST_F(ChatWindow, TheWheelThePageKeysAndTheStripScroll) {
    ShowPanelWithLines(30);
    ChatPanel& chat = session->view.Chat();
    const ChatHistory& h = chat.History();
    // Without more lines than fit in the panel there would be nothing to scroll, and the checks
    // below would mean nothing.
    ASSERT_GT(h.StoredLines(), h.TextLines());
    ASSERT_TRUE(h.ShowsEnd());
    // A positive turn goes back to older lines. Two notches leave the end, so that one notch the
    // other way has room to move the top by exactly one line.
    session->input.Wheel(2);
    EXPECT_FALSE(h.ShowsEnd());
    const int top = h.TopIndex();
    session->input.Wheel(-1);
    EXPECT_EQ(h.TopIndex(), top + 1);
    // Paging towards newer lines twice must come to rest at the end of the text, however little
    // was left to scroll.
    chat.PageKey(false);
    chat.PageKey(false);
    EXPECT_TRUE(h.ShowsEnd());
    // The scroll strip right of the text: the upper half shows older lines, the lower newer.
    int stripX = -1, stripTop = -1, stripBottom = -1;
    const Surface& table = session->view.m_windowPicture;
    for (int y = 0; y < table.Height(); ++y)
        if (chat.Contains(table.Width() - 12, y)) {
            // The scan goes down one column and does not stop at the first hit: stripTop keeps the
            // first row inside the panel and stripBottom ends as the last one.
            if (stripTop < 0) stripTop = y;
            stripBottom = y;
        }
    stripX = table.Width() - 12;
    // A top of -1 means the column missed the panel, and the clicks below would land on rows that
    // have nothing to do with it.
    ASSERT_GE(stripTop, 0);
    const int before = h.TopIndex();
    session->input.MouseDown(kLeftButton, 0, stripX, stripTop + 3);
    EXPECT_EQ(h.TopIndex(), before - 1);
    session->input.MouseDown(kLeftButton, 0, stripX, stripBottom - 3);
    EXPECT_EQ(h.TopIndex(), before);
    // The two strip clicks cancelled out, so the view is back at the end. A page is one line less
    // than the panel holds: with 10 text lines the top would move by 9, and one line stays in
    // sight across the turn.
    const int end = h.TopIndex();
    chat.PageKey(true);
    EXPECT_EQ(h.TopIndex(), end - (h.TextLines() - 1));
}

TEST_F(ChatWindow, AClickOnALinkOpensOnlyWebAndMailAddresses) {
    ShowPanelWithLines(0);
    TableView& view = session->view;
    std::vector<std::string> opened;
    // Replacing the callback records what a click would open instead of handing it on.
    view.openLink = [&](const std::string& link) { opened.push_back(link); };
    // Sweep the panel's rows with clicks: every link shown is offered once per point on it.
    const ChatPanel& chat = view.Chat();
    std::vector<std::string> seen;
    for (int y = 0; y < view.m_windowPicture.Height(); y += 2)
        for (int x = 0; x < view.m_windowPicture.Width(); x += 4)
            if (std::optional<std::string> link = chat.LinkAt(x, y))
                if (seen.empty() || seen.back() != *link) {
                    // Only a change of link leads to a click. Two links sharing a row alternate on
                    // each row swept, so one address may be opened several times; the checks below
                    // therefore ask which addresses were opened, not how many.
                    seen.push_back(*link);
                    session->input.MouseDown(kLeftButton, 0, x, y);
                }
    ASSERT_FALSE(opened.empty());
    for (const std::string& link : opened)
        EXPECT_TRUE(link == "http://www.example.org" || link == "mailto:help@example.org") << link;
    EXPECT_NE(std::find(opened.begin(), opened.end(), "mailto:help@example.org"), opened.end());
}

TEST_F(ChatWindow, TheViewMenuKeepsThePanelOpenPastTheTutorialAndTheNextStart) {
    StartTable();
    ASSERT_FALSE(session->view.m_chatVisible);
    // The same command opens and closes the panel, so it is chosen once here and once more near
    // the end of the test.
    session->RunCommand("C&hat panel");
    EXPECT_TRUE(session->view.m_chatVisible);
    // The tutorial closing its panel leaves the player's own open.
    host->ShowChatPanel(false);
    EXPECT_TRUE(session->view.m_chatVisible);
    // The next start opens it again.
    session.reset();
    // The old session is gone before the new one is built on the same host and game. The player's
    // choice has to outlive the session for the panel to come back.
    session = std::make_unique<TableSession>(*host, *game);
    session->Start();
    EXPECT_TRUE(session->view.m_chatVisible);
    session->RunCommand("C&hat panel");
    EXPECT_FALSE(session->view.m_chatVisible);
    // With the player's own choice now off, the tutorial closing its panel leaves it closed and
    // does not flip it open.
    host->ShowChatPanel(false);
    EXPECT_FALSE(session->view.m_chatVisible);
}

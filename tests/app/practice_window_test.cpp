// The practice controls in the real table window: each entry of the Practice menu and of the
// table's pop-up menu does what it says or is shown disabled, a claim is asked in a box over
// the table with every hand face up, and the last-trick window opens and closes with a click.
// With TAMB_SHOT_DIR set (and a display) the window is shown on it and pictures are saved there.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/main_menu.h"
#include "dialogs/modal_box.h"
#include "game/claims.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/options.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "rules/scorecard.h"
#include "window_test.h"

namespace {

namespace fs = std::filesystem;

class PracticeWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        // No question stops a command run from the menu here; the claim test asks its own.
        StartTable([](Game& g) { g.Engine().m_settings.m_confirmPractice = false; });
    }

    // A hand in its eleventh trick: South holds the top spades, every other card is played.
    void LateHand() {
        const char* hands[] = {"AS,KS,QS", "2S,3S,4S", "5S,6S,7S", "8S,9S,TS"};
        Hands& hand = game->Hands();
        hand.ClearCards();
        std::vector<Card> held;
        for (Seat seat : AllSeats()) {
            int slot = 0;
            for (const char* p = hands[seat]; *p; p += (p[2] ? 3 : 2)) {
                const Card c = ParseCardName(std::string_view(p, 2));
                hand.SetCard(seat, slot, c);
                hand.SetCardDealt(seat, slot++, c, false);
                held.push_back(c);
            }
        }
        TrickRecord& field = game->TrickRecord();
        field.ClearHand();
        game->TricksTaken().SetAllTaken(0);
        Seat leader = kSouth;
        std::vector<Card> trick;
        for (int value = 0; value < 52; ++value) {
            const Card c{value};
            if (std::find(held.begin(), held.end(), c) != held.end()) continue;
            trick.push_back(c);
            if (trick.size() < 4) continue;
            field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
            for (int i = 0; i < 4; ++i)
                field.AddCard(WrapSeat(leader + i), trick[size_t(i)]);
            field.SetLeader(leader);
            const Seat winner = field.CalcTrickWinner();
            field.TrickTaken(leader, winner);
            game->TricksTaken().AddTaken(winner);
            leader = winner;
            trick.clear();
        }
        field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
        field.m_heartsBroken = field.m_queenOfSpadesPlayed = true;
        // South is to lead: the coach advises only on South's own turn.
        field.SetLeader(kSouth);
        game->TurnIndicator().SetPosition(kSouth);
        game->Engine().SetState(GameState::NewTrick);
    }

    MenuItem* Popup(const std::string& name) {
        for (MenuItem& m : session->menu.menus)
            if (m.caption == name) return &m;
        return nullptr;
    }

    void ClearRequests() {
        Engine& engine = game->Engine();
        engine.m_undoPlay = engine.m_redealHand = engine.m_rebidHand = engine.m_replayHand = false;
        engine.m_playout = engine.m_autoplayMode = false;
        game->Hints().m_shown = false;
        session->view.ShowLastTrick(false);
    }
};

// What each entry is seen to do once the game has carried out the request it posted.
const std::map<std::string, bool (*)(const Game&, const TableView&)>& Effects() {
    static const std::map<std::string, bool (*)(const Game&, const TableView&)> kEffects = {
        {"&Take back", [](const Game& g, const TableView&) { return g.Engine().m_undoPlay; }},
        {"Re&deal hand", [](const Game& g, const TableView&) { return g.Engine().m_redealHand; }},
        {"Re&pass hand", [](const Game& g, const TableView&) { return g.Engine().m_rebidHand; }},
        {"&Replay hand", [](const Game& g, const TableView&) { return g.Engine().m_replayHand; }},
        {"&Computer playout", [](const Game& g, const TableView&) { return g.Engine().m_playout; }},
        {"&Last trick", [](const Game&, const TableView& v) { return v.LastTrickShown(); }},
        {"&Hint", [](const Game& g, const TableView&) { return g.Hints().m_shown; }},
        {"Popup:Recommended", [](const Game& g, const TableView&) { return g.Engine().m_autoplayMode; }},
        {"&Next jukebox selection",
         [](const Game& g, const TableView&) { return g.SoundOptions().m_musicOn; }},
    };
    return kEffects;
}

TEST_F(PracticeWindow, EveryPracticeAndTablePopupEntryDoesWhatItSaysOrIsDisabled) {
    LateHand();
    game->Table().m_notSelected = true;
    // Pies fly only with a pause between cards, and this table plays without one.
    const std::set<std::string> notBuilt = {"Pie:1", "Pie:2", "Pie:3"};
    RefreshMainMenus(session->menu, *game);
    MenuItem* practice = session->menu.Find("&Practice");
    ASSERT_TRUE(practice);
    MenuItem* popup = Popup("Popup menu");
    ASSERT_TRUE(popup);
    RefreshPopupMenu(*popup, *game, -2);
    std::vector<const MenuItem*> entries;
    for (const MenuItem& item : practice->items)
        entries.push_back(&item);
    for (const MenuItem& item : popup->items) {
        entries.push_back(&item);
        for (const MenuItem& inner : item.items)
            entries.push_back(&inner);
    }
    int ran = 0;
    for (const MenuItem* item : entries) {
        if (item->IsSeparator() || item->HasSubmenu() || !item->visible) continue;
        const std::string command = item->Command();
        if (notBuilt.count(command)) {
            EXPECT_FALSE(item->enabled) << command << " is not built and must be shown disabled";
            continue;
        }
        // Loading asks which trick and which file first, assigning opens its own window (only
        // before the play), and the tutorial ends the game: their own tests run them.
        if (command == "&Load to round..." || command == "Assi&gn cards...") continue;
        if (command == "&Hearts 101 Intro Tutorial...") continue;
        ASSERT_TRUE(item->enabled) << command;
        const auto effect = Effects().find(command);
        ASSERT_NE(effect, Effects().end()) << command << " is enabled but nothing says what it does";
        ClearRequests();
        session->RunCommand(command);
        CarryOutRequests(*game);
        EXPECT_TRUE(effect->second(*game, session->view)) << command;
        ++ran;
    }
    EXPECT_GE(ran, 9);
}

TEST_F(PracticeWindow, AClaimIsAskedOverTheTableWithEveryHandShown) {
    LateHand();
    Engine& engine = game->Engine();
    engine.m_settings.m_concedeTricks = true;
    engine.m_settings.m_confirmConcede = true;
    engine.m_concedeOffersOpen = true;
    std::string caption, text;
    bool handsShown = false;
    host->afterPump = [&] {
        const ModalBox* box = host->OpenModal();
        if (!box || !caption.empty()) return;
        caption = box->caption;
        for (const std::string& line : box->lines)
            text += line;
        handsShown = game->Hands().m_viewCards;
        Shot("claim.png");
        PushKey(*host, "y");
    };
    OfferClaimOrConcession(*game, kSouth);
    host->afterPump = nullptr;
    EXPECT_EQ(caption, "Are you sure?");
    EXPECT_EQ(text.rfind("Since you are guaranteed all the remaining tricks", 0), 0u) << text;
    EXPECT_TRUE(handsShown);
    EXPECT_FALSE(game->Hands().m_viewCards) << "the hands are shown as before once answered";
    EXPECT_TRUE(engine.m_playout);
    EXPECT_EQ(session->view.GetStatbarText(), "The rest of the hand has been conceded...");
}

TEST_F(PracticeWindow, TheLastTrickWindowShowsTheTrickAndAClickClosesIt) {
    Engine& engine = game->Engine();
    engine.SetState(GameState::NewTrick);
    game->TrickRecord().ClearHand();
    std::string told;
    host->afterPump = [&] {
        if (!host->OpenModal() || !told.empty()) return;
        for (const std::string& line : host->OpenModal()->lines)
            told += line;
        PushKey(*host, "Return");
    };
    session->RunCommand("&Last trick");
    host->afterPump = nullptr;
    EXPECT_FALSE(session->view.LastTrickShown()) << "no trick has been taken yet";
    EXPECT_EQ(told, "You must complete a trick first!");

    LateHand();
    host->Paint();
    const Surface before = host->WindowPicture();
    session->RunCommand("&Last trick");
    ASSERT_TRUE(session->view.LastTrickShown());
    Shot("last-trick.png");
    const Surface& after = host->WindowPicture();
    const int cx = after.Width() / 2, cy = after.Height() / 2;
    int changed = 0;
    for (int y = cy - 40; y < cy + 40; ++y)
        for (int x = cx - 40; x < cx + 40; ++x)
            changed += before.Pixel(x, y) != after.Pixel(x, y);
    EXPECT_GT(changed, 1000) << "the window is drawn in the middle of the table";

    PushClick(*host, cx, cy + session->menu.Height());
    for (int i = 0; i < 5; ++i)
        host->PumpMessages();
    EXPECT_FALSE(session->view.LastTrickShown());
}

}  // namespace

// Cards moving over the real table window (SDL's "dummy" driver): a trick played with the
// animations on ends in the state the game expects, also when the window is resized while a
// card is in the air; with them off the winning card is marked instead; the fan of backs for
// the cut takes a click on a back.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/main_menu.h"
#include "dialogs/menu_bar.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/hand_actions.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/media/draw.h"
#include "platform/media/picture_file.h"
#include "rules/scorecard.h"
#include "view/table_motion.h"
#include "view/table_painter.h"
#include "view/table_view.h"
#include "window_test.h"

namespace {

class AnimationWindow : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        if (IsSkipped()) return;
        StartTable([](Game& g) {
            g.Engine().m_settings.m_concedeTricks = g.Engine().m_settings.m_concedePoints = false;
            g.Deck().m_cutDeck = false;
        });
        // Long enough for a played card to fly, short enough for a quick test.
        game->Engine().m_settings.m_delaySecs = 0.4f;
        game->ViewOptions().m_viewAnimation = true;
    }

    // A fresh deal ready for its first trick; answers the seat that leads.
    Seat DealFirstTrick(int64_t seed) {
        Engine& engine = game->Engine();
        engine.SetState(GameState::NewHand);
        game->Scorecard().ResetScore();
        game->Deck().ShuffleCards(seed);
        game->Hands().SortHands();
        ClearTrick(*game);
        TrickRecord& field = game->TrickRecord();
        const Seat leader = game->Hands().WhoHasCardValue(kTwoOfClubs);
        field.m_heartsBroken = false;
        field.m_queenOfSpadesPlayed = false;
        field.SetLeader(leader);
        field.m_suitLed = kNoSuit;
        field.ClearHand();
        host->Paint();
        return leader;
    }

    // South plays its first legal card whenever it is asked.
    void PlaySouthWhenAsked() {
        host->afterPump = [this] {
            Table& table = game->Table();
            if (!table.m_notSelected || game->TurnIndicator().GetPosition() != kSouth ||
                !game->Engine().IsState(GameState::NewTrick))
                return;
            for (int slot = 0; slot < 13; ++slot) {
                if (game->Hands().GetCard(kSouth, slot) == kNoCard) continue;
                if (!table.IsValidPlay(int16_t(slot), kSouth, false)) continue;
                table.m_selected = int16_t(slot);
                table.m_notSelected = false;
                return;
            }
        };
    }

    // The state a taken trick leaves, whatever moved on the way.
    void ExpectTrickTaken(Seat winner) {
        EXPECT_EQ(game->TricksTaken().GetTaken(winner), 1);
        for (Seat seat : AllSeats())
            EXPECT_EQ(game->Hands().CountCards(seat), 12) << "seat " << int(seat);
        EXPECT_FALSE(game->TrickRecord().GetView()) << "the trick is off the table";
        ASSERT_NE(host->Motion(), nullptr);
        EXPECT_FALSE(host->Motion()->AnyRunning());
        EXPECT_TRUE(host->Motion()->Shown("Play").empty()) << "nothing is left drawn over the table";
        EXPECT_EQ(session->view.m_southSlotInFlight, -1) << "South's hand shows no gap";
        EXPECT_EQ(session->view.m_markedWinner, kNoSeat);
    }

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const char* name : {"Play", "Trick", "Zoom"})
            if (host->Motion()->IsRunning(name)) names.insert(name);
        return names;
    }

    int Top() const { return session->menu.Height(); }
};

TEST_F(AnimationWindow, ATrickFliesAndEndsWhereTheGameExpects) {
    // Saving pictures is slow: slower flights leave room for more of them.
    if (!m_shots.empty()) game->Engine().m_settings.m_delaySecs = 2.0f;
    const Seat leader = DealFirstTrick(11);
    PlaySouthWhenAsked();
    std::set<std::string> seen;
    int playTicks = 0, cardShown = 0;
    std::map<std::string, int> ticksOf;
    host->onMotionTick = [&] {
        for (const std::string& name : Names()) {
            seen.insert(name);
            // A frame on the trick's way to the winner, for the record.
            if (!m_shots.empty() && name != "Play" && ++ticksOf[name] == 2)
                Shot("to-winner-" + name + ".png");
        }
        const std::vector<FlightRect> cards = host->Motion()->Shown("Play");
        if (cards.empty()) return;
        ++playTicks;
        // The card in the air is laid over the window, never drawn into the still table.
        const FlightRect& r = cards.front();
        host->Paint();
        const Surface& still = session->view.m_windowPicture;
        bool differs = false;
        for (int y = std::max(0, r.y); y < std::min(still.Height(), r.Bottom()) && !differs; ++y)
            for (int x = std::max(0, r.x); x < std::min(still.Width(), r.Right()) && !differs; ++x)
                differs = host->WindowPicture().Pixel(x, y + Top()) != still.Pixel(x, y);
        if (differs) ++cardShown;
        if (!m_shots.empty() && playTicks <= 24) {
            char name[32];
            std::snprintf(name, sizeof name, "flight-%02d.png", playTicks);
            Shot(name);
        }
    };
    const Seat winner = PlayTrick(*game, leader);
    host->onMotionTick = nullptr;
    EXPECT_EQ(seen, (std::set<std::string>{"Play", "Trick", "Zoom"}));
    EXPECT_GT(playTicks, 4) << "the cards were seen on their way";
    EXPECT_EQ(cardShown, playTicks);
    ExpectTrickTaken(winner);
}

TEST_F(AnimationWindow, AResizeInFlightStopsEveryCardAndThePlayGoesOn) {
    const Seat leader = DealFirstTrick(12);
    PlaySouthWhenAsked();
    int resizes = 0;
    bool zoomAfterResize = false;
    host->onMotionTick = [&] {
        // Once while a card flies to the trick, once while the won trick leaves.
        const bool play = host->Motion()->IsRunning("Play") && resizes == 0;
        const bool trick = host->Motion()->IsRunning("Trick") && resizes == 1;
        if (host->Motion()->IsRunning("Zoom") && resizes == 2) zoomAfterResize = true;
        if (!play && !trick) return;
        ++resizes;
        host->SetWindowSize(900 + 100 * resizes, 700);
        EXPECT_FALSE(host->Motion()->AnyRunning()) << "a resize removes every sprite";
    };
    const Seat winner = PlayTrick(*game, leader);
    host->onMotionTick = nullptr;
    EXPECT_EQ(resizes, 2);
    EXPECT_FALSE(zoomAfterResize) << "the box does not start from a place of the old size";
    ExpectTrickTaken(winner);
    EXPECT_EQ(session->view.ClientWidth(), 1100);
    // The next trick still flies.
    bool flewAgain = false;
    host->onMotionTick = [&] { flewAgain = flewAgain || host->Motion()->IsRunning("Play"); };
    PlayTrick(*game, winner);
    host->onMotionTick = nullptr;
    EXPECT_TRUE(flewAgain);
    EXPECT_FALSE(host->Motion()->AnyRunning());
}

TEST_F(AnimationWindow, WithAnimationsOffTheWinningCardIsMarked) {
    game->ViewOptions().m_viewAnimation = false;
    const Seat leader = DealFirstTrick(13);
    PlaySouthWhenAsked();
    const auto southTurn = host->afterPump;
    Seat marked = kNoSeat;
    bool frameSeen = false;
    host->afterPump = [&] {
        southTurn();
        const Seat seat = session->view.m_markedWinner;
        if (seat == kNoSeat || game->TrickRecord().GetCard(seat) == kNoCard) return;
        marked = seat;
        host->Paint();
        const FanPoint at = host->Motion()->TrickPlace(seat);
        const Colour c = host->WindowPicture().ColourAt(at.x - 3, at.y + game->Deck().m_cardY / 2 + Top());
        frameSeen = frameSeen || (ColourRed(c) > 200 && ColourGreen(c) > 160 && ColourBlue(c) < 80);
    };
    bool moved = false;
    host->onMotionTick = [&] { moved = true; };
    const Seat winner = PlayTrick(*game, leader);
    host->onMotionTick = nullptr;
    EXPECT_FALSE(moved) << "nothing moves with the animations off";
    EXPECT_EQ(marked, winner);
    EXPECT_TRUE(frameSeen) << "a frame around the winning card";
    ExpectTrickTaken(winner);
}

TEST_F(AnimationWindow, TheCutFanTakesAClickOnABack) {
    game->Deck().m_cutDeck = true;
    // South sits just before the dealer.
    game->Players().SetDealer(game->Players().NextPlayer(kSouth));
    game->Engine().SetState(GameState::NewHand);
    int most = 0, clicks = 0;
    std::vector<int> counts;
    host->afterPump = [&] {
        if (!game->Deck().m_cuttingDeck) return;
        const int shown = session->view.m_cutFanShown;
        if (shown >= 0) {
            most = std::max(most, shown);
            return;
        }
        // The whole fan is out and the prompt asks for a card.
        if (session->view.Prompt().empty() || clicks > 0) return;
        const std::vector<FanPoint> fan = CutFanOf(session->view);
        ASSERT_EQ(fan.size(), 51u);
        host->Paint();
        if (!m_shots.empty()) Shot("cut-fan.png");
        PushClick(*host, fan[20].x + 4, fan[20].y + Top() + 30);
        ++clicks;
    };
    game->Deck().ShuffleCards(21);
    host->afterPump = nullptr;
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(most, 10) << "the backs were laid out one by one";
    EXPECT_FALSE(game->Deck().m_cuttingDeck);
    EXPECT_EQ(session->view.Prompt(), "");
    for (Seat seat : AllSeats())
        EXPECT_EQ(game->Hands().CountCards(seat), 13);
}

}  // namespace

namespace {

TEST_F(AnimationWindow, APieFliesSplatsAndLeavesTheTableAsItWas) {
    DealFirstTrick(14);
    MenuItem* popup = nullptr;
    for (MenuItem& top : session->menu.menus)
        if (top.caption == "Popup menu") popup = &top;
    ASSERT_NE(popup, nullptr);
    const auto pieEnabled = [&] {
        RefreshPopupMenu(*popup, *game, -2);
        for (const MenuItem& item : popup->items)
            for (const MenuItem& inner : item.items)
                if (inner.Command() == "Pie:2") return inner.enabled;
        return false;
    };
    EXPECT_TRUE(pieEnabled());
    std::vector<std::string> order;
    host->onMotionTick = [&] {
        for (const std::string name : {"Pie", "Splat"})
            if (host->Motion()->IsRunning(name) && (order.empty() || order.back() != name))
                order.push_back(name);
    };
    session->RunCommand("Pie:2");
    host->onMotionTick = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"Pie", "Splat"}));
    EXPECT_FALSE(host->Motion()->AnyRunning());
    // The table under the window is the still table again.
    host->Paint();
    const Surface& table = session->view.m_windowPicture;
    const FanPoint face{session->view.Layout().faceX[kNorth], session->view.Layout().faceY[kNorth]};
    EXPECT_EQ(host->WindowPicture().Pixel(face.x + 20, face.y + 20 + Top()),
              table.Pixel(face.x + 20, face.y + 20));

    game->ViewOptions().m_viewAnimation = false;
    EXPECT_FALSE(pieEnabled()) << "no pie without the animations";
}

}  // namespace

namespace {

class DealWindow : public AnimationWindow {
protected:
    // The piles at each tick where they grew, and the most backs seen in the air at once.
    struct Seen {
        std::vector<std::array<int, 4>> piles;
        int landed = 0;
        size_t mostInAir = 0;
        int ticks = 0;
        bool southHidden = true;  // South's hand showed only the backs that had landed
    };

    // Deals a fresh hand with `passes` backs to each seat; `atTick` runs at each tick after the
    // checks.
    Seen Deal(int passes, const std::function<void(const Seen&)>& atTick = {}) {
        game->Table().m_showDealCards = int16_t(passes);
        game->Players().SetDealer(kWest);
        game->Engine().SetState(GameState::NewHand);
        game->Hands().ClearCards();
        host->Paint();
        Seen seen;
        host->onMotionTick = [&] {
            ++seen.ticks;
            const TableView& view = session->view;
            seen.mostInAir = std::max(seen.mostInAir, host->Motion()->Shown("Deal").size());
            if (seen.piles.empty() || seen.piles.back() != view.m_dealLanded) {
                seen.piles.push_back(view.m_dealLanded);
                seen.landed = 0;
                for (int n : view.m_dealLanded)
                    seen.landed += n;
            }
            const std::vector<CardPlace> south = session->view.Painter().HandPlaces(kSouth);
            if (int(south.size()) != view.m_dealLanded[kSouth] ||
                std::any_of(south.begin(), south.end(), [](const CardPlace& p) { return p.card != kNoCard; }))
                seen.southHidden = false;
            if (atTick) atTick(seen);
        };
        game->Engine().NewBidBlind();
        host->onMotionTick = nullptr;
        return seen;
    }

    // The piles after the first `landed` backs of a deal round the table from the dealer's left.
    static std::array<int, 4> PilesAfter(Seat dealer, int landed) {
        std::array<int, 4> piles{};
        Seat seat = dealer;
        for (int n = 0; n < landed; ++n) {
            seat = Seat((seat + 1) % 4);
            ++piles[size_t(seat)];
        }
        return piles;
    }

    // The state the engine expects after any deal: whole hands, shown as hands.
    void ExpectHandsShown() {
        EXPECT_EQ(session->view.m_dealPasses, 0);
        EXPECT_FALSE(host->Motion()->AnyRunning());
        EXPECT_TRUE(host->Motion()->Shown("Deal").empty());
        for (Seat seat : AllSeats())
            EXPECT_EQ(game->Hands().CountCards(seat), 13) << "seat " << int(seat);
        const std::vector<CardPlace> south = session->view.Painter().HandPlaces(kSouth);
        ASSERT_EQ(south.size(), 13u);
        for (const CardPlace& place : south)
            EXPECT_NE(place.card, kNoCard) << "South's cards face up";
        EXPECT_EQ(session->view.Painter().HandPlaces(kNorth).size(), 2u) << "a hidden hand again";
    }
};

TEST_F(DealWindow, BacksGoRoundFromTheDealersLeftAndTheHandsAppearAtTheEnd) {
    // The window as it is at each tick with backs in the air, kept for the record.
    std::vector<Surface> frames;
    if (!m_shots.empty()) game->Engine().m_settings.m_delaySecs = 1.0f;  // the usual pace
    const Seen seen = Deal(2, [&](const Seen&) {
        if (!m_shots.empty() && !host->Motion()->Shown("Deal").empty())
            frames.push_back(host->WindowPicture());
    });
    if (!frames.empty()) {
        // Four frames side by side, evenly through the deal.
        const int w = frames[0].Width(), h = frames[0].Height();
        Surface strip(4 * w, h);
        for (int i = 0; i < 4; ++i)
            CopyRect(strip, i * w, 0, frames[size_t(i) * (frames.size() - 1) / 3]);
        SavePng(strip, (m_shots / "deal-strip.png").string());
    }
    // West deals: North first, West last, twice round; however many land between two ticks,
    // the piles always hold a beginning of that round.
    EXPECT_EQ(seen.landed, 8);
    EXPECT_GE(seen.piles.size(), 4u) << "the piles grew in several steps";
    for (const std::array<int, 4>& piles : seen.piles) {
        int landed = 0;
        for (int n : piles)
            landed += n;
        EXPECT_EQ(piles, PilesAfter(kWest, landed));
    }
    EXPECT_GE(seen.mostInAir, 1u);
    EXPECT_GT(seen.ticks, 8) << "each back was seen on its way";
    EXPECT_TRUE(seen.southHidden) << "South's cards stay face down until the deal ends";
    ExpectHandsShown();
}

TEST_F(DealWindow, EveryCardDealtStaysQuickWithSeveralInTheAir) {
    game->Engine().m_settings.m_delaySecs = 0.5f;
    const Seen seen = Deal(13);
    EXPECT_EQ(seen.landed, 52);
    EXPECT_GT(seen.mostInAir, 1u) << "a flight outlasts the pause between backs";
    ExpectHandsShown();
}

TEST_F(DealWindow, AResizeMidDealShowsTheHandsAtOnce) {
    bool resized = false;
    int landedAtResize = 0;
    const Seen seen = Deal(2, [&](const Seen& s) {
        if (resized || s.landed < 3) return;
        resized = true;
        landedAtResize = s.landed;
        host->SetWindowSize(1100, 700);
        EXPECT_FALSE(host->Motion()->AnyRunning()) << "a resize removes every sprite";
    });
    EXPECT_TRUE(resized);
    EXPECT_LT(landedAtResize, 8);
    EXPECT_EQ(seen.landed, landedAtResize) << "no back landed after the resize";
    EXPECT_EQ(session->view.ClientWidth(), 1100);
    ExpectHandsShown();
    // The next deal still goes out.
    const Seen again = Deal(1);
    EXPECT_EQ(again.landed, 4);
    ExpectHandsShown();
}

TEST_F(DealWindow, WithAnimationsOffTheHandsJustAppear) {
    game->ViewOptions().m_viewAnimation = false;
    const Seen seen = Deal(2);
    EXPECT_EQ(seen.ticks, 0);
    ExpectHandsShown();
}

}  // namespace

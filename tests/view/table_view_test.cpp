// The table window drawn without a window: pictures at each scale, the seats where the layout
// puts them, dimmed cards, lifts, hidden and face-up hands, the caption and the status bar.
#include <gtest/gtest.h>

#include "game/deck.h"
#include "game/engine.h"
#include "game/host.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "platform/media/draw.h"
#include "rules/scorecard.h"
#include "view/table_painter.h"
#include "view_test_support.h"

namespace {

// All three channels must be above 200, which accepts a slightly grey white such as 240, 240, 240
// but not a card through which the felt shows strongly.
bool IsCardWhite(Colour c) {
    return ColourRed(c) > 200 && ColourGreen(c) > 200 && ColourBlue(c) > 200;
}

// Compares the channels with each other and not with a fixed green, so lighter and darker felt
// both pass. For 20, 100, 40 the green beats red by 80 and blue by 60; pure white fails because
// its channels are equal.
bool IsFelt(Colour c) {
    return ColourGreen(c) > ColourRed(c) + 30 && ColourGreen(c) > ColourBlue(c) + 20;
}

// Deals a full hand to each seat from a seed, so the same seed gives the same cards. Sizing comes
// last because the layout is worked out for the hands as they then stand.
void Deal(TableFixture& t, int64_t seed) {
    t.game.game.Deck().ShuffleCards(seed);
    t.game.game.Hands().SortHands();
    t.view->SizeFaces();
}

TEST(TableWindow, PicturesFollowTheGraphicsScale) {
    const struct {
        int w, h;
        int cardX, cardY, frameW, frameH, face;
        float gfx;
    } cases[] = {
        {700, 500, 71, 96, 80, 96, 64, 1.0f},
        {1024, 746, 107, 144, 120, 144, 96, 1.5f},
        {1920, 1058, 142, 192, 160, 192, 128, 2.0f},
    };
    for (const auto& c : cases) {
        TableFixture t(c.w, c.h);
        // Exact comparison of floats works here because 1, 1.5 and 2 have exact binary forms.
        EXPECT_EQ(t.view->GfxScale(), c.gfx) << c.w;
        EXPECT_EQ(t.game.game.Deck().m_cardX, c.cardX) << c.w;
        EXPECT_EQ(t.game.game.Deck().m_cardY, c.cardY) << c.w;
        EXPECT_EQ(t.view->m_framePicture.Width(), c.frameW) << c.w;
        EXPECT_EQ(t.view->m_framePicture.Height(), c.frameH) << c.w;
        for (Seat seat : AllSeats())
            EXPECT_EQ(t.view->m_faces[size_t(seat)].Width(), c.face) << c.w << " seat " << seat;
        // Without a status bar the table's picture fills the whole client area.
        EXPECT_EQ(t.view->m_windowPicture.Width(), c.w);
        EXPECT_EQ(t.view->m_windowPicture.Height(), c.h);
        EXPECT_EQ(t.view->Layout().faceWidth, c.frameW);
    }
}

TEST(TableWindow, ADealtTableShowsEverySeatWhereTheLayoutSays) {
    TableFixture t;
    Deal(t, 11);
    t.view->RedrawTable();
    // RedrawTable only asks for a drawing; PaintIfNeeded carries it out and says whether it did.
    // The second call must find the request used up.
    ASSERT_TRUE(t.view->PaintIfNeeded());
    EXPECT_FALSE(t.view->PaintIfNeeded()) << "nothing changed, nothing is drawn";

    const Surface& view = t.view->m_windowPicture;
    const SeatLayout& layout = t.view->Layout();
    const Deck& deck = t.game.game.Deck();
    const std::vector<CardPlace> south = t.view->Painter().HandPlaces(kSouth);
    ASSERT_EQ(south.size(), 13u);
    for (const CardPlace& card : south) {
        // The probe lies 4 pixels in from the card's left edge, in the strip that the next card of
        // the fan leaves uncovered, and halfway down. The second probe, 4 pixels above the card,
        // must already be felt.
        EXPECT_TRUE(IsCardWhite(view.ColourAt(card.x + 4, card.y + deck.m_cardY / 2))) << CardName(card.card);
        EXPECT_TRUE(IsFelt(view.ColourAt(card.x + 4, card.y - 4))) << CardName(card.card);
    }
    EXPECT_EQ(south.front().x, layout.cardsLeft[kSouth]);
    // The last card is covered by no other, so its full width counts, and 3 pixels beyond it the
    // table must be bare.
    EXPECT_TRUE(IsFelt(view.ColourAt(south.back().x + deck.m_cardX + 3, south.back().y + 20)))
        << "nothing after the thirteenth card";

    // Each frame's border shows the frame picture itself, but for the seat on turn, whose
    // frame is ringed.
    const Surface& frame = t.view->m_framePicture;
    const Seat onTurn = t.game.game.TurnIndicator().GetPosition();
    for (Seat seat : AllSeats()) {
        const int x = layout.faceX[size_t(seat)], y = layout.faceY[size_t(seat)];
        // Two points on each border are read, the middle of the top edge and the middle of the
        // left edge. For a frame of 120x144 these are 60, 3 and 3, 72.
        for (auto [dx, dy] : {std::pair{frame.Width() / 2, 3}, std::pair{3, frame.Height() / 2}}) {
            // The seat on turn shows the ring's yellow in place of the picture's own border
            // colour. The small tolerance below allows for rounding when the picture is drawn onto
            // the table.
            const Colour want = seat == onTurn ? Rgb(255, 236, 64) : frame.ColourAt(dx, dy);
            const Colour got = view.ColourAt(x + dx, y + dy);
            EXPECT_NEAR(ColourRed(got), ColourRed(want), 2) << "seat " << seat;
            EXPECT_NEAR(ColourGreen(got), ColourGreen(want), 2) << "seat " << seat;
        }
    }
}

TEST(TableWindow, TheFrameOfTheSeatOnTurnIsRingedSouthsToo) {
    TableFixture t;
    Deal(t, 11);
    const SeatLayout& layout = t.view->Layout();
    const Surface& view = t.view->m_windowPicture;
    const Colour ring = Rgb(255, 236, 64);
    // The ring belongs to the play, so the state is set before the turn goes round the table.
    t.game.game.Engine().SetState(GameState::NewTrick);
    for (Seat onTurn : AllSeats()) {
        t.game.game.TurnIndicator().SetPosition(onTurn);
        t.view->RedrawTable();
        ASSERT_TRUE(t.view->PaintIfNeeded());
        for (Seat seat : AllSeats()) {
            const Colour edge =
                view.ColourAt(layout.faceX[size_t(seat)] + 1, layout.faceY[size_t(seat)] + 20);
            // Comparing two truth values checks both directions at once: the seat on turn must
            // have the ring, and the other three must not.
            EXPECT_EQ(edge == ring, seat == onTurn) << "seat " << seat << " with " << onTurn << " on turn";
        }
    }
    // The turn indicator still names the last seat of the loop, so it is the change of state alone
    // that has to take the ring away.
    t.game.game.Engine().SetState(GameState::NewHand);
    t.view->RedrawTable();
    ASSERT_TRUE(t.view->PaintIfNeeded());
    for (Seat seat : AllSeats())
        EXPECT_NE(view.ColourAt(layout.faceX[size_t(seat)] + 1, layout.faceY[size_t(seat)] + 20), ring)
            << "no ring while the cards are dealt";
}

TEST(TableWindow, InvalidCardsAreDimmedUnlessSouthLeads) {
    TableFixture t;
    // South holds two clubs, so once West has led the 4C only those two may be played, and the
    // diamond, the heart and the spade are to be dimmed.
    t.game.SetHand(kSouth, "2C,5C,KD,3H,AS");
    t.game.game.Engine().SetState(GameState::NewTrick);
    t.game.SetTrick(kWest, "4C");
    t.view->SizeFaces();
    std::string dimmed;
    for (const CardPlace& card : t.view->Painter().HandPlaces(kSouth))
        if (card.opacity < 255) dimmed += CardName(card.card) + " ";
    // The names come in the order of the hand, each followed by a space, hence the space at the
    // end.
    EXPECT_EQ(dimmed, "KD 3H AS ");

    t.view->RedrawTable();
    t.view->PaintIfNeeded();
    const std::vector<CardPlace> places = t.view->Painter().HandPlaces(kSouth);
    // All five cards stand at the same height here, so one y serves for both probes: place 1 is
    // the 5C, which is playable, and place 2 is the KD, which is not.
    const int y = places[0].y + t.game.game.Deck().m_cardY / 2;
    const Colour bright = t.view->m_windowPicture.ColourAt(places[1].x + 4, y);
    const Colour faded = t.view->m_windowPicture.ColourAt(places[2].x + 4, y);
    EXPECT_TRUE(IsCardWhite(bright));
    EXPECT_LT(ColourRed(faded), ColourRed(bright) - 40) << "the faded card shows the felt through it";

    // With South to lead there is no suit to follow, so no card is dimmed. The places are worked
    // out afresh on each call, so nothing has to be painted or sized in between.
    t.game.SetTrick(kSouth, "");
    for (const CardPlace& card : t.view->Painter().HandPlaces(kSouth))
        EXPECT_EQ(card.opacity, 255) << CardName(card.card);

    // Puts West's lead back, so that the option is the only difference from the first check, where
    // three cards were dimmed.
    t.game.SetTrick(kWest, "4C");
    t.game.game.ViewOptions().m_dimInvalid = false;
    for (const CardPlace& card : t.view->Painter().HandPlaces(kSouth))
        EXPECT_EQ(card.opacity, 255) << CardName(card.card);
}

TEST(TableWindow, PassSelectionAndHighlightLiftCardsByTheCardScale) {
    // The lift is 16 pixels at scale 1 and 24 at 1.5.
    for (const auto& [width, lift] : {std::pair{700, 16}, std::pair{1024, 24}}) {
        TableFixture t(width, 600);
        t.game.SetHand(kSouth, "2C,5C,KD,3H,AS");
        Hands& hand = t.game.game.Hands();
        hand.SetPassSelectionString("5C");
        // The highlight is kept as a slot number and not as a card, so the KD is first looked up
        // in South's hand.
        hand.m_highLight = t.game.SlotOf(kSouth, "KD");
        t.view->SizeFaces();
        const int top = t.view->Layout().cardsTop[kSouth];
        for (const CardPlace& card : t.view->Painter().HandPlaces(kSouth)) {
            const std::string name = CardName(card.card);
            // A card chosen for passing rises by the full lift and a highlighted one by a quarter
            // of it: 16 and 4 pixels at width 700, 24 and 6 at 1024. The y axis points down, so
            // top minus y is the height gained.
            const int expected = name == "5C" ? lift : name == "KD" ? lift / 4 : 0;
            EXPECT_EQ(top - card.y, expected) << width << " " << name;
        }
    }
}

TEST(TableWindow, HiddenHandsShowOneOrTwoBacks) {
    TableFixture t;
    t.game.SetHand(kWest, "2C");
    t.game.SetHand(kNorth, "2D,3D");
    t.game.SetHand(kEast, "4D,5D,6D");
    t.view->SizeFaces();
    const SeatLayout& layout = t.view->Layout();
    // The second back is shifted by a quarter of a back's width, measured on the scaled picture.
    const int quarter = t.view->m_deckBack.Width() / 4;
    const std::vector<CardPlace> west = t.view->Painter().HandPlaces(kWest);
    ASSERT_EQ(west.size(), 1u);
    EXPECT_EQ(west[0].x, layout.cardsLeft[kWest]);
    const std::vector<CardPlace> north = t.view->Painter().HandPlaces(kNorth);
    ASSERT_EQ(north.size(), 2u);
    EXPECT_EQ(north[0].x, layout.cardsLeft[kNorth] + quarter) << "the right one first, under the left";
    EXPECT_EQ(north[1].x, layout.cardsLeft[kNorth]);
    const std::vector<CardPlace> east = t.view->Painter().HandPlaces(kEast);
    // Three cards still give two backs, so the picture does not tell how many cards are left
    // beyond one.
    ASSERT_EQ(east.size(), 2u);
    EXPECT_EQ(east[1].x, layout.cardsLeft[kEast] + quarter);
    // The places of a hidden hand carry no card, only the position of a back.
    for (const CardPlace& back : east)
        EXPECT_EQ(back.card, kNoCard);
}

TEST(TableWindow, FaceUpSideHandsGoInSuitRowsOfAtMostEight) {
    TableFixture t;
    // One club and nine hearts: the club tests a row of one card, and the hearts are one more than
    // a row may hold.
    t.game.SetHand(kEast, "2C,2H,3H,4H,5H,6H,7H,8H,9H,TH");
    t.game.game.Hands().m_viewCards = true;
    t.view->SizeFaces();
    const std::vector<CardPlace> east = t.view->Painter().HandPlaces(kEast);
    ASSERT_EQ(east.size(), 10u);
    const int cX = t.game.game.Deck().m_cardX;
    // The right margin is 12 pixels. At the fixture's width of 1024 and a card width of 107, a
    // card that ends a row starts at 1024 - 12 - 107 = 905.
    const int right = t.view->m_windowPicture.Width() - 12 - cX;
    EXPECT_EQ(east[0].x, right) << "a single club, right-aligned";
    // Index 0 is the club, 1 to 8 are the first row of hearts, and 9 is the heart that no longer
    // fits.
    for (size_t i = 1; i <= 8; ++i) {
        EXPECT_EQ(east[i].y, east[1].y) << "eight hearts in one row";
        EXPECT_GT(east[i].y, east[0].y);
    }
    EXPECT_LT(east[1].x, east[8].x) << "the row ends at the right edge";
    EXPECT_EQ(east[8].x, right);
    EXPECT_GT(east[9].y, east[8].y) << "the ninth heart starts a row of its own";
    EXPECT_EQ(east[9].x, right);

    EXPECT_EQ(TablePainter::TakenLabelText("Amber", 0), "Amber (took 0 points)");
    EXPECT_EQ(TablePainter::TakenLabelText("Amber", 1), "Amber (took 1 point)");
    EXPECT_EQ(TablePainter::TakenLabelText("Amber", 2), "Amber (took 2 points)");
}

TEST(TableWindow, TheDealerTabSaysDealingOnlyWhileShuffling) {
    TableFixture t;
    Game& game = t.game.game;
    game.Players().SetDealer(kEast);
    const TablePainter& painter = t.view->Painter();
    // The fixture leaves the game in the passing state, where the dealer is marked with a bare
    // "D".
    EXPECT_EQ(painter.DealerTabText(kEast), "D");
    EXPECT_EQ(painter.DealerTabText(kWest), "");
    game.Engine().SetState(GameState::NewHand);
    // "Dealing" is checked with both conditions met, the new hand state and the shuffling flag.
    game.Deck().m_shuffling = true;
    EXPECT_EQ(painter.DealerTabText(kEast), "Dealing");
    // The shuffling flag is still set here, so this also shows that the state of the play
    // outweighs it.
    game.Engine().SetState(GameState::NewTrick);
    EXPECT_EQ(painter.DealerTabText(kEast), "") << "no tab during the play";
}

TEST(TableWindow, CaptionNamesTheLevelAndTheRules) {
    TableFixture t;
    Game& game = t.game.game;
    game.Table().m_difficultyLevel = 2;
    const std::string preset = game.Options().GetCurPresetName();
    // An unnamed set of rules leaves two spaces before "Custom", because this text brings its own
    // space after the one that follows "playing".
    const std::string rules = preset.empty() ? " Custom]" : preset + "]";
    EXPECT_TRUE(t.view->CalcCaptionText().ends_with(" [Apprentice playing " + rules)) << t.view->Caption();

    game.Options().SetOpt("G", "77");
    ASSERT_EQ(game.Options().GetCurPresetName(), "") << "an odd game score matches no preset";
    EXPECT_TRUE(t.view->CalcCaptionText().ends_with(" [Apprentice playing  Custom]")) << t.view->Caption();

    game.Table().m_difficultyLevel = 9;
    EXPECT_NE(t.view->CalcCaptionText().find("[Grandmaster playing"), std::string::npos);
    // The tutorial replaces both the level and the rules between the brackets.
    game.Engine().m_tutorialStep = 1;
    EXPECT_TRUE(t.view->CalcCaptionText().ends_with(" [Tutorial]"));
    game.Engine().m_shuttingDown = true;
    // Searching backwards from position 0 can match only at the start, so this asks whether the
    // caption begins with the text.
    EXPECT_EQ(t.view->CalcCaptionText().rfind("Shutting down Hearts [", 0), 0u);
}

TEST(TableWindow, StatusBarTakesRoomAndKeepsAContrastTextUntilItsTimeIsUp) {
    TableFixture t;
    Game& game = t.game.game;
    game.Table().m_viewStatusbar = true;
    // The last two arguments are the whole window, 22 pixels higher than the client area.
    t.view->SetClientSize(1024, 746, 1024, 768);
    const ViewArea& area = t.view->Area();
    // The table gives up the height of the pane and one more pixel row.
    EXPECT_EQ(t.view->m_windowPicture.Height(), 746 - area.paneHeight - 1);
    EXPECT_GT(area.paneHeight, 10);

    t.view->SetStatbarText("You must lead your 2 of Clubs on the first round...", true);
    t.view->SetStatbarText("Waiting for the other players to play...", false);
    EXPECT_EQ(t.view->GetStatbarText(), "You must lead your 2 of Clubs on the first round...")
        << "a plain text does not replace the highlighted one";
    // The timers are run with a time 10 seconds ahead, so the highlighted text expires without any
    // waiting.
    t.view->RunTimers(game.GetHost().TickCount() + 10000);
    t.view->SetStatbarText("Waiting for the other players to play...", false);
    EXPECT_EQ(t.view->GetStatbarText(), "Waiting for the other players to play...");

    Surface window(1024, 768);
    t.view->RedrawTable();
    t.view->PaintIfNeeded();
    t.view->DrawClientArea(window, 22);
    // The client area is drawn 22 pixels down in the window, so the pane's own y has to be moved
    // by the same amount.
    EXPECT_EQ(window.ColourAt(area.leftPaneWidth - 5, 22 + area.paneY + area.paneHeight / 2),
              Rgb(240, 240, 240))
        << "the left pane in the button-face colour";

    game.Table().m_viewStatusbar = false;
    t.view->SetClientSize(1024, 746, 1024, 768);
    EXPECT_EQ(t.view->m_windowPicture.Height(), 746);
    t.view->SetClientSize(600, 380, 600, 402);
    const std::optional<WindowSize> wanted = t.view->TakeRequestedWindowSize();
    // The value is read below, so the test has to stop here if no size was asked for.
    ASSERT_TRUE(wanted.has_value()) << "too small without a status bar";
    EXPECT_EQ(wanted->width, kOpeningWindowWidth);
    EXPECT_EQ(wanted->height, kOpeningWindowHeight);
}

TEST(TableWindow, TheStatusTextStaysAfterAResize) {
    TableFixture t;
    t.game.game.Table().m_viewStatusbar = true;
    t.view->SetClientSize(1024, 746, 1024, 768);
    t.view->SetStatbarText("Select the card you wish to play on this trick...", false);
    t.view->SetClientSize(900, 700, 900, 722);
    const Surface& pane = t.view->m_helpPictures[0];
    int inked = 0;
    // Counts dark pixels in the first 200 columns only. The text itself is not read; any ink shows
    // that the new pane did not stay blank.
    for (int x = 0; x < std::min(pane.Width(), 200); ++x)
        for (int y = 0; y < pane.Height(); ++y)
            if (ColourRed(pane.ColourAt(x, y)) < 100 && ColourGreen(pane.ColourAt(x, y)) < 100) ++inked;
    EXPECT_GT(inked, 0) << "the text is written into the resized pane";
}

TEST(TableWindow, PromptsGoToTheStatusBarWhenTheTablePromptIsOff) {
    TableFixture t;
    t.game.game.Table().m_viewPrompt = false;
    t.view->SetStatusPrompt("Click Here or press Enter to confirm pass to Amber...");
    // The opening words change with the place: "Click Here" makes sense on the table's prompt,
    // while the status bar has to say where to click.
    EXPECT_EQ(t.view->GetStatbarText(), "click on the table or press Enter to confirm pass to Amber...");
}

TEST(TableWindow, ASmileLastsUntilTheTimerFires) {
    TableFixture t;
    // The clock is read before the smile starts, and the exact limit below relies on the host's
    // clock standing still in between. At 2999 the smile is still there, at 3000 it is gone.
    const int64_t now = t.game.game.GetHost().TickCount();
    t.view->Smile(kWest);
    EXPECT_TRUE(t.view->IsSmiling(kWest));
    t.view->RunTimers(now + 2999);
    EXPECT_TRUE(t.view->IsSmiling(kWest));
    t.view->RunTimers(now + 3000);
    EXPECT_FALSE(t.view->IsSmiling(kWest));
}

}  // namespace

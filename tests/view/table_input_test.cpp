// South's hand under the pointer and the keys: hit-testing the fan at every window size and
// graphics scale, raised cards, play-ahead, the engine refusing a card the rules forbid, the
// arrow keys and the typed codes.
#include <gtest/gtest.h>

#include "game/deck.h"
#include "game/engine.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "rules/scorecard.h"
#include "view/scorepad_painter.h"
#include "view/table_input.h"
#include "view/table_painter.h"
#include "view_test_support.h"

namespace {

void Deal(TableFixture& t, int64_t seed) {
    t.game.game.Deck().ShuffleCards(seed);
    t.game.game.Hands().SortHands();
    t.view->SizeFaces();
}

struct SizeCase {
    int w, h;
    bool scale;
    float gfx;
};
const SizeCase kSizes[] = {
    {624, 430, true, 1.0f},   {700, 500, true, 1.0f},   {1024, 746, true, 1.5f},
    {1024, 746, false, 1.0f}, {1920, 1058, true, 2.0f}, {1500, 900, true, 2.0f},
};

TEST(HandHitTest, EveryCardOfTheFanAtEverySizeAndScale) {
    for (const SizeCase& c : kSizes) {
        TableFixture t(c.w, c.h);
        Game& game = t.game.game;
        if (!c.scale) {
            game.ViewOptions().m_scaleGraphics = false;
            t.view->SetClientSize(c.w, c.h, c.w, c.h + 22);
            t.view->LoadImageSet(false);
        }
        Deal(t, 7);
        ASSERT_EQ(t.view->GfxScale(), c.gfx) << c.w;
        game.TurnIndicator().SetPosition(kSouth);
        TableInput input(*t.view);
        const std::vector<CardPlace> places = t.view->Painter().HandPlaces(kSouth);
        ASSERT_EQ(places.size(), 13u);
        const int cX = game.Deck().m_cardX, cY = game.Deck().m_cardY;
        const std::string where =
            std::to_string(c.w) + "x" + std::to_string(c.h) + " scale " + std::to_string(c.gfx);
        // Each card on the strip it shows (and the last one over its whole face).
        for (size_t i = 0; i < places.size(); ++i) {
            const int right = i + 1 < places.size() ? places[i + 1].x - 1 : places[i].x + cX - 1;
            for (int x : {places[i].x + 1, (places[i].x + right) / 2, right - 1}) {
                game.Table().m_selected = kNone;
                game.Table().m_notSelected = true;
                EXPECT_TRUE(input.HandClick(x, places[i].y + cY / 2)) << where << " card " << i;
                EXPECT_EQ(game.Table().m_selected, places[i].slot) << where << " card " << i << " x " << x;
                EXPECT_FALSE(game.Table().m_notSelected) << where;
            }
        }
        const int L = places.front().x, T = places.front().y;
        // One pixel left of the hand, below it, right of the last card: nothing.
        for (auto [x, y] : {std::pair{L - 1, T + cY / 2}, std::pair{places.back().x + cX + 1, T + cY / 2},
                            std::pair{L + 5, T - cY / 5 - 1}, std::pair{L + 5, T + cY + 1}}) {
            game.Table().m_selected = 3;
            EXPECT_FALSE(input.HandClick(x, y)) << where << " at " << x << "," << y;
            EXPECT_EQ(game.Table().m_selected, kNone) << where;
        }
        // A fifth of a card above the fan still belongs to the hand, but chooses no card
        // unless one is raised there.
        game.Table().m_selected = kNone;
        EXPECT_TRUE(input.HandClick(places[4].x + 2, T - cY / 5)) << where;
        EXPECT_EQ(game.Table().m_selected, kNone) << where;
        game.Hands().SetPassSelections(0, places[4].slot);
        game.Hands().SetPassSelections(1, places[9].slot);
        EXPECT_TRUE(input.HandClick(places[9].x + 2, T - 3)) << where;
        EXPECT_EQ(game.Table().m_selected, places[9].slot) << where;
        // The slot a pointer position shows is the slot a click there chooses.
        EXPECT_EQ(input.SlotAt(places[6].x + 1, T + 5), places[6].slot) << where;
        EXPECT_EQ(input.SlotAt(L - 1, T + 5), kNone) << where;
    }
}

// West led a club; South holds clubs and hearts.
struct PlayAheadTable {
    PlayAheadTable() {
        Game& game = t.game.game;
        t.game.SetHand(kSouth, "3C,8C,KC,2H,5H,9H,4S");
        t.game.SetHand(kWest, "5C,2D,3D,4D,5D,6D,7D");
        t.game.SetHand(kNorth, "6C,8D,9D,TD,JD,QD,KD");
        t.game.SetHand(kEast, "7C,AD,2S,3S,5S,6S,7S");
        t.game.RecordTrick(kWest, "2C,AC,4C,QC");
        game.TrickRecord().SetLeader(kWest);
        game.Engine().SetState(GameState::NewTrick);
        t.view->SizeFaces();
    }
    int16_t Slot(const char* card) { return t.game.SlotOf(kSouth, card); }
    // A click on the middle of the card's strip.
    void Click(TableInput& input, const char* card) {
        for (const CardPlace& p : t.view->Painter().HandPlaces(kSouth))
            if (p.slot == Slot(card)) input.MouseDown(kLeftButton, 0, p.x + 3, p.y + 20);
    }
    TableFixture t;
};

TEST(PlayAhead, AValidCardWaitsRaisedUntilSouthsTurnThenIsPlayed) {
    PlayAheadTable p;
    Game& game = p.t.game.game;
    TableInput input(*p.t.view);
    game.TurnIndicator().SetPosition(kNorth);
    game.TrickRecord().AddCard(kWest, ParseCardName("5C"));
    p.Click(input, "5H");  // not a club: no play ahead
    EXPECT_EQ(game.Hands().GetCardPopup(), kNone);
    p.Click(input, "8C");
    EXPECT_EQ(game.Hands().GetCardPopup(), p.Slot("8C"));
    EXPECT_EQ(game.Table().m_selected, p.Slot("8C"));

    // North and East play, then South's turn takes the waiting card without asking.
    game.TrickRecord().AddCard(kNorth, ParseCardName("6C"));
    game.TrickRecord().AddCard(kEast, ParseCardName("7C"));
    game.Engine().PlayCard(kSouth);
    EXPECT_EQ(game.TrickRecord().GetCard(kSouth), ParseCardName("8C"));
    EXPECT_FALSE(game.Hands().HasCardValue(kSouth, ParseCardName("8C")));
    EXPECT_EQ(game.Hands().GetCardPopup(), kNone);
}

TEST(PlayAhead, WithTheSwitchOffAnEarlyClickIsWithdrawnAndEnterPlaysTheRaisedCard) {
    PlayAheadTable p;
    Game& game = p.t.game.game;
    TableInput input(*p.t.view);
    game.TurnIndicator().SetPosition(kEast);
    game.TrickRecord().AddCard(kWest, ParseCardName("5C"));
    game.Engine().m_settings.m_playAhead = false;
    p.Click(input, "KC");
    EXPECT_EQ(game.Table().m_selected, kNone);
    EXPECT_TRUE(game.Table().m_notSelected);
    EXPECT_EQ(game.Hands().GetCardPopup(), kNone);

    // On: the raised card is chosen again by Enter; Down lowers it instead.
    game.Engine().m_settings.m_playAhead = true;
    p.Click(input, "KC");
    input.KeyDown(TableKey::kDown, 0);
    input.KeyUp(TableKey::kDown, 0);
    EXPECT_EQ(game.Hands().GetCardPopup(), kNone);
    EXPECT_EQ(game.Table().m_selected, kNone);
    p.Click(input, "3C");
    input.KeyDown(TableKey::kEnter, 0);
    input.KeyUp(TableKey::kEnter, 0);
    EXPECT_EQ(game.Table().m_selected, p.Slot("3C"));
}

TEST(IllegalCard, IsRefusedWithTheReasonAndTheBadPlaySoundUntilALegalOneComes) {
    PlayAheadTable p;
    Game& game = p.t.game.game;
    HeadlessHost& host = p.t.game.host;
    TableInput input(*p.t.view);
    game.TrickRecord().AddCard(kWest, ParseCardName("5C"));
    game.TrickRecord().AddCard(kNorth, ParseCardName("6C"));
    game.TrickRecord().AddCard(kEast, ParseCardName("7C"));
    int pumps = 0;
    host.onPump = [&] {
        if (!game.Table().m_notSelected) return;
        ++pumps;
        if (pumps == 1) p.Click(input, "9H");  // must follow clubs
        if (pumps == 20) p.Click(input, "3C");
    };
    game.Engine().PlayCard(kSouth);
    EXPECT_EQ(game.TrickRecord().GetCard(kSouth), ParseCardName("3C"));
    ASSERT_FALSE(host.sounds.empty());
    EXPECT_NE(std::find(host.sounds.begin(), host.sounds.end(), SoundSlot::BadPlay), host.sounds.end());
    EXPECT_NE(std::find(host.statusTexts.begin(), host.statusTexts.end(),
                        "Sorry, you must follow suit when possible."),
              host.statusTexts.end());
    // Also where the player is looking: the status bar is hidden by default.
    EXPECT_NE(
        std::find(host.prompts.begin(), host.prompts.end(), "Sorry, you must follow suit when possible."),
        host.prompts.end());
    EXPECT_TRUE(game.Hands().HasCardValue(kSouth, ParseCardName("9H")));
}

TEST(CardKeys, ArrowsWrapSkipEmptyAndDimmedSlotsAndEnterChooses) {
    PlayAheadTable p;
    Game& game = p.t.game.game;
    TableInput input(*p.t.view);
    game.TurnIndicator().SetPosition(kSouth);
    game.TrickRecord().AddCard(kWest, ParseCardName("5C"));
    game.Hands().SetCard(kSouth, p.Slot("8C"), kNoCard);
    auto key = [&](int k) {
        input.KeyDown(k, 0);
        input.KeyUp(k, 0);
    };
    // Only the clubs are valid: 3C and KC (8C's slot is empty now).
    key(TableKey::kRight);
    EXPECT_EQ(game.Hands().m_highLight, p.Slot("3C"));
    key(TableKey::kRight);
    EXPECT_EQ(game.Hands().m_highLight, p.Slot("KC"));
    key(TableKey::kRight);
    EXPECT_EQ(game.Hands().m_highLight, p.Slot("3C"));
    key(TableKey::kLeft);
    EXPECT_EQ(game.Hands().m_highLight, p.Slot("KC"));
    key(TableKey::kEnter);
    EXPECT_EQ(game.Table().m_selected, p.Slot("KC"));
    EXPECT_FALSE(game.Table().m_notSelected);

    // Without dimming the first key of a turn still lands on a card that may be played.
    game.ViewOptions().m_dimInvalid = false;
    game.Hands().m_highLight = kNone;
    key(TableKey::kLeft);
    EXPECT_EQ(game.Hands().m_highLight, p.Slot("KC"));

    // Later keys count every card; left of slot 0 wraps to the highest card.
    game.ViewOptions().m_dimInvalid = false;
    game.Hands().m_highLight = 0;
    key(TableKey::kLeft);
    int highest = kNone;
    for (int slot = 0; slot < kSlots; ++slot)
        if (game.Hands().CardExists(kSouth, slot)) highest = slot;
    EXPECT_EQ(game.Hands().m_highLight, highest);
}

TEST(Passing, KeysChooseCardsAndAPressOnTheTableConfirmsOrLowers) {
    TableFixture t;
    Game& game = t.game.game;
    Deal(t, 11);
    game.TurnIndicator().SetPosition(kSouth);
    TableInput input(*t.view);
    // Down toggles the highlighted card; Up chooses while the prompt asks to select.
    t.view->SetPrompt("Select 3 cards to pass to Amber...");
    game.Hands().m_highLight = 2;
    input.KeyDown(TableKey::kDown, 0);
    input.KeyUp(TableKey::kDown, 0);
    EXPECT_EQ(game.Table().m_selected, 2);
    game.Table().m_notSelected = true;
    input.KeyDown(TableKey::kUp, 0);
    input.KeyUp(TableKey::kUp, 0);
    EXPECT_EQ(game.Table().m_selected, 2);

    // Three raised and the prompt asking for Enter: a press on the bare table confirms.
    game.Hands().SetPassSelectionString(CardName(game.Hands().GetCard(kSouth, 0)) + "," +
                                        CardName(game.Hands().GetCard(kSouth, 1)) + "," +
                                        CardName(game.Hands().GetCard(kSouth, 2)));
    t.view->SetPrompt("Click here or press Enter to confirm pass to Amber...");
    game.Table().m_selected = kNone;
    game.Table().m_notSelected = true;
    const SeatLayout& layout = t.view->Layout();
    const int midX = t.view->m_windowPicture.Width() / 2, midY = layout.cardsTop[kSouth] - 40;
    input.MouseDown(kLeftButton, 0, midX, midY);
    EXPECT_FALSE(game.Table().m_notSelected);
    EXPECT_EQ(game.Table().m_selected, kNone);
    EXPECT_EQ(game.Hands().GetPassSelectCount(), 3);

    // Fewer raised: the same press lowers them all.
    game.Hands().SetPassSelections(2, kNone);
    t.view->SetPrompt("Select 1 card to pass to Amber...");
    game.Table().m_notSelected = true;
    input.MouseDown(kLeftButton, 0, midX, midY);
    EXPECT_EQ(game.Hands().GetPassSelectCount(), 0);
}

TEST(CheatCodes, AStrayLetterIsDroppedAndTheCodeStillActs) {
    TableFixture t;
    Game& game = t.game.game;
    Deal(t, 3);
    TableInput input(*t.view);
    const std::string west = game.Players().GetName(kWest), north = game.Players().GetName(kNorth);
    for (char c : std::string("xqllkow"))
        input.KeyDown(c - 'a' + 'A', 0);
    EXPECT_EQ(game.Players().GetName(kWest), north);
    EXPECT_EQ(game.Players().GetName(kNorth), west);

    // The score code clears the buffer; a code is not read during a tutorial.
    for (char c : std::string("nutkoixnifj"))
        input.KeyDown(c - 'a' + 'A', 0);
    CarryOutRequests(game);  // as the game does where it waits
    EXPECT_EQ(game.Scorecard().GetScore(kSouth), 0);
    EXPECT_EQ(game.Scorecard().GetScore(kEast), game.Scorecard().m_gameEndScore - 1);
    EXPECT_TRUE(input.m_typed.empty());
    game.Engine().m_tutorialStep = 3;
    game.Scorecard().SetScore(kEast, 5);
    for (char c : std::string("nutkoixnifj"))
        input.KeyDown(c - 'a' + 'A', 0);
    CarryOutRequests(game);
    EXPECT_EQ(game.Scorecard().GetScore(kEast), 5);
}

TEST(CheatCodes, ATypedNumberTheFieldCannotHoldIsRefusedNotWrappedRound) {
    const struct {
        const char* typed;
        int score;  // South's score afterwards; it starts at 5
    } scores[] = {
        {"12", 12},   {"  7 points", 7}, {"-3", -3},         {"32767", 32767},
        {"65536", 5}, {"-40000", 5},     {"99999999999", 5},
    };
    for (const auto& c : scores) {
        TableFixture t;
        Game& game = t.game.game;
        Deal(t, 3);
        TableInput input(*t.view);
        game.Scorecard().SetScore(kSouth, 5);
        t.game.host.textAnswers = {std::string(c.typed)};
        for (char ch : std::string("mldqzanviaiotfi"))
            input.KeyDown(ch - 'a' + 'A', 0);
        CarryOutRequests(game);
        EXPECT_EQ(game.Scorecard().GetScore(kSouth), c.score) << c.typed;
    }

    const struct {
        const char* typed;
        Seat winner;
    } winners[] = {{"2", kNorth}, {"4", kNoSeat}, {"4294967296", kNoSeat}, {"-4294967295", kNoSeat}};
    for (const auto& c : winners) {
        TableFixture t;
        Game& game = t.game.game;
        Deal(t, 3);
        TableInput input(*t.view);
        t.game.host.textAnswers = {std::string(c.typed)};
        for (char ch : std::string("yklftltcvcri"))
            input.KeyDown(ch - 'a' + 'A', 0);
        CarryOutRequests(game);
        EXPECT_EQ(game.Engine().m_forceWinner, c.winner) << c.typed;
    }
}

TEST(HintBar, ButtonsRunTheirCommandsAndTheScorepadOpensItsMenuForTheSeatAtThePointer) {
    TableFixture t;
    Game& game = t.game.game;
    game.Engine().SetState(GameState::NewTrick);
    Deal(t, 5);
    t.view->PaintForm();
    TableInput input(*t.view);
    std::vector<std::string> commands;
    std::vector<std::pair<std::string, int>> popups;
    input.runCommand = [&](const std::string& c) { commands.push_back(c); };
    input.openPopup = [&](const std::string& m, int, int) { popups.push_back({m, input.PopupSeat()}); };
    const ScorepadPainter& pad = t.view->Scorepad();
    for (const PadRect* r : {&pad.HintButton(), &pad.UndoButton(), &pad.MenuButton()})
        input.MouseDown(kLeftButton, 0, r->x + r->w / 2, r->y + r->h / 2);
    EXPECT_EQ(commands, (std::vector<std::string>{"Hint", "Undo", "Game Menu"}));
    input.MouseDown(kLeftButton, 0, pad.GetLeft() + 20, pad.GetTopPos(kNorth) + 3);
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0], (std::pair<std::string, int>{"Scorepad menu", kNorth}));
    // A right release on the hand opens South's menu, elsewhere the table's.
    const CardPlace first = t.view->Painter().HandPlaces(kSouth).front();
    input.MouseUp(kRightButton, 0, first.x + 3, first.y + 10);
    input.MouseUp(kRightButton, 0, t.view->m_windowPicture.Width() / 2, t.view->m_windowPicture.Height() / 2);
    ASSERT_EQ(popups.size(), 3u);
    EXPECT_EQ(popups[1].first, "South popup menu");
    EXPECT_EQ(popups[2].first, "Popup menu");
}

}  // namespace

TEST(Passing, DraggingACardInManualOrderKeepsTheSameCardsRaised) {
    TableFixture t;
    Game& game = t.game.game;
    Deal(t, 11);
    Hands& hand = game.Hands();
    hand.SetSortHandAlgo(kSortManual);
    game.Engine().SetState(GameState::NewPass);
    game.TurnIndicator().SetPosition(kSouth);
    t.view->SetPrompt("Select 3 cards to pass to Amber...");
    TableInput input(*t.view);
    const std::string raised = CardName(hand.GetCard(kSouth, 1)) + "," + CardName(hand.GetCard(kSouth, 3));
    hand.SetPassSelectionString(raised);
    t.view->RedrawTable();
    // The first card dragged to the far end of the fan: every card between moves one place.
    const std::vector<CardPlace> places = t.view->Painter().HandPlaces(kSouth);
    ASSERT_EQ(places.size(), 13u);
    const Card dragged = places[0].card;
    const int y = places[5].y + 60;
    input.MouseDown(kLeftButton, 0, places[0].x + 4, y);
    input.MouseMove(places[12].x + 20, y, 0);
    input.MouseUp(kLeftButton, 0, places[12].x + 20, y);
    EXPECT_EQ(hand.GetCard(kSouth, places[12].slot), dragged);
    EXPECT_EQ(hand.GetPassSelectionString(), raised);
}

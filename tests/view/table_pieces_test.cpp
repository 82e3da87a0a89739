// Nothing on the table covers anything else, from the smallest window to a large screen: the
// notepads, the hint bar, every seat's frame, hand and turn arrow, and a full trick, with the
// build's pictures at the scale each size chooses.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "game/deck.h"
#include "game/engine.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"
#include "view/flight.h"
#include "view/table_layout.h"
#include "view/table_motion.h"
#include "view/table_painter.h"
#include "view_test_support.h"

namespace {

// Ties a rectangle to the label a failure message prints, and to the seat that decides which
// overlaps are allowed: ExpectApart skips a pair of pieces when both carry the same seat number of
// 0 or more.
struct Named {
    std::string name;
    TableRect rect;
    int seat;  // -1 for the pieces of no seat
};

// Flattens the pieces into one list of 16 entries, four for the table as a whole and three for
// each seat, so that the tests can compare them in a plain loop. The prompt test picks out "trick"
// by this label, so the text must stay the same in both places.
std::vector<Named> Listed(const TablePieces& p) {
    static const char* const kSeatNames[] = {"South", "West", "North", "East"};
    std::vector<Named> all{{"scorepad", p.scorepad, -1},
                           {"trick card", p.trickcard, -1},
                           {"hint bar", p.hintBar, -1},
                           {"trick", p.trick, -1}};
    for (int seat = 0; seat < 4; ++seat) {
        const std::string who = kSeatNames[seat];
        all.push_back({who + "'s frame", p.frames[size_t(seat)], seat});
        all.push_back({who + "'s hand", p.hands[size_t(seat)], seat});
        // The arrow gets -1 although it belongs to a seat. With the seat's own number it would be
        // excused from the check against that seat's frame and hand, which it has to clear like
        // any other piece.
        all.push_back({who + "'s arrow", p.arrows[size_t(seat)], -1});
    }
    return all;
}

// Writes position and size for a message: a rectangle at 10, 20 that is 80 wide and 96 high reads
// "10,20 80x96".
std::string Text(const TableRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.w) + "x" +
           std::to_string(r.h);
}

// A hand tucks under its own frame on purpose; everything else stands apart.
void ExpectApart(const TablePieces& pieces, int width, int height, const std::string& what) {
    const std::vector<Named> all = Listed(pieces);
    for (size_t i = 0; i < all.size(); ++i) {
        const Named& a = all[i];
        // A piece with an empty rectangle takes up no room, so it is neither held to the client
        // area nor compared with the pieces after it.
        if (a.rect.Empty()) continue;
        EXPECT_TRUE(a.rect.Inside(width, height)) << what << ": " << a.name << " " << Text(a.rect);
        // Starting after i compares each pair once and never a piece with itself.
        for (size_t j = i + 1; j < all.size(); ++j) {
            const Named& b = all[j];
            // The test for 0 or more matters: without it the pieces marked -1 would count as one
            // seat, and the scorepad could cover the hint bar unnoticed.
            if (a.seat >= 0 && a.seat == b.seat) continue;
            EXPECT_FALSE(a.rect.Intersects(b.rect)) << what << ": " << a.name << " " << Text(a.rect)
                                                    << " covers " << b.name << " " << Text(b.rect);
        }
    }
}

// Client areas: the window less the menu bar (22) and, where noted, the status bar.
const struct {
    // A window 768 high gives the 746 used here. The last entry is very wide but low, so width and
    // height are not tried only in step with each other.
    int width, height;
} kSizes[] = {
    {624, 408},   {640, 458},  {700, 500},  {800, 578},   {1000, 680},  {1024, 746},  {1280, 778},
    {1280, 1002}, {1366, 746}, {1440, 878}, {1600, 1178}, {1920, 1058}, {2560, 1418}, {3000, 900},
};

TEST(TablePieces, NothingCoversAnythingElseAtAnySize) {
    for (const auto& size : kSizes) {
        // A new fixture for each size keeps the trick card switched on below from carrying over to
        // the next size.
        TableFixture t(size.width, size.height);
        TableView& view = *t.view;
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        ExpectApart(view.Pieces(), size.width, size.height, what);

        // With the trick card and the hand-points column shown as well.
        t.game.game.TricksTaken().m_visible = true;
        t.game.game.TricksTaken().m_viewHashes = true;
        // The two flags are plain fields and setting them lays nothing out, so the table is sized
        // again before its pieces are read a second time.
        view.SizeFaces();
        ExpectApart(view.Pieces(), size.width, size.height, what + " with the trick card");
    }
}

// Seats are indexed as in kSeatNames: 0 South, 1 West, 2 North, 3 East. The smallest client area
// is used, where the pieces have the least room. An arrow may touch its neighbour's edge but not
// cross it.
TEST(TablePieces, TheArrowOfEachSeatStandsBesideThatSeatsFrame) {
    TableFixture t(624, 408);
    const TablePieces p = t.view->Pieces();
    // West's arrow right of West's frame, East's left of East's, North's under North's, South's
    // over South's cards.
    EXPECT_GE(p.arrows[1].x, p.frames[1].x + p.frames[1].w);
    EXPECT_LE(p.arrows[3].x + p.arrows[3].w, p.frames[3].x);
    EXPECT_GE(p.arrows[2].y, p.frames[2].y + p.frames[2].h);
    EXPECT_LE(p.arrows[0].y + p.arrows[0].h, p.hands[0].y);
    // The side arrows must also share some height with their frames. For a frame from 100 to 196,
    // an arrow from 130 to 160 passes, since 130 is less than 196 and 160 is more than 100.
    for (int seat : {1, 3}) {
        EXPECT_LT(p.arrows[size_t(seat)].y, p.frames[size_t(seat)].y + p.frames[size_t(seat)].h);
        EXPECT_GT(p.arrows[size_t(seat)].y + p.arrows[size_t(seat)].h, p.frames[size_t(seat)].y);
    }
}

}  // namespace

namespace {

// One situation in which a prompt is shown: the text sets what has to fit, and the two flags say
// what else lies on the table at that moment.
struct PromptCase {
    const char* what;
    const char* prompt;
    bool trick;    // four cards on the table
    bool cutting;  // the fan of backs for the cut is out
};

// The prompt box as last drawn.
TableRect PromptBox(const TableView& view) {
    return {view.PromptX(), view.PromptY(), view.PromptWidth(), view.PromptHeight()};
}

TEST(TablePieces, ThePromptStaysClearOfTheSeatsTheNotepadsTheTrickAndTheFan) {
    const PromptCase kCases[] = {
        {"pass", "Select 3 cards to pass to Amber...", false, false},
        {"trick", "Select the card you wish to play on this trick...", true, false},
        {"cut", "Please select a card to cut the deck...", false, true},
    };
    for (const auto& size : kSizes) {
        for (const PromptCase& c : kCases) {
            TableFixture t(size.width, size.height);
            TableView& view = *t.view;
            const std::string what =
                std::to_string(size.width) + "x" + std::to_string(size.height) + " " + c.what;
            if (c.trick) {
                t.game.SetTrick(kWest, "2C,3C,4C,5C");
                t.game.game.TrickRecord().SetView(true);
            }
            t.game.game.Deck().m_cuttingDeck = c.cutting;
            view.SetStatusPrompt(c.prompt);
            // The prompt's box is known only from the last drawing, so the form is painted before
            // PromptBox reads it.
            view.PaintForm();
            const TableRect box = PromptBox(view);
            // An empty box could slip through the overlap checks without proving anything, so the
            // test stops here instead.
            ASSERT_FALSE(box.Empty()) << what;
            EXPECT_TRUE(box.Inside(size.width, size.height)) << what << ": " << Text(box);

            std::vector<Named> clear;
            // The trick's area counts as an obstacle only when cards lie in it; in the other cases
            // the prompt may use the middle of the table.
            for (const Named& piece : Listed(view.Pieces()))
                if (piece.name != "trick" || c.trick) clear.push_back(piece);
            if (c.cutting) {
                // The fan gives only the top left corner of each back, so the deck's current card
                // size completes the rectangles.
                const int cw = t.game.game.Deck().m_cardX, ch = t.game.game.Deck().m_cardY;
                for (const FanPoint& back : CutFanOf(view))
                    clear.push_back({"a back of the fan", {back.x, back.y, cw, ch}, -1});
            }
            for (const Named& piece : clear)
                EXPECT_FALSE(box.Intersects(piece.rect)) << what << ": the prompt " << Text(box) << " covers "
                                                         << piece.name << " " << Text(piece.rect);
        }
    }
}

TEST(TablePieces, TheCutFanRisesWithTheCardsAndStaysOnTheTable) {
    for (const auto& size : kSizes) {
        TableFixture t(size.width, size.height);
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        const std::vector<FanPoint> fan = CutFanOf(*t.view);
        // The highest and lowest backs are dereferenced below, which is valid only for a fan that
        // is not empty.
        ASSERT_FALSE(fan.empty()) << what;
        const auto [top, bottom] = std::minmax_element(
            fan.begin(), fan.end(), [](const FanPoint& a, const FanPoint& b) { return a.y < b.y; });
        // The spread is 100 pixels at scale 1. At 1024x746 the scale is 1.5, so 147 to 153 pixels
        // pass; the tolerance of 3 leaves room for rounding.
        EXPECT_NEAR(bottom->y - top->y, 100 * t.view->GfxScale(), 3) << what;
        const int cw = t.game.game.Deck().m_cardX, ch = t.game.game.Deck().m_cardY;
        for (const FanPoint& back : fan)
            EXPECT_TRUE(TableRect({back.x, back.y, cw, ch}).Inside(size.width, size.height))
                << what << ": a back at " << back.x << "," << back.y;
    }
}

}  // namespace

namespace {

// The end of a hand: every hand face up, the trick card shown, and the note of the passes.
TEST(TablePieces, OpenHandsAndThePassNoteStayClearOfTheNotepadsAndEachOther) {
    for (const auto& size : kSizes) {
        TableFixture t(size.width, size.height);
        TableView& view = *t.view;
        Game& game = t.game.game;
        const std::string what = std::to_string(size.width) + "x" + std::to_string(size.height);
        // A fixed seed gives the same deal on each run, so a failure can be repeated.
        game.Deck().ShuffleCards(7);
        game.Hands().SortHands();
        game.Hands().m_viewCards = true;
        game.TricksTaken().m_visible = true;
        // The notes are written straight into the engine, all four passes of three cards, so no
        // pass has to be played to get a full-length text.
        game.Engine().m_passedCards = "Guest passed AH KH QH to Amber. Amber passed 2C 3C 4C to Wes. ";
        game.Engine().m_passedCards2 = "Wes passed 5D 6D 7D to Nicole. Nicole passed JS QS KS to Guest. ";
        view.SizeFaces();
        view.PaintForm();
        const TablePieces pieces = view.Pieces();
        const int cw = game.Deck().m_cardX, ch = game.Deck().m_cardY;

        std::vector<TableRect> north;
        for (const CardPlace& place : view.Painter().HandPlaces(kNorth))
            north.push_back({place.x, place.y, cw, ch});
        // Thirteen places show that the hand is really face up, since a hidden hand is drawn as
        // two backs at most.
        ASSERT_EQ(north.size(), 13u) << what;
        for (const TableRect& card : north) {
            EXPECT_TRUE(card.Inside(size.width, size.height)) << what << ": North's card " << Text(card);
            EXPECT_FALSE(card.Intersects(pieces.trickcard))
                << what << ": the trick card " << Text(pieces.trickcard) << " clips North's card "
                << Text(card);
            EXPECT_FALSE(card.Intersects(pieces.scorepad))
                << what << ": the scorepad " << Text(pieces.scorepad) << " clips North's card " << Text(card);
        }

        const TablePainter::PassedNote note = view.Painter().PassedCardsNote();
        // Without lines the box would have nothing to collide with, and the checks below would
        // mean little.
        ASSERT_FALSE(note.lines.empty()) << what;
        const TableRect box{note.x, note.y, note.width, note.Height()};
        EXPECT_TRUE(box.Inside(size.width, size.height)) << what << ": the pass note " << Text(box);
        EXPECT_FALSE(box.Intersects(pieces.scorepad))
            << what << ": the pass note " << Text(box) << " under the scorepad";
        for (const TableRect& card : north)
            EXPECT_FALSE(box.Intersects(card))
                << what << ": the pass note " << Text(box) << " runs into North's card " << Text(card);
        for (int seat = 0; seat < 4; ++seat) {
            for (const CardPlace& place : view.Painter().HandPlaces(Seat(seat)))
                EXPECT_FALSE(box.Intersects({place.x, place.y, cw, ch}))
                    << what << ": the pass note " << Text(box) << " runs into the cards of seat " << seat;
            EXPECT_FALSE(box.Intersects(pieces.frames[size_t(seat)]))
                << what << ": the pass note " << Text(box) << " covers the frame of seat " << seat;
            // The points label is not among the table's pieces, so its rectangle is asked of the
            // painter for each seat.
            const TableRect label = view.Painter().TakenLabelRect(Seat(seat));
            EXPECT_FALSE(box.Intersects(label))
                << what << ": the pass note " << Text(box) << " covers the points label " << Text(label);
        }
        EXPECT_FALSE(box.Intersects(pieces.trickcard))
            << what << ": the pass note " << Text(box) << " under the trick card";
        EXPECT_FALSE(box.Intersects(pieces.hintBar))
            << what << ": the pass note " << Text(box) << " under the hint bar";
    }
}

}  // namespace

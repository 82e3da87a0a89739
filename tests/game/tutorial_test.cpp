// The tutorial plays its prepared hand with the coach's cards for South; every lesson shown must
// be the one for that moment and name what South is about to do; other cards are refused.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/options.h"
#include "game/requests.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// Plays the tutorial's first hand through the real game loop, with the host's pump callback
// answering in South's place. PlayTutorialHand drives the game and fills a TutorialRun; the tests
// then compare that record with the lesson texts and a fixed list of cards. The callback acts when
// the game waits with m_notSelected set, and clears that flag to hand control back. A score dialog
// ends the hand, and a ShutDown request then lets PlayGame return. The last three tests play no
// hand: they check the command, a new game and the pass refusal text directly.
std::string Spoken(Card card) {
    return RankWord(CardRank(card)) + " of " + SuitWord(CardSuit(card));
}

// Plays the tutorial's first hand headless: South follows the coach, one wrong pass and one wrong
// card are tried first. Each of South's turns records the lesson then shown and the coach's card.
struct TutorialRun {
    // Index i here and in cardAtTurn is the same turn of South; a refused card adds no second
    // entry to either.
    std::vector<std::string> lessonAtTurn;
    std::vector<Card> cardAtTurn;
    std::vector<std::string> introLessons;
    std::string lessonAtPass;
    std::string lessonAtEnd;
    // Set when the wrong choice is sent, so the next call for the same decision gives the coach's
    // answer.
    bool triedWrongPass = false;
    bool triedWrongCard = false;
};

TutorialRun PlayTutorialHand(TestGame& t) {
    TutorialRun run;
    Game& game = t.game;
    Engine& engine = game.Engine();
    Table& table = game.Table();
    Hands& hand = game.Hands();
    engine.m_settings.m_delaySecs = 0;
    ToggleTutorial(game);
    std::vector<std::string> lessons;
    // 3 introductions, 1 pass, 13 turns and 1 ending make 18 lessons; lesson n is stored at index
    // n - 1.
    for (int n = 1; n <= 18; ++n)
        lessons.push_back(ReadLesson(game, n).value_or(""));
    // Taunts share the panel: the lesson is the newest line that is one.
    auto lastLesson = [&t, lessons] {
        for (auto line = t.host.chatLines.rbegin(); line != t.host.chatLines.rend(); ++line)
            if (std::find(lessons.begin(), lessons.end(), *line) != lessons.end()) return *line;
        return std::string();
    };
    // Round and number of cards played together identify a turn. No count is -1, so South's first
    // turn is seen as new.
    int lastTurnRound = 0;
    int lastTurnPlayed = -1;
    t.host.onPump = [&] {
        // Tested before the wait flag, because the hand is over once scores are shown. The
        // callback may come here again before the request is carried out, so only the first lesson
        // found is kept.
        if (!t.host.scoreDialogs.empty()) {
            if (run.lessonAtEnd.empty()) run.lessonAtEnd = lastLesson();
            game.Requests().Post({RequestKind::ShutDown});
            return;
        }
        // While this is false the game is not waiting for an answer, and setting a choice would
        // disturb it.
        if (!table.m_notSelected) return;
        if (engine.IsState(GameState::NewHand) && engine.m_tutorialStep <= 3) {
            run.introLessons.push_back(lastLesson());
            table.m_notSelected = false;
            return;
        }
        if (game.TurnIndicator().GetPosition() != kSouth) return;
        if (engine.IsState(GameState::NewPass)) {
            run.lessonAtPass = lastLesson();
            int16_t s1 = kNone, s2 = kNone, s3 = kNone;
            // The coach answers with slots, not cards; the loop below turns them into a text such
            // as "QS,QC,6C", the form SetPassSelectionString takes.
            game.Strategy().ChoosePass(game.Roster().m_helpStyle, kSouth, s1, s2, s3);
            std::string names;
            for (int16_t s : {s1, s2, s3})
                names += (names.empty() ? "" : ",") + CardName(hand.GetCard(kSouth, s));
            // The wrong pass is refused, so the game waits in the same state again and the next
            // call takes the other branch.
            if (!run.triedWrongPass) {
                // Three cards the coach would not pass: the lowest three of the hand.
                std::string wrong;
                int n = 0;
                for (int slot = 0; slot < kSlots && n < 3; ++slot) {
                    const Card c = hand.GetCard(kSouth, slot);
                    // Searching the joined text is enough: names have two characters and commas
                    // stand between them, so no match can span two names.
                    if (c == kNoCard || names.find(CardName(c)) != std::string::npos) continue;
                    wrong += (wrong.empty() ? "" : ",") + CardName(c);
                    ++n;
                }
                hand.SetPassSelectionString(wrong);
                run.triedWrongPass = true;
            } else {
                hand.SetPassSelectionString(names);
            }
            // The pass travels in the hand's pass selection, so no single card may be marked as
            // chosen.
            table.m_selected = kNone;
            table.m_notSelected = false;
            return;
        }
        if (!engine.IsState(GameState::NewTrick) || table.m_selected != kNone) return;
        const TrickRecord& field = game.TrickRecord();
        const int16_t coach = game.Strategy().ChoosePlay(game.Roster().m_helpStyle, kSouth, 0);
        // After a refused card the game asks again with the same round and count; without this
        // test that turn would be recorded twice and the 13 entries would no longer line up with
        // the lessons.
        if (field.GetRound() != lastTurnRound || field.PlayedCards() != lastTurnPlayed) {
            lastTurnRound = field.GetRound();
            lastTurnPlayed = field.PlayedCards();
            run.lessonAtTurn.push_back(lastLesson());
            run.cardAtTurn.push_back(hand.GetCard(kSouth, coach));
            if (!run.triedWrongCard) {
                // The wrong card must be legal, so that the tutorial refuses it and not the rules.
                // If the coach's card is the only legal one, the coach's card is played and the
                // try waits for a later turn. Here it happens on the second turn, where the
                // refusal names the Seven of Spades.
                for (int slot = 0; slot < kSlots; ++slot)
                    if (slot != coach && hand.CardExists(kSouth, slot) &&
                        table.IsValidPlay(slot, kSouth, false)) {
                        table.m_selected = int16_t(slot);
                        run.triedWrongCard = true;
                        table.m_notSelected = false;
                        return;
                    }
            }
        }
        table.m_selected = coach;
        table.m_notSelected = false;
    };
    PlayGame(game);
    return run;
}

// South's cards in the prepared hand when South follows the coach.
const char* const kSouthPlays = "2C,7S,5C,4S,AH,6H,9H,TD,KD,2H,3C,6D,3D";

TEST(Tutorial, EveryLessonMatchesTheCoachsPlayInThePreparedHand) {
    TestGame t;
    t.game.Options().ResetOptions("");
    const TutorialRun run = PlayTutorialHand(t);
    ASSERT_TRUE(t.host.chatPanelShown);
    // The fallback differs from the "" that the run records for a missing lesson, so without a
    // lessons file the comparisons fail instead of matching empty texts.
    auto lesson = [&t](int n) { return ReadLesson(t.game, n).value_or("(no lessons file)"); };

    // Must stop the test on failure, since the loop below indexes three entries.
    ASSERT_EQ(run.introLessons.size(), 3u);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(run.introLessons[size_t(n - 1)], lesson(n));
    EXPECT_EQ(run.lessonAtPass, lesson(4));
    for (const char* card : {"Queen of Spades", "Queen of Clubs", "Six of Clubs"})
        EXPECT_NE(run.lessonAtPass.find(card), std::string::npos) << card;

    const std::vector<Card> plays = Cards(kSouthPlays);
    // Also proves there are 13 entries before the loop indexes both lists, which grow together.
    ASSERT_EQ(run.cardAtTurn, plays);
    for (size_t i = 0; i < plays.size(); ++i) {
        SCOPED_TRACE("South's turn " + std::to_string(i + 1));
        // Turn index 0 expects lesson 5 and index 12 expects lesson 17, leaving 18 for the end.
        EXPECT_EQ(run.lessonAtTurn[i], lesson(int(5 + i)));
        EXPECT_NE(run.lessonAtTurn[i].find(Spoken(plays[i])), std::string::npos) << run.lessonAtTurn[i];
    }
    EXPECT_EQ(run.lessonAtEnd, lesson(18));
    EXPECT_NE(run.lessonAtEnd.find("Shooting the moon"), std::string::npos);
    // What the last lesson says of the scores.
    EXPECT_EQ(t.game.Scorecard().GetScore(kSouth), 0);
    EXPECT_EQ(t.game.Scorecard().GetScore(kWest), 21);

    // The wrong pass and the wrong card were refused with the tutorial's messages.
    auto said = [&t](const std::string& text) {
        // Counts whole transcript lines, so a result of 1 means the wrong choice was refused once
        // and the coach's choice was not refused after it.
        return std::count(t.host.transcript.begin(), t.host.transcript.end(), "msgbox: " + text);
    };
    EXPECT_EQ(
        said("Sorry, you must pass the Queen of Spades, Queen of Clubs and Six of Clubs as shown in the "
             "tutorial!"),
        1);
    EXPECT_EQ(said("Sorry, you must play the Seven of Spades as shown in the tutorial!"), 1);
}

TEST(Tutorial, ThePlayersOwnRulesDoNotReachThePreparedHand) {
    TestGame t;
    t.game.Options().ResetOptions("");
    // No passing and no Two of Clubs lead: the hand file brings the rules its lessons were written for.
    t.game.Scorecard().m_passingScheme = 8;
    t.game.Scorecard().m_twoLead = false;
    const TutorialRun run = PlayTutorialHand(t);
    // The same 13 cards and the same score for West as in the test above show that neither setting
    // took effect.
    EXPECT_EQ(run.cardAtTurn, Cards(kSouthPlays));
    EXPECT_EQ(t.game.Scorecard().GetScore(kWest), 21);
}

TEST(Tutorial, TheCommandEndsARunningTutorial) {
    TestGame t;
    Engine& engine = t.game.Engine();
    ToggleTutorial(t.game);
    EXPECT_EQ(engine.m_tutorialStep, 1);
    EXPECT_TRUE(engine.m_newGame);
    // Cleared so that the second call has to set it again for the check below to pass.
    engine.m_newGame = false;
    t.host.AddChat("a lesson");
    ToggleTutorial(t.game);
    EXPECT_EQ(engine.m_tutorialStep, 0);
    EXPECT_TRUE(engine.m_newGame);
    EXPECT_TRUE(engine.m_firstGame);
    EXPECT_FALSE(t.host.chatPanelShown);
    EXPECT_TRUE(t.host.chatLines.empty());
}

TEST(Tutorial, ANewGameEndsTheTutorial) {
    TestGame t;
    ToggleTutorial(t.game);
    ASSERT_EQ(t.game.Engine().m_tutorialStep, 1);
    // Posting only queues the request; the tutorial ends when CarryOutRequests handles it.
    t.game.Requests().Post({RequestKind::NewGame});
    CarryOutRequests(t.game);
    EXPECT_EQ(t.game.Engine().m_tutorialStep, 0);
    EXPECT_TRUE(t.game.Engine().m_newGame);
    EXPECT_FALSE(t.host.chatPanelShown);
}

// The first text is the player's choice, the second the coach's. Order does not matter and a
// partial choice passes; one card outside the coach's three, here 2D, brings the refusal, which
// lists the coach's cards in the coach's order.
TEST(Tutorial, PassRefusalNamesTheCoachsCards) {
    EXPECT_EQ(TutorialPassRefusal("QS,6C,QC", "QS,QC,6C"), "");
    EXPECT_EQ(TutorialPassRefusal("QS,QC", "QS,QC,6C"), "");
    EXPECT_EQ(TutorialPassRefusal("QS,QC,2D", "QS,QC,6C"),
              "Sorry, you must pass the Queen of Spades, Queen of Clubs and Six of Clubs as shown in the "
              "tutorial!");
}

}  // namespace

// The lean position the Champion plays its rollouts on, held against the real rules: whole games
// under every preset, with three seats and in team play, mirrored card by card. At every turn
// the lean position must allow exactly the cards the game allows, give each trick to the seat
// the game gives it to, and score each hand as the scorecard does.
#include <gtest/gtest.h>

#include <sstream>

#include "ai/ai_context.h"
#include "ai/champion.h"
#include "ai/lean_position.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// The whole table as the lean position: the seat's view with every other hand filled in. The
// real hands must be one of the deals the seat's knowledge allows.
LeanPosition WholeTable(const Game& g, Seat seat, LeanRules& rules) {
    SeatKnowledge k;
    EXPECT_TRUE(KnowledgeOf(g.Ai(), seat, k, rules));
    LeanPosition p = k.table;
    for (Seat s : AllSeats()) {
        if (!p.Plays(s)) continue;
        CardSet hand = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = g.Hands().GetCard(s, slot);
            if (c >= 0 && c < 52) hand |= CardBit(c);
        }
        p.hands[size_t(s)] = hand;
    }
    EXPECT_TRUE(DealAgrees(k, p)) << "the seat's knowledge rules out the real deal";
    return p;
}

std::string Describe(const LeanPosition& p) {
    std::ostringstream text;
    text << "round " << int(p.round) << ", " << int(p.played) << " played, seat " << int(p.toPlay);
    for (int s = 0; s < 4; ++s)
        text << " | " << std::hex << p.hands[size_t(s)] << std::dec;
    return text.str();
}

class Mirror : public GameObserver {
public:
    void CardChosen(const Game& g, Seat seat, int16_t slot) override {
        LeanRules rules;
        const LeanPosition now = WholeTable(g, seat, rules);
        if (now.round == 1 && now.played == 0) {
            m_rules = rules;  // the scores the gates count from are those before the hand
            m_live = true;
        } else if (m_live) {
            // The lean position got here by its own moves: it must stand where the game stands.
            EXPECT_EQ(m_mirror.hands, now.hands) << Describe(now);
            EXPECT_EQ(m_mirror.won, now.won) << Describe(now);
            EXPECT_EQ(m_mirror.trick, now.trick) << Describe(now);
            EXPECT_EQ(m_mirror.toPlay, now.toPlay) << Describe(now);
            EXPECT_EQ(m_mirror.heartsBroken, now.heartsBroken) << Describe(now);
            EXPECT_EQ(m_mirror.suitRounds, now.suitRounds) << Describe(now);
        }
        const CardSet legal = now.LegalMoves(m_rules);
        for (int s = 0; s < kSlots; ++s) {
            const Card c = g.Hands().GetCard(seat, s);
            if (c < 0 || c >= 52) continue;
            EXPECT_EQ(g.Table().IsValidPlay(s, seat, false), (legal & CardBit(c)) != 0)
                << CardName(c) << " at " << Describe(now);
            ++cardsChecked;
        }
        m_mirror = now;
        m_mirror.Play(m_rules, g.Hands().GetCard(seat, slot));
    }
    void TrickTaken(const Game&, Seat, Seat winner) override {
        if (!m_live) return;
        EXPECT_EQ(m_mirror.played, 0);
        EXPECT_EQ(int(m_mirror.leader), int(winner)) << Describe(m_mirror);
        ++tricksChecked;
    }
    void HandScored(const Game& g) override {
        if (!m_live) return;
        m_live = false;
        ASSERT_TRUE(m_mirror.HandOver()) << Describe(m_mirror);
        // A shooter chooses after the hand whether the others gain or it loses the bonus.
        m_rules.moonBonus = g.Scorecard().m_moonshotBonus;
        m_rules.sunBonus = g.Scorecard().m_sunshotBonus;
        const std::array<int, 4> points = m_mirror.HandPoints(m_rules);
        for (Seat s : AllSeats()) {
            if (!g.Players().IsNotPlaying(s)) {
                EXPECT_EQ(points[size_t(s)], g.Scorecard().GetHandPoints(s)) << SeatName(s);
            }
        }
        ++handsChecked;
    }

    int cardsChecked = 0;
    int tricksChecked = 0;
    int handsChecked = 0;

private:
    LeanPosition m_mirror;
    LeanRules m_rules;
    bool m_live = false;
};

TEST(LeanPosition, PlaysAndScoresEveryPresetAsTheRulesDo) {
    struct Table {
        const char* preset;
        bool threeSeats;
    };
    const Table tables[] = {
        {"Modern", false}, {"Classic", false}, {"Jacks", false}, {"Team", false},   {"Spot", false},
        {"Gates", false},  {"Modern", true},   {"Jacks", true},  {"Classic", true},
    };
    for (const Table& table : tables) {
        TestGame t(11);
        t.ComputerPlaysEverySeat();
        t.game.Options().SetGameToPreset(table.preset);
        if (table.threeSeats) t.game.Players().SetNotPlaying(kEast, true);
        Mirror mirror;
        t.game.SetObserver(&mirror);
        for (int g = 0; g < 2; ++g)
            PlayGame(t.game);
        SCOPED_TRACE(table.preset);
        EXPECT_GT(mirror.handsChecked, 4);
        EXPECT_EQ(mirror.tricksChecked, mirror.handsChecked * 13);
        EXPECT_GT(mirror.cardsChecked, mirror.handsChecked * 39);
    }
}

// Positions the deal-by-deal games seldom reach: the first-trick and hearts rules at their edges.
TEST(LeanPosition, FirstTrickAndHeartsRulesAtTheirEdges) {
    struct Case {
        const char* hand;
        int round;
        const char* trick;  // cards already in the trick, leader first
        bool broken;
        bool pointsOnFirstTrick;
        bool lowClub;
        const char* legal;
    };
    const Case cases[] = {
        {"2C,3C,AH", 1, "", false, false, false, "2C"},
        {"3C,9C,AH", 1, "", false, false, true, "3C"},
        {"3C,9C,QS", 1, "2C", false, false, false, "3C,9C"},
        {"5D,QS,AH", 1, "2C", false, false, false, "5D"},
        {"QS,AH,KH", 1, "2C", false, false, false, "QS,AH,KH"},
        {"5D,QS,AH", 1, "2C", false, true, false, "5D,QS,AH"},
        {"QS,KS", 1, "3S", false, false, false, "KS"},
        {"4D,AH", 3, "", false, false, false, "4D"},
        {"4D,AH", 3, "", true, false, false, "4D,AH"},
        {"AH,KH", 3, "", false, false, false, "AH,KH"},
        {"QS,AH", 3, "", false, false, false, "QS"},
        {"7C,8H", 3, "5D", false, false, false, "7C,8H"},
    };
    for (const Case& c : cases) {
        LeanRules rules;
        rules.pointsOnFirstTrick = c.pointsOnFirstTrick;
        rules.lowClub = c.lowClub;
        rules.leadHeartsBeforeQS = false;
        LeanPosition p;
        for (Card card : Cards(c.hand))
            p.hands[0] |= CardBit(card);
        p.round = int8_t(c.round);
        p.heartsBroken = c.broken;
        const std::vector<Card> trick = Cards(c.trick);
        p.leader = int8_t(4 - int(trick.size())) & 3;
        for (size_t i = 0; i < trick.size(); ++i)
            p.trick[size_t((p.leader + int(i)) & 3)] = int8_t(trick[i]);
        p.played = int8_t(trick.size());
        p.suitLed = int8_t(trick.empty() ? -1 : int(CardSuit(trick[0])));
        p.toPlay = 0;
        CardSet expected = 0;
        for (Card card : Cards(c.legal))
            expected |= CardBit(card);
        EXPECT_EQ(p.LegalMoves(rules), expected) << c.hand << " / " << c.trick;
    }
}

}  // namespace

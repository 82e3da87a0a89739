// Claims and concessions: offered only when the rest of the hand is certain, asked once a
// hand, and an accepted one lets the computer play the hand out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/claims.h"
#include "game/engine.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

namespace {

// The four hands given, and every other card already played in earlier tricks.
struct ClaimTable : TestGame {
    // The array is indexed by seat, so the arguments must come in the order South, West, North,
    // East. Each card also goes into `held`, which tells the loop below what to leave out of the
    // earlier tricks.
    ClaimTable(const char* south, const char* west, const char* north, const char* east) {
        const char* hands[] = {south, west, north, east};
        std::vector<Card> held;
        for (Seat seat : AllSeats()) {
            SetHand(seat, hands[seat]);
            for (Card c : Cards(hands[seat]))
                held.push_back(c);
        }
        std::string trick;
        int inTrick = 0;
        // Walking the deck by value records unheld cards four at a time, so these tricks need not
        // look like real play. A last group of fewer than four would be dropped, so the hands must
        // leave a multiple of four: three cards a seat leaves 40, which makes ten tricks.
        for (int value = 0; value < 52; ++value) {
            const Card c{value};
            if (std::find(held.begin(), held.end(), c) != held.end()) continue;
            trick += (trick.empty() ? "" : ",") + CardName(c);
            if (++inTrick == 4) {
                RecordTrick(kSouth, trick);
                trick.clear();
                inTrick = 0;
            }
        }
        game.Engine().SetState(GameState::NewTrick);
        game.Engine().m_settings.m_concedeTricks = true;
    }
};

// One beatable card is enough to prevent an offer: in the second row South's 2S loses to West's
// QS, and in the void row its 2D loses to 3D. The last two rows fix a limit on number: the lone AC
// tops the other clubs, yet no offer is made.
TEST(Claims, AreOfferedOnlyWhenTheWinnerCannotLoseATrick) {
    const struct {
        const char* what;
        const char *south, *west, *north, *east;
        Seat winner;
        const char* starts;  // "" when no offer is due
    } kCases[] = {
        {"South holds the top spades", "AS,KS,QS", "2S,3S,4S", "5S,6S,7S", "8S,9S,TS", kSouth,
         "Since you are guaranteed all the remaining tricks"},
        {"South's low spade can be beaten", "AS,KS,2S", "3S,4S,QS", "5S,6S,7S", "8S,9S,TS", kSouth, ""},
        {"winners in different suits", "AS,AH,AD", "2S,2H,2D", "3S,3H,3D", "4S,4H,4D", kSouth,
         "Since you are guaranteed"},
        {"a void does not make a card safe", "AS,AH,2D", "2S,2H,3D", "3S,3H,4C", "4S,4H,5C", kSouth, ""},
        {"West holds the top cards", "2C,3C,4C", "AC,KC,QC", "5C,6C,7C", "8C,9C,TC", kWest,
         "Since West is guaranteed all the remaining tricks"},
        {"the winner holds one card", "2C", "AC", "3C", "4C", kWest, ""},
        {"South holds one card", "AC", "2C", "3C", "4C", kSouth, ""},
    };
    for (const auto& c : kCases) {
        ClaimTable t(c.south, c.west, c.north, c.east);
        t.game.Players().SetName(kWest, "West");
        const std::string question = ClaimQuestion(t.game, c.winner);
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means a prefix. An empty prefix would match whatever was asked, which is why rows
        // without an offer compare the whole question.
        if (std::string(c.starts).empty())
            EXPECT_EQ(question, "") << c.what;
        else
            EXPECT_EQ(question.rfind(c.starts, 0), 0u) << c.what << ": " << question;
    }
}

TEST(Claims, AreNotOfferedWhenTheOptionIsOffOrInTheTutorial) {
    for (const bool tutorial : {false, true}) {
        // South's two top spades face only lower ones, so the cards alone would justify an offer.
        // Each pass then takes away one other condition, and the empty question can be traced to
        // it.
        ClaimTable t("AS,KS", "2S,3S", "4S,5S", "6S,7S");
        if (tutorial)
            t.game.Engine().m_tutorialStep = 2;
        else
            t.game.Engine().m_settings.m_concedeTricks = false;
        EXPECT_EQ(ClaimQuestion(t.game, kSouth), "") << tutorial;
    }
}

TEST(Claims, TheQuestionNamesBothPartnersInTeamPlay) {
    ClaimTable t("2C,3C", "AC,KC", "4C,5C", "AD,KD");
    t.game.Scorecard().m_teams = true;
    t.game.Players().SetName(kWest, "Wes");
    t.game.Players().SetName(kEast, "Eve");
    // East is West's partner, so both names must appear although only West is passed as the
    // winner.
    const std::string question = ClaimQuestion(t.game, kWest);
    EXPECT_EQ(question.rfind("Since Wes and Eve are guaranteed", 0), 0u) << question;
    EXPECT_NE(question.find("concede the rest of the tricks?"), std::string::npos);
}

TEST(Concessions, AllPointsTakenNeedsEveryHeartTheQueenAndABonusJack) {
    const struct {
        const char* what;
        const char *south, *west, *north, *east;
        bool jackBonus;
        bool taken;
    } kCases[] = {
        {"every point out", "2C,3C", "4C,5C", "6C,7C", "8C,9C", false, true},
        {"a heart still held", "2C,2H", "4C,5C", "6C,7C", "8C,9C", false, false},
        {"the Queen still held", "2C,QS", "4C,5C", "6C,7C", "8C,9C", false, false},
        {"the Jack still out under its bonus", "2C,JD", "4C,5C", "6C,7C", "8C,9C", true, false},
        {"the Jack still out without a bonus", "2C,JD", "4C,5C", "6C,7C", "8C,9C", false, true},
    };
    for (const auto& c : kCases) {
        ClaimTable t(c.south, c.west, c.north, c.east);
        // The last two rows deal the same cards, so this value alone decides whether the Jack held
        // by South matters.
        t.game.Scorecard().m_jodBonus = c.jackBonus ? -10 : 0;
        EXPECT_EQ(AllPointsTaken(t.game), c.taken) << c.what;
    }
}

// South clicks its lowest legal card and passes its first three; the computer does the rest.
void PlaySouthSimply(TestGame& t) {
    Table& table = t.game.Table();
    const Hands& hand = t.game.Hands();
    // m_notSelected is true while the table waits for South. An answer is a slot in m_selected
    // together with m_notSelected set to false, so at other moments both are left alone.
    if (!table.m_notSelected) return;
    if (t.game.Engine().IsState(GameState::NewPass)) {
        // Each pump in the pass makes one choice: with 0, 1 or 2 cards raised a slot is selected,
        // and with 3 the selection stays kNone, which confirms. Raised cards are skipped, since
        // the search would otherwise stop at the same slot again.
        table.m_notSelected = false;
        table.m_selected = kNone;
        if (hand.GetPassSelectCount() == 3) return;
        for (int slot = 0; slot < kSlots; ++slot)
            if (hand.CardExists(kSouth, slot) && !hand.GetPopupStatus(hand.GetCard(kSouth, slot))) {
                table.m_selected = int16_t(slot);
                return;
            }
        return;
    }
    if (!t.game.Engine().IsState(GameState::NewTrick) || t.game.TurnIndicator().GetPosition() != kSouth)
        return;
    for (int slot = 0; slot < kSlots; ++slot)
        if (hand.CardExists(kSouth, slot) && table.IsValidPlay(slot, kSouth, false)) {
            table.m_selected = int16_t(slot);
            table.m_notSelected = false;
            return;
        }
}

// After each trick: could the winner lose a trick, however the others play? Every card it
// holds must top every card of that suit left in the other hands.
struct ClaimWatcher : GameObserver {
    explicit ClaimWatcher(const HeadlessHost& host) : host(host) {}
    void TrickTaken(const Game& game, Seat, Seat winner) override {
        // An offer comes after this callback, so it shows as a longer status list at the next one.
        // It has to be checked before the fields below are overwritten, because they still
        // describe the trick that led to it.
        CheckLastOffer(game);
        const Hands& hand = game.Hands();
        sure = hand.CountCards(winner) > 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            const Card c = hand.GetCard(winner, slot);
            for (Seat other : AllSeats())
                for (int theirs = 0; theirs < kSlots && c != kNoCard && other != winner; ++theirs) {
                    const Card d = hand.GetCard(other, theirs);
                    // Other suits can be ignored because the winner leads next, and a card off the
                    // suit led cannot take the trick.
                    if (d != kNoCard && CardSuit(d) == CardSuit(c) && CardRank(d) > CardRank(c)) sure = false;
                }
        }
        lastWinner = winner;
        // With GetRound() at 5, four tricks are over and 9 remain. If the winner had taken 2
        // before this one, takenBefore becomes 3 and an offer now would promise 12 tricks in all.
        tricksLeft = 13 - (game.TrickRecord().GetRound() - 1);
        // The trick card counts this trick only after the observers have seen it.
        takenBefore = game.TricksTaken().GetTaken(winner) + 1;
        offersSeen = Offers();
    }
    void HandScored(const Game& game) override {
        // Runs first so that an offer with no later trick callback is still registered before the
        // total is compared.
        CheckLastOffer(game);
        if (claimed) {
            EXPECT_EQ(game.TricksTaken().GetTaken(claimant), claimedTotal)
                << "a claim that did not come true";
        }
        claimed = false;
    }
    void CheckLastOffer(const Game& game) {
        if (Offers() == offersSeen) return;
        ++offers;
        EXPECT_TRUE(sure) << "offered with " << game.Hands().GetCardsString(lastWinner);
        claimed = true;
        claimant = lastWinner;
        claimedTotal = takenBefore + tricksLeft;
        offersSeen = Offers();
    }
    size_t Offers() const {
        return size_t(std::count(host.statusTexts.begin(), host.statusTexts.end(),
                                 "The rest of the hand has been conceded..."));
    }
    const HeadlessHost& host;
    bool sure = false, claimed = false;
    Seat lastWinner = kNoSeat, claimant = kNoSeat;
    int tricksLeft = 0, takenBefore = 0, claimedTotal = 0, offers = 0;
    size_t offersSeen = 0;
};

// The claim questions the host was asked so far.
size_t ClaimQuestionsAsked(const HeadlessHost& host) {
    // Looks for the word that the question forms tested above share, whoever the winner is. The
    // count covers the host's whole transcript, so a figure for one hand needs the earlier count
    // subtracted.
    return size_t(std::count_if(host.transcript.begin(), host.transcript.end(), [](const std::string& line) {
        return line.find("guaranteed") != std::string::npos;
    }));
}

TEST(Claims, OverManyHandsEveryOfferComesTrueWhenAcceptedAutomatically) {
    TestGame t(31);
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    engine.m_settings.m_concedeTricks = true;
    engine.m_settings.m_confirmConcede = false;
    ClaimWatcher watcher(t.host);
    t.game.SetObserver(&watcher);
    t.host.onPump = [&] { PlaySouthSimply(t); };
    for (int g = 0; g < 20; ++g)
        PlayGame(t.game);
    // Without a minimum number of offers, the watcher could have nothing to check and the test
    // would still pass.
    EXPECT_GT(watcher.offers, 5);
    EXPECT_NE(std::find(t.host.prompts.begin(), t.host.prompts.end(), "Auto-concede playout..."),
              t.host.prompts.end());
    EXPECT_EQ(ClaimQuestionsAsked(t.host), 0u) << "with confirmation off nothing is asked";
}

// Counts the claim questions asked in each hand.
struct AskCounter : GameObserver {
    explicit AskCounter(const HeadlessHost& host) : host(host) {}
    void HandScored(const Game&) override {
        const size_t asked = ClaimQuestionsAsked(host);
        // Turns the running count into one for this hand: going from 3 to 4 questions gives 1, and
        // an unchanged count gives 0.
        perHand.push_back(asked - total);
        total = asked;
    }
    const HeadlessHost& host;
    std::vector<size_t> perHand;
    size_t total = 0;
};

TEST(Claims, ADeclinedOfferIsNotRepeatedInTheSameHand) {
    TestGame t(31);
    Engine& engine = t.game.Engine();
    engine.m_settings.m_delaySecs = 0;
    engine.m_settings.m_concedeTricks = true;
    engine.m_settings.m_confirmConcede = true;
    t.host.msgBoxAnswers.assign(2000, kAnswerNo);
    AskCounter counter(t.host);
    t.game.SetObserver(&counter);
    t.host.onPump = [&] {
        PlaySouthSimply(t);
        // A look after the game could miss a playout that had already finished, so the flag is
        // checked at each pump.
        EXPECT_FALSE(engine.m_playout) << "a declined offer starts no playout";
    };
    for (int g = 0; g < 10; ++g)
        PlayGame(t.game);
    EXPECT_GT(counter.total, 0u);
    EXPECT_LE(*std::max_element(counter.perHand.begin(), counter.perHand.end()), 1u);
}

}  // namespace

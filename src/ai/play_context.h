// What the lead, follow and take rules read about one decision: the deciding seat, the trick on
// the table, and short names for the questions they ask over and over. Internal to the engine.
#pragma once

#include <string>
#include <string_view>

#include "ai/ai_context.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/card.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"

namespace play_rules {

struct Decision {
    Decision(const AiContext& game, Seat who)
        : g(game),
          ai(game.AiToolkit()),
          hearts(game.Strategy()),
          hand(game.Hands()),
          field(game.TrickRecord()),
          score(game.Scorecard()),
          seat(who) {}

    const AiContext& g;
    AiToolkit& ai;
    Strategy& hearts;
    Hands& hand;
    TrickRecord& field;
    Scorecard& score;
    Seat seat;

    int n() const { return field.PlayedCards(); }
    bool Leading() const { return field.PlayedCards() == 0; }
    int Led() const { return field.m_suitLed; }
    int P() const { return field.PointsInTrick(); }
    int R(int suit) const { return field.SuitRounds(Suit(suit)); }
    int Round() const { return field.GetRound(); }
    int RoundsLeft() const { return field.GetRoundsLeft(); }
    Card TrickHigh() const { return field.HighCard(); }
    int HighRank() const { return CardRank(field.HighCard()); }
    Seat TrickWinner() const { return field.CalcTrickWinner(); }
    bool Teams() const { return score.m_teams; }
    Seat Partner() const { return Teams() ? WrapSeat(seat + 2) : kNoSeat; }
    bool PartnerWinning() const { return Teams() && n() > 0 && TrickWinner() == WrapSeat(seat + 2); }
    Seat Next(int k = 1) const { return WrapSeat(seat + k); }
    bool Tutorial() const { return g.State().m_tutorialStep > 0; }
    int Pers() const { return ai.GetPers(seat); }
    int Skill() const { return ai.GetSkill(Pers()); }
    int Memory() const { return ai.GetMemory(Pers()); }
    int Aggress() const { return ai.GetAggress(Pers()); }
    // The rules that depend on which cards are boss. A novice with a sharp memory counts too.
    bool CountsCards() const { return Memory() >= 1 && (Skill() >= 1 || Memory() >= 2); }

    int Count(int suit) const { return hand.SuitCount(seat, Suit(suit)); }
    int Total() const { return hand.CountCards(seat); }
    bool Void() const { return Count(Led()) == 0; }
    bool Holds(Card c) const { return hand.HasCardValue(seat, c); }
    bool HoldsQS() const { return hearts.IsQSInHand(seat); }
    bool QSVisible() const { return hand.HasCardValue(seat, kQueenOfSpades); }
    bool QSOut() const { return hearts.IsQSStillOut(); }
    bool Boss(Card c) const { return ai.HighestNotPlayed(c); }
    bool HeartsOk() const { return hearts.IsHeartPlayOk(seat); }
    // Any other seat holds a card of the suit.
    bool OthersHold(int suit) const { return hand.AllSuitCount(Suit(suit)) > Count(suit); }
    // "A low card": a Two or a Three.
    bool LowCard() const { return ai.BelowRankCount(seat, kAnySuit, kRankFour) >= 1; }

    Card Low(int suit) const { return ai.PickLowRank(seat, Suit(suit)); }
    Card High(int suit) { return ai.PickHighRank(seat, Suit(suit)); }
    Card Med(int suit) { return ai.PickMedRank(seat, Suit(suit)); }
    // The cheapest card of the suit over the trick's high card, and the dearest one under it.
    Card ClosestWinner(int suit) { return ai.PickClosestWinner(seat, Suit(suit), kNoCard); }
    Card ClosestLoser(int suit) { return ai.PickClosestLoser(seat, Suit(suit), kNoCard); }

    void Hide(Card c) {
        const int16_t slot = hand.Card2Index(seat, c);
        if (slot != kNone && hand.GetCard(seat, slot) == c) hand.HideCard(seat, slot);
    }
    void HideSuit(int suit) { hand.HideSuit(seat, Suit(suit)); }
    void Restore() { hand.UnHideAllCards(seat); }
    void Restore(Card c) {
        const int16_t slot = hand.IsCardHidden(seat, c);
        if (slot != kNone) hand.UnHideCard(seat, slot);
    }

    // Only South's decisions are explained; phrases with names in them are built only then, so
    // the other seats' decisions allocate nothing.
    bool Hinting() const { return g.TurnIndicator().GetPosition() == kSouth && !ai.Hints().m_muted; }
    void Say(std::string_view prefix, Card c = kNoCard, std::string_view suffix = {}) {
        ai.AddHintText(prefix, c, suffix);
    }
    // Answers the card after its phrase; kNoCard passes through without a phrase.
    Card Play(Card c, std::string_view prefix, std::string_view suffix = {}) {
        if (c != kNoCard) Say(prefix, c, suffix);
        return c;
    }
};

inline std::string SeatWord(const AiContext& g, Seat seat) {
    return g.Players().GetName(seat);
}

}  // namespace play_rules

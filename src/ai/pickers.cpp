// Choosing one card of a kind from a seat's hand: lowest, highest, medium, the top of a run,
// the cheapest winner and the dearest loser, and the suit a moon shooter can best spare.
#include "ai/ai_context.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"

// Scans a seat's hand slot by slot and returns one card, or kNoCard when nothing fits. The low,
// high and medium picks share a suit filter and the heart gate. PickMedRank extends its choice
// through PickHighestInRun, which consults PickClosestWinner before jumping a gap. SuitShootValue
// scores suits for HatedSuit, which PickClosestLoser uses when a shooting seat is void. Some of
// these calls change which cards are hidden, so a caller cannot count on its own hiding surviving
// them.
bool AiToolkit::HeartAllowed(Seat seat, Suit suit) const {
    return suit == kHearts || m_game.Strategy().IsHeartPlayOk(seat);
}

Card AiToolkit::PickLowRank(Seat seat, Suit suit) const {
    if (!ValidSeat(seat) || suit == kNone) return kNoCard;
    const Hands& hand = m_game.Hands();
    const bool heartsOk = HeartAllowed(seat, suit);
    Card best = kNoCard;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || (suit != kAnySuit && CardSuit(c) != suit)) continue;
        if (CardSuit(c) == kHearts && !heartsOk) continue;
        if (best == kNoCard || CardRank(c) < CardRank(best)) best = c;
    }
    return best;
}

Card AiToolkit::PickHighRank(Seat seat, Suit suit) {
    if (!ValidSeat(seat) || suit == kNone) return kNoCard;
    const Hands& hand = m_game.Hands();
    const bool dealt = m_game.Strategy().m_includePassInWinCheck;
    const bool heartsOk = HeartAllowed(seat, suit);
    Card best = kNoCard;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = dealt ? hand.GetCardDealt(seat, slot) : hand.GetCard(seat, slot);
        if (c == kNoCard || (suit != kAnySuit && CardSuit(c) != suit)) continue;
        if (CardSuit(c) == kHearts && !heartsOk) continue;
        if (best == kNoCard || CardRank(c) > CardRank(best)) best = c;
    }
    // For the seat at the turn indicator the Queen is swapped for a medium spade: from Q, 9, 4 the
    // search restarts at the 9. A lone Queen still comes back, as PickMedRank falls to the lowest
    // spade.
    if (best == kQueenOfSpades && seat == m_game.TurnIndicator().GetPosition()) {
        const Card medium = PickMedRank(seat, kSpades);
        return medium != kNoCard ? medium : PickLowRank(seat, kSpades);
    }
    return best;
}

Card AiToolkit::PickMedRank(Seat seat, Suit suit) {
    if (!ValidSeat(seat) || suit == kNone) return kNoCard;
    const Hands& hand = m_game.Hands();
    const bool heartsOk = HeartAllowed(seat, suit);
    Card c = kNoCard;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card v = hand.GetCard(seat, slot);
        if (v == kNoCard || (suit != kAnySuit && CardSuit(v) != suit)) continue;
        if (CardSuit(v) == kHearts && !heartsOk) continue;
        const int rank = CardRank(v);
        if (rank < kRankSix || rank > kRankJack) continue;
        if (c == kNoCard || rank > CardRank(c)) c = v;
    }
    if (c == kNoCard) c = PickLowRank(seat, suit);
    // A single card is returned at once; a longer suit goes through the run search, which can
    // raise the result above the Jack.
    if (hand.SuitCount(seat, CardSuit(c)) < 2) return c;
    return PickHighestInRun(seat, c);
}

Card AiToolkit::PickHighestInRun(Seat seat, Card card) {
    if (!ValidSeat(seat) || card == kNoCard) return kNoCard;
    Hands& hand = m_game.Hands();
    const PlayState& engine = m_game.State();
    Card result = card;

    // In trick play the top spades are kept out of any run: climbing into them would hand the
    // seat the Queen's trick.
    if (engine.Is(GameState::NewTrick)) {
        hand.UnHideAllCards(seat);
        for (Card spade : {kQueenOfSpades, kKingOfSpades, kAceOfSpades}) {
            const int16_t slot = hand.Card2Index(seat, spade);
            if (slot != kNone && hand.GetCard(seat, slot) == spade) hand.HideCard(seat, slot);
        }
    }
    if (engine.m_tutorialStep > 0 || GetSkill(GetPers(seat)) != 2) return result;

    const Suit suit = CardSuit(card);
    const int limit = 12 + m_game.Scorecard().m_jokers;
    int r = CardRank(card) + 1;
    if (r > limit) return result;
    bool stopped = false;
    // Held cards raise the result, ranks no seat holds are stepped over, and a card held elsewhere
    // stops the climb. From a 7, with the 8 gone, the 9 held and the 10 at another seat, the
    // result is the 9 and r stays at the 10.
    for (; r <= limit; ++r) {
        if (r >= 13) return result;
        if (hand.HasCard(seat, suit, Rank(r))) {
            result = CardValue(suit, Rank(r));
            continue;
        }
        if (hand.WhoHasCardValue(CardValue(suit, Rank(r))) == kNoSeat || r > kRankKing) continue;
        stopped = true;  // another seat holds the next card: the run ends here
        break;
    }
    if (!stopped) return result;

    // Jumping the gap: the card just above it still wins the trick cheaply.
    const TrickRecord& field = m_game.TrickRecord();
    const Card high = field.HighCard();
    const Card above = CardValue(suit, Rank(r + 1));
    const bool partnerWinning = m_game.Scorecard().m_teams &&
                                field.CalcTrickWinner() == m_game.Players().GetPartner(seat) &&
                                field.PlayedCards() > 0;
    // In that example the card above the gap is the Jack. It replaces the 9 only if its suit was
    // led, the seat holds it, it outranks the trick's high card and no partner is winning.
    if (suit == field.m_suitLed && r <= kRankKing && hand.HasCard(seat, suit, Rank(r + 1)) &&
        CardRank(high) < r + 1 && PickClosestWinner(seat, field.m_suitLed, high) != kNoCard &&
        !partnerWinning)
        return above;
    return result;
}

Card AiToolkit::PickClosestWinner(Seat seat, Suit suit, Card ref) {
    if (seat == kNoSeat) return kNoCard;
    if (ref == kNoCard || ref == 0) ref = m_game.TrickRecord().HighCard();
    if (!ValidSeat(seat) || suit == kNone || suit == kAnySuit || ref == kNoCard) return kNoCard;
    const Hands& hand = m_game.Hands();
    if (hand.SuitCount(seat, suit) == 0) return kNoCard;
    // Because PickHighRank can swap out the Queen of Spades, a seat with Q, 9 facing the Jack can
    // get kNoCard here.
    if (CardRank(PickHighRank(seat, suit)) <= CardRank(ref)) return kNoCard;
    Card best = kNoCard;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardSuit(c) != suit || CardRank(c) <= CardRank(ref)) continue;
        if (best == kNoCard || CardRank(c) < CardRank(best)) best = c;
    }
    return best;
}

Card AiToolkit::PickClosestLoser(Seat seat, Suit suit, Card ref) {
    if (seat == kNoSeat) return kNoCard;
    if (ref == kNoCard || ref == 0) ref = m_game.TrickRecord().HighCard();
    if (!ValidSeat(seat) || suit == kNone || suit == kAnySuit) return kNoCard;
    Hands& hand = m_game.Hands();
    if (hand.SuitCount(seat, suit) > 0) {
        // Equal rank counts as losing, so only a lowest card strictly above ref means there is no
        // loser.
        if (CardRank(PickLowRank(seat, suit)) > CardRank(ref)) return kNoCard;
        Card best = kNoCard;
        for (int slot = 0; slot < kDealtSlots; ++slot) {
            const Card c = hand.GetCard(seat, slot);
            if (c == kNoCard || CardSuit(c) != suit || CardRank(c) > CardRank(ref)) continue;
            if (best == kNoCard || CardRank(c) > CardRank(best)) best = c;
        }
        return best;
    }

    // Void: throw the highest card, from the suit a shot can spare when the seat is shooting.
    Card f = kNoCard;
    if (m_game.Strategy().IsShootingAppropriate(seat)) f = PickHighRank(seat, Suit(HatedSuit(seat)));
    if (f == kNoCard) f = PickHighRank(seat, kAnySuit);
    // This drops the caller's hiding as well. The card was chosen before it, so hidden cards did
    // not compete.
    hand.UnHideAllCards(seat);
    if (CardSuit(f) != CardSuit(ref) || CardRank(f) < CardRank(ref)) return f;
    return kNoCard;
}

// Spades A, K, J score 3 + 2 + 1, plus 3 - 2 for length, which makes 7; one round played lowers
// that to 5, two or more to 3. The score can be negative.
int16_t AiToolkit::SuitShootValue(Seat seat, Suit suit) const {
    const Hands& hand = m_game.Hands();
    int v = 0;
    if (hand.HasCard(seat, suit, kRankAce)) v += 3;
    if (hand.HasCard(seat, suit, kRankKing)) v += 2;
    if (hand.HasCard(seat, suit, kRankQueen)) v += 1;
    if (hand.HasCard(seat, suit, kRankJack)) v += 1;
    if (suit == kSpades) v += hand.SuitCount(seat, kSpades) - 2;
    const int rounds = m_game.TrickRecord().SuitRounds(suit);
    if (rounds == 1) v -= 2;
    if (rounds >= 2) v -= 4;
    return int16_t(v);
}

// Only a strictly lower score replaces the current suit, so ties stay with the one scanned first.
// With no rounds played and Hearts unbroken, Diamonds A, J score 4 and a lone Club Queen 1, giving
// Clubs.
int16_t AiToolkit::HatedSuit(Seat seat) {
    const int last = m_game.TrickRecord().m_heartsBroken ? kSpades : kClubs;
    int16_t hated = kDiamonds;
    int lowest = SuitShootValue(seat, kDiamonds);
    for (int suit = kClubs; suit <= last; ++suit) {
        const int v = SuitShootValue(seat, Suit(suit));
        if (v < lowest) {
            lowest = v;
            hated = int16_t(suit);
        }
    }
    return hated;
}

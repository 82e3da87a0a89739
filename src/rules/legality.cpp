/*
 * Judges a single play against the rules and picks a fallback card when one is needed. CheckPlay
 * runs its tests in order and returns the first refusal; a play that passes them all gets the
 * default verdict, which is legal. LowestLegalSlot puts each held card through the same check by
 * way of IsValidPlay, so its choice can't disagree with the rules. Hands, trick and rules are only
 * read here.
 */
#include "rules/legality.h"

#include "model/hands.h"
#include "model/play_state.h"
#include "model/rule_set.h"
#include "model/trick_record.h"

namespace {

// Whether every card the seat holds is a heart, allowing the Queen of Spades beside them.
bool OnlyHearts(const Hands& hand, Seat seat, bool allowQueen) {
    // Empty slots are skipped, so a hand without cards counts as only hearts too.
    for (int slot = 0; slot < kSlots; ++slot) {
        Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardSuit(c) == kHearts) continue;
        if (allowQueen && c == kQueenOfSpades) continue;
        return false;
    }
    return true;
}

// The seat's lowest club among the dealt slots; the first slot wins a tie.
Card LowestClub(const Hands& hand, Seat seat) {
    Card best = kNoCard;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardSuit(c) != kClubs) continue;
        if (best == kNoCard || CardRank(c) < CardRank(best)) best = c;
    }
    return best;
}

PlayVerdict Refuse(const char* reason, bool contrast) {
    return {false, reason, contrast};
}

}  // namespace

PlayVerdict CheckPlay(const PlayPosition& position, int slot, Seat seat) {
    const Hands& hand = position.hands;
    const TrickRecord& field = position.tricks;
    const RuleSet& rules = position.rules;

    if (position.play.Is(GameState::NewPass)) return Refuse(nullptr, false);

    const Card c = slot == kNone ? kNoCard : hand.GetCard(seat, slot);
    const int16_t s = CardSuit(c);
    const int16_t round = field.GetRound();

    // With m_lowClub this branch governs every play of round 1; with m_twoLead alone it governs
    // just the lead, and later seats fall to the follow-suit branch.
    const bool firstTrickRules =
        round == 1 && (rules.m_lowClub || (rules.m_twoLead && field.PlayedCards() == 0));
    if (firstTrickRules) {
        if (hand.HasCardValue(seat, kTwoOfClubs) && c != kTwoOfClubs)
            return Refuse("Sorry, you must play the Two of Clubs on the first round.", true);
        if (rules.m_lowClub && hand.SuitCount(seat, kClubs) > 0 && LowestClub(hand, seat) != c)
            return Refuse("Sorry, you must play your lowest Club on the first round.", true);
    } else if (field.m_suitLed != kNone && c != kNoCard && s != field.m_suitLed) {
        if (hand.SuitCount(seat, field.m_suitLed) > 0)
            return Refuse("Sorry, you must follow suit when possible.", false);
        const bool points = s == kHearts || c == kQueenOfSpades;
        // A hand of nothing but hearts and the Queen has no pointless card to give, so the ban is
        // lifted for it.
        if (points && round == 1 && !rules.m_pointsOnFirstTrick && !OnlyHearts(hand, seat, true))
            return Refuse("Sorry, you can not play a Heart or QS on the first round.", true);
    } else {
        const bool leading = field.PlayedCards() == 0;
        // Unbroken hearts may still be led from an all-heart hand, or, with m_leadHeartsBeforeQS,
        // when the Queen of Spades is the only other card.
        if (leading && s == kHearts && rules.m_heartsMustBreak && !field.m_heartsBroken &&
            !OnlyHearts(hand, seat, false) && !(rules.m_leadHeartsBeforeQS && OnlyHearts(hand, seat, true)))
            return Refuse("Sorry, you cannot lead Hearts until someone breaks them.", true);
        if (c == kQueenOfSpades && round == 1 && !rules.m_pointsOnFirstTrick &&
            hand.SuitCount(seat, kSpades) > 1)
            return Refuse(nullptr, false);
    }
    return {};
}

int16_t LowestLegalSlot(const PlayPosition& position, Seat seat) {
    const Hands& hand = position.hands;
    const TrickRecord& field = position.tricks;
    // Before the first card is down m_suitLed is not consulted, so a leftover value can't sway the
    // choice.
    const int led = field.PlayedCards() > 0 ? field.m_suitLed : kNone;
    int16_t best = kNone;
    int bestKey = 1 << 30;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || !IsValidPlay(position, slot, seat)) continue;
        // The 100 puts the suit led ahead of any rank: a follower of rank 10 scores 40 plus its
        // suit number, a discard of rank 2 scores 108 plus its own. The suit number only separates
        // equal ranks.
        const int key = (CardSuit(c) == led ? 0 : 100) + CardRank(c) * 4 + CardSuit(c);
        if (key < bestKey) {
            bestKey = key;
            best = int16_t(slot);
        }
    }
    return best;
}

// Discarding when void in the suit led: throwing the dangerous high cards (the Queen of Spades
// to the right seat, high spades, high cards of short suits, Hearts), or a low card that keeps
// the seat's guards.
#include "ai/ai_context.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

// Cards the seat holds in sight outside the suit.
int OtherThan(const Hands& hand, Seat seat, int suit) {
    // Hidden cards drop out of both counts, so the answer changes as the callers hide cards: ten
    // in sight with three spades gives 7 for spades, and hiding one club makes it 6.
    return hand.CountCards(seat) - hand.SuitCount(seat, Suit(suit));
}

// The highest card held, whatever the rules say: the last resort of a discard.
Card AnyHighest(const Hands& hand, Seat seat) {
    Card best = kNoCard;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        // The test for kNoCard comes first, so an empty slot is never ranked. The strict
        // comparison means that between equal ranks the earlier slot wins, whatever the suit.
        if (c != kNoCard && (best == kNoCard || CardRank(c) > CardRank(best))) best = c;
    }
    return best;
}

// The counterpart for PlayLowOrDiscard. It gives kNoCard only when every slot is empty, and ties
// again go to the earlier slot.
Card AnyLowest(const Hands& hand, Seat seat) {
    Card best = kNoCard;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c != kNoCard && (best == kNoCard || CardRank(c) < CardRank(best))) best = c;
    }
    return best;
}

}  // namespace

// Picks by elimination: cards worth keeping are hidden, then PickHighRank is asked for the best of
// what is left. Hides add up from step to step, so the order of the blocks matters, and a count
// taken before a hide is out of date after it. The fallbacks at the end lift the hides again when
// they leave no usable card.
Card Strategy::DiscardHigh(Seat seat) {
    if (!ValidSeat(seat)) return kNoCard;
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const TrickRecord& field = m_game.TrickRecord();
    const Scorecard& score = m_game.Scorecard();
    if (hand.CountCards(seat) == 0) return kNoCard;

    const int n = field.PlayedCards();
    // kNone when the trick is still empty, so that a suit left over from an earlier trick is not
    // taken for the one led.
    const int led = n > 0 ? field.m_suitLed : kNone;
    const bool teams = score.m_teams;
    const Seat partner = WrapSeat(seat + 2);
    const Seat next = WrapSeat(seat + 1);
    const Seat winner = field.CalcTrickWinner();
    const Card high = field.HighCard();
    const int skill = ai.GetSkill(ai.GetPers(seat));
    const bool insures = InsuresAgainstMoon(seat);
    const bool heartsOk = IsHeartPlayOk(seat);
    // Refreshes m_splitThisTrick for this trick as well.
    const bool split = IsPointsSplit();
    const Seat lowman = score.GetWinner(false);
    const Seat loser = score.GetLoser(false);
    // The score as it would stand if the hand ended now: game score plus the points already taken
    // in this hand.
    auto total = [&](Seat who) { return score.GetScore(who) + score.GetHandPoints(who); };

    // The seat expected to take the trick; the opponents' team code when the seat before this
    // one is winning (or, in team play, the next seat), since the cards fall to the other side.
    Seat w = winner;
    // With two cards down the next seat plays last, and with one card down the partner does, so a
    // winning card there decides who is expected to take the trick.
    if (n == 2 && ai.PickClosestWinner(next, Suit(led), high) != kNoCard) w = next;
    if (n == 1 && ai.PickClosestWinner(partner, Suit(led), high) != kNoCard) w = partner;
    // From here on w can be a team code instead of a seat. Where the seat now holding the trick is
    // meant, use winner.
    if (w == WrapSeat(seat + 3) || (teams && w == next))
        w = (seat == kSouth || seat == kNorth) ? kTeamWestEast : kTeamNorthSouth;

    // With three cards down this seat plays last, so the partner's win is final and the negative
    // bonus surely goes to the team.
    if (n == 3 && score.m_jodBonus < 0 && w == partner && teams && hand.HasCardValue(seat, kJackOfDiamonds))
        return kJackOfDiamonds;

    // The Queen of Spades.
    bool q = IsQSInHand(seat);
    Card r = kNoCard;
    const int spadesOut = hand.AllSuitCount(kSpades) - hand.SuitCount(seat, kSpades);
    const int ns = hand.SuitCount(seat, kSpades);
    if (q && !heartsOk) {
        // The Queen needs the same permission as a heart. Clearing q as well as hiding her takes
        // her out of every later test.
        hand.HideCardValue(seat, kQueenOfSpades);
        q = false;
    } else if (teams && (w == partner || winner == partner)) {
        // q stays set here, so the Queen can still be thrown below. If the partner led and is
        // winning but the next seat can beat that card, w is the opponents' code and not the
        // partner, and the later test may return her.
        hand.HideCardValue(seat, kQueenOfSpades);
    } else if (insures && q && winner != score.GetPointLeader() && m_splitThisTrick &&
               LeadsLookLikeShoot(score.GetPointLeader())) {
        hand.HideCardValue(seat, kQueenOfSpades);
        q = false;
    } else if (q && seat == lowman) {
        return kQueenOfSpades;
    } else if (q && w == loser && OtherThan(hand, seat, kSpades) > 0 &&
               total(loser) + score.m_qsBonus >= score.m_gameEndScore) {
        // Holds the Queen back when she would end the game: a loser at 90 with a Queen worth 13
        // reaches 103, past an end score of 100.
        hand.HideCardValue(seat, kQueenOfSpades);
        q = false;
    } else if (q && total(seat) + 2 >= total(lowman)) {
        return kQueenOfSpades;
    } else if (q && ai.PickLowRank(seat, kSpades) == kQueenOfSpades && spadesOut == 0 &&
               OtherThan(hand, seat, kSpades) == 0) {
        return kQueenOfSpades;
    } else if (!q) {
    } else if (w == lowman) {
        return kQueenOfSpades;
    } else if (score.GetScore(lowman) >= score.GetScore(w) + 10) {
        return kQueenOfSpades;
    } else if (ns == 1 && spadesOut > 0) {
        // A bare Queen has no lower spade to follow with, so the next spade lead would force her
        // out.
        return kQueenOfSpades;
    } else if (field.GetRound() >= 11 && CountExitCards(seat) == 0) {
        r = kQueenOfSpades;
    } else if (ns < 4 - field.SuitRounds(kSpades)) {
        // Ends the chain without hiding the Queen. After one round of spades the limit is 3, so
        // the Queen with one other spade stops here, while the Queen with two others goes on to
        // the exit card test.
        r = kNoCard;
    } else if (CountExitCards(seat) > 0) {
        hand.HideCardValue(seat, kQueenOfSpades);
    }

    // Throw the Queen now unless the trick goes to the partner or the high scorer is taking a
    // trick the seat can still guard.
    if (q && heartsOk && !(teams && w == partner) && !(!IsWinnerNotHighScorer() && ns > 2)) {
        if (!teams) return kQueenOfSpades;
        // In team play a partner still to act might end up with the trick, so the card to beat
        // must be high enough. The bar drops as the suit is played: after two rounds a rank above
        // 7 will do.
        if (field.GetCard(partner) != kNoCard || CardRank(high) > 9 - field.SuitRounds(Suit(led)))
            return kQueenOfSpades;
    }

    // High spades while the Queen is still in another hand.
    Card d = r;
    const int visibleSpades = hand.SuitCount(seat, kSpades);
    if (visibleSpades >= 1 && visibleSpades <= 4 && IsQSStillOut() && !IsQSInHand(seat)) {
        // The Ace or King could be made to capture the Queen on a later spade trick, so either one
        // goes while the seat is free to discard it.
        const Card top = ai.PickHighRank(seat, kSpades);
        if (CardRank(top) >= kRankKing) {
            d = top;
            if (visibleSpades == hand.AllSuitCount(kSpades)) hand.HideSuit(seat, kSpades);
        } else {
            d = kNoCard;
        }
    }
    if (q && OtherThan(hand, seat, kSpades) > 0 &&
        (hand.SuitCount(seat, kDiamonds) > 0 || hand.SuitCount(seat, kClubs) > 0))
        hand.HideSuit(seat, kSpades);
    // Lets through only the Queen, King or Ace of Spades; with anything less the choice passes to
    // the other suits.
    if (d != kNoCard && CardRank(d) > kRankJack) return d;

    // The other suits.
    if (IsJODStillOut() && hand.HasCardValue(seat, kJackOfDiamonds) && hand.CountCards(seat) >= 2)
        hand.HideCardValue(seat, kJackOfDiamonds);
    int hearts = hand.SuitCount(seat, kHearts);
    if (split && hearts > 0 && OtherThan(hand, seat, kHearts) == 1) {
        // With a single card besides hearts, the seat will soon have to lead or follow with them,
        // so a heart that nothing unplayed can beat is thrown now.
        const Card top = ai.PickHighRank(seat, kHearts);
        if (top != kNoCard && ai.HighestNotPlayed(top)) return top;
    }
    for (int suit : {kDiamonds, kClubs}) {
        const int count = hand.SuitCount(seat, Suit(suit));
        if (count < 1 || count > 2) continue;
        const Card top = ai.PickHighRank(seat, Suit(suit));
        // One or two cards give a King or Ace little cover. Diamonds are tried first, and a card
        // that could still catch the Jack is kept.
        if (CardRank(top) >= kRankKing && !IsJODCatcher(top)) return top;
    }
    for (int suit : {kDiamonds, kClubs}) {
        const int count = hand.SuitCount(seat, Suit(suit));
        const Card ace = CardValue(Suit(suit), kRankAce);
        // Holding both Ace and King, the seat can give up the Ace: from A K 6 3 the Ace goes and
        // the King stays.
        if (count >= 1 && count <= 4 && hand.HasCardValue(seat, ace) &&
            hand.HasCard(seat, Suit(suit), kRankKing) && !IsJODCatcher(ace))
            return ace;
    }

    const Seat leader = score.GetPointLeader();
    if (hearts > 0 && heartsOk && leader != kNoSeat && insures && (!split || m_splitThisTrick)) {
        // Only with one or two cards down is the next seat still to play, so only then can it take
        // the trick away.
        const bool f = (n == 1 || n == 2) && ai.PickClosestWinner(next, Suit(led), high) != kNoCard;
        if (!(w == leader && !f)) {
            const Card top = ai.PickHighRank(seat, kHearts);
            // Keeps the top heart as a stopper against a shoot and gives up the second best: from
            // K 9, with the points not split and the next seat able to win, the King is hidden and
            // the 9 thrown.
            if (hearts > 1 && !split && !(CardRank(top) < kRankQueen && field.SuitRounds(kHearts) == 0) && f)
                hand.HideCardValue(seat, top);
            const Card c = ai.PickHighRank(seat, kHearts);
            if (c != kNoCard) return c;
        }
    }

    hearts = hand.SuitCount(seat, kHearts);
    if (!(insures && LeadsLookLikeShoot(winner) && !split)) {
        // The added one makes up for a Queen of Spades that may be hidden and so missing from the
        // count.
        const bool ag = teams && hand.CountCards(seat) + (q ? 1 : 0) == hand.SuitCount(partner, kHearts);
        if (heartsOk && (w != partner || !split || ag || !teams) && hearts > 0) {
            const Card top = ai.PickHighRank(seat, kHearts);
            if (hearts == 1 && CardRank(top) <= kRankJack) {
                // A lone low heart is a useful exit. With the points split a single 9 is thrown,
                // but a single 3 is kept.
                if (CardRank(top) > kRankFour && split) return top;
            } else {
                if (insures && !split &&
                    !(hearts < 3 && !LeadsLookLikeShoot(winner) && field.SuitRounds(kHearts) == 0) &&
                    CardRank(top) >= kRankJack)
                    hand.HideCardValue(seat, top);
                if (m_mood != MoodStop && (hearts > 2 || split)) {
                    const Card c = ai.PickHighRank(seat, kHearts);
                    if (c != kNoCard) return c;
                }
            }
        }
    }

    if (skill >= 1) {
        // The shortest suit goes first, to make a void sooner: one club is thrown before either of
        // two diamonds. At equal length diamonds come first, and cards of rank four or lower are
        // left as exits.
        for (int m = 1; m <= 3; ++m) {
            for (int suit : {kDiamonds, kClubs}) {
                if (hand.SuitCount(seat, Suit(suit)) != m) continue;
                const Card top = ai.PickHighRank(seat, Suit(suit));
                if (top != kNoCard && CardRank(top) > kRankFour && !IsJODCatcher(top)) return top;
            }
        }
    }

    if (!split) {
        for (int suit : {kDiamonds, kClubs, kHearts}) {
            const int count = hand.SuitCount(seat, Suit(suit));
            // The length needed shrinks as the suit is played: after two rounds three cards count
            // as long. Hiding the top card makes the final pick use the next one down.
            const bool longSuit =
                count >= 5 - field.SuitRounds(Suit(suit)) || (suit == kDiamonds && IsJODStillOut());
            if (count >= 2 && longSuit) hand.HideCardValue(seat, ai.PickHighRank(seat, Suit(suit)));
        }
    }
    for (int suit = kDiamonds; suit <= kSpades; ++suit) {
        const int count = hand.SuitCount(seat, Suit(suit));
        // The check for other cards is repeated for each suit after the earlier hides, so this
        // loop cannot hide the last suit in sight.
        if (count > 0 && count == hand.AllSuitCount(Suit(suit)) && OtherThan(hand, seat, suit) > 0)
            hand.HideSuit(seat, Suit(suit));
    }
    hearts = hand.SuitCount(seat, kHearts);
    if (insures && hearts > 0 && !split && !(field.SuitRounds(kHearts) == 0 && hearts < 2))
        hand.HideCardValue(seat, ai.PickHighRank(seat, kHearts));

    d = ai.PickHighRank(seat, kAnySuit);
    if (d == kQueenOfSpades &&
        (!heartsOk || (teams && w == partner) ||
         (n == 1 && teams && ai.PickClosestLoser(partner, Suit(led), kNoCard) == kNoCard))) {
        // The earlier hides may have covered everything but the Queen, so they are all lifted
        // before she alone is hidden and the pick repeated.
        hand.UnHideAllCards(seat);
        hand.HideCardValue(seat, kQueenOfSpades);
        d = ai.PickHighRank(seat, kAnySuit);
    }
    if (CardSuit(d) == kHearts && w == partner && OtherThan(hand, seat, kHearts) > 0 && teams && split) {
        hand.UnHideAllCards(seat);
        hand.HideCardValue(seat, kQueenOfSpades);
        hand.HideSuit(seat, kHearts);
        d = ai.PickHighRank(seat, kAnySuit);
    }
    if (d == kNoCard || (CardSuit(d) == kHearts && !heartsOk)) {
        hand.UnHideAllCards(seat);
        // Hearts are hidden only if another suit remains, so a hand of nothing but hearts still
        // yields one.
        if (OtherThan(hand, seat, kHearts) > 0) hand.HideSuit(seat, kHearts);
        d = ai.PickHighRank(seat, kAnySuit);
    }
    if (CardSuit(d) == kDiamonds && score.m_jodBonus < 0 && IsJODStillOut()) {
        if (OtherThan(hand, seat, kDiamonds) == 0) {
            // Only diamonds are left in sight, so a middle one goes and the high ones stay to
            // catch the Jack. If the middle one is the Jack itself, the lowest is taken.
            d = ai.PickMedRank(seat, kDiamonds);
            if (d == kJackOfDiamonds || d == kNoCard) d = ai.PickLowRank(seat, kDiamonds);
        } else {
            hand.HideSuit(seat, kDiamonds);
            d = ai.PickHighRank(seat, kAnySuit);
        }
    }
    if (d == kNoCard) {
        // Starts again from the full hand with only the essential holds. These can still cover
        // every card, which is why AnyHighest follows.
        hand.UnHideAllCards(seat);
        if (q && hand.CountCards(seat) >= 2) hand.HideCardValue(seat, kQueenOfSpades);
        if (!heartsOk) hand.HideSuit(seat, kHearts);
        if (score.m_jodBonus != 0) hand.HideCardValue(seat, kJackOfDiamonds);
        d = ai.PickHighRank(seat, kAnySuit);
    }
    if (d == kNoCard) {
        hand.UnHideAllCards(seat);
        d = AnyHighest(hand, seat);
    }
    return d;
}

// Follows suit with the lowest card if it can. Otherwise it hides guards and exits and takes the
// lowest card left, preferring the shortest suit.
Card Strategy::PlayLowOrDiscard(Seat seat) {
    if (!ValidSeat(seat)) return kNoCard;
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const TrickRecord& field = m_game.TrickRecord();
    const Scorecard& score = m_game.Scorecard();
    if (hand.CountCards(seat) == 0) return kNoCard;

    const int n = field.PlayedCards();
    const int led = n > 0 ? field.m_suitLed : kNone;
    if (led != kNone && hand.SuitCount(seat, Suit(led)) > 0) {
        const Card low = ai.PickLowRank(seat, Suit(led));
        if (low != kNoCard) return low;
    }
    const bool teams = score.m_teams;
    const Seat partner = WrapSeat(seat + 2);
    const Seat winner = field.CalcTrickWinner();
    const bool heartsOk = IsHeartPlayOk(seat);

    Seat shooter = WhoIsShooting();
    // A seat in the taking mood counts as the shooter itself when nobody else is seen to be
    // shooting.
    if (shooter == kNoSeat && m_mood == MoodTake) shooter = seat;

    if (n == 3 && score.m_jodBonus < 0 && winner == partner && teams &&
        hand.HasCardValue(seat, kJackOfDiamonds))
        return kJackOfDiamonds;
    if (hand.HasCardValue(seat, kQueenOfSpades) && heartsOk && !(teams && winner == partner) &&
        (IsWinnerNotHighScorer() || (hand.SuitCount(seat, kSpades) <= 2 && field.SuitRounds(kSpades) <= 3)) &&
        !IsShootingAppropriate(seat) && shooter != winner)
        return kQueenOfSpades;

    // Read before this method hides anything, so the holds below cannot change which suit is
    // shortest.
    const int16_t shortest = m_game.AiToolkit().ShortestSuit(seat);
    hand.HideCardValue(seat, kQueenOfSpades);
    const bool isShooter = seat == shooter;
    if (isShooter && OtherThan(hand, seat, kHearts) > 0) hand.HideSuit(seat, kHearts);
    const int hearts = hand.SuitCount(seat, kHearts);
    if (isShooter && hearts > 0 && OtherThan(hand, seat, kHearts) == 0 && heartsOk && !IsSeatShooting(seat)) {
        // A would-be shooter down to hearts keeps its best one: from A Q 5 the Ace is hidden and
        // the Queen thrown.
        if (hearts >= 2) hand.HideCardValue(seat, ai.PickHighRank(seat, kHearts));
        const Card c = ai.PickHighRank(seat, kHearts);
        if (c != kNoCard) return c;
    }

    // Long suits keep their low cards: they are the exits of the tricks to come.
    if (shooter != kSouth) {
        for (int suit = kDiamonds; suit <= kSpades; ++suit) {
            if (suit == shortest) continue;
            const int dealt = hand.SuitCountDealt(seat, Suit(suit));
            // One card is kept for four dealt, two for five, three for six, four for seven or
            // more. The length as dealt counts, so a suit dealt six and now down to two is hidden
            // completely.
            const int keep = (dealt >= 4) + (dealt >= 5) + (dealt >= 6) + (dealt >= 7);
            // Each pass hides the lowest card still in sight, so the next pass finds the one above
            // it.
            for (int k = 0; k < keep; ++k)
                hand.HideCardValue(seat, ai.PickLowRank(seat, Suit(suit)));
        }
    }
    if (!(shooter == kNoSeat && IsHeartDiscardOk(seat))) hand.HideSuit(seat, kHearts);

    Card r = ai.PickLowRank(seat, Suit(shortest));
    // A King or Ace is no low discard, even from the shortest suit, so the lowest card in sight of
    // any suit replaces it.
    if (r == kNoCard || CardRank(r) >= kRankKing) r = ai.PickLowRank(seat, kAnySuit);
    if (IsJODCatcher(r)) {
        hand.HideSuit(seat, kDiamonds);
        r = ai.PickLowRank(seat, kAnySuit);
        if (r == kNoCard) {
            // Nothing but diamonds was available, so the high ones come back into sight as the
            // only choice.
            for (Card c : {kQueenOfDiamonds, kKingOfDiamonds, kAceOfDiamonds})
                hand.UnHideCardValue(seat, c);
            r = ai.PickLowRank(seat, kAnySuit);
        }
    }
    hand.UnHideAllCards(seat);

    if (CardSuit(r) == kSpades && hand.HasCardValue(seat, kQueenOfSpades)) {
        // Throwing a low spade would strip the Queen of a guard, so another suit is tried first.
        // With a spade picked, a club 9 replaces it, but a club Jack is passed over for the later
        // choices.
        hand.HideCardValue(seat, kQueenOfSpades);
        const Card club = ai.PickLowRank(seat, kClubs);
        const bool heartOk = IsHeartDiscardOk(seat);
        const Card heart = heartOk ? ai.PickLowRank(seat, kHearts) : kNoCard;
        const Card diamond = ai.PickLowRank(seat, kDiamonds);
        if (club != kNoCard && CardRank(club) < kRankTen)
            r = club;
        else if (isShooter && led != kHearts && heartOk)
            r = kQueenOfSpades;
        else if (heart != kNoCard)
            r = heart;
        else if (diamond != kNoCard && CardRank(diamond) < kRankTen)
            r = diamond;
        else
            r = ai.PickLowRank(seat, kAnySuit);
    }
    if (r == kNoCard) {
        // Any card is better than none here: the hand was not empty on entry, so the rules of
        // preference give way.
        hand.UnHideAllCards(seat);
        r = AnyLowest(hand, seat);
    }
    return r;
}

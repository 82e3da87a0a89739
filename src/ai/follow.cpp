// Following suit when avoiding points and in normal play: ducking, keeping the Queen of Spades
// away, and taking the cheap tricks that keep exit cards, split a moon shot or hit a gate.
#include <cstdlib>
#include <string>

#include "ai/play_context.h"
#include "model/tricks_taken.h"

using namespace play_rules;

namespace {

// Why a middling spade goes now, true of where the Queen is: in another hand, held back in this
// one (set aside while the spade is chosen), or already taken.
std::string_view QueenReason(const Decision& d, bool firstRound) {
    // Her own hand is asked first because QSOut does not say whose hand she is in; the callers
    // also pair it with HoldsQS to tell the two apart.
    if (d.hearts.IsQSInHand(d.seat))
        return firstRound ? " since first round and you keep your QS back" : " and keep your QS back";
    if (d.QSOut())
        return firstRound ? " since first round and deadly QS still out" : " since deadly QS still out";
    return firstRound ? " since it is the first round of Spades" : "";
}

// Count skips hidden cards, so a 9 beside a hidden Queen would look like a lone Spade. Adding her
// back gives 2. Other hidden Spades are not added, so call this before hiding any of them.
int HeldSpades(const Decision& d) {
    return d.Count(kSpades) + (d.hand.IsCardHidden(d.seat, kQueenOfSpades) != kNone ? 1 : 0);
}

// The King and Ace are the two Spades that outrank the Queen, so under either one she can be
// played without taking the trick.
bool HighSpadeOnTable(const Decision& d) {
    const Card high = d.TrickHigh();
    return d.Led() == kSpades && (high == kKingOfSpades || high == kAceOfSpades);
}

// Last to play, when taking the trick lands the seat exactly on its next gate and the gate
// bonus outweighs the Queen.
Card GateRule(Decision& d, std::string_view prefix) {
    const Scorecard& score = d.score;
    // The bonus is compared by size, whatever its sign: -20 against a Queen worth 13 passes, -10
    // does not.
    if (d.n() != 3 || std::abs(score.m_gateBonusAmount) <= score.m_qsBonus) return kNoCard;
    const bool heartsLed = d.Led() == kHearts;
    // When Hearts are led the seat's own card scores as well, so one point is set aside for it.
    // Four points to the gate gives g = 3, and P() must be exactly 3; one more or less misses the
    // gate.
    const int g = d.hearts.PointsToNextGate(d.seat) - (heartsLed ? 1 : 0);
    if (g != d.P()) return kNoCard;
    // Outside Hearts, a seat with Hearts above the ten, or with more than two, declines, since it
    // could well take more points later and leave the gate behind.
    if (!heartsLed && !(d.ai.AboveRankCount(d.seat, kHearts, kRankTen) == 0 && d.Count(kHearts) <= 2))
        return kNoCard;
    // kNoCard passes straight through, and the callers then go on to their next rule.
    const Card c = d.High(d.Led());
    if (c != kNoCard && d.Hinting())
        d.Say(prefix, c,
              " to hit gate and receive " + std::to_string(score.m_gateBonusAmount) + "-point gate bonus");
    return c;
}

// Trick 12 with the Jack of Diamonds still to win: keep the high card for the last trick.
Card TwelfthTrick(Decision& d, std::string_view prefix, std::string_view suffix) {
    if (d.Round() != 12 || d.n() < 2 || d.score.m_jodBonus >= 0 || !d.hearts.IsJODStillOut() || d.QSOut())
        return kNoCard;
    // Both callers have dealt with a void seat by now, so this gives the lowest card of the suit
    // led and leaves the other for the last trick.
    return d.Play(d.hearts.PlayLowOrDiscard(d.seat), prefix, suffix);
}

}  // namespace

// A ladder of rules: the first one that yields a card decides, so their order is their priority.
// Moving a rule changes play even if its own test stays the same. Cards hidden along the way
// remain hidden for the rules below.
Card Strategy::PlayToAvoid(Seat seat) {
    Decision d(m_game, seat);
    // Leading and void hands leave first, because what follows assumes a card of the suit led.
    if (d.Leading()) return ChooseLead(seat);
    if (d.Void()) return d.Play(DiscardHigh(seat), "dump the high ");
    if (const Card c = PlayForJOD(seat); c != kNoCard) return c;

    const int led = d.Led();
    const bool qsOut = d.QSOut();
    if (d.HoldsQS()) {
        // No points may fall on the first trick under this rule setting, so the Queen is set aside
        // before any Spade is picked.
        if (d.Round() == 1 && !d.score.m_pointsOnFirstTrick) {
            d.Hide(kQueenOfSpades);
        } else if (led == kSpades && HeldSpades(d) == 1 && d.QSVisible()) {
            // HeldSpades of 1 with the Queen visible means she is the sole Spade and must follow.
            return d.Play(kQueenOfSpades, "must play the ");
        } else if (HighSpadeOnTable(d) && !d.PartnerWinning() && d.QSVisible()) {
            if (d.Hinting())
                d.Say("dump the deadly ", kQueenOfSpades,
                      " under " + SeatWord(m_game, d.TrickWinner()) + "'s " + CardName(d.TrickHigh()));
            return kQueenOfSpades;
        } else {
            // Set aside so that High, Med and ClosestLoser cannot offer her to the rules below.
            d.Hide(kQueenOfSpades);
        }
    }
    if (d.Skill() >= 1) {
        // When the trick cannot be avoided, the highest card goes and the lower ones stay for
        // ducking later.
        if (MustTakeTrick(seat))
            return d.Play(d.High(led), "play your high ", " since you will take the trick anyways");
        const Card lowSpade = d.Low(kSpades);
        // Any one of three reasons will do: the suit is still young, there is a spare Spade below
        // the Queen to play while she is out, or the seat has no exit card to lose.
        if (d.n() == 3 && d.P() == 0 &&
            (d.R(led) < 2 ||
             (led == kSpades && HeldSpades(d) > 1 && lowSpade != kNoCard && CardRank(lowSpade) < kRankQueen &&
              qsOut) ||
             CountExitCards(seat) == 0)) {
            // With nothing but this suit left, winning would mean having to lead it again, so the
            // seat ducks if it can.
            if (d.ai.IsOnlySuitLeft(seat, Suit(led))) {
                const Card c = d.ClosestLoser(led);
                if (c != kNoCard) return d.Play(c, "play your ", " and avoid getting stuck with lead");
            } else {
                const Card c = d.High(led);
                if (c != kNoCard) {
                    // Both lines play the same card. The wording differs because a card no higher
                    // than the one winning is not an attempt to take the trick.
                    if (d.HighRank() >= CardRank(c)) return d.Play(c, "play your high ");
                    return d.Play(c, "play your high ", " and try to take this trick");
                }
            }
        }
    }
    if (led == kSpades && d.QSVisible()) {
        Card c = kNoCard;
        if (d.Count(kSpades) <= 1) return d.Play(kQueenOfSpades, "must play the ");
        const Card med = d.Med(kSpades);
        if (med == d.ClosestWinner(kSpades)) {
            d.Hide(kQueenOfSpades);
            c = d.Play(d.Med(kSpades), "play the ", ", a medium Spade");
        } else {
            d.Hide(kQueenOfSpades);
            const Card win = d.ClosestWinner(kSpades);
            const Card m = d.Med(kSpades);
            if (win != kNoCard && m != kNoCard && CardRank(win) < CardRank(m))
                c = d.Play(m, "play a high-medium Spade, the ");
            else if (win != kNoCard)
                c = d.Play(win, "play the ");
            else
                c = d.Play(d.ClosestLoser(kSpades), "play highest safe Spade, the ");
        }
        if (CardSuit(c) != kSpades) c = d.Play(d.High(kSpades), "must play the ");
        if (c != kNoCard) return c;
    }
    const int n = d.n();
    const int P = d.P();
    const bool othersQS = qsOut && !d.HoldsQS();
    if (led == kSpades && P == 0 && qsOut) {
        // With n() at 2, only the next seat's card could still put the Queen on this trick, so its
        // hand is the one checked.
        if (n == 2 && !d.hand.HasCardValue(d.Next(), kQueenOfSpades))
            if (const Card c = d.High(kSpades); c != kNoCard)
                return d.Play(c, "risk playing high third with the ");
        if (n == 2 && othersQS && d.hand.SuitCount(d.Next(), kSpades) == 0)
            if (const Card c = d.High(kSpades); c != kNoCard)
                return d.Play(c, "risk taking high third with the ");
        // With n() at 1, both seats still to play must be out of Spades before a high one is
        // risked.
        if (n == 1 && othersQS && d.hand.SuitCount(d.Next(), kSpades) == 0 &&
            d.hand.SuitCount(d.Next(2), kSpades) == 0)
            if (const Card c = d.High(kSpades); c != kNoCard)
                return d.Play(c, "risk taking high second with the ");
    }
    // Winning means leading next, so both a low card and an exit card are required.
    if (n == 3 && P == 0 && d.LowCard() && CountExitCards(seat) >= 1)
        if (const Card c = d.High(led); c != kNoCard)
            return d.Play(c, "take high with the ",
                          " since you are the last to play and no points on this trick");
    // One point is accepted only to get rid of a Queen or higher, a card likely to cost more
    // later.
    if (n == 3 && P == 1 && CardRank(d.High(led)) >= kRankQueen && d.LowCard() && CountExitCards(seat) >= 1)
        return d.Play(d.High(led), "take high with the ",
                      " since you are the last to play and only 1 point on this trick");
    if (const Card c = GateRule(d, "take high with the "); c != kNoCard) return c;
    if (const Card c = TwelfthTrick(d, "dump the ", " to save high to take JD on next trick"); c != kNoCard)
        return c;
    // From A-9-3 as the only suit left, the Ace goes on its first round and the 3 remains as the
    // way out. Exactly one card below five is required.
    if (d.R(led) == 0 && P <= 2 && d.Count(led) >= 3 && d.ai.IsOnlySuitLeft(seat, Suit(led)) &&
        d.Boss(d.High(led)) && d.ai.BelowRankCount(seat, kAnySuit, kRankFive) == 1)
        return d.Play(d.High(kAnySuit), "take high with ", " now to avoid getting stuck leading it later");
    // With two Hearts the top one wins now and the other can be led next, so someone else must
    // still hold Hearts to take it. With no exit cards, A-4 qualifies but A-7 does not, because a
    // 7 may well win again. After the first Heart round the rule waits for n() of 3.
    if (led == kHearts && P <= 3 && !(d.R(kHearts) > 0 && n != 3) && d.Count(kHearts) == 2 &&
        !(CountExitCards(seat) == 0 && CardRank(d.Low(kHearts)) > kRankFive) && d.Boss(d.High(kHearts)) &&
        d.OthersHold(kHearts))
        return d.Play(d.High(kHearts), "take high with ",
                      " now since you can safely lead an exit card on the next trick");
    // Done just before the duck below, which might otherwise slip the Jack under a higher Diamond
    // and give it away. A lone Jack is left in sight because it has to be played.
    if (led == kDiamonds && d.score.m_jodBonus != 0 && d.Count(kDiamonds) >= 2) d.Hide(kJackOfDiamonds);
    if (const Card c = d.ClosestLoser(led); c != kNoCard)
        return d.Play(c, "sneak the ", " under the current trick winner");
    // The limits on n() leave out seats that have already played to this trick.
    const bool nextHolds = n < 3 && d.hand.SuitCount(d.Next(), Suit(led)) > 0;
    const bool afterHolds = n < 2 && d.hand.SuitCount(d.Next(2), Suit(led)) > 0;
    // No card in sight could duck, and no later hand can follow suit, so the trick is won
    // whichever card is played. The highest is the one to spend.
    if (!nextHolds && !afterHolds)
        if (const Card c = d.High(led); c != kNoCard)
            return d.Play(c, "take high with the ",
                          " since other players are likely void and you will win trick anyway");
    if (d.RoundsLeft() > 5) {
        // With more than five rounds left a medium card is spent and the low one saved as an exit;
        // later on, the low card below gives others the best chance of going over it.
        const Card c = d.Med(led);
        if (c != kNoCard && d.Hinting())
            d.Say("risk medium by playing the ", c,
                  " since several rounds in " + SuitWord(Suit(led)) + " still remaining");
        if (c != kNoCard) return c;
    }
    return d.Play(d.Low(led), "play the low ");
}

// The same kind of ladder as PlayToAvoid, but readier to take a cheap trick when that splits the
// points or sheds a dangerous card. The first rule that yields a card decides.
Card Strategy::PlayNormal(Seat seat) {
    Decision d(m_game, seat);
    if (d.Leading()) return ChooseLead(seat);
    if (d.Void()) {
        const Card c = d.Play(DiscardHigh(seat), "dump the high ");
        // DiscardHigh leaves the cards it held back hidden, and this count depends on that. It
        // must come before any Restore, and after Play, whose text it extends.
        if (c != kNoCard && d.hand.CountHiddenCards(seat) > 0 && d.Hinting())
            d.ai.Hints().m_text += " (keep moonshot defense cards until points split)";
        return c;
    }
    if (d.score.m_jodBonus != 0)
        if (const Card c = PlayForJOD(seat); c != kNoCard) return c;
    // The rules below start from the whole hand, with nothing set aside earlier.
    d.Restore();

    const int led = d.Led();
    const int n = d.n();
    const int P = d.P();
    const bool qsOut = d.QSOut();
    if (led == kSpades && d.QSVisible()) {
        if (d.Round() == 1 && !d.score.m_pointsOnFirstTrick) {
            d.Hide(kQueenOfSpades);
        } else {
            // A trial run: the answer shows whether the Queen would be thrown if the seat were
            // free to discard. It hides cards as it works, so both ways out restore the hand
            // before going on.
            const Card discard = DiscardHigh(seat);
            if (HeldSpades(d) == 1 || (HighSpadeOnTable(d) && discard == kQueenOfSpades)) {
                d.Restore();
                return d.Play(kQueenOfSpades, "dump the deadly ", " on high Spade");
            }
            d.Restore();
            // After the restore the Queen alone is set aside, not whatever else the trial was
            // keeping.
            d.Hide(kQueenOfSpades);
        }
    }
    // A seat that has taken no trick yet can still earn this bonus. The flag turns on the ducking
    // rule below and turns off two that take tricks on purpose: splitting the points and taking
    // early with a high Heart.
    const bool noTrickHope = d.score.m_noTrickBonus < 0 && m_game.TricksTaken().GetTaken(seat) == 0;
    if (d.Skill() >= 1) {
        if (MustTakeTrick(seat))
            return d.Play(d.High(led), "play the high ", " since you are guaranteed to win this trick");
        // No Spade in sight can win, so the highest one can be shed without being left to catch
        // the Queen later.
        if (d.ClosestWinner(led) == kNoCard && led == kSpades && qsOut)
            if (const Card c = d.High(kSpades); c != kNoCard)
                return d.Play(c, "play the high ", " since you are already covered");
        // A high card costs nothing extra when the partner has the trick, unless the partner is
        // shooting and needs to win tricks unaided.
        if (d.PartnerWinning() && (n == 3 || (n == 2 && P == 0)) && !IsSeatShooting(d.Partner())) {
            const Card c = d.High(led);
            // Queen or higher is held back while the Queen is out, provided another Spade is there
            // to play instead.
            if (CardSuit(c) == kSpades && led == kSpades && qsOut && CardRank(c) >= kRankQueen &&
                HeldSpades(d) >= 2) {
                if (const Card m = d.Med(kSpades); m != kNoCard)
                    return d.Play(m, "play the medium ", QueenReason(d, false));
                return d.Play(d.Low(kSpades), "play the low ", QueenReason(d, false));
            }
            if (c != kNoCard) return d.Play(c, "play the high ", " since partner already winning this trick");
        }
        if (led != kHearts && n == 3 && P == 0)
            if (const Card c = d.High(led); c != kNoCard)
                return d.Play(c, "play the high ", " since no points in trick");
        if (noTrickHope)
            if (const Card c = d.ClosestLoser(led); c != kNoCard)
                return d.Play(c, "play the closest loser ", " to try for no-trick bonus");
        // Six or more cards in the suit block this rule after trick one while the Queen is out:
        // the other hands are then short and more likely to discard her.
        if (led != kHearts && d.R(led) == 0 && P <= 2 && !(qsOut && d.Round() != 1 && d.Count(led) > 5)) {
            const Card top = d.High(led);
            if (led == kSpades && d.Count(kSpades) > 1 && top != kNoCard && CardRank(top) < d.HighRank() &&
                CardRank(top) >= kRankSeven) {
                // The top card is already below the winning one, so it is the closest loser and
                // gets hidden. Holding 10-6-3 under a King, the 10 is saved and the medium pick is
                // made from the 6 and the 3.
                d.Hide(d.ClosestLoser(kSpades));
                Card c = d.Med(kSpades);
                if (c == kNoCard) c = d.Low(kSpades);
                if (c != kNoCard) return d.Play(c, "play the low ", QueenReason(d, true));
            } else if (led == kSpades && n <= 2 && IsHighSpadeSafe(seat)) {
                if (const Card c = d.Med(kSpades); c != kNoCard)
                    return d.Play(c, "play the medium ", QueenReason(d, false));
            } else if (led != kSpades && top != kNoCard && CardRank(top) > d.HighRank()) {
                if (d.Hinting())
                    d.Say("risk playing the high ", top,
                          " since it is the first round of " + SuitWord(Suit(led)));
                return top;
            }
        }
        // A seat with no exit card stays out if sure winners would fill half the rounds left. In
        // round 6 that is (13 - 6) / 2 = 3 by whole-number division.
        if (led != kHearts && n >= 2 && P <= 2 && !noTrickHope &&
            !(CountExitCards(seat) == 0 && GuaranteedWinCards(seat) >= (13 - d.Round()) / 2)) {
            if (led == kSpades && !IsHighSpadeSafe(seat)) {
                // A high Spade is risked here only if no later hand can drop the Queen on it:
                // either n() is 3, or the next seat has no Spades.
                if (n == 3 || d.hand.SuitCount(d.Next(), kSpades) == 0)
                    if (const Card c = d.High(led); c != kNoCard)
                        return d.Play(c, "risk playing the high ", " since deadly QS cannot be played");
            } else if (const Card c = d.High(led); c != kNoCard) {
                return d.Play(
                    c, "risk playing the high ",
                    " since it would split the points (preventing moonshot) and you have an exit card");
            }
        }
        const Card topHeart = d.High(kHearts);
        // Six points in this hand make the current winner a possible shooter, so taking a Heart
        // away is worth its cost.
        if (led == kHearts && n >= 2 && d.score.GetHandPoints(d.TrickWinner()) >= 6 && topHeart != kNoCard &&
            CardRank(topHeart) > d.HighRank())
            return d.Play(topHeart, "sacrifice ourselves to stop moonshot attempt by playing the high ");
        // The score test keeps a seat close to the end from volunteering for points: with an end
        // score of 100, its total must be below 95.
        if (led == kHearts && P <= 2 && !(n < 2 && d.R(kHearts) > 0) && d.ClosestWinner(kHearts) != kNoCard &&
            !d.Tutorial() && CountExitCards(seat) <= 1 &&
            d.score.GetScore(seat) + d.score.GetHandPoints(seat) < d.score.m_gameEndScore - 5 &&
            !noTrickHope && CardRank(topHeart) >= kRankJack) {
            // The bar falls as Hearts are played: four on the first round, three on the second.
            if (d.Count(kHearts) >= 4 - d.R(kHearts))
                return d.Play(topHeart, "risk taking now with the ",
                              " while you can still lead an exit card since you have so many Hearts");
            if (CardRank(d.Low(kHearts)) <= kRankThree)
                return d.Play(
                    topHeart, "risk taking now with the ",
                    " while you can still lead a Heart exit card since you have so many high Hearts");
        }
        // From round 10 on, a single point is a small price for spoiling a shot. Spades are
        // excluded while a high one could still catch the Queen.
        if (n >= 2 && P == 1 && d.Round() >= 10 && !(led == kSpades && !IsHighSpadeSafe(seat)))
            if (const Card c = d.High(led); c != kNoCard)
                return d.Play(c, "risk taking now with the ",
                              " since this single point trick will prevent any moonshot attempt");
    }
    // Keeps the top Heart as a stopper for the rules below, whose High and Count now see one Heart
    // fewer. It takes three Hearts on the first round and two afterwards.
    if (led == kHearts && d.Count(kHearts) >= 2 && d.Count(kHearts) >= 3 - d.R(kHearts))
        d.Hide(d.High(kHearts));
    // At most two Spades lie below the Queen, so repeated Spade leads would soon strip her guard.
    // Winning with the King or Ace lets the seat lead another suit.
    if (led == kSpades && d.HoldsQS() && d.ai.AboveRankCount(seat, kSpades, kRankQueen) >= 1 &&
        d.ai.BelowRankCount(seat, kSpades, kRankQueen) <= 2)
        if (const Card c = d.High(kSpades); c != kNoCard)
            return d.Play(c, "risk taking now with the ",
                          " to stop Spade lead since you have dangerously high Spades");
    if (led == kSpades && d.HoldsQS()) {
        // The Queen may have been hidden near the top; she has to be back in sight for the count
        // of one below to mean that she is alone.
        d.Restore();
        if (d.Count(kSpades) == 1)
            return d.Play(kQueenOfSpades, "play your safest Spade, the ",
                          " and pray they stop leading Spades!");
        const Card med = d.Med(kSpades);
        if (med != kNoCard && med == d.ClosestWinner(kSpades))
            return d.Play(med, "play your safest Spade, the ", ", and pray they stop leading Spades");
        if (d.R(kSpades) >= 1) {
            // Hidden again so that the winner, medium and loser picks are made among her guards.
            d.Hide(kQueenOfSpades);
            const Card win = d.ClosestWinner(kSpades);
            const Card m = d.Med(kSpades);
            // The cheapest winner is used if it is at least as high as the medium card. If it is
            // lower, the medium card is played further down, which also wins but spends more.
            if (win != kNoCard && CardRank(win) >= CardRank(m))
                return d.Play(win, "try to take the trick with the ",
                              " to stop the Spade lead since you have the QS");
            if (win == kNoCard)
                if (const Card c = d.ClosestLoser(kSpades); c != kNoCard)
                    return d.Play(c, "risk your highest medium-high ",
                                  " to stop the Spade lead since you have the QS");
            if (m != kNoCard)
                return d.Play(m, "risk the medium-high ", " to stop the Spade lead since you have the QS");
        } else if (const Card c = d.High(kSpades); c != kNoCard) {
            return d.Play(c, "must take now with the ", " since you must follow suit");
        }
    }
    // Either one is enough here, a low card or an exit, where PlayToAvoid asks for both before
    // taking a cheap trick.
    const bool exitOrLow = d.LowCard() || CountExitCards(seat) >= 1;
    // From K-5 the King goes on the first Heart round and the 5 stays as an exit. ClosestWinner
    // must exist, or the high Heart would be spent without taking the lead.
    if (led == kHearts && d.ai.BelowRankCount(seat, kHearts, kRankNine) == 1 && d.R(kHearts) == 0 &&
        d.Count(kHearts) == 2 &&
        (d.Holds(CardValue(kHearts, kRankKing)) || d.Holds(CardValue(kHearts, kRankAce))) && P <= 3 &&
        d.ClosestWinner(kHearts) != kNoCard)
        return d.Play(d.High(kHearts), "risk taking now with the ",
                      " on the first round of Hearts since you will likely take a Heart trick eventually");
    if (P == 0 && n == 3 && exitOrLow)
        if (const Card c = d.High(led); c != kNoCard)
            return d.Play(c, "risk taking now with the ",
                          " since there are no points on this trick and you have an exit card to lead");
    if (P == 1 && n == 3 && CardRank(d.High(led)) >= kRankQueen && exitOrLow)
        return d.Play(d.High(led), "risk taking now with the ",
                      " since there is only 1 point on this trick and you have an exit card to lead");
    if (const Card c = GateRule(d, "boldly take now with the "); c != kNoCard) return c;
    if (const Card c = TwelfthTrick(d, "dump the low ", " saving your high to capture the JD bonus");
        c != kNoCard)
        return c;
    // Narrower than its counterpart in PlayToAvoid, which accepts P() up to 2; here it must be 0.
    if (d.R(led) == 0 && P == 0 && d.Count(led) >= 3 && d.ai.IsOnlySuitLeft(seat, Suit(led)) &&
        d.Boss(d.High(led)) && exitOrLow)
        return d.Play(d.High(led), "boldly take now with the ",
                      " since you have a lead exit and want to avoid getting stuck leading your long suit");
    const bool othersQS = qsOut && !d.HoldsQS();
    if (led == kSpades && P == 0 && othersQS) {
        if (n == 2 && d.hand.SuitCount(d.Next(), kSpades) == 0) {
            if (const Card c = d.High(kSpades); c != kNoCard) {
                if (d.Hinting())
                    d.Say("boldly take now with the ", c,
                          " since it appears " + SeatWord(m_game, d.Next()) + " is void in Spades");
                return c;
            }
        }
        if (n == 1 && d.hand.SuitCount(d.Next(), kSpades) == 0 && d.hand.SuitCount(d.Next(2), kSpades) == 0)
            if (const Card c = d.High(kSpades); c != kNoCard)
                return d.Play(c, "boldly take now with the ",
                              " since it appears both of the remaining players are void in Spades");
        // Two or more Spades below the Queen leave enough low cards for later rounds, so a medium
        // one can be spent.
        if (d.ai.BelowRankCount(seat, kSpades, kRankQueen) >= 2 && !d.Tutorial()) {
            if (const Card m = d.Med(kSpades); m != kNoCard) {
                // The card is the same either way; only the hint changes, since a card no higher
                // than the winning one risks nothing.
                if (d.HighRank() >= CardRank(m))
                    return d.Play(m, "play the ", " since you are long in Spades");
                return d.Play(m, "risk taking now with the ", " since you are long in Spades");
            }
        }
    }
    // The normal duck, reached once no rule above found a reason to win. The closest loser is the
    // highest card that still goes under, so lower ones are saved.
    if (const Card c = d.ClosestLoser(led); c != kNoCard)
        return d.Play(c, "slide the ", " under the current trick winner");
    if (d.RoundsLeft() < 6) {
        Card c = d.Low(led);
        if (c == kNoCard) c = d.Low(kAnySuit);
        return d.Play(c, "play the low ");
    }
    // With six or more rounds left the low card is worth more as a later exit, so a medium one is
    // spent on a trick that cannot be ducked.
    return d.Play(d.Med(led), "play the medium ranked ",
                  " since you cannot go under and there are many rounds of play remaining");
}

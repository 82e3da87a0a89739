// Taking tricks: a seat shooting the moon itself, a seat taking a trick away from a suspected
// shooter, and the plays for the Jack of Diamonds bonus.
#include <string>

#include "ai/play_context.h"
#include "model/tricks_taken.h"

using namespace play_rules;

namespace {

// Spades the seat really has to choose from: hiding the Queen takes her out of Count, so she is
// added back. With the Queen set aside and the Five in view this gives 1 + 1 = 2, and the tests
// for whether she is the only spade come out the same before and after she is hidden.
int HeldSpades(const Decision& d) {
    return d.Count(kSpades) + (d.hand.IsCardHidden(d.seat, kQueenOfSpades) != kNone ? 1 : 0);
}

// The seat cannot take the trick: the low play of a shooter, or the spade and heart throws of
// a seat stopping a shot. `suit` is the suit led, or any suit when the seat is void.
Card PlayLow(Decision& d, bool shooting, Seat shooter, int suit) {
    Strategy& hearts = d.hearts;
    // A Queen kept back from a shooter who is winning stays back; otherwise a seat stopping the
    // shot may throw it even when an earlier rule set it aside. It never goes to the shooter.
    bool queenKept = false;
    // Needs a second card in the hand, since hiding the last one would leave nothing to pick.
    if (d.Void() && (shooting || d.TrickWinner() == shooter) && d.QSVisible() && d.Total() >= 2) {
        d.Hide(kQueenOfSpades);
        queenKept = true;
    }
    const bool queen = d.HoldsQS() && !queenKept && d.TrickWinner() != shooter;
    // A negative bonus is the setting in which the Jack of Diamonds is worth catching, so low
    // throws spare the Diamonds. Diamonds stay in view when they were led, because the seat must
    // follow.
    if (d.score.m_jodBonus < 0 && suit != kDiamonds) d.HideSuit(kDiamonds);
    if (suit != kHearts &&
        !(d.ai.IsOnlySuitLeft(d.seat, kHearts) || (d.QSOut() && !hearts.IsShootingAppropriate(d.seat))))
        d.HideSuit(kHearts);

    Card r = d.Low(suit);
    std::string_view prefix = "since you cannot win this trick, play your low ";
    std::string suffix;
    // Throws the second highest Heart and keeps the highest as a stopper: from Ace, Nine and Four
    // the low pick is the Four, the Ace is hidden and the Nine goes. The count above one
    // guarantees a Heart is left to throw.
    if (CardSuit(r) == kHearts && d.Count(kHearts) > 1 && !shooting) {
        const Card top = d.High(kHearts);
        d.Hide(top);
        r = d.High(kHearts);
        prefix = "boldly stop shooter and dump your ";
        if (d.Hinting()) suffix = " saving your " + CardName(top) + " to stop shot later";
    }
    const Card highSpade = d.High(kSpades);
    // The last condition keeps the play legal: a seat holding another suit that was led may not
    // switch to a spade.
    if (!shooting && (r == kNoCard || CardSuit(r) == kSpades) &&
        ((highSpade != kNoCard && CardRank(highSpade) >= kRankKing) || queen) &&
        !(d.Count(d.Led()) > 0 && d.Led() != kSpades)) {
        r = d.High(kSpades);
        suffix.clear();
        // The Queen is named directly because the high pick holds her back while the seat has
        // other spades. When following spades she goes only if the trick's high card is at least a
        // Queen in rank; over a Ten she would win the trick.
        if (queen && !(suit == kSpades && d.HighRank() < kRankQueen)) {
            r = kQueenOfSpades;
            prefix = "don't hold to stop shooter and dump the deadly ";
        } else if (r == kNoCard || (suit == kSpades && d.HighRank() < CardRank(r))) {
            // The top spade would win as well, or none is in view. With a Ten high and King and
            // Four held, the Four is played and the King stays.
            r = d.Low(suit);
            prefix = "don't hold to stop shooter and dump the ";
        } else {
            prefix = "don't hold to stop shooter and dump the high ";
        }
    }
    // Holds on to the last low exit card, a Six or lower, while four or more rounds remain. It
    // must be played after all when it is the seat's only card of the suit led.
    if (r != kNoCard && hearts.CountExitCards(d.seat) == 1 && d.RoundsLeft() >= 4 &&
        CardRank(r) <= kRankSix && suit != kHearts && !shooting && d.QSOut() &&
        !(CardSuit(r) == d.Led() && d.Count(d.Led()) < 2)) {
        d.Hide(r);
        // This hint stops at "and "; the one spoken before the return completes the sentence.
        d.Say("save your ", r, " for later lead exit and ");
        int keep = CardSuit(r);
        // No other card of that suit is in view, so the suit of the lowest remaining card is used,
        // with that card set aside too.
        if (d.Count(keep) == 0) {
            const Card low = d.Low(kAnySuit);
            d.Hide(low);
            keep = low != kNoCard ? CardSuit(low) : kAnySuit;
        }
        r = d.ai.PickClosestLoser(d.seat, Suit(keep), kNoCard);
        prefix = "slide under the current trick winner and dump the ";
        suffix.clear();
        if (r == kNoCard) {
            r = d.Low(keep);
            prefix = "play the low ";
        }
    }
    // The hand is restored before the fallback, which must choose from all cards: the hiding above
    // can leave no candidate at all.
    d.Restore();
    if (r == kNoCard) {
        r = hearts.PlayLowOrDiscard(d.seat);
        prefix = "play the low ";
        suffix.clear();
    }
    if (r != kNoCard) d.Say(prefix, r, suffix);
    return r;
}

}  // namespace

// Goes through the cases in order, and the first that yields a card decides: leading, the first
// trick, a void seat's discard, a Queen in the trick, then the Jack. Only after these does it look
// for a winning card, and PlayLow answers when there is none.
Card Strategy::PlayToTake(Seat seat, bool shooting) {
    Decision d(m_game, seat);
    if (shooting && seat >= 0 && seat < kSeats) m_triedShot[size_t(seat)] = true;
    if (d.Leading()) {
        const Card c = LeadToTake(seat, shooting);
        d.Restore();
        return c;
    }
    const Seat shooter = WhoIsShooting();
    const int led = d.Led();
    if (d.Round() == 1 && !d.score.m_pointsOnFirstTrick) {
        Card c = d.Void() ? PlayLowOrDiscard(seat) : d.Low(led);
        // The Queen is given up here only when she is the seat's last spade.
        if (c == kQueenOfSpades && HeldSpades(d) > 1) {
            d.Hide(kQueenOfSpades);
            c = d.High(kSpades);
        }
        return d.Play(c, "dump the low ", " on the first trick since points cannot be played");
    }
    if (d.Void() && d.TrickWinner() != shooter && d.n() == 3 && (!shooting || d.P() > 0) &&
        !d.score.m_reverse) {
        const Card c = DiscardHigh(seat);
        if (c != kNoCard) return d.Play(c, "dump the high ", " since non-shooter is currently winning trick");
    }
    // The shooter is about to take the Queen: a seat stopping the shot takes it instead.
    const bool queenInTrick = d.field.IsCardInTrick(kQueenOfSpades) != kNoSeat;
    const bool takeQueen = !shooting && queenInTrick && shooter != kNoSeat && d.TrickWinner() == shooter &&
                           InsuresAgainstMoon(seat) && !IsShootingAppropriate(seat);
    // Ducks the Queen unless the guaranteed winners cover all but two of the remaining rounds:
    // with eight rounds left, five winners duck and six go on. If no card fits under the winner,
    // the later rules decide.
    if (queenInTrick && !takeQueen && GuaranteedWinCards(seat) < d.RoundsLeft() - 2) {
        const Card c = d.ClosestLoser(led);
        if (c != kNoCard)
            return d.Play(c, "slide the ", " under current trick winner since shoot not guaranteed yet");
    }
    // A void seat cannot win, so everything below may assume a card of the suit led.
    if (d.Void()) return PlayLow(d, shooting, shooter, kAnySuit);

    // Holding the suit led.
    if (led == kSpades && HeldSpades(d) >= 2 && d.QSVisible() &&
        !(shooting && !d.Holds(kKingOfSpades) && !d.Holds(kAceOfSpades) &&
          d.ai.AboveRankCount(seat, kHearts, kRankJack) >= 2))
        d.Hide(kQueenOfSpades);
    if (const Card c = PlayForJOD(seat); c != kNoCard) return c;

    // Starts from the cheapest card that wins; the steps below may trade it for a higher one or
    // for a medium spade.
    Card r = d.ClosestWinner(led);
    std::string_view prefix = "try to take this trick with the ";
    if (d.P() >= 1 && r != kNoCard && !(shooting && d.n() > 2)) {
        r = d.High(led);
        prefix = "boldly try to take this trick high with the ";
    }
    if (d.ai.AboveRankCount(seat, kHearts, kRankJack) < 2 || !shooting) {
        // Only the wording changes here; the card already chosen stands.
        if (shooting && d.P() >= d.score.m_qsBonus) {
            prefix = "boldly capture the Queen with the ";
        } else if (r == kQueenOfSpades && HeldSpades(d) > 1) {
            r = d.Med(kSpades);
            prefix = "save the Queen and play the ";
        } else if (led == kSpades && (r == kKingOfSpades || r == kAceOfSpades) && d.n() <= 2) {
            r = d.Med(kSpades);
            prefix = "save your high Spade and play the ";
        }
    }
    if (takeQueen) {
        // The Queen may have been hidden above, and the medium pick leaves the top spades set
        // aside. Without restoring them the search could miss the very card that wins this trick.
        d.Restore();
        if (const Card c = d.ClosestWinner(led); c != kNoCard)
            return d.Play(c, "sacrifice yourself (taking the QS) to stop the moonshot by playing the ");
    }
    if (r == kNoCard) return PlayLow(d, shooting, shooter, led);
    return d.Play(r, prefix);
}

// Answers kNoCard when the Jack gives no reason to prefer a card, and the caller then goes on with
// its own rules.
Card Strategy::PlayForJOD(Seat seat) {
    Decision d(m_game, seat);
    const int led = d.Led();
    if (d.score.m_jodBonus >= 0 || !IsJODStillOut()) return kNoCard;
    if (led == kDiamonds && d.Count(kDiamonds) == 0) return kNoCard;
    const int n = d.n();
    const int high = d.HighRank();
    const bool jackInTrick = d.field.IsCardInTrick(kJackOfDiamonds) != kNoSeat;

    // The only Diamond has to follow suit, so there is nothing to weigh.
    if (led == kDiamonds && d.Count(kDiamonds) == 1)
        return d.Play(d.Low(kDiamonds), "play your only remaining Diamond, the ");
    if (led != kNone && led != kDiamonds && !jackInTrick) return kNoCard;
    if (led == kDiamonds && !IsJODCatcher(d.High(kDiamonds)))
        return d.Play(d.Low(kDiamonds), "play the low ", " since you have no high Diamonds to catch JOD");
    // Winning the Jack is not worth taking the Queen too, so the seat declines. The exception is a
    // seat whose lowest Diamond already beats the trick, such as a Queen over a Ten: it wins
    // whatever it plays.
    if (d.QSOut() && d.field.IsCardInTrick(kQueenOfSpades) != kNoSeat &&
        !(led == kDiamonds && CardRank(d.Low(kDiamonds)) > high))
        return kNoCard;

    // A Jack in the hand cannot also lie in the trick, so after the earlier returns either
    // Diamonds were led or the seat itself leads.
    if (d.Holds(kJackOfDiamonds)) {
        if ((n == 3 && high < kRankJack) || (led == kDiamonds && d.Boss(kJackOfDiamonds)))
            return d.Play(kJackOfDiamonds, "play ", " for bonus since our JD is high card");
        if (d.PartnerWinning() && d.ai.PickClosestWinner(d.Next(), Suit(led), kNoCard) == kNoCard &&
            !(led != kDiamonds && d.Count(led) > 0))
            return d.Play(kJackOfDiamonds, "play ", " for bonus since our partner played high card");
        if (led == kDiamonds && d.hand.SuitCount(d.Next(), kDiamonds) == 0 && n == 2 && high <= kRankTen) {
            if (d.Hinting())
                d.Say("play ", kJackOfDiamonds,
                      " for bonus since " + SeatWord(m_game, d.Next()) + " is probably void in Diamonds");
            return kJackOfDiamonds;
        }
        if (led == kDiamonds && d.hand.SuitCount(d.Next(), kDiamonds) == 0 &&
            d.hand.SuitCount(d.Next(2), kDiamonds) == 0 && n == 1 && high <= kRankTen)
            return d.Play(kJackOfDiamonds, "play ",
                          " for bonus since the other players are probably void in Diamonds");
        // When the Jack is the lowest Diamond, playing low would give him away, so from Jack, King
        // and Ace the Ace goes. With a Four beside him, the next rule plays the Four.
        if (led == kDiamonds && d.Low(kDiamonds) == kJackOfDiamonds)
            return d.Play(d.High(kDiamonds), "play high ", " to save our JD for bonus until we can win");
        if (led == kDiamonds)
            return d.Play(d.Low(kDiamonds), "play low ", " to save our JD for bonus until we can win");
    }
    // Goes high even if the card cannot win. A seat without the suit led finds no card here and
    // falls through.
    if ((jackInTrick || IsShootingSun(seat)) && led != kNone) {
        const Card c = d.High(led);
        if (c != kNoCard) return d.Play(c, "play high ", " to try and capture JD for bonus");
    }
    if (n == 3) {
        const Card c = d.Low(led);
        if (c != kNoCard) return d.Play(c, "play low ", " to save high cards to capture JD for bonus");
    }
    if (led == kDiamonds) {
        const Card top = d.High(kDiamonds);
        // Once the best Diamond is beaten, a high one would be wasted.
        if (CardRank(top) < high)
            return d.Play(d.Low(kDiamonds), "play low ", " since we cannot win this Diamond trick anyways");
        if (d.R(kDiamonds) > 0 || high <= kRankJack)
            return d.Play(top, "play high ", " to try and capture JD for bonus");
        return d.Play(d.Low(kDiamonds), "play low ", " to save high cards to capture JD for bonus");
    }
    if (d.Leading() && d.Count(kDiamonds) > 0) {
        const Card top = d.High(kDiamonds);
        if (CardRank(top) >= kRankQueen && !d.QSOut())
            return d.Play(top, "lead high ", " to draw out the JD for bonus");
        // Here too the low pick would be the Jack, so from Jack and King the King is led.
        if (d.Low(kDiamonds) == kJackOfDiamonds)
            return d.Play(top, "lead high ", " to draw high Diamonds and save our JD for bonus");
        return d.Play(d.Low(kDiamonds), "lead low ", " to save high cards to capture JD for bonus");
    }
    return kNoCard;
}

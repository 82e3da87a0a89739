// Choosing a lead: weighing the four suits and picking the card within the best one, and the
// leads of a seat that wants tricks, to shoot the moon itself or to stop another seat's shot.
#include <array>
#include <cmath>

#include "ai/play_context.h"

using namespace play_rules;

namespace {

// This order also settles ties between equal suit weights in ChooseLead: Diamonds, Clubs, Hearts,
// Spades.
constexpr std::array<int, 4> kSuits = {kDiamonds, kClubs, kHearts, kSpades};

// Cards of the suit the seat holds, set aside or not.
int HeldCount(const Decision& d, int suit) {
    // Count leaves out cards that are set aside, so each of the 13 ranks is asked for separately
    // to add those back.
    int n = d.Count(suit);
    for (int rank = 0; rank < 13; ++rank)
        if (d.hand.IsCardHidden(d.seat, CardValue(Suit(suit), Rank(rank))) != kNone) ++n;
    return n;
}

int HandSize(const Decision& d) {
    return d.hand.CountCards(d.seat) + d.hand.CountHiddenCards(d.seat);
}

// A seat other than the deciding one holds a card of the suit below the rank.
bool OtherHoldsBelow(const Decision& d, Suit suit, Rank rank) {
    for (Seat other : AllSeats())
        if (other != d.seat && d.ai.BelowRankCount(other, suit, rank) > 0) return true;
    return false;
}

// "Clubs" -> "Club", for "your long Club suit".
std::string SuitStem(int suit) {
    std::string word = SuitWord(Suit(suit));
    if (!word.empty()) word.pop_back();
    return word;
}

// The Queen of Spades is out, in another seat's hand, and not the partner's.
bool QSOutsideWith(const Decision& d) {
    const Seat holder = d.hand.WhoHasCardValue(kQueenOfSpades);
    if (!d.QSOut() || holder == kNoSeat || holder == d.seat) return false;
    // More than the name says: the Spades in all hands must exceed the seat's by exactly one, for
    // example 4 against 3. As another seat has the Queen, she is that one Spade and must be played
    // when Spades are led.
    if (d.hand.AllSuitCount(kSpades) - d.Count(kSpades) != 1) return false;
    return !(d.Teams() && holder == d.Partner());
}

// The card to lead once the suit is chosen.
Card LeadFromSuit(Decision& d, int suit, int focus, const char* focusPhrase) {
    // The rules run from special cases to the plain lowest card, and the first that finds a card
    // returns it. Some hide cards and leave them hidden, so Low, High and Med further down choose
    // from what remains; moving a rule changes what the later ones see.
    const Seat seat = d.seat;
    const bool qsOut = d.QSOut();
    // The length needed falls as R(kSpades) grows: six Spades at 0, four at 2. The Queen counts
    // towards it even when hidden, but is hidden again before High, so that the lead is another
    // Spade.
    if (suit == kSpades && HeldCount(d, kSpades) > 1 && HeldCount(d, kSpades) >= 6 - d.R(kSpades) &&
        d.OthersHold(kSpades) && d.HoldsQS()) {
        d.Restore();
        d.Hide(kQueenOfSpades);
        const Card c = d.High(kSpades);
        if (c != kNoCard) return d.Play(c, "lead the high ", " to avoid getting stuck with QS later");
    }
    // With no lower Heart in any hand and at least one elsewhere, whoever follows suit must beat
    // this card, so the lead passes on. Hearts that may not be led were hidden by ChooseLead and
    // count as 0 here.
    if (d.Count(kHearts) == 1 && d.OthersHold(kHearts)) {
        const Card heart = d.Low(kHearts);
        if (d.ai.BelowRankCount(kEverySeat, kHearts, CardRank(heart)) == 0)
            return d.Play(heart, "lead the low ", " to exit lead and giveaway points");
    }
    // A lone lowest card in Clubs or Hearts is led even if another suit had the best weight.
    // Spades join in only when they were chosen and the Queen is not held. At least two cards of
    // the suit must be in the hands, so that somebody else can take the trick.
    for (int s : {kClubs, kHearts, kSpades}) {
        if (s == kSpades && (suit != kSpades || d.HoldsQS())) continue;
        if (d.Count(s) != 1 || d.hand.AllSuitCount(Suit(s)) < 2) continue;
        const Card c = d.Low(s);
        if (c == kNoCard || d.ai.BelowRankCount(kEverySeat, Suit(s), CardRank(c)) != 0) continue;
        if (d.Hinting()) d.Say("lead the low ", c, " to exit lead and void " + SuitWord(Suit(s)));
        return c;
    }
    // The reason is written only when the suit it was set for won the weighing. It ends in "and",
    // so the phrase of the card chosen below continues the sentence; the exits above return before
    // it is written.
    if (suit == focus && focusPhrase[0] != '\0') d.Say(focusPhrase);
    if (d.Count(suit) == 1) return d.Play(d.Low(suit), "lead the ");
    if (suit == kDiamonds && d.R(kDiamonds) == 0 && d.hand.AllSuitCount(kDiamonds) == 13 &&
        !d.ai.IsOnlySuitLeft(seat, kDiamonds) && !d.hearts.IsJODStillOut()) {
        const Card c = d.High(kDiamonds);
        if (c != kNoCard)
            return d.Play(c, "lead the high ", " since it is only the first round in Diamond suit");
    }
    if (d.CountsCards() && !(suit == kSpades && d.HoldsQS())) {
        const Card med = d.Med(suit);
        const Card low = d.Low(suit);
        // The middle card would win but the lowest can still be beaten, so a low lead is
        // preferred. If this is the only suit left, the second lowest goes first, provided another
        // seat has a card below it, and the lowest is kept as a later exit.
        if (med != kNoCard && d.Boss(med) && low != kNoCard && !d.Boss(low)) {
            if (d.ai.IsOnlySuitLeft(seat, Suit(suit))) {
                d.Hide(low);
                const Card next = d.Low(suit);
                if (next != kNoCard && OtherHoldsBelow(d, Suit(suit), CardRank(next))) {
                    if (d.Hinting())
                        d.Say("lead the 2nd lowest ", next,
                              " so you can try to exit from long " + SuitStem(suit) + " suit later");
                    return next;
                }
            }
            d.Restore();
            const Card lowest = d.Low(suit);
            if (lowest != kNoCard)
                return d.Play(lowest, "lead the lowest ", " since a medium lead would likely take points");
        }
    }
    const int count = d.Count(suit);
    if (d.Round() >= 7 && (count == 2 || count == 3) && suit != kHearts) {
        const Seat holder = d.hand.WhoHasCardValue(kQueenOfSpades);
        // If the holder of the Queen has none of this suit, she could be thrown on the trick, so
        // the riskier higher leads below are skipped.
        const bool holderVoid = qsOut && holder != kNoSeat && d.hand.SuitCount(holder, Suit(suit)) == 0;
        if (!holderVoid) {
            Card c = kNoCard;
            if (suit == kSpades && d.ai.IsOnlySuitLeft(seat, kSpades))
                return d.Play(d.Low(kSpades), "lead the lowest ");
            if (suit == kDiamonds && d.hearts.IsJODStillOut()) c = d.hearts.PlayForJOD(seat);
            if (c != kNoCard) return c;
            const Card med = d.Med(suit);
            // When the middle card is a Four or less, the choice lies between the ends: the low
            // card if the top one is sure to win, otherwise the top one, which keeps the low card.
            // With a higher middle card, that card is led instead, except in Spades while the
            // Queen is out.
            if (med != kNoCard && CardRank(med) <= kRankFour) {
                const Card top = d.ai.PickHighestInRun(seat, d.High(suit));
                if (top != kNoCard && d.Boss(top)) {
                    c = d.Low(suit);
                    if (c != kNoCard)
                        return d.Play(c, "lead the low ", " since higher is guaranteed to take this trick");
                } else if (top != kNoCard) {
                    return d.Play(top, "risk leading the high ", " to keep an exit card for future tricks");
                }
            } else if (med != kNoCard && !(suit == kSpades && qsOut)) {
                return d.Play(med, "risk leading the medium ", " to keep an exit card for future tricks");
            }
        }
    }
    if (suit != kHearts && !d.ai.IsOnlySuitLeft(seat, Suit(suit)) && d.R(suit) <= 1) {
        bool allHold = true;
        for (int k = 1; k < kSeats; ++k)
            if (d.hand.SuitCount(d.Next(k), Suit(suit)) == 0) allHold = false;
        // The first three conditions are each enough, so allHold decides just for Clubs or
        // Diamonds with R(suit) at 1 and the Queen not held. A seat that holds the Queen itself
        // cannot have her dumped on it by others.
        if (d.R(suit) == 0 || suit == kSpades || d.HoldsQS() || allHold) {
            const Card med = d.Med(suit);
            if (med != kNoCard && !(med == kJackOfDiamonds && d.hearts.IsJODStillOut())) {
                if (d.Hinting())
                    d.Say("risk leading the medium ", med,
                          " since other players probably still have " + SuitWord(Suit(suit)));
                return med;
            }
        }
    }
    if (suit == kSpades && qsOut) {
        const Card lowSpade = d.Low(kSpades);
        if (d.HoldsQS() && lowSpade != kNoCard && CardRank(lowSpade) <= kRankJack) {
            if (d.score.m_leadHeartsBeforeQS && d.HeartsOk() && d.Total() <= 1) {
                d.Restore();
                const Card heart = d.Low(kHearts);
                if (heart != kNoCard)
                    return d.Play(heart, "risk leading the low ", " point card before your deadly QS");
            }
            // Earlier steps may have hidden Spades, so all cards come back before the Queen alone
            // is put aside. Low and High then answer with another Spade, or with none if she was
            // the last.
            d.Restore();
            d.Hide(kQueenOfSpades);
            if (d.ai.IsOnlySuitLeft(seat, kSpades)) {
                const Card c = d.Low(kSpades);
                if (c != kNoCard)
                    return d.Play(c, "risk leading the low ", " to dump lead before your deadly QS");
            } else {
                const Card c = d.High(kSpades);
                if (c != kNoCard) return d.Play(c, "risk leading the high ", " before your deadly QS");
            }
        } else if (!d.HoldsQS()) {
            const Card med = d.Med(kSpades);
            if (med != kNoCard && CardRank(med) < kRankQueen)
                return d.Play(med, "risk leading the medium ", " since the QS is still out");
        }
        // No Spade rule gave a card. With the suit hidden, the count tests below fail and the last
        // step takes the lowest card of another suit; if nothing else is visible, it restores the
        // hand and Spades are back in play.
        d.HideSuit(kSpades);
    }
    if (suit == kHearts && d.R(kHearts) == 0 && d.score.GetHandPoints(seat) != 0 &&
        !d.hearts.IsPointsSplit()) {
        const Card med = d.Med(kHearts);
        if (med != kNoCard)
            return d.Play(med, "risk leading the medium ",
                          " point card, hoping others will fear you shooting and take the trick");
    }
    const Card low = d.Low(suit);
    const int held = d.Count(suit);
    // Saving a low card needs a second card of the suit and at least four rounds to go. The last
    // condition uses whole division: with R(suit) at 2 and 7 cards of the suit in all hands, 7 / 2
    // gives 3, so holding 4 rules the saving out.
    if (!d.Tutorial() && held >= 2 && low != kNoCard && CardRank(low) <= kRankFive && d.R(suit) <= 2 &&
        d.RoundsLeft() >= 4 && !d.ai.IsOnlySuitLeft(seat, Suit(suit)) && !(qsOut && !d.HoldsQS()) &&
        !(d.R(suit) > 1 && d.hand.AllSuitCount(Suit(suit)) / 2 < held)) {
        const int exits = d.hearts.CountExitCards(seat);
        const Card highHeart = d.High(kHearts);
        if (suit == kHearts && exits <= 1 && CardRank(highHeart) == kRankAce)
            return d.Play(highHeart, "eat the ", " trick now to save Heart exit for later");
        if (suit == kHearts && exits >= 1)
            return d.Play(low, "lead the low ", " since you still have an exit card");
        if (exits <= 1 && d.hearts.GuaranteedWinCards(seat) <= 1) {
            // The low card is hidden so that Low returns the next one up. If there is none, just
            // this card is put back, and cards hidden by earlier steps stay hidden.
            d.Hide(low);
            const Card next = d.Low(suit);
            if (next != kNoCard) return d.Play(next, "save exit lead card for later and lead the ", " now");
            d.Restore(low);
        }
    }
    Card c = d.Low(suit);
    if (c == kNoCard) c = d.Low(kAnySuit);
    // Hiding may have left nothing visible. Bringing the whole hand back lets the fallback still
    // find a card.
    if (c == kNoCard) {
        d.Restore();
        c = d.Low(kAnySuit);
    }
    return d.Play(c, "lead your lowest, the ");
}

}  // namespace

// Forced Spade plays come first, then each suit gets a weight, and LeadFromSuit picks the card.
// Weights matter only relative to one another. The early steps assign them and the later ones add
// or subtract, so an assignment moved further down would wipe out the adjustments made before it.
Card Strategy::ChooseLead(Seat seat) {
    Decision d(m_game, seat);
    if (!d.HeartsOk()) d.HideSuit(kHearts);
    // When the seat has all the Spades that are left, nobody else can follow and a Spade lead
    // would win. They are hidden only if another visible card remains.
    if (d.Count(kSpades) == d.hand.AllSuitCount(kSpades) && d.Total() > d.Count(kSpades)) d.HideSuit(kSpades);

    // The King and Ace of Spades still to fall, other than the seat's own.
    int topSpades = 0;
    for (Card c : {kKingOfSpades, kAceOfSpades})
        if (d.field.CardWonBy(c) == kNoSeat && !d.Holds(c) && d.hand.IsCardHidden(seat, c) == kNone)
            ++topSpades;
    // The floor of 1 matters when neither card is outstanding. With 0, both tests below would pass
    // when no other seat has a Spade, and the Queen would be led into a trick the seat wins
    // itself.
    topSpades = std::max(topSpades, 1);

    if (d.QSVisible()) {
        const int othersSpades = d.hand.AllSuitCount(kSpades) - d.Count(kSpades);
        // All Spades elsewhere are as many as the outstanding King and Ace. If one opponent has
        // that many above the Queen, that seat must take her: with just the King out, one Spade
        // elsewhere that ranks above her is enough. The partner is passed over, and if no seat
        // fits she is hidden from the choices below.
        if (othersSpades == topSpades) {
            for (Seat other : AllSeats()) {
                if (other == seat || (d.Teams() && other == d.Partner())) continue;
                if (d.ai.AboveRankCount(other, kSpades, kRankQueen) >= topSpades)
                    return d.Play(kQueenOfSpades, "lead the deadly ",
                                  " off onto the poor player with the solo outstanding KS or AS");
            }
            d.Hide(kQueenOfSpades);
        }
    }
    // The only spade out is the Queen: lead under it and its holder must take it.
    if (d.hand.AllSuitCount(kSpades) - d.Count(kSpades) == 1 && QSOutsideWith(d)) {
        const Card low = d.Low(kSpades);
        if (low != kNoCard && CardRank(low) <= kRankJack)
            return d.Play(low, "lead the deadly ",
                          " forcing the poor QS holder to get stuck eating the trick");
    }

    // --- Suit weights ---
    std::array<double, 4> w{};
    int focus = kDiamonds;
    const char* focusPhrase = "";
    // A later call replaces an earlier one, so at most one suit carries a reason, and it is shown
    // only if that suit wins.
    auto setFocus = [&](int suit, const char* phrase) {
        focus = suit;
        focusPhrase = phrase;
    };
    const bool qsOut = d.QSOut();
    const bool holdsQS = d.HoldsQS();
    const int spades = d.Count(kSpades);
    const Card highSpade = d.High(kSpades);

    w[kClubs] = 5;
    // While the Jack bonus is open, Diamonds start at 0, or at -5 for the seat that has the Jack
    // in hand; otherwise they start level with Clubs.
    w[kDiamonds] = !IsJODStillOut() ? 5 : (d.Holds(kJackOfDiamonds) ? -5 : 0);
    if (holdsQS) {
        // Hidden Spades count too. Five held give -300, eight give 0 and nine give 100, so with
        // the Queen in hand Spades become attractive only from a long suit.
        w[kSpades] = 100.0 * HeldCount(d, kSpades) - 800;
    } else if (qsOut && !(spades < 4 - d.R(kSpades) && CardRank(highSpade) > kRankJack)) {
        w[kSpades] = 14;
        setFocus(kSpades, "flush the QS out and ");
    } else {
        w[kSpades] = 4.5;
    }
    w[kHearts] = 2 + (d.Tutorial() ? 1 : 0);

    const bool highSpadeQueenUp = highSpade != kNoCard && CardRank(highSpade) >= kRankQueen;
    // The first match replaces the weight set above instead of adding to it. Three Spades headed
    // by the King at R(kSpades) 0, with the Queen elsewhere, had 4.5 and now get -30, because the
    // seat could end up capturing her.
    if (holdsQS && HeldCount(d, kSpades) == 1)
        w[kSpades] = -500;
    else if (qsOut && highSpadeQueenUp && spades <= 2)
        w[kSpades] = -100;
    else if (qsOut && highSpadeQueenUp && spades <= 3 && d.R(kSpades) == 0)
        w[kSpades] = -30;
    else if (d.Count(kClubs) == 0 && d.Count(kDiamonds) == 0)
        w[kSpades] = 5;

    // The Two stands in for its suit in the question whether the suit may be led. The largest
    // addition below is 300, so -2000 keeps empty and forbidden suits out of the running.
    for (int suit : kSuits)
        if (d.Count(suit) == 0 || !IsLeadAllowed(seat, CardValue(Suit(suit), kRankTwo)))
            w[size_t(suit)] = -2000;

    if (d.Skill() >= 1) {
        for (int suit : {kDiamonds, kClubs, kHearts}) {
            if (d.Count(suit) >= 5) w[size_t(suit)] -= 3;
            int r = d.R(suit);
            // The extra 3 makes a jump: an r of 2 changes the weight by 3 - 4 = -1, while 3
            // becomes 6 and changes it by 3 - 12 = -9. An R(suit) of 2 costs 3 more while the
            // Queen is out.
            if (r >= 3) r += 3;
            w[size_t(suit)] += 3 - 2 * r;
            if (d.R(suit) == 2 && qsOut) w[size_t(suit)] -= 3;
        }
    }
    const bool broken = d.field.m_heartsBroken;
    if (HandSize(d) < 5 && CountExitCards(seat) == 1 && HeldCount(d, kHearts) == 1 && broken && !qsOut) {
        const Card heart = d.Low(kHearts);
        if (heart != kNoCard && d.Boss(heart)) {
            w[kHearts] += 300;
            setFocus(kHearts, "flush out Heart point cards (since you have top) and ");
        }
    }
    for (int suit : kSuits) {
        const Card low = d.Low(suit);
        // If even the lowest card cannot be beaten, leading the suit would not give up the lead.
        if (low != kNoCard && !CanBeOvertaken(seat, low, suit)) w[size_t(suit)] -= 400;
    }
    if (broken && d.Count(kHearts) >= 1 && CardRank(d.Low(kHearts)) <= kRankFour) {
        w[kHearts] += 20;
        setFocus(kHearts, "flush out Heart point cards (since you have low) and ");
    }
    if (d.Holds(kKingOfSpades) && d.Holds(kAceOfSpades) && spades <= 4 - d.R(kSpades)) w[kSpades] -= 20;
    for (int suit : kSuits) {
        const Card low = d.Low(suit);
        if (low == kNoCard) continue;
        // Whole division: a rank of 11 costs 3 and a rank of 2 costs nothing. The cost doubles for
        // Hearts, and for Spades whose lowest is Queen or higher while the Queen is out and not
        // held, so that 11 costs 6.
        int cost = CardRank(low) / 3;
        if (suit == kHearts || (suit == kSpades && CardRank(low) >= kRankQueen && qsOut && !holdsQS))
            cost *= 2;
        w[size_t(suit)] -= cost;
    }
    if (!d.Tutorial() && (d.score.GetHandPoints(seat) != 0 || IsPointsSplit())) {
        for (int suit : kSuits) {
            const Card low = d.Low(suit);
            // Once the seat has points or they are split, low leads gain with the length of the
            // suit: three cards with a Four or less at the bottom add 5.
            if (low != kNoCard && CardRank(low) <= kRankFour) w[size_t(suit)] += 2 + d.Count(suit);
        }
    }
    const int longCount = d.ai.LongSuitCount(seat);
    // Suits with nothing above a Five are saved for later. With a longCount of 5 this applies
    // before round 6 and takes off 7.5.
    if (d.Skill() == 2 && !d.Tutorial() && d.Round() < 11 - longCount) {
        for (int suit : kSuits) {
            const Card high = d.High(suit);
            if (high != kNoCard && CardRank(high) <= kRankFive) w[size_t(suit)] -= 1.5 * longCount;
        }
    }
    if (d.CountsCards()) {
        for (int suit : {kDiamonds, kClubs, kHearts}) {
            if (d.Count(suit) == 0) continue;
            // The two penalties add up: a suit whose lowest and highest cards are both sure
            // winners loses 12.
            if (d.Boss(d.Low(suit))) w[size_t(suit)] -= 8;
            if (d.Boss(d.High(suit))) w[size_t(suit)] -= 4;
        }
    }
    if (d.Teams() && d.hand.HasCardValue(d.Partner(), kQueenOfSpades) && d.R(kSpades) >= 1) {
        w[kSpades] -= 75;
    } else if (qsOut && !holdsQS && d.Count(kSpades) > 0) {
        const Card med = d.Med(kSpades);
        if (med != kNoCard && CardRank(med) <= kRankJack) {
            const bool topAside = d.hand.IsCardHidden(seat, kKingOfSpades) != kNone ||
                                  d.hand.IsCardHidden(seat, kAceOfSpades) != kNone;
            // With a single Spade below the Queen and the King or Ace hidden, leading the low one
            // would leave the high one to follow the next Spade and perhaps capture the Queen.
            // That costs 300; otherwise flushing her out gains 10.
            if (d.ai.BelowRankCount(seat, kSpades, kRankQueen) == 1 && topAside) {
                w[kSpades] -= 300;
            } else {
                w[kSpades] += 10;
                setFocus(kSpades, "flush the QS out and ");
            }
        }
    }
    // The mean is rounded first and then divided as a whole number: 7.6 becomes 8 and costs 2,
    // while 3.4 becomes 3 and costs nothing.
    for (int suit : kSuits)
        w[size_t(suit)] -= std::lround(d.ai.SuitMean(seat, Suit(suit))) / 4;
    if (d.Count(kHearts) == 1 && CardRank(d.Low(kHearts)) >= kRankTen) w[kHearts] -= 20;
    if (d.CountsCards()) {
        for (int suit : kSuits)
            if (!d.OthersHold(suit)) w[size_t(suit)] -= 25;
    }
    for (int suit : kSuits)
        if (d.Count(suit) == 2 && d.Boss(d.High(suit))) w[size_t(suit)] -= 10;

    // Only a strictly greater weight replaces the current suit, so Diamonds win a tie with the
    // others.
    int suit = kDiamonds;
    for (int s : kSuits)
        if (w[size_t(s)] > w[size_t(suit)]) suit = s;
    // LeadFromSuit may fall back on the lowest visible card of all suits, so Hearts that may not
    // be led must be hidden when it starts.
    if (!d.HeartsOk()) d.HideSuit(kHearts);
    return LeadFromSuit(d, suit, focus, focusPhrase);
}

// The shooter is the seat itself when shooting is set, otherwise whoever WhoIsShooting names,
// which can be nobody. The rules run in order and the first usable card is led: the shooter's
// Queen, Hearts, sure winners, leads against another shooter, high runs, then fallbacks. What one
// rule hides stays hidden for the next unless it restores it.
Card Strategy::LeadToTake(Seat seat, bool shooting) {
    Decision d(m_game, seat);
    const Seat shooter = shooting ? seat : WhoIsShooting();
    const bool mine = shooter == seat;
    if (!d.HeartsOk()) d.HideSuit(kHearts);

    if (d.HeartsOk() && d.Count(kHearts) >= 1 && d.Count(kHearts) <= 2 && d.R(kHearts) == 0) {
        const Card low = d.Low(kHearts);
        if (CardRank(low) >= kRankSix && CardRank(low) <= kRankTen)
            return d.Play(low, "lead the medium ", " and try to sneak in 1 low round of Hearts early");
    }
    if (mine && d.HoldsQS()) {
        d.Restore();
        if (d.Boss(kQueenOfSpades) &&
            (d.score.GetHandPoints(seat) >= 13 || d.ai.IsOnlySuitLeft(seat, kSpades)))
            return d.Play(kQueenOfSpades, "lead your own high ", " to make shot while you have lead");
        // The hand is down to Spades and Hearts, and Hearts may not be led yet. Where the Queen
        // breaks Hearts, leading her opens the suit for the shot.
        if (d.Count(kSpades) + d.Count(kHearts) == d.Total() && d.score.m_qsBreaksHearts && !d.HeartsOk())
            return d.Play(kQueenOfSpades, "lead your own high ", " to make shot by breaking Hearts");
        d.Hide(kQueenOfSpades);
        // The count includes the hidden Queen, so two means one other Spade is there to draw out
        // the King or Ace before she is played.
        if (HeldCount(d, kSpades) >= 2 && d.R(kSpades) <= 1) {
            const Card med = d.Med(kSpades);
            if (med != kNoCard && CardRank(med) >= kRankSeven)
                return d.Play(med, "lead the ", " to flush out King/Ace so you can safely play the QS later");
        }
    }
    // The Restore in the Queen step above also brought back Hearts that may not be led yet.
    if (!d.HeartsOk()) d.HideSuit(kHearts);

    const int hearts = d.Count(kHearts);
    if (d.HeartsOk() && hearts > 0 && hearts == d.hand.AllSuitCount(kHearts))
        return d.Play(d.High(kHearts), "lead the ",
                      " for points since I am the only player with Hearts left");
    // A shooter without Hearts cannot win this trick, so its point goes to another seat. When the
    // seat is the shooter, its own Hearts make the test fail.
    if (d.HeartsOk() && hearts > 0 && (shooter == kNoSeat || d.hand.SuitCount(shooter, kHearts) == 0)) {
        const Card c = LowestEquivalentCard(seat, d.High(kHearts));
        if (c != kNoCard) return d.Play(c, "lead the ", " point card which shooter cannot capture");
    }
    // When somebody else is shooting, sure winners wait until the Queen is gone, since she could
    // fall on a trick the seat wins.
    if (d.CountsCards() && !(d.QSOut() && !mine)) {
        for (int suit : {kDiamonds, kClubs, kSpades}) {
            const Card top = d.High(suit);
            if (top == kNoCard || !d.Boss(top) || !IsLeadAllowed(seat, top) || !IsSpadeLeadSafe(seat, top))
                continue;
            // At least two cards beyond the guaranteed winners are needed to hold those back: six
            // cards with four winners pass, six with five do not. Hiding the winner's suit makes
            // Low answer from another one.
            if (HeldCount(d, kHearts) == 0 && d.R(kHearts) <= 2 &&
                d.Total() >= GuaranteedWinCards(seat) + 2) {
                d.HideSuit(suit);
                const Card low = d.Low(kAnySuit);
                if (low != kNoCard) return d.Play(low, "boldly lead the ", " and hold on to your winners");
                d.Restore();
                if (!d.HeartsOk()) d.HideSuit(kHearts);
            }
            const Card c = LowestEquivalentCard(seat, top);
            if (c != kNoCard)
                return d.Play(c, "boldly lead the ", ", a guaranteed winner, while you have lead");
        }
    }
    const Card topHeart = d.High(kHearts);
    if (d.HeartsOk() && topHeart != kNoCard && d.Boss(topHeart)) {
        // The rank check keeps the step down from leaving the suit. A shooter at R(kHearts) 0 who
        // lacks the card just below the top Heart, such as an Ace without the King, does not lead
        // it here.
        const Card below = CardRank(topHeart) > 0 ? Card(topHeart - 1) : kNoCard;
        if (!(mine && d.R(kHearts) == 0 && !d.Holds(below)))
            return d.Play(topHeart, "boldly lead the ", ", a guaranteed Heart winner, while you have lead");
    }
    if (!d.ai.IsOnlySuitLeft(seat, kHearts) && !(topHeart != kNoCard && d.Boss(topHeart)))
        d.HideSuit(kHearts);

    if (shooter != kNoSeat && !mine) {
        for (int suit : kSuits) {
            if (d.hand.SuitCount(shooter, Suit(suit)) != 0 || d.Count(suit) == 0) continue;
            const Card c = d.Low(suit);
            // A suit the shooter lacks is not led while the shooter has the Queen, as the shooter
            // could then throw her on the trick.
            if (c != kNoCard && IsLeadAllowed(seat, c) && IsSpadeLeadSafe(seat, c) && !IsQSInHand(shooter))
                return d.Play(c, "lead the ", " so others can dump a point card on shooter's void suit");
        }
        if (d.QSOut() && !d.HoldsQS() && d.Count(kSpades) > 0) {
            const Card med = d.Med(kSpades);
            if (med != kNoCard && CardRank(med) <= kRankJack)
                return d.Play(med, "lead the ", " and flush the QS out from shooter");
        }
    }
    // All three suits are tried for three cards above the Ten before two are accepted, so three in
    // Spades beat two in Diamonds.
    for (int t : {3, 2}) {
        for (int suit : {kDiamonds, kClubs, kSpades}) {
            if (d.ai.AboveRankCount(seat, Suit(suit), kRankTen) < t) continue;
            const Card top = d.High(suit);
            if (top == kNoCard || !IsLeadAllowed(seat, top) || !IsSpadeLeadSafe(seat, top)) continue;
            const Card c = LowestEquivalentCard(seat, top);
            if (c != kNoCard && d.Hinting())
                d.Say("lead the ", c, ", your lowest from run of royals in " + SuitWord(Suit(suit)));
            if (c != kNoCard) return c;
        }
    }
    if (mine && d.HeartsOk()) {
        const Card top = d.High(kHearts);
        if (top != kNoCard && d.Boss(top) &&
            d.ai.AboveRankCount(seat, kHearts, kRankQueen) ==
                d.ai.AboveRankCount(kEverySeat, kHearts, kRankQueen)) {
            const Card c = LowestEquivalentCard(seat, top);
            if (c != kNoCard) return d.Play(c, "lead the ", ", your lowest guaranteed Heart");
        }
        const Card low = d.Low(kHearts);
        // The number of Hearts needed above the Jack depends on R(kHearts): two at 0, one at 1.
        if (top != kNoCard && d.Boss(top) &&
            d.ai.AboveRankCount(seat, kHearts, kRankJack) == 2 - d.R(kHearts) && CardRank(low) >= kRankFive &&
            CardRank(low) <= kRankTen) {
            const Card c = LowestEquivalentCard(seat, d.Med(kHearts));
            if (c != kNoCard)
                return d.Play(c, "lead the medium ", " and try to sneak an early round of Hearts");
        }
    }
    for (int which = 0; which < 2; ++which) {
        const int suit = which == 0 ? d.ai.HighestMeanSuit(seat) : d.ai.LongestSuit(seat);
        if (suit == kHearts) continue;
        const Card top = d.High(suit);
        if (top == kNoCard || !IsLeadAllowed(seat, top) || !IsSpadeLeadSafe(seat, top)) continue;
        const Card c = LowestEquivalentCard(seat, top);
        if (c != kNoCard)
            return d.Play(c, "lead the ",
                          which == 0 ? " from your highest average rank suit" : " from your longest suit");
    }
    if (d.RoundsLeft() <= 4 && d.ai.IsOnlySuitLeft(seat, kSpades)) {
        d.Restore();
        const Card c = d.High(kAnySuit);
        if (c != kNoCard) return d.Play(c, "lead the ", ", your highest Spade left in the final rounds");
    }
    const Card med = d.Med(kAnySuit);
    if (med != kNoCard && IsSpadeLeadSafe(seat, med)) return d.Play(med, "lead the ", ", a safe middle card");
    const Card low = d.Low(kAnySuit);
    if (low != kNoCard && IsSpadeLeadSafe(seat, low)) return d.Play(low, "lead the ", ", a safe low card");
    // The lowest card is a Spade that IsSpadeLeadSafe turned down, so the whole suit is hidden
    // before High looks for a replacement.
    if (CardSuit(low) == kSpades) d.HideSuit(kSpades);
    const Card high = d.High(kAnySuit);
    if (high != kNoCard) return d.Play(high, "lead the high ", " since you have no good choices to lead");
    d.Restore();
    // Counts the cards that are neither Hearts nor the Queen. At 0 the hand has nothing but point
    // cards, and the highest Heart is led if the rule setting does not forbid it by this flag.
    const int others = d.Total() - d.Count(kHearts) - (d.Holds(kQueenOfSpades) ? 1 : 0);
    if (others == 0 && d.Count(kHearts) > 0 && !d.score.m_leadHeartsBeforeQS)
        return d.Play(d.High(kHearts), "lead the high ", " since you only have point cards remaining");
    if (!d.HeartsOk() && !d.ai.IsOnlySuitLeft(seat, kHearts)) d.HideSuit(kHearts);
    // The Queen is held back while another card is visible. When she is the last one, she has to
    // stay available for Low.
    if (d.Total() >= 2) d.Hide(kQueenOfSpades);
    return d.Play(d.Low(kAnySuit), "lead the ");
}

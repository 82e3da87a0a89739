// Choosing the card to play: forced plays, the mood of the decision and its routine, the Hearts
// card facts the play and pass rules share, helping another seat's shot, and the cheapest card
// that does the same job as a given one.
#include "ai/ai_context.h"
#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"

namespace {

// The seat with the highest game score; of equal scores the later seat.
Seat HighestScorer(const Scorecard& score) {
    Seat high = kSouth;
    // South opens as the highest and a later seat replaces it on an equal score, so scores of 10,
    // 30, 30 and 5 give the seat numbered 2.
    for (int seat = 1; seat < kSeats; ++seat)
        if (score.GetScore(Seat(seat)) >= score.GetScore(high)) high = Seat(seat);
    return high;
}

// Every "shoot" of the explanation reads "capture points" when points are wanted.
void ShootToCapture(std::string& text) {
    static constexpr std::string_view kShoot = "shoot";
    static constexpr std::string_view kCapture = "capture points";
    // The search resumes just past the inserted words, so text already rewritten is not scanned
    // again.
    for (size_t at = text.find(kShoot); at != std::string::npos; at = text.find(kShoot, at + kCapture.size()))
        text.replace(at, kShoot.size(), kCapture);
}

}  // namespace

bool Strategy::HintWanted() const {
    return m_game.TurnIndicator().GetPosition() == kSouth && !m_game.Hints().m_muted;
}

// --- Card predicates ---

bool Strategy::IsJODStillOut() const {
    // A Jack of Diamonds bonus of zero or more makes the answer false, wherever the card may be.
    return m_game.Scorecard().m_jodBonus < 0 && m_game.TrickRecord().CardWonBy(kJackOfDiamonds) == kNoSeat;
}

// The Jack itself counts along with the Queen, King and Ace, and the answer turns false for all
// four once the Jack has been won.
bool Strategy::IsJODCatcher(Card card) const {
    return CardSuit(card) == kDiamonds && CardRank(card) >= kRankJack && IsJODStillOut();
}

// A missing card, another suit or a Queen of Spades already gone gives true at once. Otherwise the
// card must rank below the Queen and the Queen must be outside the seat's own hand: holding her,
// even a low spade gets false.
bool Strategy::IsSpadeLeadSafe(Seat seat, Card card) const {
    if (card == kNoCard || CardSuit(card) != kSpades || !IsQSStillOut()) return true;
    return CardRank(card) < kRankQueen && !IsQSInHand(seat);
}

// A card passes when some other seat's lowest card of the suit outranks it, since that seat would
// have to go over it when following. A Five passes if another seat's lowest is the Eight; a seat
// without the suit proves nothing either way.
bool Strategy::IsExitCard(Seat seat, Card card) const {
    if (card == kNoCard) return false;
    const AiToolkit& ai = m_game.AiToolkit();
    const int suit = CardSuit(card);
    for (Seat other : AllSeats()) {
        if (other == seat) continue;
        const Card low = ai.PickLowRank(other, Suit(suit));
        if (low != kNoCard && CardRank(low) > CardRank(card)) return true;
    }
    // These two spades also pass while another seat holds the Queen, even if the comparison of low
    // cards above failed.
    if (card == kKingOfSpades || card == kAceOfSpades) {
        const Seat queen = m_game.Hands().WhoHasCardValue(kQueenOfSpades);
        if (queen != kNoSeat && queen != seat) return true;
    }
    return false;
}

int16_t Strategy::CountExitCards(Seat seat) const {
    const Hands& hand = m_game.Hands();
    int16_t n = 0;
    for (int slot = 0; slot < kSlots; ++slot) {
        // The Queen of Spades is left out of the count whatever the exit test would say of her.
        const Card c = hand.GetCard(seat, slot);
        if (c != kNoCard && c != kQueenOfSpades && IsExitCard(seat, c)) ++n;
    }
    return n;
}

bool Strategy::IsHighSpadeSafe(Seat seat) {
    const TrickRecord& field = m_game.TrickRecord();
    const bool spadesLed = field.PlayedCards() > 0 && field.m_suitLed == kSpades;
    if (!spadesLed || !IsQSStillOut()) return true;
    // With three cards down the seat closes the trick, so no one after it can drop the Queen on
    // its high spade.
    if (field.PlayedCards() == 3) return true;
    const Card high = m_game.AiToolkit().PickHighRank(seat, kSpades);
    if (high == kNoCard) return true;
    // Holding both the Queen and a higher spade, the seat cannot be given the Queen by someone
    // else. With the Queen as its highest spade this test fails, and so does the one below.
    if (IsQSInHand(seat) && CardRank(high) > kRankQueen) return true;
    return CardRank(high) <= kRankJack;
}

bool Strategy::IsLeadAllowed(Seat seat, Card card) const {
    if (card == kNoCard) return false;
    const Scorecard& rules = m_game.Scorecard();
    // The whole-hand count below matters just for a heart lead while hearts must be broken and are
    // not; other leads pass here.
    if (CardSuit(card) != kHearts || !rules.m_heartsMustBreak || m_game.TrickRecord().m_heartsBroken)
        return true;
    // Cards set aside by the deciding routine still belong to the seat: the gate is about its
    // whole hand, as the legality test sees it.
    const Hands& hand = m_game.Hands();
    int others = 0;
    bool queen = false;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardSuit(c) == kHearts) continue;
        ++others;
        queen = queen || c == kQueenOfSpades;
    }
    // Hidden cards are counted apart from the visible ones. The hand reports one total for them,
    // so the hidden hearts are found rank by rank and subtracted: five hidden cards with three
    // hearts among them add two to the others.
    int hiddenHearts = 0;
    for (int rank = 0; rank < 13; ++rank)
        if (hand.IsCardHidden(seat, CardValue(kHearts, Rank(rank))) != kNone) ++hiddenHearts;
    const int hiddenOthers = hand.CountHiddenCards(seat) - hiddenHearts;
    if (hand.IsCardHidden(seat, kQueenOfSpades) != kNone) queen = true;
    others += hiddenOthers;
    // Hearts may open when nothing else is held, or when the one other card is the Queen of Spades
    // and the rules let hearts go before her. Four visible hearts and a hidden Queen give one
    // other card, so that rule decides.
    return others == 0 || (others == 1 && queen && rules.m_leadHeartsBeforeQS);
}

// When scores tie for highest, the later seat alone counts as the high scorer, so a trick going to
// the earlier one still answers true.
bool Strategy::IsWinnerNotHighScorer() const {
    return m_game.TrickRecord().CalcTrickWinner() != HighestScorer(m_game.Scorecard());
}

// Tells whether following suit wins the trick even with the seat's lowest card. A seat that leads
// or is void in the suit led is under no such compulsion and gets false.
bool Strategy::MustTakeTrick(Seat seat) const {
    const TrickRecord& field = m_game.TrickRecord();
    const Hands& hand = m_game.Hands();
    const int n = field.PlayedCards();
    if (n == 0 || hand.SuitCount(seat, field.m_suitLed) == 0) return false;
    const AiToolkit& ai = m_game.AiToolkit();
    const Card low = ai.PickLowRank(seat, field.m_suitLed);
    if (low == kNoCard) return false;
    if (ai.HighestNotPlayed(low)) return true;
    const int high = CardRank(field.HighCard());
    // Third to play, the seat is caught if its lowest card beats both cards down and the last
    // player is void in the suit, since a void hand cannot overtake.
    if (n == 2 && hand.SuitCount(WrapSeat(seat + 1), field.m_suitLed) == 0 && high < CardRank(low))
        return true;
    // Last to play, a plain comparison settles it: over a high card of Nine, a lowest card of Ten
    // must take and a Seven need not.
    return n == 3 && high < CardRank(low);
}

bool Strategy::IsHeartDiscardOk(Seat seat) {
    if (!IsHeartPlayOk(seat)) return false;
    const Hands& hand = m_game.Hands();
    const int hearts = hand.SuitCount(seat, kHearts);
    // Giving up a heart is no loss of the last one when two or more are held, and there is no
    // alternative when the hand is nothing but hearts.
    if (hearts >= 2 || (hearts > 0 && hearts == hand.CountCards(seat))) return true;
    AiToolkit& ai = m_game.AiToolkit();
    // A lone heart may also go once the points are split, or when the seat's personality has skill
    // zero. Failing that, the tests below decide by the shooter's part in the current trick.
    if (hearts == 1 && (IsPointsSplit() || ai.GetSkill(ai.GetPers(seat)) == 0)) return true;
    Seat shooter = kSouth;
    for (Seat s : AllSeats()) {
        if (IsSeatShooting(s)) {
            shooter = s;
            break;
        }
    }
    const TrickRecord& field = m_game.TrickRecord();
    // With a seat shooting, the heart may go if that seat is another one and has already played to
    // this trick without leading it.
    return shooter != seat && !(field.PlayedCards() > 0 && field.TrickLeader() == shooter) &&
           field.GetCard(shooter) != kNoCard;
}

bool Strategy::IsShootingSun(Seat seat) {
    // One trick lost to another seat rules this out for the rest of the hand, however large the
    // bonus.
    return m_game.Scorecard().m_sunshotBonus > 5 && m_game.TrickRecord().WonAllTricks(seat) &&
           IsShootingAppropriate(seat);
}

// --- The decision ---

int16_t Strategy::ChoosePlay(int16_t pers, Seat seat, int) {
    if (!ValidSeat(seat)) return kNone;
    ::Hands own = m_game.Hands();
    // The routines below hide and unhide cards as they think, and this keeps that on the copy. The
    // guard needs a name so that it lasts until the function returns, and `hand` must be fetched
    // after it to refer to the copy.
    const AiContext::OwnHands decideOnCopy(m_game, own);
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const TrickRecord& field = m_game.TrickRecord();
    const Scorecard& rules = m_game.Scorecard();
    // The help style is put in place before the Champion test, so a helper set to the Champion's
    // personality also decides by search.
    if (pers == -3) pers = m_game.Roster().m_helpStyle;
    if (pers == kPersonalityChampion) {
        const int16_t slot = m_champion.ChoosePlay(m_game, seat);
        // When the Champion cannot decide, control falls through to the rule-based routines below
        // with the same personality.
        if (slot != kNone) return slot;
    }
    // Cards left hidden would distort the counts that pick the forced plays.
    hand.UnHideAllCards(seat);
    const int held = hand.CountCards(seat);
    if (held == 0) return kNone;
    const int n = field.PlayedCards();
    // On a lead there is no suit to follow, and kNone keeps the tests below from using a suit left
    // over in the trick record.
    const int led = n > 0 ? field.m_suitLed : kNone;

    Card card = kNoCard;
    if (held == 1) {
        card = ai.PickLowRank(seat, kAnySuit);
        if (card == kNoCard) {
            for (int slot = 0; slot < kSlots && card == kNoCard; ++slot)
                card = hand.GetCard(seat, slot);
        }
        ai.AddHintText("play your last remaining ", card, "");
    } else if (hand.HasCardValue(seat, kTwoOfClubs) && (rules.m_twoLead || rules.m_lowClub)) {
        card = kTwoOfClubs;
        ai.AddHintText("play your ", card, ", as required");
    } else if (field.GetRound() == 1 && rules.m_lowClub && hand.SuitCount(seat, kClubs) > 0) {
        card = ai.PickLowRank(seat, kClubs);
        ai.AddHintText("play your low Club, the ", card, ", as required");
    } else if (led != kNone && hand.SuitCount(seat, Suit(led)) == 1) {
        // One card of the suit led leaves no choice. Like the other forced plays, this skips the
        // mood calculation, so m_mood keeps its earlier value.
        card = ai.PickLowRank(seat, Suit(led));
        ai.AddHintText("play your last remaining ", card, ", following suit as required");
    } else {
        m_mood = ChoosePlayMood(pers, seat);
        switch (m_mood) {
            case MoodAvoid:
                card = PlayToAvoid(seat);
                break;
            case MoodTake:
                card = PlayToTake(seat, true);
                break;
            case MoodHelp:
                card = PlayToHelp(seat);
                break;
            case MoodStop:
                // Stopping a shot and going for points share one routine; the flag tells it which.
                // PlayToHelp also passes false when it wants the trick taken.
                card = PlayToTake(seat, false);
                break;
            default:
                card = PlayNormal(seat);
                break;
        }
        if (card == kNoCard) {
            // The routine may have set cards aside before giving up, so the whole hand comes back
            // before the low card is picked: first from the suit led, then, if void, from any
            // suit.
            hand.UnHideAllCards(seat);
            if (led != kNone) card = ai.PickLowRank(seat, Suit(led));
            if (card == kNoCard) card = ai.PickLowRank(seat, kAnySuit);
            if (card != kNoCard) ai.AddHintText("play the low ", card, "");
        }
    }
    if (rules.m_reverse && HintWanted()) ShootToCapture(ai.Hints().m_text);

    int16_t slot = hand.Card2Index(seat, card);
    // Hidden cards do not show through GetCard, so they are restored before the slot is compared
    // with the chosen card.
    hand.UnHideAllCards(seat);
    // The table's rules have the last word: a card they refuse (or none) gives way to the lowest
    // legal card, so a computer seat never stalls the game or breaks a rule.
    if (slot == kNone || hand.GetCard(seat, slot) != card || !IsValidPlay(m_game.Position(), slot, seat))
        slot = LowestLegalSlot(m_game.Position(), seat);
    return slot;
}

int16_t Strategy::ChoosePlayMood(int16_t pers, Seat seat) {
    CalcHeartPlayOk(seat);
    AiToolkit& ai = m_game.AiToolkit();
    const Scorecard& score = m_game.Scorecard();
    const TrickRecord& field = m_game.TrickRecord();
    const bool teams = score.m_teams;
    // Partners sit two places apart, so seat 3 wraps round to seat 1.
    const Seat partner = WrapSeat(seat + 2);

    if (score.m_reverse) {
        // With points wanted, a split means that nobody can capture them all, so the seat simply
        // gathers points, or leaves the trick to a partner who is winning it.
        if (IsPointsSplit()) {
            if (teams && field.PlayedCards() > 0 && field.CalcTrickWinner() == partner) {
                ai.AddHintText("let partner take trick and ", kNoCard, "");
                return MoodHelp;
            }
            ai.AddHintText("aggressively take points and ", kNoCard, "");
            return MoodTake;
        }
        const int hp = score.GetHandPoints(seat);
        const bool queenOut = IsQSStillOut();
        const int qs = score.m_qsBonus;
        if (score.m_spotScoring && queenOut && hp >= 50) {
            ai.AddHintText("stop taking points and ", kNoCard, "");
            return MoodAvoid;
        }
        if (score.m_spotScoring && !queenOut && hp >= qs + 40) {
            ai.AddHintText("aggressively avoid points and ", kNoCard, "");
            return MoodAvoid;
        }
        if (queenOut && hp >= 8) {
            ai.AddHintText("stop taking points and ", kNoCard, "");
            return MoodAvoid;
        }
        // Once the Queen is gone, the limit rises by her value. With a bonus of 13 it is 19: a
        // seat holding 18 hand points goes on taking, and one holding 19 turns to avoiding.
        if (!queenOut && hp >= qs + 6) {
            ai.AddHintText("aggressively avoid points and ", kNoCard, "");
            return MoodAvoid;
        }
        ai.AddHintText("take points and ", kNoCard, "");
        return MoodTake;
    }

    auto avoidPoints = [&] {
        ai.AddHintText("avoid point cards and ", kNoCard, "");
        return MoodAvoid;
    };
    const bool novice = ai.GetSkill(pers) == 0;
    const bool tutorial = m_game.State().m_tutorialStep > 0;
    // A novice only ducks, unless it reads the play well enough to see a shot coming; even then
    // it never goes for the moon itself.
    if (IsPointsSplit() || (novice && (tutorial || ai.GetPredict(pers) < 2))) return avoidPoints();
    if (!novice && !tutorial && IsShootingAppropriate(seat)) {
        ai.AddHintText("try to shoot and ", kNoCard, "");
        return MoodTake;
    }
    // The partner must have at least one point in hand before the seat gives up its own plan to
    // help.
    if (teams && IsSeatShooting(partner) && score.GetHandPoints(partner) >= 1) {
        ai.AddHintText("assist moonshot attempt and ", kNoCard, "");
        return MoodHelp;
    }

    int16_t mood = kNone;
    if (!tutorial) {
        const Hands& hand = m_game.Hands();
        // The loop does not stop at the first shooter found. Should several seats read as
        // shooting, the last one that sets a mood decides.
        for (int i = 1; i <= 3; ++i) {
            const Seat s = WrapSeat(seat + i);
            if ((teams && s == partner) || !IsSeatShooting(s)) continue;
            auto stop = [&] {
                if (HintWanted())
                    ai.AddHintText("aggressively stop " + m_game.Players().GetName(s) +
                                       "'s possible moonshot attempt and ",
                                   kNoCard, "");
                mood = MoodStop;
            };
            if (IsQSStillOut() && !IsQSInHand(seat)) {
                Seat holder = hand.WhoHasCardValue(kQueenOfSpades);
                // The Queen may have left her holder's hand for the trick on the table, so the
                // trick is searched when no hand has her.
                if (holder == kNoSeat) holder = field.IsCardInTrick(kQueenOfSpades);
                // Stopping early risks taking the Queen from a seat still to play; a seat that
                // reads the shot with confidence stops at once, the others wait until the Queen's
                // holder has played to the trick.
                if ((holder != kNoSeat && field.GetCard(holder) != kNoCard) || ai.GetPredict(pers) >= 2)
                    stop();
                // While the Queen is out in another hand or in the trick, the score-based reasons
                // to help are not weighed; a seat that waits leaves the mood as it was.
                continue;
            }
            const Seat lowman = score.GetWinner(false);
            const Seat loser = score.GetLoser(false);
            const int mine = score.GetScore(seat);
            // Helping costs little if the seat stays below the loser even after 26 more points. At
            // 40 against 70 it helps, since 66 is less than 70; at 44 it does not.
            if (seat != lowman && s == loser && mine + 26 < score.GetScore(s)) {
                ai.AddHintText("help loser's possible moonshot attempt and ", kNoCard, "");
                mood = MoodHelp;
            } else if (seat != lowman && mine + score.m_moonshotBonus < score.m_gameEndScore && s != lowman &&
                       score.GetScore(lowman) < score.GetScore(s) && seat == loser) {
                // Here the seat itself is the loser, and a shot by someone other than the low
                // scorer keeps the leader from pulling away. The bonus must not end the game: with
                // 26 and a limit of 100, a score of 73 qualifies and 74 does not.
                ai.AddHintText("help non-lowman's possible moonshot attempt and ", kNoCard, "");
                mood = MoodHelp;
            } else {
                stop();
            }
        }
    }
    // Stopping a shot means taking the trick, which must not lose the game. With a limit of 100
    // and a score of 95, four points in the trick give 95 + 4 + 1 = 100, so the seat avoids; with
    // three it still stops.
    if (mood == MoodStop && field.PointsInTrick() + score.GetScore(seat) + 1 >= score.m_gameEndScore) {
        ai.AddHintText("avoid point cards to prevent game loss and ", kNoCard, "");
        return MoodAvoid;
    }
    // A novice gets this far by reading the play well; having found no shot to answer, it goes
    // back to ducking.
    if (mood == kNone && novice) return avoidPoints();
    return mood == kNone ? MoodNormal : mood;
}

Card Strategy::PlayToHelp(Seat seat) {
    AiToolkit& ai = m_game.AiToolkit();
    const Hands& hand = m_game.Hands();
    const TrickRecord& field = m_game.TrickRecord();
    const int n = field.PlayedCards();
    if (n == 0) return ChooseLead(seat);
    const int led = field.m_suitLed;
    const bool holdsLed = hand.SuitCount(seat, Suit(led)) > 0;
    Card card = kNoCard;

    // Points are handed over when the shooter is winning and at least two cards are down. With one
    // card down the branches below run, even if the shooter led it.
    if (n >= 2 && field.CalcTrickWinner() == WhoIsShooting()) {
        const Card high = field.HighCard();
        if (!holdsLed) {
            card = DiscardHigh(seat);
            ai.AddHintText("give the high point ", card, " to partner");
        } else if (led == kSpades && (high == kKingOfSpades || high == kAceOfSpades) &&
                   hand.HasCardValue(seat, kQueenOfSpades) &&
                   (field.GetRound() > 1 || m_game.Scorecard().m_pointsOnFirstTrick)) {
            // The Queen falls under a King or Ace already winning the trick, so the shooter keeps
            // it and collects her. In the first round this also needs the rule that allows points
            // there.
            card = kQueenOfSpades;
            ai.AddHintText("give the high point ", card, " to partner");
        } else if (field.PointsInTrick() > 0) {
            // The card nearest below the winning one leaves the trick with the shooter. If the
            // seat has none that low, the fallback further down plays its lowest of the suit.
            card = ai.PickClosestLoser(seat, Suit(led), high);
            if (card != kNoCard) ai.AddHintText("dump the ", card, " to partner");
        } else {
            card = ai.PickHighRank(seat, Suit(led));
            if (card != kNoCard) ai.AddHintText("give the high point ", card, " to partner");
        }
    } else if (!holdsLed) {
        card = PlayLowOrDiscard(seat);
        if (card != kNoCard) ai.AddHintText("dump the ", card, " since partner is losing");
    } else {
        // The trick is going to a seat other than the shooter, so the same routine that stops a
        // shot is used to take it away.
        card = PlayToTake(seat, false);
        if (card != kNoCard) ai.AddHintText("aggressively play the ", card, " since partner is losing");
    }

    if (card == kNoCard) {
        card = ai.PickLowRank(seat, Suit(led));
        if (card != kNoCard) ai.AddHintText("play low ", card, "");
    }
    if (card == kNoCard) {
        card = PlayLowOrDiscard(seat);
        if (card != kNoCard) ai.AddHintText("play lowest ", card, "");
    }
    return card;
}

Card Strategy::LowestEquivalentCard(Seat seat, Card card) {
    if (!ValidSeat(seat) || card == kNoCard) return card;
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const TrickRecord& field = m_game.TrickRecord();
    const int16_t suit = CardSuit(card);
    const int count = hand.SuitCount(seat, Suit(suit));
    if (count <= 1) return card;

    if (!ai.HighestNotPlayed(card)) {
        Card x = card;
        // Without the top card, just an unbroken run in the seat's own hand is followed: given the
        // Nine from 7-8-9, it answers the Seven. The rank test comes first because one below the
        // lowest rank is a card of the previous suit.
        while (CardRank(x) > 0 && hand.HasCardValue(seat, Card(x - 1)))
            x = Card(x - 1);
        return x;
    }
    // The seat holds what is left of the suit in all hands, so no one can overtake it and its
    // lowest card does as well as its highest.
    if (hand.AllSuitCount(Suit(suit)) == count) {
        const Card low = ai.PickLowRank(seat, Suit(suit));
        return low != kNoCard ? low : card;
    }

    // Walk down past the cards already played: a card of the seat's with nothing but played
    // cards between it and `card` wins or loses exactly where `card` would.
    Card x = card;
    while (true) {
        if (CardRank(x) == 0) {
            hand.UnHideAllCards(seat);
            if (hand.HasCardValue(seat, x)) {
                // Unhiding brought back the hearts as well. On a lead with other suits in hand,
                // they are set aside again before returning.
                if (field.PlayedCards() == 0 && hand.SuitCount(seat, kHearts) < hand.CountCards(seat))
                    hand.HideSuit(seat, kHearts);
                return x;
            }
            break;
        }
        const int16_t slot = hand.Card2Index(seat, x);
        if (slot != kNone && hand.GetCard(seat, slot) == x) hand.HideCard(seat, slot);
        const Card lower = Card(x - 1);
        if (hand.HasCardValue(seat, lower)) {
            x = lower;
            continue;
        }
        // A lower card that nobody has won is still in a hand or on the table and could separate
        // the two, so the walk ends above it. From the King, with the Queen won and the Jack held,
        // it reaches the Jack and stops if the Ten is still out.
        if (field.CardWonBy(lower) == kNoSeat) break;
        x = lower;
    }
    // The walk hides the seat's cards as it passes them, so the test below would miss the card it
    // ended on without this.
    hand.UnHideAllCards(seat);
    if (hand.HasCardValue(seat, x)) return x;
    // A reference of value 0 would mean "the trick's high card" to the picker.
    const Card above = x == 0 ? ai.PickLowRank(seat, Suit(suit)) : ai.PickClosestWinner(seat, Suit(suit), x);
    return above != kNoCard ? above : card;
}

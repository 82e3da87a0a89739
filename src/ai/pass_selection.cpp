// Choosing the three cards to pass: a seat that may shoot keeps its high cards and passes low
// ones; every other seat passes its dangerous cards. The tutorial deals fixed hands and passes
// fixed cards.
#include <array>

#include "ai/ai_context.h"
#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "model/hands.h"
#include "rules/scorecard.h"

namespace {

// Picks three different cards to give away and reports them as slot numbers in the seat's hand.
// ChoosePass first lets the champion code decide for a champion or expert; if that declines, it
// asks PickShootPass or PickPassCard for one card at a time. The two share state through hidden
// cards: a card hidden by one call stays out of sight of the later picks, so each call works on
// what the earlier ones left. A pick that fails comes back as kNoCard, and ChoosePass fills the
// gap at random once all cards are visible again.
bool InRange(Card card, int low, int high) {
    // Testing kNoCard first lets callers pass on an empty pick directly: it is simply out of
    // range, and its rank is not looked at.
    return card != kNoCard && CardRank(card) >= low && CardRank(card) <= high;
}

// The tutorial's passes, first to third pick, by seat.
constexpr std::array<std::array<const char*, 3>, kSeats> kTutorialPasses = {{
    {"QS", "QC", "6C"},  // South
    {"KS", "QH", "AC"},  // West
    {"AS", "KC", "JC"},  // North
    {"2C", "3C", "AH"},  // East
}};

}  // namespace

// The three results are slot numbers, not cards. They stay kNone for an invalid seat, and a result
// is also kNone when the hand has no free card left to fill it.
void Strategy::ChoosePass(int16_t pers, Seat seat, int16_t& first, int16_t& second, int16_t& third) {
    first = second = third = kNone;
    if (!ValidSeat(seat)) return;
    ::Hands own = m_game.Hands();
    // Set up before the hand reference is fetched below; keep that order, since all the hiding
    // that follows goes through that reference.
    const AiContext::OwnHands decideOnCopy(m_game, own);
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const Scorecard& score = m_game.Scorecard();
    // Must come before pers is first used: the champion test, the skill lookup and
    // m_passPersonality all need the replaced value.
    if (pers == -3) pers = m_game.Roster().m_helpStyle;
    // An expert weighs its passes by how the hand plays out after them, as the Champion does;
    // the tutorial's prepared hand keeps the passes its lessons describe.
    const bool expert =
        pers != kPersonalityChampion && ai.GetSkill(pers) == 2 && m_game.State().m_tutorialStep == 0;
    if (pers == kPersonalityChampion || expert) {
        std::array<int16_t, 3> slots{kNone, kNone, kNone};
        // A false result is not an error. Its slots are dropped and the rule-based picks below
        // take over.
        if (expert ? m_champion.ChooseExpertPass(m_game, seat, slots)
                   : m_champion.ChoosePass(m_game, seat, slots)) {
            first = slots[0];
            second = slots[1];
            third = slots[2];
            return;
        }
    }
    // PickPassCard takes its skill from m_passPersonality, and its last resort reads m_passPicks,
    // so both must be set before the pick loop.
    m_passPersonality = pers;
    m_passPicks = {kNoCard, kNoCard, kNoCard};
    const bool hint = HintWanted();

    // Any card may be passed: the heart gate of trick play must not hide Hearts from the picks.
    const bool savedHeartOk = m_heartPlayOk[size_t(seat)];
    m_heartPlayOk[size_t(seat)] = true;

    // The flag is raised just for this one question and lowered straight after it, so later win
    // checks do not count the pass.
    m_includePassInWinCheck = true;
    const bool shoot = IsShootingAppropriate(seat) || score.m_reverse;
    m_includePassInWinCheck = false;
    const int skill = ai.GetSkill(pers);

    // With a negative bonus, the Jack, Queen, King and Ace of Diamonds are hidden before either
    // kind of pick, which keeps them in the hand as long as other cards are in sight.
    if (skill >= 1 && score.m_jodBonus < 0) {
        for (int rank = kRankJack; rank <= kRankAce; ++rank)
            hand.HideCardValue(seat, CardValue(kDiamonds, Rank(rank)));
    }
    if (shoot) {
        if (hint) ai.Hints().m_text = "try to shoot and first ";
    } else {
        if (hint) ai.Hints().m_text = "first ";
        const Card low = ai.PickLowRank(seat, kSpades);
        // Hiding the lowest spade keeps it and also lowers the spade count PickPassCard sees. With
        // K, 9 and 4 the 4 is hidden, two spades remain in sight, and the King is passed; counted
        // as three without the Ace, the King would have stayed.
        if (!IsQSInHand(seat) && skill >= 1 && low != kNoCard && CardRank(low) <= kRankJack)
            hand.HideCardValue(seat, low);
    }
    static constexpr std::array<const char*, 3> kSeparators = {", then ", ", and then ", "."};
    for (int i = 0; i < 3; ++i) {
        // The number of picks still to make, this one included: 3, 2, then 1. The pick rules
        // compare it with suit lengths to see whether a suit can still be emptied.
        const int e = 3 - i;
        const Card c = shoot ? PickShootPass(seat, e) : PickPassCard(seat, e);
        // A pick must be a card still in sight: one already chosen or not held makes way for
        // the fallback below.
        const bool chosen = c == m_passPicks[0] || c == m_passPicks[1];
        // Hiding an accepted card keeps the next call from choosing it again and shortens its suit
        // for the rules. A rejected card leaves kNoCard in its place, which marks the slot for the
        // random fill.
        if (c != kNoCard && !chosen && hand.HasCardValue(seat, c)) {
            m_passPicks[size_t(i)] = c;
            hand.HideCardValue(seat, c);
        }
        if (hint) ai.Hints().m_text += kSeparators[size_t(i)];
    }
    if (hint) {
        ai.Hints().m_text = AiToolkit::CollapseDuplicateHintText(ai.Hints().m_text);
        if (score.m_reverse) {
            std::string& text = ai.Hints().m_text;
            // The search resumes 14 characters on, the length of "capture points", so it starts
            // just behind the text it has put in.
            for (size_t at = text.find("shoot"); at != std::string::npos; at = text.find("shoot", at + 14))
                text.replace(at, 5, "capture points");
        }
    }
    // Has to follow the last pick and precede the random fill, which draws from the whole hand,
    // including cards the rules had hidden in order to keep them.
    hand.UnHideAllCards(seat);
    m_heartPlayOk[size_t(seat)] = savedHeartOk;

    // A failed pick is replaced by a random card among those not chosen yet, so the exchange
    // always gets three different cards the seat holds.
    std::array<int16_t, 3> slots{};
    for (int i = 0; i < 3; ++i)
        slots[size_t(i)] =
            m_passPicks[size_t(i)] == kNoCard ? kNone : hand.Card2Index(seat, m_passPicks[size_t(i)]);
    for (int i = 0; i < 3; ++i) {
        if (slots[size_t(i)] != kNone) continue;
        std::array<int16_t, kSlots> free{};
        int count = 0;
        for (int slot = 0; slot < kSlots; ++slot) {
            if (hand.GetCard(seat, slot) == kNoCard) continue;
            // Slots filled in earlier rounds of this loop are excluded too. With slots 4, kNone
            // and 7 in a hand of 13, eleven are free and the draw runs from 0 to 10.
            if (slot == slots[0] || slot == slots[1] || slot == slots[2]) continue;
            free[size_t(count++)] = int16_t(slot);
        }
        // No free card now means none for the later gaps either, so the rest stay kNone.
        if (count == 0) break;
        slots[size_t(i)] = free[size_t(m_game.Random().RandomInt(0, count - 1, 0))];
    }
    m_passPicks = {kNoCard, kNoCard, kNoCard};
    first = slots[0];
    second = slots[1];
    third = slots[2];
}

// Tries its rules from the most to the least wanted pass and returns at the first that fits.
// Spades are considered just in the final fallback, so a shooter parts with them late. Returns
// kNoCard when nothing is in sight.
Card Strategy::PickShootPass(Seat seat, int e) {
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const bool hint = HintWanted();
    static constexpr std::array<Suit, 2> kRed = {kDiamonds, kHearts};

    const int hearts = hand.SuitCount(seat, kHearts);
    // Up to three hearts, the lowest goes if it is a Nine or less. A longer suit is hidden whole
    // and stays so for the remaining picks, which then count no hearts and fall through this
    // branch with an empty pick.
    if (hearts <= 3) {
        const Card low = ai.PickLowRank(seat, kHearts);
        if (InRange(low, 0, kRankNine)) {
            ai.AddHintText("dump the very low Heart ", low, "");
            return low;
        }
    } else {
        hand.HideSuit(seat, kHearts);
    }
    // A red suit of one or two cards loses its lowest if that is a Six or less. From 5 and K of
    // Diamonds the 5 goes; the King left alone is too high for this rule and for the single-card
    // rule below.
    for (Suit suit : kRed) {
        const int count = hand.SuitCount(seat, suit);
        const Card low = ai.PickLowRank(seat, suit);
        if (count >= 1 && count <= 2 && InRange(low, 0, kRankSix)) {
            // The hint test avoids building the joined string when no hint is wanted.
            if (hint) ai.AddHintText("dump the very low ", low, " to void " + SuitWord(suit));
            return low;
        }
    }
    for (int16_t suit : kRed) {
        const Card low = ai.PickLowRank(seat, Suit(suit));
        if (hand.SuitCount(seat, Suit(suit)) == 3 && InRange(low, 0, kRankSix)) {
            ai.AddHintText("dump the very low ", low, "");
            return low;
        }
    }
    for (int16_t suit : kRed) {
        const Card low = ai.PickLowRank(seat, Suit(suit));
        if (hand.SuitCount(seat, Suit(suit)) == 1 && InRange(low, 0, kRankTen)) {
            ai.AddHintText("dump the low ", low, " to short suit");
            return low;
        }
    }
    // Reached with three cards in a red suit when the lowest was too high for the rules above,
    // such as 7, 9 and J of Diamonds; now its lowest goes whatever its rank.
    for (int16_t suit : kRed) {
        if (hand.SuitCount(seat, Suit(suit)) != 3) continue;
        const Card low = ai.PickLowRank(seat, Suit(suit));
        if (low != kNoCard) {
            ai.AddHintText("dump the low ", low, "");
            return low;
        }
    }

    Card candidate = kNoCard;
    // A suit of at most e cards can still be emptied with the picks left. When both suits hold
    // cards and qualify, the Club replaces the Diamond. The Queen limit below keeps Kings and Aces
    // for the shot.
    for (int16_t suit : {kDiamonds, kClubs})
        if (hand.SuitCount(seat, Suit(suit)) <= e) candidate = ai.PickLowRank(seat, Suit(suit));
    if (InRange(candidate, 0, kRankQueen)) {
        ai.AddHintText("pass the ", candidate, " to short suit");
        return candidate;
    }

    // The suit of the lowest cards gives the pass; its lowest card stays as an exit.
    double lowestMean = 156;
    candidate = kNoCard;
    for (int16_t suit : {kDiamonds, kClubs, kHearts}) {
        if (hand.SuitCount(seat, Suit(suit)) < 3) continue;
        const double mean = ai.SuitMean(seat, Suit(suit));
        // Equal means keep the suit met first.
        if (mean >= lowestMean) continue;
        lowestMean = mean;
        const Card low = ai.PickLowRank(seat, Suit(suit));
        if (InRange(low, 0, kRankEight)) {
            // The exit card must be hidden before the second lookup, or that would find it again.
            // With 4, 7, 9 and J of Clubs at e = 3, the 4 is kept and the 7 becomes the candidate.
            hand.HideCardValue(seat, low);
            ai.AddHintText("keep the ", low, " as a lead exit and ");
            candidate = ai.PickLowRank(seat, Suit(suit));
        }
    }
    for (int16_t suit : {kClubs, kDiamonds, kSpades, kHearts}) {
        if (candidate != kNoCard) break;
        candidate = ai.PickLowRank(seat, Suit(suit));
    }
    if (candidate != kNoCard) ai.AddHintText("discard the ", candidate, "");
    return candidate;
}

// A ranked list of rules where the first match wins, so moving a block changes which cards are
// passed. Some blocks also hide cards they decline, which changes the counts for the blocks after
// them and for later picks.
Card Strategy::PickPassCard(Seat seat, int e) {
    Hands& hand = m_game.Hands();
    AiToolkit& ai = m_game.AiToolkit();
    const Scorecard& score = m_game.Scorecard();
    const bool hint = HintWanted();
    const int skill = ai.GetSkill(m_passPersonality);
    const int jod = score.m_jodBonus;

    // The tutorial never falls through to the rules: a listed card that is not in sight gives
    // kNoCard, and ChoosePass fills that slot at random.
    if (m_game.State().m_tutorialStep >= 1) {
        const int pick = 3 - e;
        if (pick < 0 || pick > 2) return kNoCard;
        const Card c = ParseCardName(kTutorialPasses[size_t(seat)][size_t(pick)]);
        if (!hand.HasCardValue(seat, c)) return kNoCard;
        if (c == kQueenOfSpades)
            ai.AddHintText("dump the deadly ", c, "");
        else
            ai.AddHintText("discard the ", c, " to void Clubs");
        return c;
    }

    auto highest = [&](int suit) { return ai.PickHighRank(seat, Suit(suit)); };
    auto sayWithSuit = [&](const char* prefix, Card c, const char* middle, int suit, const char* tail = "") {
        if (hint) ai.AddHintText(prefix, c, middle + SuitWord(Suit(suit)) + tail);
    };

    // The Queen of Spades, unless enough spades guard it.
    int spades = hand.SuitCount(seat, kSpades);
    // The count includes the Queen, so she goes with up to three other spades and stays with four
    // or more. ChoosePass hides no low spade while she is held, so the count is not short by one.
    if (spades <= 4 && hand.HasCardValue(seat, kQueenOfSpades)) {
        if (e == 1 && (hand.HasCardValue(seat, kKingOfSpades) || hand.HasCardValue(seat, kAceOfSpades))) {
            hand.HideSuit(seat, kSpades);
        } else {
            ai.AddHintText("dump the deadly ", kQueenOfSpades, "");
            return kQueenOfSpades;
        }
    }
    // Counted again because the suit may just have been hidden. Three spades give up their top
    // card just when both King and Ace are there; one or two do so for any top card from the Queen
    // up.
    spades = hand.SuitCount(seat, kSpades);
    if (spades > 0 && spades <= 3 &&
        ((hand.HasCardValue(seat, kKingOfSpades) && hand.HasCardValue(seat, kAceOfSpades)) || spades <= 2)) {
        const Card top = highest(kSpades);
        if (InRange(top, kRankQueen, kRankAce)) {
            ai.AddHintText("dump the Queen-capturing ", top, "");
            return top;
        }
    }

    int hearts = hand.SuitCount(seat, kHearts);
    if (hearts >= 1 && hearts <= 2) {
        const Card top = highest(kHearts);
        // An Ace on top is neither passed nor hidden here, so later rules still see these hearts.
        if (CardRank(top) == kRankAce) {
        } else if (InRange(top, kRankSix, kRankAce) && (e >= 2 || hearts == 1)) {
            ai.AddHintText("dump the high ", top, " to avoid a Heart trick");
            return top;
        } else {
            // Hides what is left: low hearts, or a pair at the last pick, where one card could not
            // empty the suit. K and 4 lose the King at e = 3, and the 4 is then hidden at e = 2.
            hand.HideSuit(seat, kHearts);
        }
    }
    if (hand.SuitCount(seat, kHearts) == 1) {
        const Card top = highest(kHearts);
        if (InRange(top, kRankSix, kRankKing)) {
            ai.AddHintText("dump the high single ", top, " to avoid a Heart trick");
            return top;
        }
    }

    // High cards of short minor suits. The Jack-of-Diamonds variations keep the Diamonds.
    const int firstMinor = jod != 0 ? kClubs : kDiamonds;
    for (int suit = firstMinor; suit <= kClubs; ++suit) {
        const int count = hand.SuitCount(seat, Suit(suit));
        const Card top = highest(suit);
        if (count >= 1 && count <= 2 && InRange(top, kRankKing, kRankAce)) {
            sayWithSuit("discard the ", top, " to void ", suit);
            return top;
        }
    }
    // A separate loop, so that a King or Ace in either suit goes before a Jack or Queen: with Q
    // and 5 of Diamonds and K and 6 of Clubs, the King goes first.
    for (int suit = firstMinor; suit <= kClubs; ++suit) {
        const int count = hand.SuitCount(seat, Suit(suit));
        const Card top = highest(suit);
        if (count >= 1 && count <= 2 && InRange(top, kRankJack, kRankAce)) {
            sayWithSuit("discard the ", top, " to void ", suit);
            return top;
        }
    }
    for (int suit = firstMinor; suit <= kClubs; ++suit) {
        if (hand.HasCard(seat, Suit(suit), kRankAce) && hand.HasCard(seat, Suit(suit), kRankKing) &&
            hand.HasCard(seat, Suit(suit), kRankQueen)) {
            const Card ace = CardValue(Suit(suit), kRankAce);
            ai.AddHintText("pass the ", ace, " to prevent later high lead");
            return ace;
        }
    }

    // Voiding a minor suit.
    if (skill >= 1 && e == 3) {
        for (int suit : {kClubs, kDiamonds}) {
            if (suit == kDiamonds && jod < 0) continue;
            const Card top = highest(suit);
            if (hand.SuitCount(seat, Suit(suit)) == 3 && InRange(top, kRankFive, kRankAce)) {
                sayWithSuit("discard the ", top, " to void ", suit);
                return top;
            }
        }
    }
    if (skill >= 1) {
        for (int suit : {kClubs, kDiamonds}) {
            if (suit == kDiamonds && jod < 0) continue;
            const int count = hand.SuitCount(seat, Suit(suit));
            const Card top = highest(suit);
            // Allows one card more than the picks left: four at e = 3, three at e = 2, two at e =
            // 1. From 10, 8 and 4 of Clubs the 10 and 8 can go, but the 4 is below the Five limit
            // and stays.
            if (count >= 1 && count <= e + 1 && InRange(top, kRankFive, kRankAce)) {
                sayWithSuit("discard the ", top, " to void ", suit);
                return top;
            }
        }
    }
    // An expert's Heart pick comes after the voids: a void to throw points on is worth more
    // than the Heart it would give away.
    hearts = hand.SuitCount(seat, kHearts);
    if (skill == 2 && hearts >= 2) {
        const Card top = highest(kHearts);
        // With a Ten or better on top, that card is kept and the next highest goes: from A, 9 and
        // 3 the 9. With a lower top, the top itself goes: from 8, 5 and 3 the 8.
        if (CardRank(top) >= kRankTen) {
            const Card second = ai.PickClosestLoser(seat, kHearts, Card(top - 1));
            if (InRange(second, kRankSix, kRankKing)) {
                ai.AddHintText("pass the ", second, ", your 2nd highest Heart as moonshot insurance");
                return second;
            }
        } else if (InRange(top, kRankSix, kRankQueen)) {
            ai.AddHintText("pass the ", top, ", your highest Heart");
            return top;
        }
    }

    if (hand.SuitCount(seat, kHearts) == 1) {
        const Card top = highest(kHearts);
        if (InRange(top, kRankSix, kRankKing)) {
            ai.AddHintText("pass the ", top, " that might stop a moonshot");
            return top;
        }
    }

    // The outer loop ranks the reasons, so both suits are tried for one reason before the next. At
    // skill 0, which skips the voiding rules, J, 9, 8 and 7 of Clubs lose the Jack in pass 1
    // before A, 8 and 5 of Diamonds lose the Ace in pass 2.
    for (int pass = 0; pass < 4; ++pass) {
        for (int suit = firstMinor; suit <= kClubs; ++suit) {
            const int count = hand.SuitCount(seat, Suit(suit));
            const Card top = highest(suit);
            const Card low = ai.PickLowRank(seat, Suit(suit));
            const Card ace = CardValue(Suit(suit), kRankAce);
            const bool hasAce = hand.HasCardValue(seat, ace);
            if (pass == 0 && count == 4 && hasAce && hand.HasCard(seat, Suit(suit), kRankKing)) {
                sayWithSuit("discard the ", ace, " that would take points if ", suit, " led");
                return ace;
            }
            if (pass == 1 && count >= 3 && count <= 4 && InRange(top, kRankJack, kRankAce) &&
                InRange(low, kRankSeven, kRankAce)) {
                sayWithSuit("discard the ", top, " with no exit protection in ", suit);
                return top;
            }
            if (pass == 2 && count >= 1 && count <= 3 && CardRank(top) == kRankAce) {
                ai.AddHintText("discard the ", top, " in short suit");
                return top;
            }
            if (pass == 3 && count >= 3 && count <= 4 && InRange(top, kRankJack, kRankAce)) {
                ai.AddHintText("discard the ", top, " in relatively short suit");
                return top;
            }
        }
    }

    // From here the two top hearts are out of reach, for later picks as well, until everything is
    // unhidden. At skill 1, A, 8 and 3 of Hearts therefore give up the 8.
    hand.HideCardValue(seat, kAceOfHearts);
    hand.HideCardValue(seat, kKingOfHearts);
    if (skill <= 1) {
        const Card top = highest(kHearts);
        if (InRange(top, kRankFive, kRankQueen)) {
            ai.AddHintText("discard the ", top, ", your highest Heart");
            return top;
        }
    }
    Card c = highest(kClubs);
    if (InRange(c, kRankFive, kRankAce)) {
        ai.AddHintText("discard the ", c, ", your highest Club");
        return c;
    }
    // Diamonds come before an expert's Hearts when there is no bonus and after them when there is
    // one. The Five limit in these steps leaves lower cards to the any-suit rule.
    if (jod == 0 && InRange(c = highest(kDiamonds), kRankFive, kRankAce)) {
        ai.AddHintText("discard the ", c, ", your highest Diamond");
        return c;
    }
    if (skill == 2 && InRange(c = highest(kHearts), kRankFive, kRankKing)) {
        ai.AddHintText("discard the ", c, ", your highest Heart");
        return c;
    }
    if (jod != 0 && InRange(c = highest(kDiamonds), kRankFive, kRankAce)) {
        ai.AddHintText("discard the ", c, ", your highest Diamond");
        return c;
    }
    // Takes any visible card, spades and low cards included, so the code below runs just when the
    // whole hand is hidden.
    if ((c = highest(kAnySuit)) != kNoCard) {
        ai.AddHintText("discard the ", c, ", your highest in any suit");
        return c;
    }
    // Nothing left in sight: everything comes back except the cards already picked.
    hand.UnHideAllCards(seat);
    // The picks must be hidden again after the general unhide, or the lookups below could return a
    // card already chosen and ChoosePass would reject it.
    for (Card picked : m_passPicks)
        hand.HideCardValue(seat, picked);
    if (InRange(c = highest(kSpades), kRankFive, kRankAce)) {
        ai.AddHintText("discard the ", c, ", resorting to Spades");
        return c;
    }
    // Here kNoCard means the hand holds nothing beyond the cards already picked.
    if ((c = ai.PickLowRank(seat, kAnySuit)) != kNoCard) ai.AddHintText("pass the ", c, ", your lowest");
    return c;
}

// What a seat holds: suit counts, lengths, mean ranks, cards below or above a rank, and which
// cards nothing can beat any more. Plain scans of the visible slots 0..12.
#include <algorithm>
#include <cmath>

#include "ai/ai_context.h"
#include "ai/toolkit.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"

namespace {

// An empty slot matches nothing, not even kAnySuit.
bool SuitMatches(Card c, int suit) {
    return c != kNoCard && (suit == kAnySuit || CardSuit(c) == suit);
}

}  // namespace

// Both bounds are inclusive; min above max gives false.
bool AiToolkit::IsSuitCountInRange(Seat seat, Suit suit, int min, int max) const {
    const int n = m_game.Hands().SuitCount(seat, suit);
    return min <= n && n <= max;
}

bool AiToolkit::IsOnlySuitLeft(Seat seat, Suit suit) const {
    if (suit == kAnySuit || suit == kNone || seat == kNoSeat) return false;
    const Hands& hand = m_game.Hands();
    // Equal counts mean no card lies outside the suit. Two zero counts are equal as well, so true
    // does not prove the seat holds a card.
    return hand.CountCards(seat) == hand.SuitCount(seat, suit);
}

int16_t AiToolkit::LongSuitCount(Seat seat) const {
    int16_t longest = 0;
    for (int suit = kDiamonds; suit <= kSpades; ++suit)
        longest = std::max(longest, m_game.Hands().SuitCount(seat, Suit(suit)));
    return longest;
}

int16_t AiToolkit::LongestSuit(Seat seat) const {
    int16_t best = kDiamonds;
    int most = -1;
    for (int suit = kDiamonds; suit <= kSpades; ++suit) {
        const int n = m_game.Hands().SuitCount(seat, Suit(suit));
        // Ties go to the later suit: counts of 4, 2, 4, 3 pick the third. With no cards every suit
        // ties at 0 and kSpades is returned.
        if (n >= most) {
            most = n;
            best = int16_t(suit);
        }
    }
    return best;
}

int16_t AiToolkit::ShortestSuit(Seat seat) const {
    int16_t best = kDiamonds;
    int fewest = 99;
    for (int suit = kDiamonds; suit <= kSpades; ++suit) {
        const int n = m_game.Hands().SuitCount(seat, Suit(suit));
        // Void suits are skipped, so the result is a suit the seat can play; ties go to the later
        // suit. With no cards at all kDiamonds stands.
        if (n > 0 && n <= fewest) {
            fewest = n;
            best = int16_t(suit);
        }
    }
    return best;
}

double AiToolkit::SuitMean(Seat seat, Suit suit) const {
    if (!ValidSeat(seat)) return 0;
    const Hands& hand = m_game.Hands();
    int sum = 0;
    int n = 0;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (!SuitMatches(c, suit)) continue;
        sum += CardRank(c);
        ++n;
    }
    // Ranks 2, 5 and 11 give 18 / 3 = 6.0. A void suit gives 0, which also avoids dividing by
    // zero.
    return n == 0 ? 0.0 : double(sum) / n;
}

int16_t AiToolkit::HighestMeanSuit(Seat seat) const {
    int16_t best = kDiamonds;
    long most = -1;
    for (int suit = kDiamonds; suit <= kSpades; ++suit) {
        // Means are compared as whole numbers: 8.4 followed by 7.6 both round to 8, a tie that the
        // later suit wins.
        const long mean = std::lround(SuitMean(seat, Suit(suit)));
        if (mean >= most) {
            most = mean;
            best = int16_t(suit);
        }
    }
    return best;
}

int16_t AiToolkit::BelowRankCount(Seat seat, Suit suit, Rank rank) const {
    // Seat -1 asks about the whole table: the four seats' counts are added up by calling this
    // method again for each.
    if (seat == -1) {
        int16_t n = 0;
        for (Seat s : AllSeats())
            n = int16_t(n + BelowRankCount(s, suit, rank));
        return n;
    }
    if (!ValidSeat(seat) || suit == kNone) return 0;
    const Hands& hand = m_game.Hands();
    int16_t n = 0;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        // The rank itself is not counted, and jokers are left out whatever the suit asked for.
        if (SuitMatches(c, suit) && c < kLowJoker && CardRank(c) < rank) ++n;
    }
    return n;
}

int16_t AiToolkit::AboveRankCount(Seat seat, Suit suit, Rank rank) const {
    // The table-wide count leaves out seats that are not playing, unlike BelowRankCount, which
    // adds up all four.
    if (seat == -1) {
        const Players& players = m_game.Players();
        int16_t n = 0;
        for (Seat s : AllSeats())
            if (!players.IsNotPlaying(s)) n = int16_t(n + AboveRankCount(s, suit, rank));
        return n;
    }
    if (!ValidSeat(seat)) return 0;
    const Hands& hand = m_game.Hands();
    int16_t n = 0;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardRank(c) <= rank) continue;
        // Suit kNone asks about the jokers of other games, which carry the Spades' suit number.
        const bool joker = c >= kLowJoker;
        // Jokers count only when suit is kNone; a named suit or kAnySuit counts ordinary cards
        // alone. The rank test above applies to both.
        if (suit == kNone ? joker : (!joker && SuitMatches(c, suit))) ++n;
    }
    return n;
}

bool AiToolkit::HighestNotPlayed(Card card) const {
    if (card == kNoCard) return false;
    // The current trick is checked first: a higher card of the same suit lying there already beats
    // this one. Only then do the hands decide.
    const TrickRecord& field = m_game.TrickRecord();
    for (Seat seat : AllSeats()) {
        const Card c = field.GetCard(seat);
        if (c != kNoCard && CardSuit(c) == CardSuit(card) && CardRank(c) > CardRank(card)) return false;
    }
    return m_game.Hands().HighestNotPlayed(card);
}

// Finds the first card name standing as a word of its own and returns its position counted from 1.
// A space must come before it, so a name at the very start of the text is not found; a space, a
// comma or the end must follow.
int16_t AiToolkit::FindCardStringIndex(std::string_view text) {
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i - 1] != ' ') continue;
        const size_t after = i + 2;
        if (after < text.size() && text[after] != ' ' && text[after] != ',') continue;
        if (ParseCardName(text.substr(i, 2)) == kNoCard) continue;
        // If QS parses as a card, "Play QS, then" matches at i = 5 and returns 6.
        return int16_t(i + 1);
    }
    return kNone;
}

/*
 * Keeps three slot arrays per seat side by side: cards held, cards dealt and cards set aside,
 * where one slot index means the same place in each. Hiding a card moves it from the held array to
 * the hidden one, so counts, searches and HighestNotPlayed see the hand without it until it is
 * brought back. Passing adds a three-card buffer per seat and South's selection, which stores slot
 * numbers. HighestInSuit and LowestInSuit only read tables, so PrecalcHighestInSuit has to run
 * after the hands change and before they are asked.
 */
#include "model/hands.h"

#include <algorithm>
#include <cassert>
#include <vector>

#include "model/play_state.h"
#include "model/players.h"
#include "model/rule_set.h"
#include "model/trick_record.h"

namespace {

// Above every card, jokers included: the lowest card of a suit nobody holds.
constexpr Card kAboveEveryCard{62};

bool ValidSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}

// Card name at character position 3i + 1 (counting from 1) of a passed-cards text.
Card PassedName(std::string_view text, int i) {
    // Each name takes two characters plus one separator: for i = 2 the name starts at index 6, so
    // the text needs at least 8 characters. A shorter text gives kNoCard for that entry.
    const size_t at = size_t(3 * i);
    if (text.size() < at + 2) return kNoCard;
    return ParseCardName(text.substr(at, 2));
}

}  // namespace

// Only the addresses of the four objects are stored, so they must outlive this one. The arrays are
// filled with kNoCard because their initial zeros would read as card 0, a real card (suit 0, rank
// 0).
Hands::Hands(const RuleSet& rules, const TrickRecord& tricks, const Players& players, const PlayState& play)
    : m_rules(&rules), m_tricks(&tricks), m_players(&players), m_play(&play) {
    ClearCards();
    for (auto& p : m_passed)
        p.fill(kNoCard);
    m_highestInSuit.fill(kNoCard);
    m_lowestInSuit.fill(kAboveEveryCard);
}

// The passed cards, South's selection and the highest and lowest tables are not touched here;
// ResetPassCards and PrecalcHighestInSuit deal with those.
void Hands::ClearCards() {
    for (auto& s : m_cards)
        s.fill(kNoCard);
    for (auto& s : m_dealt)
        s.fill(kNoCard);
    for (auto& s : m_hidden)
        s.fill(kNoCard);
}

Card Hands::GetCard(Seat seat, int slot) const {
    if (!ValidSeat(seat) || !ValidSlot(slot)) return kNoCard;
    return m_cards[size_t(seat)][size_t(slot)];
}

void Hands::SetCard(Seat seat, int slot, Card v) {
    if (!ValidSeat(seat) || !ValidSlot(slot)) return;
    m_cards[size_t(seat)][size_t(slot)] = v;
}

bool Hands::CardExists(Seat seat, int slot) const {
    return GetCard(seat, slot) != kNoCard;
}

int16_t Hands::CountCards(Seat seat) const {
    if (!ValidSeat(seat)) return 0;
    return int16_t(std::count_if(m_cards[size_t(seat)].begin(), m_cards[size_t(seat)].end(),
                                 [](Card c) { return c != kNoCard; }));
}

// kAnySuit hands over to CountCards, which looks at all kSlots slots, while a single suit is
// counted in the first kDealtSlots only.
int16_t Hands::SuitCount(Seat seat, Suit suit) const {
    if (suit == kAnySuit) return CountCards(seat);
    if (suit < 0 || !ValidSeat(seat)) return 0;
    int16_t n = 0;
    for (int slot = 0; slot < kDealtSlots; ++slot)
        if (CardSuit(m_cards[size_t(seat)][size_t(slot)]) == suit) ++n;
    return n;
}

// Adds up held cards, so played cards and cards set aside are not in the sum.
int16_t Hands::AllSuitCount(Suit suit) const {
    int16_t n = 0;
    for (Seat seat : AllSeats())
        n = int16_t(n + SuitCount(seat, suit));
    return n;
}

int16_t Hands::SuitCountDealt(Seat seat, Suit suit) const {
    if (!ValidSeat(seat) || suit == kNone) return 0;
    int16_t n = 0;
    for (int slot = 0; slot < kDealtSlots; ++slot) {
        Card c = m_dealt[size_t(seat)][size_t(slot)];
        if (c != kNoCard && (suit == kAnySuit || CardSuit(c) == suit)) ++n;
    }
    return n;
}

// A card's value is rank + suit * 13 with ranks counted from 0: suit 2, rank 10 is 10 + 26 = 36.
bool Hands::HasCard(Seat seat, Suit suit, Rank rank) const {
    if (seat == kNone || suit == kNone || rank == kNone) return false;
    return HasCardValue(seat, Card(rank + suit * 13));
}

bool Hands::HasCardValue(Seat seat, Card v) const {
    return HasCardValueCount(seat, v) > 0;
}

// Asking for kNoCard counts the empty slots instead, so callers rule that value out first, as
// AddCard and HighestNotPlayed do.
int16_t Hands::HasCardValueCount(Seat seat, Card v) const {
    if (!ValidSeat(seat)) return 0;
    return int16_t(std::count(m_cards[size_t(seat)].begin(), m_cards[size_t(seat)].end(), v));
}

Seat Hands::WhoHasCardValue(Card v) const {
    for (Seat seat : AllSeats())
        if (HasCardValue(seat, v)) return seat;
    return kNoSeat;
}

// Held cards are searched first, then those set aside, so the slot returned may be empty in the
// held hand. A caller that needs the card to be held must check the slot, as HideCardValue does.
int16_t Hands::Card2Index(Seat seat, Card v) const {
    if (!ValidSeat(seat) || v == kNoCard) return kNone;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_cards[size_t(seat)][size_t(slot)] == v) return int16_t(slot);
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_hidden[size_t(seat)][size_t(slot)] == v) return int16_t(slot);
    return kNone;
}

int16_t Hands::CardDealt2Index(Seat seat, Card v) const {
    if (!ValidSeat(seat) || v == kNoCard) return kNone;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_dealt[size_t(seat)][size_t(slot)] == v) return int16_t(slot);
    return kNone;
}

Card Hands::GetCardDealt(Seat seat, int slot) const {
    if (!ValidSeat(seat) || !ValidSlot(slot)) return kNoCard;
    return m_dealt[size_t(seat)][size_t(slot)];
}

// Whatever was set aside in this slot is dropped, even with alsoHeld off; otherwise UnHideCard
// could later bring back a card of the previous hand. A bad slot stops at the assert in debug
// builds and is ignored in the others.
void Hands::SetCardDealt(Seat seat, int slot, Card v, bool alsoHeld) {
    assert(ValidSlot(slot) && "a dealt card outside the hand's slots");
    if (!ValidSeat(seat) || !ValidSlot(slot)) return;
    m_dealt[size_t(seat)][size_t(slot)] = v;
    if (alsoHeld) m_cards[size_t(seat)][size_t(slot)] = v;
    m_hidden[size_t(seat)][size_t(slot)] = kNoCard;
}

// Takes the held cards as the deal and empties the hidden slots. A card set aside at this moment
// would end up in neither array, so bring hidden cards back first.
void Hands::SaveDealtHands() {
    for (Seat seat : AllSeats()) {
        m_dealt[size_t(seat)] = m_cards[size_t(seat)];
        m_hidden[size_t(seat)].fill(kNoCard);
    }
}

// A card the seat already holds counts as success and is not added twice.
bool Hands::AddCard(Seat seat, Card v) {
    if (v == kNoCard || !ValidSeat(seat)) return false;
    if (HasCardValue(seat, v)) return true;
    // The first hole is used. The slot of a card set aside looks free too, and once it is filled
    // UnHideCard will not put the hidden card back there.
    for (auto& slot : m_cards[size_t(seat)]) {
        if (slot == kNoCard) {
            slot = v;
            return true;
        }
    }
    return false;
}

void Hands::HideCard(Seat seat, int slot) {
    if (!ValidSeat(seat) || !ValidSlot(slot)) return;
    Card& held = m_cards[size_t(seat)][size_t(slot)];
    // Without this return, hiding the same slot twice would overwrite the card set aside with
    // kNoCard and lose it.
    if (held == kNoCard) return;
    m_hidden[size_t(seat)][size_t(slot)] = held;
    held = kNoCard;
}

void Hands::UnHideCard(Seat seat, int slot) {
    if (!ValidSeat(seat) || !ValidSlot(slot)) return;
    Card& hidden = m_hidden[size_t(seat)][size_t(slot)];
    Card& held = m_cards[size_t(seat)][size_t(slot)];
    // A card goes back only into an empty slot, so one that was put there meanwhile is not
    // overwritten.
    if (hidden == kNoCard || held != kNoCard) return;
    // South's chosen pass cards stay aside while the passing runs.
    if (m_play->Is(GameState::NewPass)) {
        const std::string selection = GetPassSelectionString();
        if (!selection.empty() && selection.find(CardName(hidden)) != std::string::npos) return;
    }
    held = hidden;
    hidden = kNoCard;
}

void Hands::HideCardValue(Seat seat, Card v) {
    if (v == kNoCard) return;
    const int16_t slot = Card2Index(seat, v);
    // Card2Index may have found the card among the hidden ones while another card now fills the
    // held slot; the comparison keeps that other card from being hidden.
    if (slot != kNone && GetCard(seat, slot) == v) HideCard(seat, slot);
}

void Hands::UnHideCardValue(Seat seat, Card v) {
    const int16_t slot = IsCardHidden(seat, v);
    if (slot != kNone) UnHideCard(seat, slot);
}

void Hands::HideSuit(Seat seat, Suit suit) {
    if (suit == kNone) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        Card c = GetCard(seat, slot);
        if (c != kNoCard && (suit == kAnySuit || CardSuit(c) == suit)) HideCard(seat, slot);
    }
}

void Hands::UnHideAllCards(Seat seat) {
    for (int slot = 0; slot < kSlots; ++slot)
        UnHideCard(seat, slot);
}

int16_t Hands::IsCardHidden(Seat seat, Card v) const {
    if (!ValidSeat(seat) || v == kNoCard) return kNone;
    for (int slot = 0; slot < kSlots; ++slot)
        if (m_hidden[size_t(seat)][size_t(slot)] == v) return int16_t(slot);
    return kNone;
}

bool Hands::IsSuitHidden(Seat seat, Suit suit) const {
    if (!ValidSeat(seat)) return false;
    for (Card c : m_hidden[size_t(seat)])
        if (c != kNoCard && CardSuit(c) == suit) return true;
    return false;
}

int16_t Hands::CountHiddenCards(Seat seat) const {
    if (!ValidSeat(seat)) return 0;
    return int16_t(std::count_if(m_hidden[size_t(seat)].begin(), m_hidden[size_t(seat)].end(),
                                 [](Card c) { return c != kNoCard; }));
}

std::string Hands::GetCardsString(Seat seat) const {
    if (!ValidSeat(seat)) return "";
    return CardList(m_cards[size_t(seat)]);
}

std::string Hands::GetCardsDealtString(Seat seat) const {
    if (!ValidSeat(seat)) return "";
    return CardList(m_dealt[size_t(seat)]);
}

Card Hands::GetCardsPassedBuffer(Seat seat, int i) const {
    if (!ValidSeat(seat) || i < 0 || i > 2) return kNoCard;
    return m_passed[size_t(seat)][size_t(i)];
}

void Hands::SetCardsPassedBuffer(Seat seat, int i, Card v) {
    if (!ValidSeat(seat) || i < 0 || i > 2) return;
    m_passed[size_t(seat)][size_t(i)] = v;
}

int16_t Hands::CountPassedCards(Seat seat) const {
    if (!ValidSeat(seat)) return 0;
    return int16_t(std::count_if(m_passed[size_t(seat)].begin(), m_passed[size_t(seat)].end(),
                                 [](Card c) { return c != kNoCard; }));
}

std::string Hands::GetCardsPassedBufferString(Seat seat) const {
    if (!ValidSeat(seat)) return "";
    return CardList(m_passed[size_t(seat)]);
}

// Replaces all three entries: a name missing from a short text clears its entry. Each card read is
// also taken out of the seat's held hand, while the hand as dealt keeps it.
void Hands::SetCardsPassedBufferString(Seat seat, std::string_view text) {
    if (!ValidSeat(seat)) return;
    // This word stands for "nothing passed yet". Without the test it would be cut up like card
    // names, into "NO" and "YE".
    const bool notYet = text == "NOTYET";
    for (int i = 0; i < 3; ++i) {
        Card c = notYet ? kNoCard : PassedName(text, i);
        m_passed[size_t(seat)][size_t(i)] = c;
        if (c == kNoCard) continue;
        for (auto& slot : m_cards[size_t(seat)])
            if (slot == c) slot = kNoCard;
    }
}

int16_t Hands::GetPassSelections(int i) const {
    if (i < 0 || i > 2) return kNone;
    return m_passSelections[size_t(i)];
}

void Hands::SetPassSelections(int i, int slot) {
    if (i < 0 || i > 2) return;
    m_passSelections[size_t(i)] = int16_t(slot);
}

// Gives the place of the last filled entry, which equals the number of selections as long as they
// are filled from entry 0 upwards.
int16_t Hands::GetPassSelectCount() const {
    if (m_passSelections[2] != kNone) return 3;
    if (m_passSelections[1] != kNone) return 2;
    if (m_passSelections[0] != kNone) return 1;
    return 0;
}

// The selection remembers slots, not cards, so this names what South holds there now. Sorting the
// hand in between makes the same slots name other cards.
std::string Hands::GetPassSelectionString() const {
    std::array<Card, 3> cards{kNoCard, kNoCard, kNoCard};
    for (size_t i = 0; i < 3; ++i)
        if (m_passSelections[i] != kNone) cards[i] = GetCard(kSouth, m_passSelections[i]);
    return CardList(cards);
}

// All entries are cleared first, so a missing name, or a card South does not have, leaves kNone in
// its place.
void Hands::SetPassSelectionString(std::string_view text) {
    m_passSelections.fill(kNone);
    for (int i = 0; i < 3; ++i) {
        Card c = PassedName(text, i);
        if (c != kNoCard) m_passSelections[size_t(i)] = Card2Index(kSouth, c);
    }
}

bool Hands::GetPopupStatus(Card v) const {
    return GetPassSelectionString().find(CardName(v)) != std::string::npos;
}

int16_t Hands::GetCardPopup() const {
    for (int16_t s : m_passSelections)
        if (s != kNone) return s;
    return kNone;
}

// Entry 0 of the pass selection doubles as the one raised card. Before the first card of the hand
// is played under the two-lead rule, kNone is ignored, but another slot can still be set.
void Hands::SetCardPopup(int slot) {
    // The Two of Clubs stays up until it is led.
    if (slot == kNone && m_rules->m_twoLead && m_tricks->GetRound() < 2 && m_tricks->PlayedCards() == 0)
        return;
    m_passSelections[0] = int16_t(slot);
}

// The selection is emptied before the cards are brought back because UnHideCard consults it during
// the NewPass state.
void Hands::ResetPassCards() {
    m_passSelections.fill(kNone);
    UnHideAllCards(kSouth);
    for (auto& p : m_passed)
        p.fill(kNoCard);
}

// True when no held card of the suit outranks this one. The holder's own higher cards count
// against it as well, so a Queen beside the King in one hand fails, unless the shortcut for a suit
// held by one seat applies.
bool Hands::HighestNotPlayed(Card v) const {
    if (v == kNoCard) return false;
    const Suit suit = CardSuit(v);
    const Seat holder = WhoHasCardValue(v);
    // When one seat has all that is left of the suit, nobody else can beat any of it, so even its
    // lowest card passes. With only 3 and 9 of a suit left, both in one hand, the 3 gives true.
    if (holder != kNoSeat && SuitCount(holder, suit) == AllSuitCount(suit)) return true;
    const Players& players = *m_players;
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        for (int slot = 0; slot < kDealtSlots; ++slot) {
            Card c = m_cards[size_t(seat)][size_t(slot)];
            if (c != kNoCard && CardSuit(c) == suit && CardRank(c) > CardRank(v)) return false;
        }
    }
    return true;
}

// The tables are a snapshot: adding, hiding or playing a card does not update them. A suit the
// seat does not hold keeps the starting values, kNoCard as highest and 62 as lowest.
void Hands::PrecalcHighestInSuit() {
    m_highestInSuit.fill(kNoCard);
    m_lowestInSuit.fill(kAboveEveryCard);
    for (Seat seat : AllSeats()) {
        for (Card c : m_cards[size_t(seat)]) {
            // Values from 52 up lie outside the four suits and would upset the index, which is
            // seat * 4 + suit: seat 2, suit 3 is entry 11. Within one suit, comparing card values
            // is the same as comparing ranks.
            if (c == kNoCard || c >= 52) continue;
            const size_t i = size_t(seat * 4 + CardSuit(c));
            m_highestInSuit[i] = std::max(m_highestInSuit[i], c);
            m_lowestInSuit[i] = std::min(m_lowestInSuit[i], c);
        }
    }
}

Card Hands::HighestInSuit(Seat seat, Suit suit) const {
    if (!ValidSeat(seat) || suit < 0 || suit > 3) return kNoCard;
    return m_highestInSuit[size_t(seat * 4 + suit)];
}

// An empty suit or a bad argument gives 62, not kNoCard, so a test against kNoCard does not detect
// a missing suit here.
Card Hands::LowestInSuit(Seat seat, Suit suit) const {
    if (!ValidSeat(seat) || suit < 0 || suit > 3) return kAboveEveryCard;
    return m_lowestInSuit[size_t(seat * 4 + suit)];
}

// Turns a slot into the card's place among the cards still held, skipping holes. With cards in
// slots 0, 3 and 5, the one in slot 5 has place 2; with m_sortHigh the row is mirrored and it has
// place 3 - 2 - 1 = 0.
int16_t Hands::GetVisibleCardIdx(Seat seat, Card v) const {
    const int16_t slot = Card2Index(seat, v);
    if (slot == kNone) return kNone;
    int16_t before = 0;
    for (int s = 0; s < slot; ++s)
        if (m_cards[size_t(seat)][size_t(s)] != kNoCard) ++before;
    if (m_rules->m_sortHigh) return int16_t(CountCards(seat) - before - 1);
    return before;
}

void Hands::SetSortHandAlgo(int mode) {
    m_sortSuit = int16_t(mode);
    SortHands();
}

// Rearranges the held cards only. Slot numbers kept elsewhere, in m_hidden, m_dealt and the pass
// selection, do not follow, so they may point to other cards afterwards. Nothing moves during a
// replay or in manual mode.
void Hands::SortHands() {
    if (m_play->m_replayingToRound || m_sortSuit == kSortManual) return;
    if (m_sortSuit == kNone) m_sortSuit = kSortSpades;
    for (Seat seat : AllSeats()) {
        if (m_sortSuit >= kSortDiamonds && m_sortSuit <= kSortSpades)
            SortSeatBySuit(seat, m_sortSuit);
        else if (m_sortSuit == kSortRank)
            SortSeatByRank(seat);
        else if (m_sortSuit == kSortSmart)
            SortSeatSmart(seat);
    }
}

// The four suits end up in the order h, t, g, s, so the suit given by mode comes last. Mode 3
// gives g = 2, h = 0, t = 1 and the order 0, 1, 2, 3; mode 1 gives the order 0, 3, 2, 1.
void Hands::SortSeatBySuit(Seat seat, int mode) {
    const int s = mode;
    int g = (s + 1) % 4;
    int h = (s + 3) % 4;
    if (s == 0 || s == 3) std::swap(g, h);
    const int t = (s + 2) % 4;
    Slots& cards = m_cards[size_t(seat)];
    for (int k = 0; k < kDealtSlots; ++k) {
        for (int l = k + 1; l < kDealtSlots; ++l) {
            const int suitK = CardSuit(cards[size_t(k)]);
            const int suitL = CardSuit(cards[size_t(l)]);
            bool exchange;
            // The three tests bring h to the front, put t before g and push s back. Cards of one
            // suit go by rising rank.
            if (suitK != suitL)
                exchange = suitL == h || (suitL == t && suitK == g) || suitK == s;
            else
                exchange = CardRank(cards[size_t(l)]) < CardRank(cards[size_t(k)]);
            if (exchange) std::swap(cards[size_t(k)], cards[size_t(l)]);
        }
    }
}

// The rank weighs 100 and the suit only breaks ties: rank 10 of suit 3 gives 1003 and stays before
// rank 11 of suit 0 with 1100. The cards are packed to the front, leaving the holes at the end.
void Hands::SortSeatByRank(Seat seat) {
    Slots& cards = m_cards[size_t(seat)];
    std::vector<Card> held;
    for (Card c : cards)
        if (c != kNoCard) held.push_back(c);
    std::sort(held.begin(), held.end(), [](Card a, Card b) {
        return CardSuit(a) + 100 * CardRank(a) < CardSuit(b) + 100 * CardRank(b);
    });
    cards.fill(kNoCard);
    std::copy(held.begin(), held.end(), cards.begin());
}

// Suits grouped, colours alternating, and the suit that needs watching at the end of the hand
// where the eye finds it: spades when the hand holds the Queen, King or Ace of spades (the
// Queen's danger), otherwise hearts.
void Hands::SortSeatSmart(Seat seat) {
    const bool watchSpades = HasCardValue(seat, kQueenOfSpades) || HasCardValue(seat, kKingOfSpades) ||
                             HasCardValue(seat, kAceOfSpades);
    const std::array<int, 4> order = watchSpades ? std::array<int, 4>{kDiamonds, kClubs, kHearts, kSpades}
                                                 : std::array<int, 4>{kClubs, kDiamonds, kSpades, kHearts};
    // Turns the order around, from "suit at this place" to "place of this suit", so it can serve
    // as a sort key. With spades last, a spade of rank 10 gets 3 * 100 + 10 = 310.
    std::array<int, 4> place{};
    for (int i = 0; i < 4; ++i)
        place[size_t(order[size_t(i)])] = i;
    Slots& cards = m_cards[size_t(seat)];
    std::vector<Card> held;
    for (Card c : cards)
        if (c != kNoCard) held.push_back(c);
    std::sort(held.begin(), held.end(), [&](Card a, Card b) {
        const int pa = place[size_t(CardSuit(a))] * 100 + CardRank(a);
        const int pb = place[size_t(CardSuit(b))] * 100 + CardRank(b);
        return pa < pb;
    });
    cards.fill(kNoCard);
    std::copy(held.begin(), held.end(), cards.begin());
}

// Overwrites the held hands; the dealt ones stay, so RestoreDealt can undo it. Hearts go to the
// slot of their rank, 0 to 12, the Queen of Spades to 13 and the Jack of Diamonds to 14, so no two
// cards compete for a slot. A card without a valid winner is left out.
void Hands::ShowPointCardsWon(bool withJack) {
    const TrickRecord& field = *m_tricks;
    for (auto& s : m_cards)
        s.fill(kNoCard);
    for (int rank = 0; rank < 13; ++rank) {
        Card heart = Card(kHearts * 13 + rank);
        Seat winner = field.CardWonBy(heart);
        if (ValidSeat(winner)) m_cards[size_t(winner)][size_t(rank)] = heart;
    }
    Seat queen = field.CardWonBy(kQueenOfSpades);
    if (ValidSeat(queen)) m_cards[size_t(queen)][13] = kQueenOfSpades;
    if (withJack) {
        Seat jack = field.CardWonBy(kJackOfDiamonds);
        if (ValidSeat(jack)) m_cards[size_t(jack)][14] = kJackOfDiamonds;
    }
}

// Cards set aside stay in m_hidden, and UnHideCard will not put them into slots this has filled.
void Hands::RestoreDealt() {
    for (Seat seat : AllSeats())
        m_cards[size_t(seat)] = m_dealt[size_t(seat)];
}

void Hands::SwapHumanHandWith(Seat seat) {
    if (seat == -1) {
        // The copy is needed because each seat takes the hand of the seat before it: seat 1 needs
        // the old hand of seat 0, which has been overwritten by then.
        const auto old = m_dealt;
        for (Seat s : AllSeats())
            for (int slot = 0; slot < kDealtSlots; ++slot)
                m_dealt[size_t(s)][size_t(slot)] = old[size_t(WrapSeat(s - 1))][size_t(slot)];
    } else if (ValidSeat(seat)) {
        for (int slot = 0; slot < kDealtSlots; ++slot)
            std::swap(m_dealt[0][size_t(slot)], m_dealt[size_t(seat)][size_t(slot)]);
    } else {
        return;
    }
    // The held hands are rebuilt from the dealt ones, so cards already played come back.
    for (Seat s : AllSeats())
        for (int slot = 0; slot < kDealtSlots; ++slot)
            m_cards[size_t(s)][size_t(slot)] = m_dealt[size_t(s)][size_t(slot)];
}

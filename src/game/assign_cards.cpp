/*
 * Converts hands between the deal, typed rank boxes per suit and a one-line text, and checks them
 * before they replace the deal. Typed boxes go through CardsFromSuitBoxes to GiveCards, which
 * swaps cards between hands; ApplyAssignedHands then writes the result into the game if
 * CheckAssignedHands finds nothing wrong. Hands may be incomplete or clash until that last step. A
 * card's number is its suit times 13 plus its rank, 0 for the two up to 12 for the ace.
 */
#include "game/assign_cards.h"

#include <algorithm>
#include <cctype>

#include "game/engine.h"
#include "game/game.h"
#include "game/hand_actions.h"
#include "model/hands.h"
#include "model/players.h"

namespace {

// The order of the four boxes, shared by reading and filling them; it need not follow the suits'
// numbers.
constexpr Suit kBoxSuits[4] = {kSpades, kHearts, kDiamonds, kClubs};

int RankOf(char c) {
    static const std::string_view kRanks = "23456789TJQKA";
    const size_t at = kRanks.find(c);
    return at == std::string_view::npos ? -1 : int(at);
}

}  // namespace

// Closes the gaps between dealt slots, so the cards come first and kNoCard fills whatever is left
// of the thirteen places.
AssignedHands DealtHandsOf(const Game& game) {
    AssignedHands hands{};
    for (Seat seat : AllSeats()) {
        int n = 0;
        hands[size_t(seat)].fill(kNoCard);
        for (int slot = 0; slot < kSlots && n < 13; ++slot) {
            const Card c = game.Hands().GetCardDealt(seat, slot);
            if (c != kNoCard) hands[size_t(seat)][size_t(n++)] = c;
        }
    }
    return hands;
}

// Gives one upper-case letter per card with single spaces between: "10 k,3" becomes "T K 3".
// Unknown characters are kept so that CardsFromSuitBoxes can refuse them; a 1 without a 0 after it
// is one of these.
std::string TidyRanks(std::string_view typed) {
    std::string upper;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = char(std::toupper(static_cast<unsigned char>(typed[i])));
        if (c == '1' && i + 1 < typed.size() && typed[i + 1] == '0') {
            upper += 'T';
            ++i;
        } else if (c != ' ' && c != '\t' && c != ',') {
            upper += c;
        }
    }
    std::string tidy;
    for (char c : upper) {
        if (!tidy.empty()) tidy += ' ';
        tidy += c;
    }
    return tidy;
}

// One unreadable character refuses all four boxes. Number of cards and repeats are not looked at
// here; GiveCards checks both. Four empty boxes give an empty list, not a refusal.
std::optional<std::vector<Card>> CardsFromSuitBoxes(const std::array<std::string, 4>& boxes) {
    std::vector<Card> cards;
    for (size_t box = 0; box < 4; ++box)
        for (char c : TidyRanks(boxes[box])) {
            if (c == ' ') continue;
            const int rank = RankOf(c);
            if (rank < 0) return std::nullopt;
            cards.push_back(Card(kBoxSuits[box] * 13 + rank));
        }
    return cards;
}

std::array<std::string, 4> SuitBoxesOf(const AssignedHands& hands, Seat seat) {
    std::array<std::string, 4> boxes;
    std::vector<Card> held;
    for (Card c : hands[size_t(seat)])
        if (c != kNoCard) held.push_back(c);
    // One sort by rank is enough for all the boxes, since picking out a suit keeps the order,
    // highest first.
    std::sort(held.begin(), held.end(), [](Card a, Card b) { return CardRank(a) > CardRank(b); });
    for (size_t box = 0; box < 4; ++box)
        for (Card c : held)
            if (CardSuit(c) == kBoxSuits[box]) {
                if (!boxes[box].empty()) boxes[box] += ' ';
                boxes[box] += "23456789TJQKA"[CardRank(c)];
            }
    return boxes;
}

// The count, the seat and repeats are checked before anything moves, so a refusal leaves the hands
// as they were.
bool GiveCards(AssignedHands& hands, Seat seat, const std::vector<Card>& cards) {
    if (cards.size() != 13 || !ValidSeat(seat)) return false;
    for (size_t i = 0; i < cards.size(); ++i)
        for (size_t j = i + 1; j < cards.size(); ++j)
            if (cards[i] == cards[j]) return false;
    auto& mine = hands[size_t(seat)];
    for (size_t slot = 0; slot < 13; ++slot) {
        const Card c = cards[slot];
        if (mine[slot] == c) continue;
        bool moved = false;
        // The search takes in the seat's own hand, where the swap just reorders two slots. If this
        // slot is empty, the other holder is left with an empty place, which CheckAssignedHands
        // later reports as a short hand.
        for (Seat other : AllSeats()) {
            auto& theirs = hands[size_t(other)];
            const auto at = std::find(theirs.begin(), theirs.end(), c);
            if (at == theirs.end()) continue;
            // Whoever holds the card takes the one it displaces: a swap, never a copy.
            *at = mine[slot];
            mine[slot] = c;
            moved = true;
            break;
        }
        // Nobody held the card, as can happen at a short table; the card it replaces then drops
        // out of the hands.
        if (!moved) mine[slot] = c;
    }
    return true;
}

// Returns the first problem as a message for the player, or an empty text for legal hands. Seats
// that are not playing are passed over in both loops.
std::string CheckAssignedHands(const AssignedHands& hands, const Players& players) {
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        const auto n = std::count_if(hands[size_t(seat)].begin(), hands[size_t(seat)].end(),
                                     [](Card c) { return c != kNoCard; });
        if (n != 13)
            return "Sorry, the " + SeatName(seat) + " player has " + std::to_string(n) +
                   " cards.  They need 13.  Please complete the hand.";
    }
    std::array<Seat, 52> holder{};
    holder.fill(kNoSeat);
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        for (Card c : hands[size_t(seat)]) {
            // Keeps the index inside the 52 entries of `holder`.
            if (c < 0 || c >= 52) continue;
            // A card twice in one hand is caught as well; the message then names the same seat
            // twice.
            if (holder[size_t(c)] != kNoSeat)
                return "Sorry, but you assigned the " + CardName(c) + " to the " +
                       SeatName(holder[size_t(c)]) + " player and " + SeatName(seat) +
                       " player. Please update the hands to be legal before proceeding.";
            holder[size_t(c)] = seat;
        }
    }
    // At a short table thirteen cards stay out of the deal, so only a full table needs them all.
    if (players.GetNumPlaying() == kSeats)
        for (int value = 0; value < 52; ++value)
            if (holder[size_t(value)] == kNoSeat)
                return "Sorry, all cards are not accounted for.  You are missing at least the " +
                       CardName(Card(value)) + ".  Please update the hands to be legal before proceeding.";
    return "";
}

std::string AssignedHandsText(const AssignedHands& hands) {
    std::string text;
    for (Seat seat : AllSeats()) {
        if (seat != kSouth) text += ';';
        text += CardList(hands[size_t(seat)]);
    }
    return text;
}

// Commas part cards and semicolons part seats, which are filled in order. "x,y;;z", for three
// valid names, gives the first seat two cards, the second none and the third one. Unknown names, a
// fourteenth card in a hand or a fifth seat refuse the text; too few cards or repeated ones do
// not, as CheckAssignedHands deals with those.
std::optional<AssignedHands> ParseAssignedHands(std::string_view text) {
    AssignedHands hands{};
    for (auto& seat : hands)
        seat.fill(kNoCard);
    size_t seat = 0, slot = 0, start = 0;
    while (start <= text.size()) {
        // Without a further separator the search gives npos, which the minimum turns into the end
        // of the text.
        const size_t end = std::min(text.find_first_of(",;", start), text.size());
        const std::string_view name = text.substr(start, end - start);
        if (!name.empty()) {
            const Card c = ParseCardName(name);
            if (c == kNoCard || c >= 52 || slot >= 13) return std::nullopt;
            hands[seat][slot++] = c;
        }
        if (end == text.size()) break;
        if (text[end] == ';') {
            if (++seat >= hands.size()) return std::nullopt;
            slot = 0;
        }
        start = end + 1;
    }
    return hands;
}

// False means nothing was changed: either the hand is not in one of these three states or the
// hands are not legal. Both are tested before the first card is written.
bool ApplyAssignedHands(Game& game, const AssignedHands& hands) {
    Engine& engine = game.Engine();
    const bool underway = engine.IsState(GameState::NewHand) || engine.IsState(GameState::NewPass) ||
                          engine.IsState(GameState::NewTrick);
    if (!underway || !CheckAssignedHands(hands, game.Players()).empty()) return false;
    Hands& hand = game.Hands();
    // Slots from 13 up are emptied, so no card of the earlier deal stays behind there, and the
    // test keeps the read within the thirteen assigned places.
    for (Seat seat : AllSeats())
        for (int slot = 0; slot < kSlots; ++slot)
            hand.SetCardDealt(seat, slot, slot < 13 ? hands[size_t(seat)][size_t(slot)] : kNoCard);
    // Sorting comes first so that the hands are saved in sorted order.
    hand.SortHands();
    hand.SaveDealtHands();
    RestoreCards(game, false);
    engine.m_rebidHand = true;
    return true;
}

// The cards of every seat: held now, as dealt, set aside by the strategy engine's questions,
// being passed, and South's pass selection. Slots are not packed: a played card leaves a hole.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "cards/card.h"

class Players;
class TrickRecord;
struct PlayState;
struct RuleSet;

inline constexpr int16_t kSortDiamonds = 0;
inline constexpr int16_t kSortSpades = 3;
inline constexpr int16_t kSortRank = 4;
inline constexpr int16_t kSortSmart = 5;
inline constexpr int16_t kSortManual = 6;

class Hands {
public:
    // The rules, the trick record, the seats and the play state are read, never changed.
    Hands(const RuleSet& rules, const TrickRecord& tricks, const Players& players, const PlayState& play);

    void ClearCards();
    Card GetCard(Seat seat, int slot) const;
    void SetCard(Seat seat, int slot, Card v);
    bool CardExists(Seat seat, int slot) const;
    int16_t CountCards(Seat seat) const;
    int16_t SuitCount(Seat seat, Suit suit) const;
    int16_t AllSuitCount(Suit suit) const;
    int16_t SuitCountDealt(Seat seat, Suit suit) const;
    bool HasCard(Seat seat, Suit suit, Rank rank) const;
    bool HasCardValue(Seat seat, Card v) const;
    int16_t HasCardValueCount(Seat seat, Card v) const;
    Seat WhoHasCardValue(Card v) const;
    int16_t Card2Index(Seat seat, Card v) const;
    int16_t CardDealt2Index(Seat seat, Card v) const;
    Card GetCardDealt(Seat seat, int slot) const;
    // alsoHeld off changes only the hand as dealt (a pass decision weighing the cards it gives).
    void SetCardDealt(Seat seat, int slot, Card v, bool alsoHeld = true);
    void SaveDealtHands();
    // False when the seat has no free slot: the hand is broken and must be dealt again.
    bool AddCard(Seat seat, Card v);

    void HideCard(Seat seat, int slot);
    void UnHideCard(Seat seat, int slot);
    // The same by card value: nothing happens unless the seat holds (or has set aside) the card.
    void HideCardValue(Seat seat, Card v);
    void UnHideCardValue(Seat seat, Card v);
    void HideSuit(Seat seat, Suit suit);
    void UnHideAllCards(Seat seat);
    int16_t IsCardHidden(Seat seat, Card v) const;
    bool IsSuitHidden(Seat seat, Suit suit) const;
    int16_t CountHiddenCards(Seat seat) const;

    std::string GetCardsString(Seat seat) const;
    std::string GetCardsDealtString(Seat seat) const;

    Card GetCardsPassedBuffer(Seat seat, int i) const;
    void SetCardsPassedBuffer(Seat seat, int i, Card v);
    int16_t CountPassedCards(Seat seat) const;
    std::string GetCardsPassedBufferString(Seat seat) const;
    std::string DumpPassedCards(Seat seat) const { return GetCardsPassedBufferString(seat); }
    void SetCardsPassedBufferString(Seat seat, std::string_view text);

    int16_t GetPassSelections(int i) const;
    void SetPassSelections(int i, int slot);
    int16_t GetPassSelectCount() const;
    std::string GetPassSelectionString() const;
    void SetPassSelectionString(std::string_view text);
    bool GetPopupStatus(Card v) const;
    int16_t GetCardPopup() const;
    void SetCardPopup(int slot);
    void ResetPassCards();

    bool HighestNotPlayed(Card v) const;
    void PrecalcHighestInSuit();
    Card HighestInSuit(Seat seat, Suit suit) const;
    Card LowestInSuit(Seat seat, Suit suit) const;
    int16_t GetVisibleCardIdx(Seat seat, Card v) const;

    void SortHands();
    void SetSortHandAlgo(int mode);
    int16_t GetSortHandAlgo() const { return m_sortSuit; }
    // Every seat holds its cards as dealt again.
    void RestoreDealt();
    // After the hand: each seat holds the point cards it won, for the table to show.
    void ShowPointCardsWon(bool withJack);
    // South trades its dealt hand with the seat (-1: every hand moves one seat on).
    void SwapHumanHandWith(Seat seat);

    int16_t m_highLight = kNone;
    int16_t m_sortSuit = 2;
    bool m_viewCards = false;
    bool m_viewPartnersCards = false;

private:
    using Slots = std::array<Card, kSlots>;
    void SortSeatBySuit(Seat seat, int mode);
    void SortSeatByRank(Seat seat);
    void SortSeatSmart(Seat seat);

    const RuleSet* m_rules;
    const TrickRecord* m_tricks;
    const Players* m_players;
    const PlayState* m_play;
    // One more seat than the table has: some callers clear "seats 0..4".
    std::array<Slots, kSeats + 1> m_cards{};
    std::array<Slots, kSeats + 1> m_dealt{};
    std::array<Slots, kSeats + 1> m_hidden{};
    std::array<std::array<Card, 3>, kSeats> m_passed{};
    std::array<int16_t, 3> m_passSelections{kNone, kNone, kNone};
    std::array<Card, 16> m_highestInSuit{};
    std::array<Card, 16> m_lowestInSuit{};
};

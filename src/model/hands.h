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
    Card GetCard(int seat, int slot) const;
    void SetCard(int seat, int slot, Card v);
    bool CardExists(int seat, int slot) const;
    int16_t CountCards(int seat) const;
    int16_t SuitCount(int seat, int suit) const;
    int16_t AllSuitCount(int suit) const;
    int16_t SuitCountDealt(int seat, int suit) const;
    bool HasCard(int seat, int suit, int rank) const;
    bool HasCardValue(int seat, Card v) const;
    int16_t HasCardValueCount(int seat, Card v) const;
    Seat WhoHasCardValue(Card v) const;
    int16_t Card2Index(int seat, Card v) const;
    int16_t CardDealt2Index(int seat, Card v) const;
    Card GetCardDealt(int seat, int slot) const;
    // alsoHeld off changes only the hand as dealt (a pass decision weighing the cards it gives).
    void SetCardDealt(int seat, int slot, Card v, bool alsoHeld = true);
    void SaveDealtHands();
    // False when the seat has no free slot: the hand is broken and must be dealt again.
    bool AddCard(int seat, Card v);

    void HideCard(int seat, int slot);
    void UnHideCard(int seat, int slot);
    // The same by card value: nothing happens unless the seat holds (or has set aside) the card.
    void HideCardValue(int seat, Card v);
    void UnHideCardValue(int seat, Card v);
    void HideSuit(int seat, int suit);
    void UnHideAllCards(int seat);
    int16_t IsCardHidden(int seat, Card v) const;
    bool IsSuitHidden(int seat, int suit) const;
    int16_t CountHiddenCards(int seat) const;

    std::string GetCardsString(int seat) const;
    std::string GetCardsDealtString(int seat) const;

    Card GetCardsPassedBuffer(int seat, int i) const;
    void SetCardsPassedBuffer(int seat, int i, Card v);
    int16_t CountPassedCards(int seat) const;
    std::string GetCardsPassedBufferString(int seat) const;
    std::string DumpPassedCards(int seat) const { return GetCardsPassedBufferString(seat); }
    void SetCardsPassedBufferString(int seat, std::string_view text);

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
    Card HighestInSuit(int seat, int suit) const;
    Card LowestInSuit(int seat, int suit) const;
    int16_t GetVisibleCardIdx(int seat, Card v) const;

    void SortHands();
    void SetSortHandAlgo(int mode);
    int16_t GetSortHandAlgo() const { return m_sortSuit; }
    // Every seat holds its cards as dealt again.
    void RestoreDealt();
    // After the hand: each seat holds the point cards it won, for the table to show.
    void ShowPointCardsWon(bool withJack);
    // South trades its dealt hand with the seat (-1: every hand moves one seat on).
    void SwapHumanHandWith(int seat);

    int16_t m_highLight = kNone;
    int16_t m_sortSuit = 2;
    bool m_viewCards = false;
    bool m_viewPartnersCards = false;

private:
    using Slots = std::array<Card, kSlots>;
    void SortSeatBySuit(int seat, int mode);
    void SortSeatByRank(int seat);
    void SortSeatSmart(int seat);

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

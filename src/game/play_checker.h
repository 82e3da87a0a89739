// Checks a game as it is played: every card legal, every card of the deck in exactly one
// place, every hand thirteen tricks, and the points of a hand adding up to what its cards are worth. The
// first failure is kept with the seed and hand.
#pragma once

#include <string>

#include "game/game_observer.h"

class PlayChecker : public GameObserver {
public:
    void HandDealt(const Game& game) override;
    void CardChosen(const Game& game, Seat seat, int16_t slot) override;
    void CardPlayed(const Game& game, Seat seat, Card card) override;
    void HandScored(const Game& game) override;

    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }
    int64_t CardsChecked() const { return m_cards; }
    int64_t HandsChecked() const { return m_hands; }
    // Names the game and hand in failure messages.
    int64_t gameNumber = 1;

private:
    void Fail(const Game& game, const std::string& what);
    void CheckAllCardsAccounted(const Game& game);
    void CheckHandTotal(const Game& game);
    int TotalScore(const Game& game) const;

    std::string m_failure;
    int64_t m_cards = 0;
    int64_t m_hands = 0;
    int m_totalBefore = 0;
};

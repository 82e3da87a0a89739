// The deck: shuffling with the seeded generator, dealing to the seats that play, and the cut.
#pragma once

#include <array>
#include <string>

#include "cards/card.h"

class Game;

class Deck {
public:
    explicit Deck(Game& game) : m_game(game) {}

    // Shuffles with the seed (0 continues the running generator) and deals 13 cards to each
    // playing seat, starting left of the dealer. Cards not dealt (three seats) stay in Undealt().
    void ShuffleCards(int64_t seed);
    // The deck order of the last shuffle: dealt cards first, then the ones left out.
    const std::array<Card, 52>& DeckOrder() const { return m_deck; }
    int16_t GetCutCount() const { return m_cutCount; }
    int16_t GetCutOverlap(int tableWidth) const;

    int16_t m_cardX = 71;
    int16_t m_cardY = 96;
    float m_cardXPercent = 0.25f;
    float m_cardYPercent = 0.25f;
    float m_scaleFactor = 1.0f;
    bool m_shuffling = false;
    bool m_cuttingDeck = false;
    // The view option "CutDeck": South is offered the cut when it sits before the dealer.
    bool m_cutDeck = false;

private:
    void OfferCut();

    Game& m_game;
    std::array<Card, 52> m_deck{};
    int16_t m_cutCount = 51;
};

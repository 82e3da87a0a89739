// What one seat knows of the hand in progress, and deals of the cards it has not seen that agree
// with all of it: the cards each seat holds, the suits a seat has shown it lacks, the cards it
// passed and to whom. The Champion's search plays its rollouts on such deals.
#pragma once

#include <array>
#include <cstdint>

#include "ai/lean_position.h"
#include "rules/pass_receiver.h"

// A small, fast generator of our own: a seed fixes every deal and rollout drawn from it.
class SearchRandom {
public:
    explicit SearchRandom(uint64_t seed) : m_state(seed) {}
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // 0 .. n - 1.
    int Below(int n) { return int((Next() >> 32) * uint64_t(n) >> 32); }

private:
    uint64_t m_state;
};

struct SeatKnowledge {
    int seat = 0;
    // The hand as the seat sees it: its own cards, the trick, the tricks won; every other hand
    // empty until a deal fills it.
    LeanPosition table;
    // How many cards each seat holds now.
    std::array<int8_t, 4> handSize{};
    // Bit s of entry suit: seat s has shown it holds no card of that suit.
    std::array<uint8_t, 4> voidSeats{};
    // Cards the seat knows another seat holds (those it passed there, not yet played).
    std::array<CardSet, 4> known{};
    // Cards neither in the seat's hand nor played: held by the others or never dealt.
    CardSet unseen = 0;
    // The cards played so far this hand in the order they fell, and the seat of each; the
    // search reads the others' hands from how they played.
    std::array<int8_t, 52> history{};
    std::array<int8_t, 52> historySeat{};
    int historySize = 0;
    // The chance that each of the others plays carefully rather than only ducking, from the
    // hands played with it before.
    std::array<double, 4> carefulChance{0.5, 0.5, 0.5, 0.5};

    void NotePlay(int who, int card) {
        if (historySize >= 52) return;
        history[size_t(historySize)] = int8_t(card);
        historySeat[size_t(historySize++)] = int8_t(who);
    }

    bool IsVoid(int who, int suit) const { return (voidSeats[size_t(suit)] >> who) & 1; }
};

// Fills `deal` with the seat's view and every other hand drawn from the unseen cards so that
// all the seat knows holds. Cards never dealt (three at the table) stay out of every hand.
void SampleDeal(const SeatKnowledge& knowledge, SearchRandom& random, LeanPosition& deal);

// Whether a deal agrees with what the seat knows: its own hand and the table as they stand,
// every hand of the right size, no card of a suit the holder has shown it lacks, the passed
// cards where they went.
bool DealAgrees(const SeatKnowledge& knowledge, const LeanPosition& deal);

// A game on the headless host, with helpers to lay out hands and tricks from card lists.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "game/game.h"
#include "game/headless_host.h"

// "2C,5H,QS" -> {13, 29, 49}; an unreadable name fails the test.
std::vector<Card> Cards(std::string_view list);

struct TestGame {
    explicit TestGame(uint64_t seed = 1);
    HeadlessHost host;
    Game game;

    // Replaces a seat's cards (as dealt, too) with the list, in slot order.
    void SetHand(Seat seat, std::string_view list);
    // Puts the cards on the table as the current trick, led by `leader`, in play order.
    void SetTrick(Seat leader, std::string_view list);
    // Records a finished trick in the hand's history, as if it had been played.
    void RecordTrick(Seat leader, std::string_view list);
    // The slot holding the named card in the seat's hand (fails the test when absent).
    int16_t SlotOf(Seat seat, std::string_view card) const;
    // Plays every seat by computer and skips all pauses: whole games headless.
    void ComputerPlaysEverySeat();
};

// Writes a file of the player's own folder (the user root), making its folders.
void WriteUserFile(TestGame& t, const std::string& relative, const std::string& text);

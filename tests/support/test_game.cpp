#include "support/test_game.h"

#include <gtest/gtest.h>

#include "core/engine.h"
#include "core/hand.h"
#include "core/playfield.h"
#include "core/trickcard.h"

std::vector<Card> Cards(std::string_view list) {
    std::vector<Card> cards;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        const std::string_view name = list.substr(0, comma);
        const Card c = ParseCardName(name);
        EXPECT_NE(c, kNoCard) << "unreadable card name \"" << name << "\"";
        cards.push_back(c);
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return cards;
}

TestGame::TestGame(uint64_t seed) : host(seed), game(host) {}

void TestGame::SetHand(Seat seat, std::string_view list) {
    clsHand& hand = game.Hand();
    for (int slot = 0; slot < kSlots; ++slot) {
        hand.SetCard(seat, slot, kNoCard);
        hand.SetCardDealt(seat, slot, kNoCard);
    }
    int slot = 0;
    for (Card c : Cards(list)) {
        hand.SetCardDealt(seat, slot, c);
        hand.SetCard(seat, slot, c);
        ++slot;
    }
}

void TestGame::SetTrick(Seat leader, std::string_view list) {
    clsPlayfield& field = game.Playfield();
    field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    Seat seat = leader;
    for (Card c : Cards(list)) {
        field.AddCard(seat, c);
        seat = WrapSeat(seat + 1);
    }
    field.SetLeader(leader);
}

void TestGame::RecordTrick(Seat leader, std::string_view list) {
    SetTrick(leader, list);
    clsPlayfield& field = game.Playfield();
    const Seat winner = field.CalcTrickWinner();
    field.TrickTaken(leader, winner);
    game.Trickcard().AddTaken(winner);
    field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    field.m_iSuitLed = kNone;
}

int16_t TestGame::SlotOf(Seat seat, std::string_view card) const {
    const int16_t slot = game.Hand().Card2Index(seat, ParseCardName(card));
    EXPECT_NE(slot, kNone) << SeatName(seat) << " does not hold " << card;
    return slot;
}

void TestGame::ComputerPlaysEverySeat() {
    clsEngine& engine = game.Engine();
    engine.m_flgAutoTestMode = true;
    engine.m_flgPlayoutGame = true;
    engine.m_flgFirstGame = false;
    engine.m_sngDelaySecs = 0;
    host.recordTranscript = false;
}

/*
 * Builds game positions for tests from short text lists of cards. The lists are parsed into cards
 * and written straight into the game's hands and trick record, so no dealing, passing or playing
 * has to run first. Recording a finished trick builds on laying out the current one, then works
 * out the winner and empties the table again. Bad card names are reported as test failures, but
 * the helpers still carry on.
 */
#include "support/test_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/engine.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "platform/game_folders.h"

// Splits at commas without trimming blanks. A comma at the very end adds nothing, while two in a
// row give an empty name, which fails. An unreadable name is still added as kNoCard, so the cards
// after it keep their slots.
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
    Hands& hand = game.Hands();
    // All slots are emptied first, so a list shorter than the hand leaves no old cards behind it.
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
    TrickRecord& field = game.TrickRecord();
    field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    Seat seat = leader;
    for (Card c : Cards(list)) {
        field.AddCard(seat, c);
        // Cards go to consecutive seats from the leader on, wrapping after the last seat.
        seat = WrapSeat(seat + 1);
    }
    field.SetLeader(leader);
}

void TestGame::RecordTrick(Seat leader, std::string_view list) {
    SetTrick(leader, list);
    TrickRecord& field = game.TrickRecord();
    // The winner is worked out from the cards on the table, so this must come before they are
    // cleared.
    const Seat winner = field.CalcTrickWinner();
    field.TrickTaken(leader, winner);
    game.TricksTaken().AddTaken(winner);
    field.SetCards(kNoCard, kNoCard, kNoCard, kNoCard);
    field.m_suitLed = kNoSuit;
}

int16_t TestGame::SlotOf(Seat seat, std::string_view card) const {
    const int16_t slot = game.Hands().Card2Index(seat, ParseCardName(card));
    // The failure does not stop the test, so the caller then receives kNone.
    EXPECT_NE(slot, kNone) << SeatName(seat) << " does not hold " << card;
    return slot;
}

void TestGame::ComputerPlaysEverySeat() {
    Engine& engine = game.Engine();
    engine.m_autoTestMode = true;
    engine.m_playoutGame = true;
    engine.m_firstGame = false;
    engine.m_settings.m_delaySecs = 0;
    host.recordTranscript = false;
}

void WriteUserFile(TestGame& t, const std::string& relative, const std::string& text) {
    const std::filesystem::path file = t.host.Folders().UserRoot() / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// A table for strategy-engine tests: the default opponents seated, trick play under way, and a
// snapshot of every hand to prove that a question left the cards as they were.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/engine.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"
#include "rules/scorecard.h"
#include "support/test_game.h"

// Every slot of every seat: held, as dealt, and set aside.
struct HandSnapshot {
    std::array<std::array<Card, kSlots>, kSeats> cards{}, dealt{}, hidden{};

    static HandSnapshot Of(const Hands& hand) {
        HandSnapshot s;
        for (Seat seat : AllSeats()) {
            s.hidden[size_t(seat)].fill(kNoCard);
            for (int slot = 0; slot < kSlots; ++slot) {
                s.cards[size_t(seat)][size_t(slot)] = hand.GetCard(seat, slot);
                s.dealt[size_t(seat)][size_t(slot)] = hand.GetCardDealt(seat, slot);
            }
            for (int n = 0; n < 52; ++n) {
                const Card v{n};
                const int16_t slot = hand.IsCardHidden(seat, v);
                if (slot != kNone) s.hidden[size_t(seat)][size_t(slot)] = v;
            }
        }
        return s;
    }
    bool operator==(const HandSnapshot&) const = default;
};

struct AiTable : TestGame {
    // West Amber (3), North Wes (4), East Nicole (2); South "Guest" is coached by Wes.
    AiTable() {
        game.Options().ResetOptions("");
        game.Engine().SetState(GameState::NewTrick);
        game.TrickRecord().ClearHand();
        for (Seat seat : AllSeats())
            SetHand(seat, "");
    }

    AiToolkit& ai() { return game.AiToolkit(); }
    Strategy& hearts() { return game.Strategy(); }
    Hands& hand() { return game.Hands(); }
    TrickRecord& field() { return game.TrickRecord(); }
    Scorecard& score() { return game.Scorecard(); }

    void OnTurn(Seat seat) { game.TurnIndicator().SetPosition(seat); }
    HandSnapshot Snapshot() { return HandSnapshot::Of(game.Hands()); }

    // A question that may set cards aside only in the asking seat's hand, as the pickers do in
    // trick play: every other hand is untouched, and restoring the seat gives back its hand.
    void ExpectRestorable(const HandSnapshot& before, Seat seat, const std::string& what) {
        HandSnapshot now = Snapshot();
        for (Seat s : AllSeats()) {
            if (s == seat) continue;
            EXPECT_EQ(now.cards[size_t(s)], before.cards[size_t(s)]) << what << ": " << SeatName(s);
            EXPECT_EQ(now.hidden[size_t(s)], before.hidden[size_t(s)]) << what << ": " << SeatName(s);
        }
        EXPECT_EQ(now.dealt, before.dealt) << what;
        game.Hands().UnHideAllCards(seat);
        HandSnapshot restored = Snapshot();
        HandSnapshot expected = before;
        // Restoring brings back what the seat had set aside before the question as well.
        for (int slot = 0; slot < kSlots; ++slot) {
            Card& held = expected.cards[size_t(seat)][size_t(slot)];
            Card& aside = expected.hidden[size_t(seat)][size_t(slot)];
            if (held == kNoCard && aside != kNoCard) held = aside;
            aside = kNoCard;
        }
        EXPECT_TRUE(restored == expected) << what << ": " << SeatName(seat) << "'s hand changed";
    }
};

inline Card C(std::string_view name) {
    return name.empty() ? kNoCard : ParseCardName(name);
}

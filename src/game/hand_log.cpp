/*
 * Gathers one hand through the observer callbacks and writes it as a single JSON line. The deal
 * callback stores the seed, dealer and dealt cards and empties the pass and trick lists, which the
 * later callbacks fill. Scoring joins that stored state with the points, scores and names read at
 * that moment, so the deal has to be reported first. The game number is only read here; whoever
 * owns the log advances it.
 */
#include "game/hand_log.h"

#include <cstdio>

#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/passing.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

// Card names are quoted as they are, without JsonString, so they must hold no quote or backslash.
std::string CardArray(const std::vector<Card>& cards) {
    std::string text = "[";
    for (size_t i = 0; i < cards.size(); ++i)
        text += (i ? ",\"" : "\"") + CardName(cards[i]) + "\"";
    return text + "]";
}

std::string SeatOrNull(Seat seat) {
    return seat == kNoSeat ? "null" : std::to_string(seat);
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        // Where char is signed, a UTF-8 byte above 0x7F would be negative and pass the
        // control-character test below; unsigned, it is copied unchanged.
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
            out += buffer;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

void HandLog::HandDealt(const Game& game) {
    m_seed = game.Random().GetDealSeed();
    m_dealer = game.Players().GetDealer();
    for (Seat seat : AllSeats())
        m_dealt[size_t(seat)] = game.Hands().GetCardsDealtString(seat);
    m_passes.clear();
    m_tricks.clear();
}

void HandLog::CardsPassed(const Game& game) {
    // A second report for the same hand replaces the first instead of adding to it.
    m_passes.clear();
    const Hands& hand = game.Hands();
    for (Seat seat : AllSeats()) {
        if (hand.CountPassedCards(seat) == 0) continue;
        std::vector<Card> cards;
        std::string to;
        for (int i = 0; i < 3; ++i) {
            // An empty slot is skipped but i still counts it, so the receiver is looked up by the
            // card's real slot and "to" stays in step with "cards".
            if (hand.GetCardsPassedBuffer(seat, i) == kNoCard) continue;
            cards.push_back(hand.GetCardsPassedBuffer(seat, i));
            to += (to.empty() ? "" : ",") +
                  std::to_string(PassReceiver(game.Players(), seat, game.Engine().m_dirToPass, i));
        }
        // Scatter sends each card to its own seat, so "to" lists one receiver per card.
        m_passes.push_back("{\"from\":" + std::to_string(seat) + ",\"to\":[" + to +
                           "],\"cards\":" + CardArray(cards) + "}");
    }
}

void HandLog::TrickTaken(const Game& game, Seat leader, Seat winner) {
    const TrickRecord& field = game.TrickRecord();
    const int round = field.GetRound() - 1;  // already recorded
    Trick trick{leader, winner, {}};
    // Starting from the leader gives play order: leader 2 reads seats 2, 3, 0, 1. A seat without a
    // card is left out.
    for (int i = 0; i < kSeats; ++i) {
        const Card c = field.GetHistory(round, WrapSeat(leader + i));
        if (c != kNoCard) trick.cards.push_back(c);
    }
    m_tricks.push_back(std::move(trick));
}

void HandLog::HandScored(const Game& game) {
    const Players& players = game.Players();
    const Scorecard& score = game.Scorecard();
    std::string line =
        "{\"game\":" + std::to_string(gameNumber) + ",\"hand\":" + std::to_string(score.GetHandNumInGame()) +
        ",\"seed\":" + std::to_string(m_seed) + ",\"dealer\":" + std::to_string(m_dealer) + ",\"playing\":[";
    // Seat 0 may be sitting out, so the seat number cannot decide the comma here as it does in the
    // loops below.
    bool first = true;
    for (Seat seat : AllSeats()) {
        if (players.IsNotPlaying(seat)) continue;
        line += (first ? "" : ",") + std::to_string(seat);
        first = false;
    }
    line += "],\"dealt\":[";
    for (Seat seat : AllSeats())
        line += (seat ? "," : "") + JsonString(m_dealt[size_t(seat)]);
    line += "],\"passes\":[";
    for (size_t i = 0; i < m_passes.size(); ++i)
        line += (i ? "," : "") + m_passes[i];
    line += "],\"tricks\":[";
    for (size_t i = 0; i < m_tricks.size(); ++i) {
        const Trick& t = m_tricks[i];
        // The std::string is needed because two character pointers cannot be added.
        line += std::string(i ? "," : "") + "{\"leader\":" + std::to_string(t.leader) +
                ",\"cards\":" + CardArray(t.cards) + ",\"winner\":" + std::to_string(t.winner) + "}";
    }
    line += "],\"hand_points\":[";
    for (Seat seat : AllSeats())
        line += (seat ? "," : "") + std::to_string(score.GetHandPoints(seat));
    line += "],\"scores\":[";
    for (Seat seat : AllSeats())
        line += (seat ? "," : "") + std::to_string(score.GetScore(seat));
    // With a moon bonus of 0 the shooter is written as null, whoever took the points.
    const Seat shooter = score.m_moonshotBonus != 0 ? score.WhoShotMoon() : kNoSeat;
    line += "],\"shooter\":" + SeatOrNull(shooter) + ",\"names\":[";
    for (Seat seat : AllSeats())
        line += (seat ? "," : "") + JsonString(m_nameOf(game, seat));
    line += "]}\n";
    m_out << line;
}

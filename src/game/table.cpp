#include "game/table.h"

#include <cstdlib>

#include "ai/roster.h"
#include "ai/toolkit.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

// Whether every card the seat holds is a heart, allowing the Queen of Spades beside them.
bool OnlyHearts(const Hands& hand, Seat seat, bool allowQueen) {
    for (int slot = 0; slot < kSlots; ++slot) {
        Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || CardSuit(c) == kHearts) continue;
        if (allowQueen && c == kQueenOfSpades) continue;
        return false;
    }
    return true;
}

}  // namespace

bool Table::IsValidPlay(int slot, Seat seat, bool explain) const {
    const Engine& engine = m_game.Engine();
    const Hands& hand = m_game.Hands();
    const TrickRecord& field = m_game.TrickRecord();
    const Scorecard& rules = m_game.Scorecard();
    Host& host = m_game.GetHost();

    auto refuse = [&](const char* text, bool contrast) {
        if (explain && text) host.SetStatusText(text, contrast);
        return false;
    };

    if (engine.IsState(GameState::NewPass)) return false;

    const Card c = slot == kNone ? kNoCard : hand.GetCard(seat, slot);
    const int16_t s = CardSuit(c);
    const int16_t round = field.GetRound();

    const bool firstTrickRules =
        round == 1 && (rules.m_flgLowClub || (rules.m_flgTwoLead && field.PlayedCards() == 0));
    if (firstTrickRules) {
        if (hand.HasCardValue(seat, kTwoOfClubs) && c != kTwoOfClubs)
            return refuse("Sorry, you must play the Two of Clubs on the first round.", true);
        if (rules.m_flgLowClub && hand.SuitCount(seat, kClubs) > 0) {
            const Card lowest = m_game.AiToolkit().PickLowRank(seat, kClubs);
            if (lowest != c) return refuse("Sorry, you must play your lowest Club on the first round.", true);
        }
    } else if (field.m_iSuitLed != kNone && c != kNoCard && s != field.m_iSuitLed) {
        if (hand.SuitCount(seat, field.m_iSuitLed) > 0)
            return refuse("Sorry, you must follow suit when possible.", false);
        const bool points = s == kHearts || c == kQueenOfSpades;
        if (points && round == 1 && !rules.m_flgPointsOnFirstTrick && !OnlyHearts(hand, seat, true))
            return refuse("Sorry, you can not play a Heart or QS on the first round.", true);
    } else {
        const bool leading = field.PlayedCards() == 0;
        if (leading && s == kHearts && rules.m_flgHeartsMustBreak && !field.m_flgIsHeartsBroken &&
            !OnlyHearts(hand, seat, false) &&
            !(rules.m_flgLeadHeartsBeforeQS && OnlyHearts(hand, seat, true)))
            return refuse("Sorry, you cannot lead Hearts until someone breaks them.", true);
        if (c == kQueenOfSpades && round == 1 && !rules.m_flgPointsOnFirstTrick &&
            hand.SuitCount(seat, kSpades) > 1)
            return refuse(nullptr, false);
    }
    if (explain) host.SetStatusText("", false);
    return true;
}

bool Table::JustStarted() const {
    const Engine& engine = m_game.Engine();
    if (engine.IsState(GameState::GameOver)) return true;
    const Scorecard& score = m_game.Scorecard();
    const int south = score.GetScore(kSouth);
    const bool freshScore = south == 0 || std::abs(south) == int(0.2 * score.m_iGameEndScore);
    return freshScore && (!engine.IsState(GameState::NewTrick) || m_game.TrickRecord().GetRound() <= 1);
}

void Table::SetAIPlayer(Seat seat, const std::string& name) {
    Players& players = m_game.Players();
    const std::string oldName = players.GetName(seat);
    const int16_t oldStyle = players.GetStyle(seat);
    players.SetPosition(seat, name, false);
    Engine& engine = m_game.Engine();
    const bool startup = engine.IsState(GameState::Startup) || engine.IsState(GameState::StartupDone);
    if (startup || engine.m_iTutorialStep > 0) return;
    // Options applied again with the same opponents must not throw the hand away.
    if (players.GetName(seat) == oldName && players.GetStyle(seat) == oldStyle) return;
    engine.m_flgRebidHand = true;
    if (JustStarted()) {
        m_game.Scorecard().ResetScore();
        m_game.GetHost().Redraw(TablePart::Scorepad);
    }
}

void Table::setAIPlayers(const std::string& west, const std::string& east, const std::string& north) {
    SetAIPlayer(kWest, west);
    SetAIPlayer(kEast, east);
    SetAIPlayer(kNorth, north);
    if (!m_game.Engine().IsState(GameState::Startup)) m_game.Roster().SavePersonalities();
}

int16_t Table::LowestLegalSlot(Seat seat) const {
    const Hands& hand = m_game.Hands();
    const TrickRecord& field = m_game.TrickRecord();
    const int led = field.PlayedCards() > 0 ? field.m_iSuitLed : kNone;
    int16_t best = kNone;
    int bestKey = 1 << 30;
    for (int slot = 0; slot < kSlots; ++slot) {
        const Card c = hand.GetCard(seat, slot);
        if (c == kNoCard || !IsValidPlay(slot, seat, false)) continue;
        const int key = (CardSuit(c) == led ? 0 : 100) + CardRank(c) * 4 + CardSuit(c);
        if (key < bestKey) {
            bestKey = key;
            best = int16_t(slot);
        }
    }
    return best;
}

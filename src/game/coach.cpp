/*
 * Asks the strategy engine what it would do in South's place, using the coach's style, and words
 * the answer as a quoted hint. PlayHint checks that South is to pass or play, empties the shared
 * HintSink and hands over to HintPass or HintPlay, which fill in text and cards and raise the
 * cards in the hand. With carryOut the answer goes to Table::m_selected, where South's waiting
 * turn finds it; otherwise the table is redrawn to show the hint.
 */
#include "game/coach.h"

#include <array>

#include "ai/coach_text.h"
#include "ai/roster.h"
#include "ai/strategy.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/passing.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/trick_record.h"
#include "model/turn_indicator.h"

namespace {

// The pass: South's selections become the coach's three cards (a tutorial lets South find
// them alone unless South asked to have them passed).
int16_t HintPass(Game& game, bool carryOut, const std::string& coach, int16_t style) {
    HintSink& hints = game.Hints();
    Hands& hand = game.Hands();
    // On a hold hand there is nothing to pick. The kNone returned here is no failure, since
    // PlayHint gives up on kNone only while playing.
    if (game.Engine().m_dirToPass == kPassHold) {
        hints.m_text = HoldHintText(coach);
        return kNone;
    }
    std::array<int16_t, 3> slots{kNone, kNone, kNone};
    game.Strategy().ChoosePass(style, kSouth, slots[0], slots[1], slots[2]);
    std::array<Card, 3> cards{};
    for (size_t i = 0; i < slots.size(); ++i)
        cards[i] = hand.GetCard(kSouth, slots[i]);
    const std::string names = CardList(cards);
    hints.m_text = PassHintText(coach, hints.m_text, names);
    hints.m_cards = names;
    if (game.Engine().m_tutorialStep == 0 || carryOut) {
        // Earlier selections are wiped first, so that exactly the coach's three cards are left
        // selected.
        hand.SetPassSelectionString("");
        for (int i = 0; i < 3; ++i)
            hand.SetPassSelections(i, slots[size_t(i)]);
    }
    // The selections made above are what is passed.
    return -1;
}

int16_t HintPlay(Game& game, const std::string& coach, int16_t style) {
    HintSink& hints = game.Hints();
    Hands& hand = game.Hands();
    const TrickRecord& field = game.TrickRecord();
    int16_t slot = game.Strategy().ChoosePlay(style, kSouth, 0);
    // If the strategy's slot holds no card, the lowest legal one is hinted instead. If that is
    // empty too, kNone makes PlayHint report that there is no hint.
    if (hand.GetCard(kSouth, slot) == kNoCard) slot = game.Table().LowestLegalSlot(kSouth);
    const Card card = hand.GetCard(kSouth, slot);
    if (card == kNoCard) return kNone;
    const bool leading = field.PlayedCards() == 0;
    hints.m_text = PlayHintText(coach, hints.m_text, card, leading);
    hints.m_cards = CardName(card);
    // On the first lead the card South must lead is already up.
    if (!(leading && field.GetRound() <= 1)) {
        // Cards raised by an earlier hint or selection go down before the hinted one goes up.
        hand.SetPassSelectionString("");
        hand.SetCardPopup(slot);
    }
    return slot;
}

}  // namespace

bool PlayHint(Game& game, bool carryOut) {
    const Engine& engine = game.Engine();
    HintSink& hints = game.Hints();
    if (game.TurnIndicator().GetPosition() != kSouth || !engine.m_settings.m_allowPractice) return false;
    const bool passing = engine.IsState(GameState::NewPass);
    const bool playing = engine.IsState(GameState::NewTrick) && game.Hands().CountCards(kSouth) > 0;
    if (!passing && !playing) return false;

    const int16_t style = game.Roster().m_helpStyle;
    const std::string coach = game.Roster().GetSkinnedName(style);
    // Must be emptied before the choice is made: both helpers feed m_text into the new wording, so
    // an old hint would turn up inside the next one.
    hints.m_text.clear();
    hints.m_cards.clear();
    hints.m_muted = false;
    const int16_t choice = passing ? HintPass(game, carryOut, coach, style) : HintPlay(game, coach, style);
    if (playing && choice == kNone) {
        hints.m_text.clear();
        return false;
    }
    hints.m_text = HintQuotation(hints.m_text, coach);
    hints.m_shown = true;

    Table& table = game.Table();
    if (carryOut) {
        // For a play this is the slot ChooseForSouth is waiting for. For a pass that moves cards
        // it is -1, because the cards themselves are already in the pass selections.
        table.m_selected = choice;
        table.m_notSelected = false;
        hints.m_shown = false;
    } else {
        game.GetHost().Redraw(TablePart::All);
    }
    return true;
}

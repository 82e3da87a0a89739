/*
 * Runs the passing phase of a hand. NewPass resets the hand's state and lets each playing seat
 * choose through PassCards, which sets the chosen cards aside in the pass buffers;
 * ExchangePassedCards then hands them all over together. Choices come from the decider, the
 * built-in strategy, an earlier pass being replayed or South's own clicks, and travel as a
 * comma-separated list of card names. The engine's flags for a new game, a redeal and the like can
 * be raised while South is being waited for, so they are checked after each seat and cut the phase
 * short.
 */
#include "game/passing.h"

#include <cassert>
#include <vector>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "game/coach.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/seat_decider.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

namespace {

// Names shorter than eight characters come back whole.
std::string First8(const std::string& name) {
    return name.substr(0, 8);
}

// Removes a card name and one adjoining "," from a list of chosen names.
void RemoveName(std::string& names, const std::string& name) {
    const size_t at = names.find(name);
    if (at == std::string::npos) return;
    // The comma after the name goes with it, or the one before it when the name is last: from
    // "AA,BB,CC", removing "BB" leaves "AA,CC" and removing "CC" leaves "AA,BB".
    size_t from = at, count = name.size();
    if (at + count < names.size() && names[at + count] == ',')
        ++count;
    else if (at > 0 && names[at - 1] == ',')
        --from, ++count;
    names.erase(from, count);
}

}  // namespace

Seat PassReceiver(const Players& players, Seat passer, int16_t direction, int cardIndex) {
    // Seats that sit out must not receive cards, so the receiver is sought among a mask with one
    // bit per playing seat: seats 0, 2 and 3 give 1 + 4 + 8 = 13.
    uint8_t playing = 0;
    for (Seat seat : AllSeats())
        if (!players.IsNotPlaying(seat)) playing = uint8_t(playing | (1u << seat));
    return Seat(PassReceiverAmong(playing, passer, direction, cardIndex));
}

// Answers the prompt and also sets the host's status text. chosen is the number of cards already
// picked, and a count of 0 stands for a hand without a pass.
std::string PassPromptText(Game& game, Seat seat, Seat receiver, int count, int chosen) {
    Host& host = game.GetHost();
    const Players& players = game.Players();
    const int16_t direction = game.Engine().m_dirToPass;
    std::string text;
    if (count > 0 && chosen < count) {
        host.SetStatusText("", false);
        // In a scatter each card has its own receiver, so the prompt asks for one card at a time
        // and uses chosen as the index of the next.
        if (direction == kPassScatter) {
            text = "Select 1 card to pass to " +
                   players.GetName(PassReceiver(players, seat, direction, chosen)) + "...";
        } else {
            const int n = count - chosen;
            text = n == 1 ? "Select 1 card to pass to " + players.GetName(receiver) + "..."
                          : "Select " + std::to_string(n) + " cards to pass to " + players.GetName(receiver) +
                                "...";
        }
        host.SetStatusText(text, false);
    } else {
        text = count == 0
                   ? "No cards being passed this round. Click here or press Enter to continue..."
                   : "Click here or press Enter to confirm pass to " + players.GetName(receiver) + "...";
        host.SetStatusText("Click on the table to confirm pass and begin play.", false);
    }
    return text;
}

namespace {

// The names are `count` different cards, all in the seat's hand: nothing is passed twice and
// nothing the seat does not hold is conjured up.
bool HoldsEveryNamedCard(const Hands& hand, Seat seat, const std::string& names, int count) {
    std::vector<Card> cards;
    size_t start = 0;
    // An empty list skips the loop and so matches only a count of 0.
    while (start <= names.size() && !names.empty()) {
        const size_t comma = names.find(',', start);
        // For the last name comma is npos, and the oversized length makes substr stop at the end
        // of the list.
        const Card c = ParseCardName(std::string_view(names).substr(start, comma - start));
        if (c == kNoCard || !hand.HasCardValue(seat, c)) return false;
        for (Card seen : cards)
            if (seen == c) return false;
        cards.push_back(c);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return int(cards.size()) == count;
}

bool EveryPassComplete(Game& game, int16_t direction) {
    const Players& players = game.Players();
    for (Seat passer : AllSeats()) {
        // Seats that sit out or would pass to themselves owe no cards; all others must have
        // exactly three set aside.
        if (players.IsNotPlaying(passer) || PassReceiver(players, passer, direction, 0) == passer) continue;
        if (game.Hands().CountPassedCards(passer) != 3) return false;
    }
    return true;
}

}  // namespace

// Checks everything first, then writes the summaries, and only then moves the cards and sorts.
// Leaving early means that no card has reached another seat.
void ExchangePassedCards(Game& game) {
    Engine& engine = game.Engine();
    Hands& hand = game.Hands();
    const Players& players = game.Players();
    Host& host = game.GetHost();
    const int16_t direction = engine.m_dirToPass;
    if (!engine.AnyPlayout()) host.SetStatusText("No cards were passed this round.", false);
    // Cleared before the checks, so that leaving early does not keep the sentences of the previous
    // hand.
    engine.m_passedCards.clear();
    engine.m_passedCards2.clear();
    engine.m_passReceiveString.clear();

    // The exchange is whole or nothing: when a seat could not choose all its cards, every card
    // set aside goes back to its passer rather than some seats giving and others not.
    if (direction != kPassHold && !EveryPassComplete(game, direction)) {
        for (Seat passer : AllSeats())
            for (int i = 0; i < 3; ++i) {
                ReturnToHand(game, passer, hand.GetCardsPassedBuffer(passer, i));
                hand.SetCardsPassedBuffer(passer, i, kNoCard);
            }
        engine.m_passReceiveString = "No cards were passed this round.";
        hand.ResetPassCards();
        hand.SortHands();
        host.SetPrompt("");
        // This way out does not tell the observer, since no card changed hands.
        return;
    }

    // Every receiver must have room before any card moves.
    std::array<int, kSeats> incoming{};
    for (Seat passer : AllSeats())
        for (int i = 0; i < 3; ++i)
            if (hand.GetCardsPassedBuffer(passer, i) != kNoCard)
                ++incoming[size_t(PassReceiver(players, passer, direction, i))];
    for (Seat passer : AllSeats()) {
        const Seat receiver = PassReceiver(players, passer, direction, 0);
        const int passed = hand.CountPassedCards(passer);
        if (passed == 0 || receiver == passer) continue;
        // Cards set aside no longer count in the hand: a seat that gave three of thirteen has 10
        // and takes 3, which just fits, while 11 + 3 = 14 does not.
        if (hand.CountCards(receiver) + incoming[size_t(receiver)] > 13) {
            assert(false && "passed cards that would give a seat more than thirteen");
            host.ShowMsgBox(
                players.GetName(receiver) + " cannot take " + hand.GetCardsPassedBufferString(passer) +
                    " on top of " + std::to_string(hand.CountCards(receiver)) + " cards (" +
                    hand.GetCardsString(receiver) + "), which cannot happen, so the hand is dealt again.",
                MsgBoxButtons::Ok, "TambHearts");
            // The flag makes the caller give up the hand; PassingInterrupted reports it and
            // NewPass skips its final sort.
            engine.m_redealHand = true;
            return;
        }
    }

    // This loop only builds text; the cards move in the next one.
    for (Seat passer : AllSeats()) {
        const Seat receiver = PassReceiver(players, passer, direction, 0);
        if (receiver == passer || direction == kPassHold) {
            engine.m_passReceiveString = "No cards were passed this round.";
            continue;
        }
        if (hand.CountPassedCards(passer) == 0) continue;
        const std::string cards = hand.DumpPassedCards(passer);
        // A scatter names its first receiver by initial and counts the other two, as in "W+2" when
        // that seat is West.
        const std::string target =
            direction == kPassScatter ? SeatName(receiver).substr(0, 1) + "+2" : SeatName(receiver);
        const std::string sentence = SeatName(passer) +
                                     (direction == kPassScatter ? " scattered " : " passed ") + cards +
                                     " to " + target + ". ";
        (passer <= kWest ? engine.m_passedCards : engine.m_passedCards2) += sentence;
        // This assigns rather than appends, so South has to be visited before the seats that pass
        // to it, or what they added would be lost.
        if (passer == kSouth)
            engine.m_passReceiveString =
                "Gave " + cards + " to " + First8(players.GetName(receiver)) + " for ";
        // South's summary names the seat whose cards it received (for scatter: each seat's card).
        for (int i = 0; i < 3; ++i) {
            // A scatter adds one piece per card that reaches South. Otherwise the list in cards
            // already names the whole pass, so it is added once, at the first card.
            if (PassReceiver(players, passer, direction, i) != kSouth) continue;
            if (hand.GetCardsPassedBuffer(passer, i) == kNoCard) continue;
            if (direction == kPassScatter)
                engine.m_passReceiveString += First8(players.GetName(passer)) + "'s " +
                                              CardName(hand.GetCardsPassedBuffer(passer, i)) + ". ";
            else if (i == 0)
                engine.m_passReceiveString += First8(players.GetName(passer)) + "'s " + cards + ".";
        }
    }
    for (Seat passer : AllSeats())
        for (int i = 0; i < 3; ++i) {
            // The buffers are not emptied here: a replay passes the same cards again from them,
            // and the observer can still read who gave what.
            const Card c = hand.GetCardsPassedBuffer(passer, i);
            ReturnToHand(game, PassReceiver(players, passer, direction, i), c);
        }
    if (!engine.AnyPlayout()) host.SetStatusText(engine.m_passReceiveString, false);

    // South's raised cards follow the sort: they now point at the cards South received.
    std::array<Card, 3> raised{};
    // Sorting changes which card a slot holds, so the raised slots are turned into cards before it
    // and back into slots after it. A raised card that moves from slot 4 to slot 9 has its
    // selection changed to 9.
    for (int i = 0; i < 3; ++i)
        raised[size_t(i)] = hand.GetCard(kSouth, hand.GetPassSelections(i));
    hand.SortHands();
    // Looked up only after the move, because the exchange can bring South this joker or take it
    // away.
    game.Scorecard().m_jokers = hand.HasCardValue(kSouth, kHighJoker) ? 2 : 0;
    for (int i = 0; i < 3; ++i)
        hand.SetPassSelections(
            i, raised[size_t(i)] == kNoCard ? kNone : hand.Card2Index(kSouth, raised[size_t(i)]));

    // The slot the keyboard last stood on now holds another card: the arrows start afresh.
    hand.m_highLight = kNone;
    Table& table = game.Table();
    // The wait grows with the delay setting: 0.5 puts the timer 2500 ticks ahead.
    table.m_helpTimer = host.TickCount() + int64_t(engine.m_settings.m_delaySecs * 5000.0f);
    if (!engine.AnyPlayout()) table.m_refreshTag = "LowerCards";
    host.SetPrompt("");
    // Told last, when the hands are complete and sorted.
    if (GameObserver* observer = game.Observer()) observer->CardsPassed(game);
}

// More than a test: for a rebid or a replayed hand it also restores the cards. It clears
// m_replayHand but leaves m_rebidHand set, so that NewPass and its caller can still see it. The
// other flags are only reported.
bool Engine::PassingInterrupted() {
    if (m_rebidHand || m_replayHand) {
        RestoreCards(m_game, false);
        m_replayHand = false;
        return true;
    }
    return m_redealHand || m_newGame || m_shuttingDown;
}

void Engine::NewPass() {
    Hands& hand = m_game.Hands();
    m_undoPlay = false;
    m_replayHand = false;
    m_rebidHand = false;
    m_newGame = false;
    // A hand where nobody passes replays its tricks all the same.
    const bool holding = m_game.Scorecard().GetPassDirection() == kPassHold;
    // A replay takes its passes from the buffers, so it ends here when South has none stored,
    // unless nobody passes in this hand.
    if (m_replayToRound && (m_roundToPlayTo == 0 || (hand.CountPassedCards(kSouth) == 0 && !holding)))
        EndReplayToRound(m_game);
    m_game.TricksTaken().SetAllTaken(0);
    ClearTrick(m_game);
    // Kept during a replay, because ComputerPass answers from these buffers.
    if (!m_replayToRound) ResetPassCards(m_game);
    SetState(GameState::NewPass);
    m_replayHand = false;
    m_game.TrickRecord().m_queenOfSpadesPlayed = false;
    for (Seat seat : AllSeats())
        m_game.Scorecard().SetHandPoints(seat, 0);
    if (PassingInterrupted()) return;

    for (Seat seat : {kSouth, kWest, kNorth, kEast}) {
        if (m_game.Players().IsNotPlaying(seat)) continue;
        PassCards(seat);
        // Checked after every seat, so that no further seat chooses for a hand that has been given
        // up.
        if (PassingInterrupted()) return;
    }
    ExchangePassedCards(m_game);
    if (!m_redealHand && !m_newGame && !m_rebidHand) hand.SortHands();
}

// Answers the chosen names without setting anything aside; PassCards checks and stores them.
std::string Engine::ComputerPass(Seat seat, int count) {
    // Autoplay covers a single choice: SouthChoosesPass comes here when the flag is set, and it is
    // used up by this pass.
    m_autoplayMode = false;
    if (m_replayToRound) return m_game.Hands().GetCardsPassedBufferString(seat);
    // South has no opponent's style of its own here, so the roster's help style chooses for it.
    const int16_t personality =
        seat == kSouth ? m_game.Roster().m_helpStyle : m_game.Players().GetStyle(seat);
    std::array<int16_t, 3> slots{kNone, kNone, kNone};
    SeatDecider* decider = m_game.Decider();
    // The decider goes first; the strategy steps in when there is none or it declines, as a
    // program without a valid answer does.
    if (!decider || !decider->ChoosePass(m_game, seat, count, slots))
        m_game.Strategy().ChoosePass(personality, seat, slots[0], slots[1], slots[2]);
    std::string names;
    for (int i = 0; i < count; ++i) {
        const Card c = m_game.Hands().GetCard(seat, slots[size_t(i)]);
        // An empty slot is left out, so the list can come out short; PassCards then refuses it and
        // asks again.
        if (c == kNoCard) continue;
        if (!names.empty()) names += ',';
        names += CardName(c);
    }
    return names;
}

void Engine::PassCards(Seat seat) {
    Hands& hand = m_game.Hands();
    m_game.Hints().m_shown = false;
    // Closes a gap in the raised cards: (a, none, c) becomes (a, c, none).
    if (hand.GetPassSelections(2) != kNone && hand.GetPassSelections(1) == kNone) {
        hand.SetPassSelections(1, hand.GetPassSelections(2));
        hand.SetPassSelections(2, kNone);
    }
    ShowTurn(m_game, seat);
    // Stored in the engine before anyone chooses, because the prompt, the decider's question and
    // the exchange all read the direction from there.
    m_dirToPass = m_game.Scorecard().GetPassDirection();
    m_game.State().m_passDirection = m_dirToPass;
    const Seat receiver = PassReceiver(m_game.Players(), seat, m_dirToPass, 0);
    int count = 3;
    if (m_dirToPass == kPassHold) {
        count = 0;
        ResetPassCards(m_game);
    }
    if (seat == kSouth && m_tutorialStep == 2) {
        m_tutorialStep = 3;
        ShowLesson(m_game, 3);
    }

    // If four attempts yield no valid choice, nothing is stored for the seat, and
    // ExchangePassedCards then calls off the whole pass.
    for (int attempt = 0; attempt < 4; ++attempt) {
        const bool computer = seat != kSouth || AnyPlayout() || m_replayToRound || m_autoTestMode;
        std::string names;
        if (computer) {
            if (count > 0) names = ComputerPass(seat, count);
        } else if (!SouthChoosesPass(receiver, count, names)) {
            // South's choice is given up only for flags that PassingInterrupted also tests, so
            // NewPass stops right after this.
            return;
        }
        // A name has two characters and a comma stands between names, so three cards need 3 * 3 -
        // 1 = 8. A shorter stored pass ends the replay, and the next attempt chooses afresh.
        if (m_replayToRound && int(names.size()) < count * 3 - 1) {
            EndReplayToRound(m_game);
            continue;
        }
        if (!AnyPlayout()) m_game.GetHost().SetStatusText("", false);
        if (count == 0) return;
        if (HoldsEveryNamedCard(hand, seat, names, count)) {
            hand.SetCardsPassedBufferString(seat, names);
            return;
        }
        // A chooser that gave too few cards is asked again, a few times at most.
    }
}

// Each round reads the raised cards from Hands, waits for one click and writes the change back.
// True comes with the names to pass, chosen by South or by the computer; false means the hand was
// given up while waiting.
bool Engine::SouthChoosesPass(Seat receiver, int count, std::string& names) {
    Hands& hand = m_game.Hands();
    Table& table = m_game.Table();
    Host& host = m_game.GetHost();
    bool refusedLast = false;
    bool hinted = false;
    for (;;) {
        // Once: a card South takes back down is South's own choice.
        if (table.m_autoHintMode && count > 0 && !hinted && hand.GetPassSelectCount() == 0)
            hinted = PlayHint(m_game, false);
        names = hand.GetPassSelectionString();
        // Counts names by length: 0, 2, 5 and 8 characters give 0, 1, 2 and 3 cards.
        const int chosen = int(names.size() + 1) / 3;
        const std::string prompt = PassPromptText(m_game, kSouth, receiver, count, chosen);
        ShowTurn(m_game, kSouth);
        host.PresentTable();
        host.SetPrompt(prompt);
        host.PlaySoundSlot(refusedLast ? SoundSlot::BadPlay : SoundSlot::Prompt);
        refusedLast = false;

        // Cleared before each wait, so that the card clicked last time is not toggled again.
        table.m_selected = kNone;
        table.m_notSelected = count > 0;
        // Without a pass there is no waiting: no slot is selected and an empty list is not below 0
        // * 3 - 1 = -1, so the code goes on as if South had confirmed.
        if (count > 0) WaitForHuman(m_game);
        if (m_rebidHand || m_replayHand || m_redealHand || m_newGame || m_shuttingDown) return false;
        // Either mode can be switched on during the wait; the computer then makes the whole choice
        // and South's unfinished one is not used.
        if (AnyPlayout() || m_autoplayMode) {
            names = count > 0 ? ComputerPass(kSouth, count) : "";
            return true;
        }
        const int16_t slot = table.m_selected;
        if (slot >= 0 && hand.CardExists(kSouth, slot)) {
            const std::string name = CardName(hand.GetCard(kSouth, slot));
            // A click on a raised card takes it back, and one on another card adds it unless the
            // choice is already full, which brings the refusal sound in the next round.
            if (names.find(name) != std::string::npos) {
                RemoveName(names, name);
            } else if (chosen >= count) {
                refusedLast = true;
            } else {
                names += (names.empty() ? "" : ",") + name;
            }
            hand.SetPassSelectionString(names);
            host.Redraw(TablePart::Hand, kSouth);
            continue;
        }
        // A confirmation: only a complete choice is passed; otherwise South is asked again.
        if (int(names.size()) < count * 3 - 1) continue;
        if (m_tutorialStep > 0) {
            // The lessons go on from the coach's pass, so the tutorial takes no other.
            const std::string refusal = TutorialPassRefusal(names, ComputerPass(kSouth, count));
            if (!refusal.empty()) {
                host.ShowMsgBox(refusal, MsgBoxButtons::Ok, "");
                // All raised cards go down, so South starts the choice over after the tutorial's
                // refusal.
                hand.SetPassSelectionString("");
                refusedLast = true;
                host.Redraw(TablePart::Hand, kSouth);
                continue;
            }
        }
        return true;
    }
}

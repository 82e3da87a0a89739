/*
 * Runs a hand from the deal to its last trick. NewBidBlind shuffles and deals, NewBid clears the
 * table for the pass, and NewPlay picks the first leader and repeats PlayTrick until the cards are
 * gone. For a turn, PlayCard gets a slot from a forced play, ComputerChoice or ChooseForSouth, and
 * PlayChosenCard moves that card from the hand to the trick. Waiting pumps messages, so requests
 * such as a new game, a redeal or a take-back can arrive during a wait; the flags they set are
 * tested again afterwards.
 */
#include "game/engine.h"

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "cards/random_source.h"
#include "game/coach.h"
#include "game/deck.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/game_observer.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/motion_gate.h"
#include "game/seat_decider.h"
#include "game/table.h"
#include "game/tutorial.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "rules/scorecard.h"

// The initialisers read the game's State, so Game must have it ready before it builds its engine.
Engine::Engine(Game& game)
    : m_replayToRound(game.State().m_replayingToRound),
      m_playoutGame(game.State().m_playoutGame),
      m_tutorialStep(game.State().m_tutorialStep),
      m_game(game),
      m_play(game.State()) {}

void Engine::LeaveDemo() {
    // Without this test a call outside a demo would overwrite the player's delay with an old saved
    // one; the deck's cut calls here without checking.
    if (!m_demoMode) return;
    m_demoMode = false;
    m_settings.m_delaySecs = m_delayBeforeDemo;
}

void Engine::NewBidBlind() {
    m_rebidHand = false;
    Hands& hand = m_game.Hands();
    if (!m_replayToRound) ResetPassCards(m_game);
    // With m_superRebid set the shuffle and deal are skipped and the cards on hand are used again.
    // The flag serves one hand and is cleared below.
    if (!m_superRebid) {
        if (m_newGame || m_redealHand) return;
        Table& table = m_game.Table();
        int64_t seed = 0;
        // A custom seed serves one deal and is then forgotten. Left at 0, the seed lets
        // ShuffleCards continue the running generator.
        if (table.m_customSeed > 0) {
            seed = table.m_customSeed;
            table.m_customSeed = 0;
        }
        m_game.Random().SetDealSeed(int32_t(seed));
        if (!m_playoutGame) m_game.GetHost().SetStatusText("Shuffling and dealing cards...", false);
        m_game.Deck().ShuffleCards(seed);
        // Sorted before saving, so the saved copy of the deal has the same slot order as the hands
        // in play.
        hand.SortHands();
        hand.SaveDealtHands();
        const int passes = table.m_showDealCards;
        // ShuffleCards may have waited for South to cut, so a new game or redeal could have been
        // asked for since the first test.
        if (passes > 0 && !m_newGame && !m_redealHand && MotionShown(m_game))
            m_game.GetHost().AnimateDeal(m_game.Players().GetDealer(), passes);
    }
    m_superRebid = false;
    // Leaving the tutorial's introduction is handled as a request for a new game.
    if (!RunTutorialIntro(m_game)) m_newGame = true;
    for (Seat seat : AllSeats())
        m_scoresAtDeal[size_t(seat)] = m_game.Scorecard().GetScore(seat);
    if (GameObserver* observer = m_game.Observer()) observer->HandDealt(m_game);
}

void Engine::NewBid() {
    Host& host = m_game.GetHost();
    SetState(GameState::NewHand);
    m_rebidHand = false;
    // A playout of just the last hand ends here and South plays again; a whole-game playout or a
    // demo keeps its flag.
    if (!m_playoutGame && !m_demoMode && m_playout) {
        m_playout = false;
        host.Redraw(TablePart::All);
    }
    m_superRebid = false;
    m_game.TricksTaken().SetAllTaken(0);
    if (!m_replayToRound) ResetPassCards(m_game);
    m_passedCards.clear();
    m_passedCards2.clear();
    ClearTrick(m_game);
    if (!AnyPlayout()) host.SetStatusText("", false);
    if (!m_playoutGame) {
        host.Redraw(TablePart::Hand, kSouth);
        host.Redraw(TablePart::Chat);
    }
    ShowTurn(m_game, m_game.Players().NextPlayer(m_game.Players().GetDealer()));
}

void Engine::NewPlay() {
    TrickRecord& field = m_game.TrickRecord();
    Scorecard& rules = m_game.Scorecard();
    Hands& hand = m_game.Hands();
    SetState(GameState::NewHand);
    m_replayHand = false;
    m_game.TricksTaken().SetAllTaken(0);
    ClearTrick(m_game);
    if (!AnyPlayout()) m_game.GetHost().Redraw(TablePart::All);

    Seat leader = m_game.Players().NextPlayer(m_game.Players().GetDealer());
    if (rules.m_twoLead) {
        // With three seats some cards stay undealt, and the 2 of Clubs may be one of them. Nobody
        // holds it then, and South leads.
        const Seat holder = hand.WhoHasCardValue(kTwoOfClubs);
        leader = holder == kNoSeat ? kSouth : holder;
    }
    // If hearts need not be broken they count as broken from the start, so later tests need no
    // second rule.
    field.m_heartsBroken = !rules.m_heartsMustBreak;
    field.m_queenOfSpadesPlayed = false;
    field.SetLeader(leader);
    field.m_suitLed = kNoSuit;
    m_undoPlay = false;
    m_replayHand = false;
    // Reopens the offers for this hand; OfferClaimOrConcession closes them as soon as it has asked
    // once.
    m_concedeOffersOpen = m_settings.m_concedeTricks || m_settings.m_concedePoints;
    field.ClearHand();
    if (rules.GetHandNumInGame() == 1) {
        rules.ResetScoreHistory();
        rules.SetEndScoreHistory();
        rules.SetMaxHandsPlayed(1);
    }

    // South's own cards measure what is left of the hand. When South's seat is not playing there
    // are none to count, so the round number decides instead.
    while (hand.CountCards(kSouth) > 0 || (m_game.Players().IsNotPlaying(kSouth) && field.GetRound() <= 13)) {
        // A silent replay ends at the latest when South is down to one card.
        if (m_replayToRound && hand.CountCards(kSouth) == 1) EndReplayToRound(m_game);
        leader = PlayTrick(m_game, leader);
        // These early returns skip the moon shot and FinishHand below, so an abandoned hand is
        // never settled. The flag given to RestoreCards tells a replay of the hand from a rebid or
        // redeal.
        if (m_rebidHand || m_redealHand) {
            RestoreCards(m_game, false);
            return;
        }
        if (m_replayHand) {
            RestoreCards(m_game, true);
            return;
        }
        if (m_newGame) return;
        // A trick with no cards at all means nobody can play on; stop rather than spin.
        if (field.GetRound() > 13) break;
    }
    hand.m_highLight = kNone;
    SettleMoonShot(m_game);
    FinishHand(m_game);
}

// Plays one turn. The answer is kNoSeat unless a take-back reopened a trick, in which case it is
// the seat that leads it again. An interrupted hand or a seat not playing also gives kNoSeat, with
// no card played.
Seat Engine::PlayCard(Seat seat) {
    Table& table = m_game.Table();
    Players& players = m_game.Players();
    Host& host = m_game.GetHost();
    if (HandInterrupted() || players.IsNotPlaying(seat)) return kNoSeat;
    // Pumping messages inside the pause is what lets the player resume the playout or end the
    // hand.
    while (m_playoutPaused && AnyPlayout() && !HandInterrupted() && !m_shuttingDown) {
        host.Sleep(10);
        PumpMessages(m_game);
    }
    if (HandInterrupted()) return kNoSeat;

    // A card South picked before the turn began is put aside here and restored just before
    // ChooseForSouth, so the early click still counts.
    const int16_t chosenAhead = table.m_selected;
    // The pause below is measured from here, so time the computer spends choosing is part of the
    // delay and not added to it.
    table.m_timePauseStart = host.TickCount();
    ShowTurn(m_game, seat);

    int16_t slot = kNone;
    Seat result = kNoSeat;
    bool forced = false;
    // A forced card is used once, so it is cleared as it is read. If it names no slot, the seat
    // chooses in the usual way.
    if (seat == m_forcePlay) {
        slot = m_forcePlayCard;
        m_forcePlay = kNoSeat;
        m_forcePlayCard = kNone;
        forced = slot != kNone;
    }
    if (!forced) {
        m_game.Strategy().CalcHeartPlayOk(seat);
        const TrickRecord& field = m_game.TrickRecord();
        // South's card plays itself when there is no real choice: in round 13 with the setting
        // above 0, or, with the setting at 2, whenever South holds a single card of the suit led.
        const bool autoplay =
            seat == kSouth && ((field.GetRound() >= 13 && m_settings.m_autoplayModeLast > 0) ||
                               (m_settings.m_autoplayModeLast == 2 && field.m_suitLed != kNone &&
                                m_game.Hands().SuitCount(kSouth, field.m_suitLed) == 1));
        if (seat != kSouth || AnyPlayout() || m_autoTestMode || autoplay || m_autoplayMode) {
            // A take-back asked for while the computer plays South is honoured all the same.
            if (seat == kSouth && m_undoPlay) {
                result = TakeBackTrick(m_game, seat);
                m_undoPlay = false;
                // The take-back has changed the trick, so what was worked out about hearts before
                // it no longer holds.
                m_game.Strategy().CalcHeartPlayOk(seat);
            }
            slot = ComputerChoice(seat);
        } else {
            table.m_selected = chosenAhead;
            result = ChooseForSouth(seat, slot);
            if (HandInterrupted()) return kNoSeat;
        }
    }

    // A computer card waits a moment so the player can follow it.
    if (seat != kSouth || AnyPlayout()) {
        // With m_delaySecs at 3 the pause is 3 / 4 = 0.75 in normal play and 3 / 12 = 0.25 in a
        // playout of the hand; a whole-game playout has none.
        if (m_playout && !m_playoutGame)
            PauseUntil(m_game, table.m_timePauseStart, m_settings.m_delaySecs / 12.0);
        else if (!m_playoutGame)
            PauseUntil(m_game, table.m_timePauseStart, m_settings.m_delaySecs / 4.0);
    }

    // A chooser that found nothing must not skip the turn: the lowest legal card is played.
    if (slot == kNone && m_game.Hands().CountCards(seat) > 0) slot = m_game.Table().LowestLegalSlot(seat);
    PlayChosenCard(seat, slot);
    return result;
}

int16_t Engine::ComputerChoice(Seat seat) {
    // Autoplay is good for one card: any computer choice switches it off, and South must ask for
    // it again.
    m_autoplayMode = false;
    ++m_game.AiToolkit().m_callsToPlay;
    int16_t chosen = kNone;
    // An outside decider is asked first; when it declines, the strategy engine chooses.
    if (SeatDecider* decider = m_game.Decider(); decider && decider->ChoosePlay(m_game, seat, chosen))
        return chosen;
    // South is played in the coach's style, the same one PlayHint uses for its advice.
    const int16_t personality =
        seat == kSouth ? m_game.Roster().m_helpStyle : m_game.Players().GetStyle(seat);
    return m_game.Strategy().ChoosePlay(personality, seat, 0);
}

// South's turn: prompt, wait for a legal card, and answer the leader of a reopened trick
// when a take-back happened meanwhile. The slot chosen comes back through `slot`.
Seat Engine::ChooseForSouth(Seat seat, int16_t& slot) {
    Table& table = m_game.Table();
    Hands& hand = m_game.Hands();
    TrickRecord& field = m_game.TrickRecord();
    const Scorecard& rules = m_game.Scorecard();
    Host& host = m_game.GetHost();
    Seat result = kNoSeat;
    const bool lowering = table.m_refreshTag == "LowerCards";

    if (!lowering) hand.SetCardPopup(kNone);
    ShowTurn(m_game, seat);
    if (m_settings.m_delaySecs > 0 && !AnyPlayout()) host.PlaySoundSlot(SoundSlot::Prompt);
    if (!m_playoutGame) host.Redraw(TablePart::All);
    NextLesson(m_game);
    // In the first round, or while the cards are being lowered, an earlier selection is dropped so
    // that it cannot be played by accident.
    if (field.GetRound() < 2 || lowering) table.m_selected = kNone;

    // While the message about the received cards is still up, the usual prompts are held back so
    // as not to wipe it out.
    const bool receivedShowing = host.TickCount() <= table.m_helpTimer && !m_passReceiveString.empty();
    if (!receivedShowing) {
        const bool leading = field.PlayedCards() == 0;
        if (field.GetRound() == 1 && rules.m_twoLead && leading) {
            host.SetStatusText("You must lead your 2 of Clubs on the first round...", true);
            // The card is raised here, which is why HintPlay leaves the raised cards alone on the
            // first lead.
            hand.SetCardPopup(hand.Card2Index(kSouth, m_game.AiToolkit().PickLowRank(kSouth, kClubs)));
            host.Redraw(TablePart::Hand, kSouth);
            host.Redraw(TablePart::Chat);
        } else if (field.GetRound() == 1 && rules.m_lowClub) {
            host.SetStatusText("You must play your lowest Club on the first round...", true);
        } else if (leading) {
            host.SetStatusText("Select the card you wish to lead for this trick...", false);
            host.SetPrompt("Select the card you wish to lead for this trick...");
        } else {
            host.SetStatusText("Select the card you wish to play on this trick...", false);
            host.SetPrompt("Select the card you wish to play on this trick...");
        }
    }

    if (table.m_autoHintMode && !AnyPlayout()) PlayHint(m_game, false);
    for (;;) {
        while (table.m_selected == kNone) {
            if (HandInterrupted() || m_shuttingDown) return result;
            // Playout or autoplay can be switched on while South is thinking; the computer then
            // finishes the turn.
            if (AnyPlayout() || m_autoplayMode) {
                slot = ComputerChoice(seat);
                return result;
            }
            if (m_undoPlay) {
                const Seat reopened = TakeBackTrick(m_game, seat);
                // Several take-backs may happen in one turn. The latest reopened leader is kept,
                // and one that reopened nothing does not erase it.
                if (reopened != kNoSeat) result = reopened;
                m_undoPlay = false;
                host.Redraw(TablePart::All);
                continue;
            }
            // A click on the table that chose no card ends this wait but not the turn.
            WaitForHuman(m_game);
        }
        const int16_t chosen = table.m_selected;
        // Emptied before the checks, so that each refusal below goes back to waiting instead of
        // testing the same card for ever.
        table.m_selected = kNone;
        m_game.Hints().m_shown = false;
        if (!hand.CardExists(seat, chosen)) continue;
        if (!table.IsValidPlay(chosen, seat, true)) {
            host.PlaySoundSlot(SoundSlot::BadPlay);
            // The status bar is often hidden: the reason also goes where the player is looking.
            const std::string why = table.WhyNotPlayable(chosen, seat);
            if (!why.empty()) host.SetPrompt(why);
            continue;
        }
        // The lessons describe the coach's plays, so no other card may be played in the tutorial.
        if (m_tutorialStep > 0) {
            const std::string refusal = TutorialPlayRefusal(m_game, chosen, ComputerChoice(seat));
            if (!refusal.empty()) {
                host.ShowMsgBox(refusal, MsgBoxButtons::Ok, "");
                host.PlaySoundSlot(SoundSlot::BadPlay);
                continue;
            }
        }
        hand.SetCardPopup(kNone);
        host.Redraw(TablePart::All);
        // If the message about the received cards is still up, its time is ended here and the
        // status text is left alone for now.
        if (host.TickCount() > table.m_helpTimer) {
            host.SetStatusText(m_game.Players().GetNumPlaying() == 2
                                   ? "Waiting for the other player to play..."
                                   : "Waiting for the other players to play...",
                               false);
        } else {
            table.m_helpTimer = host.TickCount();
        }
        if (m_settings.m_delaySecs > 0) host.PlaySoundSlot(SoundSlot::CardPlay);
        slot = chosen;
        return result;
    }
}

// Carries out the turn: the trick gets the card before the hand loses it, and an empty slot
// changes nothing and tells the observer nothing.
void Engine::PlayChosenCard(Seat seat, int16_t slot) {
    Hands& hand = m_game.Hands();
    TrickRecord& field = m_game.TrickRecord();
    const Scorecard& rules = m_game.Scorecard();
    Host& host = m_game.GetHost();
    const Card card = hand.GetCard(seat, slot);
    if (card == kNoCard) return;

    // Told while the card is still in its slot; CardPlayed follows once hand and trick have both
    // changed.
    if (GameObserver* observer = m_game.Observer()) observer->CardChosen(m_game, seat, slot);
    const bool sounds = m_settings.m_delaySecs > 0 && !AnyPlayout();
    if (PlayMotionShown(m_game)) host.AnimatePlay(seat, slot, card);
    field.AddCard(seat, card);
    if (!m_playoutGame) m_game.GetHost().Redraw(TablePart::Trick);
    if (card == kQueenOfSpades) {
        field.m_queenOfSpadesPlayed = true;
        if (rules.m_qsBreaksHearts) field.m_heartsBroken = true;
        if (sounds) host.PlaySoundSlot(SoundSlot::QueenPlayed);
    }
    if (CardSuit(card) == kHearts) {
        // Tested before the flag is set, so the sound comes only with the heart that breaks the
        // suit, and not if the queen has already broken it.
        if (!field.m_heartsBroken && sounds) host.PlaySoundSlot(SoundSlot::HeartsBreak);
        field.m_heartsBroken = true;
    }
    m_game.Hints().m_shown = false;
    hand.SetCard(seat, slot, kNoCard);
    if (GameObserver* observer = m_game.Observer()) observer->CardPlayed(m_game, seat, card);

    if (!m_replayToRound) {
        ShowTurn(m_game, m_game.Players().NextPlayer(seat));
        if (!m_playoutGame) {
            // The whole table is redrawn after South's card, with open hands, or when the delay is
            // too short to follow single changes; otherwise the seat's hand and the chat are
            // enough.
            const bool full =
                seat == kSouth || hand.m_viewCards || (m_settings.m_delaySecs < 0.3f && !AnyPlayout());
            if (full) {
                host.Redraw(TablePart::All);
            } else {
                host.Redraw(TablePart::Hand, seat);
                host.Redraw(TablePart::Chat);
            }
        }
        host.SetPrompt("");
        // Cleared only after South's own card: a selection made while others play is South's
        // choice ahead, which PlayCard picks up on the next turn.
        if (seat == kSouth) m_game.Table().m_selected = kNone;
    }
}

/*
 * Decides which practice commands are available, asks the player about them, and passes accepted
 * ones on as requests. RunPracticeCommand checks the settings and the engine state, explains some
 * refusals in a message box, confirms, and posts to the game's request queue; it does not alter
 * the hand itself. GetPracticeEnables works out the availability flags from the same engine state.
 * SimulatePracticeCommand uses those flags to post random commands during an automatic test,
 * without any questions.
 */
#include "game/practice.h"

#include <cctype>
#include <cstdio>
#include <ctime>

#include "cards/general_random.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/requests.h"
#include "model/trick_record.h"
#include "platform/clock.h"

namespace {

// The states in which a hand is under way: dealing, passing or playing tricks. Most commands are
// refused outside them.
bool Playing(const Engine& engine) {
    return engine.IsState(GameState::NewHand) || engine.IsState(GameState::NewPass) ||
           engine.IsState(GameState::NewTrick);
}

// Asked only when the player wants practice commands confirmed.
bool Confirmed(Game& game, const std::string& text) {
    // The setting is tested first, so with confirmation off no box opens and the command counts as
    // accepted.
    return !game.Engine().m_settings.m_confirmPractice || AskConfirm(game, text);
}

void Tell(Game& game, const std::string& text) {
    game.GetHost().ShowMsgBox(text, MsgBoxButtons::Ok, "TambHearts");
}

std::string Lower(std::string text) {
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

PracticeEnables GetPracticeEnables(const Game& game) {
    const Engine& engine = game.Engine();
    const bool tutorial = engine.m_tutorialStep > 0;
    const bool practice = engine.m_settings.m_allowPractice;
    const bool playing = Playing(engine);
    const bool trick = engine.IsState(GameState::NewTrick);
    PracticeEnables on;
    on.hint = practice && playing;
    on.autoHint = on.hint && !tutorial;
    // The conditions shared by repass and redeal, leaving out the cutting of the deck. In the
    // tutorial they hold only in developer mode.
    const bool repassBeforeCut = !engine.m_redealHand && !engine.m_replayToRound && practice &&
                                 (!tutorial || engine.m_developerMode) && playing;
    on.repass = repassBeforeCut && !game.Deck().m_cuttingDeck;
    // Unlike repass, redeal stays available while the deck is being cut. A replay in progress
    // enables it by itself, even with practice off.
    on.redeal = repassBeforeCut || engine.m_replayToRound;
    on.replay = on.repass && trick;
    // Needs a finished trick, so it is off in round 1. RunPracticeCommand treats a take-back in
    // that round as a return to the passing.
    on.takeBack = on.repass && trick && game.TrickRecord().GetRound() > 1;
    // The practice setting is not consulted here; RunPracticeCommand checks it when playout is
    // being switched on and answers with a message.
    on.playout = !tutorial && playing;
    // The assign window is not built yet: its entry stays disabled.
    on.assign = false;
    return on;
}

bool AskConfirm(Game& game, const std::string& text) {
    const Engine& engine = game.Engine();
    Host& host = game.GetHost();
    // An automatic test has nobody to answer, so each question counts as a yes and no box holds up
    // the run.
    if (engine.m_autoplayTest) return true;
    const PlaySettings& settings = engine.m_settings;
    const std::string lower = Lower(text);
    // Concessions are recognised by the wording of the question, ignoring case. Rewording a
    // caller's text can therefore change whether the automatic path below applies.
    const bool concession =
        lower.find("concede") != std::string::npos || lower.find("claim the rest?") != std::string::npos;
    // A concession is accepted without a box only if its confirmation is off and at least one
    // concede option is on. With both options off the box still appears.
    if (!settings.m_confirmConcede && (settings.m_concedeTricks || settings.m_concedePoints) && concession) {
        host.SetPrompt("Auto-concede playout...");
        PauseUntil(game, -1, 1.0);
        // Clears the notice after the pause so that it does not linger into later play.
        host.SetPrompt("");
        return true;
    }
    const std::string title = text.find("concede") != std::string::npos ? "Concede?" : "Are you sure?";
    return host.ShowMsgBox(text, MsgBoxButtons::YesNo, title) == kAnswerYes;
}

// Returns true only when a request was posted. A refusal and a declined question both give false,
// so the caller cannot tell them apart.
bool RunPracticeCommand(Game& game, PracticeCommand command) {
    const Engine& engine = game.Engine();
    const bool tutorial = engine.m_tutorialStep > 0;
    const bool practice = engine.m_settings.m_allowPractice;
    RequestQueue& requests = game.Requests();
    switch (command) {
        case PracticeCommand::TakeBack:
            if (tutorial) {
                Tell(game, "Sorry, you cannot Undo in the Tutorial.");
                return false;
            }
            if (!practice) {
                Tell(game, kPracticeDisabledText);
                return false;
            }
            // While the cards are being passed there is no card play to take back.
            if (!engine.IsState(GameState::NewTrick)) return false;
            // Round 1 has no earlier trick to return to, so the step back leads to the passing:
            // the question changes and a Repass is posted in place of a TakeBack.
            if (game.TrickRecord().GetRound() <= 1) {
                if (engine.m_replayToRound) return false;
                if (!Confirmed(game, "Are you sure you want to take back your previous pass?")) return false;
                requests.Post({RequestKind::Repass});
                return true;
            }
            if (!Confirmed(game, "Are you sure you want to take back your previous card play?")) return false;
            requests.Post({RequestKind::TakeBack});
            return true;
        case PracticeCommand::Replay:
            if (!practice) {
                Tell(game, kPracticeDisabledText);
                return false;
            }
            // Refused without a message, unlike the practice setting above: a replay is already
            // running or no hand is under way.
            if (engine.m_replayToRound || !Playing(engine)) return false;
            if (!Confirmed(game, "Are you sure you want to restart the card play for this hand?"))
                return false;
            requests.Post({RequestKind::Replay});
            return true;
        case PracticeCommand::Repass:
            if (!practice) {
                Tell(game, kPracticeDisabledText);
                return false;
            }
            if (engine.m_replayToRound || !Playing(engine)) return false;
            if (!Confirmed(game, "Are you sure you want to restart the passing for this hand?")) return false;
            requests.Post({RequestKind::Repass});
            return true;
        case PracticeCommand::Redeal:
            // A replay in progress lifts the need for the practice setting, matching the redeal
            // flag in GetPracticeEnables.
            if (!practice && !engine.m_replayToRound) {
                Tell(game, kPracticeDisabledText);
                return false;
            }
            if (!Playing(engine)) return false;
            if (!Confirmed(game, "Are you sure you want to redeal the cards for this hand?")) return false;
            requests.Post({RequestKind::Redeal});
            return true;
        case PracticeCommand::Playout:
            // These limits apply only to switching playout on. Once it is running it can be
            // switched off even in the tutorial or with practice disabled, and without a question.
            if (!engine.m_playout && (!practice || tutorial)) {
                Tell(game, tutorial ? "Sorry, but practice options are not allowed in the tutorial."
                                    : kPracticeDisabledText);
                return false;
            }
            // Demo mode starts playout without asking.
            if (!engine.m_playout && !engine.m_demoMode &&
                !Confirmed(game, "Are you sure you want to playout?"))
                return false;
            requests.Post({RequestKind::TogglePlayout});
            return true;
    }
    return false;
}

void SimulatePracticeCommand(Game& game) {
    Engine& engine = game.Engine();
    // Does nothing outside an automatic test, or when the hand is already interrupted, so a
    // simulated command is not piled on top of that interruption.
    if (!engine.m_autoplayTest || engine.HandInterrupted()) return;
    GeneralRandom& random = game.GetHost().Random();
    // Only draws above 0.995 go on, which keeps simulated commands rare: with even draws from 0 to
    // 1, about one call in 200.
    if (random.Next() <= 0.995) return;
    // Draws from 0 up to but not including 1 map to 1..6; 0.5, for example, gives 4.
    const int r = 1 + int(random.Next() * 6.0);
    const PracticeEnables on = GetPracticeEnables(game);
    const char* what = nullptr;
    // A command that is not available falls through to the next one. With r at 6 in round 1,
    // take-back is off, so replay is tried, then repass, then redeal. An r of 1 skips them all and
    // reaches the new-game draw.
    if (r >= 5 && on.takeBack) {
        what = "TEST: Simulating a takeback/undo during round ";
        game.Requests().Post({RequestKind::TakeBack});
    } else if (r >= 4 && on.replay) {
        what = "TEST: Simulating a replay during round ";
        game.Requests().Post({RequestKind::Replay});
    } else if (r >= 3 && on.repass) {
        what = "TEST: Simulating a rebid/repass during round ";
        game.Requests().Post({RequestKind::Repass});
    } else if (r >= 2 && on.redeal) {
        what = "TEST: Simulating a redeal during round ";
        game.Requests().Post({RequestKind::Redeal});
    } else if (random.Next() < 0.2) {
        what = "TEST: Simulating a new game during round ";
        // A new game is signalled by an engine flag, while the other branches post a request.
        engine.m_newGame = true;
    }
    // Nothing was chosen, so the prompt and the last recorded test action stay as they were.
    if (!what) return;
    engine.m_lastTestAction = std::string(what) + std::to_string(game.TrickRecord().GetRound()) + " [" +
                              LocalTimeText("%H:%M:%S") + "]";
    game.GetHost().SetPrompt(engine.m_lastTestAction);
}

/*
 * Decides after a trick whether the rest of the hand is still worth playing and, if not, asks
 * South whether the computer should finish it. OfferClaimOrConcession tries ClaimQuestion first,
 * whose non-empty text doubles as the signal that an offer is due, and turns to AllPointsTaken
 * only when that text is empty. Both offers share Engine::m_concedeOffersOpen, which NewPlay sets
 * for each hand and which is cleared before a question goes up. A yes switches the hand to
 * playout, and the trick loop carries on from there.
 */
#include "game/claims.h"

#include "ai/strategy.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/practice.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "rules/scorecard.h"

namespace {

// Changes the first occurrence only and leaves a text without `from` as it is, so the same swaps
// can be tried on every wording of the question.
void Replace(std::string& text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
}

// The hand is shown face up while the player decides, then as it was.
bool AskWithCardsShown(Game& game, const std::string& question) {
    Hands& hand = game.Hands();
    Host& host = game.GetHost();
    // The old value is kept because the hands may already be open, and they must then stay open
    // after the answer.
    const bool wasShown = hand.m_viewCards;
    hand.m_viewCards = true;
    host.Redraw(TablePart::All);
    host.PresentTable();
    const bool yes = AskConfirm(game, question);
    hand.m_viewCards = wasShown;
    host.Redraw(TablePart::All);
    return yes;
}

void PlayOutTheRest(Game& game, const char* status) {
    // While this flag is up PlayCard takes South's cards from ComputerChoice; NewBid drops it
    // again before the next hand.
    game.Engine().m_playout = true;
    game.GetHost().SetStatusText(status, false);
    game.GetHost().Redraw(TablePart::All);
}

}  // namespace

std::string ClaimQuestion(Game& game, Seat winner) {
    const Engine& engine = game.Engine();
    Hands& hand = game.Hands();
    const Players& players = game.Players();
    Scorecard& score = game.Scorecard();
    const int round = game.TrickRecord().GetRound();
    if (!engine.m_settings.m_concedeTricks || !ValidSeat(winner) || round > 13) return "";
    if (engine.m_tutorialStep > 0 || hand.CountCards(kSouth) <= 1 || hand.CountCards(winner) < 2) return "";
    hand.PrecalcHighestInSuit();
    score.UpdateHandPoints();
    // Counts the tricks still to come: with GetRound at 9, rounds 9 to 13 are left, so the winner
    // needs 14 - 9 = 5 sure cards.
    if (game.Strategy().GuaranteedWinCards(winner, true) < 14 - round) return "";

    // Partners sit two seats apart. When the partner's seat is out of the game the winner is
    // judged and named alone.
    const Seat partner = WrapSeat(winner + 2);
    const bool team = score.m_teams && !players.IsNotPlaying(partner);
    const bool ours = winner == kSouth || (team && partner == kSouth);
    std::string question;
    if (winner == kSouth)
        question =
            "Since you are guaranteed all the remaining tricks by leading high, would you like to claim the "
            "rest?";
    else if (ours)
        question =
            "Since " + players.GetName(winner) +
            " and you are guaranteed all the remaining tricks by leading high, would you like to claim "
            "the rest?";
    else if (team)
        question = "Since " + players.GetName(winner) + " and " + players.GetName(partner) +
                   " are guaranteed all the remaining tricks by leading high, would you like to concede the "
                   "rest of the tricks?";
    else
        question =
            "Since " + players.GetName(winner) +
            " is guaranteed all the remaining tricks by leading high, would you like to concede the rest "
            "of the tricks?";
    if (game.Strategy().WhoIsShooting() != winner)
        Replace(question, "by leading high", "no matter how they lead");
    if (round == 13) {
        Replace(question, "all the remaining tricks", "the final trick");
        Replace(question, "the rest of the tricks", "the final trick");
    }
    return question;
}

// Looks only at rounds before the current one, so cards lying in an unfinished trick do not count
// as taken.
bool AllPointsTaken(const Game& game) {
    const TrickRecord& field = game.TrickRecord();
    const Scorecard& score = game.Scorecard();
    int hearts = 0;
    bool queen = false, jack = false;
    for (int round = 1; round < field.GetRound() && round <= 13; ++round)
        for (Seat seat : AllSeats()) {
            const Card c = field.GetHistory(round, seat);
            if (c == kNoCard) continue;
            hearts += CardSuit(c) == kHearts;
            queen = queen || c == kQueenOfSpades;
            jack = jack || c == kJackOfDiamonds;
        }
    if (!queen || hearts < 13) return false;
    // The jack matters only when it carries a bonus; otherwise the queen and thirteen hearts are
    // enough.
    if (score.m_jodBonus != 0 && !jack) return false;
    return true;
}

void OfferClaimOrConcession(Game& game, Seat winner) {
    Engine& engine = game.Engine();
    // A game being replayed silently up to a trick asks nothing on the way.
    if (engine.AnyPlayout() || engine.m_replayToRound || !engine.m_concedeOffersOpen) return;
    const std::string claim = ClaimQuestion(game, winner);
    if (!claim.empty()) {
        // Closed before asking, so a no uses up the hand's offer just as a yes does, and the
        // concession below is not tried afterwards.
        engine.m_concedeOffersOpen = false;
        if (AskWithCardsShown(game, claim)) PlayOutTheRest(game, "The rest of the hand has been conceded...");
        return;
    }
    const PlaySettings& settings = engine.m_settings;
    if (!settings.m_concedePoints || game.TrickRecord().GetRound() > 12) return;
    if (game.Players().IsNotPlaying(kSouth) || engine.m_tutorialStep > 0 || !AllPointsTaken(game)) return;
    // A sun shot needs every trick and not just the points, so with that bonus in force the offer
    // waits until the points are split.
    if (game.Scorecard().m_sunshotBonus != 0 && !game.Strategy().IsPointsSplit()) return;
    engine.m_concedeOffersOpen = false;
    if (AskWithCardsShown(
            game, "Since all points have now been taken, would you like to concede the rest of the hand?"))
        PlayOutTheRest(game, "The rest of the hand is autoplaying out...");
}

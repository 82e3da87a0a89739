/*
 * Plays a saved hand on a game of its own without a display and compares the outcome with the
 * scores in the file. The game is set up first, then the saved hand is applied and played, and the
 * scores are gathered in the file's layout.
 */
#include "game/saved_game_replay.h"

#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "game/saved_game_text.h"
#include "game/saved_games.h"
#include "rules/scorecard.h"

HandReplay ReplaySavedHand(const std::filesystem::path& file, int toRound) {
    HandReplay result;
    std::string error;
    const std::optional<SavedGame> saved = LoadGameFile(file, &error);
    if (!saved) {
        result.error = error;
        return result;
    }
    HeadlessHost host;
    host.recordTranscript = false;
    Game game(host);
    game.Options().ResetOptions("");
    Engine& engine = game.Engine();
    engine.m_autoTestMode = true;
    engine.m_playoutGame = true;
    engine.m_firstGame = false;
    engine.m_settings.m_delaySecs = 0;
    engine.SetState(GameState::NewGame);
    ApplySavedGame(game, *saved, toRound);
    PlayHand(game);

    SavedScores scores{};
    const Scorecard& score = game.Scorecard();
    if (saved->teams) {
        scores[size_t(kSouth)] = score.GetScore(kTeamNorthSouth);
        scores[size_t(kWest)] = score.GetScore(kTeamWestEast);
    } else {
        for (Seat seat : AllSeats())
            scores[size_t(seat)] = saved->playing[size_t(seat)] ? score.GetScore(seat) : 0;
    }
    result.handNumber = saved->handNumber;
    result.scores = ScoreLineText(*saved, scores);
    // A comparison needs recorded final scores and a toRound beyond the last recorded trick: with
    // 13 tricks, 14 is checked and 13 is not.
    result.checked = saved->scoreAfter.has_value() && toRound > int(saved->tricks.size());
    if (saved->scoreAfter) result.savedScores = ScoreLineText(*saved, *saved->scoreAfter);
    // checked comes first, as it guarantees that scoreAfter holds a value.
    result.matches = result.checked && scores == *saved->scoreAfter;
    return result;
}

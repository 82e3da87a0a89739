/*
 * Turns a difficulty level into opponents, coach and handicap, and turns a seated table back into
 * a level. LevelSetupFor supplies the setup both to DifficultyQuestion, which words it, and to
 * SetDifficulty, which applies it. DifficultyOf works the other way, from the skill and aggression
 * of the seated styles and the handicap, so its result need not equal the level last asked for.
 * Seats and handicap therefore have to be in place before CalcDifficulty stores the level on the
 * table.
 */
#include "game/difficulty.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "ai/roster.h"
#include "cards/general_random.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/table.h"
#include "model/players.h"
#include "rules/scorecard.h"

namespace {

// West, North, East, coach.
constexpr std::array<std::array<int16_t, 4>, kDifficultyLevelCount> kLevels = {{
    {2, 0, 1, 4},
    {0, 2, 4, 4},
    {3, 4, 2, 4},
    {6, 7, 5, 7},
    {7, 6, 5, 6},
}};

// Whole points the way the rest of the scoring rounds: halves to the even neighbour.
int16_t RoundPoints(double v) {
    // With the default rounding mode 12.5 becomes 12 and 13.5 becomes 14.
    return int16_t(std::nearbyint(v));
}

// A game may have an end score of 0. Counting it as 500 keeps the handicap from vanishing and
// DifficultyOf from dividing by zero.
int EndScore(const Game& game) {
    const int end = game.Scorecard().m_gameEndScore;
    return end == 0 ? 500 : end;
}

// Gives "A", "A and B" or "A, B, and C", and an empty text for no names.
std::string JoinNames(const std::vector<std::string>& names) {
    if (names.size() <= 1) return names.empty() ? "" : names[0];
    if (names.size() == 2) return names[0] + " and " + names[1];
    std::string out;
    for (size_t i = 0; i + 1 < names.size(); ++i)
        out += names[i] + ", ";
    return out + "and " + names.back();
}

int16_t RandomPersonality(Game& game) {
    const int16_t p = int16_t(game.GetHost().Random().Next() * kPersonalities);
    // The clamp keeps the index valid should the scaled draw ever reach kPersonalities.
    return p < kPersonalities ? p : int16_t(kPersonalities - 1);
}

// A random personality whose name differs from those already seated. A skin that gives many
// personalities one name must not keep the draw going for ever: after a fair number of draws the
// first personality with a free name is taken.
int16_t RandomPersonalityUnlike(Game& game, const std::vector<int16_t>& seated) {
    const Roster& roster = game.Roster();
    // Names are compared rather than indexes because SetAIPlayers is given names: two
    // personalities sharing one could not be told apart at the table.
    const auto free = [&](int16_t p) {
        for (int16_t other : seated)
            if (roster.GetSkinnedName(other) == roster.GetSkinnedName(p)) return false;
        return true;
    };
    for (int draw = 0; draw < 100; ++draw)
        if (const int16_t p = RandomPersonality(game); free(p)) return p;
    for (int16_t p = 0; p < kPersonalities; ++p)
        if (free(p)) return p;
    // Every name is taken by now, so a repeated name is accepted rather than leaving the seat
    // without a player.
    return RandomPersonality(game);
}

// A style that stands for no personality (a remote or vacated seat) is judged by the last one.
int16_t SeatStyle(const Players& players, Seat seat) {
    const int16_t style = players.GetStyle(seat);
    return style == kNone || style == kPersonalityRemote ? players.GetOldStyle(seat) : style;
}

}  // namespace

LevelSetup LevelSetupFor(const Game& game, int level) {
    LevelSetup setup;
    // An unknown level, kRandomPlayersLevel included, gets the default setup; SetDifficulty deals
    // with the random level before coming here.
    if (level < 0 || level >= kDifficultyLevelCount) return setup;
    const auto& row = kLevels[size_t(level)];
    setup.west = row[0];
    setup.north = row[1];
    setup.east = row[2];
    setup.coach = row[3];
    const Scorecard& score = game.Scorecard();
    const int16_t playing = game.Players().GetNumPlaying();
    // In team play North is South's partner: the beginner gets the weak one as partner.
    if (level == 0 && score.m_teams && playing == 4) std::swap(setup.west, setup.north);
    // With two seats playing, DifficultyOf treats North as the opponent to judge; here North gets
    // personality 1 in place of the row's 2.
    if (level == 1 && playing == 2) setup.north = 1;
    // A fifth of the end score either way: in a game to 100 the computer seats start with 20
    // points at level 0, and level 4 gives -20, which is South's burden.
    if (level == 0) setup.handicap = RoundPoints(0.2 * EndScore(game));
    if (level == 4) setup.handicap = RoundPoints(-0.2 * EndScore(game));
    return setup;
}

std::string DifficultyQuestion(const Game& game, int level) {
    if (level < 0 || level >= kDifficultyLevelCount) return "";
    const LevelSetup setup = LevelSetupFor(game, level);
    const Players& players = game.Players();
    const Roster& roster = game.Roster();
    std::vector<std::string> names;
    // Seats that are not playing are left out, so the question names only opponents the player
    // will meet.
    for (auto [seat, personality] :
         {std::pair{kWest, setup.west}, std::pair{kNorth, setup.north}, std::pair{kEast, setup.east}})
        if (!players.IsNotPlaying(seat)) names.push_back(roster.GetSkinnedName(personality));
    const std::string change = "Change to " + JoinNames(names);
    // Rounding is the same on both sides of zero, so this one figure matches the handicap of level
    // 0 as well as that of level 4.
    const std::string handicap = std::to_string(std::abs(RoundPoints(EndScore(game) * -0.2)));
    const std::string strategies =
        "Players will aggressively stop shots, 'stick low man', and other strategies that may confuse a "
        "recreational player. ";
    switch (level) {
        case 0:
            return change + " for the easiest level of difficulty?  Others will be handicapped " + handicap +
                   " points to make it a little easier! Proceed to the Beginner level?";
        case 1:
            return change + " for an easy (Novice) level of difficulty?";
        case 2:
            return change + " for an average (Apprentice) level of difficulty?";
        case 3:
            return change + " for a challenging level of difficulty?  " + strategies +
                   "Proceed to the Challenger level?";
        // Only level 4 gets here, as the range was checked at the top.
        default:
            return change + " for the hardest difficulty? " + strategies + "Handicapped by " + handicap +
                   " for extra challenge! ";
    }
}

int16_t DifficultyOf(const Game& game) {
    const Players& players = game.Players();
    const Roster& roster = game.Roster();
    const Scorecard& score = game.Scorecard();
    const int16_t playing = players.GetNumPlaying();
    // The middle of the scale, moved by each seat's traits and then by the handicap. Without
    // teams, two opponents of skill 2 give 2.25 + 0.5 + 0.5 = 3.25, which is level 3; a handicap
    // of -20 in a game to 100 adds 1 and makes it level 4. Two of skill 0 with a handicap of +20
    // come to 2.25 - 1 - 1 = 0.25, level 0.
    double d = 2.25;
    for (Seat seat : {kWest, kNorth, kEast}) {
        // With two seats playing, North is judged in West's turn as well as its own. Without teams
        // a lone opponent thus weighs as much as a pair.
        const Seat judged = seat == kWest && playing == 2 ? kNorth : seat;
        const int16_t style = SeatStyle(players, judged);
        const bool opponent = seat != kNorth || !score.m_teams;
        // Without team play North is one more opponent, but the level is set by West and East.
        const bool counts =
            !players.IsNotPlaying(judged) && !(seat == kNorth && playing == 4 && !score.m_teams);
        // The range test also protects the roster lookups below, since a seat's old style may
        // itself stand for no personality.
        if (!counts || style < 0 || style >= kPersonalities) continue;
        const int skill = roster.GetSkill(style);
        if (opponent) {
            if (skill == 2) d += score.m_teams ? 0.75 : 0.5;
            if (skill == 0) d -= 0.5;
            if (roster.GetAggress(style) == 2) d -= 0.25;
        } else {
            // For South's partner the signs turn round: a strong partner makes the game easier, a
            // weak one harder.
            if (skill == 2) d -= 0.5;
            if (skill == 0) d += 0.75;
        }
    }
    // The divisor is negative, so points given to the computer seats lower the level. The full
    // handicap of level 0 or level 4 moves it by exactly one step.
    d += score.m_handicapPoints / (-0.2 * EndScore(game));
    // Lifts sums such as 2.5 and 2.75 to level 3, where floor alone would leave them at 2; from
    // 3.5 the table already counts as level 4.
    if (d >= 2.5 && d <= 3.25) d = 3;
    if (d >= 3.5) d = 4;
    int16_t level = int16_t(std::max(0.0, std::floor(d)));
    if (level >= kDifficultyLevelCount) level = kDifficultyLevelCount - 1;
    return level;
}

int16_t CalcDifficulty(Game& game) {
    game.Table().m_difficultyLevel = DifficultyOf(game);
    return game.Table().m_difficultyLevel;
}

bool SetDifficulty(Game& game, int level) {
    // Refused before anything is touched, so a false answer means the table is as it was.
    if (level != kRandomPlayersLevel && (level < 0 || level >= kDifficultyLevelCount)) return false;
    Roster& roster = game.Roster();
    Scorecard& score = game.Scorecard();
    // A skin's or the player's own names stay; only the traits go back to the shipped ones.
    const bool ownNames = !roster.ActiveSkin().empty() || roster.AreBotsCustomized();
    roster.ResetPersonalities(ownNames, kNone);
    if (level == kRandomPlayersLevel) {
        score.m_handicapPoints = 0;
        SeatRandomPlayers(game);
    } else {
        const LevelSetup setup = LevelSetupFor(game, level);
        roster.m_helpStyle = setup.coach;
        score.m_handicapPoints = setup.handicap;
        // The three about to sit down are reset one by one with their names kept, before those
        // names are used to seat them.
        for (int16_t p : {setup.west, setup.north, setup.east})
            roster.ResetPersonalities(true, p);
        // The order is West, East, North, unlike the West, North, East used elsewhere here. All
        // three are plain names, so a mix-up would still compile.
        game.Table().SetAIPlayers(roster.GetSkinnedName(setup.west), roster.GetSkinnedName(setup.east),
                                  roster.GetSkinnedName(setup.north));
    }
    // A game that has only just begun starts again with the new handicap.
    if (game.Table().JustStarted()) score.ResetScore();
    // Comes after seating and handicap because it reads both. What is stored is the level the
    // table amounts to, not the argument.
    CalcDifficulty(game);
    if (!game.Engine().IsState(GameState::Startup)) game.GetHost().Redraw(TablePart::All);
    return true;
}

void SeatRandomPlayers(Game& game) {
    Roster& roster = game.Roster();
    roster.ResetPersonalities(false, kNone);
    std::vector<int16_t> seated;
    // The list grows with each draw, so the second and third players are checked against those
    // already chosen.
    for (int n = 0; n < 3; ++n)
        seated.push_back(RandomPersonalityUnlike(game, seated));
    game.Table().SetAIPlayers(roster.GetSkinnedName(seated[0]), roster.GetSkinnedName(seated[2]),
                              roster.GetSkinnedName(seated[1]));
    CalcDifficulty(game);
    if (!game.Engine().IsState(GameState::Startup)) game.GetHost().Redraw(TablePart::All);
}

/*
 * Keeps each player's solo results as counters in the statistics section of the settings, and
 * turns them into titles and table cells. The keys are the player's name plus a suffix, so the
 * recording functions and ReadProfileRecord must spell the suffixes alike. Hand results are added
 * after scoring and game results once a winner is known. For display, StatisticsProfiles picks the
 * names, ReadProfileRecord loads one, and StatisticsRows lays the records out in columns.
 */
#include "game/statistics.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/profile.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "platform/ascii.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"

namespace {

int32_t Counter(const SettingsStore& settings, const std::string& key) {
    return settings.GetInt(kStatisticsSection, key, 0);
}

// The settings file may hold any count; one at the limit stays there rather than overflow.
void Add(SettingsStore& settings, const std::string& key, int32_t amount) {
    const int64_t sum = int64_t(Counter(settings, key)) + amount;
    settings.SetInt(kStatisticsSection, key, int32_t(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
}

// Rounds to the nearest whole percent, halves away from zero: 1 of 8 is 12.5 and shows as "13%". A
// zero total is divided as 1, so 0 of 0 gives "0%".
std::string Percent(int32_t count, int32_t of) {
    return std::to_string(int64_t(std::lround(100.0 * count / (of == 0 ? 1 : of)))) + "%";
}

}  // namespace

void RecordHandStatistics(Game& game) {
    SettingsStore& settings = game.GetHost().Settings();
    const Scorecard& score = game.Scorecard();
    const std::string name = game.Players().GetMyOfflineName();
    // In team play the points are the whole side's, while the moon, queen and trick checks below
    // still look at South alone.
    const int32_t result = score.GetHandPoints(score.m_teams ? kTeamNorthSouth : kSouth);
    // The first match wins, so a hand enters at most one of these four counters. The moon is
    // tested first, or a moon hand that scores 0 would count as a 0-point hand. The last branch
    // goes by who won the queen, not by the total; a 5-point hand without her enters none.
    if (score.WhoShotMoon() == kSouth)
        Add(settings, name + "-Moonshots", 1);
    else if (result == 0)
        Add(settings, name + "-0PtHands", 1);
    else if (result == 1)
        Add(settings, name + "-1PtHands", 1);
    else if (game.TrickRecord().CardWonBy(kQueenOfSpades) == kSouth)
        Add(settings, name + "-13+PtHands", 1);
    Add(settings, name + "-TotalPoints", result);
    // Stands apart from the chain above, so one hand can count both as a 0-point hand and as one
    // without tricks.
    if (game.TricksTaken().GetTaken(kSouth) == 0) Add(settings, name + "-NoTricks", 1);
}

// The winner may be a seat or a team; whatever does not include South counts as a loss.
std::string RecordGameStatistics(Game& game, Seat winner) {
    SettingsStore& settings = game.GetHost().Settings();
    const Players& players = game.Players();
    const std::string name = players.GetMyOfflineName();
    int32_t wins = Counter(settings, name + "-Wins");
    int32_t losses = Counter(settings, name + "-Losses");
    const int32_t played = Counter(settings, name + "-GamesPlayed");
    const bool southWon = winner == kSouth || winner == kTeamNorthSouth;
    (southWon ? wins : losses) += 1;
    // The counts already include this game: 3 wins and 2 losses stored, then a win, reads "4 out
    // of 6".
    const std::string line = name + " has now won " + std::to_string(wins) + " out of " +
                             std::to_string(wins + losses) + " solo games.";
    // A demo game still gets its line, but must leave before anything is stored.
    if (game.Engine().m_demoMode) return line;
    settings.SetInt(kStatisticsSection, name + "-Wins", wins);
    settings.SetInt(kStatisticsSection, name + "-Losses", losses);
    // A larger stored count is never lowered: 12 stays 12 when wins and losses add up to 10.
    settings.SetInt(kStatisticsSection, name + "-GamesPlayed", std::max(played, wins + losses));

    // Counts by the number of the personality in the seat, as in "-WonTo3", so the seat itself is
    // not remembered. Empty seats and personalities outside the numbered range are left out.
    auto count = [&](const char* what, Seat seat) {
        if (!players.DoesPlayerExist(seat)) return;
        const int16_t personality = game.Roster().GetPers(seat);
        if (personality >= 0 && personality < kPersonalities)
            Add(settings, name + what + std::to_string(personality), 1);
    };
    if (southWon) {
        count("-WonTo", kWest);
        count("-WonTo", kEast);
        // North is South's partner in team play, not a beaten opponent.
        if (!game.Scorecard().m_teams) count("-WonTo", kNorth);
    } else {
        // A loss is charged only to the winner, or to both opponents when they win as a team.
        // North needs no team case, since its team's win is South's win too.
        if (winner == kWest || winner == kTeamWestEast) count("-LostTo", kWest);
        if (winner == kEast || winner == kTeamWestEast) count("-LostTo", kEast);
        if (winner == kNorth) count("-LostTo", kNorth);
    }
    return line;
}

// Counters that were never stored read as 0, so an unknown name gives a blank record rather than
// an error.
ProfileRecord ReadProfileRecord(const SettingsStore& settings, const std::string& name) {
    ProfileRecord r;
    r.name = name;
    r.wins = Counter(settings, name + "-Wins");
    r.losses = Counter(settings, name + "-Losses");
    r.hands = Counter(settings, name + "-Hands");
    r.moonshots = Counter(settings, name + "-Moonshots");
    r.zeroPointHands = Counter(settings, name + "-0PtHands");
    r.onePointHands = Counter(settings, name + "-1PtHands");
    r.queenHands = Counter(settings, name + "-13+PtHands");
    r.totalPoints = Counter(settings, name + "-TotalPoints");
    r.noTrickHands = Counter(settings, name + "-NoTricks");
    // The index is the personality number, which StatisticsRows uses again to look up the name.
    for (int p = 0; p < 8; ++p)
        r.lostTo[size_t(p)] = Counter(settings, name + "-LostTo" + std::to_string(p));
    return r;
}

// The number of games sets the rank and the share of wins sets the grade. With 40 wins in 60 games
// the rank is Master; 40 is below 42 (70%) but above 36 (60%), so the title is "Master 2nd Class".
std::string RatingTitle(int32_t wins, int32_t losses) {
    const double g = double(wins) + double(losses);
    const double w = wins;
    // Needs 300 games and more than 80% won; 240 of 300 is exactly 80% and falls through to
    // "Grandmaster 1st Class".
    if (g > 299 && w > 0.8 * g) return "World Champion";
    const char* rank = nullptr;
    // Tested from the top down, so each step needs only its lower bound. Below 5 games the title
    // is returned at once, without a grade.
    if (g > 199)
        rank = "Grandmaster";
    else if (g >= 100)
        rank = "Champion";
    else if (g >= 50)
        rank = "Master";
    else if (g >= 20)
        rank = "Challenger";
    else if (g >= 5)
        rank = "Apprentice";
    else if (g >= 1)
        return w >= 0.3 * g ? "Beginner's luck" : "Rookie";
    else
        return "First-timer";
    const char* grade = w >= 0.7 * g    ? " 1st Class"
                        : w >= 0.6 * g  ? " 2nd Class"
                        : w >= 0.45 * g ? " 3rd Class"
                        : w >= 0.3 * g  ? " Improving"
                                        : " Learning";
    return std::string(rank) + grade;
}

// Reads the number inside the first brackets, so "Professional bot (1500)" gives 1500. Without
// both brackets the whole text is read; brackets in the wrong order leave nothing to read.
int32_t StripRating(std::string_view text) {
    const size_t open = text.find('(');
    const size_t close = text.find(')');
    if (open != std::string_view::npos && close != std::string_view::npos)
        text = close > open ? text.substr(open + 1, close - open - 1) : std::string_view();
    // from_chars does not skip leading spaces itself.
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // Stays 0 when the text does not start with a number or the number does not fit.
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// Roster personalities get a fixed label by skill, whatever rating is stored for the seat. Only
// South's empty rating is replaced by kUnrated; another seat's is returned as it is.
std::string SeatRating(const Game& game, Seat seat) {
    const Players& players = game.Players();
    if (seat == kSouth) {
        const std::string rating = players.GetStoredRating(kSouth);
        return rating.empty() ? kUnrated : rating;
    }
    const int16_t style = players.GetStyle(seat);
    if (style >= 0 && style < kPersonalities) {
        switch (game.Roster().GetSkill(style)) {
            case 2:
                return "Professional bot (1500)";
            case 1:
                return "Provisional bot (1000)";
            default:
                return "Novice bot (500)";
        }
    }
    return players.GetStoredRating(seat);
}

// The current player comes first even without any hands; others need at least one recorded hand.
// The list stops at four names, the number of columns StatisticsRows fills.
std::vector<std::string> StatisticsProfiles(const SettingsStore& settings, const std::string& current) {
    std::vector<std::string> names{current};
    const std::vector<std::string> stored = ProfileNames(settings, current);
    for (const std::string& name : stored) {
        if (names.size() == 4) break;
        // Compared without case or outer spaces, so the current player does not appear twice.
        if (EqualsIgnoringCase(TrimmedText(name), TrimmedText(current))) continue;
        if (Counter(settings, name + "-Hands") != 0) names.push_back(name);
    }
    return names;
}

// The result is a list of rows, each with its label first and then four cells, however many
// records are given.
std::vector<std::vector<std::string>> StatisticsRows(const std::vector<ProfileRecord>& columns,
                                                     bool valuesMode,
                                                     const std::array<std::string, 8>& personalityNames) {
    static const char* const kLabels[] = {
        "Player name:",    "Games won:",     "Hands played:",   "Moonshots:",
        "0-point Hands:",  "1-point Hands:", "QS Taken Hands:", "Avg. points/hand:",
        "No-trick Hands:", "Lost most to:",  "Rating:"};
    std::vector<std::vector<std::string>> rows;
    for (const char* label : kLabels)
        rows.push_back({label});
    for (size_t c = 0; c < 4; ++c) {
        if (c >= columns.size()) {
            rows[0].push_back("<none>");
            for (size_t row = 1; row < rows.size(); ++row)
                rows[row].push_back("");
            continue;
        }
        const ProfileRecord& r = columns[c];
        const int32_t games = r.wins + r.losses;
        // Only a divisor: it keeps the average and shares from dividing by zero, while the texts
        // show the real count.
        const int32_t h = r.hands == 0 ? 1 : r.hands;
        // With 3 moonshots in 40 hands this gives "3 of 40" in values mode, otherwise 7.5 rounded
        // to "8%".
        auto share = [&](int32_t count) {
            return valuesMode ? std::to_string(count) + " of " + std::to_string(r.hands) : Percent(count, h);
        };
        char average[32];
        std::snprintf(average, sizeof average, "%.1f", double(r.totalPoints) / h);
        // The >= lets the higher number win a tie: equal losses to 0 and 2 name personality 2. A
        // highest count of 0 means no losses to name.
        size_t most = 0;
        for (size_t p = 1; p < 8; ++p)
            if (r.lostTo[p] >= r.lostTo[most]) most = p;
        const std::string lostMost = r.lostTo[most] == 0 ? "<none>" : TrimmedText(personalityNames[most]);
        // Must keep the order and number of kLabels, because the loop below pairs cells with rows
        // by index alone.
        const std::vector<std::string> cells = {
            r.name,
            valuesMode ? std::to_string(r.wins) + " of " + std::to_string(games)
                       : Percent(r.wins, games) + " of " + std::to_string(games),
            std::to_string(r.hands),
            share(r.moonshots),
            share(r.zeroPointHands),
            share(r.onePointHands),
            share(r.queenHands),
            valuesMode && r.hands == 0 ? std::string("0") : std::string(average),
            share(r.noTrickHands),
            lostMost,
            RatingTitle(r.wins, r.losses)};
        for (size_t row = 0; row < rows.size(); ++row)
            rows[row].push_back(cells[row]);
    }
    return rows;
}

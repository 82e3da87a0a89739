// What the Champion learns, hand after hand, of the players it sits with: whether each plays
// carefully or only ducks, read from which of the two rollout policies its plays fit.
#pragma once

#include <array>
#include <map>
#include <string>

#include "ai/play_reading.h"

class TableReading {
public:
    // The chance that the named player plays carefully; one half for a player not read yet.
    double CarefulChance(const std::string& name) const;
    // Notes how the plays of the hand in progress fit, as `observer` sees them, with the names of
    // the four seats. A hand's notes count once the observer's next hand begins, so each hand
    // counts once, with all of its play the observer saw.
    void Note(int observer, int historySize, const std::array<std::string, 4>& names, const PlayFit& fit);

private:
    struct Tally {
        int plainOnly = 0;
        int carefulOnly = 0;
    };
    struct Pending {
        int historySize = 0;
        std::array<std::string, 4> names;
        PlayFit fit;
    };
    void Commit(Pending& pending);

    std::map<std::string, Tally> m_tallies;
    std::array<Pending, 4> m_pending;
};

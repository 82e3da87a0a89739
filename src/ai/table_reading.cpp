#include "ai/table_reading.h"

#include <algorithm>
#include <cmath>

namespace {

// Each play only one policy would have made moves the odds by this much (as a log). Neither
// policy is the player, so a play counts for less than the in-hand reading gives it.
constexpr double kLogOddsPerPlay = 0.6;
// However long the reading, a player may still surprise.
constexpr double kLeastChance = 0.01;

}  // namespace

double TableReading::CarefulChance(const std::string& name) const {
    const auto found = m_tallies.find(name);
    if (found == m_tallies.end()) return 0.5;
    const double logOdds = kLogOddsPerPlay * (found->second.carefulOnly - found->second.plainOnly);
    const double chance = 1.0 / (1.0 + std::exp(-logOdds));
    return std::clamp(chance, kLeastChance, 1.0 - kLeastChance);
}

void TableReading::Commit(Pending& pending) {
    for (size_t s = 0; s < 4; ++s) {
        if (pending.names[s].empty()) continue;
        if (pending.fit.plainOnly[s] == 0 && pending.fit.carefulOnly[s] == 0) continue;
        Tally& tally = m_tallies[pending.names[s]];
        tally.plainOnly += pending.fit.plainOnly[s];
        tally.carefulOnly += pending.fit.carefulOnly[s];
    }
    pending = Pending{};
}

void TableReading::Note(int observer, int historySize, const std::array<std::string, 4>& names,
                        const PlayFit& fit) {
    if (observer < 0 || observer > 3) return;
    Pending& pending = m_pending[size_t(observer)];
    // Fewer cards played than at the last note: a new hand began.
    if (historySize < pending.historySize) Commit(pending);
    pending.historySize = historySize;
    pending.names = names;
    pending.fit = fit;
}

// Traits and personality names as the strategy engine asks for them; the roster itself is
// Roster's.
#include "ai/toolkit.h"
#include "ai/ai_context.h"

#include "ai/roster.h"

// The trait getters pass the number on without a range check, so what happens to a bad one is
// decided by the roster.
int16_t AiToolkit::GetSkill(int pers) const {
    return m_game.Roster().GetSkill(pers);
}

int16_t AiToolkit::GetMemory(int pers) const {
    return m_game.Roster().GetMemory(pers);
}

int16_t AiToolkit::GetPredict(int pers) const {
    return m_game.Roster().GetPredict(pers);
}

int16_t AiToolkit::GetAggress(int pers) const {
    return m_game.Roster().GetAggress(pers);
}

int16_t AiToolkit::FindPerson(std::string_view name) const {
    return m_game.Roster().FindPerson(name);
}

int16_t AiToolkit::GetPers(Seat seat) const {
    return m_game.Roster().GetPers(seat);
}

std::string AiToolkit::GetName(int pers) const {
    if (pers < 0) return "Unknown";
    // Custom is 8, one past the last roster entry, so it must be answered before the roster
    // lookup.
    if (pers == kPersonalityCustom) return "Custom";
    return m_game.Roster().GetName(pers);
}

std::string AiToolkit::DumpStats(int pers, bool skipName, std::string_view name) const {
    std::string text;
    if (!skipName) text = (name.empty() ? GetName(pers) : std::string(name)) + " ";
    // Must come before the range check, since the remote number is negative and would otherwise
    // get the name alone.
    if (pers == kPersonalityRemote) return text + "N (unranked)";
    // Numbers outside 0..7, such as the Champion's 9, get no traits: the result is the name with
    // its trailing blank, or nothing when skipName is set.
    if (pers < 0 || pers >= kPersonalities) return text;
    const Roster& bot = m_game.Roster();
    return text + std::to_string(pers) + "(S" + std::to_string(bot.GetSkill(pers)) + ",M" +
           std::to_string(bot.GetMemory(pers)) + ",P" + std::to_string(bot.GetPredict(pers)) + ",A" +
           std::to_string(bot.GetAggress(pers)) + ")";
}

HintSink& AiToolkit::Hints() const {
    return m_game.Hints();
}

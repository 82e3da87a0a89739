// Traits and personality names as the strategy engine asks for them; the roster itself is
// clsBot's.
#include "ai/ai_shared.h"

#include "ai/bot.h"
#include "core/game.h"

int16_t clsAIShared::GetSkill(int pers) const {
    return m_game.Bot().GetSkill(pers);
}

int16_t clsAIShared::GetMemory(int pers) const {
    return m_game.Bot().GetMemory(pers);
}

int16_t clsAIShared::GetPredict(int pers) const {
    return m_game.Bot().GetPredict(pers);
}

int16_t clsAIShared::GetAggress(int pers) const {
    return m_game.Bot().GetAggress(pers);
}

int16_t clsAIShared::FindPerson(std::string_view name) const {
    return m_game.Bot().FindPerson(name);
}

int16_t clsAIShared::GetPers(Seat seat) const {
    return m_game.Bot().GetPers(seat);
}

// Negative numbers and the custom personality are answered here, so the roster is not asked for
// them.
std::string clsAIShared::GetName(int pers) const {
    if (pers < 0) return "Unknown";
    if (pers == kPersonalityCustom) return "Custom";
    return m_game.Bot().GetName(pers);
}

// Personality 5 with skipName gives text such as 5(S3,M2,P4,A1): skill, memory, predict, aggress.
// Otherwise the name and a space come first, and a name passed in replaces the roster's.
std::string clsAIShared::DumpStats(int pers, bool skipName, std::string_view name) const {
    std::string text;
    if (!skipName) text = (name.empty() ? GetName(pers) : std::string(name)) + " ";
    // Must come before the range test, so that a remote seat gets its unranked mark whatever its
    // number.
    if (pers == kPersonalityRemote) return text + "N (unranked)";
    // Keeps the trait lookups below within the roster; the caller gets just the name part, or an
    // empty string with skipName.
    if (pers < 0 || pers >= kPersonalities) return text;
    const clsBot& bot = m_game.Bot();
    return text + std::to_string(pers) + "(S" + std::to_string(bot.GetSkill(pers)) + ",M" +
           std::to_string(bot.GetMemory(pers)) + ",P" + std::to_string(bot.GetPredict(pers)) + ",A" +
           std::to_string(bot.GetAggress(pers)) + ")";
}

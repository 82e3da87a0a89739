/*
 * Builds the text a seat program is sent and reads its card answers back. Nothing here keeps state
 * or looks at the table, so callers supply the values and must check for themselves that the cards
 * read fit the seat and the moment. Words go out in lower case through fixed tables or folding,
 * and rules as key=value pairs.
 */
#include "game/seat_protocol.h"

#include "model/rule_set.h"
#include "platform/ascii.h"
#include "rules/pass_receiver.h"

std::string SeatWord(Seat seat) {
    // The range check comes first, so SeatName is asked only about real seats; any other value
    // reads as "none".
    return seat >= 0 && seat < kSeats ? FoldedAscii(SeatName(seat)) : "none";
}

std::string PassDirectionWord(int direction) {
    switch (direction) {
        case 1:
            return "left";
        case 2:
            return "across";
        case 3:
            return "right";
        case kPassScatter:
            return "scatter";
        // Any value not listed above, 0 among them, means no cards change hands.
        default:
            return "hold";
    }
}

std::string RulesLine(const RuleSet& rules) {
    const auto flag = [](bool on) { return on ? "1" : "0"; };
    std::string line = "rules";
    line += " end=" + std::to_string(rules.m_gameEndScore);
    line += " queen=" + std::to_string(rules.m_qsBonus);
    line += " jack=" + std::to_string(rules.m_jodBonus);
    line += " moon=" + std::to_string(rules.m_moonshotBonus);
    line += std::string(" hearts_break=") + flag(rules.m_heartsMustBreak);
    line += std::string(" queen_breaks=") + flag(rules.m_qsBreaksHearts);
    line += std::string(" points_first_trick=") + flag(rules.m_pointsOnFirstTrick);
    line += std::string(" two_leads=") + flag(rules.m_twoLead);
    line += std::string(" teams=") + flag(rules.m_teams);
    line += std::string(" reverse=") + flag(rules.m_reverse);
    return line;
}

std::string CardsLine(std::string_view word, const std::vector<Card>& cards) {
    std::string line(word);
    for (Card card : cards)
        line += " " + CardName(card);
    return line;
}

// For "qs, 2c" the comma ends "qs", the space finds no word waiting, and "2c" is taken after the
// loop. An empty answer gives an empty list, not nullopt, so the caller must check the count.
std::optional<std::vector<Card>> ParseCardAnswer(std::string_view answer) {
    std::vector<Card> cards;
    std::string word;
    const auto take = [&]() {
        // Separators in a row leave an empty word, which is skipped rather than refused.
        if (word.empty()) return true;
        for (char& c : word)
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        const Card card = ParseCardName(word);
        word.clear();
        if (card == kNoCard) return false;
        cards.push_back(card);
        return true;
    };
    for (char c : answer) {
        if (c == ' ' || c == ',' || c == '\t') {
            if (!take()) return std::nullopt;
        } else {
            word += c;
        }
    }
    // The last word has no separator after it to trigger the check.
    if (!take()) return std::nullopt;
    return cards;
}

#include "ai/coach_text.h"

#include "ai/toolkit.h"
#include "rules/option_text.h"

namespace {

// The engine's phrases run on from one another; the sentence gets its own full stop.
std::string_view WithoutFullStop(std::string_view text) {
    while (!text.empty() && (text.back() == '.' || text.back() == ' '))
        text.remove_suffix(1);
    return text;
}

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// "play" and "playing" read "lead" and "leading"; "players" and "display" keep their meaning.
void PlayBecomesLead(std::string& text) {
    for (size_t at = text.find("play"); at != std::string::npos; at = text.find("play", at + 1)) {
        if (at > 0 && IsLetter(text[at - 1])) continue;
        size_t end = at + 4;
        if (text.compare(end, 3, "ing") == 0) end += 3;
        if (end < text.size() && IsLetter(text[end])) continue;
        text.replace(at, 4, "lead");
    }
}

std::string_view TrimFront(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::string HoldHintText(std::string_view coach) {
    return std::string(coach) + " would confirm because it is the hold rotation.";
}

std::string PassHintText(std::string_view coach, std::string_view explanation, std::string_view cards) {
    std::string said(WithoutFullStop(TrimFront(explanation)));
    // "first ," is all a pass leaves behind when no pick could explain itself.
    if (AiToolkit::FindCardStringIndex(said) == kNone) {
        said = "pass the " + ReplaceAllText(cards, ",", ", ");
    }
    return std::string(coach) + " would " + said + ".";
}

std::string PlayHintText(std::string_view coach, std::string_view explanation, Card card, bool leading) {
    std::string said(WithoutFullStop(TrimFront(explanation)));
    if (AiToolkit::FindCardStringIndex(said) == kNone) {
        said += std::string(said.empty() ? "" : " ") + "play the " + CardName(card);
    } else if (said.find(CardName(card)) == std::string::npos) {
        // The explanation was of a card the rules of play then refused: it would mislead.
        said = "play the " + CardName(card);
    }
    std::string text = std::string(coach) + " suggests you " + said + ".";
    if (leading) PlayBecomesLead(text);
    return text;
}

std::string HintQuotation(std::string_view text, std::string_view coach) {
    if (text.size() <= 1 || text.front() == ',') return "";
    std::string quoted(text);
    const std::string suggests = std::string(coach) + " suggests";
    if (!coach.empty() && quoted.starts_with(suggests)) {
        quoted = "\"I suggest" + quoted.substr(suggests.size());
    } else if (const size_t at = coach.empty() ? std::string::npos : quoted.find(coach);
               at != std::string::npos && at < 14) {
        // Only the speaker becomes "I": a seat named later ("under West's KS") keeps its name
        // even when the coach's name is part of it.
        quoted.replace(at, coach.size(), "\"I");
    }
    if (quoted.back() != '"') quoted += '"';
    return quoted;
}

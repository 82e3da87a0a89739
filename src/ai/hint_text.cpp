// The explanation the engine writes while it decides for South, and the tidying of a pass
// explanation whose three phrases repeat each other.
#include "ai/ai_context.h"
#include "ai/toolkit.h"
#include "model/turn_indicator.h"

namespace {

constexpr std::string_view kFirst = "first ";
constexpr std::string_view kThen = ", then ";
constexpr std::string_view kAndThen = ", and then ";
constexpr std::string_view kBareAndThen = " and then ";

// A phrase of the explanation and the card it names (empty when it names none).
struct Phrase {
    std::string text;
    std::string card;
    size_t cardAt = 0;  // 0-based
};

Phrase ReadPhrase(std::string_view text) {
    Phrase p{std::string(text), {}, 0};
    const int16_t at = AiToolkit::FindCardStringIndex(text);
    if (at != kNone) {
        p.cardAt = size_t(at - 1);
        p.card = std::string(text.substr(p.cardAt, 2));
    }
    return p;
}

// The phrase with every occurrence of its own card removed: two phrases that differ only in
// their card say the same thing.
std::string WithoutCard(const Phrase& p) {
    std::string out = p.text;
    for (size_t at; !p.card.empty() && (at = out.find(p.card)) != std::string::npos;)
        out.erase(at, p.card.size());
    return out;
}

std::string ReplaceCard(const Phrase& p, std::string_view with) {
    std::string out = p.text;
    out.replace(p.cardAt, p.card.size(), with);
    return out;
}

}  // namespace

void AiToolkit::AddHintText(std::string_view prefix, Card card, std::string_view suffix) {
    // Only South's decisions are explained; checked first so other seats never build text.
    if (m_game.TurnIndicator().GetPosition() != kSouth || Hints().m_muted) return;
    std::string phrase(prefix);
    if (card != kNoCard) phrase += CardName(card);
    phrase += suffix;
    if (Hints().m_text.find(phrase) != std::string::npos) return;
    Hints().m_text += phrase;
}

std::string AiToolkit::CollapseDuplicateHintText(std::string_view text) {
    const std::string original(text);
    // Positions follow the 1-based convention of the rest of the explanation code: without
    // "first " the head is the first five characters.
    const size_t firstAt = text.find(kFirst);
    const size_t start = firstAt == std::string_view::npos ? 5 : firstAt + kFirst.size();
    if (start > text.size()) return original;
    const std::string head(text.substr(0, start));

    std::string_view p1, p2, p3;
    const size_t thenAt = text.find(kThen, start);
    if (text.find(kThen) != std::string_view::npos) {
        if (thenAt == std::string_view::npos) return original;
        const size_t andAt = text.find(kAndThen, thenAt + kThen.size());
        const size_t dot = text.find('.');
        if (andAt == std::string_view::npos || dot == std::string_view::npos) return original;
        const size_t p3Start = andAt + kAndThen.size();
        if (dot < p3Start) return original;
        p1 = text.substr(start, thenAt - start);
        p2 = text.substr(thenAt + kThen.size(), andAt - thenAt - kThen.size());
        p3 = text.substr(p3Start, dot - p3Start);
    } else if (const size_t andAt = text.find(kBareAndThen, start); andAt != std::string_view::npos) {
        const size_t p2Start = andAt + kBareAndThen.size();
        const size_t dot = text.find('.', p2Start);
        if (dot == std::string_view::npos) return original;
        p1 = text.substr(start, andAt - start);
        p2 = text.substr(p2Start, dot - p2Start);
    } else {
        return original;
    }

    const Phrase a = ReadPhrase(p1);
    const Phrase b = ReadPhrase(p2);
    const Phrase c = ReadPhrase(p3);
    if (a.card.empty() || b.card.empty()) return original;
    const bool ab = WithoutCard(a) == WithoutCard(b);

    if (c.card.empty()) {
        if (!ab) return original;
        return head + ReplaceCard(a, a.card + " and " + b.card) + ".";
    }
    const bool bc = WithoutCard(b) == WithoutCard(c);
    if (ab && bc) {
        std::string shortHead = head;
        if (firstAt != std::string_view::npos) shortHead.erase(firstAt, kFirst.size());
        return shortHead + ReplaceCard(a, a.card + ", " + b.card + ", and " + c.card) + ".";
    }
    if (ab) return head + ReplaceCard(a, a.card + " and " + b.card) + std::string(kAndThen) + c.text + ".";
    if (bc) return head + a.text + std::string(kAndThen) + ReplaceCard(b, b.card + " and " + c.card) + ".";
    return head + a.text + std::string(kThen) + b.text + std::string(kAndThen) + c.text + ".";
}

// Where the strategy engine explains the decision it makes for South, for the coach to show.
// Only South's decisions are written here, so the other seats' decisions build no text.
#pragma once

#include <string>

struct HintSink {
    // The explanation, phrase after phrase, and the cards it suggests.
    std::string m_text;
    std::string m_cards;
    // The table shows the hint.
    bool m_shown = false;
    // South's decision is made without explaining it (an automatic play for South).
    bool m_muted = false;
};

// How the player likes the game to run: options the options store sets and the flow reads.
#pragma once

#include <cstdint>

struct PlaySettings {
    // The pause after each card, in seconds; 0 plays on without pauses.
    float m_delaySecs = 1.0f;
    // The practice controls (take back, playout, viewing cards) are offered, and ask first.
    bool m_allowPractice = true;
    bool m_confirmPractice = true;
    bool m_confirmConcede = false;
    bool m_concedeTricks = false;
    bool m_concedePoints = false;
    bool m_playAhead = true;
    bool m_highlight = true;
    bool m_menuOnStartup = false;
    // How the recommended play was last asked for (0..2).
    int16_t m_autoplayModeLast = 0;
};

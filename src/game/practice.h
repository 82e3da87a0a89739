// The practice commands: taking back, replaying, re-passing and redealing a hand, and the
// computer playing out for South. The window runs them from its menus; each checks that it
// may, asks the player, and posts a request that the game carries out where it next waits.
#pragma once

#include <string>

class Game;

// Which practice commands make sense now; the menus enable their entries from it, and the
// keyboard shortcuts follow the menus.
struct PracticeEnables {
    bool hint = false;
    bool autoHint = false;
    bool repass = false;
    bool redeal = false;
    bool replay = false;
    bool takeBack = false;
    bool playout = false;
    bool assign = false;
};
PracticeEnables GetPracticeEnables(const Game& game);

inline constexpr const char* kPracticeDisabledText =
    "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.";

// A yes/no question before a practice command or a concession. The autoplay test always answers
// yes; with concede confirmation off, an offer to claim or concede is accepted after a short pause.
bool AskConfirm(Game& game, const std::string& text);

enum class PracticeCommand { TakeBack, Replay, Repass, Redeal, Playout };
// Runs the command as the menu item promises. Answers false when it was refused or declined.
bool RunPracticeCommand(Game& game, PracticeCommand command);

// The development test: after a card, now and then one practice command is tried at random,
// as a player hammering the menus might. Called by the trick loop while the test runs.
void SimulatePracticeCommand(Game& game);

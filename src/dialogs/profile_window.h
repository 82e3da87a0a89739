// The profile window ("What's your name?"): picks, creates, edits and deletes the human's
// profiles.
#pragma once

#include <functional>

class Game;
class ModalBox;

// The window's buttons.
enum : int {
    kProfileOk = 1,
    kProfileCancel = 2,
    kProfileFrom = 30,
    kProfileInfo = 31,
    kProfileDelete = 32,
    kProfileFace = 33
};

// Shows the window until OK or Cancel; true when OK took a profile. runModal shows a box over the
// table and answers the button chosen.
bool RunProfileWindow(Game& game, const std::function<int(ModalBox&)>& runModal);

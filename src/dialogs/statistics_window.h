// The "Detailed Player Statistics" window: the current profile's record beside up to three other
// profiles, as percentages or as counts, and the reset of the current profile's statistics.
#pragma once

#include <functional>

class Game;
class ModalBox;

// The window's buttons.
enum : int { kStatisticsOk = 1, kStatisticsToggle = 20, kStatisticsReset = 21 };

// The window's contents: counts in values mode, percentages otherwise.
ModalBox StatisticsBox(const Game& game, bool valuesMode);
// Shows the window until OK (Enter or Escape). runModal shows a box over the table and answers
// the button chosen.
void RunStatisticsWindow(Game& game, const std::function<int(ModalBox&)>& runModal);

// The "Play History" window: the tricks of the hand as a table, the passing and the win record,
// with OK, Save and More stats.
#pragma once

#include <functional>

class Game;
class ModalBox;
struct PlayHistory;

// The window's buttons.
enum : int { kPlayHistoryOk = 1, kPlayHistorySave = 30, kPlayHistoryStats = 31 };

ModalBox PlayHistoryBox(const PlayHistory& history);

struct PlayHistoryHooks {
    std::function<int(ModalBox&)> runModal;  // shows a box over the table, answers the button
    std::function<void()> showStatistics;
};

// Asks what the practice rules ask, then shows the window until OK. Save closes it and asks the
// game to save (with a file chosen by the player); More stats opens the statistics over it.
void RunPlayHistoryWindow(Game& game, const PlayHistoryHooks& hooks);

// Whether cards and effects move on the table or simply appear where they end: the
// "Animations" switch, the pause between cards, and who is playing.
#pragma once

class Game;

// Anything moves at all: the switch is on, the pause between cards is above 0, and neither a
// computer playout nor a silent replay to a round is running.
bool MotionShown(const Game& game);
// A card played to the trick flies there: as above, with a pause long enough to follow it.
bool PlayMotionShown(const Game& game);

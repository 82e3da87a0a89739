// The saved-game text: a readable record of the hand (deal diagram, passes, play history, scores)
// that is also the file a game is restored from.
#pragma once

#include <string>
#include <string_view>

#include "game/saved_game.h"

// A line centred on a 66-column page: width above 0 centres a column of that width, 0 centres the
// text itself (a text too long to centre starts at the margin), -2 writes it with no indent. An
// empty text becomes ".", so no line of the record is blank.
std::string CenterLine(std::string_view text, int width);

// The scores as one line: "S: 12, W: 5, N: 3, E: 7", only the seats that play; in team play
// "Us: 45, Them: 30".
std::string ScoreLineText(const SavedGame& saved, const SavedScores& scores);

// The whole text, lines ending with LF.
std::string FormatSavedGame(const SavedGame& saved);

// The guided tutorial: a prepared hand from the data folder, played with lessons shown in the
// chat panel. South must follow the coach, card for card, so every lesson stays true.
#pragma once

#include <optional>
#include <string>

class Game;

inline constexpr const char* kTutorialHandFile = "H101Hand.txt";
inline constexpr const char* kTutorialLessonsFile = "H101Lessons.txt";

// Lesson n of the lessons file: its line n counting from 0 (the first line is the file's title),
// the last line when the file is shorter; nullopt when the file is missing.
std::optional<std::string> ReadLesson(const Game& game, int n);

// Adds lesson n to the chat panel, after a blank line unless it is the first lesson.
void ShowLesson(Game& game, int n);
// The lesson moves on by one and is shown (nothing outside the tutorial).
void NextLesson(Game& game);

// At the start of each game of the tutorial: the prepared hand replaces the deal.
void LoadTutorialHand(Game& game);
// After the deal: the opening lessons, each waiting for a click. False when the player started
// a new game or ended the tutorial meanwhile.
bool RunTutorialIntro(Game& game);

// The tutorial command: ends a running tutorial (the saved game comes back), otherwise starts it.
void ToggleTutorial(Game& game);

// "" when South's card (slot) is the coach's; otherwise the message that refuses it.
std::string TutorialPlayRefusal(Game& game, int slot, int expectedSlot);
// "" when each of the names South chose is one the coach would pass; otherwise the refusal.
std::string TutorialPassRefusal(const std::string& chosen, const std::string& expected);

/*
 * Runs the tutorial, a prepared hand played against fixed opponents while lessons appear in the
 * chat. Engine::m_tutorialStep holds the whole state: 0 means off, and otherwise it is the number
 * of the current lesson. ToggleTutorial saves the running game, sets step 1, seats the opponents
 * and asks for a new game. LoadTutorialHand then supplies the deal, RunTutorialIntro walks through
 * lessons 1 to 4, and NextLesson moves on from there. The refusal functions hold the player to the
 * prescribed cards, an empty answer meaning the choice is accepted.
 */
#include "game/tutorial.h"

#include <algorithm>
#include <fstream>
#include <vector>

#include "ai/roster.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/saved_games.h"
#include "game/table.h"
#include "model/hands.h"
#include "platform/game_folders.h"

namespace {

// The prepared hand was made for these opponents and this coach: with others the lessons
// would describe plays nobody makes.
constexpr int kTutorialLevel = 2;

std::optional<std::filesystem::path> FindTutorialFile(const Game& game, const char* name) {
    return game.GetHost().Folders().Find(GamePath("SaveGame", name));
}

void Tell(Game& game, const std::string& text) {
    game.GetHost().ShowMsgBox(text, MsgBoxButtons::Ok, "");
}

// A new game, leaving the tutorial and closing the program can all happen while the intro waits
// for the player.
bool IntroInterrupted(const Engine& engine) {
    return engine.m_newGame || engine.m_tutorialStep == 0 || engine.m_shuttingDown;
}

void SeatTutorialPlayers(Game& game) {
    // Runs with the tutorial step already above 0, so SetAIPlayer changes the seats without
    // flagging a rebid or resetting the scores.
    Roster& roster = game.Roster();
    // The player's own names for the personalities stay; their traits go back to the shipped ones.
    const bool ownNames = !roster.ActiveSkin().empty() || roster.AreBotsCustomized();
    roster.ResetPersonalities(ownNames, kNone);
    const LevelSetup setup = LevelSetupFor(game, kTutorialLevel);
    roster.m_helpStyle = setup.coach;
    game.Table().SetAIPlayers(roster.GetSkinnedName(setup.west), roster.GetSkinnedName(setup.east),
                              roster.GetSkinnedName(setup.north));
}

std::vector<std::string> SplitNames(const std::string& names) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start < names.size()) {
        // Without a further comma, find gives npos and the minimum turns it into the end of the
        // text. Empty parts are dropped, so "2C,,3C" gives two names; blanks are not trimmed.
        const size_t end = std::min(names.find(',', start), names.size());
        if (end > start) parts.push_back(names.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string SpokenName(Card card) {
    return RankWord(CardRank(card)) + " of " + SuitWord(CardSuit(card));
}

// "2C,3C,AH" -> "Two of Clubs, Three of Clubs and Ace of Hearts".
std::string SpokenList(const std::string& names) {
    std::vector<std::string> words;
    for (const std::string& name : SplitNames(names)) {
        const Card card = ParseCardName(name);
        // Unreadable names are left out before joining, so the commas and the "and" still fall in
        // the right places.
        if (card != kNoCard) words.push_back(SpokenName(card));
    }
    std::string text;
    for (size_t i = 0; i < words.size(); ++i)
        text += (i == 0 ? "" : i + 1 == words.size() ? " and " : ", ") + words[i];
    return text;
}

}  // namespace

// Lesson n is the line at index n counted from 0, so lesson 1 is the file's second line. If the
// file is shorter, the last line read is returned; nullopt means the file is missing or cannot be
// opened.
std::optional<std::string> ReadLesson(const Game& game, int n) {
    const std::optional<std::filesystem::path> file = FindTutorialFile(game, kTutorialLessonsFile);
    if (!file) return std::nullopt;
    std::ifstream in(*file);
    if (!in) return std::nullopt;
    std::string line;
    std::string lesson;
    for (int i = 0; i <= n && std::getline(in, line); ++i) {
        // Lessons saved with Windows line ends would otherwise keep a carriage return where the
        // platform does not strip it.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lesson = line;
    }
    return lesson;
}

void ShowLesson(Game& game, int n) {
    Host& host = game.GetHost();
    const std::optional<std::string> lesson = ReadLesson(game, n);
    if (!lesson) {
        const std::filesystem::path where =
            game.GetHost().Folders().DataRoot() / "SaveGame" / kTutorialLessonsFile;
        Tell(game, "The " + where.string() + " file is missing!");
        return;
    }
    // A blank line keeps one lesson from running into the next.
    if (n != 1) host.AddChat(" ");
    host.AddChat(*lesson);
    host.Redraw(TablePart::Chat);
}

void NextLesson(Game& game) {
    Engine& engine = game.Engine();
    if (engine.m_tutorialStep <= 0) return;
    // Raised first, so step 4 leads to lesson 5. There is no upper limit here: past the end of the
    // file ReadLesson repeats the last line.
    ++engine.m_tutorialStep;
    ShowLesson(game, engine.m_tutorialStep);
}

void LoadTutorialHand(Game& game) {
    Engine& engine = game.Engine();
    if (engine.m_tutorialStep <= 0) return;
    const std::optional<std::filesystem::path> file = FindTutorialFile(game, kTutorialHandFile);
    if (!file) return;
    std::string error;
    const std::optional<SavedGame> saved = LoadGameFile(*file, &error);
    if (!saved) {
        Tell(game, "The tutorial hand " + file->string() + " cannot be used: " + error);
        return;
    }
    // Only the deal: the player passes and plays it.
    ApplySavedGame(game, *saved, 0);
    // Set only once the hand is in place; a missing or unusable file leaves the flag alone.
    // Leaving the tutorial sets it back to true.
    engine.m_firstGame = false;
}

// False means the intro was interrupted and the caller should not go on with this hand. Any step
// other than 1 returns true at once, so later hands pass straight through.
bool RunTutorialIntro(Game& game) {
    Engine& engine = game.Engine();
    Host& host = game.GetHost();
    if (engine.m_tutorialStep != 1) return true;
    ShowTurn(game, kSouth);
    host.ClearChat();
    game.Hands().SortHands();
    engine.m_replayToRound = false;
    engine.m_playout = false;
    engine.m_playoutGame = false;
    for (int lesson = 1; lesson <= 3; ++lesson) {
        engine.m_tutorialStep = int16_t(lesson);
        ShowLesson(game, lesson);
        host.Redraw(TablePart::All);
        WaitForHuman(game);
        // Checked before the next pass, which would write a lesson number over the 0 that
        // ToggleTutorial sets on leaving, and so turn the tutorial back on.
        if (IntroInterrupted(engine)) return false;
    }
    // Lesson 4 is shown without a wait, because the player now acts on it in the hand itself.
    engine.m_tutorialStep = 4;
    ShowLesson(game, 4);
    return true;
}

void ToggleTutorial(Game& game) {
    Engine& engine = game.Engine();
    Host& host = game.GetHost();
    if (engine.m_tutorialStep > 0) {
        // Cleared before the saved game is resumed, so code that tests the step sees normal play
        // again.
        engine.m_tutorialStep = 0;
        engine.m_firstGame = true;
        host.ShowChatPanel(false);
        host.ClearChat();
        // The game the tutorial interrupted comes back.
        ResumeAutoSave(game);
        engine.m_newGame = true;
        return;
    }
    // Both files are checked before anything changes, so a refusal leaves the current game as it
    // was.
    if (!FindTutorialFile(game, kTutorialHandFile) || !FindTutorialFile(game, kTutorialLessonsFile)) {
        Tell(game, "Sorry, the tutorial files are missing.  Please reinstall the game to restore them.");
        return;
    }
    // Saved before the step and the opponents change, so the player's own game is what comes back.
    // During start-up nothing is written, which leaves an earlier auto-save untouched.
    if (!engine.IsState(GameState::Startup) && !engine.IsState(GameState::StartupDone)) WriteAutoSave(game);
    // Must come before the seating: at step 0 SetAIPlayer could flag the hand for a rebid and
    // reset the scores.
    engine.m_tutorialStep = 1;
    SeatTutorialPlayers(game);
    ShowTurn(game, kSouth);
    host.ShowChatPanel(true);
    engine.m_newGame = true;
}

std::string TutorialPlayRefusal(Game& game, int slot, int expectedSlot) {
    if (slot == expectedSlot) return "";
    const Card card = game.Hands().GetCard(kSouth, int16_t(expectedSlot));
    // With no card in the expected slot there is nothing to insist on, so any play is let through
    // rather than blocking the player.
    if (card == kNoCard) return "";
    return "Sorry, you must play the " + SpokenName(card) + " as shown in the tutorial!";
}

std::string TutorialPassRefusal(const std::string& chosen, const std::string& expected) {
    const std::vector<std::string> wanted = SplitNames(expected);
    // Order does not matter and the number of cards is not checked. With "2C,3C,AH" expected,
    // "AH,2C" is accepted, while "AH,4D" is refused because of the 4D.
    for (const std::string& name : SplitNames(chosen))
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end())
            return "Sorry, you must pass the " + SpokenList(expected) + " as shown in the tutorial!";
    return "";
}

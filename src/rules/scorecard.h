// The scorecard: the rules variation of the running game, every seat's score and hand points,
// the scoring of a finished hand, the pass direction, and the end of a game.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "cards/card.h"
#include "model/rule_set.h"
#include "model/sound_slot.h"

class Players;
class TrickRecord;
class TricksTaken;
struct PlayState;

// Told whenever a score changes, so the scorepad can be drawn again.
class ScoreWatcher {
public:
    virtual ~ScoreWatcher() = default;
    virtual void ScoresChanged() = 0;
};

// What the scorecard reads besides its own values.
struct ScoreSources {
    const ::Players& Players() const { return *players; }
    const ::TrickRecord& TrickRecord() const { return *tricks; }
    const ::TricksTaken& TricksTaken() const { return *taken; }
    const PlayState& State() const { return *play; }

    const ::Players* players;
    const ::TrickRecord* tricks;
    const ::TricksTaken* taken;
    const PlayState* play;
};

// Why a game ended.
inline constexpr const char* kEndScoreLimit = "scorelimit";
inline constexpr const char* kEndHandLimit = "handlimit";
inline constexpr int kHistoryHands = 50;

// What the end-of-game test decided after a hand.
struct GameEndResult {
    bool over = false;
    std::string reason;   // kEndScoreLimit or kEndHandLimit
    std::string message;  // the tie message shown when play goes on; empty when none
    int16_t u = 0;        // South's score (the North/South team's in team play)
    int16_t v = 0;        // the best other score (West/East's in team play)
};

// The text centred in a cell of `width` characters; a longer text is cut to the width.
std::string PadCenter(const std::string& text, int width);

class Scorecard : public RuleSet {
public:
    void SetSources(const ScoreSources& sources) { m_game = sources; }
    void SetWatcher(ScoreWatcher& watcher) { m_watcher = &watcher; }

    // --- Scores ---
    int16_t GetScore(Seat pos) const;
    void AddScore(Seat pos, int points, bool history);
    void SetScore(Seat pos, int points);
    void SetScoreHidden(Seat pos, int points);
    int16_t GetHandPoints(Seat pos) const;
    void SetHandPoints(Seat pos, int points);
    void UpdateHandPoints();
    // Scores the finished hand; answers the sound that tells South how it went.
    std::optional<SoundSlot> ScoreHand();
    Seat WhoShotMoon() const;
    Seat WhoShotSun() const;
    void ResetScore();
    bool Is3Player() const;
    std::string GetScoreText(int i) const;
    void ClearScoreText();
    std::string GetGameScoreText1() const;
    std::string GetGameScoreText2() const;
    void SetOldScore1(const std::string& text) { m_oldScore1 = text; }
    void SetOldScore2(const std::string& text) { m_oldScore2 = text; }
    const std::string& GetOldScore1() const { return m_oldScore1; }
    const std::string& GetOldScore2() const { return m_oldScore2; }

    // --- Hands of the game ---
    int16_t GetMaxHands() const { return m_gameHandLimit > 0 ? m_gameHandLimit : 1000; }
    int16_t GetHandNumInGame() const { return m_handNumInGame; }
    void SetHandNumInGame(int n) { m_handNumInGame = int16_t(n); }
    int16_t GetMaxHandsPlayed() const { return m_maxHandsPlayed; }
    void SetMaxHandsPlayed(int n) { m_maxHandsPlayed = int16_t(n); }

    // --- Passing ---
    // The seat offset to the receiver of each seat's cards: 1 left, 3 right, 2 across, 0 hold,
    // -2 scatter.
    int16_t GetPassDirection();

    // --- Variations ---
    std::string GetVariationNameString() const;
    static int16_t GetMaxHeartsVar() { return -26; }
    void SetVisible(bool visible) { m_visible = visible; }

    // --- Game end ---
    Seat GetWinner(bool humansOnly) const;
    Seat GetLoser(bool humansOnly) const;
    Seat GetSecondPlace(bool humansOnly) const;
    int16_t GetPlace(Seat pos) const;
    Seat GetPointLeader() const;
    // The test run after every hand; also raises the hand number.
    GameEndResult EndOfHandTest();
    // The winner dialog's text and font size for the game just ended.
    std::string WinnerText(Seat winner, float* fontSize) const;
    void ResetScoreHistory();
    void SetEndScoreHistory();
    int16_t GetEndScoreHistory(Seat pos) const;
    std::string GetScoreHistory(Seat pos, int hand) const;
    std::string ScoreHistoryText() const;

    bool m_visible = true;

private:
    int SlotOf(Seat pos) const;
    bool HandComplete() const;
    int16_t CalcHandPoints(Seat p, std::string* text) const;
    int16_t CalcShotPoints(Seat p, Seat shooter, bool sun, std::string* text) const;
    int16_t CalcBonusPoints(Seat p, int base, std::string* text) const;
    int16_t ValueForRanking(Seat seat) const;

    void Changed() {
        if (m_watcher) m_watcher->ScoresChanged();
    }

    ScoreSources m_game{};
    ScoreWatcher* m_watcher = nullptr;
    std::array<int16_t, 4> m_score{};
    std::array<int16_t, 4> m_handPoints{};
    std::array<std::array<int16_t, 4>, kHistoryHands + 1> m_history{};
    std::array<int16_t, 4> m_endScoreHistory{};
    std::array<std::string, 8> m_scoreText;
    std::string m_oldScore1 = "S=0, W=0, N=0, E=0";
    std::string m_oldScore2;
    int16_t m_handNumInGame = 1;
    int16_t m_maxHandsPlayed = 0;
};

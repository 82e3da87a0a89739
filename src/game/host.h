// The doors between the game and the outside world. Nothing below the presentation includes
// SDL: whatever the game needs from a window, a clock, a speaker or a disk it asks of a host
// service.
#pragma once

#include "platform/clock.h"

#include "cards/card.h"
#include "model/sound_slot.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class SettingsStore;
class GameFolders;
class GeneralRandom;

// Parts of the table the engine asks to have redrawn.
enum class TablePart {
    All,        // the whole table
    Hand,       // one seat's hand (seat given)
    Trick,      // the cards in the middle
    SeatFrame,  // one seat's frame, face and name (seat given)
    Scorepad,
    Trickcard,
    Indicator,
    Prompt,
    Chat,
    Cut,  // the fan of backs offered for the cut
};

// Message-box answers, as the engine compares them.
enum : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };
enum class MsgBoxButtons { Ok, OkCancel, YesNo, YesNoCancel };

// What the hand-results dialog shows at the end of a hand.
struct ScoreDialogInfo {
    std::string caption;             // "Scoring results for hand #n"
    std::vector<std::string> lines;  // one explanation per seat that played
    std::vector<std::string> names;  // per seat, "" for a seat not playing
    std::vector<int32_t> scores;     // per seat after the hand
    // The hand just scored may be passed and played again (practice allowed, no tutorial).
    bool offerRepass = false;
};

// The question put to South after a moon or sun shot.
struct ShotInfo {
    bool isSun = false;
    int32_t bonus = 26;
    bool showsJack = false;  // the Jack of Diamonds counted in the shot
};

// What the winner dialog shows at the end of a game.
struct WinnerInfo {
    std::string caption = "We have a winner!";
    std::string text;  // the winner text, lines separated by CR LF
    float fontSize = 12;
    std::string statistics;  // the second line: the player's record
};

// Waiting: the window's pending messages, the millisecond clock, sleeping.
class Waiting : public TickClock {
public:
    virtual void PumpMessages() = 0;
    virtual void Sleep(int64_t ms) = 0;
    virtual bool IsMainWindowMinimised() const { return false; }
};

// Requests to draw the table again; the view decides how and when.
class TableRedraw {
public:
    virtual ~TableRedraw() = default;
    virtual void Redraw(TablePart part, Seat seat = kNoSeat) = 0;
    virtual void PresentTable() = 0;
    virtual void SetStatusText(const std::string& text, bool contrast) = 0;
    virtual void SetPrompt(const std::string& text) = 0;
};

class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlaySoundSlot(SoundSlot slot) = 0;
};

// The questions and notices the game puts to the player.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Answers kAnswerOk, kAnswerCancel, kAnswerYes or kAnswerNo.
    virtual int ShowMsgBox(const std::string& text, MsgBoxButtons buttons, const std::string& title) = 0;
    virtual bool AskYesNo(const std::string& question) = 0;
    // True when the player asked to pass the cards of the hand just scored again.
    virtual bool ShowScoreDialog(const ScoreDialogInfo& info) = 0;
    // True when South gives the points to the others, false to take the bonus off its own score.
    virtual bool AskShotChoice(const ShotInfo& info) = 0;
    virtual void ShowWinnerDialog(const WinnerInfo& info) = 0;
    virtual std::optional<std::string> InputText(const std::string& prompt, const std::string& initial) = 0;
    virtual std::optional<std::string> ChooseFile(const std::string& title, const std::string& gameFolder,
                                                  bool forSaving) = 0;
};

// The player's settings and the game's folders.
class Storage {
public:
    virtual ~Storage() = default;
    virtual SettingsStore& Settings() = 0;
    virtual const GameFolders& Folders() const = 0;
};

// The table's reactions to a trick: faces that smile a while, a taunt under a seat's face, and
// lines in the chat panel. Without a table (tests, --simulate) they show nothing.
class Reactions {
public:
    virtual ~Reactions() = default;
    virtual void ShowSmiles(const std::array<bool, 4>& /*smiles*/) {}
    // A taunt's text under the seat's face; an empty text takes it away.
    virtual void ShowTaunt(Seat /*seat*/, const std::string& /*text*/) {}
    // Plays a recorded taunt of that name and kind; false when there is none, so the text is shown.
    virtual bool PlayTauntSound(const std::string& /*name*/, int /*kind*/) { return false; }
    // Says a taunt's text aloud in the voice of the roster personality; false when it cannot.
    virtual bool SpeakTaunt(const std::string& /*text*/, int /*personality*/) { return false; }
    virtual void AddChat(const std::string& /*text*/) {}
    virtual void ClearChat() {}
    // The panel takes its room below the table while the tutorial shows its lessons there.
    virtual void ShowChatPanel(bool /*on*/) {}
};

// Cards and effects moving over the table. Each call returns once its motion has ended (or was
// cut short by a resize); a host without a window shows nothing and returns at once.
class Animations {
public:
    virtual ~Animations() = default;
    // The card in that slot of the seat's hand flies to the seat's place in the trick.
    virtual void AnimatePlay(Seat /*seat*/, int16_t /*slot*/, Card /*card*/) {}
    // The trick just taken off the table goes to the winner's face, led by the winner's card.
    virtual void AnimateTrick(Seat /*winner*/, Card /*card*/) {}
    // Marks the winner's card in the trick on the table (kNoSeat clears the mark).
    virtual void MarkTrickWinner(Seat /*winner*/) {}
    // The deck is fanned out for the cut, card by card when `gradually`; ends early when the
    // player has already chosen.
    virtual void SpreadCut(bool /*gradually*/) {}
    // The hands just dealt are shown going out from the dealer, `passes` backs to each seat in
    // turn round the table; the hands themselves are already complete.
    virtual void AnimateDeal(Seat /*dealer*/, int /*passes*/) {}
};

// Everything the game asks of the outside world, one service apiece. The program's host drives
// real windows; the headless host serves tests and --simulate.
class Host : public Waiting,
             public TableRedraw,
             public SoundPlayer,
             public Dialogs,
             public Storage,
             public Reactions,
             public Animations {
public:
    virtual bool PicturesLoaded() const = 0;
    // The general-purpose generator: seeded from the clock in the program, by the test in tests.
    virtual GeneralRandom& Random() = 0;
};

/*
 * Moves a hand between the running game and a SavedGame value, and that value to and from disk.
 * Saving captures the game, formats it and writes the file. Loading reads the file into a value
 * and merely queues it on the engine; StartQueuedGame later takes it from there and puts it into
 * the game, so a running hand is not overwritten in the middle of a step. Putting it in fills the
 * rules, scores, deal and recorded tricks in a fixed order and leaves flags on the engine that ask
 * for the replay. The autosave and the menu requests are thin layers over these same steps.
 */
#include "game/saved_games.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>

#include "ai/roster.h"
#include "cards/random_source.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/hand_actions.h"
#include "game/host.h"
#include "game/options.h"
#include "game/passing.h"
#include "game/saved_game_reader.h"
#include "game/saved_game_text.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "rules/scorecard.h"

namespace {

constexpr const char* kTitle = "TambHearts";

// A level outside 0 to 4 gives an empty word, which the formatter then leaves out of the players
// line.
std::string LevelWord(int level) {
    static constexpr const char* kWords[] = {"Beginner", "Novice", "Apprentice", "Challenger", "Master"};
    return level >= 0 && level < 5 ? kWords[level] : "";
}

std::string Lower(std::string text) {
    // The cast matters: std::tolower is undefined for a negative char, which bytes above 127 can
    // be.
    for (char& c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Only the rules travel in a file saved in a folder meant for sharing them; the words are looked
// for in that folder's name alone, so a player's own name never changes what is saved.
bool RulesOnlyFolder(const std::filesystem::path& file) {
    // Takes the last folder alone: for "Custom Rules/north.txt" this is "custom rules", which
    // matches, while a "custom" folder higher up the path does not count.
    const std::string folder = Lower(file.parent_path().filename().string());
    return folder.find("custom") != std::string::npos || folder.find("online") != std::string::npos;
}

std::vector<Card> DealtCards(const Hands& hands, Seat seat) {
    std::vector<Card> cards;
    // Empty slots are skipped, so a short hand gives a shorter list rather than gaps.
    for (int slot = 0; slot < kSlots; ++slot)
        if (hands.GetCardDealt(seat, slot) != kNoCard) cards.push_back(hands.GetCardDealt(seat, slot));
    // Spades, Hearts, Clubs, Diamonds, each from the Ace down, as the diagram shows them.
    auto order = [](Card c) {
        static constexpr int kSuitOrder[] = {3, 2, 1, 0};  // by suit number: Diamonds last
        // Gives each card its own place from 0 to 51: suit 3 with rank 12 is 0, suit 3 with rank 0
        // is 12, suit 2 with rank 12 is 13.
        return kSuitOrder[CardSuit(c)] * 13 + (12 - CardRank(c));
    };
    std::sort(cards.begin(), cards.end(), [&](Card a, Card b) { return order(a) < order(b); });
    return cards;
}

std::string Diagnostics(Game& game) {
    const SettingsStore& settings = game.GetHost().Settings();
    const std::string name = game.Players().GetMyOfflineName();
    const int64_t multi = int64_t(settings.GetInt("Statistics", name + "-MultiWins", 0)) +
                          settings.GetInt("Statistics", name + "-MultiLosses", 0);
    const int64_t wins = settings.GetInt("Statistics", name + "-Wins", 0);
    const int64_t losses = settings.GetInt("Statistics", name + "-Losses", 0);
    // Without a win the result is 0, which also avoids dividing by zero for a new player.
    // Otherwise it is rounded: 3 wins and 4 losses are 42.86, so 43.
    const int64_t percent = wins > 0 ? std::llrint(100.0 * double(wins) / double(wins + losses)) : 0;
    return std::to_string(multi) + "o," + std::to_string(percent) + "%,Linux";
}

SavedScores TeamsOrSeats(bool teams, const std::array<int16_t, 4>& bySeat) {
    SavedScores scores{};
    for (Seat seat : AllSeats())
        scores[size_t(seat)] = bySeat[size_t(seat)];
    // The list fills slots 0 and 1 by position, and SetScores and ScoreLineText look them up as
    // South and West. The team scores are expected in bySeat at those same two seats.
    if (teams) scores = {bySeat[size_t(kSouth)], bySeat[size_t(kWest)], 0, 0};
    return scores;
}

// The counterpart of TeamsOrSeats: in team play the South and West slots go to the two teams.
// Otherwise a seat that does not play keeps the score it has, so the file's value for it is not
// used.
void SetScores(Game& game, const SavedGame& saved, const SavedScores& scores) {
    Scorecard& score = game.Scorecard();
    if (saved.teams) {
        score.SetScoreHidden(kTeamNorthSouth, scores[size_t(kSouth)]);
        score.SetScoreHidden(kTeamWestEast, scores[size_t(kWest)]);
        return;
    }
    for (Seat seat : AllSeats())
        if (saved.playing[size_t(seat)]) score.SetScoreHidden(seat, scores[size_t(seat)]);
}

void ApplySavedRules(Game& game, const SavedGame& saved) {
    Options& opts = game.Options();
    // A file without options leaves the current rules untouched instead of resetting them to the
    // defaults.
    if (!saved.options.empty()) {
        // The rules start from the defaults, so a rule the file leaves out is the default one;
        // the player's other settings stay as they are unless the file names them.
        opts.m_restoring = true;
        // The defaults must go in first, since the second call is meant to override them.
        opts.SetOptsString(opts.GetDefaultPlus(""));
        opts.SetOptsString(saved.options);
        opts.m_restoring = false;
        // The View menu's switches are the player's own, whatever the file says.
        if (!saved.rulesOnly) opts.RestoreDisplayOptions();
    }
    // The saved opponents sit down again; seating them is part of the load, not a reason to
    // throw the hand away.
    Players& players = game.Players();
    // South is left out, so the player at the window keeps the seat.
    for (Seat seat : {kWest, kNorth, kEast})
        game.Roster().ApplySeatValue(
            seat, players.m_seatSetup[size_t(seat)],
            [&](Seat s, const std::string& name) { players.SetPosition(s, name, false); });
    // Cleared after the options and the seating, so that a request those calls may have raised
    // does not outlive the load.
    game.Engine().m_rebidHand = false;
    game.Engine().m_redealHand = false;
    opts.m_cachedPresetName = saved.presetName;
}

// The passing cycle's reference dealer is among the rules, but a file may leave it out (a hand
// prepared by hand): the direction then follows the seat South's report names as receiver.
void MatchPassDirection(Game& game, const SavedGame& saved) {
    // The receiver South's report names is the one piece of evidence used. If South passed
    // nothing, or no receiver is named, there is nothing to match and the cycle stays as it is.
    const Seat receiver = saved.passedTo[size_t(kSouth)];
    if (saved.passed[size_t(kSouth)].empty() || receiver == kNoSeat) return;
    Scorecard& score = game.Scorecard();
    const Seat kept = score.m_leadHeartsDealer;
    // Step -1 tries the reference dealer already in place, so a file that carries the right one
    // changes nothing. The later steps go back from the saved dealer seat by seat, and the first
    // that yields the recorded receiver stays set.
    for (int k = -1; k < kSeats; ++k) {
        score.m_leadHeartsDealer = k < 0 ? kept : WrapSeat(saved.dealer - k);
        if (PassReceiver(game.Players(), kSouth, score.GetPassDirection(), 0) == receiver) return;
    }
    // No candidate fitted, so the trials are undone.
    score.m_leadHeartsDealer = kept;
}

// Looks at the cards as dealt, not at those still held, so a hand whose cards have all been played
// can still be saved.
bool HandOnTable(const Game& game) {
    for (Seat seat : AllSeats())
        for (int slot = 0; slot < kSlots; ++slot)
            if (game.Hands().GetCardDealt(seat, slot) != kNoCard) return true;
    return false;
}

void Tell(Game& game, const std::string& text) {
    game.GetHost().ShowMsgBox(text, MsgBoxButtons::Ok, kTitle);
}

}  // namespace

// Takes the game down in two parts: what holds for any hand, then the tricks and scores as far as
// the hand has come. The round counter decides the second part: round 5 means four finished rows
// and perhaps a fifth under way, round 14 a hand played to the end.
SavedGame CaptureSavedGame(Game& game) {
    const Engine& engine = game.Engine();
    const Players& players = game.Players();
    const Scorecard& score = game.Scorecard();
    const TrickRecord& field = game.TrickRecord();
    SavedGame saved;
    saved.stamp = LocalTimeText("%Y-%m-%d %H:%M");
    saved.level = LevelWord(game.Table().m_difficultyLevel);
    for (Seat seat : AllSeats()) {
        saved.names[size_t(seat)] = players.GetName(seat);
        saved.playing[size_t(seat)] = !players.IsNotPlaying(seat);
        if (saved.playing[size_t(seat)]) saved.dealt[size_t(seat)] = DealtCards(game.Hands(), seat);
    }
    saved.teams = score.m_teams;
    saved.teamNorthSouth = players.GetName(kTeamNorthSouth);
    saved.teamWestEast = players.GetName(kTeamWestEast);
    saved.passText1 = engine.m_passedCards;
    saved.passText2 = engine.m_passedCards2;
    saved.presetName = game.Options().m_cachedPresetName;
    saved.dealSeed = game.Random().GetDealSeed();
    saved.dealer = players.GetDealer();
    saved.handNumber = score.GetHandNumInGame();

    // In these two states no tricks are taken from the record, whatever its round counter says.
    const bool playing = !engine.IsState(GameState::NewPass) && !engine.IsState(GameState::NewHand);
    const int round = field.GetRound();
    for (int r = 1; playing && r < round && r <= 13; ++r) {
        SavedTrick trick;
        trick.round = r;
        trick.leader = field.GetLeader(r);
        trick.winner = field.GetWinner(r);
        for (Seat p : AllSeats())
            trick.cards[size_t(p)] = field.GetHistory(r, p);
        saved.tricks.push_back(trick);
    }
    if (playing && round >= 1 && round <= 13 && field.PlayedCards() > 0) {
        // A trick already taken may still lie on the table until the next one starts.
        bool taken = false;
        // A seat cannot play the same card twice in a hand, so one card on the table that equals
        // the seat's card of the round before shows that the old trick is still lying there.
        // Saving it again would record it twice.
        for (Seat p : AllSeats())
            taken =
                taken || (field.GetCard(p) != kNoCard && field.GetCard(p) == field.GetHistory(round - 1, p));
        if (!taken) {
            SavedTrick trick;
            trick.round = round;
            trick.leader = field.TrickLeader();
            for (Seat p : AllSeats())
                trick.cards[size_t(p)] = field.GetCard(p);
            saved.trickInProgress = trick;
        }
    }

    saved.scoreBefore = TeamsOrSeats(saved.teams, engine.m_scoresAtDeal);
    // Both tests are needed: in the states where tricks are not read the list is empty, so a round
    // counter of 14 alone does not produce a final score.
    if (round == 14 && saved.tricks.size() == 13) {
        std::array<int16_t, 4> now{};
        for (Seat seat : AllSeats())
            now[size_t(seat)] = score.GetScore(seat);
        saved.scoreAfter = TeamsOrSeats(saved.teams, now);
        saved.gameOver = engine.IsState(GameState::GameOver);
        for (int i = 0; i <= 4; ++i) {
            std::string text = score.GetScoreText(i);
            // Each result must stay on one line of the text. Line feeds become blanks and carriage
            // returns vanish, so "A\r\nB" ends as "A B".
            std::replace(text.begin(), text.end(), '\n', ' ');
            text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
            if (text.size() > 1) saved.resultTexts.push_back(text);
        }
    }

    // This setting lives in the settings store under the player's name, so it is appended by hand,
    // in the same "name:value," form as the other options.
    const std::string botsEnd =
        game.GetHost().Settings().Get("Network", players.GetMyOfflineName() + "-BotsEnd", "0");
    saved.options =
        game.Options().GetOptsString("", true) + "BotsEnd:" + (botsEnd != "0" ? "True" : "False") + ",";
    saved.diagnostics = Diagnostics(game);
    return saved;
}

bool SaveGameFile(Game& game, std::filesystem::path file, std::string* error,
                  const std::function<bool()>& beforeRename) {
    // The path is a copy, so the caller does not see the added extension.
    if (!file.has_extension()) file += ".txt";
    if (!HandOnTable(game)) {
        if (error) *error = "There is no hand on the table to save yet.";
        return false;
    }
    // Replacing a file by a rename depends on the rights to its folder, not on those of the file,
    // so the write below would not be stopped by a read-only file. It has to be refused here.
    if (IsReadOnlyFile(file)) {
        if (error) *error = "Sorry, " + file.string() + " is read-only so we are unable to save your game!";
        return false;
    }
    SavedGame saved = CaptureSavedGame(game);
    if (RulesOnlyFolder(file)) {
        Options& opts = game.Options();
        // The full options captured above are replaced by the game and scoring rules alone; the
        // flag makes the formatter write them on a single line.
        saved.rulesOnly = true;
        saved.options = opts.GetOptsString(opts.GetGameOpts() + "," + opts.GetScoringOpts(), false);
    }
    std::error_code ec;
    // An error here is not reported by itself; the result and the message come from the write that
    // follows.
    std::filesystem::create_directories(file.parent_path(), ec);
    // A save killed before its rename left its temporary file behind.
    RemoveStaleTempFiles(file);
    return WriteFileAtomically(file, FormatSavedGame(saved), error, beforeRename);
}

std::optional<SavedGame> LoadGameFile(const std::filesystem::path& file, std::string* error) {
    SavedGameRead read = ReadSavedGameFile(file);
    if (!read.game && error) *error = read.error;
    return std::move(read.game);
}

// The order matters. The rules go in first because the seats, teams and scores set after them must
// win over whatever the options said. The passing direction is matched once the dealer and hand
// number stand, and the tricks are entered after the old hand has been cleared. Nothing is played
// here: the recorded moves are laid ready and the engine's flags are set.
void ApplySavedGame(Game& game, const SavedGame& saved, int toRound) {
    Engine& engine = game.Engine();
    Players& players = game.Players();
    Scorecard& score = game.Scorecard();
    Hands& hands = game.Hands();
    TrickRecord& field = game.TrickRecord();
    // A negative round ends as 0, which would give the bare deal. StartQueuedGame therefore
    // translates kResumeGame before it calls.
    toRound = std::clamp(toRound, 0, kReplayEverything);

    ApplySavedRules(game, saved);
    // The deal says who plays and the score lines whether partners play, whatever rules the file
    // carries (or leaves out).
    for (Seat seat : AllSeats())
        players.SetNotPlaying(seat, !saved.playing[size_t(seat)]);
    score.m_teams = saved.teams;
    game.Random().SetDealSeed(saved.dealSeed);
    players.SetDealer(saved.dealer);
    score.SetHandNumInGame(saved.handNumber);
    SetScores(game, saved, saved.scoreBefore);
    MatchPassDirection(game, saved);

    hands.ClearCards();
    for (Seat seat : AllSeats())
        for (size_t i = 0; i < saved.dealt[size_t(seat)].size(); ++i)
            hands.SetCardDealt(seat, int(i), saved.dealt[size_t(seat)][i]);
    hands.SortHands();
    hands.SaveDealtHands();
    hands.ResetPassCards();
    field.ClearHand();

    bool replay = false;
    if (toRound >= 1) {
        for (Seat seat : AllSeats())
            if (!saved.passed[size_t(seat)].empty()) {
                hands.SetCardsPassedBufferString(seat, CardList(saved.passed[size_t(seat)]));
                replay = true;
            }
        std::vector<SavedTrick> rows = saved.tricks;
        // The unfinished trick is treated as one more row, so the same round limit applies to it.
        if (saved.trickInProgress) rows.push_back(*saved.trickInProgress);
        // The limit is exclusive: with toRound 5 the rounds 1 to 4 are entered, with 1 none of
        // them, and with 17 all that the file holds.
        for (const SavedTrick& trick : rows)
            if (trick.round < toRound) {
                for (Seat p : AllSeats())
                    field.SetHistory(trick.round, p, trick.cards[size_t(p)]);
                replay = true;
            }
    }
    engine.m_superRebid = true;
    engine.m_roundToPlayTo = int16_t(toRound);
    // With no pass and no trick entered there is nothing to replay, and the playout switches stay
    // as the player had them.
    if (replay) {
        engine.m_replayToRound = true;
        // The old switches must be kept before both are forced on, or their values would be lost.
        engine.m_wasPlayout = engine.m_playout;
        engine.m_wasPlayoutGame = engine.m_playoutGame;
        engine.m_playout = true;
        engine.m_playoutGame = true;
    }
}

void QueueSavedGame(Game& game, const SavedGame& saved, int toRound) {
    Engine& engine = game.Engine();
    // The engine gets its own copy, so the caller's value may go away before the game is started.
    engine.m_queuedGame = std::make_shared<const SavedGame>(saved);
    engine.m_queuedGameRound = toRound;
    // During startup no hand is running that would have to be stopped, so filling the queue is
    // enough.
    if (!engine.IsState(GameState::Startup) && !engine.IsState(GameState::StartupDone))
        engine.m_newGame = true;
}

// Chooses between replaying the saved hand and going on after it. A given round always replays,
// even when the hand was finished; kResumeGame replays just an unfinished hand, and in full.
void StartQueuedGame(Game& game) {
    Engine& engine = game.Engine();
    if (!engine.m_queuedGame) return;
    // The queue is emptied before anything is applied, so the same game is not started a second
    // time by the next call.
    const std::shared_ptr<const SavedGame> saved = std::move(engine.m_queuedGame);
    engine.m_queuedGame.reset();
    const int toRound = engine.m_queuedGameRound;
    if (toRound != kResumeGame || !saved->scoreAfter) {
        ApplySavedGame(game, *saved, toRound == kResumeGame ? kReplayEverything : toRound);
        return;
    }
    // A resumed game whose last hand was finished goes on with the next hand, or, when that hand
    // ended the game, starts a new one under the same rules.
    ApplySavedRules(game, *saved);
    // After a finished game the rules are all that is taken over: the old scores, dealer and hand
    // number must not leak into the new game.
    if (saved->gameOver) return;
    game.Players().SetDealer(saved->dealer);
    SetScores(game, *saved, *saved->scoreAfter);
    // A game saved after hand 7 goes on as hand 8, with that hand's final scores as the starting
    // point.
    game.Scorecard().SetHandNumInGame(saved->handNumber + 1);
}

std::optional<std::filesystem::path> AutoSavePath(const Game& game, std::string* error) {
    const std::string& name = game.Players().GetMyOfflineName();
    // The name must pass both alone and with its extension, because the second form is what ends
    // up on disk.
    if (!IsSafeNameComponent(name) || !IsSafeNameComponent(name + ".txt")) {
        if (error)
            *error =
                "The profile name \"" + name + "\" cannot be used as a file name, so the game is not saved.";
        return std::nullopt;
    }
    return game.GetHost().Folders().WritePath(game.Players().AutoSaveFile(), error);
}

bool IsReadOnlyFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    // Judges by the owner's write bit alone: mode 0444 counts as read-only, and so does 0464,
    // although the group may write. A missing file, a folder or a failed query gives false.
    return !ec && std::filesystem::is_regular_file(status) &&
           (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

// Returns true only when a file was written. The read-only test comes before the removal of an old
// autosave, so a protected file also survives when no hand is on the table.
bool WriteAutoSave(Game& game, const std::function<void()>& readOnly) {
    if (!game.Engine().m_autoSave) return false;
    std::string error;
    // Without a usable path the tests below are skipped and the last message box shows the reason
    // left in error.
    const std::optional<std::filesystem::path> file = AutoSavePath(game, &error);
    // A player who made the autosave read-only keeps that game: it is neither replaced nor removed.
    if (file && IsReadOnlyFile(*file)) {
        if (readOnly)
            readOnly();
        else
            Tell(game, "Unable to save game, is game directory writeable?");
        return false;
    }
    if (file && !HandOnTable(game)) {
        // Between hands nothing is left to resume: an older autosave must not come back instead.
        std::error_code ec;
        // The error code keeps this quiet when there is no file to remove.
        std::filesystem::remove(*file, ec);
        return false;
    }
    if (file && SaveGameFile(game, *file, &error)) return true;
    Tell(game, "The game could not be saved: " + error);
    return false;
}

bool ResumeAutoSave(Game& game) {
    if (!game.Engine().m_autoSave) return false;
    std::string error;
    const std::optional<std::filesystem::path> file = AutoSavePath(game, &error);
    std::error_code ec;
    // Having no autosave is the normal case for a new profile, so the player is told nothing.
    if (!file || !std::filesystem::exists(*file, ec)) return false;
    const std::optional<SavedGame> saved = LoadGameFile(*file, &error);
    if (!saved) {
        std::string moveError;
        // The file is moved out of the way because the next autosave would otherwise write over
        // it. If the move fails, the message leaves out where it was kept.
        const std::filesystem::path aside = MoveAside(*file, file->filename().string(), ".bad", &moveError);
        Tell(game, "The saved game " + file->string() + " could not be resumed: " + error +
                       (aside.empty() ? "" : " It was kept as " + aside.string() + "."));
        return false;
    }
    QueueSavedGame(game, *saved, kResumeGame);
    return true;
}

void CarryOutSaveRequest(Game& game) {
    Host& host = game.GetHost();
    std::string error;
    // The chooser keeps the player inside the game's save folder, in both roots.
    const std::optional<std::string> chosen = host.ChooseFile("Save table hands to", kSaveGameFolder, true);
    if (!chosen || chosen->empty()) return;
    std::filesystem::path file = *chosen;
    // SaveGameFile would add the extension too, but to its own copy; it is added here so that the
    // messages name the real file.
    if (!file.has_extension()) file += ".txt";
    if (SaveGameFile(game, file, &error))
        Tell(game, "Table hands and play history successfully saved to " + file.string() + ".");
    else
        Tell(game, "The game could not be saved to " + file.string() + ": " + error);
}

void CarryOutLoadRequest(Game& game, int toRound) {
    Host& host = game.GetHost();
    std::string error;
    // The chooser keeps the player inside the game's save folder, in both roots.
    const std::optional<std::string> chosen =
        host.ChooseFile("Load table hands from", kSaveGameFolder, false);
    if (!chosen || chosen->empty()) return;
    // The file is read and checked before anything is queued, so a bad one leaves the running game
    // alone.
    const std::optional<SavedGame> saved = LoadGameFile(*chosen, &error);
    if (!saved) {
        Tell(game,
             "The saved game " + *chosen + " cannot be loaded, and the game goes on as it was. " + error);
        return;
    }
    QueueSavedGame(game, *saved, toRound);
}

// A round of 0 or less asks the player first; a positive one skips the questions. Both ways meet
// at the range check, and the file is not asked for until the round is known to be good.
void CarryOutLoadToRoundRequest(Game& game, int round) {
    Host& host = game.GetHost();
    if (round <= 0) {
        if (game.Engine().m_settings.m_confirmPractice &&
            !host.AskYesNo("Are you sure you want to reload the hand to a specific round?"))
            return;
        const std::optional<std::string> answer =
            host.InputText("Replay the saved game up to which trick (1 to 13)?", "13");
        if (!answer) return;
        // Blanks at the end are forgiven, so "7 " is read as 7, but a leading blank fails the
        // digit test. An answer of nothing but blanks becomes empty and is refused.
        const std::string text = answer->substr(0, answer->find_last_not_of(' ') + 1);
        // At most two characters, all digits, means std::stoi below can neither throw nor
        // overflow. Values such as "00" or "99" pass here and are caught by the range check.
        if (text.empty() || text.size() > 2 || !std::all_of(text.begin(), text.end(), [](char c) {
                return std::isdigit(static_cast<unsigned char>(c));
            })) {
            Tell(game, "\"" + *answer + "\" is not a trick from 1 to 13, so nothing is loaded.");
            return;
        }
        round = std::stoi(text);
    }
    if (round < 1 || round > 13) {
        Tell(game, std::to_string(round) + " is not a trick from 1 to 13, so nothing is loaded.");
        return;
    }
    CarryOutLoadRequest(game, round);
}

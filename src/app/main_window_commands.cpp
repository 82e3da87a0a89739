/*
 * Carries out the main window's commands, each known by the text its menu item, pop-up or key
 * uses. RunMainWindowCommand packs the game, view, host and seat into a CommandContext and tries
 * the options commands, the sound commands, the table in Commands(), the difficulty levels and the
 * sort orders in that order. Simple switches flip a flag on the spot, while saving, loading and
 * starting a game are posted to game.Requests(). DisableUnbuiltCommands uses the same lookups to
 * decide which menu items to disable, so a command added to the table is left enabled there
 * without further work.
 */
#include "app/main_window_commands.h"

#include <SDL.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "app/options_commands.h"
#include "app/picture_menus.h"
#include "app/record_commands.h"
#include "app/sdl_host.h"
#include "app/sound_commands.h"
#include "dialogs/assign_window.h"
#include "dialogs/help_pages.h"
#include "dialogs/menu_bar.h"
#include "dialogs/modal_box.h"
#include "dialogs/player_details.h"
#include "dialogs/player_selection.h"
#include "dialogs/profile_window.h"
#include "game/deck.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/new_game.h"
#include "game/options.h"
#include "game/passing.h"
#include "game/practice.h"
#include "game/requests.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "rules/scorecard.h"
#include "skins/plugin_manager.h"
#include "skins/skin_shelf.h"
#include "view/game_files.h"
#include "view/table_layout.h"
#include "view/table_view.h"

#ifndef TAMB_VERSION
// Used when the build does not define a version; the About box then shows "TambHearts 0". A
// definition from the build must be a quoted string too, because ShowAbout appends it to a
// std::string.
#define TAMB_VERSION "0"
#endif

namespace {

void Refresh(TableView& view, SdlHost& host) {
    host.Relayout();
    view.RedrawTable();
}

// Sizes the faces again and redraws without going through the host's layout, unlike Refresh. It
// serves the commands that show or hide the trick card, the avatar or the hidden cards.
void Relayout(TableView& view) {
    view.SizeFaces();
    view.RedrawTable();
}

// The coach's suggestion for South's turn. The game builds it where it waits for South.
void AskForHint(Game& game, SdlHost& host) {
    // Three checks come in turn: practice must be allowed, South must be to pass or to play, and
    // the player must confirm where that is asked for. No request is posted unless all of them
    // pass.
    const Engine& engine = game.Engine();
    if (!engine.m_settings.m_allowPractice) {
        host.ShowMsgBox(
            "Practice Options are currently disabled. You can enable Practice Options in the Practice Menu.",
            MsgBoxButtons::Ok, "TambHearts");
        return;
    }
    // Between turns there is nothing to advise on, so nothing to confirm either.
    const bool southsTurn = game.TurnIndicator().GetPosition() == kSouth &&
                            (engine.IsState(GameState::NewPass) || engine.IsState(GameState::NewTrick));
    if (!southsTurn) {
        host.ShowMsgBox("The coach gives a hint when it is your turn to pass or to play.", MsgBoxButtons::Ok,
                        "TambHearts");
        return;
    }
    // With auto hint on there is no question, since the player agreed when switching it on. The
    // "&Auto hint" command relies on this by setting the mode before it calls here.
    if (!game.Table().m_autoHintMode && engine.m_settings.m_confirmPractice &&
        !host.AskYesNo("Are you sure you want a hint?"))
        return;
    game.Requests().Post({RequestKind::ShowHint});
}

// "&0 Beginner" .. "&4 Master": the level's digit; -1 for any other command.
int LevelOfCommand(const std::string& command) {
    // The position in the array is the level, so the order matters, and there must be at least
    // kDifficultyLevelCount entries because the loop reads that many.
    static const char* const kLevels[] = {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger",
                                          "&4 Master"};
    for (int level = 0; level < kDifficultyLevelCount; ++level)
        if (command == kLevels[level]) return level;
    return -1;
}

void ShowAbout(SdlHost& host) {
    const GameFolders& folders = host.Folders();
    host.ShowMsgBox(std::string("TambHearts ") + TAMB_VERSION +
                        "\n\nA Hearts card game: you sit South against three computer personalities.\n\n"
                        "Your saved games, pictures and logs: " +
                        folders.UserRoot().string() +
                        "\nThe game's own pictures and data: " + folders.DataRoot().string(),
                    MsgBoxButtons::Ok, "About TambHearts");
}

// Everything a command may need, gathered for one call. All members but the seat are references,
// and command refers to text owned by the menu item, so neither the context nor a lambda that
// captures it may be kept after the command returns.
struct CommandContext {
    Game& game;
    TableView& view;
    SdlHost& host;
    int seat;
    const std::string& command;
    // Read only here: commands that change a rule setting go through Options().SetOpt instead.
    const Engine& engine;
    ViewOptions& options;
    Players& players;
    Table& table;
    Hands& hand;
};

// What the windows built on boxes are given to show one over the table.
std::function<int(ModalBox&)> ModalRunner(CommandContext& c) {
    // Captures the host itself and not the context, so the returned function stays usable as long
    // as the host lives.
    return [&host = c.host](ModalBox& box) { return host.RunModal(box); };
}

// The rules in force, in a few lines; Help opens the rules pages and comes back to it.
void ShowGameInfo(CommandContext& c) {
    ModalBox box;
    box.caption = "Current Game Variation Summary";
    const std::string text = c.game.Options().GameInfoText();
    // Splits at "\r\n". For "A\r\nB" the first end is 1, which gives "A"; start becomes 3, no
    // further break is found, so end becomes 4 and the last line is "B". A break at the very end
    // adds no empty line, but a blank line in the middle is kept.
    for (size_t start = 0, end; start < text.size(); start = end + 2) {
        end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        box.lines.push_back(text.substr(start, end - start));
    }
    box.buttons = {{"OK", kAnswerOk, 'o'}, {"&Help", kAnswerHelp, 'h'}};
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    // After Help the same box is shown again until it is answered with OK. Without the quit test,
    // an answer of Help would open the rules and bring the box back even though the program had
    // been asked to end.
    while (c.host.RunModal(box) == kAnswerHelp && !c.host.QuitRequested())
        c.host.OpenHelp(HelpTopic::Rules);
}

void ChangeProfile(CommandContext& c) {
    if (!RunProfileWindow(c.game, ModalRunner(c))) return;
    // The new profile's portrait and name in South's seat.
    c.view.LoadImageSet(false);
    c.view.RedrawTable();
}

// The results of the hand scored last, as they were shown then.
void ShowLastHandScoring(CommandContext& c) {
    const Scorecard& score = c.game.Scorecard();
    // An empty first line is the sign that no hand has been scored yet. Later lines may be empty
    // as well, and the loop below leaves those out.
    if (score.GetScoreText(0).empty()) {
        c.host.ShowMsgBox("Sorry, you must play a full hand first.", MsgBoxButtons::Ok, "TambHearts");
        return;
    }
    ScoreDialogInfo info;
    info.caption = "Scoring results for the previous hand";
    for (int i = 0; i < 8; ++i)
        if (!score.GetScoreText(i).empty()) info.lines.push_back(score.GetScoreText(i));
    c.host.ShowScoreDialog(info);
}

// What South passed and received in this hand.
void ShowPassedCards(CommandContext& c) {
    // The summary counts only while tricks are being played. In any other state it is treated as
    // empty, and the player is told whom to pass to instead.
    const std::string summary = c.engine.IsState(GameState::NewTrick) ? c.engine.m_passReceiveString : "";
    if (!summary.empty()) {
        c.host.ShowMsgBox(summary, MsgBoxButtons::Ok, "Passed cards");
        return;
    }
    const Seat to = PassReceiver(c.game.Players(), kSouth, c.engine.m_dirToPass, 0);
    c.host.ShowMsgBox("Sorry, you must pass 3 cards to " + c.game.Players().GetName(to) + " first.",
                      MsgBoxButtons::Ok, "");
}

// New faces at the table: their pictures, the saved roster and the redrawn seats.
void SeatsChanged(CommandContext& c) {
    // The pictures are loaded before the redraw, so the redraw already has the new faces to show.
    // Callers come here only after their window reports a change.
    c.game.Roster().SavePersonalities();
    c.view.LoadImageSet(false);
    c.view.RedrawTable();
}

// What the picture menus are given to run the window's commands.
PictureMenuHooks PictureHooks(CommandContext& c) {
    // The first hook captures the context by reference, so the hooks must be used up before the
    // command that made them returns. Its result tells the menu whether the player chose to go
    // back.
    return {[&c](const std::string& name) {
                return RunCommandFromPictureMenu(name, c.game, c.view, c.host, c.seat);
            },
            [](const std::string& name) { return IsMainWindowCommandBuilt(name); }};
}

// Skins and plug-ins: the manager over the table, then whatever a new plug-in asks for.
void OpenPluginManager(CommandContext& c) {
    const auto inTutorial = [&c]() { return c.engine.m_tutorialStep > 0; };
    if (inTutorial()) {
        c.host.ShowMsgBox("Sorry, but you cannot change your skin while playing the tutorial.",
                          MsgBoxButtons::Ok, "TambHearts");
        return;
    }
    GameFiles& files = c.view.Files();
    // The shelf is declared before the manager that is given it, so it is also destroyed after it.
    SkinShelf shelf(c.game, files);
    PluginManager manager(shelf, files);
    // The check made above on opening is handed over as a function too, so the manager can ask
    // again while it is open.
    manager.tutorialRunning = inTutorial;
    manager.lookChanged = [&c]() {
        c.view.LoadImageSet(false);
        Refresh(c.view, c.host);
    };
    // Archives are picked from the skins folder, where a downloaded one is put.
    manager.chooseArchive = [&c]() -> std::optional<std::filesystem::path> {
        const std::optional<std::string> chosen = c.host.ChooseFile("*.ZIP", "Common Files/Skins", false);
        if (!chosen) return std::nullopt;
        return std::filesystem::path(*chosen);
    };
    // The text the manager passes is ignored; the picker starts in the same folder as for choosing
    // an archive. An empty result means that no file was chosen.
    manager.chooseExportTarget = [&c](const std::string&) -> std::optional<std::filesystem::path> {
        const std::optional<std::string> chosen = c.host.ChooseFile("*.ZIP", "Common Files/Skins", true);
        if (!chosen) return std::nullopt;
        return std::filesystem::path(*chosen);
    };
    const int answer = RunPluginManager(manager, ModalRunner(c));
    // Runs whatever the answer was, and before the players window can open. Its result is not
    // used, so the call is there for what it does to the roster.
    c.game.Roster().GetAvailableBotNames(true);
    if (answer == kPluginManagerPlayers && RunChangePlayers(c.game, ModalRunner(c))) SeatsChanged(c);
}

// One action and all the texts that lead to it. The action is a plain function pointer, so a
// lambda in the table cannot capture anything and must get what it needs from the context.
struct NamedCommand {
    std::vector<std::string_view> names;
    void (*run)(CommandContext&);
};

// Every command the window carries out, by the names its menu items, pop-ups and keys use.
// A menu item whose command is not here is shown disabled.
const std::vector<NamedCommand>& Commands() {
    // Built on the first call and kept to the end of the program, so the pointers FindCommand
    // returns stay valid. Names are compared exactly, with case and "&" included, which is why
    // "E&xit" and "Exit" are both listed. If a name stood in two entries, the earlier one would be
    // run.
    static const std::vector<NamedCommand> commands = {
        {{"E&xit", "Exit"}, [](CommandContext& c) { c.host.RequestQuit(); }},
        {{"&About", "About TambHearts..."}, [](CommandContext& c) { ShowAbout(c.host); }},
        {{"Change &name/profile...", "Profile", "Profile...", "Player Profile..."}, ChangeProfile},
        {{"&Save hands and score...", "Save Game..."},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::SaveGame}); }},
        {{"&Load hands and score...", "Load Game..."},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::LoadGame}); }},
        {{"&Load duplicate hand..."},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::LoadDuplicateHand}); }},
        {{"&Load to round..."},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::LoadToRound}); }},
        {{"&Hearts 101 Intro Tutorial...", "Hearts Tutorial"},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::Tutorial}); }},
        {{"&Game info summary", "Game Info Summary"}, ShowGameInfo},
        {{"&Statistics", "Statistics"},
         [](CommandContext& c) {
             // The hook may be unset, in which case the command does nothing.
             if (c.host.showStatistics) c.host.showStatistics();
         }},
        {{"Help", "General Game Help"}, [](CommandContext& c) { c.host.OpenHelp(HelpTopic::General); }},
        {{"Hearts Rules...", "Hearts Rules"}, [](CommandContext& c) { c.host.OpenHelp(HelpTopic::Rules); }},
        {{"Hearts &hints, tips, and strategy..."},
         [](CommandContext& c) { c.host.OpenHelp(HelpTopic::Strategy); }},
        {{"&What's new in this version..."}, [](CommandContext& c) { c.host.OpenHelp(HelpTopic::WhatsNew); }},
        {{"&Customizing images and sounds..."},
         [](CommandContext& c) { c.host.OpenHelp(HelpTopic::Customizing); }},
        {{"&New Game...", "New Game", "NewGame"},
         [](CommandContext& c) {
             // Nothing the player has put into the game goes without a question.
             if (GameUnderway(c.game) && !c.engine.m_demoMode && !c.host.AskYesNo(kAbandonGameQuestion))
                 return;
             // The request is posted only after the rules have been chosen, so a player who backs
             // out of either question does not start a new game.
             if (!PromptGameVariation(c.game, c.view, c.host, PictureHooks(c))) return;
             c.game.Requests().Post({RequestKind::NewGame});
         }},
        {{"&Scale graphics"},
         [](CommandContext& c) {
             c.options.m_scaleGraphics = !c.options.m_scaleGraphics;
             Refresh(c.view, c.host);
         }},
        {{"Shado&ws"},
         [](CommandContext& c) {
             c.options.m_drawShadows = !c.options.m_drawShadows;
             c.view.ResetPaintStatistics();
             Refresh(c.view, c.host);
         }},
        {{"&Animations"}, [](CommandContext& c) { c.options.m_viewAnimation = !c.options.m_viewAnimation; }},
        {{"Dec&k cut selection"},
         [](CommandContext& c) { c.game.Deck().m_cutDeck = !c.game.Deck().m_cutDeck; }},
        {{"Dim i&nvalid cards"},
         [](CommandContext& c) {
             c.options.m_dimInvalid = !c.options.m_dimInvalid;
             c.view.RedrawTable();
         }},
        {{"Di&m player faces"},
         [](CommandContext& c) {
             c.options.m_dimFaces = !c.options.m_dimFaces;
             c.view.RedrawTable();
         }},
        {{"&Trickcard"},
         [](CommandContext& c) {
             c.game.TricksTaken().m_visible = !c.game.TricksTaken().m_visible;
             Relayout(c.view);
         }},
        {{"A&vatar"},
         [](CommandContext& c) {
             c.players.m_viewAvatar = !c.players.m_viewAvatar;
             Relayout(c.view);
         }},
        {{"&Faces"},
         [](CommandContext& c) {
             c.players.m_viewFaces = !c.players.m_viewFaces;
             Refresh(c.view, c.host);
         }},
        {{"&Prompt"},
         [](CommandContext& c) {
             // The prompt moves between the c.table and the status bar.
             const std::string text = !c.view.Prompt().empty() ? c.view.Prompt() : c.view.GetStatbarText();
             // The text is read first and cleared while the old setting still holds, so that no
             // copy stays behind in the old place. Only then is the flag flipped and the text set
             // again, which puts it in the new place.
             c.view.SetStatusPrompt("");
             c.table.m_viewPrompt = !c.table.m_viewPrompt;
             c.view.SetStatusPrompt(text);
         }},
        {{"&Indicator"},
         [](CommandContext& c) {
             c.game.TurnIndicator().m_visible = !c.game.TurnIndicator().m_visible;
             c.view.RedrawTable();
         }},
        {{"S&corepad"},
         [](CommandContext& c) {
             c.game.Scorecard().SetVisible(!c.game.Scorecard().m_visible);
             c.view.RedrawTable();
         }},
        {{"Status bar"},
         [](CommandContext& c) {
             c.table.m_viewStatusbar = !c.table.m_viewStatusbar;
             Refresh(c.view, c.host);
         }},
        {{"C&hat panel", "Chat Panel"},
         [](CommandContext& c) {
             const bool on = !c.view.m_chatVisible;
             c.host.Settings().Set(kChatSection, kChatVisibleKey, on ? "Y" : "N");
             c.host.ShowChatPanel(on);
         }},
        {{"&All cards", "All Cards"},
         [](CommandContext& c) {
             // With practice off nothing happens, not even a message. The question comes only when
             // the cards are about to be shown; hiding them again needs no consent. The partner's
             // cards below follow the same rules.
             if (!c.engine.m_settings.m_allowPractice) return;
             if (c.engine.m_settings.m_confirmPractice && !c.hand.m_viewCards &&
                 !c.host.AskYesNo("Are you sure you want to view all the players' cards?"))
                 return;
             c.hand.m_viewCards = !c.hand.m_viewCards;
             Relayout(c.view);
         }},
        {{"Partn&er's cards", "Partner's Cards"},
         [](CommandContext& c) {
             if (!c.engine.m_settings.m_allowPractice) return;
             if (c.engine.m_settings.m_confirmPractice && !c.hand.m_viewPartnersCards &&
                 !c.host.AskYesNo("Are you sure you want to view your partner's cards?"))
                 return;
             c.hand.m_viewPartnersCards = !c.hand.m_viewPartnersCards;
             Relayout(c.view);
         }},
        {{"&Default size", "Default Size"},
         [](CommandContext& c) {
             // SDL reports an unknown display with a negative index and a failed mode query with a
             // non-zero result. In both cases 0 by 0 is passed on as the screen size.
             SDL_DisplayMode mode{};
             const int display = SDL_GetWindowDisplayIndex(c.host.MainWindow());
             const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
             const WindowSize size = DefaultWindowSize(known ? mode.w : 0, known ? mode.h : 0,
                                                       c.view.m_chatVisible, c.view.m_chatHeight);
             c.host.SetWindowSize(size.width, size.height);
             // Centred after the resize, because SDL works out the centred position from the
             // window's size.
             SDL_SetWindowPosition(c.host.MainWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
             if (!c.engine.IsState(GameState::Startup)) c.view.RedrawTable();
         }},
        {{"&Refresh", "Refresh"}, [](CommandContext& c) { Refresh(c.view, c.host); }},
        {{"&Take back", "Undo", "&Undo play"},
         [](CommandContext& c) { RunPracticeCommand(c.game, PracticeCommand::TakeBack); }},
        {{"&Replay hand", "Replay Hand", "Replay"},
         [](CommandContext& c) { RunPracticeCommand(c.game, PracticeCommand::Replay); }},
        {{"Re&pass hand", "Re&bid hand", "Rebid Hand", "Rebid"},
         [](CommandContext& c) { RunPracticeCommand(c.game, PracticeCommand::Repass); }},
        {{"Re&deal hand", "Redeal Hand", "Replay Game", "Redeal"},
         [](CommandContext& c) { RunPracticeCommand(c.game, PracticeCommand::Redeal); }},
        {{"&Computer playout", "Playout"},
         [](CommandContext& c) { RunPracticeCommand(c.game, PracticeCommand::Playout); }},
        {{"&Last trick", "Last Trick", "Last Move", "Last Play"},
         [](CommandContext& c) {
             // A record still at round 0 or 1 is taken to mean that no trick has been completed,
             // so there is nothing to show.
             if (c.game.TrickRecord().GetRound() < 2) {
                 c.host.ShowMsgBox("You must complete a trick first!", MsgBoxButtons::Ok, "TambHearts");
                 return;
             }
             c.view.ShowLastTrick(true);
         }},
        {{"&Hint", "Hint", "Show Hint"}, [](CommandContext& c) { AskForHint(c.game, c.host); }},
        {{"&Auto hint", "Auto Hint"},
         [](CommandContext& c) {
             if (!c.table.m_autoHintMode && c.engine.m_settings.m_confirmPractice &&
                 !c.host.AskYesNo("Are you sure you want to have the game autohint for you on every play?"))
                 return;
             // Flipped before the hint is asked for, so that AskForHint sees the mode on and does
             // not put a second question. Switching it off asks for no hint.
             c.table.m_autoHintMode = !c.table.m_autoHintMode;
             if (c.table.m_autoHintMode) AskForHint(c.game, c.host);
             c.view.RedrawTable();
         }},
        {{"&Random players"},
         [](CommandContext& c) { c.game.Requests().Post({RequestKind::RandomPlayers}); }},
        {{"Popup:Recommended"},
         [](CommandContext& c) {
             // Silently refused while practice is off or the tutorial runs. Only a pass is
             // confirmed; a recommended play goes to the game without a question.
             if (!c.engine.m_settings.m_allowPractice || c.engine.m_tutorialStep > 0) return;
             if (c.engine.IsState(GameState::NewPass) && c.engine.m_settings.m_confirmPractice &&
                 !AskConfirm(c.game, "Are you sure you want to have the computer pass for you?"))
                 return;
             c.game.Requests().Post({RequestKind::PlayRecommended});
         }},
        {{"Popup:HL"},
         [](CommandContext& c) {
             // Writes the opposite of the setting in force: "N" when highlighting is on, "Y" when
             // it is off. The current highlight is then cleared, so the redraw starts without one.
             c.game.Options().SetOpt("HL", c.engine.m_settings.m_highlight ? "N" : "Y");
             c.hand.m_highLight = kNone;
             c.view.RedrawTable();
         }},
        {{"Popup:PA"},
         [](CommandContext& c) {
             c.game.Options().SetOpt("PA", c.engine.m_settings.m_playAhead ? "N" : "Y");
         }},
        {{"Play &history", "Play History"}, [](CommandContext& c) { ShowPlayHistory(c.game, c.host); }},
        {{"Print hands...", "Print Hands"},
         [](CommandContext& c) { PrintHandsCommand(c.game, c.host, c.view); }},
        {{"Report a &bug or bad play...", "Report a Bug or Bad Play..."},
         [](CommandContext& c) { ReportProblem(c.game, c.host, true); }},
        {{"Sc&ore history", "Score History", "Captured Pieces"},
         [](CommandContext& c) { c.host.ShowScoreHistory(); }},
        {{"Assi&gn cards...", "Assign Cards"},
         [](CommandContext& c) {
             if (RunAssignWindow(c.game, ModalRunner(c))) c.view.RedrawTable();
         }},
        {{"Last ha&nd scoring", "Last Hand Scoring"}, ShowLastHandScoring},
        {{"&Passed cards", "Passed Cards", "Upcard"}, ShowPassedCards},
        {{"Pie:1"}, [](CommandContext& c) { c.host.ThrowPie(kWest); }},
        {{"Pie:2"}, [](CommandContext& c) { c.host.ThrowPie(kNorth); }},
        {{"Pie:3"}, [](CommandContext& c) { c.host.ThrowPie(kEast); }},
        {{"Popup:ThrowPie"},
         [](CommandContext& c) {
             // Only West (1), North (2) and East (3) can be hit. A call for South or without a
             // table seat is ignored.
             if (c.seat >= 1 && c.seat <= 3) c.host.ThrowPie(Seat(c.seat));
         }},
        {{"Popup:ChangePlayer"},
         [](CommandContext& c) {
             if (c.seat < 1 || c.seat > 3) return;
             if (RunPlayerSelection(c.game, Seat(c.seat), ModalRunner(c))) SeatsChanged(c);
         }},
        {{"PlugIn and Skin Manager...", "PlugIn and &Skin Manager..."}, OpenPluginManager},
        {{"Change &players...", "Change Players..."},
         [](CommandContext& c) {
             if (RunChangePlayers(c.game, ModalRunner(c))) SeatsChanged(c);
         }},
        {{"Change Decks..."},
         [](CommandContext& c) {
             RunPicturePicker(c.game, c.view, c.host, PickerKind::Decks, PictureHooks(c));
         }},
        {{"Change Card Faces..."},
         [](CommandContext& c) {
             RunPicturePicker(c.game, c.view, c.host, PickerKind::Cards, PictureHooks(c));
         }},
        {{"Change Tables..."},
         [](CommandContext& c) {
             RunPicturePicker(c.game, c.view, c.host, PickerKind::Tables, PictureHooks(c));
         }},
        {{"Coach to suggest hints..."},
         [](CommandContext& c) { PromptCoach(c.game, c.view, c.host, PictureHooks(c)); }},
        {{"Devodaz"}, [](CommandContext& c) { c.game.Options().SetOpt("Hlp", "4"); }},
        {{"Professor"}, [](CommandContext& c) { c.game.Options().SetOpt("Hlp", "7"); }},
        {{"Champion"},
         [](CommandContext& c) { c.game.Options().SetOpt("Hlp", std::to_string(kPersonalityChampion)); }},
        {{"Popup:Details", "View Player &Details..."},
         [](CommandContext& c) {
             // A seat outside 0 to 3, such as -1, counts as South, so the command opens the
             // profile when it is run without a seat.
             const Seat who{c.seat >= 0 && c.seat < 4 ? c.seat : 0};
             // South's details are the profile.
             if (who == kSouth) return ChangeProfile(c);
             PlayerDetailsHooks hooks;
             hooks.runModal = ModalRunner(c);
             hooks.tell = [&c](const std::string& text) { c.host.ShowMsgBox(text, MsgBoxButtons::Ok, ""); };
             // The seat is captured by value because it is a local, while the context is shared by
             // reference. The hooks therefore serve only while the details window is open.
             hooks.changePlayer = [&c, who] {
                 if (RunPlayerSelection(c.game, who, ModalRunner(c))) SeatsChanged(c);
             };
             hooks.help = [&c] { c.host.OpenHelp(HelpTopic::General); };
             // A style edited here may have renamed the seat or given it another face.
             if (RunPlayerDetails(c.game, who, hooks)) SeatsChanged(c);
         }},
    };
    return commands;
}

void ChooseLevel(CommandContext& c, int level) {
    // The level changes only on a Yes, and then through a request to the game. It concerns the
    // whole table, so the request names no seat.
    if (c.host.ShowMsgBox(DifficultyQuestion(c.game, level), MsgBoxButtons::YesNo,
                          kDifficultyQuestionTitle) == kAnswerYes)
        c.game.Requests().Post({RequestKind::SetDifficulty, kNoSeat, level});
}

// The raised cards are saved as text before the sort and put back after it, since sorting moves
// them. The option has to be set before SortHands, so that the hands are sorted by the new order
// and not by the old one.
void SortBy(CommandContext& c, const std::string& algorithm) {
    // The raised cards stay the same cards when the hand is sorted again.
    const std::string raised = c.hand.GetPassSelectionString();
    c.game.Options().SetOpt("SortAlgo", algorithm);
    c.hand.SortHands();
    c.hand.SetPassSelectionString(raised);
    c.hand.m_highLight = kNone;
    Refresh(c.view, c.host);
}

// Returns the first entry that lists exactly this text, or nullptr. An empty command matches
// nothing in the table.
const NamedCommand* FindCommand(std::string_view command) {
    for (const NamedCommand& entry : Commands())
        for (std::string_view name : entry.names)
            if (name == command) return &entry;
    return nullptr;
}

constexpr std::string_view kSortPrefix = "SortAlgo:";

}  // namespace

// Has to accept the same commands that RunMainWindowCommand can carry out, because the menus are
// disabled by its answer. For sorting only the prefix is checked, so any text after "SortAlgo:"
// passes, except that "SortAlgo:Smart" is turned down by this rule.
bool IsMainWindowCommandBuilt(std::string_view command) {
    return FindCommand(command) || IsOptionsCommand(command) || IsSoundCommand(command) ||
           LevelOfCommand(std::string(command)) >= 0 ||
           (command.substr(0, kSortPrefix.size()) == kSortPrefix && command != "SortAlgo:Smart");
}

// Works in place and only switches items off: one that was already disabled stays so, even if its
// command exists.
void DisableUnbuiltCommands(std::vector<MenuItem>& items) {
    for (MenuItem& item : items) {
        if (item.IsSeparator()) continue;
        if (item.HasSubmenu()) {
            DisableUnbuiltCommands(item.items);
            // The inner items were settled by the call just above. A submenu whose items are all
            // disabled, hidden or separators offers nothing to choose and is disabled itself.
            bool any = false;
            for (const MenuItem& inner : item.items)
                any = any || (inner.enabled && inner.visible && !inner.IsSeparator());
            if (!any) item.enabled = false;
        } else if (!IsMainWindowCommandBuilt(item.Command())) {
            item.enabled = false;
        }
    }
}

void RunMainWindowCommand(const MenuItem& item, Game& game, TableView& view, SdlHost& host, int seat) {
    const std::string& command = item.Command();
    // Filled by position, so the order here must follow the order of the members in
    // CommandContext.
    CommandContext context{
        game,           view,         host,        seat, command, game.Engine(), game.ViewOptions(),
        game.Players(), game.Table(), game.Hands()};
    // Lets an options command run another command by name. The name is put into a fresh item and
    // comes back through this function with the same seat.
    const OptionsCommandHooks hooks{[&](const std::string& name) {
                                        MenuItem inner;
                                        inner.caption = name;
                                        RunMainWindowCommand(inner, game, view, host, seat);
                                    },
                                    [](const std::string& name) { return IsMainWindowCommandBuilt(name); }};
    // Options commands are tried first, and sound commands only if those did not take it. Both
    // report whether the command was theirs, and the first to say so ends the search before the
    // table is looked at.
    if (RunOptionsCommand(command, game, view, host, hooks) || RunSoundCommand(command, game, host)) {
        return;
    } else if (const NamedCommand* entry = FindCommand(command)) {
        entry->run(context);
    } else if (const int level = LevelOfCommand(command); level >= 0) {
        ChooseLevel(context, level);
    } else if (IsMainWindowCommandBuilt(command)) {
        // Options, sound, table and levels have been tried by now, so what is still accepted is
        // handled as a sort order. The prefix is cut off, leaving the text after "SortAlgo:" as
        // the algorithm. A command nobody knows falls through and does nothing.
        SortBy(context, command.substr(kSortPrefix.size()));
    }
}

// Returns true only when an options command reports that the player went back. Options commands
// are therefore called directly here, since RunMainWindowCommand has no result to pass that on;
// any other command goes through it and gives false.
bool RunCommandFromPictureMenu(const std::string& command, Game& game, TableView& view, SdlHost& host,
                               int seat) {
    if (IsOptionsCommand(command)) {
        const OptionsCommandHooks hooks{
            [&](const std::string& name) {
                MenuItem inner;
                inner.caption = name;
                RunMainWindowCommand(inner, game, view, host, seat);
            },
            [](const std::string& name) { return IsMainWindowCommandBuilt(name); }};
        bool wentBack = false;
        RunOptionsCommand(command, game, view, host, hooks, &wentBack);
        // Saved whether or not the player went back, so display choices made along the way are
        // kept.
        game.Options().SaveDisplayOptions();
        return wentBack;
    }
    MenuItem item;
    item.caption = command;
    RunMainWindowCommand(item, game, view, host, seat);
    return false;
}

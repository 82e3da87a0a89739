#include "app/main_window_commands.h"

#include <SDL.h>

#include "ai/roster.h"
#include "ai/strategy.h"
#include "ai/toolkit.h"
#include "app/sdl_host.h"
#include "dialogs/menu_bar.h"
#include "game/deck.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/options.h"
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
#include "view/table_layout.h"
#include "view/table_view.h"

namespace {

void Refresh(TableView& view, SdlHost& host) {
    host.Relayout();
    view.RedrawTable();
}

void Relayout(TableView& view) {
    view.SizeFaces();
    view.RedrawTable();
}

// The coach's suggestion for South's turn. The game builds it where it waits for South.
void AskForHint(Game& game, SdlHost& host) {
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
    if (!southsTurn) return;
    if (!game.Table().m_autoHintMode && engine.m_settings.m_confirmPractice &&
        !host.AskYesNo("Are you sure you want a hint?"))
        return;
    game.Requests().Post({RequestKind::ShowHint});
}

// "&0 Beginner" .. "&4 Master": the level's digit; -1 for any other command.
int LevelOfCommand(const std::string& command) {
    static const char* const kLevels[] = {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger",
                                          "&4 Master"};
    for (int level = 0; level < kDifficultyLevelCount; ++level)
        if (command == kLevels[level]) return level;
    return -1;
}

}  // namespace

void RunMainWindowCommand(const MenuItem& item, Game& game, TableView& view, SdlHost& host, int seat) {
    const std::string& command = item.Command();
    const Engine& engine = game.Engine();
    ViewOptions& options = game.ViewOptions();
    Players& players = game.Players();
    Table& table = game.Table();
    Hands& hand = game.Hands();

    if (command == "E&xit") {
        host.RequestQuit();
    } else if (command == "&New Game...") {
        game.Requests().Post({RequestKind::NewGame});
    } else if (command == "&Save hands and score...") {
        game.Requests().Post({RequestKind::SaveGame});
    } else if (command == "&Load hands and score...") {
        game.Requests().Post({RequestKind::LoadGame});
    } else if (command == "&Load duplicate hand...") {
        game.Requests().Post({RequestKind::LoadDuplicateHand});
    } else if (command == "&Load to round...") {
        game.Requests().Post({RequestKind::LoadToRound});
    } else if (command == "&Scale graphics") {
        options.m_scaleGraphics = !options.m_scaleGraphics;
        Refresh(view, host);
    } else if (command == "Shado&ws") {
        options.m_drawShadows = !options.m_drawShadows;
        view.ResetPaintStatistics();
        Refresh(view, host);
    } else if (command == "&Animations") {
        options.m_viewAnimation = !options.m_viewAnimation;
    } else if (command == "Dec&k cut selection") {
        game.Deck().m_cutDeck = !game.Deck().m_cutDeck;
    } else if (command == "Dim i&nvalid cards") {
        options.m_dimInvalid = !options.m_dimInvalid;
        view.RedrawTable();
    } else if (command == "Di&m player faces") {
        options.m_dimFaces = !options.m_dimFaces;
        view.RedrawTable();
    } else if (command == "&Trickcard") {
        game.TricksTaken().m_visible = !game.TricksTaken().m_visible;
        Relayout(view);
    } else if (command == "A&vatar") {
        players.m_viewAvatar = !players.m_viewAvatar;
        Relayout(view);
    } else if (command == "&Faces") {
        players.m_viewFaces = !players.m_viewFaces;
        Refresh(view, host);
    } else if (command == "&Prompt") {
        // The prompt moves between the table and the status bar.
        const std::string text = !view.Prompt().empty() ? view.Prompt() : view.GetStatbarText();
        view.SetStatusPrompt("");
        table.m_viewPrompt = !table.m_viewPrompt;
        view.SetStatusPrompt(text);
    } else if (command == "&Indicator") {
        game.TurnIndicator().m_visible = !game.TurnIndicator().m_visible;
        view.RedrawTable();
    } else if (command == "S&corepad") {
        game.Scorecard().SetVisible(!game.Scorecard().m_visible);
        view.RedrawTable();
    } else if (command == "Status bar") {
        table.m_viewStatusbar = !table.m_viewStatusbar;
        Refresh(view, host);
    } else if (command == "&All cards") {
        if (!engine.m_settings.m_allowPractice) return;
        if (engine.m_settings.m_confirmPractice && !hand.m_viewCards &&
            !host.AskYesNo("Are you sure you want to view all the players' cards?"))
            return;
        hand.m_viewCards = !hand.m_viewCards;
        Relayout(view);
    } else if (command == "Partn&er's cards") {
        if (!engine.m_settings.m_allowPractice) return;
        if (engine.m_settings.m_confirmPractice && !hand.m_viewPartnersCards &&
            !host.AskYesNo("Are you sure you want to view your partner's cards?"))
            return;
        hand.m_viewPartnersCards = !hand.m_viewPartnersCards;
        Relayout(view);
    } else if (command == "&Default size") {
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(host.MainWindow());
        const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0;
        const WindowSize size =
            DefaultWindowSize(known ? mode.w : 0, known ? mode.h : 0, view.m_chatVisible, view.m_chatHeight);
        host.SetWindowSize(size.width, size.height);
        SDL_SetWindowPosition(host.MainWindow(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        if (!engine.IsState(GameState::Startup)) view.RedrawTable();
    } else if (command == "&Refresh") {
        Refresh(view, host);
    } else if (command == "&Take back" || command == "Undo" || command == "&Undo play") {
        RunPracticeCommand(game, PracticeCommand::TakeBack);
    } else if (command == "&Replay hand") {
        RunPracticeCommand(game, PracticeCommand::Replay);
    } else if (command == "Re&pass hand" || command == "Re&bid hand") {
        RunPracticeCommand(game, PracticeCommand::Repass);
    } else if (command == "Re&deal hand") {
        RunPracticeCommand(game, PracticeCommand::Redeal);
    } else if (command == "&Computer playout") {
        RunPracticeCommand(game, PracticeCommand::Playout);
    } else if (command == "&Last trick") {
        if (game.TrickRecord().GetRound() < 2) {
            host.ShowMsgBox("You must complete a trick first!", MsgBoxButtons::Ok, "TambHearts");
            return;
        }
        view.ShowLastTrick(true);
    } else if (command == "&Hint" || command == "Hint") {
        AskForHint(game, host);
    } else if (command == "&Auto hint") {
        if (!table.m_autoHintMode && engine.m_settings.m_confirmPractice &&
            !host.AskYesNo("Are you sure you want to have the game autohint for you on every play?"))
            return;
        table.m_autoHintMode = !table.m_autoHintMode;
        if (table.m_autoHintMode) AskForHint(game, host);
        view.RedrawTable();
    } else if (const int level = LevelOfCommand(command); level >= 0) {
        if (host.ShowMsgBox(DifficultyQuestion(game, level), MsgBoxButtons::YesNo,
                            kDifficultyQuestionTitle) == kAnswerYes)
            game.Requests().Post({RequestKind::SetDifficulty, kNoSeat, level});
    } else if (command == "&Random players") {
        game.Requests().Post({RequestKind::RandomPlayers});
    } else if (command == "Popup:Recommended") {
        if (!engine.m_settings.m_allowPractice || engine.m_tutorialStep > 0) return;
        if (engine.IsState(GameState::NewPass) && engine.m_settings.m_confirmPractice &&
            !AskConfirm(game, "Are you sure you want to have the computer pass for you?"))
            return;
        game.Requests().Post({RequestKind::PlayRecommended});
    } else if (command == "Popup:HL") {
        game.Options().SetOpt("HL", engine.m_settings.m_highlight ? "N" : "Y");
        hand.m_highLight = kNone;
        view.RedrawTable();
    } else if (command == "Popup:PA") {
        game.Options().SetOpt("PA", engine.m_settings.m_playAhead ? "N" : "Y");
    } else if (command.rfind("SortAlgo:", 0) == 0) {
        // The raised cards stay the same cards when the hand is sorted again.
        const std::string raised = hand.GetPassSelectionString();
        game.Options().SetOpt("SortAlgo", command.substr(9));
        hand.SortHands();
        hand.SetPassSelectionString(raised);
        hand.m_highLight = kNone;
        Refresh(view, host);
    } else if (command == "Popup:Details" || command == "View Player &Details...") {
        const Seat who{seat >= 0 && seat < 4 ? seat : 0};
        host.ShowMsgBox(players.GetName(who) + (who == kSouth ? " (you)" : " (computer player)"),
                        MsgBoxButtons::Ok, "Player details");
    }
}

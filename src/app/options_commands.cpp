#include "app/options_commands.h"

#include <optional>
#include <vector>

#include "ai/roster.h"
#include "app/sdl_host.h"
#include "cards/card.h"
#include "dialogs/option_items.h"
#include "dialogs/options_window.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/options.h"
#include "game/requests.h"
#include "model/hands.h"
#include "platform/settings_store.h"
#include "skins/skin_shelf.h"
#include "view/table_view.h"

namespace {

constexpr std::string_view kOnlinePrefix = "Custom Online: ";
constexpr size_t kPresetNameLength = 10;

// The names each dialog command answers to: the menu's and the dialogs' own.
const std::string_view kRulesNames[] = {"&Game options...", "Game Options", "Game Rules..."};
const std::string_view kScoringNames[] = {"Game Scoring...", "Scoring..."};
const std::string_view kPreferenceNames[] = {"Player pr&eferences...", "General Options",
                                             "Player Preferences..."};
const std::string_view kResetNames[] = {"&Reset to defaults...", "Reset to Defaults"};
const std::string_view kSettingsNames[] = {"&Settings...", "Settings...", "Settings Menu", "Settings"};
const std::string_view kHistoryNames[] = {"History...", "History Menu", "History", "SaveLoad"};
const std::string_view kPracticeNames[] = {"Practice...", "Practice"};
const std::string_view kArtNames[] = {"Appearance...", "Art Settings..."};
// A dialog's own Help button opens the help pages; these open the menu.
const std::string_view kHelpMenuNames[] = {"Help Menu", "Help..."};

// The difficulty level's menu commands, by the value of the option "D" (-1: random players).
struct LevelCommand {
    const char* value;
    const char* command;
};
const LevelCommand kLevelCommands[] = {{"0", "&0 Beginner"},   {"1", "&1 Novice"}, {"2", "&2 Apprentice"},
                                       {"3", "&3 Challenger"}, {"4", "&4 Master"}, {"-1", "&Random players"}};

std::string SettingsMenu(bool tutorial) {
    // The tutorial's opponents are its own, and its first item needs no gap above it.
    return std::string("*Settings Menu") +
           (tutorial ? ""
                     : "`Difficulty{D|Beginner|0|Novice|1|Apprentice|2|Challenger|3|Master|4|Random|-1|1}") +
           (tutorial ? "`" : "`|") +
           "Player Preferences...`Change Players...`Game Rules...`|Art Settings...`Sound Settings...`Reset "
           "to "
           "Defaults";
}

std::string HistoryMenu() {
    return "*History Menu`Last Trick`Passed Cards`Last Hand Scoring`Statistics`Play History`Score "
           "History`|Print Hands`Save Game...`Load Game...";
}

std::string TutorialItem(bool tutorial) {
    return tutorial ? "[97]Hearts Tutorial" : "Hearts Tutorial";
}

std::string PracticeMenu(bool playout, bool tutorial) {
    return std::string("*Practice Menu`Allow practice options?{CP|Yes|F|No|N|Confirm|T|1}`|") +
           (playout ? "[97]Playout" : "Playout") + "`Redeal Hand`Replay Hand`|" + TutorialItem(tutorial) +
           "`Hearts Rules`Coach to suggest hints...`Auto hint?{AH|Yes|Y|No|N|1}`|Show "
           "Cards{VP/VC|Own|NN|Partner's|YN|All|YY|1}`Assign Cards";
}

std::string ArtSettingsMenu() {
    return "*Art Settings`Change Decks...`Change Card Faces...`Change Tables...`PlugIn and Skin "
           "Manager...`|Scale graphics{Scale|Yes|Y|No|N|1}`Animation "
           "Speed?{De|None|0|Slowest|320|Slower|260|Slow|200|Normal|100|Fast|80|Faster|60|Fastest|40|1}`"
           "Shadows/Animations{Shadows/Anim|Both Visible|YY|Both "
           "Hidden|NN|Visible/Hidden|YN|Hidden/Visible|NY|1}`"
           "Dim invalid cards/faces{Dim/DimFaces|Both Visible|YY|Both Hidden|NN|Visible/Hidden|YN|Hidden/"
           "Visible|NY|1}`|Avatar/Faces{VA/VF|Both Visible|YY|Both Hidden|NN|Visible/Hidden|YN|Hidden/"
           "Visible|NY|1}`Prompt{Prompt/VI|Visible|YN|Hidden|NN|1}`Scorecard{VSP|Visible|Y|Hidden|N|1}`"
           "Trickcard{VT|Yes|Y|No|N|1}";
}

// There is no release check here: the system's packages bring new releases.
std::string HelpMenu(bool tutorial) {
    return "*Help Menu`" + TutorialItem(tutorial) +
           "`General Game Help`Hearts Rules`|Report a Bug or Bad Play...`|About TambHearts...";
}

template <size_t N>
bool IsOneOf(std::string_view command, const std::string_view (&names)[N]) {
    for (std::string_view name : names)
        if (name == command) return true;
    return false;
}

struct Context {
    Game& game;
    TableView& view;
    SdlHost& host;
    const OptionsCommandHooks& hooks;
    int depth = 0;  // dialogs already open behind this one
    bool* wentBack = nullptr;
};

bool RunAt(std::string_view command, Context& parent);

// Shows a dialog; true when it was left with OK and its options applied.
bool ShowDialog(Context& c, const std::string& definition, std::vector<std::string>* shown = nullptr) {
    OptionsWindow window(c.game.Options(), definition, [&c](const std::string& command) {
        return IsOptionsCommand(command) || (c.hooks.built && c.hooks.built(command));
    });
    window.backButton = c.depth > 0;
    // A dialog opened from a dialog stays behind it; a plain command ends the dialog, since it
    // acts on the table the dialog covers. Reset to defaults changes what every dialog shows.
    window.runCommand = [&c](const std::string& command) {
        if (IsOneOf(command, kResetNames)) {
            RunAt(command, c);
            return false;
        }
        if (RunAt(command, c)) return true;
        if (command == "Help") {
            if (c.hooks.run) c.hooks.run(command);
            return true;
        }
        if (c.hooks.run) c.hooks.run(command);
        return false;
    };
    window.askText = [&c](const std::string& prompt, const std::string&, const std::string& initial) {
        return c.host.InputText(prompt, initial);
    };
    window.tutorialRunning = [&c] { return c.game.Engine().m_tutorialStep > 0; };
    window.showMessage = [&c](const std::string& text) { c.host.ShowMsgBox(text, MsgBoxButtons::Ok, ""); };
    const bool ok = RunOptionsWindow(window, [&c](ModalBox& box) { return c.host.RunModal(box); });
    if (!ok && c.wentBack && c.depth == 1) *c.wentBack = true;
    if (shown) *shown = window.Items();
    c.view.RedrawTable();
    return ok;
}

std::string WithoutOnlinePrefix(std::string text) {
    if (text.rfind(kOnlinePrefix, 0) == 0) text.erase(0, kOnlinePrefix.size());
    return text;
}

// Rules that match no preset may be kept under a name of the player's own.
void OfferToNamePreset(Context& c) {
    Options& options = c.game.Options();
    if (!options.GetCurPresetName().empty()) return;
    std::string proposal = options.GenerateDefaultPresetName();
    for (;;) {
        const std::optional<std::string> answer = c.host.InputText(
            "Please enter a name for your Custom Variation to save it, or hit Cancel to continue without "
            "saving the variation",
            proposal);
        // Preset names are short: they share the dialog's line with their description.
        const std::string name = answer ? answer->substr(0, kPresetNameLength) : std::string();
        if (name.empty()) {
            options.m_cachedPresetName = options.GenerateDefaultPresetName();
            break;
        }
        if (options.SavePreset(name, "",
                               options.GetDefaultPlus(WithoutOnlinePrefix(options.GetCustomOptsString())))) {
            options.m_cachedPresetName = name;
            break;
        }
        c.host.ShowMsgBox("Sorry, but \"" + name + "\" is a built-in preset.  Please try another name.",
                          MsgBoxButtons::Ok, "");
        proposal = name;
    }
    options.UpdateGameVarButton(false);
}

void GameRules(Context& c) {
    Options& options = c.game.Options();
    if (c.game.Engine().m_tutorialStep > 0) {
        c.host.ShowMsgBox("You may not change game rules while in the tutorial.", MsgBoxButtons::Ok, "");
        return;
    }
    // The rules change while the dialog shows, so Cancel puts back what was in force.
    const std::string before = WithoutOnlinePrefix(options.GetCustomOptsString());
    options.UpdateGameVarButton(false);
    if (!ShowDialog(c, "Game Rules")) {
        options.SetOptsString(before);
        options.UpdateGameVarButton(false);
    } else {
        OfferToNamePreset(c);
        // The hand on the table was dealt under the old rules.
        if (WithoutOnlinePrefix(options.GetCustomOptsString()) != before)
            c.game.Requests().Post({RequestKind::Redeal});
    }
    c.host.Relayout();
    c.view.SizeFaces();
    c.view.RedrawTable();
}

void PlayerPreferences(Context& c) {
    Hands& hands = c.game.Hands();
    // The raised cards stay the same cards when the hand is sorted again.
    const std::string raised = hands.GetPassSelectionString();
    if (!ShowDialog(c, "Player Preferences")) return;
    hands.SortHands();
    hands.SetPassSelectionString(raised);
    hands.m_highLight = kNone;
    c.host.Settings().Set("Player Options", "MenuOnStartup", c.game.Options().GetOpt("Menu"));
    c.host.Relayout();
    c.view.RedrawTable();
}

void ResetToDefaults(Context& c) {
    if (!c.host.AskYesNo(std::string(kResetQuestion))) return;
    c.host.SetStatusText("Resetting to system defaults, this may take a few minutes...", false);
    SettingsStore& settings = c.host.Settings();
    SkinShelf(c.game, c.view.Files()).RemoveInstalledOnReset();
    settings.Delete("Skin", "Current");
    settings.Delete("Game Options", "Custom Presets");
    c.game.Roster().ResetPersonalities(false, kNone);
    Options& options = c.game.Options();
    options.ResetOptions("");
    options.ResetVariation();
    settings.Set("Player Options", "MenuOnStartup", "Y");
    c.view.LoadImageSet(false);
    c.host.Relayout();
    c.view.SizeFaces();
    c.view.RedrawTable();
    c.host.SetStatusText("All options restored to system defaults.", false);
    // The hand in progress was dealt under the old rules.
    c.game.Requests().Post({RequestKind::NewGame});
}

void Settings(Context& c) {
    Options& options = c.game.Options();
    const std::string level = options.GetOpt("D");
    std::vector<std::string> items;
    if (!ShowDialog(c, SettingsMenu(c.game.Engine().m_tutorialStep > 0), &items)) return;
    // The store keeps only a level, so the choice of random players is read from the item.
    std::string chosen = level;
    for (const std::string& item : items)
        if (GetChoice(item, 0, true) == "D") chosen = GetChoice(item, -2, true);
    if (chosen == level || !c.hooks.run) return;
    // New opponents come only through the difficulty command, with its question.
    options.SetOpt("D", level);
    for (const LevelCommand& command : kLevelCommands)
        if (chosen == command.value) c.hooks.run(command.command);
}

}  // namespace

bool IsOptionsCommand(std::string_view command) {
    return IsOneOf(command, kRulesNames) || IsOneOf(command, kScoringNames) ||
           IsOneOf(command, kPreferenceNames) || IsOneOf(command, kResetNames) ||
           IsOneOf(command, kSettingsNames) || IsOneOf(command, kHistoryNames) ||
           IsOneOf(command, kPracticeNames) || IsOneOf(command, kArtNames) ||
           IsOneOf(command, kHelpMenuNames);
}

bool RunOptionsCommand(std::string_view command, Game& game, TableView& view, SdlHost& host,
                       const OptionsCommandHooks& hooks, bool* wentBack) {
    if (wentBack) *wentBack = false;
    // A dialog opened from a menu stands one level in, so its Cancel is Back.
    Context c{game, view, host, hooks, wentBack ? 0 : -1, wentBack};
    return RunAt(command, c);
}

namespace {

bool RunAt(std::string_view command, Context& parent) {
    Context c{parent.game, parent.view, parent.host, parent.hooks, parent.depth + 1, parent.wentBack};
    Game& game = c.game;
    if (IsOneOf(command, kSettingsNames)) {
        Settings(c);
    } else if (IsOneOf(command, kRulesNames)) {
        GameRules(c);
    } else if (IsOneOf(command, kScoringNames)) {
        if (ShowDialog(c, "Game Scoring")) game.Options().UpdateGameVarButton(false);
    } else if (IsOneOf(command, kPreferenceNames)) {
        PlayerPreferences(c);
    } else if (IsOneOf(command, kResetNames)) {
        ResetToDefaults(c);
    } else if (IsOneOf(command, kHistoryNames)) {
        ShowDialog(c, HistoryMenu());
    } else if (IsOneOf(command, kPracticeNames)) {
        const Engine& engine = game.Engine();
        ShowDialog(c, PracticeMenu(engine.m_playout, engine.m_tutorialStep > 0));
    } else if (IsOneOf(command, kArtNames)) {
        if (ShowDialog(c, ArtSettingsMenu())) {
            c.host.Relayout();
            c.view.SizeFaces();
            c.view.RedrawTable();
        }
    } else if (IsOneOf(command, kHelpMenuNames)) {
        ShowDialog(c, HelpMenu(game.Engine().m_tutorialStep > 0));
    } else {
        return false;
    }
    return true;
}

}  // namespace

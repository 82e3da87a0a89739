/*
 * Builds the captions of the menu bar and the pop-up menus, and later sets their checks, enables
 * and visibility from the running game. Construction and refresh meet through strings: the refresh
 * functions look an item up by name, ampersand included, so a name changed on one side must change
 * on the other. The bar goes through MenuBar::Find, the pop-ups through the local FindItem.
 * SetMenuItems ends by calling RefreshMainMenus, whose finer rules then replace some of the broad
 * ones set before. The game is read through const references and never changed here.
 */
#include "dialogs/main_menu.h"

#include "game/deck.h"
#include "game/difficulty.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/practice.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/trick_record.h"
#include "model/tricks_taken.h"
#include "model/turn_indicator.h"
#include "model/view_options.h"
#include "rules/scorecard.h"

namespace {

MenuItem Item(std::string caption, std::string shortcut = "") {
    MenuItem item;
    item.caption = std::move(caption);
    item.shortcut = std::move(shortcut);
    return item;
}

MenuItem Separator() {
    return Item("-");
}

MenuItem Menu(std::string caption, std::vector<MenuItem> items) {
    MenuItem menu = Item(std::move(caption));
    menu.items = std::move(items);
    return menu;
}

// For an item whose caption is not its identity. The command stays fixed while the caption may be
// rewritten, as "Popup:Recommended" shows "Pass", "Bid" or "Play &recommended" in turn.
MenuItem Command(std::string caption, std::string command) {
    MenuItem item = Item(std::move(caption));
    item.command = std::move(command);
    return item;
}

// A name the bar does not hold is skipped silently, here and in the two helpers below, so a
// misspelt caption shows up only as an item that no longer updates.
void Check(MenuBar& bar, const char* name, bool on) {
    if (MenuItem* item = bar.Find(name)) item->checked = on;
}

void Enable(MenuBar& bar, const char* name, bool on) {
    if (MenuItem* item = bar.Find(name)) item->enabled = on;
}

void Show(MenuBar& bar, const char* name, bool on) {
    if (MenuItem* item = bar.Find(name)) item->visible = on;
}

}  // namespace

std::vector<MenuItem> BuildMainMenus(const std::string& appTitle, const std::string& version) {
    std::vector<MenuItem> menus;
    menus.push_back(
        Menu("&File", {Item("&New Game...", "Ctrl+N"), Separator(), Item("&Load hands and score..."),
                       Item("&Save hands and score..."), Item("&Load duplicate hand..."),
                       Item("Print hands..."), Separator(), Item("Change &name/profile..."),
                       Item("&Statistics", "Ctrl+T"), Separator(), Item("E&xit")}));
    menus.push_back(
        Menu("&Options", {Item("&Settings..."), Item("&Game options..."), Item("Player pr&eferences..."),
                          Item("Change &players..."), Item("&Reset to defaults..."), Separator(),
                          Item("PlugIn and &Skin Manager..."), Item("&Customizing images and sounds...")}));
    menus.push_back(
        Menu("&Sound", {Item("&Sound options..."), Item("Adjust &volumes..."), Separator(),
                        Item("&Next jukebox selection", "Ctrl+S"),
                        Item("&Request jukebox selection", "Ctrl+R"), Item("&Autostart jukebox selections"),
                        Item("S&peak taunts"), Separator(), Command("None", "Sound:NowPlaying")}));
    MenuItem lastTrick = Item("Show &last trick...");
    lastTrick.command = "&Last trick";
    menus.push_back(
        Menu("&Practice", {Item("&Take back", "Ctrl+Z"), Item("Re&deal hand"), Item("Re&pass hand", "Ctrl+B"),
                           Item("&Replay hand", "Ctrl+Y"), Item("&Load to round..."), Separator(),
                           Item("&Computer playout", "Ctrl+P"), Item("Assi&gn cards..."), Separator(),
                           lastTrick, Separator(), Item("&Hearts 101 Intro Tutorial...")}));
    MenuItem visuals = Menu(
        "&Visuals", {Item("&Scale graphics"), Item("Dec&k cut selection"), Item("Shado&ws"),
                     Item("&Animations"), Item("Dim i&nvalid cards"), Item("Di&m player faces"), Separator(),
                     Item("&Trickcard"), Item("A&vatar"), Item("&Faces"), Item("&Prompt"), Item("&Indicator"),
                     Item("S&corepad"), Item("Status bar"), Item("C&hat panel"), Separator(),
                     Item("Change Decks..."), Item("Change Card Faces..."), Item("Change Tables...")});
    // Starts hidden and disabled; SetMenuItems hides it again on each call, and the functions here
    // never show it. Force move and Debug below are kept hidden the same way.
    MenuItem cardCount = Item("Card Count");
    cardCount.visible = false;
    cardCount.enabled = false;
    menus.push_back(
        Menu("&View", {Item("&All cards"), Item("Partn&er's cards"), Separator(), Item("&Last trick"),
                       Item("Play &history"), Item("Last ha&nd scoring"), Item("&Passed cards"),
                       Item("&Game info summary", "Ctrl+G"), Separator(), visuals, Separator(),
                       Item("&Default size", "Ctrl+F"), Item("&Refresh"), cardCount}));
    menus.push_back(Menu(
        "&Difficulty", {Item("&0 Beginner"), Item("&1 Novice"), Item("&2 Apprentice"), Item("&3 Challenger"),
                        Item("&4 Master"), Separator(), Item("&Hint", "Ctrl+H"), Item("&Auto hint"),
                        Item("Coach to suggest hints..."), Item("&Random players")}));
    menus.push_back(Menu("&Multiplayer", {Item("Solo game")}));
    MenuItem forceMove = Item("Force move");
    forceMove.visible = false;
    MenuItem debug = Item("&Debug...");
    debug.visible = false;
    menus.push_back(Menu(
        "&Help", {Command("Hearts &Tutorial...", "Hearts Tutorial"), Separator(), Item("Hearts Rules..."),
                  Item("Hearts &hints, tips, and strategy..."), Item("&What's new in this version..."),
                  Separator(), Item("Report a &bug or bad play..."), Separator(), forceMove, debug,
                  Command("&About " + appTitle + " v" + version + "...", "&About")}));
    // Index 6 is Multiplayer by the push order above: File 0, Options 1, Sound 2, Practice 3, View
    // 4, Difficulty 5. A menu inserted before it would shift the index onto another menu's first
    // item.
    if (MenuItem* solo = &menus[6].items[0]) solo->enabled = false;
    return menus;
}

namespace {

MenuItem Hidden(MenuItem item) {
    item.visible = false;
    return item;
}

// Depth-first search, each item tested before its own submenu, so the first match in display order
// wins. The recursion is what reaches nested entries such as "SortAlgo:D". The pointer refers into
// the vector and lasts only until that vector is resized or destroyed; null means no match.
MenuItem* FindItem(std::vector<MenuItem>& items, std::string_view command) {
    for (MenuItem& item : items) {
        if (item.Command() == command) return &item;
        if (MenuItem* inner = FindItem(item.items, command)) return inner;
    }
    return nullptr;
}

}  // namespace

// The captions of the five menus are also keys: RefreshPopupMenu chooses its branch by them, so a
// renamed one would no longer be refreshed. Entries that repeat a main-menu action carry that
// item's name as their command, as "&Undo play" carries "&Take back".
std::vector<MenuItem> BuildPopupMenus() {
    std::vector<MenuItem> menus;
    // Hidden and disabled, and left out of the refresh table kSorts, so the refresh never checks
    // it.
    MenuItem smart = Hidden(Command("S&mart", "SortAlgo:Smart"));
    smart.enabled = false;
    menus.push_back(Hidden(
        Menu("South popup menu",
             {Command("Pop up valid plays", "Popup:HL"), Command("Dim invalid cards", "Dim i&nvalid cards"),
              Command("Allow play ahead", "Popup:PA"),
              Menu("&Sort cards by...",
                   {Command("&Diamonds", "SortAlgo:D"), Command("&Clubs", "SortAlgo:C"),
                    Command("&Hearts", "SortAlgo:H"), Command("&Spades", "SortAlgo:S"),
                    Command("&Rank", "SortAlgo:Rank"), Command("M&anual", "SortAlgo:Manual"), smart}),
              Hidden(Command("&Discard this card", "Popup:Discard"))})));
    // The three pie captions are placeholders; the refresh puts the players' names there. The
    // number in "Pie:1" is the seat number it looks up.
    menus.push_back(Hidden(Menu(
        "Popup menu",
        {Command("&Undo play", "&Take back"), Command("&Display hint", "&Hint"),
         Command("&Computer playout", "&Computer playout"), Command("Play &recommended", "Popup:Recommended"),
         Separator(), Command("&Next jukebox selection", "&Next jukebox selection"),
         Menu("&Throw pie at...",
              {Command("West", "Pie:1"), Command("North", "Pie:2"), Command("East", "Pie:3")})})));
    menus.push_back(Hidden(Menu("Player popup menu", {Command("&Change Player...", "Popup:ChangePlayer"),
                                                      Command("&Throw Pie", "Popup:ThrowPie"),
                                                      Command("View Player &Details...", "Popup:Details")})));
    menus.push_back(Hidden(Menu("Scorepad menu", {Command("Show Details for ", "Popup:Details"),
                                                  Command("Show &last trick...", "&Last trick"),
                                                  Command("Show &game summary...", "&Game info summary"),
                                                  Command("Show &passed cards...", "&Passed cards"),
                                                  Command("Show &last hand scoring...", "Last ha&nd scoring"),
                                                  Command("Show &score history...", "Sc&ore history")})));
    menus.push_back(
        Hidden(Menu("Trick card menu", {Command("Show &last trick...", "&Last trick"),
                                        Command("Show play &history...", "Play &history"), Separator(),
                                        Command("&Combine bids", "Popup:CombineBids"),
                                        Command("Show hand points", "Popup:HandPoints"),
                                        Command("Show &passed cards...", "&Passed cards")})));
    return menus;
}

// Expects a menu made by BuildPopupMenus and dispatches on its caption; an unknown caption changes
// nothing. Each branch sets only the properties that depend on the game, so the rest keep their
// built values. The seat is read by the scorepad branch alone, for the name in its caption.
void RefreshPopupMenu(MenuItem& menu, const Game& game, int seat) {
    const Engine& engine = game.Engine();
    const bool tutorial = engine.m_tutorialStep > 0;
    const bool practice = engine.m_settings.m_allowPractice;
    const int round = game.TrickRecord().GetRound();
    const bool inTrick = engine.IsState(GameState::NewTrick);
    const bool passed = !engine.m_passedCards.empty() || !engine.m_passedCards2.empty();
    auto set = [&](std::string_view command, auto&& change) {
        if (MenuItem* item = FindItem(menu.items, command)) change(*item);
    };
    const std::string name = menu.caption;
    const bool piesFly = game.ViewOptions().m_viewAnimation && engine.m_settings.m_delaySecs > 0;
    if (name == "South popup menu") {
        set("Popup:HL", [&](MenuItem& i) { i.checked = engine.m_settings.m_highlight; });
        set("Dim i&nvalid cards", [&](MenuItem& i) { i.checked = game.ViewOptions().m_dimInvalid; });
        set("Popup:PA", [&](MenuItem& i) { i.checked = engine.m_settings.m_playAhead; });
        // Pairs each command with its sort mode; the loop compares every pair with the current
        // mode, so at most one of them ends up checked. Mode 4 checks Rank and clears the other
        // five.
        static const std::pair<const char*, int> kSorts[] = {{"SortAlgo:D", 0},    {"SortAlgo:C", 1},
                                                             {"SortAlgo:H", 2},    {"SortAlgo:S", 3},
                                                             {"SortAlgo:Rank", 4}, {"SortAlgo:Manual", 6}};
        for (const auto& [command, mode] : kSorts)
            set(command, [&](MenuItem& i) { i.checked = game.Hands().GetSortHandAlgo() == mode; });
    } else if (name == "Popup menu") {
        // In the first trick taking back means passing again, so the entry stays on there too.
        set("&Take back", [&](MenuItem& i) { i.enabled = practice && !tutorial && inTrick; });
        set("&Hint", [&](MenuItem& i) { i.enabled = !tutorial; });
        set("&Computer playout", [&](MenuItem& i) {
            // A running playout keeps the entry on even when the practice rules would turn it off,
            // so the player can still reach it. The main menu applies the same rule.
            i.enabled = GetPracticeEnables(game).playout || engine.m_playout;
            i.checked = engine.m_playout;
        });
        set("Popup:Recommended", [&](MenuItem& i) {
            // Hidden rather than greyed outside the pass, bid and trick states. In NewHand the
            // caption becomes "Bid &recommended"; the "Play" wording is the fallback and is seen
            // only in a trick.
            i.visible = practice && !tutorial &&
                        (engine.IsState(GameState::NewPass) || inTrick || engine.IsState(GameState::NewHand));
            i.caption = engine.IsState(GameState::NewPass)   ? "Pass &recommended"
                        : engine.IsState(GameState::NewHand) ? "Bid &recommended"
                                                             : "Play &recommended";
        });
        set("&Next jukebox selection", [&](MenuItem& i) { i.enabled = game.SoundOptions().m_musicOn; });
        // A pie flies like the cards: not with the animations off or without a pause between cards.
        for (int s = 1; s < 4; ++s)
            set("Pie:" + std::to_string(s), [&](MenuItem& i) {
                // The loop covers seats 1 to 3, so seat 0 has no entry. A seat that is not playing
                // loses its entry altogether, while piesFly only greys those that remain.
                i.caption = game.Players().GetName(Seat(s));
                i.visible = !game.Players().IsNotPlaying(Seat(s));
                i.enabled = piesFly;
            });
    } else if (name == "Player popup menu") {
        set("Popup:ThrowPie", [&](MenuItem& i) { i.enabled = piesFly; });
    } else if (name == "Scorepad menu") {
        set("Popup:Details",
            [&](MenuItem& i) { i.caption = "Show Details for " + game.Players().GetName(Seat(seat)); });
        set("Last ha&nd scoring", [&](MenuItem& i) { i.enabled = !tutorial; });
        set("Sc&ore history", [&](MenuItem& i) { i.enabled = !tutorial; });
    } else if (name == "Trick card menu") {
        set("Popup:CombineBids", [&](MenuItem& i) { i.enabled = false; });
        set("Popup:HandPoints", [&](MenuItem& i) { i.enabled = false; });
        set("&Last trick", [&](MenuItem& i) { i.enabled = round >= 2 && inTrick; });
        set("Play &history", [&](MenuItem& i) {
            // A hand has thirteen tricks, so from round 14 the history on offer is that of the
            // previous play; in rounds 2 to 13 it belongs to the hand in progress. In round 1 the
            // entry is off.
            i.enabled = round >= 2 && practice;
            i.caption = round > 13 ? "Show previous play &history..." : "Show play &history...";
        });
        set("&Passed cards", [&](MenuItem& i) { i.enabled = inTrick && passed && practice; });
    }
}

// Works from coarse to fine: all eight top menus first, then the tutorial's limits, then the
// single items. RefreshMainMenus must come last, because it overwrites some enables set before it,
// Practice among them. With disable true neither the tutorial step nor the refresh runs.
void SetMenuItems(MenuBar& bar, const Game& game, bool disable) {
    const bool tutorial = game.Engine().m_tutorialStep > 0;
    for (const char* menu :
         {"&File", "&Options", "&Sound", "&Practice", "&View", "&Help", "&Difficulty", "&Multiplayer"})
        Enable(bar, menu, !disable);
    if (!disable) {
        for (const char* menu : {"&Sound", "&View", "&Options", "&Difficulty", "&Multiplayer"})
            Enable(bar, menu, !tutorial);
    }
    Enable(bar, "Dec&k cut selection", !disable);
    Show(bar, "Dec&k cut selection", !disable);
    Show(bar, "Force move", false);
    Show(bar, "Card Count", false);
    Show(bar, "&Debug...", false);
    if (!disable) RefreshMainMenus(bar, game);
}

// Touches only the top menus, not their items, and judges Practice by the tutorial alone; the next
// RefreshMainMenus also asks for m_allowPractice.
void EnableMenus(MenuBar& bar, const Game& game) {
    const bool tutorial = game.Engine().m_tutorialStep > 0;
    for (const char* menu : {"&File", "&Options", "&Help", "&Difficulty", "&Multiplayer"})
        Enable(bar, menu, true);
    for (const char* menu : {"&Sound", "&View", "&Practice"})
        Enable(bar, menu, !tutorial);
}

// Every check and enable is computed afresh from the game, never from what the bar showed before,
// so repeated calls with the same game give the same result. Visibility is left alone; the builder
// and SetMenuItems decide that.
void RefreshMainMenus(MenuBar& bar, const Game& game, const MenuItem*) {
    const Engine& engine = game.Engine();
    const Hands& hand = game.Hands();
    const ViewOptions& view = game.ViewOptions();
    const bool tutorial = engine.m_tutorialStep > 0;
    const bool practice = engine.m_settings.m_allowPractice;

    Check(bar, "&Scale graphics", view.m_scaleGraphics);
    Check(bar, "&Autostart jukebox selections", game.SoundOptions().m_autoStartNextMidi);
    Check(bar, "S&peak taunts", game.SoundOptions().m_speakTaunts);
    Check(bar, "Dec&k cut selection", game.Deck().m_cutDeck);
    Check(bar, "Shado&ws", view.m_drawShadows);
    Check(bar, "&Animations", view.m_viewAnimation);
    Check(bar, "Dim i&nvalid cards", view.m_dimInvalid);
    Check(bar, "Di&m player faces", view.m_dimFaces);
    Check(bar, "&Trickcard", game.TricksTaken().m_visible);
    Check(bar, "A&vatar", game.Players().m_viewAvatar);
    Check(bar, "&Faces", game.Players().m_viewFaces);
    Check(bar, "&Prompt", game.Table().m_viewPrompt);
    Check(bar, "&Indicator", game.TurnIndicator().m_visible);
    Check(bar, "S&corepad", game.Scorecard().m_visible);
    Check(bar, "Status bar", game.Table().m_viewStatusbar);
    Check(bar, "&All cards", hand.m_viewCards);
    Check(bar, "Partn&er's cards", hand.m_viewPartnersCards);
    Check(bar, "&Auto hint", game.Table().m_autoHintMode);

    Enable(bar, "&All cards", practice);
    // Needs a team game as well as practice, since only teams have partners.
    Enable(bar, "Partn&er's cards", practice && game.Scorecard().m_teams);
    // From round 2 on there is a completed trick to look back at.
    const bool lastTrick = game.TrickRecord().GetRound() >= 2;
    Enable(bar, "&Last trick", lastTrick);
    Enable(bar, "Play &history", practice && lastTrick);
    // The first hand of a game has no scored hand before it, so hand number 2 is the first to turn
    // this on.
    Enable(bar, "Last ha&nd scoring", !tutorial && game.Scorecard().GetHandNumInGame() > 1);
    Enable(bar, "&Passed cards",
           practice && engine.IsState(GameState::NewTrick) && !engine.m_passReceiveString.empty());
    // One snapshot of the practice rules serves the whole group below, so its entries agree with
    // each other.
    const PracticeEnables on = GetPracticeEnables(game);
    Enable(bar, "&Take back", on.takeBack);
    Enable(bar, "&Replay hand", on.replay);
    Enable(bar, "Re&pass hand", on.repass);
    Enable(bar, "Re&deal hand", on.redeal);
    Enable(bar, "&Computer playout", on.playout || engine.m_playout);
    Check(bar, "&Computer playout", engine.m_playout);
    Enable(bar, "Assi&gn cards...", on.assign);
    // Saving needs a hand on the table; the tutorial keeps its own hand.
    const bool handOnTable = engine.IsState(GameState::NewPass) || engine.IsState(GameState::NewTrick);
    Enable(bar, "&Save hands and score...", !tutorial && handOnTable);
    Enable(bar, "&Load hands and score...", !tutorial);
    Enable(bar, "&Load duplicate hand...", !tutorial);
    Enable(bar, "&Load to round...", !tutorial);
    Check(bar, "&Hearts 101 Intro Tutorial...", tutorial);
    // The Practice menu may be off (practice not allowed, or the tutorial running): the Help
    // menu always offers the tutorial, to start it and to end it.
    Check(bar, "Hearts &Tutorial...", tutorial);
    Enable(bar, "&Visuals", !tutorial);
    Enable(bar, "&Practice", practice && !tutorial);
    Enable(bar, "Change &players...", !tutorial);
    Enable(bar, "&Reset to defaults...", !tutorial);

    // Indexed by difficulty level, so the order must follow the level numbers, with a caption for
    // each level below kDifficultyLevelCount.
    static const char* const kLevels[] = {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger",
                                          "&4 Master"};
    // The level follows whoever sits at the table now, however they got there.
    const int current = DifficultyOf(game);
    for (int level = 0; level < kDifficultyLevelCount; ++level) {
        // Works like a radio group: level 2 checks "&2 Apprentice" and clears the rest, and a
        // value matching no level clears them all.
        Check(bar, kLevels[level], current == level);
        Enable(bar, kLevels[level], !tutorial);
    }
    Enable(bar, "&Random players", !tutorial);
    // Hints need practice and one of the three states in which the player bids, passes or plays. A
    // tutorial also turns off "&Auto hint" but does not affect "&Hint" here.
    const bool hint = practice && (engine.IsState(GameState::NewHand) || engine.IsState(GameState::NewPass) ||
                                   engine.IsState(GameState::NewTrick));
    Enable(bar, "&Hint", hint);
    Enable(bar, "&Auto hint", hint && !tutorial);
}

#include "dialogs/main_menu.h"

#include "core/deck.h"
#include "core/engine.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/indicator.h"
#include "core/playfield.h"
#include "core/table.h"
#include "core/trickcard.h"
#include "core/view_options.h"
#include "players/player.h"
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
    menus.push_back(Menu(
        "&File",
        {Item("&New Game...", "Ctrl+N"), Separator(), Item("&Load hands and score..."),
         Item("&Save hands and score..."), Item("&Load duplicate hand..."), Item("Print hands..."),
         Separator(), Item("Change &name/profile..."), Item("&Statistics"), Separator(), Item("E&xit")}));
    menus.push_back(
        Menu("&Options", {Item("&Game options..."), Item("Change &players..."), Item("&Reset to defaults..."),
                          Separator(), Item("&Customizing images and sounds...")}));
    menus.push_back(Menu("&Sound", {Item("&Sound options..."), Item("Adjust &volumes..."), Separator(),
                                    Item("&Next jukebox selection"), Item("&Request jukebox selection"),
                                    Item("&Autostart jukebox selections")}));
    menus.push_back(Menu(
        "&Practice", {Item("&Undo play", "Ctrl+Z"), Item("Re&deal hand"), Item("Re&pass hand"),
                      Item("&Replay hand"), Item("&Load to round..."), Separator(), Item("&Computer playout"),
                      Item("Assi&gn cards..."), Separator(), Item("Show &last trick...")}));
    MenuItem visuals =
        Menu("&Visuals", {Item("&Scale graphics"), Item("Dec&k cut selection"), Item("Shado&ws"),
                          Item("&Animations"), Item("Dim i&nvalid cards"), Item("Di&m player faces"),
                          Separator(), Item("&Trickcard"), Item("A&vatar"), Item("&Faces"), Item("&Prompt"),
                          Item("&Indicator"), Item("S&corepad"), Item("Status bar")});
    MenuItem cardCount = Item("Card Count");
    cardCount.visible = false;
    cardCount.enabled = false;
    menus.push_back(
        Menu("&View", {Item("&All cards"), Item("Partn&er's cards"), Separator(), Item("&Last trick"),
                       Item("Play &history"), Item("Last ha&nd scoring"), Item("&Passed cards"),
                       Item("&Game info summary", "Ctrl+G"), Separator(), visuals, Separator(),
                       Item("&Default size", "Ctrl+F"), Item("&Refresh"), cardCount}));
    menus.push_back(
        Menu("&Difficulty", {Item("&0 Beginner"), Item("&1 Novice"), Item("&2 Apprentice"),
                             Item("&3 Challenger"), Item("&4 Master"), Separator(), Item("&Hint", "Ctrl+H"),
                             Item("&Auto hint"), Item("&Random players")}));
    menus.push_back(Menu("&Multiplayer", {Item("Solo game")}));
    MenuItem forceMove = Item("Force move");
    forceMove.visible = false;
    MenuItem debug = Item("&Debug...");
    debug.visible = false;
    menus.push_back(Menu(
        "&Help", {Item("Hearts Rules..."), Item("Hearts &hints, tips, and strategy..."),
                  Item("&What's new in this version..."), Separator(), Item("Report a &bug or bad play..."),
                  Separator(), forceMove, debug, Item("&About " + appTitle + " v" + version + "...")}));
    if (MenuItem* solo = &menus[6].items[0]) solo->enabled = false;
    return menus;
}

void SetMenuItems(MenuBar& bar, const Game& game, bool disable) {
    const bool tutorial = game.Engine().m_iTutorialStep > 0;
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

void EnableMenus(MenuBar& bar, const Game& game) {
    const bool tutorial = game.Engine().m_iTutorialStep > 0;
    for (const char* menu : {"&File", "&Options", "&Help", "&Difficulty", "&Multiplayer"})
        Enable(bar, menu, true);
    for (const char* menu : {"&Sound", "&View", "&Practice"})
        Enable(bar, menu, !tutorial);
}

void RefreshMainMenus(MenuBar& bar, const Game& game, const MenuItem*) {
    const clsEngine& engine = game.Engine();
    const clsHand& hand = game.Hand();
    const ViewOptions& view = game.ViewOpts();
    const bool tutorial = engine.m_iTutorialStep > 0;
    const bool practice = engine.flgAllowPractice;

    Check(bar, "&Scale graphics", view.flgScaleGfx);
    Check(bar, "Dec&k cut selection", game.Deck().m_flgCutDeck);
    Check(bar, "Shado&ws", view.m_flgDrawShadows);
    Check(bar, "&Animations", view.m_flgViewAnimation);
    Check(bar, "Dim i&nvalid cards", view.m_flgDimInvalid);
    Check(bar, "Di&m player faces", view.m_flgDimFaces);
    Check(bar, "&Trickcard", game.Trickcard().m_flgVisible);
    Check(bar, "A&vatar", game.Player().m_flgViewAvatar);
    Check(bar, "&Faces", game.Player().m_flgViewFaces);
    Check(bar, "&Prompt", game.Table().m_flgViewPrompt);
    Check(bar, "&Indicator", game.Indicator().m_flgVisible);
    Check(bar, "S&corepad", game.Scorecard().m_flgIsVisible);
    Check(bar, "Status bar", game.Table().m_flgViewStatusbar);
    Check(bar, "&All cards", hand.m_flgViewCards);
    Check(bar, "Partn&er's cards", hand.m_flgViewPartnersCards);
    Check(bar, "&Auto hint", game.Table().m_flgAutoHintMode);

    Enable(bar, "&All cards", practice);
    Enable(bar, "Partn&er's cards", practice && game.Scorecard().m_flgIsTeams);
    const bool lastTrick = game.Playfield().GetRound() >= 2;
    Enable(bar, "&Last trick", lastTrick);
    Enable(bar, "Play &history", practice && lastTrick);
    Enable(bar, "Last ha&nd scoring", !tutorial && game.Scorecard().GetHandNumInGame() > 1);
    Enable(bar, "&Passed cards",
           practice && engine.IsState(GameState::kNewTrick) && !engine.m_strPassReceiveString.empty());
    Enable(bar, "&Visuals", !tutorial);
    Enable(bar, "&Practice", practice && !tutorial);
    Enable(bar, "Change &players...", !tutorial);
    Enable(bar, "&Reset to defaults...", !tutorial);

    static const char* const kLevels[] = {"&0 Beginner", "&1 Novice", "&2 Apprentice", "&3 Challenger",
                                          "&4 Master"};
    for (int level = 0; level < 5; ++level)
        Check(bar, kLevels[level], game.Table().m_iDifficultyLevel == level);
}

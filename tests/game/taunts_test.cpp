// Which taunt file a seat's words come from: the game's own, a skin's or a player plug-in's.
#include "game/taunts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ai/roster.h"
#include "game/host.h"
#include "model/players.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "support/test_game.h"

namespace fs = std::filesystem;

namespace {

// West is Wes (personality 4) under the given name.
void SeatWest(TestGame& t, const std::string& name) {
    t.game.Players().SetName(kWest, name);
    t.game.Players().SetStyle(kWest, 4);
    t.game.Players().SetPicture(kWest, 4);
}

}  // namespace

TEST(TauntFiles, ASkinCharacterSpeaksFromTheSkinsOwnFileAndFallsBackToTheGames) {
    TestGame t;
    WriteUserFile(t, "Taunts/Taunts.txt", "\"Wes2\"  \"Game's own words.\"\n");
    WriteUserFile(t, "Common Files/Skins/Zedland/Pers.txt", "Name4=Orion\n");
    t.host.Settings().Set("Skin", "Current", "Zedland");
    t.game.Roster().GetAvailableBotNames(true);
    SeatWest(t, "Orion");

    // No file in the skin: the game's file, found through the roster name.
    EXPECT_EQ(TauntText(t.game, kWest, 2, "Orion"), "Game's own words.");

    WriteUserFile(t, "Common Files/Skins/Zedland/Taunts/Taunts.txt", "\"Orion2\"  \"By the stars!\"\n");
    EXPECT_EQ(TauntText(t.game, kWest, 2, "Orion"), "By the stars!");
    // The roster's own name still speaks the game's words under the same skin.
    SeatWest(t, "Wes");
    EXPECT_EQ(TauntText(t.game, kWest, 2, "Wes"), "Game's own words.");
}

TEST(TauntFiles, APluginsPlayerSpeaksFromThePluginsFile) {
    TestGame t;
    WriteUserFile(t, "Taunts/Taunts.txt", "\"Wes2\"  \"Game's own words.\"\n");
    WriteUserFile(t, "Common Files/Plugins/Players - Pirates/Pers.txt", "Name4=Redbeard\n");
    WriteUserFile(t, "Common Files/Plugins/Players - Pirates/Taunts/Taunts.txt",
                  "\"Redbeard2\"  \"Arr, bilge!\"\n");
    t.game.Roster().GetAvailableBotNames(true);
    SeatWest(t, "Redbeard");
    EXPECT_EQ(TauntText(t.game, kWest, 2, "Redbeard"), "Arr, bilge!");
}

TEST(TauntFiles, AnUnsafeSkinNameReadsOnlyTheGamesFile) {
    TestGame t;
    WriteUserFile(t, "Taunts/Taunts.txt", "\"Wes2\"  \"Game's own words.\"\n");
    WriteUserFile(t, "Common Files/Taunts/Taunts.txt", "\"Orion2\"  \"Read from outside the skins.\"\n");
    t.host.Settings().Set("Skin", "Current", "..");
    SeatWest(t, "Orion");
    EXPECT_EQ(TauntText(t.game, kWest, 2, "Orion"), "Game's own words.");
}

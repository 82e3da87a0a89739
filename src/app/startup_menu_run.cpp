/*
 * Decides whether the startup menu is wanted, gathers its pictures and turns the player's answer
 * into a StartupChoice. RunStartupMenu looks for an automatic save first, because that one flag
 * picks the first button's picture, helps decide whether the button is offered, and settles what
 * it means when pressed. New and Exit are set going here, while Continue and Tutorial are only
 * reported to the caller.
 */
#include "app/startup_menu_run.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/command_line.h"
#include "app/main_window_commands.h"
#include "app/sdl_host.h"
#include "app/table_session.h"
#include "dialogs/startup_menu.h"
#include "game/game.h"
#include "game/saved_games.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "platform/settings_store.h"

namespace {

bool LoadPicture(const GameFolders& folders, const std::string& name, Surface& into) {
    const auto file = folders.Find(GamePath("Images", name));
    return file && LoadPictureFile(*file, into);
}

bool SavedGameWaiting(const Game& game) {
    std::string error;
    const std::optional<std::filesystem::path> file = AutoSavePath(game, &error);
    std::error_code ec;
    // The error_code form of exists does not throw; a path that cannot be examined counts as no
    // saved game.
    return file && std::filesystem::exists(*file, ec);
}

StartupMenuPictures LoadMenuPictures(const GameFolders& folders, bool savedGame) {
    StartupMenuPictures pictures;
    LoadPicture(folders, "picTitlePro.gif", pictures.title);
    LoadPicture(folders, "picTitleH.gif", pictures.gameTitle);
    // The shimmer has as many frames as there are pictures numbered from 1 without a gap.
    for (int frame = 1;; ++frame) {
        char name[48];
        std::snprintf(name, sizeof name, "frmShimmerTitle_%02d.gif", frame);
        Surface picture;
        if (!LoadPicture(folders, name, picture)) break;
        pictures.shimmer.push_back(std::move(picture));
    }
    // This picture must follow the same flag as the kStartupContinue case in RunStartupMenu, or
    // the button would promise one thing and do another.
    LoadPicture(folders, savedGame ? "butTitleContinue.gif" : "butTitleTutorial.gif", pictures.first);
    LoadPicture(folders, "butTitleNew.gif", pictures.newGame);
    LoadPicture(folders, "butTitleExit.gif", pictures.exit);
    return pictures;
}

}  // namespace

bool StartupMenuWanted(const SettingsStore& settings, const CommandLine& line) {
    // Settings that are missing count as "Y" and "Normal", so a fresh installation gets the menu.
    return settings.Get("Player Options", "MenuOnStartup", "Y") == "Y" &&
           settings.Get("Network", "Startup", "Normal") == "Normal" && !line.HasSwitch("tutorial");
}

StartupChoice RunStartupMenu(Game& game, SdlHost& host, TableSession& session) {
    const bool savedGame = SavedGameWaiting(game);
    const bool tutorialBuilt = IsMainWindowCommandBuilt(kTutorialCommand);
    // The first button has work to do if there is a game to continue or the tutorial command is
    // built; with neither it is not offered.
    StartupMenu menu(LoadMenuPictures(host.Folders(), savedGame), savedGame || tutorialBuilt,
                     host.TickCount());
    ModalBox box = StartupMenuBox(menu);
    switch (host.RunModal(box)) {
        case kStartupContinue:
            return savedGame ? StartupChoice::Continue : StartupChoice::Tutorial;
        case kStartupNew:
            session.RunCommand("&New Game...");
            return StartupChoice::NewGame;
        // Whatever is neither of the two answers above leaves the program, so a new button needs a
        // case of its own.
        default:
            host.RequestQuit();
            return StartupChoice::Exit;
    }
}

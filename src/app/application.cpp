#include "app/application.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>

#include "ai/roster.h"
#include "app/command_line.h"
#include "app/main_window_commands.h"
#include "app/sdl_host.h"
#include "app/splash_window.h"
#include "app/startup_menu_run.h"
#include "app/table_session.h"
#include "dialogs/main_menu.h"
#include "dialogs/menu_bar.h"
#include "game/deck.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "game/profile.h"
#include "game/requests.h"
#include "game/saved_game_replay.h"
#include "game/saved_games.h"
#include "game/simulation.h"
#include "game/startup_log.h"
#include "game/table.h"
#include "game/table_programs.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "platform/single_instance.h"
#include "sound/game_sound.h"
#include "sound/sound_names.h"
#include "view/table_painter.h"
#include "view/table_view.h"

namespace {

std::filesystem::path FindDataRoot(const char* argv0) {
    if (const char* env = std::getenv("TAMB_DATA_DIR"); env && *env) return env;
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::canonical("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "tambhearts";
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    if (std::filesystem::is_directory(TAMB_BUILD_DATA_DIR, ec)) return TAMB_BUILD_DATA_DIR;
    (void)argv0;
    return TAMB_INSTALL_DATA_DIR;
}

// A line that asks for what cannot be (a malformed switch, a name nothing answers to) is
// refused apart from a failed check, so that scripts can tell the two apart.
constexpr int kExitCheckFailed = 1;
constexpr int kExitUsage = 2;

int RefuseUsage(const std::string& problem) {
    std::cerr << "tambhearts: " << problem << "\n" << UsageText();
    return kExitUsage;
}

int PrintDeal(const CommandLine& line) {
    HeadlessHost host;
    Game game(host);
    game.Players().SetDealer(Seat(line.dealer));
    game.Deck().ShuffleCards(*line.dealSeed);
    for (Seat seat : {kSouth, kWest, kNorth, kEast})
        std::cout << SeatName(seat) << ": " << game.Hands().GetCardsString(seat) << "\n";
    return 0;
}

int Simulate(const CommandLine& line) {
    SimulationOptions options;
    options.games = *line.simulateGames;
    options.seed = line.seed.value_or(1);
    options.variation = line.variation;
    options.seats = line.seats;
    options.duplicate = line.duplicate;
    options.everySeating = line.everySeating;
    options.saveDir = line.saveDir;
    if (line.championRollouts) options.championRollouts = int(*line.championRollouts);
    options.seatPrograms = line.seatPrograms;
    if (line.seatTimeoutMs) options.seatTimeoutMs = int(*line.seatTimeoutMs);
    std::ofstream log;
    if (!line.logFile.empty()) {
        log.open(line.logFile, std::ios::out | std::ios::trunc);
        if (!log) {
            std::cerr << "tambhearts: cannot write the log file " << line.logFile << "\n";
            return kExitUsage;
        }
        options.log = &log;
    }
    const SimulationReport report = RunSimulation(options);
    if (!report.usageError.empty()) return RefuseUsage(report.usageError);
    std::cout << (line.json ? FormatReportJson(report) : FormatReportText(report));
    for (const std::string& notice : report.notices)
        std::cerr << "tambhearts: " << notice << "\n";
    if (!report.failure.empty()) {
        std::cerr << "tambhearts: check failed: " << report.failure << "\n";
        return kExitCheckFailed;
    }
    return 0;
}

// Replays a saved game, or each saved game in a folder in name order, and prints the scores after
// each hand; a finished hand whose replay ends elsewhere fails the check.
int Replay(const CommandLine& line) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (std::filesystem::is_directory(line.replayFile, ec)) {
        for (const auto& entry : std::filesystem::directory_iterator(line.replayFile, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(line.replayFile);
    }
    int result = 0;
    for (const std::filesystem::path& file : files) {
        const HandReplay replay = ReplaySavedHand(file, line.replayTo);
        if (!replay.error.empty()) {
            std::cerr << "tambhearts: " << file.string() << ": " << replay.error << "\n";
            result = kExitCheckFailed;
            continue;
        }
        std::cout << file.filename().string() << " hand " << replay.handNumber << ": " << replay.scores
                  << "\n";
        if (replay.checked && !replay.matches) {
            std::cerr << "tambhearts: check failed: " << file.string() << " saved " << replay.savedScores
                      << "\n";
            result = kExitCheckFailed;
        }
    }
    return result;
}

// Seats the personality each computer seat's option names, until the roster seats them itself.
void SeatComputerPlayers(Game& game) {
    Players& players = game.Players();
    for (Seat seat : {kWest, kNorth, kEast}) {
        const std::string name = SeatPersonalityName(players.m_seatSetup[size_t(seat)]);
        if (!name.empty() && players.GetName(seat) == "Host") players.SetName(seat, name);
    }
}

// "/reset": the rules and the personalities back to their defaults, and no game to resume.
void ResetEverything(Game& game) {
    game.Options().ResetOptions("");
    game.Roster().ResetPersonalities(false, kNone);
    DeleteAutoGameFile(game.GetHost().Folders(), game.Players().GetMyOfflineName());
    game.GetHost().ShowMsgBox("All game options have now been reset to defaults.", MsgBoxButtons::Ok,
                              "TambHearts");
}

// The pictures every table needs; without them the data folder is not the game's.
bool InstallationLooksWhole(const GameFolders& folders) {
    return folders.Find(GamePath("Images", "BrassFrame.gif")).has_value();
}

std::string InstallationProblem(const GameFolders& folders) {
    return "FATAL ERROR: TambHearts does not appear to have been installed properly at '" +
           folders.DataRoot().string() +
           "'.  The folder of the game's pictures is missing or incomplete, and TambHearts cannot run "
           "without these core image files.  To correct this problem, you need to reinstall TambHearts "
           "(or set TAMB_DATA_DIR to the game's data folder).";
}

std::string CommandLineText(const std::vector<std::string>& args) {
    std::string text;
    for (const std::string& arg : args)
        text += " " + arg;
    return text;
}

// The longest the window waits for the shut-down sound to end.
constexpr int64_t kFarewellWaitMs = 5000;

// The start-up sound: a start that crashed while playing it leaves the guard set, and the next
// start plays none.
void PlayStartupSound(SdlHost& host, const CommandLine& line, const StartupLog& log, SoundBoard& board,
                      const SoundOptions& sound) {
    SettingsStore& settings = host.Settings();
    log.Write("STEP 8: Checking -nosound cmdline arg + sounds exist...");
    if (settings.Get("Sounds", "StartupSoundFailed", "No") == "Yes" || line.HasSwitch("nosound")) return;
    if (!sound.m_soundOn[size_t(SoundSlot::Startup)]) return;
    log.Write("STEP 9: Playing the startup sound...");
    settings.Set("Sounds", "StartupSoundFailed", "Yes");
    // The greeting plays straight from its file, before anything else is loaded.
    board.PlayFile(sound.m_soundNames[size_t(SoundSlot::Startup)], false);
}

int RunWindow(const CommandLine& line, const std::vector<std::string>& args, const char* argv0) {
    SdlHost host(GameFolders::FromEnvironment(FindDataRoot(argv0)),
                 GameFolders::SettingsFileFromEnvironment());
    std::string error;
    // One copy per player: a second start brings the first one's window to the front and ends.
    // A screenshot run only looks, so it never stands in another copy's way.
    std::optional<SingleInstance> only;
    if (!line.HasSwitch("multiple") && line.screenshotFile.empty()) {
        only.emplace(SingleInstance::Folder(host.Folders().UserRoot()));
        if (!only->Acquire(&error)) {
            if (error.empty()) {
                only->AskFirstToShow();
                std::cerr << "tambhearts: the game is already running; its window was brought to the front "
                             "(/multiple starts another copy)\n";
                return 0;
            }
            std::cerr << "tambhearts: " << error << "; starting anyway\n";
            only.reset();
            error.clear();
        }
        if (only) host.showRequested = [&only] { return only->TakeShowRequest(); };
    }
    // Runs that only look (a screenshot, an input script) keep no log and show no splash.
    const bool lookingOnly = !line.screenshotFile.empty() || std::getenv("TAMB_INPUT_SCRIPT");
    StartupLog log = lookingOnly ? StartupLog({}) : StartupLog::InUserRoot(host.Folders());
    log.Begin(std::string("STEP 0: Startup log for HEARTS TambHearts/") + TAMB_VERSION);

    log.Write("STEP 1: Opening the table window...");
    const int width = line.windowWidth > 0 ? line.windowWidth : kOpeningWindowWidth;
    const int height = line.windowHeight > 0 ? line.windowHeight : kOpeningWindowHeight;
    if (!host.OpenMainWindow(&error, width, height, !lookingOnly)) {
        std::cerr << "tambhearts: cannot open the window: " << error << "\n";
        return 1;
    }
    log.Write("STEP 2: Processing cmdline args: tambhearts" + CommandLineText(args));
    log.Write("STEP 3: Checking the installation...");
    if (!InstallationLooksWhole(host.Folders())) {
        const std::string problem = InstallationProblem(host.Folders());
        std::cerr << "tambhearts: " << problem << "\n";
        host.ShowMainWindow();
        host.ShowMsgBox(problem, MsgBoxButtons::Ok, "TambHearts missing its pictures");
        log.Remove();
        return 1;
    }

    SplashWindow splash;
    if (!lookingOnly) {
        log.Write("STEP 4: Showing startup splash screen...");
        splash.Open(
            host.Folders(), host.Settings().Get("Game options", "Startup", kDefaultSplashPicture),
            host.Settings().Get("Sounds", "Sound0", "Varnholt") == "<off>" || line.HasSwitch("nosound"),
            host.TickCount());
    }
    const auto pumpSplash = [&] { splash.Pump(host.TickCount()); };

    log.Write("STEP 5: Creating the game and its players...");
    Game game(host);
    pumpSplash();
    if (!line.HasSwitch("noreset")) {
        log.Write("STEP 6: Resetting options...");
        game.Options().ResetOptions("");
    }
    log.Write("STEP 7: Creating the human player...");
    LoadProfileInfo(game, "");
    if (!line.playerName.empty()) ChangeName(game, game.Players().GetMyOfflineName(), line.playerName);
    SeatComputerPlayers(game);
    const Engine& engine = game.Engine();
    pumpSplash();

    // The playback method chosen last time, then the switches of this start.
    SoundOptions& playback = game.SoundOptions();
    if (const auto method = MethodFromSetting(host.Settings().Get("Game Options", "SndPlayback")))
        SetMethod(playback, *method);
    ApplySoundSwitches(line, playback);
    // Taunts without a recording are spoken only for a player who asked for it.
    playback.m_speakTaunts = host.Settings().Get("Sounds", "SpeakTaunts", "N") == "Y";
    GameSound sound(game, playback.m_mutedForThisRun);
    sound.board.raiseWindow = [&host] {
        SDL_RestoreWindow(host.MainWindow());
        SDL_RaiseWindow(host.MainWindow());
    };
    host.AttachSound(&sound);
    if (!lookingOnly) PlayStartupSound(host, line, log, sound.board, playback);
    pumpSplash();

    log.Write("STEP 10: Creating the playfield...");
    TableSession session(host, game);
    TableView& view = session.view;
    // The now-playing entry and the status bar name the piece, or say why none plays.
    sound.jukebox.onTitle = [&host, &sound, &session] {
        const std::string& title = sound.jukebox.Title();
        const bool playing = !title.starts_with("<");
        host.SetStatusText(playing ? "NOW PLAYING: " + title : title, false);
        if (MenuItem* entry = session.menu.Find("Sound:NowPlaying")) {
            entry->caption = playing ? "NOW PLAYING: " + title : title;
            entry->checked = playing;
        }
    };
    view.Files().multipleInstances = line.HasSwitch("multiple");
    // Each picture loaded while starting is named in the log, so a picture that crashes a start
    // shows there too.
    view.Files().startupLog = [&log](const std::string& text) { log.Write(text); };
    // Every wait of the engine unwinds once the window closes.
    host.onQuit = [&game] {
        game.Requests().Post({RequestKind::ShutDown});
        CarryOutRequests(game);
    };
    log.Write("STEP 11: Loading pics...");
    session.Start();
    pumpSplash();

    // The table shows once the splash has been seen long enough (a click cuts it short).
    log.Write("STEP 12: Showing startup screen animation...");
    while (splash.IsOpen() && !splash.Finished(host.TickCount()) && !splash.QuitAsked()) {
        pumpSplash();
        SDL_Delay(10);
    }
    host.Settings().Delete("Sounds", "StartupSoundFailed");
    const bool quitDuringSplash = splash.QuitAsked();
    splash.Close();
    if (!lookingOnly) host.ShowMainWindow();
    if (quitDuringSplash) host.RequestQuit();
    if (line.HasSwitch("reset")) ResetEverything(game);
    sound.board.Reload();
    if (playback.m_musicOn && line.screenshotFile.empty()) sound.jukebox.Next();

    int result = 0;
    if (!line.screenshotFile.empty()) {
        // The table is saved once the cards are dealt and the engine first waits for South.
        host.afterPump = [&] {
            if (!game.Table().m_notSelected || engine.m_shuttingDown) return;
            host.Paint();
            std::string saveError;
            if (!SavePng(host.WindowPicture(), line.screenshotFile, &saveError)) {
                std::cerr << "tambhearts: cannot save the screenshot: " << saveError << "\n";
                result = 1;
            }
            host.RequestQuit();
        };
    }
    // A test hook: synthetic clicks and keys read from a file as it grows.
    std::unique_ptr<InputScript> script;
    if (const char* file = std::getenv("TAMB_INPUT_SCRIPT"); file && *file && line.screenshotFile.empty()) {
        script = std::make_unique<InputScript>(host, session, file);
        host.afterPump = [&script] { script->Step(); };
    }
    // A screenshot run has nobody to answer a box.
    if (line.screenshotFile.empty()) {
        session.ReportSettingsProblem();
    } else if (!host.Settings().LoadProblem().empty()) {
        std::cerr << "tambhearts: " << host.Settings().LoadProblem() << "\n";
    }
    // A player without a name of their own is asked for one before the first game.
    log.Write("STEP 13: Prompt for username...");
    if (line.screenshotFile.empty() && !script && line.playerName.empty() &&
        game.Players().GetMyOfflineName() == "Guest" && !host.QuitRequested())
        session.RunCommand("Change &name/profile...");
    // The startup menu: go on with the saved game, take the tutorial, start anew or leave.
    StartupChoice choice = StartupChoice::Continue;
    if (line.screenshotFile.empty() && !script && !host.QuitRequested() &&
        StartupMenuWanted(host.Settings(), line)) {
        log.Write("STEP 13a: Showing main menu...");
        choice = RunStartupMenu(game, host, session);
    }
    // The last game of this profile goes on where it was left; it is saved again at shut-down.
    if (line.screenshotFile.empty() && !script) {
        game.Engine().m_autoSave = true;
        if (choice == StartupChoice::Continue) ResumeAutoSave(game);
    }
    // The new game the menu asked for is the first game, not one started inside it.
    if (choice == StartupChoice::NewGame) CarryOutRequests(game);
    if (choice == StartupChoice::Tutorial ||
        (line.HasSwitch("tutorial") && IsMainWindowCommandBuilt(kTutorialCommand))) {
        log.Write("STEP 13b: Check to offer 101 tutorial...");
        session.RunCommand(kTutorialCommand);
    }
    // Seat programs asked for at the table play from the first card; a program that cannot
    // start leaves its seat to the personality sitting there.
    std::optional<TablePrograms> programs;
    if (!line.tableSeats.empty()) {
        programs.emplace(game, line.seatPrograms, line.tableSeats, int(line.seatTimeoutMs.value_or(5000)));
        std::string why;
        if (programs->Start(&why)) {
            game.SetDecider(&*programs);
            game.SetObserver(&*programs);
            // Who plays where, and later why a program lost its seat, are read in the chat panel.
            host.ShowChatPanel(true);
            for (const std::string& text : programs->Introductions())
                host.AddChat("(" + text + ")");
        } else {
            std::cerr << "tambhearts: " << why << "\n";
            host.ShowMsgBox(why + ".", MsgBoxButtons::Ok, "TambHearts");
            programs.reset();
        }
    }
    log.Write("STEP 14: Startup completed, entering NewGame...");
    PlayGames(game, [&host] { return host.QuitRequested(); });
    game.SetObserver(nullptr);
    game.SetDecider(nullptr);
    sound.jukebox.Stop();
    // The leave-taking the shut-down started is heard out before the window goes.
    sound.board.WaitUntilQuiet(kFarewellWaitMs);
    host.AttachSound(nullptr);
    // An orderly end leaves no log: one found at the next start means that start crashed.
    log.Remove();
    return result;
}

}  // namespace

int RunApplication(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(args);
    if (!line.error.empty()) return RefuseUsage(line.error);
    if (line.help) {
        std::cout << UsageText();
        return 0;
    }
    // The parts of the program are built and linked: starting is all there is to check.
    if (line.selfTest) return 0;
    if (line.version) {
        std::cout << "TambHearts " << TAMB_VERSION << "\n";
        return 0;
    }
    if (line.dealSeed) return PrintDeal(line);
    if (line.simulateGames) return Simulate(line);
    if (!line.replayFile.empty()) return Replay(line);
    return RunWindow(line, args, argc > 0 ? argv[0] : "tambhearts");
}

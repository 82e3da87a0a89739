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
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "platform/game_folders.h"
#include "platform/media/picture_file.h"
#include "platform/single_instance.h"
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
    options.saveDir = line.saveDir;
    if (line.championRollouts) options.championRollouts = int(*line.championRollouts);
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

int RunWindow(const CommandLine& line, const char* argv0) {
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
    const int width = line.windowWidth > 0 ? line.windowWidth : 1024;
    const int height = line.windowHeight > 0 ? line.windowHeight : 768;
    if (!host.OpenMainWindow(&error, width, height)) {
        std::cerr << "tambhearts: cannot open the window: " << error << "\n";
        return 1;
    }
    Game game(host);
    game.Options().ResetOptions("");
    LoadProfileInfo(game, "");
    if (!line.playerName.empty()) ChangeName(game, game.Players().GetMyOfflineName(), line.playerName);
    SeatComputerPlayers(game);
    const Engine& engine = game.Engine();

    TableSession session(host, game);
    TableView& view = session.view;
    view.Files().multipleInstances = line.HasSwitch("multiple");
    // Every wait of the engine unwinds once the window closes.
    host.onQuit = [&game] {
        game.Requests().Post({RequestKind::ShutDown});
        CarryOutRequests(game);
    };
    session.Start();
    if (line.HasSwitch("reset")) ResetEverything(game);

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
    if (line.screenshotFile.empty() && !script && line.playerName.empty() &&
        game.Players().GetMyOfflineName() == "Guest")
        session.RunCommand("Change &name/profile...");
    // The last game of this profile goes on where it was left; it is saved again at shut-down.
    if (line.screenshotFile.empty() && !script) {
        game.Engine().m_autoSave = true;
        ResumeAutoSave(game);
    }
    PlayGames(game, [&host] { return host.QuitRequested(); });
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
    return RunWindow(line, argc > 0 ? argv[0] : "tambhearts");
}

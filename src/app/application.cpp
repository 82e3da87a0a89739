#include "app/application.h"

#include <SDL_image.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/sdl_host.h"
#include "core/deck.h"
#include "core/engine.h"
#include "core/game.h"
#include "core/hand.h"
#include "core/headless_host.h"
#include "core/simulation.h"
#include "platform/game_folders.h"
#include "players/player.h"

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

int PrintDeal(const CommandLine& line) {
    HeadlessHost host;
    Game game(host);
    game.Player().SetDealer(Seat(line.dealer));
    game.Deck().ShuffleCards(*line.dealSeed);
    for (Seat seat : {kSouth, kWest, kNorth, kEast})
        std::cout << SeatName(seat) << ": " << game.Hand().GetCardsString(seat) << "\n";
    return 0;
}

int Simulate(const CommandLine& line) {
    SimulationOptions options;
    options.games = *line.simulateGames;
    options.seed = line.seed.value_or(1);
    options.variation = line.variation;
    options.seats = line.seats;
    options.duplicate = line.duplicate;
    std::ofstream log;
    if (!line.logFile.empty()) {
        log.open(line.logFile, std::ios::out | std::ios::trunc);
        if (!log) {
            std::cerr << "tambhearts: cannot write the log file " << line.logFile << "\n";
            return 2;
        }
        options.log = &log;
    }
    const SimulationReport report = RunSimulation(options);
    std::cout << (line.json ? FormatReportJson(report) : FormatReportText(report));
    if (!report.failure.empty()) {
        std::cerr << "tambhearts: check failed: " << report.failure << "\n";
        return 1;
    }
    return 0;
}

bool SaveWindow(SDL_Window* window, const std::string& file) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) return false;
    return IMG_SavePNG(surface, file.c_str()) == 0;
}

int RunWindow(const CommandLine& line, const char* argv0) {
    SdlHost host(GameFolders::FromEnvironment(FindDataRoot(argv0)),
                 GameFolders::SettingsFileFromEnvironment());
    std::string error;
    if (!host.OpenMainWindow(&error)) {
        std::cerr << "tambhearts: cannot open the window: " << error << "\n";
        return 1;
    }
    if (!host.Settings().LoadProblem().empty())
        host.ShowMsgBox(host.Settings().LoadProblem(), MsgBoxButtons::Ok, "TambHearts");

    if (!line.screenshotFile.empty()) {
        // Let the window manager map and expose the window before reading it back.
        for (int i = 0; i < 20 && !host.QuitRequested(); ++i)
            host.Sleep(10);
        host.Paint();
        if (!SaveWindow(host.MainWindow(), line.screenshotFile)) {
            std::cerr << "tambhearts: cannot save the screenshot: " << SDL_GetError() << "\n";
            return 1;
        }
        return 0;
    }
    while (!host.QuitRequested())
        host.Sleep(10);
    return 0;
}

}  // namespace

int RunApplication(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const CommandLine line = ParseCommandLine(args);
    if (!line.error.empty()) {
        std::cerr << "tambhearts: " << line.error << "\n" << UsageText();
        return 2;
    }
    if (line.help) {
        std::cout << UsageText();
        return 0;
    }
    if (line.version) {
        std::cout << "TambHearts " << TAMB_VERSION << "\n";
        return 0;
    }
    if (line.dealSeed) return PrintDeal(line);
    if (line.simulateGames) return Simulate(line);
    return RunWindow(line, argc > 0 ? argv[0] : "tambhearts");
}

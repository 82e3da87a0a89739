/*
 * Finds a seat's taunt and presents it. PlayTaunt tries the recorded sound first; without one it
 * takes the words from TauntText, puts them in the chat, and for a computer seat speaks them or
 * shows them under the face for a while. TauntText picks a single file from the candidates and
 * looks the words up by name and kind. While this runs, m_taunting marks the seat, so it must be
 * cleared before the closing redraw of the frame.
 */
#include "game/taunts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "ai/roster.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/game_loop.h"
#include "game/host.h"
#include "game/trick_reaction.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "platform/game_folders.h"
#include "platform/text_file.h"

namespace {

// The roster personality behind a seat's face.
int SeatPersonality(const Players& players, Seat seat) {
    // Pictures 0 to 7 are themselves personality numbers; with any other picture the playing style
    // decides. That style is not checked here, so callers must still test the range where it
    // matters.
    const int picture = players.GetPicture(seat);
    return picture >= 0 && picture < 8 ? picture : players.GetStyle(seat);
}

// The taunt files to read, the first found wins. A renamed skin character speaks from the skin's
// own file and a plug-in's player from the plug-in's; either without a file of its own falls back
// to the game's taunts, which are also looked up under the personality's roster name.
std::vector<std::string> TauntFiles(const Roster& roster, Seat seat, const std::string& name, int personality,
                                    const std::string& gameFile) {
    std::vector<std::string> files;
    const std::string skin = roster.ActiveSkin();
    // South, a game without a skin, and a player under the plain roster name all skip the skin's
    // file and look for a plug-in instead.
    if (seat == kSouth || skin.empty() || name == roster.GetName(personality)) {
        const std::string plugin = roster.PluginNaming(name);
        if (!plugin.empty()) files.push_back(GamePath(GamePath(kPluginsFolder, plugin), "Taunts/Taunts.txt"));
    } else if (IsSafeNameComponent(skin)) {
        files.push_back(GamePath(GamePath(kSkinsFolder, skin), "Taunts/Taunts.txt"));
    }
    if (IsSafeNameComponent(gameFile)) files.push_back(GamePath("Taunts", gameFile));
    return files;
}

}  // namespace

std::string TauntText(Game& game, Seat seat, int kind, std::string name) {
    if (seat == kNoSeat) seat = kSouth;
    const Players& players = game.Players();
    const Roster& roster = game.Roster();
    const int personality = SeatPersonality(players, seat);
    if (name.empty()) name = roster.GetSkinnedName(personality);
    const SoundOptions& sound = game.SoundOptions();
    if (sound.m_tauntFrequency <= 0) return "";
    std::optional<std::filesystem::path> file;
    // Stops at the first file that exists. Later candidates are not consulted even if that file
    // has no words for this name and kind.
    for (const std::string& candidate : TauntFiles(roster, seat, name, personality, sound.m_tauntTxtFileName))
        if ((file = game.GetHost().Folders().Find(candidate))) break;
    if (!file) return "";
    const std::optional<std::string> text = ReadTextFile(*file);
    if (!text) return "";
    // An empty roster name tells FindTauntText to skip its second lookup.
    const std::string rosterName = personality >= 0 && personality < 8 ? roster.GetName(personality) : "";
    std::string taunt = FindTauntText(*text, name, rosterName, kind);
    if (taunt.empty()) game.GetHost().AddChat("Cannot find the specified taunt.");
    return taunt;
}

void PlayTaunt(Game& game, int kind, Seat seat) {
    Host& host = game.GetHost();
    Engine& engine = game.Engine();
    Players& players = game.Players();
    // Nothing is said while the window is minimised, a replay is catching up or hands are being
    // played out.
    if (host.IsMainWindowMinimised() || engine.m_replayToRound || engine.AnyPlayout()) return;
    if (seat < 0 || seat > 3) return;

    players.m_taunting = seat;
    if (seat != kSouth) {
        host.Redraw(TablePart::SeatFrame, seat);
        // Lets the window handle the redraw before the sound or the pause holds things up.
        host.PumpMessages();
    }
    const std::string name = players.GetName(seat);
    // A recorded sound replaces the words altogether: nothing goes to the chat either.
    if (!host.PlayTauntSound(name, kind)) {
        const std::string text = TauntText(game, seat, kind, name);
        if (!text.empty()) {
            host.AddChat(name + ": " + text);
            const bool spoken = seat != kSouth && game.SoundOptions().m_speakTaunts &&
                                host.SpeakTaunt(text, SeatPersonality(players, seat));
            if (seat != kSouth && !spoken) {
                const std::string shown = BreakTaunt(text);
                host.ShowTaunt(seat, shown);
                // Longer texts stay longer, in whole seconds and for at least one. With a delay of
                // 1, 40 characters give 0.1 + 2.0 = 2.1, so 2 seconds.
                const double seconds = std::max(
                    std::nearbyint(0.1 + engine.m_settings.m_delaySecs * double(shown.size()) * 0.05), 1.0);
                PauseUntil(game, host.TickCount(), seconds);
                host.ShowTaunt(seat, "");
            }
        }
    }
    players.m_taunting = kNoSeat;
    if (seat != kSouth) host.Redraw(TablePart::SeatFrame, seat);
}

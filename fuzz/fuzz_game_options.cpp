// A whole configuration travels as one option string, and option strings arrive from saved
// games, settings files and players' presets. Whatever string is applied, every option stays in
// its range, no name from it can leave its folder, and the state the game then writes out reads
// back as itself.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ai/roster.h"
#include "fuzz_support.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/headless_host.h"
#include "game/options.h"
#include "game/table.h"
#include "model/hands.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/view_options.h"
#include "platform/game_folders.h"
#include "platform/settings_store.h"
#include "rules/option_text.h"
#include "rules/scorecard.h"
#include "support/option_file_names.h"

namespace {

// Made once: a game takes far longer to build than an option string to apply.
struct FuzzGame {
    HeadlessHost host;
    Game game{host};
};

FuzzGame& TheGame() {
    static FuzzGame fuzzGame;
    return fuzzGame;
}

// Back to the state start-up leaves, with nothing kept from the input before: no saved presets,
// no settings.
void Reset(FuzzGame& g, bool restoring) {
    g.host.Settings() = SettingsStore();
    Options& opts = g.game.Options();
    opts.m_restoring = false;
    opts.ResetOptions("");
    opts.m_restoring = restoring;
}

void CheckEveryFieldInRange(const Game& game) {
    const Scorecard& score = game.Scorecard();
    const Table& table = game.Table();
    const Engine& engine = game.Engine();
    const SoundOptions& sound = game.SoundOptions();
    FUZZ_CHECK(score.m_passingScheme >= 0 && score.m_passingScheme <= 8);
    FUZZ_CHECK(score.m_leadHeartsDealer == kNoSeat || ValidSeat(score.m_leadHeartsDealer));
    FUZZ_CHECK(table.m_difficultyLevel >= 0 && table.m_difficultyLevel <= 4);
    FUZZ_CHECK(game.Roster().m_helpStyle >= 0 && game.Roster().m_helpStyle <= 7);
    FUZZ_CHECK(table.m_showDealCards >= 0 && table.m_showDealCards <= 13);
    FUZZ_CHECK(engine.m_settings.m_autoplayModeLast >= 0 && engine.m_settings.m_autoplayModeLast <= 2);
    FUZZ_CHECK(game.Hands().GetSortHandAlgo() >= kSortDiamonds &&
               game.Hands().GetSortHandAlgo() <= kSortManual);
    FUZZ_CHECK(game.Players().GetNumPlaying() >= 2);
    FUZZ_CHECK(std::isfinite(engine.m_settings.m_delaySecs) && engine.m_settings.m_delaySecs <= 10.0f);
    FUZZ_CHECK(std::isfinite(sound.m_tauntFrequency));

    for (const std::string& name : OptionFileNames(game))
        FUZZ_CHECK(IsSafeNameComponent(name));
}

void CheckApplied(FuzzGame& g, std::string_view text, bool restoring) {
    Reset(g, restoring);
    Options& opts = g.game.Options();
    opts.SetOptsString(text);
    CheckEveryFieldInRange(g.game);

    // What the game writes out is read back as the same state, from the long form and from the
    // short one that leaves the defaults out. One reading may still settle the state: a few keys
    // change others as they apply (CT "P" turns CdPts back on), so the check is that the state
    // read back then stays put.
    const std::string written = opts.GetOptsString("", false);
    const std::string shortForm = opts.GetOptsString("", true);
    Reset(g, true);
    opts.SetOptsString(written);
    const std::string settled = opts.GetOptsString("", false);
    Reset(g, true);
    opts.SetOptsString(settled);
    FUZZ_CHECK(opts.GetOptsString("", false) == settled);
    Reset(g, true);
    opts.SetOptsString(shortForm);
    FUZZ_CHECK(opts.GetOptsString("", false) == settled);
}

void CheckEditing(FuzzGame& g, std::string_view text) {
    Reset(g, false);
    Options& opts = g.game.Options();
    const size_t half = text.size() / 2;
    const std::string_view first = text.substr(0, half);
    const std::string_view second = text.substr(half);
    (void)opts.RemoveOptsFromString(first, second);
    (void)opts.ReplaceOptsInString(first, second);
    (void)opts.RemoveDefaultOptsFromString(text);
    opts.SetOptsString(opts.GetDefaultPlus(text));
    CheckEveryFieldInRange(g.game);

    // A preset saved under a name the player typed is found again by its cleaned name.
    const size_t third = text.size() / 3;
    const std::string_view name = text.substr(0, third);
    const std::string_view desc = text.substr(third, third);
    const std::string_view presetOpts = text.substr(2 * third);
    if (opts.SavePreset(name, desc, presetOpts)) {
        const std::string cleanName = CleanPresetField(name, true);
        FUZZ_CHECK(opts.GetPresetOpts(cleanName) == CleanPresetField(presetOpts, false));
        const std::string names = opts.GetPresetNames(true);
        FUZZ_CHECK(names.find("`" + cleanName + "`") != std::string::npos);
        opts.SetGameToPreset(cleanName);
        CheckEveryFieldInRange(g.game);
    }
    (void)opts.GetCurPresetName();
    (void)opts.GenerateDefaultPresetName();
    (void)opts.GameInfoText();

    opts.SetVariation(OptionNumber(text, -2, 64));
    CheckEveryFieldInRange(g.game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzGame& g = TheGame();
    const std::string_view text = InputText(data, size);
    // Saved games apply their options while restoring, everything else outside it; the input's
    // length picks which, so the same input always takes the same path.
    CheckApplied(g, text, size % 2 == 1);
    CheckEditing(g, text);
    return 0;
}

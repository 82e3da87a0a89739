#include "dialogs/statistics_window.h"

#include <array>

#include "ai/roster.h"
#include "dialogs/modal_box.h"
#include "game/game.h"
#include "game/host.h"
#include "game/profile.h"
#include "game/statistics.h"
#include "model/players.h"
#include "platform/settings_store.h"

ModalBox StatisticsBox(const Game& game, bool valuesMode) {
    const SettingsStore& settings = game.GetHost().Settings();
    std::vector<ProfileRecord> columns;
    for (const std::string& name : StatisticsProfiles(settings, game.Players().GetMyOfflineName()))
        columns.push_back(ReadProfileRecord(settings, name));
    std::array<std::string, 8> personalities;
    for (int p = 0; p < 8; ++p)
        personalities[size_t(p)] = game.Roster().GetName(p);

    ModalBox box;
    box.caption = "Detailed Player Statistics";
    box.table = StatisticsRows(columns, valuesMode, personalities);
    // The toggle's letter is the mode it switches to, so V and P each work in one mode only.
    box.buttons = {{"OK", kStatisticsOk, 0},
                   {valuesMode ? "&Percents" : "&Values", kStatisticsToggle, valuesMode ? 'p' : 'v'},
                   {"&Reset", kStatisticsReset, 'r'}};
    box.defaultAnswer = box.cancelAnswer = kStatisticsOk;
    return box;
}

void RunStatisticsWindow(Game& game, const std::function<int(ModalBox&)>& runModal) {
    bool valuesMode = false;
    for (;;) {
        ModalBox box = StatisticsBox(game, valuesMode);
        const int answer = runModal(box);
        if (answer == kStatisticsToggle) {
            valuesMode = !valuesMode;
        } else if (answer == kStatisticsReset) {
            const std::string& name = game.Players().GetMyOfflineName();
            Host& host = game.GetHost();
            if (host.ShowMsgBox("Do you really wish to reset all offline game statistics for " + name + "?",
                                MsgBoxButtons::YesNo, "TambHearts") != kAnswerYes)
                continue;
            DeleteProfile(host.Settings(), name);
            // The deletion takes the profile's own texts with it; they are written straight back,
            // so a reset of the statistics never loses the profile itself.
            SaveProfileInfo(game);
        } else {
            return;
        }
    }
}

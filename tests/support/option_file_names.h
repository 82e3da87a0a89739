// Every file or folder name an option string can set: each must stay a safe name component
// whatever the string held. Shared by the options tests and the options fuzz target.
#pragma once

#include <string>
#include <vector>

#include "game/game.h"
#include "game/table.h"
#include "model/players.h"
#include "model/sound_options.h"
#include "model/view_options.h"

inline std::vector<std::string> OptionFileNames(const Game& game) {
    const Table& table = game.Table();
    const ViewOptions& view = game.ViewOptions();
    const SoundOptions& sound = game.SoundOptions();
    std::vector<std::string> names = {
        table.m_picTableFname,  table.m_deckFname,        table.m_picCardFrontFname, table.m_picFrameFname,
        table.m_picPieFlyFname, table.m_picPieSplatFname, table.m_picTrickCrdFname,  view.m_fontName,
        view.m_startupPicture,  sound.m_musicFolder,      sound.m_tauntTxtFileName};
    names.insert(names.end(), view.m_arrowPicture.begin(), view.m_arrowPicture.end());
    names.insert(names.end(), sound.m_soundNames.begin(), sound.m_soundNames.end());
    names.insert(names.end(), game.Players().m_seatSetup.begin() + 1, game.Players().m_seatSetup.end());
    return names;
}

#include "dialogs/player_details.h"

#include "dialogs/modal_box.h"
#include "game/host.h"
#include "game/roster_forms.h"
#include "game/statistics.h"

ModalBox PlayerDetailsBox(Game& game, Seat seat) {
    const PersonalityDetails details = DescribeSeat(game, seat);
    ModalBox box;
    box.caption = details.caption;
    box.table.push_back({details.name, ""});
    for (size_t t = 0; t < details.traitCaptions.size(); ++t)
        box.table.push_back({details.traitCaptions[t], details.traitWords[t]});
    if (!details.playsLike.empty()) box.table.push_back({"Plays like:", details.playsLike});
    box.table.push_back({"Rating:", SeatRating(game, seat)});
    box.buttons = {{"OK", kAnswerOk}};
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    return box;
}

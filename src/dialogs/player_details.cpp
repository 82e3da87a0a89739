/*
 * Fills a box with one seat's description, shows it once and acts on the button chosen. Changing
 * the player or reading the help ends the call with false; only the style editor's own result can
 * make it true.
 */
#include "dialogs/player_details.h"

#include "dialogs/modal_box.h"
#include "dialogs/personality_editor_window.h"
#include "game/host.h"
#include "game/roster_forms.h"
#include "game/statistics.h"
#include "platform/media/picture_file.h"

namespace {

constexpr int kAnswerChange = 220;
constexpr int kAnswerHelp = 221;
constexpr int kAnswerEdit = 222;

}  // namespace

bool RunPlayerDetails(Game& game, Seat seat, const PlayerDetailsHooks& hooks) {
    const PersonalityDetails details = DescribeSeat(game, seat);
    ModalBox box;
    box.caption = details.caption;
    box.table.push_back({details.name, ""});
    // Words are looked up by the caption's index, so both lists must be equally long.
    for (size_t t = 0; t < details.traitCaptions.size(); ++t)
        box.table.push_back({details.traitCaptions[t], details.traitWords[t]});
    if (!details.playsLike.empty()) box.table.push_back({"Plays like:", details.playsLike});
    box.table.push_back({"Rating:", SeatRating(game, seat)});
    box.buttons = {{"OK", kAnswerOk}};
    box.defaultAnswer = box.cancelAnswer = kAnswerOk;
    // The box keeps only a pointer to the face, so the surface must live until runModal has
    // returned.
    Surface face;
    if (!details.face.empty() && LoadPictureFile(details.face, face)) box.emblem = &face;
    // A button is added only when its hook is set, which is why the switch below can call the
    // hooks unchecked.
    if (hooks.changePlayer) box.buttons.push_back({"&Change", kAnswerChange, 'c'});
    if (hooks.help) box.buttons.push_back({"&Help", kAnswerHelp, 'h'});
    box.buttons.push_back({"&Edit style...", kAnswerEdit, 'e'});
    // This reaches the edit button through back(), so it must directly follow that push. A
    // negative personality leaves the button disabled.
    box.buttons.back().enabled = details.personality >= 0;
    switch (hooks.runModal(box)) {
        case kAnswerChange:
            hooks.changePlayer();
            break;
        case kAnswerHelp:
            hooks.help();
            break;
        case kAnswerEdit: {
            PersonalityEditor editor = PersonalityEditor::ForSeat(game, seat);
            return RunPersonalityEditor(editor, hooks.runModal, hooks.tell);
        }
        default:
            break;
    }
    return false;
}

/*
 * Lets the player give a computer seat to another personality. One function shows the roster for a
 * single seat and seats the choice; the other asks for a seat again and again, calls the first for
 * it and remembers whether any call changed something.
 */
#include "dialogs/player_selection.h"

#include <string>

#include "ai/roster.h"
#include "dialogs/modal_box.h"
#include "game/game.h"
#include "game/host.h"
#include "game/roster_forms.h"
#include "game/table.h"
#include "model/players.h"

namespace {

// The level depends only on the position in the roster: 0 and 1 are beginners, 2 to 4
// intermediate, 5 and up experts.
const char* LevelOf(int personality) {
    if (personality <= 1) return "Beginner";
    return personality <= 4 ? "Intermediate" : "Expert";
}

void ShowTraits(Game& game, ModalBox& box) {
    // The table is emptied first, so the traits of the previous choice never mix with the new ones
    // and no choice shows none.
    box.table.clear();
    if (box.chosen < 0) return;
    const PersonalityDetails details = DescribePersonality(game, int16_t(box.chosen));
    for (size_t t = 0; t < details.traitCaptions.size(); ++t)
        box.table.push_back({details.traitCaptions[t], details.traitWords[t]});
    if (!details.playsLike.empty()) box.table.push_back({"Plays like:", details.playsLike});
}

}  // namespace

bool RunPlayerSelection(Game& game, Seat seat, const std::function<int(ModalBox&)>& runModal) {
    Players& players = game.Players();
    const Roster& roster = game.Roster();
    ModalBox box;
    box.caption = "Choose replacement for " + players.GetName(seat) + " at " + SeatName(seat) + " position";
    for (int p = 0; p < kPersonalities; ++p)
        box.choices.push_back(roster.GetName(p) + "  (" + LevelOf(p) + ")");
    const int16_t current = players.GetStyle(seat);
    // A style outside the roster starts the list at 0. Because current keeps its old value,
    // accepting that first entry still counts as a change.
    box.Choose(current >= 0 && current < kPersonalities ? current : 0);
    ShowTraits(game, box);
    // The hook is set after the starting choice, so the call above fills in the first traits.
    box.onChoiceChange = [&game](ModalBox& b) { ShowTraits(game, b); };
    box.buttons = {{"OK", kAnswerOk}, {"&Cancel", kAnswerCancel}};
    box.defaultAnswer = kAnswerOk;
    box.cancelAnswer = kAnswerCancel;
    if (runModal(box) != kAnswerOk || box.chosen < 0 || box.chosen == current) return false;
    game.Table().SetAIPlayer(seat, roster.GetName(box.chosen));
    return true;
}

bool RunChangePlayers(Game& game, const std::function<int(ModalBox&)>& runModal) {
    bool changed = false;
    for (;;) {
        const Players& players = game.Players();
        ModalBox box;
        box.caption = "Change players";
        box.lines = {"Whose seat would you like to give to another player?"};
        for (Seat seat : {kWest, kNorth, kEast}) {
            if (players.IsNotPlaying(seat)) continue;
            const std::string name = players.GetName(seat);
            // Answers are the seat plus 10: seat 2 answers 12, and 12 - 10 gives it back below.
            box.buttons.push_back({SeatName(seat) + ": " + name, int(seat) + 10});
        }
        box.buttons.push_back({"&Done", kAnswerOk, 'd'});
        box.defaultAnswer = box.cancelAnswer = kAnswerOk;
        const int answer = runModal(box);
        if (answer < 10 || answer > 13) return changed;
        // The call stands left of the || so that it runs even when an earlier seat has already
        // changed.
        changed = RunPlayerSelection(game, Seat(answer - 10), runModal) || changed;
    }
}

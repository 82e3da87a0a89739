/*
 * Runs the profile window as a loop over one box, rebuilt on each pass. The name field, the name
 * shown and a draft of its texts and portrait live outside the loop, so edits survive from one
 * button to the next. Typing a legal name swaps the draft for that profile's; each button first
 * settles the name and then acts on the draft. Only OK passes the draft to ApplyProfile, while
 * deleting a profile takes effect at once.
 */
#include "dialogs/profile_window.h"

#include <algorithm>

#include "ai/roster.h"
#include "dialogs/modal_box.h"
#include "dialogs/text_field.h"
#include "game/engine.h"
#include "game/game.h"
#include "game/host.h"
#include "game/profile.h"
#include "model/players.h"
#include "platform/ascii.h"
#include "platform/settings_store.h"

namespace {

// The texts and portrait the window shows for one name, as the player edits them.
struct Draft {
    std::string from;
    std::string info;
    int16_t picture = 7;
};

Draft CurrentDraft(const Game& game) {
    const Players& players = game.Players();
    return {players.GetFrom(kSouth), players.GetInfo(kSouth), players.GetPicture(kSouth)};
}

Draft StoredDraft(const Game& game, const std::string& name) {
    // The active player's texts come from the running game, the others' from the settings store.
    // Case is ignored, so "anna" finds the active "Anna".
    if (EqualsIgnoringCase(name, game.Players().GetMyOfflineName())) return CurrentDraft(game);
    const StoredProfile stored = ReadStoredProfile(game.GetHost().Settings(), name);
    return {stored.from == "Someplace, USA?" ? "Somewhere out there" : stored.from, stored.info,
            stored.picture};
}

std::string PortraitText(const Game& game, int16_t picture) {
    // The custom portrait has no roster entry; any other value is used as a roster index.
    if (picture == kCustomPortrait) return "your own picture";
    return "the face of " + game.Roster().GetName(picture);
}

// The roster's faces to choose from; the one chosen, or the picture unchanged when cancelled.
int16_t ChooseFace(Game& game, int16_t picture, const std::function<int(ModalBox&)>& runModal) {
    ModalBox box;
    box.caption = "Change Face";
    box.lines = {"Whose face should your seat show?"};
    for (int16_t p = 0; p < kCustomPortrait; ++p)
        box.choices.push_back(game.Roster().GetName(p));
    // A custom portrait is not in the list, so the choice starts at the first face; cancelling
    // still returns the custom one untouched.
    box.Choose(picture >= 0 && picture < kCustomPortrait ? picture : 0);
    box.buttons = {{"OK", kProfileOk}, {"&Cancel", kProfileCancel}};
    box.defaultAnswer = kProfileOk;
    box.cancelAnswer = kProfileCancel;
    if (runModal(box) != kProfileOk || box.chosen < 0) return picture;
    return int16_t(box.chosen);
}

}  // namespace

bool RunProfileWindow(Game& game, const std::function<int(ModalBox&)>& runModal) {
    Host& host = game.GetHost();
    SettingsStore& settings = host.Settings();
    const std::string current = game.Players().GetMyOfflineName();
    std::vector<std::string> names = ProfileNames(settings, current);
    // A player called "Guest" starts with an empty field, which makes the caption ask for a name.
    // The draft below still holds that player's own texts.
    TextField field(current == "Guest" ? "" : current, kNameLength);
    // The name whose texts the window shows; it follows the name field whenever a button is pressed.
    std::string shown = field.Text();
    Draft draft = CurrentDraft(game);
    // Everything is captured by reference, so each call writes the name and draft of that moment;
    // both the loop and the field's hook use it.
    auto describe = [&](ModalBox& box) {
        box.caption = shown.empty() ? "What's your name?" : "Player profile information for " + shown;
        box.lines = {"Playing from: " + draft.from + "\nInfo (hobbies, email, AIM, ICQ, etc.): " +
                         draft.info + "\nPortrait: " + PortraitText(game, draft.picture),
                     "Name: pick a profile, or type a new name"};
    };
    // A name picked or typed shows that profile's texts at once; a name that cannot be one waits
    // for a button, which says why.
    auto follow = [&](ModalBox& box) {
        // Trimming comes before the cut, so leading spaces do not use up the allowed length. The
        // button handling below repeats the same steps, so that both arrive at the same name.
        const std::string typed = MakeNameSafe(TrimmedText(field.Text()).substr(0, kNameLength));
        // An unchanged name must leave here, or the draft would be loaded again and the edits made
        // to it lost.
        if (typed == shown || !IsNameLegal(typed, nullptr)) return;
        shown = typed;
        draft = typed.empty() ? Draft{"Somewhere out there", "", 7} : StoredDraft(game, typed);
        describe(box);
    };
    for (;;) {
        ModalBox box;
        describe(box);
        box.onFieldChange = follow;
        box.choices = names;
        box.field = &field;
        const auto at = std::find(names.begin(), names.end(), shown);
        // A name that matches no listed profile exactly selects nothing, as with a newly typed
        // one.
        box.chosen = at == names.end() ? -1 : int(at - names.begin());
        box.buttons = {{"OK", kProfileOk},          {"Playing from...", kProfileFrom},
                       {"Info...", kProfileInfo},   {"Change &Face...", kProfileFace},
                       {"&Delete", kProfileDelete}, {"&Cancel", kProfileCancel}};
        box.defaultAnswer = kProfileOk;
        box.cancelAnswer = kProfileCancel;
        const int answer = runModal(box);
        // An answer of 0 counts as Cancel, and the draft is dropped.
        if (answer == kProfileCancel || answer == 0) return false;

        const std::string typed = MakeNameSafe(TrimmedText(field.Text()).substr(0, kNameLength));
        // After a legal name was typed, the hook has usually set shown already, so this is skipped
        // and the edited draft stays. A refused name puts the last accepted one back in the field
        // and shows the window again without carrying out the button.
        if (typed != shown) {
            std::string refusal;
            if (!IsNameLegal(typed, &refusal)) {
                host.ShowMsgBox(refusal, MsgBoxButtons::Ok, "TambHearts");
                field.SetText(shown);
                continue;
            }
            shown = typed;
            field.SetText(shown);
            draft = typed.empty() ? Draft{"Somewhere out there", "", 7} : StoredDraft(game, typed);
        }
        if (answer == kProfileFrom) {
            // No text back means the player cancelled, and the draft keeps its old value; a longer
            // entry is cut to 50 characters.
            if (auto text = host.InputText("Playing from:", draft.from)) draft.from = text->substr(0, 50);
        } else if (answer == kProfileInfo) {
            if (auto text = host.InputText("Info (hobbies, email, AIM, ICQ, etc.):", draft.info))
                draft.info = text->substr(0, 300);
        } else if (answer == kProfileFace) {
            if (shown.empty()) {
                host.ShowMsgBox("Please enter your player name before selecting a picture", MsgBoxButtons::Ok,
                                "TambHearts");
                continue;
            }
            draft.picture = ChooseFace(game, draft.picture, runModal);
        } else if (answer == kProfileDelete) {
            if (shown.empty()) continue;
            // The active profile cannot be deleted, whatever the case its name was typed in.
            if (EqualsIgnoringCase(shown, current)) {
                host.ShowMsgBox(
                    "Sorry, you cannot delete the current, active player.  If you want to delete this "
                    "player, "
                    "first create and/or switch to another player name and then come back and try again.",
                    MsgBoxButtons::Ok, "TambHearts");
                continue;
            }
            if (host.ShowMsgBox("Do you really want to delete " + shown +
                                    "'s player/profile?\r\n"
                                    "This will permamently delete all statistics for this player!",
                                MsgBoxButtons::YesNoCancel, "TambHearts") != kAnswerYes)
                continue;
            DeleteProfile(settings, shown);
            DeleteAutoGameFile(host.Folders(), shown);
            // The names are read again after the deletion so that the deleted one leaves the list,
            // and the window returns to the active player.
            names = ProfileNames(settings, current);
            shown = current;
            field.SetText(current);
            draft = CurrentDraft(game);
        } else if (answer == kProfileOk) {
            std::string name = shown;
            // Only in the first game does an empty name become "Guest"; later the window insists
            // on a name.
            if (name.empty() && game.Engine().m_firstGame) name = "Guest";
            if (name.empty()) {
                host.ShowMsgBox("Please enter your player name before continuing.", MsgBoxButtons::Ok,
                                "TambHearts");
                continue;
            }
            // When ApplyProfile answers false the loop goes on, with name and draft as the player
            // left them.
            if (ApplyProfile(game, name, draft.from, draft.info, draft.picture)) return true;
        }
    }
}

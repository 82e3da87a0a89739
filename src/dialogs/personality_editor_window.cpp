/*
 * Runs the editor as a loop of modal boxes: each pass builds a new box from the editor's state,
 * hands it to runModal and turns the numeric answer into a change of that state. OK, Cancel and an
 * answer of 0 leave the loop; after another answer the next pass shows the new values. The typed
 * name sits in a text field outside the loop, so it survives the rebuilding.
 */
#include "dialogs/personality_editor_window.h"

#include <iterator>
#include <string>

#include "ai/traits.h"
#include "dialogs/modal_box.h"
#include "dialogs/text_field.h"
#include "game/host.h"
#include "game/roster_forms.h"
#include "platform/media/picture_file.h"

namespace {

// The order is shared: an index here is also the index into the editor's traits, into the button
// captions and the offset added to kAnswerTrait. Reordering one means reordering them all.
constexpr Trait kEditedTraits[] = {Trait::Skill, Trait::Memory, Trait::Predict, Trait::Aggress};
constexpr int kAnswerTrait = 200;  // + the trait's index
constexpr int kAnswerPicture = 210;
constexpr int kAnswerReset = 211;
constexpr int kTraitValues = 3;

// What the window shows for the editor as it stands.
ModalBox EditorBox(const PersonalityEditor& editor, TextField* name, const Surface* face) {
    ModalBox box;
    box.caption = editor.Caption();
    box.table.push_back({"Face bitmap file:", editor.pictureField});
    for (size_t i = 0; i < std::size(kEditedTraits); ++i)
        box.table.push_back({TraitCaption(kEditedTraits[i]), TraitLabel(kEditedTraits[i], editor.traits[i])});
    // The name is typed just under its caption; a seat showing another name than its
    // personality's keeps both name and picture.
    if (editor.namesEnabled)
        box.table.push_back({"Personality name:", ""});
    else
        box.table.push_back({"Personality name:", editor.nameField});
    box.field = editor.namesEnabled ? name : nullptr;
    // The box gets pointers to the face and the text field, so both must stay alive until runModal
    // returns.
    box.emblem = face;
    const char* traitButtons[] = {"Skill", "Memory", "Predictability", "Aggressiveness"};
    for (int i = 0; i < int(std::size(kEditedTraits)); ++i)
        box.buttons.push_back({traitButtons[i], kAnswerTrait + i});
    box.buttons.push_back({"Picture...", kAnswerPicture});
    box.buttons.back().enabled = editor.namesEnabled;
    box.buttons.push_back({"&OK", kAnswerOk, 'o'});
    box.buttons.push_back({"&Cancel", kAnswerCancel, 'c'});
    box.buttons.push_back({"&Reset", kAnswerReset, 'r'});
    box.defaultAnswer = kAnswerOk;
    box.cancelAnswer = kAnswerCancel;
    return box;
}

}  // namespace

bool RunPersonalityEditor(PersonalityEditor& editor, const std::function<int(ModalBox&)>& runModal,
                          const std::function<void(const std::string&)>& tell) {
    TextField name(editor.nameField, 10);
    for (;;) {
        Surface face;
        // An empty file name counts as shown, so the message appears just for a named file that
        // fails to load.
        const bool shown = editor.face.empty() || LoadPictureFile(editor.face, face);
        ModalBox box = EditorBox(editor, &name, face.IsEmpty() ? nullptr : &face);
        if (!shown)
            tell("Could not find " + editor.pictureField +
                 " in the Faces folder.  Are you sure you have the name correct?  Is it a picture file?");
        const int answer = runModal(box);
        // Read back before the answer is examined, so a trait click keeps the text typed so far
        // and Ok() sees the latest name.
        if (editor.namesEnabled) editor.nameField = name.Text();
        if (answer == kAnswerOk) {
            editor.Ok();
            return true;
        }
        if (answer == kAnswerCancel || answer == 0) return false;
        if (answer == kAnswerReset) {
            editor.Reset();
            // The field holds its own text; without this the next pass would copy the old name
            // back over the reset one.
            name.SetText(editor.nameField);
        } else if (answer == kAnswerPicture) {
            editor.ChoosePicture();
        } else if (answer >= kAnswerTrait && answer < kAnswerTrait + int(std::size(kEditedTraits))) {
            // Answer 202 gives index 2, Predictability; its value goes 0, 1, 2 and then back to 0.
            int16_t& value = editor.traits[size_t(answer - kAnswerTrait)];
            value = int16_t((value + 1) % kTraitValues);
        }
    }
}

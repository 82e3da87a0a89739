// The custom personality editor's window: a typed name, the face and its picture file, the four
// traits each cycled by its button, and OK, Cancel and Reset.
#pragma once

#include <functional>
#include <string>

class ModalBox;
class PersonalityEditor;

// Runs until OK (the editor stores what was chosen; true) or Cancel (nothing is stored).
bool RunPersonalityEditor(PersonalityEditor& editor, const std::function<int(ModalBox&)>& runModal,
                          const std::function<void(const std::string&)>& tell);

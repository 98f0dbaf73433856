/*
 * Passes 0 to MyUGUI's immediate fade as soon as the object is created.
 */
#include "src/core/DisplayInEditor.h"

#include "src/core/presentation/anim/MyUGUI.h"

void DisplayInEditor::OnCreated() { MyUGUI::FadeImmediate(GetTransform(), 0); }

void DisplayInEditor::Register() { TypeRegistry::Get().ComponentType<DisplayInEditor>("DisplayInEditor"); }

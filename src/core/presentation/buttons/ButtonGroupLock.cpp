/*
 * Keeps the table of button groups in CoreState, which each named button joins when it is created.
 */
#include "src/core/presentation/buttons/ButtonGroupLock.h"

#include <algorithm>

#include "src/core/CoreState.h"

std::unordered_map<std::string, std::vector<Ref<SceneObject>>>& ButtonGroupLock::BtnDic() {
  return CoreState::Get().buttonGroups;
}

void ButtonGroupLock::OnCreated() {
  if (groupName.empty()) return;
  // The lookup creates an empty list for the first button of a group.
  auto& list = BtnDic()[groupName];
  std::erase_if(list, [](const Ref<SceneObject>& r) { return !r; });
  list.emplace_back(GetObject());
}

void ButtonGroupLock::Register() {
  TypeRegistry::Get().ComponentType<ButtonGroupLock>("ButtonGroupLock").Field("groupName", &ButtonGroupLock::groupName);
}

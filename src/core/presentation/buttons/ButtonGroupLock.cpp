#include "src/core/presentation/buttons/ButtonGroupLock.h"

#include "engine/host/Engine.h"
#include <algorithm>

std::unordered_map<std::string, std::vector<Ref<SceneObject>>>& ButtonGroupLock::BtnDic() {
  static std::unordered_map<std::string, std::vector<Ref<SceneObject>>> dic;
  return dic;
}

void ButtonGroupLock::ResetStatics() { BtnDic().clear(); }

void ButtonGroupLock::OnCreated() {
  if (groupName.empty()) return;
  auto& list = BtnDic()[groupName];
  std::erase_if(list, [](const Ref<SceneObject>& r) { return !r; });
  list.emplace_back(GetObject());
}

void ButtonGroupLock::Register() {
  TypeRegistry::Get().ComponentType<ButtonGroupLock>("ButtonGroupLock").Field("groupName", &ButtonGroupLock::groupName);
  Engine::AddStaticReset([] { ButtonGroupLock::ResetStatics(); });
}

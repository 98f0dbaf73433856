#include "src/core/DontDestoryGO.h"

#include <algorithm>

#include "engine/host/Engine.h"

void DontDestoryGO::OnCreated() {
  if (keyName.empty()) keyName = Name();
  if (std::find(keyNameList.begin(), keyNameList.end(), keyName) != keyNameList.end()) {
    Log::Info("重复的DontDestoryGO" + keyName);
    Destroy(GetObject());
    return;
  }
  keyNameList.push_back(keyName);
  KeepAcrossScenes(GetObject());
}

void DontDestoryGO::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DontDestoryGO>("DontDestoryGO").Field("keyName", &DontDestoryGO::keyName);
  Engine::AddStaticReset([] { DontDestoryGO::keyNameList.clear(); });
}

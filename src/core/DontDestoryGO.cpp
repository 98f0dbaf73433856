/*
 * Checks the object's key against the run's list at creation: a free key is recorded and the
 * object kept, a taken one leads to destruction.
 */
#include "src/core/DontDestoryGO.h"

#include <algorithm>

#include "src/core/CoreState.h"

std::vector<std::string>& DontDestoryGO::keyNameList() { return CoreState::Get().keyNameList; }

void DontDestoryGO::OnCreated() {
  // Without a key set, the object's name serves, so equal names then count as duplicates.
  if (keyName.empty()) keyName = Name();
  std::vector<std::string>& taken = keyNameList();
  if (std::find(taken.begin(), taken.end(), keyName) != taken.end()) {
    Log::Info("重复的DontDestoryGO" + keyName);
    Destroy(GetObject());
    return;
  }
  taken.push_back(keyName);
  KeepAcrossScenes(GetObject());
}

void DontDestoryGO::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<DontDestoryGO>("DontDestoryGO").Field("keyName", &DontDestoryGO::keyName);
}

#include "src/core/DontDestoryGO.h"

#include <algorithm>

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

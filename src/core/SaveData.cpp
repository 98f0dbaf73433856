/*
 * Tells played levels from new ones, with GetCount as the single source, so a count of zero or
 * less means new throughout.
 */
#include "src/core/SaveData.h"

#include <vector>

#include "src/core/ArrayTools.h"

int SaveData::GetCount(int levelIndex) const {
  switch (levelIndex) {
    case 1: return lv1Count;
    case 2: return lv2Count;
    case 3: return lv3Count;
    case 4: return lv4Count;
    case 5: return lv5Count;
    case 6: return lv6Count;
    case 7: return lv7Count;
    default: return 0;
  }
}

bool SaveData::IsNewLevel(int levelIndex) const { return GetCount(levelIndex) <= 0; }

int SaveData::GetRandomNewLevel() const {
  // Counts of 1, 0, 2, 0, 1, 1, 1 leave 2 and 4 here; with all played, GetRandomItem gets an empty
  // list.
  std::vector<int> fresh;
  for (int i = 1; i <= 7; ++i)
    if (IsNewLevel(i)) fresh.push_back(i);
  return ArrayTools::GetRandomItem(fresh);
}

bool SaveData::AllLevelIsFinish() const {
  for (int i = 1; i <= 7; ++i)
    if (GetCount(i) <= 0) return false;
  return true;
}

void SaveData::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  // An eighth level needs a field here, a case in GetCount and a higher bound in both loops.
  r.RecordType<SaveData>("SaveData")
      .Field("lv1Count", &SaveData::lv1Count)
      .Field("lv2Count", &SaveData::lv2Count)
      .Field("lv3Count", &SaveData::lv3Count)
      .Field("lv4Count", &SaveData::lv4Count)
      .Field("lv5Count", &SaveData::lv5Count)
      .Field("lv6Count", &SaveData::lv6Count)
      .Field("lv7Count", &SaveData::lv7Count);
}

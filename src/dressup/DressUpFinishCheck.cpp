/*
 * Two listeners on dressUpChangeEvent count changes of the types in targetTypeNames and ask the
 * system for its finish button at changeCount. The first strikes a type off its list when it
 * counts it, unless oneTypeOneTime is off; the second leaves the list alone. Both look for the
 * system on their own object and do nothing without it.
 */
#include "src/dressup/DressUpFinishCheck.h"

#include <algorithm>

#include "src/core/presentation/effects/HuangGuanJinDu.h"
#include "src/dressup/DressUpSystemCreate2.h"

void DressUpFinishCheck::OnFirstFrame() {
  if (auto* system = GetObject()->GetComponent<DressUpSystemCreate2>())
    system->dressUpChangeEvent.AddListener([this](std::string type, std::string item) { OnChange(type, item); }, this);
}

void DressUpFinishCheck::OnChange(const std::string& type, const std::string&) {
  auto at = std::find(targetTypeNames.begin(), targetTypeNames.end(), type);
  if (at == targetTypeNames.end()) return;
  ++count;
  if (oneTypeOneTime) {
    if (isPlay)
      if (HuangGuanJinDu* crown = HuangGuanJinDu::instance()) crown->ShowJinDuTiao([] {});
    // With changeCount 3 and types A, B, C, the changes A, A, B, C give counts 1, 1, 2, 3: the
    // second A is no longer found. The list therefore needs at least changeCount entries.
    targetTypeNames.erase(at);
  }
  if (count >= changeCount)
    if (auto* system = GetObject()->GetComponent<DressUpSystemCreate2>()) system->ShowFinishBtn();
}

void DressUpFinishCheck::Register() {
  TypeRegistry::Get()
      .ComponentType<DressUpFinishCheck>("DressUpFinishCheck")
      .Field("changeCount", &DressUpFinishCheck::changeCount)
      .Field("targetTypeNames", &DressUpFinishCheck::targetTypeNames)
      .Field("oneTypeOneTime", &DressUpFinishCheck::oneTypeOneTime)
      .Field("isPlay", &DressUpFinishCheck::isPlay)
      .Field("count", &DressUpFinishCheck::count);
  TypeRegistry::Get()
      .ComponentType<DressUpFinishCheck2>("DressUpFinishCheck2")
      .Field("changeCount", &DressUpFinishCheck2::changeCount)
      .Field("targetTypeNames", &DressUpFinishCheck2::targetTypeNames)
      .Field("count", &DressUpFinishCheck2::count);
}

void DressUpFinishCheck2::OnFirstFrame() {
  if (auto* system = GetObject()->GetComponent<DressUpSystemCreate2>())
    system->dressUpChangeEvent.AddListener([this](std::string type, std::string item) { OnChange(type, item); }, this);
}

void DressUpFinishCheck2::OnChange(const std::string& type, const std::string&) {
  if (std::find(targetTypeNames.begin(), targetTypeNames.end(), type) == targetTypeNames.end()) return;
  ++count;
  // Later changes pass this test as well; ShowFinishBtn returns early once it has run.
  if (count >= changeCount)
    if (auto* system = GetObject()->GetComponent<DressUpSystemCreate2>()) system->ShowFinishBtn();
}

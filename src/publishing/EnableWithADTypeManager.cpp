/*
 * Switches lists of scene objects on and off to suit the running edition. On the first frame the
 * entries whose edition equals the ad manager's are applied in list order; with no manager the
 * scene stays as it was built.
 */
#include "src/publishing/EnableWithADTypeManager.h"

#include "src/publishing/MyADManager.h"

// Empty references are skipped. An object named in both lists ends up off, because the second loop
// runs last.
void ApplyDisplayGOs(const std::vector<Ref<SceneObject>>& enable, const std::vector<Ref<SceneObject>>& disable) {
  for (auto& go : enable)
    if (go) go->SetActive(true);
  for (auto& go : disable)
    if (go) go->SetActive(false);
}

void EnableWithADTypeManager::OnFirstFrame() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  for (const auto& entry : displayGOs)
    if (entry.aDType == m->aDType) ApplyDisplayGOs(entry.enableGOList, entry.disableGOList);
}

void EnableWithADTypeManager::Register() {
  TypeRegistry::Get()
      .RecordType<ADTypeDisplayGO>("ADTypeDisplayGO")
      .Field("ADType", &ADTypeDisplayGO::aDType)
      .Field("enableGOList", &ADTypeDisplayGO::enableGOList)
      .Field("disableGOList", &ADTypeDisplayGO::disableGOList);
  using C = EnableWithADTypeManager;
  TypeRegistry::Get()
      .ComponentType<C>("EnableWithADTypeManager")
      .Field("displayGOs", &C::displayGOs)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

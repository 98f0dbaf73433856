/*
 * Switches scene objects by edition and brand together. Init does the work and runs by itself
 * once, on creation or on the first frame as runWhenWake says; Play runs it again.
 */
#include "src/publishing/EnableWithADTypeManager2.h"

#include "src/publishing/EnableWithADTypeManager.h"
#include "src/publishing/MyADManager.h"

void EnableWithADTypeManager2::Init() {
  MyADManager* m = MyADManager::Instance();
  if (!m) return;
  for (const auto& entry : displayGOs) {
    const bool edition = entry.aDType == m->aDType || entry.aDType == ADType::All;
    const bool brand = entry.companyType == m->companyType || entry.companyType == CompanyType::all;
    // Matching entries apply in list order, so on a shared object a later one overrides an earlier
    // one: an entry for a single brand belongs after one that matches any.
    if (edition && brand) ApplyDisplayGOs(entry.enableGOList, entry.disableGOList);
  }
}

void EnableWithADTypeManager2::OnCreated() {
  // Here the ad manager must already exist, since OnFirstFrame does not repeat the call.
  if (runWhenWake) Init();
}

void EnableWithADTypeManager2::OnFirstFrame() {
  if (!runWhenWake) Init();
}

void EnableWithADTypeManager2::Register() {
  using E = ADTypeCompanyDisplayGO;
  TypeRegistry::Get()
      .RecordType<E>("ADTypeCompanyDisplayGO")
      .Field("ADType", &E::aDType)
      .Field("companyType", &E::companyType)
      .Field("enableGOList", &E::enableGOList)
      .Field("disableGOList", &E::disableGOList);
  using C = EnableWithADTypeManager2;
  TypeRegistry::Get()
      .ComponentType<C>("EnableWithADTypeManager2")
      .Field("runWhenWake", &C::runWhenWake)
      .Field("displayGOs", &C::displayGOs)
      .Field("finEvent", &C::finEvent)
      .Method("Init", &C::Init)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/publishing/ADType.h"

// Objects switched on and off by edition and brand; All (-1) and all (3) match any.
struct ADTypeCompanyDisplayGO {
  ADType aDType = ADType::Google;
  CompanyType companyType = CompanyType::Tavelock;
  std::vector<Ref<SceneObject>> enableGOList;
  std::vector<Ref<SceneObject>> disableGOList;
};

class EnableWithADTypeManager2 : public Component {
 public:
  bool runWhenWake = false;
  std::vector<ADTypeCompanyDisplayGO> displayGOs;
  CallbackList<> finEvent;
  void Init();
  void Play() { Init(); }
  void Finish() { finEvent.Invoke(); }
  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();
};

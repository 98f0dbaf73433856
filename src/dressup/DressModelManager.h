#pragma once
#include <string>
#include <vector>

#include "src/dressup/DressUpManagerBase.h"
#include "src/dressup/DataAsset.h"
#include "src/dressup/DressData.h"
#include "src/dressup/DressType.h"

// Up to three slots of one garment kind on the model; each slot holds one child per item.
struct EntityPath {
  DressType dressType = DressType::Error;
  Ref<Transform> transform1;
  Ref<Transform> transform2;
  Ref<Transform> transform3;
};

// Dresses the model: an item choice shows that item in the slots of the last chosen kind. Items
// that are reveal pictures are rubbed in, and a replaced one that was partly rubbed in stays until
// rubbed off.
class DressModelManager : public DressUpManagerBase {
 public:
  DataAsset<DressData> dressData;
  DressType dressType = DressType::Error;
  std::vector<EntityPath> entityPaths;
  std::string slotName;
  bool ShowParticle = true;
  Ref<Transform> dressUpEffectPos;
  Ref<SceneObject> particlePrefab;

  void ChangeDressUpItem(DressType type, int itemId, bool showParticle);
  void EntitySetDisplay(Transform* slot, int itemId);
  void OnDressUpEvent(const DressUpEvent& e) override;

  void OnFirstFrame() override;
  static void Register();
};

#pragma once
#include <functional>

#include "src/core/EngineUse.h"
#include "src/dressup/DressDataItem.h"

// A cell of the item grid; filled again for whichever item it shows, its light on when that item
// is the selected one.
class Class2GridAdapterItem : public Component {
 public:
  int itemId = 0;
  float minHeight = 50;
  float minWidth = 50;
  float marginX = 0;
  float marginY = 0;
  Ref<SceneObject> iconEntity;
  Ref<SceneObject> selectedLightGO;
  Ref<SceneObject> effectPrefab;

  void SetData(const DressDataItem& item);
  // The same, then the light, and the cell button's click replaced by action.
  void SetData(const DressDataItem& item, bool isSelected, std::function<void()> action);
  void SetPrefab(Transform* cell, SceneObject* prefab);
  // Height pads by marginX and width by marginY, as the cell templates were laid out.
  void UpdateBtnSize();
  void BtnClick();

  static void Register();

 private:
  bool loggedNoEffectParent_ = false;
};

#pragma once
#include "src/core/EngineUse.h"
#include "src/dressup/DataAsset.h"
#include "src/dressup/DressClass1.h"
#include "src/dressup/DressClass1Data.h"

class List1GridAdapter;

// Fills the category grid from its data and sweeps it past the child.
class DressClass1Manager : public Component {
 public:
  DataAsset<DressClass1Data> dressClass1Data;
  Ref<SceneObject> btnPrefab;
  Ref<List1GridAdapter> gridAdapter;

  static constexpr float kInitDelay = 0.1f;
  static constexpr float kSweepDuration = 1;

  void DisplayInit();
  void ShowAllItem();
  void ToBottomShow();
  void ToTopShow();
  void SelectDefaultType();
  void AddBtn(const DressClass1& item);

  void OnFirstFrame() override;
  static void Register();
};

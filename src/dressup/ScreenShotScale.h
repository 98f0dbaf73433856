#pragma once
#include <vector>

#include "src/core/EngineUse.h"

namespace engine {
class Slider;
}
class TouchAreaBase;

// One item that slides between two markers as the photo zoom goes from 0 to 1.
struct ScreenShotItemPos {
  Ref<Transform> Item;
  Ref<Transform> PosA;
  Ref<Transform> PosB;
};

// The photo zoom: one value from 0 to 1, set by dragging up and down on a touch area or by a slider,
// scales the people and the background layers and slides chosen items between their markers.
class ScreenShotScale : public Component {
 public:
  static inline Ref<ScreenShotScale> instance;
  static ScreenShotScale* Instance() { return instance.Get(); }

  Ref<Transform> item;
  Ref<Transform> itemPos1;
  Ref<Transform> itemPos2;
  std::vector<Ref<UIRect>> peopleTrans;
  std::vector<ScreenShotItemPos> ItemArray;
  std::vector<Ref<UIRect>> bgTrans;
  float scaleMin = 0.55f;
  float scaleMax = 0.6f;
  float peopleScaleMin = 0.7f;
  float peopleScaleMax = 1;
  float changeValue = 0.001f;
  float scaleValue = 0.5f;
  Ref<TouchAreaBase> touchArea;
  Ref<Slider> scaleSlider;

  // Pixels of upward drag that cover the whole range.
  static constexpr float kDragRange = 500;

  void ScaleChange(Vec3 value);
  void ScaleValueChange(float value);
  void CaptureScreenshot();
  void ToMap() {}
  void ToNext() {}
  void Restart() {}
  void Step1End() {}

  void OnCreated() override;
  void OnFirstFrame() override;
  static void Register();

 private:
  Routine CaptureRoutine();
};

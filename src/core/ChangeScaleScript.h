#pragma once
#include "src/core/EngineUse.h"

// Authoring: bakes scales into sizes, so a rectangle tree looks the same with every scale at 1.
class ChangeScaleScript : public Component {
 public:
  Ref<UIRect> rootTran;  // its own rectangle when unset
  Ref<UIRect> tempTran;  // holds the children while their parent changes

  void ChangeScale();
  void ChangeScale(UIRect* r);
  void ChangeScale2(UIRect* r, Vec3 parentScale);
  // Native size for the image, keeping the size it is drawn at.
  void ScaleCallBack();

  static void Register();

 private:
  UIRect* Root();
};

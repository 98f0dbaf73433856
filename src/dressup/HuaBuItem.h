#pragma once
#include "src/dressup/ImageChange.h"

// The painting canvas: a run-time picture that takes discs of the colour it is given. No stroke
// checks its completion; the scene may.
class HuaBuItem : public ImageChange {
 public:
  HuaBuItem() { AutoConnect = false; }

  void OnFirstFrame() override;
  virtual void DisplayOriginColor(Vec3 position, Color colour);
  using ImageChange::DisplayOriginColor;

  bool doChange() const { return isImageChanged; }
  void SetDoChange(bool v) { isImageChanged = v; }

  static void Register();
};

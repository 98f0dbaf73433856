#pragma once
#include "src/dressup/ImageChange.h"

// A colour card: rubbing paints opaque black into a transparent card; at a tenth covered the card
// fills, its sibling cards are cleared and the colour is chosen.
class ImageChange2 : public ImageChange {
 public:
  CallbackList<> startNewEvent;
  CallbackList<> finishEvent;
  int rightCount = 0;
  int pointCount = 0;

  static constexpr float kChosenShare = 0.1f;

  void Init() override;
  void Finish() override;
  void DisplayOriginColor(Vec3 position, SceneObject* go, bool checkFinish) override;
  void DisplayOriginColor() override;
  bool ColorIsRight(Color colour) const;
  void DisplayOriginColor_0();

  static void Register();

 private:
  void Upload();
};

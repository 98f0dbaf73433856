#pragma once
#include <vector>

#include "src/dressup/ImageChange.h"

// A colour card: rubbing reveals the card's own picture (its sprite under its tint) in a card that
// starts transparent; at a tenth covered the card fills, its sibling cards are cleared and the
// colour is chosen.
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
  // The card's picture as it stood before the first build, sampled to the map's size; opaque white
  // where the image had no sprite, so that the tint alone shows.
  void TakePicture();
  Color32 PictureAt(int x, int y) const;
  std::vector<Color32> picture_;
};

#pragma once
#include "src/core/EngineUse.h"
#include "src/dressup/StoryLevel1.h"

// Story level 1, so far only what the drag-out switch, the colour cards, the signing canvas and the
// dress-up model's stickers touch: the level's static instance (set when it is created, never
// cleared; it reads absent once the level is gone), the flag that the current colouring step has
// finished, and the pieces below.
class LV1 : public Component, public StoryLevel1 {
 public:
  static inline Ref<LV1> instance;
  bool isfinish = false;
  // The chosen colour card, among its siblings.
  int currentColorIndex = 0;
  // The decoration controls the dress-up model switches on for a placed sticker.
  Ref<SceneObject> zhuangshiguanbi;
  Ref<SceneObject> zhuangshi_go;
  // The signing pop-up, whose child "guanbi" is its close button.
  Ref<SceneObject> tanchukuang;

  void OnCreated() override;

  bool& ColourChosen() override { return isfinish; }
  int& ColourIndex() override { return currentColorIndex; }
  void DecorationPlaced(SceneObject* part) override;
  SceneObject* SigningPopup() override { return tanchukuang.Get(); }
};

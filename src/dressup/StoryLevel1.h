#pragma once
#include "src/core/EngineUse.h"

// What the colour cards, the signing canvas and the dress-up model's stickers touch of the first
// story level while one is live. The level sits on a floor above and registers itself here.
class StoryLevel1 {
 public:
  virtual ~StoryLevel1() = default;
  // A colour has been chosen in this pass of the level.
  virtual bool& ColourChosen() = 0;
  // The chosen card's index among its siblings.
  virtual int& ColourIndex() = 0;
  // The model put a sticker on: the level's decoration controls take it.
  virtual void DecorationPlaced(SceneObject* part) = 0;
  // The signing pop-up, whose child "guanbi" is its close button; none when the level has none.
  virtual SceneObject* SigningPopup() = 0;

  // The live level, or none once it is gone.
  static StoryLevel1* Live() { return live_ ? self_ : nullptr; }
  static void SetLive(Component* level, StoryLevel1* self) {
    live_.Reset(level);
    self_ = self;
  }

 private:
  static inline Ref<Component> live_;
  static inline StoryLevel1* self_ = nullptr;
};

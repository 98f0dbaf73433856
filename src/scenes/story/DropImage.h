#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// Story level 1's carrier pigeon as a drop target: the level's letter flies to it, the pigeon hops
// and flies off with it, then the next-level button shows. Reacts once.
class DropImage : public Component, public PointerEnterHandler, public DropHandler {
 public:
  Ref<Image> image;
  Vec3 startVector;  // the parent's local position
  float moveY_num = 0;

  void OnCreated() override;
  void OnEnabled() override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnDrop(PointerEventData&) override {}

  static void Register();

 private:
  void Hop();
};

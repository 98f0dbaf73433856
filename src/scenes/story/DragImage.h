#pragma once
#include <memory>

#include "engine/input/PointerEvents.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/core/EngineUse.h"

// Story level 1's letter: dragged itself (the level keeps it and where it started), put back where
// it started when let go.
class DragImage : public Component, public DragBeginHandler, public DragHandler, public DragEndHandler {
 public:
  Ref<Image> image;
  Ref<SceneObject> go;  // scene data; nothing reads it

  // The sprite of the dragged object's image when that object carries a DragImage.
  static std::shared_ptr<Sprite> GetSprite(const PointerEventData& data);

  void OnEnabled() override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  static void Register();
};

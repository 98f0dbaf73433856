#pragma once
#include "src/core/EngineUse.h"

// The one selection highlight of a scene, made on first use from its resource template and moved
// behind the chosen item. Self names the template (kTemplate) and keeps its own instance.
template <class Self>
class ItemSelectHighlight : public Component {
 public:
  static Self* Instance();
  // Under parent as its first child, at its origin; a click sound now, the shared sparkle 0.1 s later.
  void Show(Transform* parent);
  void Show(Transform* parent, Vec3 position);
  void ShowParticle();

  void OnCreated() override { instance_.Reset(static_cast<Self*>(this)); }

 private:
  static inline Ref<Self> instance_;
};

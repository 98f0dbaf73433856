#pragma once
#include <string>

#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

// Takes goods in through an entrance: a turn, a move in, a sound and effect, one report per goods.
class ItemEntersInventory : public Component {
 public:
  Ref<Transform> Entranc;
  Ref<Transform> Inner;
  Tween tweener1;
  Tween tweener2;
  Ref<Transform> lastGoods;
  std::string soundName;
  CallbackList<> finishEvent;
  Ref<SceneObject> effectPrafab;
  Ref<Transform> effectDisplayPos;

  void Enter(Transform* item);

  void OnFirstFrame() override;
  static void Register();

 private:
  void AtEntrance(Transform* item);
  void Arrived(Transform* item);
};

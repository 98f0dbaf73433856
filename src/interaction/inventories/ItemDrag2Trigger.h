#pragma once
#include <string>
#include <vector>

#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

// Completes when every goods has been touched (lost its box collider), filling the scene's bar.
class ItemDrag2Trigger : public Component {
 public:
  Ref<Transform> StartBtn;
  Ref<Transform> Hand;
  Ref<Transform> GoodsParent;
  float handAnimTime = 0.5f;
  bool sendTrigger2Hand = false;
  std::string triggerSound;
  bool IsShowProgressBar = true;
  MyMessage finMsg;
  float completion = 0;
  FloatEvent CompletionChangeEvent;
  std::vector<Ref<SceneObject>> GoodsArray;

  void FinishCheck();
  void Finish();
  static void Register();

 private:
  bool warnedNoBar_ = false;
};

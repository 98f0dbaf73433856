#pragma once
#include <string>
#include <vector>

#include "src/core/MyMessage.h"

class ItemEntersInventory;

// Completes when no goods with a trigger area are left under GoodsParent; bound to the arrivals.
class ItemDrag2Inventory : public Component {
 public:
  Ref<Transform> StartBtn;
  Ref<Transform> Hand;
  Ref<Transform> HandContent;
  Ref<Transform> GoodsParent;
  Ref<Transform> Inventory;
  std::vector<Ref<SceneObject>> GoodsArray;
  std::string EnterInvSound;
  MyMessage finMsg;
  CallbackList<> finEvent;

  void FinishCheck();
  void OnFirstFrame() override;
  static void Register();

 private:
  ListenerId listener_ = 0;
  Ref<ItemEntersInventory> bound_;
};

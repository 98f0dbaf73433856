#pragma once
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "src/core/MyMessage.h"
#include "src/interaction/InteractionEvents.h"

// A container with a unit count and a capacity, shown by pictures that fill in proportion.
class ItemInventory : public Component {
 public:
  int itemCount = 0;
  int itemCountMax = 10;
  std::vector<Ref<Transform>> displayArray;
  CallbackList<> fullEvent;

  void AddItem();
  void RemoveItem();
  bool HaveSpace();
  bool HaveItem() const { return itemCount > 0; }
  void UpdateDisplay(float time);
  void UpdateDisplayTest() { UpdateDisplay(0); }
  // The filled share, 0 to 1 and more; a container without capacity counts as full.
  float Fill();

  void OnFirstFrame() override;
  static void Register();

 private:
  bool warnedCapacity_ = false;
};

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

class ItemDrag2Nothing : public Component {
 public:
  Ref<Transform> StartBtn;
  Ref<Transform> Hand;
  Ref<Transform> HandContent;
  Ref<Transform> GoodsParent;
  std::vector<Ref<SceneObject>> GoodsArray;
  std::string EnterInvSound;
  MyMessage finMsg;

  void FinishCheck();
  static void Register();
};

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

// Completes when every destination container is full.
class ItemDrag2InventoryType2 : public Component {
 public:
  std::vector<Ref<Transform>> StartInvs;
  std::vector<Ref<Transform>> EndInvs;
  Ref<Transform> Hand;
  MyMessage finishMessage;
  CallbackList<> finEvent;

  void Play();
  void Finish();
  // Scene set-up aid: containers on both ends and a unit-carrying hand that starts on a press.
  void EditorInit();
  void OnFirstFrame() override;
  static void Register();
};

// The sequencer on an object, or none.
class UIInteractiveManager;
UIInteractiveManager* ManagerOn(Transform* t);

#pragma once
#include <vector>

#include "src/core/MyMessage.h"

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

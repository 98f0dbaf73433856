/*
 * Declares a completion check that looks at what is left under GoodsParent and needs no receiving
 * container.
 */
#pragma once
#include <string>
#include <vector>

#include "src/core/MyMessage.h"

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

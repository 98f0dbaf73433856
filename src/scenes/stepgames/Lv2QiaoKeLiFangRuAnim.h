#pragma once
#include <vector>

#include "src/core/EngineUse.h"

// Chocolates dropped one after another into their places.
class Lv2QiaoKeLiFangRuAnim : public Component {
 public:
  std::vector<Ref<Transform>> items;
  std::vector<Ref<Transform>> posArray;
  CallbackList<> finEvent;

  void Play();
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

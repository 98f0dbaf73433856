#pragma once
#include <vector>

#include "src/core/Singleton.h"
#include "src/core/presentation/effects/WordFlowEffect.h"

// Floats a random praise or fail word at a place.
class WordFlowEffectManager : public Singleton<WordFlowEffectManager> {
 public:
  std::vector<Ref<WordFlowEffect>> successItems;  // templates
  std::vector<Ref<WordFlowEffect>> failItems;
  CallbackList<> finEvent;

  // At tran's position, destroyed after 4 s.
  void ShowSuccess(Transform* tran);
  void ShowFail(Transform* tran);
  void Test();
  void Play() {}
  void Finish();

  static void Register();

 private:
  void ShowOne(const std::vector<Ref<WordFlowEffect>>& items, Transform* tran);
};

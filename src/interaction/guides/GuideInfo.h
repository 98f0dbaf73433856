#pragma once
#include "src/core/EngineUse.h"

enum class GuideType { Null = 0, Shake = 1, Click = 2, Arrow = 3, Drag = 4 };

// A hint description that waiting steps replay when the child has been idle.
struct GuideInfo {
  GuideType guideType = GuideType::Null;
  Ref<Transform> shakeTran;
  Ref<Transform> clickTran;
  Ref<Transform> arrowTran;
  Ref<Transform> dragItemTran;
  Ref<Transform> dragTargetTran;

  bool isNull() const { return guideType == GuideType::Null; }
  // The hint of guideType; without a live guide one line is logged (once per record) and nothing shown.
  void Play();

  static void Register();

 private:
  bool warnedNoGuide_ = false;
};

#pragma once
#include "src/core/EngineUse.h"

// The level's "Like" button: the comment report, then the rating page (overseas Honor) or the
// plug-in's own prompt.
class LikeBtn2 : public Component {
 public:
  CallbackList<> finEvent;
  static void Click();
  void Play() {}
  void Finish() { finEvent.Invoke(); }
  void OnFirstFrame() override;
  static void Register();
};

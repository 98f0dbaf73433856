#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class DragItem;

// The wiring game of the generic levels: wire ends onto their posts.
class Lv2DianXianGame : public Component {
 public:
  std::vector<Ref<DragItem>> dragItems;
  CallbackList<> finEvent;
  Ref<Transform> guidePos1, guidePos2;
  int count = 0;

  void OnCreated() override;
  void Play();
  void GuideStart();
  void GuideEnd();
  void DragStartAction() { SoundStart(); }
  void SoundStart();
  void DragEndAction() { SoundEnd(); }
  void SoundEnd();
  void DragItemEnd();
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  bool ended_ = false;
};

#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class DragItem;
class DrawLineManager;

// Coloured plugs dragged to the sockets of their names; three connections end the step.
class DianXianGame : public Component {
 public:
  std::vector<Ref<DragItem>> dragItems;
  std::vector<Ref<Transform>> jieXianZhuArray;
  std::vector<Color> colors;
  std::vector<Ref<Transform>> finDianXianArray;
  Ref<DrawLineManager> drawLineManager;
  Ref<Transform> guidePos1, guidePos2;
  int score = 0;
  CallbackList<> finEvent;

  // Once every plug of the scene has its trigger.
  void OnFirstFrame() override;
  void Init();
  void Play();
  void ShowLine(SceneObject* plug, int index);
  void DragStartAction() { SoundStart(); }
  void SoundStart();
  void DragEndAction() { SoundEnd(); }
  void SoundEnd();
  void DragItemEnd();
  void GuideStart();
  void GuideEnd();
  void Finish();

  static void Register();

 private:
  std::vector<Ref<Transform>> anchors_;
  bool ended_ = false;
  bool initDone_ = false;
};

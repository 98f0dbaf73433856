#pragma once
#include <vector>

#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class DragItem;
class DragLine;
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

// A socket: the plug of its name connects, any other flies home.
class JieXianZhuAnim : public DragItemAnimLauncher {
 public:
  Ref<DrawLineManager> dragLine;
  Ref<Transform> xian;
  bool isFinish = true;

  void OnCreated() override;
  void SetWire(Transform* wire);
  void AnimPlay(SceneObject* targetGO) override;
  bool Accepts(const SceneObject* item) const override;
  void Play() {}

  static void Register();
};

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

class Lv2JieXianZhuAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> xian;
  Ref<DragLine> dragLine;

  void OnFirstFrame() override;
  void AnimPlay(SceneObject* targetGO) override;
  bool Accepts(const SceneObject* item) const override;
  void ShowGuide() override {}
  void Play() {}
  void HideGuide() {}

  static void Register();
};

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

void RegisterWiringTypes();

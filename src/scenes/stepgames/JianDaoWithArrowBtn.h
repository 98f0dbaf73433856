#pragma once
#include <vector>

#include "src/core/EngineUse.h"

class ArrowOrbitBtn;
class JianDaoCtrl;
class UIMovePath;
namespace engine {
class ParticleSystem;
}

// Scissors that cut along lines: for each, the child traces its arrow and the scissors snip along it.
class JianDaoWithArrowBtn : public Component {
 public:
  Ref<Transform> jianDaoTran;
  Ref<JianDaoCtrl> jianDaoCtrl;
  std::vector<Ref<ArrowOrbitBtn>> btns;
  std::vector<Ref<UIMovePath>> movePaths;
  int index = 0;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play();
  void ShowNext();
  void Finish();

  static void Register();

 private:
  bool LineReady(size_t i) const;
};

// A rolling pin rolled down and up by arrows; each stroke flattens the dough one stage.
class GanMianCtrl : public Component {
 public:
  Ref<Transform> ganMianZhang;
  std::vector<Ref<Transform>> displayArray;
  bool IsGanMianZhangHideWhenFinish = false;
  Ref<Transform> UpPos, BottomPos;
  Ref<engine::ParticleSystem> liZi;
  Ref<SceneObject> upArrowPrefab, downArrowPrefab;
  int index = 0;
  CallbackList<> finEvent;

  void OnCreated() override;
  void Play() { ShowNext(); }
  void ShowNext();
  void Finish();

  static void Register();
};

void RegisterStrokeTypes();

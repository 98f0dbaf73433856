#pragma once
#include <vector>

#include "engine/fx/ParticleSystem.h"
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

// A rubbish heap that a dropped broom sweeps away: the broom sits in its tilting holder, which may
// travel while it sweeps four times; the rubbish fades and the broom is handed back after 2 s.
class SaoBaAnim : public DragItemAnimLauncher {
 public:
  Ref<Transform> boQi;  // the dustpan, optional
  Ref<Transform> boQiPos;
  Ref<Transform> saoBaRotateSlot;
  Ref<Transform> saoBaPos;  // optional: where the holder travels while sweeping
  Ref<ParticleSystem> saoBaLiZi;
  std::vector<Ref<SceneObject>> lajiArray;
  bool IsHideUIView = false;

  void AnimPlay(SceneObject* targetGO) override;
  void RotateOneTime();
  void HideGarbage(const std::vector<Ref<SceneObject>>& items);
  void Play() {}

  static void Register();

 private:
  void Sweep(Ref<SceneObject> broom);
};

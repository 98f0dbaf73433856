#pragma once
#include "engine/ui/CanvasScaler.h"
#include "src/core/EngineUse.h"

// A rectangle that gives up 128 units of width on a notched screen held sideways, always from the
// size and position it had at creation (again after a resize).
class LiuHaiSuoJin : public Component, public engine::ScreenFit {
 public:
  Vec2 sizeOld;
  Vec2 anPosOld;
  bool changeV = true;  // scene data; not read
  bool changeH = true;
  bool changeTop = true;
  bool changeBottom = true;
  CallbackList<> finEvent;

  static constexpr float kCut = 128;

  void OnCreated() override;
  void OnFirstFrame() override { UpdateHeight(); }
  void RefitToScreen() override { UpdateHeight(); }
  void UpdateHeight();
  bool IsBangScreen() const;
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();
};

#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class Canvas;
}

// A light drag: a press starts it and the object follows the finger that pressed on its own canvas
// (sorting order 2) until that finger lifts.
class UIDragAbility : public Component {
 public:
  bool m_isDraging = false;
  Ref<engine::Canvas> canvas;
  bool isEnable = true;

  bool isDraging() const { return m_isDraging; }
  void SetEnable(bool value);

  void OnFirstFrame() override;
  void OnFrame() override;

  static void Register();

 private:
  void Touch();
  void DragStart();
  void DragEnd();
  HeldPointer finger_;
};

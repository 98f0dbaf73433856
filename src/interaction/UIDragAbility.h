#pragma once
#include "src/core/EngineUse.h"

namespace engine {
class Canvas;
}

// A light drag: a press starts it and the object follows the pointer on its own canvas
// (sorting order 2) until the button is released.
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
};

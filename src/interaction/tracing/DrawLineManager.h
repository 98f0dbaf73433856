#pragma once
#include "src/interaction/tracing/DragLine.h"

// The twin of DragLine that shows and hides its image by activation.
class DrawLineManager : public DragLine {
 public:
  void Show() override;
  void Hide() override;

  void OnFirstFrame() override;
  static void Register();
};

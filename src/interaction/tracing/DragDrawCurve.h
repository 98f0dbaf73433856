#pragma once
#include "src/interaction/tracing/DragDrawLine.h"

// The twin of DragDrawLine whose reached points the scene reports itself.
class DragDrawCurve : public DragDrawLine {
 public:
  static void Register();

 protected:
  bool RaisePen() const override { return false; }
};

#pragma once
#include <functional>

#include "engine/input/PointerEvents.h"
#include "src/core/EngineUse.h"
#include "src/interaction/PointerWorld.h"

namespace engine {
class ScrollRect;
}

// Tells, once per press on a list cell, whether the finger that pressed first moved across or along;
// after a decision the list stops scrolling on the other axis until that finger lifts. What the
// listeners start belongs to that finger.
class DragDirectionCheckBtn : public Component, public PressHandler {
 public:
  CallbackList<> HorizontalEvent;
  CallbackList<> VerticalEvent;
  int HorizontalEventCount = 0;
  int VerticalEventCount = 0;
  bool mouseMoveCheck = false;
  Vec3 mouseStartPos;
  Ref<ScrollRect> scrollRect;
  bool checkVertical = false;
  bool checkHorizontal = false;
  bool firstHorizontal = true;
  bool StartDrag = false;
  bool isPointerDown = false;

  ListenerId AddHorizontalListener(std::function<void()> callback, const Object* owner = nullptr);
  ListenerId AddVerticalListener(std::function<void()> callback, const Object* owner = nullptr);
  void RemoveHorizontalListener(ListenerId id);
  void RemoveVerticalListener(ListenerId id);

  // The decision for a movement d (screen pixels) once it is out of the dead zone: 1 across,
  // 2 along, 0 neither; -1 while undecided (under 25 px on both axes, or beyond 100 px).
  static int Judge(Vec2 d, bool firstHorizontal);

  void OnCreated() override;
  void OnPress(PointerEventData& data) override;
  void OnFrame() override;

  static void Register();

 private:
  HeldPointer finger_;
};

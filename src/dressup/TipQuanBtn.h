#pragma once
#include "engine/input/PointerEvents.h"
#include "engine/tween/Tween.h"
#include "src/core/EngineUse.h"

namespace engine {
class Button;
}

// The adjustment frame around a placed decoration: dragged, it moves the decoration; "add" and
// "reduce" scale it in steps of 0.1 between 0.8 and 1.5; two held buttons turn it; "ok" closes it.
// Let go, frame and decoration rest wholly on the screen, as every toy a child moves does, or go back
// to where the drag began when a button would take a press on the frame there.
class TipQuanBtn : public Component, public DragBeginHandler, public DragHandler, public DragEndHandler {
 public:
  Ref<engine::Button> addBtn;
  Ref<engine::Button> reduceBtn;
  Ref<engine::Button> okBtn;
  bool isRight = false;
  bool isLeft = false;
  Ref<Transform> parent;
  CallbackList<> finEvent;

  static constexpr float kMaxScale = 1.5f;
  static constexpr float kMinScale = 0.8f;
  static constexpr float kStep = 0.1f;

  void OnCreated() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDragBegin(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void OnDragEnd(PointerEventData& data) override;

  void _Add();
  void _Reduce();
  void _RightDown() { isRight = true; }
  void _RightUp() { isRight = false; }
  void _LeftDown() { isLeft = true; }
  void _LeftUp() { isLeft = false; }
  void _Ok();
  void _Open();
  void Play() {}
  void Finish() { finEvent.Invoke(); }

  static void Register();

 private:
  void ScaleTo(float s);
  void LogOnce(const std::string& what);
  // A step pressed while one runs replaces it.
  Tween parentTween_;
  Tween selfTween_;
  Vec3 dragFrom_;
  Vec3 parentFrom_;
  std::vector<std::string> logged_;
};

#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"

class RotatingTouchControl;
class UIFrameAnim;

// A screw turned by a tool dropped on it, by circling on a pad or by an arrow gesture. Each drop
// arms one ending, whichever way comes first: an end starts the next step, so it must not run twice.
class LuoSiPiece : public DragItemAnimLauncher {
 public:
  Ref<Transform> luoSiFuShi;  // seen from above; it turns
  Ref<Transform> luoSiCeShi;  // seen from the side
  Ref<RotatingTouchControl> rotatingTouchControl;
  Ref<Transform> target;  // the dropped tool
  bool HideWhenFinish = true;

  void OnFirstFrame() override;
  void HandleValueAction(float value);
  void ArrowOrbitBtnEnd();
  void Play() {}
  bool Armed() const { return armed_; }

 protected:
  struct Views {
    bool startTop;        // top 1 and side 0 at the start, else the other way about
    float turn;           // degrees per pad turn
    bool topAtArrival;    // the top fades in and the side out 0.2 s after the drop
    bool sideAtPadEnd;    // the top fades out and the side in at the pad's end
    bool topAtArrowEnd;   // the views at the arrow ending: top in, else side in
    bool alwaysHide;      // hides its display at the end whatever HideWhenFinish says
  };
  virtual Views Kind() const = 0;
  virtual Transform* Slot() const = 0;
  // The drop itself; true when the tool may be absent.
  virtual bool OptionalTarget() const { return false; }
  virtual void Arrived() {}
  virtual void Turned() {}
  virtual void Ending() {}
  virtual void ArrowStarted() {}
  void Drop(SceneObject* targetGO);
  void HandBack();
  void CrossFade(bool topIn);

  bool armed_ = false;
};

// Screwing in with a wrench (top view to side view).
class BanShouLuoSiAnim : public LuoSiPiece {
 public:
  Ref<Transform> dragItemRotateSlot;  // wiggles with the wrench
  Ref<Transform> dragItemSlot;

  void AnimPlay(SceneObject* targetGO) override { Drop(targetGO); }
  static void Register();

 protected:
  Views Kind() const override { return {true, 180, false, true, false, true}; }
  Transform* Slot() const override { return dragItemSlot.Get(); }
  void Turned() override;
};

// Unscrewing with a wrench (side view to top view).
class BanShouLuoSiAnim2 : public BanShouLuoSiAnim {
 public:
  BanShouLuoSiAnim2() { HideWhenFinish = false; }
  static void Register();

 protected:
  Views Kind() const override { return {false, -180, true, false, true, false}; }
};

// Screwing in with a screwdriver drawn on the screw, with its turning frames.
class Lv2ShuGuiLuoSiAnim : public LuoSiPiece {
 public:
  Ref<Transform> slot;
  Ref<Transform> luoSiDao;
  Ref<UIFrameAnim> luoSiDaoAnim;

  void OnFirstFrame() override;
  void AnimPlay(SceneObject* targetGO) override { Drop(targetGO); }
  static void Register();

 protected:
  Views Kind() const override { return {true, 180, false, true, false, true}; }
  Transform* Slot() const override { return slot.Get(); }
  void ArrowStarted() override;
  void Arrived() override;
  void Turned() override;
  void Ending() override;
};

// Screwing out; the dropped tool is optional (PlayTest runs the drop without one).
class Lv2ShuGuiLuoSiAnim2 : public Lv2ShuGuiLuoSiAnim {
 public:
  void PlayTest() { Drop(nullptr); }
  static void Register();

 protected:
  Views Kind() const override { return {false, -180, true, false, true, false}; }
  bool OptionalTarget() const override { return true; }
  void Ending() override;
};

void RegisterScrewTypes();

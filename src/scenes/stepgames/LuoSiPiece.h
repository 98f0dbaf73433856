#pragma once
#include "src/core/EngineUse.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"
#include "src/interaction/turning/RotatingTouchControl.h"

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
  // The fields and methods every screw registers, on a type C whose registered base is B.
  template <class C, class B>
  static TypeBuilder<C> PieceFields(const char* name) {
    return TypeRegistry::Get()
        .ComponentType<C, B>(name)
        .Field("luoSiFuShi", &C::luoSiFuShi)
        .Field("luoSiCeShi", &C::luoSiCeShi)
        .Field("rotatingTouchControl", &C::rotatingTouchControl)
        .Field("target", &C::target)
        .Method("Play", &C::Play)
        .Method("ArrowOrbitBtnEnd", &C::ArrowOrbitBtnEnd);
  }

  bool armed_ = false;
};

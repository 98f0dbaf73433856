#pragma once
#include <string>
#include <vector>

#include "src/core/EngineUse.h"
#include "src/core/MyMessage.h"
#include "src/interaction/PointerWorld.h"

// A row or ring of arrow segments traced with one finger: its press counts one, each segment it enters
// lights up to it and opens the next; lifting it early starts over; the last one finishes (effect,
// message, event). A finger that has not yet entered a segment gives the trace up to a newer one (a
// palm resting on the screen traces nothing); another finger never moves a trace under way.
class ArrowOrbitBtn : public Component {
 public:
  Ref<Transform> btnParent;
  std::vector<Ref<Transform>> btns;
  MyMessage finishMessage;
  CallbackList<> finishEvent;
  std::string soundName = "箭头音效";
  bool destoryWhenFinish = true;
  bool autoHide = true;
  int currentIndex = -1;
  bool isFlicker = true;

  // A copy of the template ("ArrowOrbitBtn" a row, "ArrowOrbitRoundBtn" a ring) under parent at the
  // world position; none, with a log line, without the template.
  static ArrowOrbitBtn* Create(Vec3 position, Transform* parent);
  static ArrowOrbitBtn* CreateRound(Vec3 position, Transform* parent);

  int count() const { return static_cast<int>(btns.size()); }
  void Play();

  void OnCreated() override;
  void OnFrame() override;

  static void Register();

 private:
  static ArrowOrbitBtn* CreateFrom(const char* path, Vec3 position, Transform* parent);
  void Init();
  void ResetTrace();
  void Advance();
  void Entered();
  void Finish();
  void SetAdapter(int index, bool on);
  // Whether the press takes the trace over: it is not the tracing finger's, and that one is up or has
  // entered no segment yet.
  bool Takes(PointerPress press) const;
  void Begin(PointerPress press);
  HeldPointer tracer_;
  bool traced_ = false;
};

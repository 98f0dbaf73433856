#pragma once
// Scene pieces the play tests wire in their fixtures: a journal of what reached whom, drop
// animations that record and hand back, and small steps.
#include <string>
#include <vector>

#include "src/interaction/drags/DragItem.h"
#include "src/interaction/drags/DragItemAnimLauncher.h"
#include "src/interaction/drags/ItemActionTrigger.h"
#include "src/interaction/steps/UIInteractiveItem.h"

inline std::vector<std::string>& Journal() {
  static std::vector<std::string> j;
  return j;
}

inline std::string NameOf(const SceneObject* o) { return o ? o->Name() : "none"; }

// Message receiver: writes down the messages that reach its object.
class Recorder : public Component {
 public:
  void ActionStart(SceneObject* item) { Journal().push_back(Name() + " ActionStart " + NameOf(item)); }
  void Reached(SceneObject* target) { Journal().push_back("Reached " + NameOf(target)); }
  void Done() { Journal().push_back(Name() + " Done"); }
};

// The base drop animation, with a line in the journal (and the targets still listed) first.
class RecordingLauncher : public DragItemAnimLauncher {
 public:
  void AnimPlay(SceneObject* item) override {
    auto* drag = item ? item->GetComponent<DragItem>() : nullptr;
    size_t left = drag && drag->targetTrans() ? drag->targetTrans()->size() : 0;
    Journal().push_back(Name() + " AnimPlay " + NameOf(item) + " targets=" + std::to_string(left));
    DragItemAnimLauncher::AnimPlay(item);
  }
};

// Hands the item back inside AnimPlay, first dropping the target named in `drop` (if any).
class QuickLauncher : public DragItemAnimLauncher {
 public:
  std::string drop;
  void AnimPlay(SceneObject* item) override {
    Journal().push_back(Name() + " AnimPlay");
    auto* drag = item->GetComponent<DragItem>();
    if (!drop.empty())
      if (SceneObject* o = FindObject(drop)) drag->RemoveTarget(o->GetTransform());
    drag->ContinueCtrl();
  }
  void ShowGuide() override { Journal().push_back(Name() + " ShowGuide"); }
};

// Finds the drop wrong: sends the item home from inside AnimPlay.
class WrongDropLauncher : public DragItemAnimLauncher {
 public:
  void AnimPlay(SceneObject* item) override {
    Journal().push_back(Name() + " AnimPlay");
    item->GetComponent<DragItem>()->BackHome();
  }
};

// Arms its receiver (the message "Play") when played; a finish wired back calls NextStep.
class ArmStep : public UIInteractiveTriggerItem {
 public:
  void Play() override {
    UIInteractiveTriggerItem::Play();
    Journal().push_back(Name() + " Play");
    SendEvent();
  }
  void SetEnable(bool value) override {
    if (!value && Enabled()) Journal().push_back(Name() + " Off");
    UIInteractiveTriggerItem::SetEnable(value);
  }
};

// Moves on `delay` seconds after it is played (at once with 0).
class WaitStep : public UIInteractiveItem {
 public:
  float delay = 0;
  void Play() override {
    UIInteractiveItem::Play();
    Journal().push_back(Name() + " Play");
    if (delay <= 0)
      NextStep();
    else
      CallLater("NextStep", delay);
  }
};

inline void RegisterRoadTypes() {
  TypeRegistry& r = TypeRegistry::Get();
  if (!r.FirstTime("tests.interaction.road")) return;
  r.ComponentType<Recorder>("Recorder")
      .Method("ActionStart", &Recorder::ActionStart)
      .Method("Reached", &Recorder::Reached)
      .Method("Done", &Recorder::Done);
  r.ComponentType<RecordingLauncher, DragItemAnimLauncher>("RecordingLauncher");
  r.ComponentType<QuickLauncher, DragItemAnimLauncher>("QuickLauncher").Field("drop", &QuickLauncher::drop);
  r.ComponentType<WrongDropLauncher, DragItemAnimLauncher>("WrongDropLauncher");
  r.ComponentType<ArmStep, UIInteractiveTriggerItem>("ArmStep");
  r.ComponentType<WaitStep, UIInteractiveItem>("WaitStep").Field("delay", &WaitStep::delay);
}

/*
 * The common course of a screw step is held here, leaving the tool's own look to subclasses. A
 * drop seats the tool and sets armed_, then either the pad or the arrow gesture completes the step
 * and clears it. Subclasses choose directions and views through Kind(), give the seat through
 * Slot() and add their effects in the hooks. The hooks run at fixed points in the sequence, so
 * their order against the fades matters.
 */
#include "src/scenes/stepgames/LuoSiPiece.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/turning/RotatingTouchControl.h"

void LuoSiPiece::OnFirstFrame() {
  const Views v = Kind();
  MyUGUI::FadeImmediate(luoSiFuShi.Get(), v.startTop ? 1.0f : 0.0f);
  MyUGUI::FadeImmediate(luoSiCeShi.Get(), v.startTop ? 0.0f : 1.0f);
  if (RotatingTouchControl* pad = rotatingTouchControl.Get()) {
    MyUGUI::FadeWithRay(pad, 0.0f, 0);
    pad->ValueChangeEvent.AddListener([this](float value) { HandleValueAction(value); }, this);
  }
}

void LuoSiPiece::CrossFade(bool topIn) {
  MyUGUI::Fade(luoSiFuShi.Get(), topIn ? 1.0f : 0.0f, 0.5f);
  MyUGUI::Fade(luoSiCeShi.Get(), topIn ? 0.0f : 1.0f, 0.5f);
}

// Returns without arming when there is no live tool and OptionalTarget() is false. Otherwise
// target is replaced on each drop, and is empty for a drop without a tool.
void LuoSiPiece::Drop(SceneObject* targetGO) {
  if (!IsAlive(targetGO) && !OptionalTarget()) return;
  armed_ = true;
  target.Reset(IsAlive(targetGO) ? targetGO->GetTransform() : nullptr);
  if (Transform* tool = target.Get()) {
    auto* canvas = tool->GetObject()->GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    if (Transform* s = Slot()) {
      tool->SetParent(s, true);
      Tweens::LocalMove(tool, Vec3(), 0.2f);
    }
  }
  // Runs when the 0.2 s move to the slot is over, so Arrived may count on a seated tool.
  MySuperInvoke::Run(this, 0.2f, [this] {
    if (RotatingTouchControl* pad = rotatingTouchControl.Get()) {
      MyUGUI::FadeWithRay(pad, 1.0f, 0.5f);
      pad->GetObject()->GetOrAddComponent<PointerReceiver>();
    }
    if (Kind().topAtArrival) CrossFade(true);
    Arrived();
  });
}

void LuoSiPiece::HandleValueAction(float value) {
  if (value >= 1) {
    if (!armed_) return;
    armed_ = false;
    // The tool is made visible before Ending, so a subclass that hid it in Arrived need not
    // restore it.
    MyUGUI::FadeImmediate(target.Get(), 1.0f);
    Ending();
    if (Kind().sideAtPadEnd) CrossFade(false);
    ParticleManager::SmallSuccess(GetTransform());
    MyPlaySound::SmallSuccess();
    MySuperInvoke::Run(this, 0.1f, [this] {
      HandBack();
    });
    return;
  }
  // Only a tool in place turns the screw; after its end the pad may still report.
  if (!armed_ || !LimitExec::Instance()->IsUsable("HandleValueAction", 0.5f, this)) return;
  // Added to the present angle: with a turn of 180, three accepted reports rotate the screw by 540
  // degrees in all.
  MyUGUI::RotateAdd(luoSiFuShi.Get(), Vec3(0, 0, Kind().turn), 0.5f);
  MyPlaySound::Play("转螺丝");
  Turned();
}

// Ignored unless a drop has armed the screw. Ending and the view change wait for the 2 s rotation,
// and HandBack follows 0.1 s later, after Ending has run.
void LuoSiPiece::ArrowOrbitBtnEnd() {
  if (!armed_) return;
  armed_ = false;
  MyUGUI::Rotate(luoSiFuShi.Get(), Vec3(0, 0, 720), 2);
  MyPlaySound::Play("转螺丝");
  for (int k = 1; k < 4; ++k)
    MySuperInvoke::Run(this, 0.5f * static_cast<float>(k), [] {
      MyPlaySound::Play("转螺丝");
    });
  ArrowStarted();
  MySuperInvoke::Run(this, 2, [this] {
    MyUGUI::FadeImmediate(target.Get(), 1.0f);
    Ending();
    CrossFade(Kind().topAtArrowEnd);
  });
  MySuperInvoke::Run(this, 2.1f, [this] {
    HandBack();
  });
}

void LuoSiPiece::HandBack() {
  if (Transform* tool = target.Get())
    if (auto* drag = tool->GetObject()->GetComponent<DragItem>()) drag->ContinueCtrl();
  MyPlaySound::Play("daojuchuxian");
  // alwaysHide overrules the field; when it is false, HideWhenFinish alone decides whether the
  // screw's display goes.
  if (Kind().alwaysHide || HideWhenFinish)
    if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
}

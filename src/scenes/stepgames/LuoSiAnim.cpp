/*
 * A screw is turned here by a dropped tool, and the variants differ only in data and hooks. Drop
 * arms the screw and brings up the pad; pad values then turn it step by step until one reaches 1,
 * or an arrow gesture plays the whole turn. Whichever ending comes first clears armed_, which
 * shuts out the other, and both lead to HandBack. Kind() supplies the direction and the view
 * changes, while Arrived, Turned, Ending and ArrowStarted let a variant animate its own tool.
 */
#include "src/scenes/stepgames/LuoSiAnim.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerReceiver.h"
#include "src/core/LimitExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/anim/UIFrameAnim.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/turning/RotatingTouchControl.h"

void LuoSiPiece::OnFirstFrame() {
  const Views v = Kind();
  MyUGUI::FadeImmediate(luoSiFuShi.Get(), v.startTop ? 1.0f : 0.0f);
  MyUGUI::FadeImmediate(luoSiCeShi.Get(), v.startTop ? 0.0f : 1.0f);
  if (RotatingTouchControl* pad = rotatingTouchControl.Get()) {
    // The pad stays hidden until a drop has brought a tool into place.
    MyUGUI::FadeWithRay(pad, 0.0f, 0);
    pad->ValueChangeEvent.AddListener([this](float value) { HandleValueAction(value); }, this);
  }
}

void LuoSiPiece::CrossFade(bool topIn) {
  MyUGUI::Fade(luoSiFuShi.Get(), topIn ? 1.0f : 0.0f, 0.5f);
  MyUGUI::Fade(luoSiCeShi.Get(), topIn ? 0.0f : 1.0f, 0.5f);
}

// A missing or dead tool is refused unless the variant allows it; in that case the screw is armed
// with an empty target. Every accepted drop arms again, so the screw can be worked more than once.
void LuoSiPiece::Drop(SceneObject* targetGO) {
  if (!IsAlive(targetGO) && !OptionalTarget()) return;
  armed_ = true;
  target.Reset(IsAlive(targetGO) ? targetGO->GetTransform() : nullptr);
  if (Transform* tool = target.Get()) {
    auto* canvas = tool->GetObject()->GetOrAddComponent<Canvas>();
    canvas->overrideSorting = true;
    if (Transform* s = Slot()) {
      // The parent changes first, so that the local move to zero ends exactly on the slot.
      tool->SetParent(s, true);
      Tweens::LocalMove(tool, Vec3(), 0.2f);
    }
  }
  // This wait matches the 0.2 s move above: the pad and the variant's Arrived come when the tool
  // has landed.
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
  // The end value is tested before the rate limit below, so a final report that closely follows a
  // turn is not swallowed.
  if (value >= 1) {
    if (!armed_) return;
    armed_ = false;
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
  // One accepted report turns the screw by Kind().turn over 0.5 s, the same span as the limiter's
  // interval. At 180 two reports make a full circle; the unscrewing variants use -180.
  MyUGUI::RotateAdd(luoSiFuShi.Get(), Vec3(0, 0, Kind().turn), 0.5f);
  MyPlaySound::Play("转螺丝");
  Turned();
}

// Two full turns (720 degrees) take 2 s, with the sound at 0, 0.5, 1 and 1.5 s. The views change
// at 2 s and the tool is handed back at 2.1 s. armed_ falls at the very start, so pad reports
// during the animation do nothing.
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

// Both endings come here 0.1 s after Ending. Control returns only to a tool that still exists and
// has a DragItem; the sound and the hiding do not depend on it.
void LuoSiPiece::HandBack() {
  if (Transform* tool = target.Get())
    if (auto* drag = tool->GetObject()->GetComponent<DragItem>()) drag->ContinueCtrl();
  MyPlaySound::Play("daojuchuxian");
  if (Kind().alwaysHide || HideWhenFinish)
    if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Hide();
}

// The swings last 0.125 + 0.25 + 0.125 = 0.5 s, as long as the screw's own turn, and end at zero
// so that repeated turns do not add up.
void BanShouLuoSiAnim::Turned() {
  Transform* holder = dragItemRotateSlot.Get();
  if (!holder) return;
  Tweens::NewSequence()
      .Append(Tweens::LocalRotate(holder, Vec3(0, 0, 25), 0.125f))
      .Append(Tweens::LocalRotate(holder, Vec3(0, 0, -25), 0.25f))
      .Append(Tweens::LocalRotate(holder, Vec3(), 0.125f));
}

void Lv2ShuGuiLuoSiAnim::OnFirstFrame() {
  LuoSiPiece::OnFirstFrame();
  MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f);
}

void Lv2ShuGuiLuoSiAnim::ArrowStarted() {
  MyUGUI::FadeImmediate(luoSiDao.Get(), 1.0f);
  if (luoSiDaoAnim) luoSiDaoAnim->Play();
}

// The drawn screwdriver takes the place of the dropped tool, which is made transparent. The base
// shows the tool again just before it calls Ending.
void Lv2ShuGuiLuoSiAnim::Arrived() {
  if (RotatingTouchControl* pad = rotatingTouchControl.Get()) MyUGUI::ToTop(pad->GetTransform());
  if (luoSiDaoAnim) MyUGUI::ToTop(luoSiDaoAnim->GetTransform());
  MyUGUI::FadeImmediate(target.Get(), 0.0f);
  MyUGUI::FadeImmediate(luoSiDao.Get(), 1.0f);
}

void Lv2ShuGuiLuoSiAnim::Turned() {
  UIFrameAnim* anim = luoSiDaoAnim.Get();
  if (!anim) return;
  anim->Play();
  MySuperInvoke::Run(anim, 0.5f, [anim] { anim->Stop(); });
}

// Undoes the swap made in Arrived: the frames stop and the drawn screwdriver disappears.
void Lv2ShuGuiLuoSiAnim::Ending() {
  if (luoSiDaoAnim) luoSiDaoAnim->Stop();
  MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f);
}

void Lv2ShuGuiLuoSiAnim2::Ending() { MyUGUI::FadeImmediate(luoSiDao.Get(), 0.0f); }

namespace {

// B is the base named to the registry, not always the direct C++ base. BanShouLuoSiAnim is
// registered on DragItemAnimLauncher, so the members it inherits from LuoSiPiece are listed here
// for each C.
template <class C, class B>
TypeBuilder<C> PieceFields(const char* name) {
  return TypeRegistry::Get()
      .ComponentType<C, B>(name)
      .Field("luoSiFuShi", &C::luoSiFuShi)
      .Field("luoSiCeShi", &C::luoSiCeShi)
      .Field("rotatingTouchControl", &C::rotatingTouchControl)
      .Field("target", &C::target)
      .Method("Play", &C::Play)
      .Method("ArrowOrbitBtnEnd", &C::ArrowOrbitBtnEnd);
}

}  // namespace

void BanShouLuoSiAnim::Register() {
  using C = BanShouLuoSiAnim;
  PieceFields<C, DragItemAnimLauncher>("BanShouLuoSiAnim")
      .Field("dragItemRotateSlot", &C::dragItemRotateSlot)
      .Field("dragItemSlot", &C::dragItemSlot);
}

void BanShouLuoSiAnim2::Register() {
  using C = BanShouLuoSiAnim2;
  // HideWhenFinish is a field only of the variants whose Kind() has alwaysHide false; for the
  // others its value changes nothing.
  PieceFields<C, BanShouLuoSiAnim>("BanShouLuoSiAnim2").Field("HideWhenFinish", &C::HideWhenFinish);
}

void Lv2ShuGuiLuoSiAnim::Register() {
  using C = Lv2ShuGuiLuoSiAnim;
  PieceFields<C, DragItemAnimLauncher>("Lv2ShuGuiLuoSiAnim")
      .Field("slot", &C::slot)
      .Field("luoSiDao", &C::luoSiDao)
      .Field("luoSiDaoAnim", &C::luoSiDaoAnim);
}

void Lv2ShuGuiLuoSiAnim2::Register() {
  using C = Lv2ShuGuiLuoSiAnim2;
  PieceFields<C, Lv2ShuGuiLuoSiAnim>("Lv2ShuGuiLuoSiAnim2")
      .Field("HideWhenFinish", &C::HideWhenFinish)
      .Method("PlayTest", &C::PlayTest);
}

// Each variant marked 2 names the type before it as its registered base, so keep the bases first.
void RegisterScrewTypes() {
  BanShouLuoSiAnim::Register();
  BanShouLuoSiAnim2::Register();
  Lv2ShuGuiLuoSiAnim::Register();
  Lv2ShuGuiLuoSiAnim2::Register();
}

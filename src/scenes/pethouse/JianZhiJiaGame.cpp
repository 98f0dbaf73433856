/*
 * Runs the nail-clipping game and the clipper's movement. Play brings in the clipper; dropping it
 * on a nail starts ZhiJiaJianAnim::AnimPlay, which docks it, works the blades through JianDaoCtrl,
 * sends the nail flying and then reports to the JianZhiJiaGame above it in the hierarchy. AddScore
 * counts these reports and closes the game at the goal. The steps of a clip are separate delays
 * all counted from the drop, so their order rests on the numbers alone.
 */
#include "src/scenes/pethouse/JianZhiJiaGame.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/GameObjectTools.h"
#include "src/core/LoopExec.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/interaction/drags/DragItem.h"
#include "src/interaction/guides/Guide.h"
#include "src/scenes/pethouse/ScoreBar.h"
#include "src/scenes/pethouse/SmallWin.h"

void JianZhiJiaGame::Register() {
  TypeRegistry::Get()
      .ComponentType<JianZhiJiaGame>("JianZhiJiaGame")
      .Field("dragitem", &JianZhiJiaGame::dragitem)
      .Field("liZi", &JianZhiJiaGame::liZi)
      .Field("score", &JianZhiJiaGame::score)
      .Field("scoreMax", &JianZhiJiaGame::scoreMax)
      .Field("finEvent", &JianZhiJiaGame::finEvent)
      .Method("Play", &JianZhiJiaGame::Play)
      .Method("AddScore", &JianZhiJiaGame::AddScore)
      .Method("Finish", &JianZhiJiaGame::Finish);
}

void JianZhiJiaGame::Play() {
  if (auto* display = GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
  DragItem* clipper = dragitem.Get();
  // The clipper appears after 0.8 s and can be used another 0.8 s later, 1.6 s after the game is
  // shown.
  MySuperInvoke::Run(clipper, 0.8f, [clipper] {
    if (auto* display = clipper->GetObject()->GetComponent<ViewItemDisplay>()) display->Show();
    MySuperInvoke::Run(clipper, 0.8f, [clipper] { clipper->Play(); });
  });
}

void JianZhiJiaGame::AddScore() {
  // The result of Add decides: false leaves the game running, true closes the bar, and Finish runs
  // from the callback of that closing.
  if (!ScoreBar::Add(score, scoreMax)) return;
  ScoreBar::Close(this, 0.5f, [this] { Finish(); });
}

void JianZhiJiaGame::Finish() { SmallWin::Finish(this, finEvent, liZi.Get()); }

void ZhiJiaJianAnim::Register() {
  TypeRegistry::Get()
      .ComponentType<ZhiJiaJianAnim, DragItemAnimLauncher>("ZhiJiaJianAnim")
      .Field("slot", &ZhiJiaJianAnim::slot)
      .Field("zhiJia", &ZhiJiaJianAnim::zhiJia)
      .Field("finEvent", &ZhiJiaJianAnim::finEvent)
      .Method("Play", &ZhiJiaJianAnim::Play)
      .Method("Finish", &ZhiJiaJianAnim::Finish);
}

void ZhiJiaJianAnim::AnimPlay(SceneObject* targetGO) {
  if (Guide* guide = Guide::Instance()) guide->End();
  if (!IsAlive(targetGO)) return;
  // Keeps the clipper from being grabbed in the middle of a clip; touch is given back at 1.5 s.
  targetGO->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = false;
  targetGO->GetOrAddComponent<Canvas>()->overrideSorting = true;
  Transform* clipper = targetGO->GetTransform();
  if (slot) {
    clipper->SetParent(slot.Get(), true);
    Tweens::LocalMove(clipper, Vec3(), 0.2f);
  }
  // The blades start once the 0.2 s move into the slot is over. They may sit on the dragged item
  // itself or on a child, so both are tried.
  MySuperInvoke::Run(targetGO, 0.2f, [item = targetGO] {
    JianDaoCtrl* blades = item->GetComponent<JianDaoCtrl>();
    if (!blades) blades = item->GetComponentInChildren<JianDaoCtrl>();
    if (blades) blades->AnimPlay();
  });
  MySuperInvoke::Run(this, 0.7f, [this] {
    if (!zhiJia) return;
    MyUGUI::AnchorMoveToWithFade(zhiJia.Get(), Vec2(-500, 0), 0.7f);
    Spin(1);
    ParticleManager::SmallSuccess(zhiJia.Get());
    MyPlaySound::Play("剪指甲");
    MyPlaySound::Play("10指甲");
  });
  // The clip is counted at 1.2 s, before the clipper is freed at 1.5 s, so a new clip can't begin
  // before this one has scored. It counts even if no nail picture is set.
  MySuperInvoke::Run(this, 1.2f, [this] {
    if (auto* game = GetObject()->GetComponentInParent<JianZhiJiaGame>()) game->AddScore();
  });
  MySuperInvoke::Run(targetGO, 1.5f, [item = targetGO] {
    item->GetOrAddComponent<CanvasGroup>()->blocksRaycasts = true;
    if (auto* drag = item->GetComponent<DragItem>()) drag->ContinueCtrl();
  });
}

// Turns the nail in steps that start one another. The targets are absolute angles: quarter 1 goes
// to 90 degrees, quarter 5 to 450 and quarter 10 to 900, after which the chain ends. That makes
// two and a half turns in 10 x 0.15 = 1.5 s, longer than the 0.7 s flight.
void ZhiJiaJianAnim::Spin(int quarter) {
  if (quarter > 10 || !zhiJia) return;
  // The tween's callback belongs to the nail and not to this component, so the component is tested
  // before the next quarter.
  Ref<ZhiJiaJianAnim> self(this);
  // Beyond360 lets the angle pass a full turn; wrapped to 90, a target of 450 would not carry the
  // spin onward.
  Tweens::LocalRotate(zhiJia.Get(), Vec3(0, 0, 90.0f * static_cast<float>(quarter)), 0.15f, RotateMode::Beyond360)
      .SetEase(Ease::Linear)
      .OnComplete(zhiJia.Get(), [self, quarter] {
        if (self) self->Spin(quarter + 1);
      });
}

void JianDaoCtrl::Register() {
  // The member exportParent is registered as "export", a C++ keyword that can't name a member.
  TypeRegistry::Get()
      .ComponentType<JianDaoCtrl>("JianDaoCtrl")
      .Field("item1", &JianDaoCtrl::item1)
      .Field("item2", &JianDaoCtrl::item2)
      .Field("prefab", &JianDaoCtrl::prefab)
      .Field("export", &JianDaoCtrl::exportParent)
      .Field("time", &JianDaoCtrl::time)
      .Field("angle1", &JianDaoCtrl::angle1)
      .Field("angle2", &JianDaoCtrl::angle2)
      .Method("AnimPlay", &JianDaoCtrl::AnimPlay)
      .Method("Anim1Time", &JianDaoCtrl::Anim1Time)
      .Method("AnimLoopPlay", &JianDaoCtrl::AnimLoopPlay)
      .Method("AnimLoopStop", &JianDaoCtrl::AnimLoopStop)
      .Method("TestAnim1", &JianDaoCtrl::TestAnim1)
      .Method("TestAnim2", &JianDaoCtrl::TestAnim2);
}

// The blades mirror each other: an angle of 20 about z sets item1 to 20 and item2 to -20.
void JianDaoCtrl::SetAngle(Vec3 a) {
  if (item1) item1->SetLocalEulerAngles(a);
  if (item2) item2->SetLocalEulerAngles(-a);
}

// Both blades turn for the same time, but the tween handed back is item2's, so whatever the caller
// chains on waits for that blade.
Tween JianDaoCtrl::Turn(Vec3 a, float seconds) {
  if (item1) Tweens::LocalRotate(item1.Get(), a, seconds);
  return item2 ? Tweens::LocalRotate(item2.Get(), -a, seconds) : Tween();
}

// One cut goes to angle1, across to angle2 and back to zero in a quarter, a half and a quarter of
// time. With time at 0.4 that is 0.1, 0.2 and 0.1 s.
void JianDaoCtrl::Anim1Time() {
  MyPlaySound::Play("剪子");
  if (prefab) GameObjectTools::CreateEntity(prefab.Get(), exportParent.Get());
  Turn(angle1, time * 0.25f).OnComplete(this, [this] {
    Turn(angle2, time * 0.5f).OnComplete(this, [this] { Turn(Vec3(), time * 0.25f); });
  });
}

void JianDaoCtrl::AnimLoopPlay() {
  // The interval equals the length of one cut, so each repeat starts as the blades come back to
  // zero.
  LoopExec::Instance()->Add(LoopAction::Of(this, &JianDaoCtrl::Anim1Time), time, "JianDaoCtrlPlay");
}

// The loop is found by its key, which must stay the same as in AnimLoopPlay or the blades would go
// on cutting.
void JianDaoCtrl::AnimLoopStop() { LoopExec::Instance()->Remove("JianDaoCtrlPlay"); }

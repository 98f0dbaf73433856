/*
 * Takes one sheep through a chain of tweens and delayed calls: Play, MoveIn, MoveIn2, Jump,
 * MoveOut, Finish. moveItem carries the sheep along while jumpItem hops, so the two motions run
 * side by side. Click does not jump by itself; it changes waitStartTime, and OnFrame, which
 * compares that with the clock, starts the Jump. The result goes to the YangGame found among the
 * parents.
 */
#include "src/scenes/pethouse/YangItemCtrl.h"

#include "engine/input/Input.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "src/core/LimitExec.h"
#include "src/core/MethodExtensionForTransform.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/anim/UIMovePath.h"
#include "src/scenes/pethouse/PetHouseTools.h"
#include "src/scenes/pethouse/YangGame.h"

void YangItemCtrl::Register() {
  TypeRegistry::Get()
      .ComponentType<YangItemCtrl>("YangItemCtrl")
      .Field("moveItem", &YangItemCtrl::moveItem)
      .Field("jumpItem", &YangItemCtrl::jumpItem)
      .Field("startPos", &YangItemCtrl::startPos)
      .Field("movePos1", &YangItemCtrl::movePos1)
      .Field("endPos", &YangItemCtrl::endPos)
      .Field("successPath", &YangItemCtrl::successPath)
      .Field("failPath", &YangItemCtrl::failPath)
      .Field("moveTime", &YangItemCtrl::moveTime)
      .Field("yangGame", &YangItemCtrl::yangGame)
      .Field("bengChuang", &YangItemCtrl::bengChuang)
      .Field("isActive", &YangItemCtrl::isActive)
      .Field("isSuccess", &YangItemCtrl::isSuccess)
      .Field("waitStartTime", &YangItemCtrl::waitStartTime)
      .Field("isClicked", &YangItemCtrl::isClicked)
      .Field("finEvent", &YangItemCtrl::finEvent)
      .Method("Play", &YangItemCtrl::Play)
      .Method("MoveIn", &YangItemCtrl::MoveIn)
      .Method("MoveIn2", &YangItemCtrl::MoveIn2)
      .Method("Jump", &YangItemCtrl::Jump)
      .Method("MoveOut", &YangItemCtrl::MoveOut)
      .Method("Click", &YangItemCtrl::Click)
      .Method("Finish", &YangItemCtrl::Finish);
}

void YangItemCtrl::OnCreated() {
  yangGame.Reset(GetObject()->GetComponentInParent<YangGame>(true));
  if (auto* down = MethodExtensionForEngine::GetOrAddComponent<PointerDown>(moveItem.Get()))
    down->trigger.AddListener([this] { Click(); }, this);
  // Pointer taps stay off until the sheep waits, but the space key is not held back, so Click can
  // still come early.
  TakeTouches(false);
}

void YangItemCtrl::TakeTouches(bool on) { MyUGUI::Ray(moveItem.Get(), on); }

void YangItemCtrl::Hop(float duration) {
  if (jumpItem) Tweens::LocalJump(jumpItem.Get(), Vec3(0, 50, 0), 15, 8, duration);
}

void YangItemCtrl::Play() {
  isActive = isSuccess = isClicked = false;
  MoveIn();
}

void YangItemCtrl::MoveIn() {
  Transform* item = moveItem.Get();
  if (!item || !startPos || !movePos1) {
    Log::Warning("YangItemCtrl: moveItem, startPos and movePos1 are needed on " + Name());
    return;
  }
  item->SetPosition(startPos->Position());
  Hop(moveTime);
  // Tweening x alone keeps the height taken from startPos.
  Tweens::MoveX(item, movePos1->Position().x, moveTime).SetEase(Ease::Linear);
  MySuperInvoke::Run(this, moveTime, [this] {
    // An early click has already sent the sheep into Jump; opening the wait now would set
    // waitStartTime anew and start a second walk.
    if (isClicked) return;
    if (yangGame) yangGame->ShowGuide();
    isActive = true;
    TakeTouches(true);
    MoveIn2();
  });
}

void YangItemCtrl::MoveIn2() {
  waitStartTime = Clock::Time();
  Hop(kWaitTime);
  if (moveItem && successPath)
    Tweens::MoveX(moveItem.Get(), successPath->GetFirstPos().x, kWaitTime).SetEase(Ease::Linear);
}

void YangItemCtrl::OnFrame() {
  if (Input::GetKeyDown(KeyCode::Space)) Click();
  // A wait begun at 10 ends on the first frame after 12. kNever keeps the test false, and -kNever
  // makes it true at once. It stays true afterwards, so the limiter has to stop Jump from starting
  // again on later frames.
  if (Clock::Time() > waitStartTime + kWaitTime && LimitExec::Instance()->IsUsable("Jump", -1, this)) Jump();
}

void YangItemCtrl::Jump() {
  // The walk and hop tweens may still be running after a tap, and would pull against the path if
  // left alive.
  if (moveItem) Tweens::Kill(moveItem.Get());
  if (jumpItem) Tweens::Kill(jumpItem.Get());
  TakeTouches(false);
  isActive = false;
  // A won round sends untapped sheep along the success path too, but they add no score, since
  // AddScore below also asks for isSuccess.
  if (isSuccess || (yangGame && yangGame->isGameOver)) {
    if (successPath) successPath->Move();
  } else if (failPath) {
    failPath->Move();
    // Halfway along the fail path counts as the landing on the pet, so the sound, the hit and the
    // word come together there.
    MySuperInvoke::Run(this, failPath->TotalTime() / 2, [this] {
      MyPlaySound::Play("6被踩到");
      if (yangGame) yangGame->BeAttacked();
      PetHouseTools::ShowWord(moveItem.Get(), false);
    });
  }
  // The success path sets the timing for both outcomes; without one, the sheep moves out after a
  // zero delay.
  MySuperInvoke::Run(this, successPath ? successPath->TotalTime() : 0, [this] {
    if (isSuccess && yangGame) yangGame->AddScore();
    MoveOut();
  });
}

void YangItemCtrl::MoveOut() {
  Hop(moveTime);
  if (!moveItem || !endPos) {
    Finish();
    return;
  }
  Tweens::Move(moveItem.Get(), endPos->Position(), moveTime).OnComplete(this, [this] { Finish(); });
}

void YangItemCtrl::Click() {
  // Makes the time test in OnFrame true, so the jump begins there and not in this call.
  waitStartTime = -kNever;
  if (isClicked) return;
  isClicked = true;
  if (isActive) {
    isSuccess = true;
    PetHouseTools::ShowWord(moveItem.Get(), true);
    MyPlaySound::Play("9弹跳");
  } else {
    // A tap before the wait uses up the sheep's one click and leaves isSuccess false, so it falls
    // unless the round is already won.
    PetHouseTools::ShowWord(moveItem.Get(), false);
  }
  if (bengChuang) MyUGUI::Spring(bengChuang.Get(), 0.2f);
}

void YangItemCtrl::Finish() {
  engine::Destroy(GetObject());
  finEvent.Invoke();
}

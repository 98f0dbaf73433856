/*
 * Runs a two-lane timing game. While playing, the game creates an item per interval; the item
 * glides along its lane and, from about halfway, listens to that lane's button. A press reaches
 * the item through the button's click list, and the item reports a hit to the game singleton, or a
 * miss if it arrives unpressed. Hits move a hand, show a praise word and, 2 s later, raise the
 * score and the bar. A full bar stops the game and raises finEvent. Play must come first, since
 * item creation, misses and Finish all depend on isPlaying.
 */
#include "src/scenes/stepgames/Lv4WangGame.h"

#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/effects/MarkDisplayEffect.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/widgets/ProgressBar.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/interaction/guides/Guide.h"

void Lv4WangBtn::Register() {
  TypeRegistry::Get()
      .ComponentType<Lv4WangBtn>("Lv4WangBtn")
      .Field("click", &Lv4WangBtn::click)
      .Method("Touch", &Lv4WangBtn::Touch);
}

void Lv4WangBtn::OnCreated() {
  auto* down = GetObject()->GetOrAddComponent<PointerDown>();
  down->trigger.AddListener([this] { Touch(); }, this);
}

void Lv4WangBtn::Touch() {
  click.Invoke();
  if (!click.persistentCalls.empty()) Log::Info("PlayAnim");
}

std::shared_ptr<Lv4WangBtn::ClickAction> Lv4WangBtn::AddClickAction(std::function<void()> action, const Object* owner) {
  if (auto* hop = GetObject()->GetComponentInChildren<UIJumpAnim>()) hop->Play();
  auto ticket = std::make_shared<ClickAction>();
  std::weak_ptr<const Object> holder = owner ? owner->weak_from_this() : std::weak_ptr<const Object>();
  MySuperInvoke::Run(this, 0.2f, [this, ticket, holder, action = std::move(action)] {
    auto alive = holder.lock();
    // The wait may outlast the caller's interest or the owner itself, so both are checked again
    // before listening.
    if (ticket->removed || !alive || alive->IsDestroyed()) return;
    ticket->id = click.AddListener(action, alive.get());
  });
  return ticket;
}

// Handles both stages of a ticket. While it is pending, id is still 0 and the removed flag alone
// stops the later add; once it is listening, the id takes it off the list. A null or already
// removed ticket is ignored.
void Lv4WangBtn::RemoveClickAction(const std::shared_ptr<ClickAction>& action) {
  if (!action || action->removed) return;
  action->removed = true;
  if (action->id) click.RemoveListener(action->id);
}

void Lv4WangItem::Register() {
  using C = Lv4WangItem;
  TypeRegistry::Get()
      .ComponentType<C>("Lv4WangItem")
      .Field("moveTime", &C::moveTime)
      .Field("StartPos", &C::StartPos)
      .Field("EndPos", &C::EndPos)
      .Field("wangBtn", &C::wangBtn)
      .Field("isLeft", &C::isLeft)
      .Field("isClick", &C::isClick)
      .Method("Move", &C::Move)
      .Method("EnableClick", &C::EnableClick)
      .Method("Click", &C::Click);
}

// Starts the glide and sets the press window by two timers. With moveTime 3, EnableClick runs at
// 1.5 s, the button starts listening 0.2 s later at 1.7 s, and Arrive closes the window at 3 s,
// which leaves 1.3 s to press.
void Lv4WangItem::Move() {
  Transform* t = GetTransform();
  if (StartPos) t->SetPosition(StartPos->Position());
  if (EndPos) move_ = Tweens::Move(t, EndPos->Position(), moveTime).SetEase(Ease::Linear);
  grow_ = Tweens::Scale(t, 1.1f, moveTime);
  MySuperInvoke::Run(this, moveTime / 2, [this] {
    EnableClick();
  });
  MySuperInvoke::Run(this, moveTime, [this] {
    Arrive();
  });
}

void Lv4WangItem::EnableClick() {
  Log::Info("EnableClick");
  Lv4WangBtn* btn = wangBtn.Get();
  if (!btn || isClick) return;
  listening_ = btn->AddClickAction([this] { Click(); }, this);
}

// Also fine when the item has not begun to listen: the ticket is then null and RemoveClickAction
// ignores it.
void Lv4WangItem::StopListening() {
  if (wangBtn) wangBtn->RemoveClickAction(listening_);
  listening_.reset();
}

void Lv4WangItem::Click() {
  if (isClick) return;
  // Set before anything else, because the Arrive timer is still running and must find the item
  // already hit, or the hit would be followed by a miss.
  isClick = true;
  // Stopping both tweens leaves the item fading at the place where it was hit.
  move_.Kill();
  grow_.Kill();
  StopListening();
  MyUGUI::Fade(GetTransform(), 0.0f, 0.2f);
  MyPlaySound::Play("good");
  if (Lv4WangGame* game = Lv4WangGame::Instance()) {
    if (isLeft)
      game->AddScoreLeft();
    else
      game->AddScoreRight();
  }
  Destroy(GetObject(), 3);
}

// The end of the lane without a press: the item fades, gives up its listener so that later presses
// pass it by, and reports the miss.
void Lv4WangItem::Arrive() {
  if (isClick) return;
  MyUGUI::Fade(GetTransform(), 0.0f, 0.5f);
  StopListening();
  if (Lv4WangGame* game = Lv4WangGame::Instance()) game->MissScore();
}

void Lv4WangGame::Register() {
  using C = Lv4WangGame;
  TypeRegistry::Get()
      .ComponentType<C>("Lv4WangGame")
      .Field("moveTime", &C::moveTime)
      .Field("prefabLeft", &C::prefabLeft)
      .Field("prefabRight", &C::prefabRight)
      .Field("line1StartPos", &C::line1StartPos)
      .Field("line1EndPos", &C::line1EndPos)
      .Field("line2StartPos", &C::line2StartPos)
      .Field("line2EndPos", &C::line2EndPos)
      .Field("leftBtn", &C::leftBtn)
      .Field("rightBtn", &C::rightBtn)
      .Field("leftBall", &C::leftBall)
      .Field("rightBall", &C::rightBall)
      .Field("score", &C::score)
      .Field("scoreMax", &C::scoreMax)
      .Field("teachPos", &C::teachPos)
      .Field("itemParent", &C::itemParent)
      .Field("successEffectArray", &C::successEffectArray)
      .Field("falureEffect", &C::falureEffect)
      .Field("markLeftStartPos", &C::markLeftStartPos)
      .Field("markRightStartPos", &C::markRightStartPos)
      .Field("markEndPos", &C::markEndPos)
      .Field("msgStartPos", &C::msgStartPos)
      .Field("msgEndPos", &C::msgEndPos)
      .Field("handRotateSlot", &C::handRotateSlot)
      .Field("leftHand", &C::leftHand)
      .Field("rightHand", &C::rightHand)
      .Field("leftHandPos", &C::leftHandPos)
      .Field("rightHandPos", &C::rightHandPos)
      .Field("lastCreateTime", &C::lastCreateTime)
      .Field("intervalTime", &C::intervalTime)
      .Field("isTeaching", &C::isTeaching)
      .Field("isPlaying", &C::isPlaying)
      .Field("finEvent", &C::finEvent)
      .Method("Show", &C::Show)
      .Method("Play", &C::Play)
      .Method("TeachGuideShow", &C::TeachGuideShow)
      .Method("CreateLeftItem", &C::CreateLeftItem)
      .Method("CreateRightItem", &C::CreateRightItem)
      .Method("AddScoreLeft", &C::AddScoreLeft)
      .Method("AddScoreRight", &C::AddScoreRight)
      .Method("AddScore", &C::AddScore)
      .Method("MissScore", &C::MissScore)
      .Method("Finish", &C::Finish)
      .Method("GameStop", &C::GameStop);
}

void Lv4WangGame::OnFirstFrame() { MyUGUI::FadeWithRay(GetTransform(), 0.0f, 0); }

void Lv4WangGame::Show() { MyUGUI::FadeWithRay(GetTransform(), 1.0f, 0); }

// Resets the score and the bar, but not lastCreateTime: at its default of 0, the first item
// appears on the first frame whose clock is past intervalTime.
void Lv4WangGame::Play() {
  Show();
  isPlaying = true;
  TeachGuideShow();
  score = 0;
  if (ProgressBar* bar = ProgressBar::Instance()) bar->ShowWithZero();
  // Old spins are ended first, so a second Play does not stack another endless rotation on the
  // same ball.
  leftSpin_.Kill();
  rightSpin_.Kill();
  // Incremental loops start each 30-degree step where the last one ended. At 0.5 s a step that is
  // a full turn in 6 s, and the right ball turns the opposite way.
  if (leftBall)
    leftSpin_ = Tweens::LocalRotate(leftBall.Get(), Vec3(0, 0, 30), 0.5f, RotateMode::Add)
                    .SetEase(Ease::Linear)
                    .SetLoops(-1, LoopType::Incremental);
  if (rightBall)
    rightSpin_ = Tweens::LocalRotate(rightBall.Get(), Vec3(0, 0, -30), 0.5f, RotateMode::Add)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
}

// With default times, an item created as play starts can be pressed from 1.7 s and arrives at 3 s,
// so the freeze at 2 s falls inside its window.
void Lv4WangGame::TeachGuideShow() {
  isTeaching = true;
  MySuperInvoke::Run(this, 2, [this] {
    // A hit before now has ended the tutorial: nothing may freeze then.
    if (!isTeaching) return;
    freeze_.Hold();
    if (Guide* guide = Guide::Instance()) guide->CreateAt(teachPos.Get());
  });
}

// Reached on each left hit, but takes effect only while the tutorial is on.
void Lv4WangGame::EndTeaching() {
  if (!isTeaching) return;
  isTeaching = false;
  freeze_.Wake();
  if (Guide* guide = Guide::Instance()) guide->End();
}

// A game left in its tutorial must not leave the world frozen for the next scene.
void Lv4WangGame::OnDestroyed() { freeze_.Release(); }

void Lv4WangGame::OnFrame() {
  if (!isPlaying) return;
  const float now = static_cast<float>(Clock::Time());
  if (now <= lastCreateTime + intervalTime) return;
  // Stored before the item is made, so a missing template is retried after a full interval and not
  // on the next frame.
  lastCreateTime = now;
  // The tutorial keeps to the left lane because a left hit is what ends it. Afterwards Range gives
  // 0 or 1, an even choice of lane.
  if (isTeaching || Random::Range(0, 2) == 0)
    CreateLeftItem();
  else
    CreateRightItem();
}

void Lv4WangGame::CreateItem(SceneObject* prefab, Transform* from, Transform* to, Lv4WangBtn* btn, bool left) {
  if (!prefab) {
    Log::Error("Lv4WangGame " + GetObject()->Name() + ": no item template for the " + (left ? "left" : "right") + " lane");
    return;
  }
  SceneObject* copy = CreateCopy(prefab, itemParent ? itemParent.Get() : GetTransform());
  copy->SetActive(true);
  auto* item = copy->GetOrAddComponent<Lv4WangItem>();
  // The ends, lane and button must be set before Move, which reads the positions at once and the
  // button from its timer.
  item->StartPos.Reset(from);
  item->EndPos.Reset(to);
  item->isLeft = left;
  item->wangBtn.Reset(btn);
  item->Move();
}

void Lv4WangGame::CreateLeftItem() { CreateItem(prefabLeft.Get(), line1StartPos.Get(), line1EndPos.Get(), leftBtn.Get(), true); }

void Lv4WangGame::CreateRightItem() {
  CreateItem(prefabRight.Get(), line2StartPos.Get(), line2EndPos.Get(), rightBtn.Get(), false);
}

// The hand takes 0.2 s to reach pos, waits 0.1 s and takes 0.2 s to return to local zero, so its
// resting place must be its parent's origin. The score counts even when the hand or the star
// positions are unset.
void Lv4WangGame::Reach(Transform* hand, Transform* pos, Transform* starFrom) {
  if (hand && pos) {
    Tweens::Move(hand, pos->Position(), 0.2f).OnComplete(hand, [hand] {
      Tweens::LocalMove(hand, Vec3(), 0.2f).SetDelay(0.1f);
    });
  }
  if (starFrom && markEndPos)
    if (MarkDisplayEffect* marks = MarkDisplayEffect::Instance())
      marks->Create(starFrom->Position(), markEndPos.Get(), 1);
  AddScore();
}

// The lanes and hands are crossed: a left hit moves rightHand, and a right hit moves leftHand.
void Lv4WangGame::AddScoreLeft() {
  EndTeaching();
  Reach(rightHand.Get(), rightHandPos.Get(), markLeftStartPos.Get());
}

void Lv4WangGame::AddScoreRight() { Reach(leftHand.Get(), leftHandPos.Get(), markRightStartPos.Get()); }

void Lv4WangGame::FloatWord(Transform* prefab) {
  if (!prefab) return;
  SceneObject* word = CreateCopy(prefab->GetObject(), GetTransform());
  word->SetActive(true);
  Transform* t = word->GetTransform();
  if (msgStartPos) t->SetPosition(msgStartPos->Position());
  MyUGUI::FadeImmediate(t, 1.0f);
  if (msgEndPos)
    Tweens::Move(t, msgEndPos->Position(), 1).OnComplete(word, [t] { MyUGUI::Fade(t, 0.0f, 0.5f); });
}

void Lv4WangGame::AddScore() {
  // Empty references are filtered out first, so the random index, from 0 to size minus 1, lands on
  // a usable word.
  std::vector<Transform*> words;
  for (auto& r : successEffectArray)
    if (r) words.push_back(r.Get());
  if (words.empty()) {
    if (!loggedNoPraise_) Log::Error("Lv4WangGame " + GetObject()->Name() + ": no praise word in successEffectArray");
    loggedNoPraise_ = true;
  } else {
    FloatWord(words[static_cast<size_t>(Random::Range(0, static_cast<int>(words.size())))]);
  }
  MyPlaySound::Play("呼啦圈成功");
  // The hit is counted 2 s after the press, so several hits can be waiting at once.
  MySuperInvoke::Run(this, 2, [this] {
    ++score;
    // Score 3 of 15 gives 0.2. A scoreMax of zero or less gives 1, which avoids a division by zero
    // and ends the game at the first counted hit.
    const float share = scoreMax > 0 ? static_cast<float>(score) / static_cast<float>(scoreMax) : 1.0f;
    if (ProgressBar* bar = ProgressBar::Instance()) bar->UpdateValue(share, 0.2f);
    if (share >= 1) {
      Log::Info("GameOver");
      // Hits still waiting when the bar fills will schedule Finish again; its isPlaying check lets
      // the first call through and drops the rest.
      MySuperInvoke::Run(this, 0.5f, [this] {
        Finish();
      });
    }
  });
}

void Lv4WangGame::MissScore() {
  // Items still gliding when the game stops arrive without a word or a sound.
  if (!isPlaying) return;
  FloatWord(falureEffect.Get());
  MyPlaySound::Play("呼啦圈失败");
}

// Stops before raising finEvent, so listeners find the game already at rest.
void Lv4WangGame::Finish() {
  if (!isPlaying) return;
  GameStop();
  finEvent.Invoke();
}

// Ends play without raising finEvent. Items already on their lanes keep their own timers and run
// out by themselves.
void Lv4WangGame::GameStop() {
  isPlaying = false;
  if (ProgressBar* bar = ProgressBar::Instance()) bar->Hide(false);
  leftSpin_.Kill();
  rightSpin_.Kill();
}

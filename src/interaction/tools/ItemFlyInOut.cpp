/*
 * Runs a tool through one use as a chain of steps: Play, StandBy, Click, MainItemPlay,
 * MoveOutScreen, Finish. A drag, a press, a timer or the end of a tween starts the next step.
 * Several steps are started by their name in a string, so a renamed method needs those strings and
 * its registration changed too. The flyer moves the slot, while the tool itself is what gets
 * dragged, pressed and told to play.
 */
#include "src/interaction/tools/ItemFlyInOut.h"

#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "src/core/MyPlaySound.h"
#include "src/core/PointerDown.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/interaction/hands/FollowMouse.h"
#include "src/interaction/guides/Guide.h"

// Returns null on a miss in either case; `required` only decides whether the miss is logged, so
// callers test the result.
ItemFlyInOut* FlyerOf(Component* tool, bool required) {
  auto* flyer = tool->GetObject()->GetComponentInParent<ItemFlyInOut>(true);
  if (!flyer && required)
    Log::Error(std::string("ItemFlyInOut: the pour tool ") + std::string(tool->TypeName()) + " on " + tool->Name() +
               " has no ItemFlyInOut on it or above it; its playing time is not set");
  return flyer;
}

Transform* ItemFlyInOut::Slot() const {
  SceneObject* s = mainItemSlot.Get();
  return s ? s->GetTransform() : nullptr;
}

void ItemFlyInOut::OnCreated() {
  auto* group = GetObject()->GetOrAddComponent<CanvasGroup>();
  // Unseen and untouchable until Play; Finish returns to this same state.
  group->SetAlpha(0);
  group->blocksRaycasts = false;
}

void ItemFlyInOut::Play() {
  auto* group = GetObject()->GetOrAddComponent<CanvasGroup>();
  group->SetAlpha(1);
  group->blocksRaycasts = true;
  Transform* slot = Slot();
  // The slot is put at the start before the tween begins, so the flight starts from there; without
  // startPos it starts from where the slot stands.
  if (slot && startPos) {
    slot->SetPosition(startPos->GetTransform()->Position());
    slot->SetRotation(startPos->GetTransform()->Rotation());
  }
  if (slot && inPos) Tweens::Move(slot, inPos->GetTransform()->Position(), 0.5f);
  MyPlaySound::Play("物品入场");
  SceneObject* tool = mainItem.Get();
  if (!tool) {
    Log::Error("ItemFlyInOut: " + Name() + " has no tool to fly in");
    return;
  }
  // The child may grab the tool while it is still flying in.
  auto* follow = tool->GetOrAddComponent<FollowMouse>();
  follow->targetPosGO = standByPos;
  follow->followStartType = FollowStartType::ClickStart;
  // This message is how the drag hands control back: it names StandBy on this component.
  follow->actionMessage = MyMessage(GetObject(), "StandBy", this);
  follow->NotCancel = true;
  follow->positionResetWhenUntouch = true;
  follow->ShakeWhenWait = true;
  // The follower is fully set up before Init and Play, so both see the final settings.
  follow->Init();
  follow->Play();
}

void ItemFlyInOut::StandBy() {
  SceneObject* tool = mainItem.Get();
  // With the follower gone, the pointer no longer competes with the settling tween below for the
  // tool's position.
  if (tool)
    if (auto* follow = tool->GetComponent<FollowMouse>()) Destroy(follow);
  Transform* slot = Slot();
  if (slot && standByPos) {
    Tweens::Move(slot, standByPos->GetTransform()->Position(), 0.5f);
    // The dragged tool settles back into its holder as the holder comes under it.
    if (tool) Tweens::LocalMove(tool->GetTransform(), {0, 0, 0}, 0.5f);
  }
  if (ItemAutoPlay) {
    // The wait equals the slot's 0.5 s move, so the next step starts as the holder arrives.
    CallLater("Click", 0.5f);
  } else if (tool) {
    tool->GetOrAddComponent<PointerDown>()->trigger.AddListener([this] { Click(); }, this);
  }
}

void ItemFlyInOut::Click() {
  // Removing the press component takes its listener along, so another tap does not start the use
  // again.
  if (SceneObject* tool = mainItem.Get()) Destroy(tool->GetOrAddComponent<PointerDown>());
  Transform* slot = Slot();
  // With no place of use or no slot there is no flight to wait for, so the tool plays at once.
  if (!usePos || !slot) {
    MainItemPlay();
    return;
  }
  Tweens::Move(slot, usePos->GetTransform()->Position(), 0.5f);
  Tweens::Rotate(slot, usePos->GetTransform()->EulerAngles(), 0.5f);
  CallLater("MainItemPlay", 0.5f);
}

void ItemFlyInOut::MainItemPlay() {
  if (SceneObject* tool = mainItem.Get()) CallByName(tool, "Play", {}, true);
  // A negative time sets no timer, and the tool stays until MoveOutScreen is called from
  // elsewhere. With 2, it leaves 2 s after being told to play.
  if (PlayingTime >= 0) CallLater("MoveOutScreen", PlayingTime);
}

void ItemFlyInOut::MoveOutScreen() {
  MyPlaySound::SmallSuccess();
  Transform* slot = Slot();
  if (!outPos || !slot) {
    Finish();
    return;
  }
  MyPlaySound::Play("物品离场");
  Tweens::Rotate(slot, outPos->GetTransform()->EulerAngles(), 0.2f);
  // The end hangs on the 0.5 s move, not on the turn, which is over after 0.2 s.
  Tweens::Move(slot, outPos->GetTransform()->Position(), 0.5f).OnComplete(this, [this] { Finish(); });
}

void ItemFlyInOut::Finish() {
  auto* group = GetObject()->GetOrAddComponent<CanvasGroup>();
  // Hiding comes before the message and event, so a listener that calls Play again does not have
  // its visible state undone here.
  group->SetAlpha(0);
  group->blocksRaycasts = false;
  finishMessage.SendMessage();
  finEvent.Invoke();
}

void ItemFlyInOut::GuideShow() {
  SceneObject* tool = mainItem.Get();
  if (!tool) return;
  Guide* guide = Guide::Instance();
  if (!guide) {
    Log::Warning("ItemFlyInOut: no guide in the scene to point at " + tool->Name());
    return;
  }
  guide->CreateArrowAt(tool->GetTransform()->Position());
  auto* down = tool->GetOrAddComponent<PointerDown>();
  // The listener must know its own id to remove itself, but the id exists only once AddListener
  // returns; the shared value is filled in afterwards. The press component is held through a Ref
  // because Click may have destroyed it.
  auto id = std::make_shared<ListenerId>(0);
  Ref<PointerDown> downRef(down);
  *id = down->trigger.AddListener(
      [id, downRef] {
        if (Guide* g = Guide::Instance()) g->End();
        if (PointerDown* d = downRef.Get()) d->trigger.RemoveListener(*id);
      },
      this);
}

void ItemFlyInOut::Register() {
  using C = ItemFlyInOut;
  TypeRegistry::Get()
      .ComponentType<C>("ItemFlyInOut")
      .Field("startPos", &C::startPos)
      .Field("inPos", &C::inPos)
      .Field("standByPos", &C::standByPos)
      .Field("usePos", &C::usePos)
      .Field("outPos", &C::outPos)
      .Field("mainItem", &C::mainItem)
      .Field("mainItemSlot", &C::mainItemSlot)
      .Field("ItemAutoPlay", &C::ItemAutoPlay)
      .Field("PlayingTime", &C::PlayingTime)
      .Field("finishMessage", &C::finishMessage)
      .Field("finEvent", &C::finEvent)
      .Method("Play", &C::Play)
      .Method("StandBy", &C::StandBy)
      .Method("Click", &C::Click)
      .Method("MainItemPlay", &C::MainItemPlay)
      .Method("MoveOutScreen", &C::MoveOutScreen)
      .Method("Finish", &C::Finish)
      .Method("GuideShow", &C::GuideShow);
}

/*
 * Runs a drag in which the tool is hidden through its group while a separate object, go, follows
 * the pointer. OnDragBegin arms targets and hints, and Disarm is its counterpart, called from
 * OnDragEnd or, if the component is disabled in mid-drag, from OnDisabled. The flag dragging_
 * tells OnDisabled whether there is anything to undo.
 */
#include "src/scenes/story/DragImage_lv5.h"

#include "src/core/MyPlaySound.h"
#include "src/scenes/story/LV5.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)

void DragImage_lv5::OnEnabled() {
  image.Reset(GetObject()->GetComponent<Image>());
  SetActive(usedMark.Get(), false);
}

void DragImage_lv5::OnDragBegin(PointerEventData&) {
  LV5* lv = LV5::instance.Get();
  if (!lv) return;
  MyPlaySound::Play("click_btn");
  SetGroup(GetObject(), 0, false);
  SetImageEnabled(yz.Get(), false);
  SetHitTestable(target.Get(), true);
  SetHitTestable(target1.Get(), true);
  SetHitTestable(target2.Get(), true);
  SetAlpha(showtarget_.Get(), 1);
  SetAlpha(showtarget1_.Get(), 1);
  SetActive(showtarget1_game.Get(), true);
  SetActive(showtarget2_game.Get(), false);
  if (isSound) MyPlaySound::Play(lv->chongshui);
  SetActive(go.Get(), true);
  // The level is told which tool is in hand; this is the tool itself, not the copy in go.
  lv->go.Reset(GetObject());
  dragging_ = true;
}

void DragImage_lv5::OnDrag(PointerEventData& data) { Follow(go.Get(), data); }

void DragImage_lv5::OnDragEnd(PointerEventData&) {
  // Cleared before the level check, so a later disable does not take a finished drag for a running
  // one.
  dragging_ = false;
  if (!LV5::instance.Get()) return;
  SetGroup(GetObject(), 1, true);
  // With isActivation set, the targets and hints stay as the drag left them; the tool's own look
  // is restored either way.
  if (!isActivation) Disarm();
  SetImageEnabled(yz.Get(), true);
  isActivation = false;
  SetActive(go.Get(), false);
}

// The reaction that used the tool up still plays its copy and gives the tool back itself; only what
// the drag armed is undone here.
void DragImage_lv5::OnDisabled() {
  // Being disabled outside a drag changes nothing. During one, Disarm runs whatever isActivation
  // says, unlike in OnDragEnd.
  if (!dragging_) return;
  dragging_ = false;
  if (!LV5::instance.Get()) return;
  Disarm();
  isActivation = false;
}

// Reverses the arming in OnDragBegin, so a target or hint added there needs its line here as well.
// The sound is stopped without asking isSound.
void DragImage_lv5::Disarm() {
  SetHitTestable(target.Get(), false);
  SetHitTestable(target1.Get(), false);
  SetHitTestable(target2.Get(), false);
  SetAlpha(showtarget_.Get(), 0);
  SetAlpha(showtarget1_.Get(), 0);
  SetActive(showtarget1_game.Get(), false);
  SetActive(showtarget2_game.Get(), true);
  if (LV5* lv = LV5::instance.Get()) MyPlaySound::Stop(lv->chongshui);
}

void DragImage_lv5::Register() {
  using C = DragImage_lv5;
  TypeRegistry::Get()
      .ComponentType<C>("DragImage_lv5")
      .Field("go", &C::go)
      .Field("target", &C::target)
      .Field("target1", &C::target1)
      .Field("target2", &C::target2)
      .Field("showtarget_", &C::showtarget_)
      .Field("showtarget1_", &C::showtarget1_)
      .Field("showtarget1_game", &C::showtarget1_game)
      .Field("showtarget2_game", &C::showtarget2_game)
      .Field("yz", &C::yz)
      .Field("usedMark", &C::usedMark)
      .Field("isActivation", &C::isActivation)
      .Field("isSound", &C::isSound);
}

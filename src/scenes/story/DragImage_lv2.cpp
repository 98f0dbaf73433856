/*
 * Runs a drag in which the tool's own images are hidden and a separate object, go, follows the
 * pointer. OnDragBegin arms the targets, swaps the hint objects and starts the sounds; OnDragEnd
 * undoes this unless isActivation was set in between. Both need a current LV2, which also supplies
 * the sound names and counts the tools tried.
 */
#include "src/scenes/story/DragImage_lv2.h"

#include "src/core/MyPlaySound.h"
#include "src/scenes/story/LV2.h"
#include "src/scenes/story/StoryDrag.h"

using namespace storydrag;  // NOLINT(google-build-using-namespace)

void DragImage_lv2::OnEnabled() { image.Reset(GetObject()->GetComponent<Image>()); }

void DragImage_lv2::SetOwnImages(bool on) {
  if (Image* own = image.Get()) own->SetEnabled(on);
  SetImageEnabled(yz.Get(), on);
  if (GetTransform()->ChildCount() > 0) SetImageEnabled(GetTransform()->GetChild(0)->GetObject(), on);
}

void DragImage_lv2::OnDragBegin(PointerEventData&) {
  LV2* lv = LV2::instance.Get();
  if (!lv) return;
  // Each tool counts once, on its first drag, because isDrag is not cleared here. The count comes
  // before the sprite check, so a tool without a sprite counts too.
  if (!isDrag) {
    isDrag = true;
    ++lv->newComplete_index;
    lv->NewShowBtn();
  }
  // Leaving here keeps the tool visible and its targets unarmed.
  if (!image || !image->GetSprite()) {
    Log::Error("Current component of 'Image' have none 'Sprite'.");
    return;
  }
  MyPlaySound::Play(lv->clickSoundName);
  SetOwnImages(false);
  SetHitTestable(target.Get(), true);
  SetHitTestable(target1.Get(), true);
  SetActive(showtarget_.Get(), true);
  SetActive(showtarget1_.Get(), true);
  SetActive(showtarget1_no.Get(), false);
  if (isSound) MyPlaySound::Play(lv->chongshui);
  if (isSound_zhenglianqi) MyPlaySound::Play(lv->zhenglianqi);
  SetActive(go.Get(), true);
}

void DragImage_lv2::OnDrag(PointerEventData& data) { Follow(go.Get(), data); }

void DragImage_lv2::OnDragEnd(PointerEventData&) {
  LV2* lv = LV2::instance.Get();
  if (!lv) return;
  SetOwnImages(true);
  // When isActivation is set, the targets stay armed and the sounds play on, for the side that set
  // it to deal with.
  if (!isActivation) {
    SetHitTestable(target.Get(), false);
    SetHitTestable(target1.Get(), false);
    SetActive(showtarget_.Get(), false);
    SetActive(showtarget1_.Get(), false);
    SetActive(showtarget1_no.Get(), true);
    if (isSound) MyPlaySound::Stop(lv->chongshui);
    if (isSound_zhenglianqi) MyPlaySound::Stop(lv->zhenglianqi);
  }
  // Cleared on each release, so that the next drag starts as not taken.
  isActivation = false;
  SetActive(go.Get(), false);
}

void DragImage_lv2::Register() {
  using C = DragImage_lv2;
  TypeRegistry::Get()
      .ComponentType<C>("DragImage_lv2")
      .Field("go", &C::go)
      .Field("target", &C::target)
      .Field("target1", &C::target1)
      .Field("showtarget_", &C::showtarget_)
      .Field("showtarget1_", &C::showtarget1_)
      .Field("showtarget1_no", &C::showtarget1_no)
      .Field("yz", &C::yz)
      .Field("isActivation", &C::isActivation)
      .Field("isSound", &C::isSound)
      .Field("isSound_zhenglianqi", &C::isSound_zhenglianqi)
      .Field("isDrag", &C::isDrag);
}

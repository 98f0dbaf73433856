/*
 * Turns one value, normally 0 to 1, into the zoom of a photo scene. A drag on the touch area and
 * the slider both end in ScaleValueChange, which moves the items between their two end points and
 * scales the people and the background, each within its own range. scaleValue is the state they
 * share: a drag continues from where the slider left it. Separately, CaptureScreenshot writes the
 * current picture to a file.
 */
#include "src/dressup/ScreenShotScale.h"

#include <algorithm>

#include "engine/device/Screenshot.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/Texture.h"
#include "engine/store/AppFolders.h"
#include "engine/ui/Slider.h"
#include "src/core/MyPlaySound.h"
#include "src/interaction/touch/TouchAreaBase.h"

namespace {

constexpr const char* kClick = "咔";

// Holds t within 0 and 1: from 1 to 2, t = 0.25 gives 1.25, and t = 1.5 gives 2.
float Lerp01(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Scales width and height alike and leaves z as it was.
void ScaleFlat(Transform* t, float s) {
  Vec3 old = t->LocalScale();
  t->SetLocalScale(Vec3(s, s, old.z));
}

}  // namespace

void ScreenShotScale::OnCreated() { instance.Reset(this); }

void ScreenShotScale::OnFirstFrame() {
  if (TouchAreaBase* area = touchArea.Get()) area->OnTouch.AddListener([this](Vec3 v) { ScaleChange(v); }, this);
  if (Slider* slider = scaleSlider.Get())
    slider->onValueChanged.AddListener([this](float v) { ScaleValueChange(v); }, this);
}

void ScreenShotScale::ScaleChange(Vec3 value) {
  MyPlaySound::Play(kClick);
  // Only the vertical part of the drag counts. Clamping the stored value means that dragging on
  // past an end builds up no surplus to be dragged back.
  scaleValue = std::clamp(scaleValue + value.y / kDragRange, 0.0f, 1.0f);
  ScaleValueChange(scaleValue);
}

void ScreenShotScale::ScaleValueChange(float value) {
  Transform* moving = item.Get();
  Transform* a = itemPos1.Get();
  Transform* b = itemPos2.Get();
  // Not clamped, unlike the scales: a value of 1.2 would carry the item a fifth of the way beyond
  // itemPos2.
  if (moving && a && b) moving->SetPosition(a->Position() + (b->Position() - a->Position()) * value);
  MyPlaySound::Play(kClick);
  scaleValue = value;
  for (auto& p : peopleTrans) {
    if (UIRect* r = p.Get())
      ScaleFlat(r, Lerp01(peopleScaleMin, peopleScaleMax, value));
    else
      Log::Error("item is null");
  }
  for (auto& p : bgTrans) {
    if (UIRect* r = p.Get())
      ScaleFlat(r, Lerp01(scaleMin, scaleMax, value));
    else
      Log::Error("item is null");
  }
  // Each entry has its own pair of ends: 0 is PosA, 1 is PosB, 0.5 halfway. An entry lacking any
  // of its three references is logged and skipped, and the rest still move.
  for (ScreenShotItemPos& e : ItemArray) {
    Transform* it = e.Item.Get();
    Transform* pa = e.PosA.Get();
    Transform* pb = e.PosB.Get();
    if (!it || !pa || !pb) {
      Log::Error("item is null");
      continue;
    }
    it->SetPosition(pa->Position() + (pb->Position() - pa->Position()) * value);
  }
}

void ScreenShotScale::CaptureScreenshot() { StartRoutine(CaptureRoutine(), "Capture"); }

Routine ScreenShotScale::CaptureRoutine() {
  // Waits until the frame is drawn, so the capture reads a finished picture.
  co_await EndOfFrame();
  auto* taker = GetObject()->GetOrAddComponent<ScreenshotTaker>();
  std::shared_ptr<Texture> shot = taker->Capture(0, 0);
  // A failed capture or folder ends the routine without a message; only a failed write is logged.
  if (!shot) co_return;
  const std::string folder = AppFolders::PersistentData();
  if (!AppFolders::Ensure(folder)) co_return;
  std::string error;
  if (!SavePng(*shot, folder + "/Photo.png", error)) Log::Error("ScreenShotScale: Photo.png not written: " + error);
}

void ScreenShotScale::Register() {
  auto& r = TypeRegistry::Get();
  r.RecordType<ScreenShotItemPos>("ScreenShotItemPos")
      .Field("Item", &ScreenShotItemPos::Item)
      .Field("PosA", &ScreenShotItemPos::PosA)
      .Field("PosB", &ScreenShotItemPos::PosB);
  using C = ScreenShotScale;
  r.ComponentType<C>("ScreenShotScale")
      .Field("item", &C::item)
      .Field("itemPos1", &C::itemPos1)
      .Field("itemPos2", &C::itemPos2)
      .Field("peopleTrans", &C::peopleTrans)
      .Field("ItemArray", &C::ItemArray)
      .Field("bgTrans", &C::bgTrans)
      .Field("scaleMin", &C::scaleMin)
      .Field("scaleMax", &C::scaleMax)
      .Field("peopleScaleMin", &C::peopleScaleMin)
      .Field("peopleScaleMax", &C::peopleScaleMax)
      .Field("changeValue", &C::changeValue)
      .Field("scaleValue", &C::scaleValue)
      .Field("touchArea", &C::touchArea)
      .Field("scaleSlider", &C::scaleSlider)
      .Method("ScaleValueChange", &C::ScaleValueChange)
      .Method("CaptureScreenshot", &C::CaptureScreenshot)
      .Method("ToMap", &C::ToMap)
      .Method("ToNext", &C::ToNext)
      .Method("Restart", &C::Restart)
      .Method("Step1End", &C::Step1End);
}

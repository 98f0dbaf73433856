/*
 * Runs the tea party from decorating through photo mode to the way back. OnFrame polls the crown's
 * fill and celebrates when it reaches kFull, with isplay keeping that to one time.
 * FinishDecorating swaps the panel and the crown for the camera, effects and next-level buttons,
 * and OpenCamera and CloseCamera trade the camera button for the back button. The slider scales
 * the tea scene through ScaleTea, which CloseCamera uses as well to return it to normal size.
 */
#include "src/scenes/story/LV8.h"

#include "engine/time/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/ScreenShotManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"

namespace {

void SetActive(SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

}  // namespace

using story::Hide;
using story::Show;

void LV8::OnCreated() { instance.Reset(this); }

void LV8::Wire(SceneObject* o, std::function<void()> action) { story::WireButton(this, "LV8", o, std::move(action)); }

void LV8::OnFirstFrame() {
  SetActive(wangzi_lian.Get(), true);
  SetActive(gongzhu_lian.Get(), true);
  Wire(FinishBtn.Get(), [this] { FinishDecorating(); });
  Wire(ScreenShotBtn.Get(), [this] { OpenCamera(); });
  Wire(fanhuiBtn.Get(), [this] { CloseCamera(); });
  Wire(liziBtn.Get(), [this] { NextEffect(); });
  Wire(xiayiguan.Get(), [this] { NextLevel(); });
  if (auto* bar = m_Scrollbar ? m_Scrollbar->GetComponent<Scrollbar>() : nullptr)
    bar->onValueChanged.AddListener([this](float v) { Zoom(v); }, this);
  else
    Log::Warning("LV8: no zoom slider");
}

void LV8::OnFrame() {
  // Zoom sets isSound as a lock on its sound; it opens again after more than one second of frame
  // time.
  if (isSound) {
    time += Clock::DeltaTime();
    if (time > 1) {
      time = 0;
      isSound = false;
    }
  }
  if (isplay) return;
  auto* fill = huanguan ? huanguan->GetComponent<Image>() : nullptr;
  // A fill of 0.97 does not count yet, while one that stops just short of 1, such as 0.99, does.
  if (fill && fill->FillAmount() >= kFull) Celebrate();
}

void LV8::Celebrate() {
  // Set first, so the next frame no longer looks at the fill.
  isplay = true;
  const Vec3 at = GetTransform()->Position();
  ParticleManager* particles = ParticleManager::Instance();
  // Three bursts: one at the level's position, and two placed 3 units to either side and 3 units
  // up.
  particles->Show(at, 0);
  particles->Show(at + Vec3{-3, 3, 0}, 0);
  particles->Show(at + Vec3{3, 3, 0}, 0);
  MyPlaySound::Play(tongguan);
}

void LV8::ScaleTea(float scale) {
  SceneObject* tea = xiawucha.Get();
  if (!tea) return;
  // A dragged slider can send new values before the 0.2 second tween ends; the old tween is
  // stopped so that two do not pull at the same scale.
  zoom_.Kill();
  zoom_ = Tweens::Scale(tea->GetTransform(), Vec3{scale, scale, scale}, 0.2f);
}

void LV8::Zoom(float value) {
  // A drag brings many changes in a row. The first plays the sound, and the others stay silent
  // until OnFrame opens the lock.
  if (!isSound) {
    isSound = true;
    MyPlaySound::Play(Globe::lashenjingtouSound());
  }
  // Slider 0 gives scale 1, 0.5 gives 1.2 and 1 gives 1.4.
  ScaleTea(1 + 0.4f * value);
}

void LV8::FinishDecorating() {
  Hide(Class1View.Get());
  // huanguan is the filled image; the object to hide is its grandparent, so both steps up are
  // checked for null.
  Transform* bar = huanguan ? huanguan->GetTransform()->Parent() : nullptr;
  Transform* crown = bar ? bar->Parent() : nullptr;
  if (crown) crown->GetObject()->SetActive(false);
  Show(ScreenShotBtn.Get());
  Show(liziBtn.Get());
  Show(xiayiguan.Get());
}

void LV8::OpenCamera() {
  Hide(ScreenShotBtn.Get());
  Show(fanhuiBtn.Get());
  SetActive(zhaoxiangji.Get(), true);
  Show(zhaoxiangji_jingtou.Get());
}

void LV8::CloseCamera() {
  ScaleTea(1);
  SetActive(zhaoxiangji.Get(), false);
  Hide(zhaoxiangji_jingtou.Get());
  Hide(fanhuiBtn.Get());
  // A missing photo panel is logged and nothing more, so the camera button still comes back below.
  if (ScreenShotManager* photo = ScreenShotManager::Instance.Get())
    photo->Hide();
  else
    Log::Warning("LV8: no photo panel to close");
  Show(ScreenShotBtn.Get());
}

void LV8::NextEffect() {
  SceneObject* effects = lizi.Get();
  if (!effects) return;
  Transform* t = effects->GetTransform();
  const int count = t->ChildCount();
  if (count == 0) return;
  // All effects go off before one goes on, so a press replaces the running effect.
  for (int i = 0; i < count; ++i) t->GetChild(i)->GetObject()->SetActive(false);
  // index is also a registered field and may hold a value past the last child, so it is brought
  // into range before use.
  if (index >= count) index = 0;
  t->GetChild(index)->GetObject()->SetActive(true);
  // Holds the effect for the next press: with three children the presses show 0, 1, 2 and then 0
  // again.
  index = (index + 1) % count;
}

void LV8::NextLevel() {
  MyPlaySound::Play("ok");
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

void LV8::Register() {
  using C = LV8;
  TypeRegistry::Get()
      .ComponentType<C>("LV8")
      .Field("fanhuiBtn", &C::fanhuiBtn)
      .Field("FinishBtn", &C::FinishBtn)
      .Field("ScreenShotBtn", &C::ScreenShotBtn)
      .Field("liziBtn", &C::liziBtn)
      .Field("lizi", &C::lizi)
      .Field("m_Scrollbar", &C::m_Scrollbar)
      .Field("xiawucha", &C::xiawucha)
      .Field("zhaoxiangji", &C::zhaoxiangji)
      .Field("zhaoxiangji_jingtou", &C::zhaoxiangji_jingtou)
      .Field("xiayiguan", &C::xiayiguan)
      .Field("wangzi_lian", &C::wangzi_lian)
      .Field("gongzhu_lian", &C::gongzhu_lian)
      .Field("Class1View", &C::Class1View)
      .Field("huanguan", &C::huanguan)
      .Field("tongguan", &C::tongguan)
      .Field("isplay", &C::isplay)
      .Field("index", &C::index)
      .Field("finEvent", &C::finEvent)
      .Method("ToMap", &C::ToMap)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

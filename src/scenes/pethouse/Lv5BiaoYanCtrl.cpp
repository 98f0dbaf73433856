/*
 * Drives a stage's show and a self-repeating flash. In the first class, two buttons step an index
 * round a list: one picks a row of the spotlight table, the other picks the single effect to leave
 * active. Both lists are switched off on the first frame, so the stage stays dark until a press.
 * In the second class, Play shows one flash and then schedules itself through PlayLater, so the
 * chain lasts as long as Play reaches its last line.
 */
#include "src/scenes/pethouse/Lv5BiaoYanCtrl.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/presentation/anim/MyUGUI.h"
#include "src/core/presentation/display/ViewItemDisplay.h"

namespace {

// Which of the three spotlights each light step shows.
constexpr bool kLights[7][3] = {{true, false, false}, {false, true, false}, {false, false, true}, {true, true, false},
                                {true, false, true},  {false, true, true},  {true, true, true}};

}  // namespace

void Lv5BiaoYanCtrl::Register() {
  using B = Lv5BiaoYanCtrl;
  TypeRegistry::Get()
      .ComponentType<B>("Lv5BiaoYanCtrl")
      .Field("guangGOArray", &B::guangGOArray)
      .Field("liZiArray", &B::liZiArray)
      .Field("guangBtn", &B::guangBtn)
      .Field("liZiBtn", &B::liZiBtn)
      .Field("lightIndex", &B::lightIndex)
      .Field("particleIndex", &B::particleIndex)
      .Field("finEvent", &B::finEvent)
      .Method("Play", &B::Play)
      .Method("Stop", &B::Stop)
      .Method("Cheer", &B::Cheer)
      .Method("ChangeLight", &B::ChangeLight)
      .Method("ChangeParticle", &B::ChangeParticle)
      .Method("Finish", &B::Finish);
}

void Lv5BiaoYanCtrl::OnFirstFrame() {
  if (guangBtn) guangBtn->onClick.AddListener([this] { ChangeLight(); }, this);
  if (liZiBtn) liZiBtn->onClick.AddListener([this] { ChangeParticle(); }, this);
  for (const auto& o : guangGOArray)
    if (o) o->SetActive(false);
  for (const auto& o : liZiArray)
    if (o) o->SetActive(false);
}

void Lv5BiaoYanCtrl::Play() {
  auto* view = GetObject()->GetComponent<ViewItemDisplay>();
  if (view && !view->isShowing()) view->Show();
  Cheer();
}

void Lv5BiaoYanCtrl::Stop() {
  auto* view = GetObject()->GetComponent<ViewItemDisplay>();
  if (view && view->isShowing()) view->Hide();
}

void Lv5BiaoYanCtrl::Cheer() { MyPlaySound::Play("2欢呼音效"); }

void Lv5BiaoYanCtrl::ChangeLight() {
  if (guangGOArray.size() < static_cast<size_t>(kSpotlights)) {
    Log::Error("Lv5BiaoYanCtrl: guangGOArray holds " + std::to_string(guangGOArray.size()) +
               " of its 3 spotlights; the light stays");
    return;
  }
  // The index moves before it is used: from the default 0, the first press shows row 1, the second
  // spotlight alone, and row 0 comes up on the seventh press.
  lightIndex = (lightIndex + 1) % 7;
  for (int i = 0; i < kSpotlights; ++i)
    if (SceneObject* o = guangGOArray[static_cast<size_t>(i)].Get()) o->SetActive(kLights[lightIndex][i]);
}

void Lv5BiaoYanCtrl::ChangeParticle() {
  if (liZiArray.empty()) {
    Log::Error("Lv5BiaoYanCtrl: liZiArray holds no stage effect; the effect stays");
    return;
  }
  // Wraps at the list's end; with a single effect the index stays 0 and a press just restarts that
  // effect.
  particleIndex = (particleIndex + 1) % static_cast<int>(liZiArray.size());
  for (size_t i = 0; i < liZiArray.size(); ++i) {
    SceneObject* o = liZiArray[i].Get();
    if (!o) continue;
    const bool on = static_cast<int>(i) == particleIndex;
    o->SetActive(on);
    if (!on) continue;
    if (auto* ps = o->GetComponent<ParticleSystem>()) ps->Play();
  }
}

void Lv5FlashCtrl::Register() {
  using F = Lv5FlashCtrl;
  TypeRegistry::Get()
      .ComponentType<F>("Lv5FlashCtrl")
      .Field("flashImage", &F::flashImage)
      .Field("slots", &F::slots)
      .Field("finEvent", &F::finEvent)
      .Method("Play", &F::Play)
      .Method("Finish", &F::Finish);
}

void Lv5FlashCtrl::OnFirstFrame() {
  if (flashImage) MyUGUI::FadeImmediate(flashImage.Get(), 0);
  PlayLater(Random::Range(1.0f, 3.0f));
}

void Lv5FlashCtrl::PlayLater(float delay) {
  MySuperInvoke::Run(this, delay, [this] {
    Play();
  });
}

// Both early returns come before the next flash is scheduled, so a missing image or an empty slot
// list ends the chain for good, until Play is called again from elsewhere.
void Lv5FlashCtrl::Play() {
  Transform* flash = flashImage.Get();
  if (!flash) return;
  if (slots.empty()) {
    Log::Error("Lv5FlashCtrl: slots holds no place for the flash; the flashes stop");
    return;
  }
  // Used directly as an index, so this needs the integer Range to leave out its upper bound: four
  // slots give 0 to 3.
  Transform* slot = slots[static_cast<size_t>(Random::Range(0, static_cast<int>(slots.size())))].Get();
  // An empty slot entry does not skip the flash; it fires wherever it was last placed.
  if (slot) {
    flash->SetParent(slot, false);
    flash->SetLocalPosition(Vec3());
  }
  MyUGUI::FadeImmediate(flash, 1);
  flash->SetLocalScale(Vec3());
  Tweens::Scale(flash, 1.0f, 0.5f);
  // Grown by 0.5 s, held until 0.75 s and gone by 1.25 s, well before the next flash, which comes
  // 3 s later at the earliest.
  MySuperInvoke::Run(flash, 0.75f, [flash] { MyUGUI::Fade(flash, 0.0f, 0.5f); });
  PlayLater(Random::Range(3.0f, 7.0f));
}

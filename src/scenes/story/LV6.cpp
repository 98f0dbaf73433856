/*
 * Leads from a greeting into the dress-up and on to the map. Introduction shows the figure and
 * then the speech bubble, whose button runs Next; that plays the black transition and afterwards
 * starts the dress-up system found on _GameObject. The clear button reaches the same system,
 * looked up afresh at each press. The finish button makes level 7 due and schedules ToMap.
 */
#include "src/scenes/story/LV6.h"

#include "engine/ui/Button.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/screens/BlackViewTransition.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/core/presentation/display/ViewItemDisplay.h"
#include "src/dressup/DressUpSystemCreate2.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"

using story::Show;

namespace {

// A missing object and an object without the system both give null, so callers need one check.
DressUpSystemCreate2* SystemOf(SceneObject* o) { return o ? o->GetComponent<DressUpSystemCreate2>() : nullptr; }

}  // namespace

void LV6::Wire(SceneObject* o, std::function<void()> action) { story::WireButton(this, "LV6", o, std::move(action)); }

void LV6::OnFirstFrame() {
  StartRoutine(Introduction(), "Introduction");
  Transform* next = duihuakuang ? duihuakuang->GetTransform()->Find("xiayiguan") : nullptr;
  Wire(next ? next->GetObject() : nullptr, [this] { Next(); });
  Wire(qingchutubiao.Get(), [this] { Clear(); });
  Wire(FinishBtn.Get(), [this] { NextLevel(); });
}

Routine LV6::Introduction() {
  co_await Seconds(1);
  Show(ren.Get());
  co_await Seconds(1);
  Show(duihuakuang.Get());
  co_await Seconds(1);
}

// The speech bubble's button: through black into the dress-up, which starts once the screen is clear.
void LV6::Next() {
  auto* black = blackView_1 ? blackView_1->GetComponent<BlackViewTransition>() : nullptr;
  // The transition is decoration: without it the dress-up starts directly and the level can still
  // be played.
  if (!black) {
    Log::Warning("LV6: no black transition; the dress-up starts at once");
    StartDressUp();
    return;
  }
  // The midpoint slot stays empty and the start goes into the last one, so the system does not
  // begin while black covers the screen.
  black->Play(this, nullptr, [this] { StartDressUp(); });
}

void LV6::StartDressUp() {
  if (DressUpSystemCreate2* system = SystemOf(_GameObject.Get()))
    system->Play();
  else
    Log::Warning("LV6: no dress-up system to start");
}

void LV6::Clear() {
  MyPlaySound::Play(clickSoundName);
  if (DressUpSystemCreate2* system = SystemOf(_GameObject.Get())) system->SetDefModel();
}

void LV6::NextLevel() {
  ParticleManager::Instance()->Show(GetTransform()->Position(), 0);
  MyPlaySound::Play(tongguan);
  // Set at the press, ahead of the delayed change, so the map already finds 7 when it places the
  // marker.
  Globe::LV_Num() = 7;
  story::ChangeLater(this, "ToMap", 1);
}

void LV6::ToMap() {
  // Called whether or not the object has a SceneChangeCtrl; that component is needed just for the
  // step to the map.
  story::ChangeNow();
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToMap();
}

void LV6::Register() {
  using C = LV6;
  TypeRegistry::Get()
      .ComponentType<C>("LV6")
      .Field("tongguan", &C::tongguan)
      .Field("clickSoundName", &C::clickSoundName)
      .Field("ren", &C::ren)
      .Field("duihuakuang", &C::duihuakuang)
      .Field("blackView_1", &C::blackView_1)
      .Field("_GameObject", &C::_GameObject)
      .Field("qingchutubiao", &C::qingchutubiao)
      .Field("FinishBtn", &C::FinishBtn)
      .Field("finEvent", &C::finEvent)
      .Method("ToMap", &C::ToMap)
      .Method("Play", &C::Play)
      .Method("Finish", &C::Finish);
}

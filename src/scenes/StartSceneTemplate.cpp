/*
 * Runs the start scene in two stages. The first frame wires the button, starts the music and the
 * title, and schedules the detail views; a press then plays a sound, schedules ToMap and puts an
 * effect on the button. CallLater takes its target as a string, so renaming DetailDisplay or ToMap
 * means changing that string as well as the name in Register.
 */
#include "src/scenes/StartSceneTemplate.h"

#include "engine/audio/Audio.h"
#include "engine/ui/Button.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/anim/UIScaleAnim.h"
#include "src/scenes/MySceneLoader.h"

void StartSceneTemplate::OnFirstFrame() {
  if (Transform* btn = startBtn.Get()) {
    SceneObject* o = btn->GetObject();
    o->GetOrAddComponent<Button>()->onClick.AddListener([this] { StartBtnClick(); }, this);
    // The pulse is set entirely from code: it swings between 0.9 and 1.2 with both durations at 1,
    // so values on a UIScaleAnim already attached to the button are overwritten.
    auto* pulse = o->GetOrAddComponent<UIScaleAnim>();
    pulse->scaleMin = Vec3(0.9f, 0.9f, 0);
    pulse->scaleMax = Vec3(1.2f, 1.2f, 0);
    pulse->durationMin = 1;
    pulse->durationMax = 1;
    pulse->autoStart = true;
  } else {
    Log::Warning("StartSceneTemplate: no start button on " + Name());
  }
  if (BGMusic) Audio::PlayMusic(BGMusic);
  TitleDisplay();
  CallLater("DetailDisplay", 1.5f);
}

void StartSceneTemplate::DetailDisplay() {
  if (ViewDisplay* v = detailView.Get()) v->Show();
  if (ViewDisplay* v = detailView2.Get()) v->Show();
  if (ViewItemDisplay* v = EffectAfterShow.Get()) v->Show();
}

void StartSceneTemplate::TitleDisplay() {
  // The leading :: is needed because this class has a method of the same name, which hides the
  // component type here.
  if (::TitleDisplay* t = title.Get()) t->Play();
}

void StartSceneTemplate::StartBtnClick() {
  MyPlaySound::Play(StartBtnClickSound);
  // Every press schedules its own change; the loader ignores the later ones while the first runs.
  CallLater("ToMap", 1.5f);
  MySceneLoader::AnnounceChange(this);
  Transform* btn = startBtn.Get();
  // The effect needs both the prefab and the button; if either is absent, the scene change
  // scheduled above still goes ahead.
  if (SceneObject* prefab = EffectPrefab.Get(); prefab && btn) {
    if (SceneObject* fx = CreateCopy(prefab, btn)) fx->GetTransform()->SetPosition(btn->Position());
  }
}

void StartSceneTemplate::ToMap() { MySceneLoader::LoadScene(NextSceneName); }

void StartSceneTemplate::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<StartSceneTemplate>("StartSceneTemplate")
      .Field("title", &StartSceneTemplate::title)
      .Field("detailView", &StartSceneTemplate::detailView)
      .Field("detailView2", &StartSceneTemplate::detailView2)
      .Field("startBtn", &StartSceneTemplate::startBtn)
      .Field("musicBtn", &StartSceneTemplate::musicBtn)
      .Field("moreBtn", &StartSceneTemplate::moreBtn)
      .Field("StartBtnClickSound", &StartSceneTemplate::StartBtnClickSound)
      .Field("BGMusic", &StartSceneTemplate::BGMusic)
      .Field("EffectPrefab", &StartSceneTemplate::EffectPrefab)
      .Field("EffectAfterShow", &StartSceneTemplate::EffectAfterShow)
      .Field("NextSceneName", &StartSceneTemplate::NextSceneName)
      .Method("DetailDisplay", &StartSceneTemplate::DetailDisplay)
      .Method("TitleDisplay", &StartSceneTemplate::TitleDisplay)
      .Method("StartBtnClick", &StartSceneTemplate::StartBtnClick)
      .Method("ToMap", &StartSceneTemplate::ToMap);
}

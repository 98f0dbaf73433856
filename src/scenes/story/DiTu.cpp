/*
 * Scrolls the map's bar to the place for the current level, then makes the level buttons answer
 * and opens the level that is tapped. Globe::LV_Num() decides the scroll, and a tap writes the
 * chosen level back to it. The buttons are collected on creation, wired and switched off on the
 * first frame, and switched on when the scroll tween completes. A tap then leads through Cilck_
 * and a delayed ToScence to the scene change.
 */
#include "src/scenes/story/DiTu.h"

#include <array>
#include <climits>

#include "engine/base/Text.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Scrollbar.h"
#include "src/core/Globe.h"
#include "src/core/MyPlaySound.h"
#include "src/core/presentation/particles/ParticleManager.h"
#include "src/scenes/SceneChangeCtrl.h"
#include "src/scenes/story/StoryLevel.h"

namespace {
// Both tables are indexed by level - 2, and each end is the next level's start. Level 4 runs from
// 0.28 to 0.41.
constexpr std::array<float, 7> kStart{0.01f, 0.15f, 0.28f, 0.41f, 0.56f, 0.71f, 0.85f};
constexpr std::array<float, 7> kEnd{0.15f, 0.28f, 0.41f, 0.56f, 0.71f, 0.85f, 0.97f};

Scrollbar* BarOf(SceneObject* o) { return o ? o->GetComponent<Scrollbar>() : nullptr; }
}  // namespace

float DiTu::StartValue(int level) { return level >= 2 && level <= 8 ? kStart[level - 2] : 0; }
float DiTu::EndValue(int level) { return level >= 2 && level <= 8 ? kEnd[level - 2] : 0; }

void DiTu::OnCreated() {
  buttons.clear();
  if (SceneObject* levels = guanqia.Get())
    for (Button* b : levels->GetComponentsInChildren<Button>(true)) buttons.emplace_back(b);
  // Placed before the first frame, so the map already stands at the start of the stretch during
  // the wait in ScrollToLevel.
  if (Globe::LV_Num() >= 2 && Globe::LV_Num() <= 8)
    if (Scrollbar* bar = BarOf(Scrollbar_Horizontal.Get())) bar->SetValue(StartValue(Globe::LV_Num()));
}

void DiTu::SetButtons(bool on) {
  for (auto& b : buttons)
    if (Button* button = b.Get()) button->interactable = on;
}

void DiTu::OnFirstFrame() {
  for (auto& b : buttons) {
    Button* button = b.Get();
    if (!button) continue;
    // The listener holds a Ref, so a button that is gone arrives in Cilck_ as null and is ignored
    // there.
    Ref<Button> ref(button);
    button->onClick.AddListener([this, ref] { Cilck_(ref.Get()); }, this);
  }
  SetButtons(false);
  Scrollbar* bar = BarOf(Scrollbar_Horizontal.Get());
  if (!bar) {
    Log::Warning("DiTu: no scroll bar; the level buttons answer at once");
    SetButtons(true);
    return;
  }
  // Level 1 or lower has no stretch: the bar moves from wherever it stands to 0 over 6 seconds.
  // Levels above 8 take the other branch, where both values are 0.
  if (Globe::LV_Num() <= 1) {
    Ref<Scrollbar> keep(bar);
    Tweens::Float(this, [keep] { return keep ? keep->Value() : 0.f; },
                  [keep](float v) {
                    if (Scrollbar* s = keep.Get()) s->SetValue(v);
                  },
                  0, 6)
        .OnComplete(this, [this] { SetButtons(true); });
  } else {
    StartRoutine(ScrollToLevel(Globe::LV_Num()), "ScrollToLevel");
  }
}

Routine DiTu::ScrollToLevel(int level) {
  co_await Seconds(0.5f);
  Ref<Scrollbar> keep(BarOf(Scrollbar_Horizontal.Get()));
  if (!keep) co_return;
  keep->SetValue(StartValue(level));
  // The getter and setter reach the bar through the Ref, so the tween does no harm to a bar
  // destroyed on the way.
  Tweens::Float(this, [keep] { return keep ? keep->Value() : 0.f; },
                [keep](float v) {
                  if (Scrollbar* s = keep.Get()) s->SetValue(v);
                },
                EndValue(level), 1)
      .OnComplete(this, [this] { SetButtons(true); });
}

void DiTu::Cilck_(Button* button) {
  // isClick stays set after a successful tap, so a second tap during the delay cannot pick another
  // level. It is cleared here only when the name gives no level.
  if (isClick || !button) return;
  isClick = true;
  MyPlaySound::Play(clickSoundName);
  ParticleManager::Instance()->Show(button->GetTransform()->Position(), 12);
  auto number = ParseInt(button->Name());
  // The range is checked before the cast, so a number too large for int is refused and not cut
  // down to some other level.
  if (!number || *number < INT_MIN || *number > INT_MAX) {
    Log::Warning("DiTu: a level button's name is not a number: " + button->Name());
    isClick = false;
    return;
  }
  const int level = static_cast<int>(*number);
  lv_num = level;
  Globe::LV_Num() = level;
  // The method is passed by name, the one Register gives it, so the two strings must stay the
  // same.
  story::ChangeLater(this, "ToScence", 0.5f);
}

void DiTu::ToScence() {
  story::ChangeNow();
  // A button named 5 set lv_num to 5, which asks for scene LV5.
  if (auto* change = GetObject()->GetComponent<SceneChangeCtrl>()) change->ToScence("LV" + std::to_string(lv_num));
}

void DiTu::Register() {
  TypeRegistry::Get()
      .ComponentType<DiTu>("DiTu")
      .Field("guanqia", &DiTu::guanqia)
      .Field("Scrollbar_Horizontal", &DiTu::Scrollbar_Horizontal)
      .Field("clickSoundName", &DiTu::clickSoundName)
      .Field("isClick", &DiTu::isClick)
      .Field("lv_num", &DiTu::lv_num)
      .Field("finEvent", &DiTu::finEvent)
      .Method("ToScence", &DiTu::ToScence)
      .Method("Play", &DiTu::Play)
      .Method("Finish", &DiTu::Finish);
}

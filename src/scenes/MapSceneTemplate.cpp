/*
 * Runs a level map from entry to the chosen level's scene. At the first frame it sets up progress
 * and music, makes buttons and marks tappable, shows the views, then puts the player's token on
 * the last chosen level and scrolls it into view. A tap reaches LevelBtnClick, which checks the
 * level against the saved progress, locks out further taps, starts the zoom, effect and walk,
 * saves the choice and schedules ToLevel. Levels are counted from zero throughout, and buttons,
 * marks and scene names share that index.
 */
#include "src/scenes/MapSceneTemplate.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/time/Clock.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "src/core/CoordinateConversion.h"
#include "src/core/MyPlaySound.h"
#include "src/core/MySuperInvoke.h"
#include "src/core/PlayerSaveData.h"
#include "src/core/presentation/anim/UIJumpAnim.h"
#include "src/publishing/MyADManager.h"
#include "src/scenes/MySceneLoader.h"
#include "src/scenes/PathMovementItem.h"

// Before any component of the scene starts, so calls those components schedule at their start stay.
void MapSceneTemplate::OnCreated() { MySuperInvoke::KillAll(); }

void MapSceneTemplate::OnFirstFrame() {
  // A game left while it froze time to teach would freeze the wait and the zoom below.
  Clock::SetTimeScale(1);
  MyADManager::StaticShowBanner();
  // With 99 stored as passed, the test in LevelBtnClick lets indices up to 100 through.
  if (autoOpenAllLevel) PlayerSaveData::SetPassedLevel(99);
  if (BGMusic) Audio::PlayMusic(BGMusic);

  // The button and the mark of the same index choose the same level, so a tap on either will do.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (Button* b = buttons[i].Get()) Wire(b->GetObject(), static_cast<int>(i));
  for (size_t i = 0; i < marks.size(); ++i)
    if (Transform* m = marks[i].Get()) Wire(m->GetObject(), static_cast<int>(i));

  for (auto& v : viewDisplays)
    if (ViewDisplay* d = v.Get()) d->Show();
  for (auto& v : viewItemDisplays)
    if (ViewItemDisplay* d = v.Get()) d->Show();
  // The flag is a registered field, so scene data could bring it in set, and every tap would then
  // be refused.
  LevelBtnIsClicked = false;
  LoadData();
}

// The object's name becomes the level index and is parsed again at each tap, so renaming a wired
// object changes or disables the level it opens.
void MapSceneTemplate::Wire(SceneObject* o, int index) {
  o->SetName(std::to_string(index));
  Ref<SceneObject> named(o);
  o->GetOrAddComponent<Button>()->onClick.AddListener(
      [this, named] {
        SceneObject* self = named.Get();
        if (!self) return;
        if (auto level = ParseInt(self->Name())) LevelBtnClick(static_cast<int>(*level));
      },
      this);
}

// With 5 marks a saved 7 gives 4 and a saved -1 gives 0. Without marks the result is still 0, so
// callers must test for an empty list before indexing.
int MapSceneTemplate::ClampedLastLevel() const {
  return std::clamp(PlayerSaveData::GetLastLevel(), 0, std::max(0, static_cast<int>(marks.size()) - 1));
}

void MapSceneTemplate::LoadData() {
  Transform* token = playerMark.Get();
  if (!token || marks.empty()) return;
  Transform* mark = marks[static_cast<size_t>(ClampedLastLevel())].Get();
  if (!mark) return;
  // Once the token hangs under the mark, its local zero is the mark's own position, wherever the
  // scrolled road stands.
  token->SetParent(mark, true);
  token->SetLocalPosition(Vec3());
  token->SetLocalScale(Vec3(1, 1, 1));
  ShowTokenStretch(*mark);
}

void MapSceneTemplate::ShowTokenStretch(const Transform& mark) {
  ScrollRect* scroll = scrollRect.Get();
  if (!scroll || !scroll->horizontal || !scroll->content || !scroll->ViewRect()) return;
  // The corners read below are valid only after the pending layout has been worked out.
  Canvas::ForceUpdateCanvases();
  // Takes the least and greatest x of all four corners, so it doesn't depend on their order or on
  // a mirrored rectangle.
  auto span = [](const UIRect& r) {
    const auto c = r.WorldCorners();
    float lo = c[0].x, hi = c[0].x;
    for (const Vec3& p : c) {
      lo = std::min(lo, p.x);
      hi = std::max(hi, p.x);
    }
    return std::pair<float, float>(lo, hi);
  };
  const auto [viewLo, viewHi] = span(*scroll->ViewRect());
  const auto [contentLo, contentHi] = span(*scroll->content.Get());
  const float slack = (contentHi - contentLo) - (viewHi - viewLo);
  // Content no wider than the view has nowhere to scroll, and the division below would be by zero
  // or by a negative number.
  if (slack <= 0) return;
  // A third of the view to the left of the mark: the road walked, then the levels to come.
  const float viewLeft = mark.Position().x - (viewHi - viewLo) / 3 - contentLo;
  // With content from 0 to 3000, a view 900 wide and the mark at 1500, the view's left edge
  // belongs at 1200 of 2100 spare units, about 0.57. Marks near either end are clamped to 0 or 1.
  scroll->SetHorizontalNormalizedPosition(std::clamp(viewLeft / slack, 0.0f, 1.0f));
  scroll->StopMovement();
}

void MapSceneTemplate::LevelBtnClick(int levelIndex) {
  // With 3 stored as passed, indices up to 4 open. After one accepted tap the flag refuses all
  // others until the map is set up again.
  if (levelIndex > PlayerSaveData::GetPassedLevel() + 1 || LevelBtnIsClicked) return;
  if (levelIndex < 0 || levelIndex >= static_cast<int>(buttons.size()) || !buttons[static_cast<size_t>(levelIndex)]) {
    Log::Warning("MapSceneTemplate: no level button " + std::to_string(levelIndex));
    return;
  }
  LevelBtnIsClicked = true;
  // Makes ChangeUnderWay true during the wait before ToLevel, so the language button can't start a
  // second change; LoadScene clears it.
  MySceneLoader::AnnounceChange(this);
  Transform* btn = buttons[static_cast<size_t>(levelIndex)]->GetTransform();

  if (ScrollRect* s = scrollRect.Get()) {
    // Scrolling stops here because the zoom offset is computed once, from where the button stands
    // now.
    s->horizontal = false;
    s->vertical = false;
  }
  MyPlaySound::Play("click_btn");

  if (ScaleController* zoom = scaleController.Get(); zoom && targetTran) {
    // The offset is the way from the button to the target point, turned from world into UI units
    // and then kept within the scene's bounds.
    Vec3 offset = (targetTran->Position() - btn->Position()) / CoordinateConversion::UIDistance2World;
    // Scene bounds may come crossed; Mathf's clamp stays defined where std::clamp does not.
    offset.x = Mathf::Clamp(offset.x, xMin, xMax);
    offset.y = Mathf::Clamp(offset.y, yMin, yMax);
    zoom->zoomPos = offset;
    zoom->ToZoom();
  }

  if (SceneObject* fx = EffectGO.Get()) CreateCopy(fx, btn);

  if (Transform* token = playerMark.Get()) {
    UIJumpAnim* jump = token->GetObject()->GetComponentInChildren<UIJumpAnim>(true);
    if (jump) jump->Stop();
    if (auto* walk = GetObject()->GetComponent<PathMovementItem>()) {
      // The stored value may lie outside the marks; the walk starts where the token was put.
      walk->currentPathIndex = ClampedLastLevel();
      walk->MoveTo(levelIndex);
    }
  }

  Ref<Transform> pressed(btn);
  // Swells to 1.2 in 0.5 s and returns in 0.2 s, well inside the 2.5 s before the scene changes.
  // The Ref is tested again because the button may be gone when the first part ends.
  Tweens::Scale(btn, 1.2f, 0.5f).OnComplete(this, [pressed] {
    if (Transform* b = pressed.Get()) Tweens::Scale(b, 1.0f, 0.2f);
  });

  PlayerSaveData::SetLastLevel(levelIndex);
  // Index 2 gives "Level3" unless sceneNames has an entry there, which then wins even if it is
  // empty.
  levelName = "Level" + std::to_string(levelIndex + 1);
  if (levelIndex < static_cast<int>(sceneNames.size())) levelName = sceneNames[static_cast<size_t>(levelIndex)];
  CallLater("ToLevel", 2.5f);
}

void MapSceneTemplate::ToLevel() { MySceneLoader::LoadScene(levelName); }

// Works from the next tap on, since LevelBtnClick reads the stored progress each time.
void MapSceneTemplate::AllLevelUnlock() { PlayerSaveData::SetPassedLevel(99); }
void MapSceneTemplate::ClearPassedLevel() { PlayerSaveData::ClearPassedLevel(); }

void MapSceneTemplate::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<MapSceneTemplate>("MapSceneTemplate")
      .Field("targetTran", &MapSceneTemplate::targetTran)
      .Field("buttons", &MapSceneTemplate::buttons)
      .Field("marks", &MapSceneTemplate::marks)
      .Field("playerMark", &MapSceneTemplate::playerMark)
      .Field("viewDisplays", &MapSceneTemplate::viewDisplays)
      .Field("viewItemDisplays", &MapSceneTemplate::viewItemDisplays)
      .Field("EffectGO", &MapSceneTemplate::EffectGO)
      .Field("scrollRect", &MapSceneTemplate::scrollRect)
      .Field("scaleController", &MapSceneTemplate::scaleController)
      .Field("xMin", &MapSceneTemplate::xMin)
      .Field("xMax", &MapSceneTemplate::xMax)
      .Field("yMin", &MapSceneTemplate::yMin)
      .Field("yMax", &MapSceneTemplate::yMax)
      .Field("sceneNames", &MapSceneTemplate::sceneNames)
      .Field("BGMusic", &MapSceneTemplate::BGMusic)
      .Field("autoOpenAllLevel", &MapSceneTemplate::autoOpenAllLevel)
      .Field("LevelBtnIsClicked", &MapSceneTemplate::LevelBtnIsClicked)
      .Field("levelName", &MapSceneTemplate::levelName)
      .Field("buttonPack", &MapSceneTemplate::buttonPack)
      .Field("markPack", &MapSceneTemplate::markPack)
      .Field("scaleValue", &MapSceneTemplate::scaleValue)
      .Method("LoadData", &MapSceneTemplate::LoadData)
      .Method("LevelBtnClick", &MapSceneTemplate::LevelBtnClick)
      .Method("ToLevel", &MapSceneTemplate::ToLevel)
      .Method("AllLevelUnlock", &MapSceneTemplate::AllLevelUnlock)
      .Method("ClearPassedLevel", &MapSceneTemplate::ClearPassedLevel);
}

/*
 * Launches copies of random templates from random points and destroys each when its move ends.
 * OnFirstFrame must come before Shot, because it computes the distance that Shot uses.
 */
#include "src/core/PrefabCreater.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "src/core/GameObjectTools.h"

void PrefabCreater::OnFirstFrame() {
  // Replaces whatever value was read from data. On a 1920 by 1080 screen this gives 0.01 * 1920 *
  // 1.2 = 23.04 units.
  moveDistance = 0.01f * static_cast<float>(std::max(Screen::Width(), Screen::Height())) * 1.2f;
}

void PrefabCreater::Shot() {
  // Empty references are dropped before the draw, so the random index cannot land on a missing
  // template or point.
  std::vector<SceneObject*> live;
  for (auto& p : prefabs)
    if (p) live.push_back(p.Get());
  std::vector<Transform*> points;
  for (auto& e : exports)
    if (e) points.push_back(e.Get());
  if (live.empty() || points.empty()) {
    // Shot may be called again and again, so the warning is given once per component.
    if (!logged_) Log::Warning("PrefabCreater: " + Name() + " has nothing to shoot or nowhere to shoot from");
    logged_ = true;
    return;
  }
  SceneObject* prefab = live[static_cast<size_t>(Random::Range(0, static_cast<int>(live.size())))];
  Transform* from = points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))];
  SceneObject* shot = GameObjectTools::CreateEntity(prefab, from);
  if (!shot) return;
  Transform* t = shot->GetTransform();
  t->SetPosition(from->Position());
  // The shot is also passed as the owner of the completion callback, which deletes that same
  // object.
  Tweens::Move(t, from->Position() + from->Right() * moveDistance, Random::Range(durationMin, durationMax))
      .OnComplete(shot, [shot] { Destroy(shot); });
}

void PrefabCreater::Register() {
  using P = PrefabCreater;
  TypeRegistry::Get()
      .ComponentType<P>("PrefabCreater")
      .Field("prefabs", &P::prefabs)
      .Field("exports", &P::exports)
      .Field("durationMin", &P::durationMin)
      .Field("durationMax", &P::durationMax)
      .Field("moveDistance", &P::moveDistance)
      .Method("Shot", &P::Shot);
}

/*
 * Describes the scene-building placeholder types to the registry, each through its own Register.
 * Of the methods registered here only TestLine's Finish acts, by invoking finEvent; the others
 * have empty bodies.
 */
#include "src/core/EditorMarkers.h"

// Play does not lead to Finish, so finEvent waits for a call of Finish itself.
void TestLine::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<TestLine>("TestLine")
      .Field("startPos", &TestLine::startPos)
      .Field("endPos", &TestLine::endPos)
      .Field("image", &TestLine::image)
      .Field("finEvent", &TestLine::finEvent)
      .Method("Play", &TestLine::Play)
      .Method("Finish", &TestLine::Finish);
}

void HideAnim::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<HideAnim>("HideAnim");
}

void EditorMarkPos::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<EditorMarkPos>("EditorMarkPos");
}

void EffectShow::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<EffectShow>("EffectShow").Field("prefab", &EffectShow::prefab).Method("Show", &EffectShow::Show);
}

// The times and index are carried as data; Play reads neither.
void AnimArrayPlay::Register() {
  TypeRegistry& r = TypeRegistry::Get();
  r.ComponentType<AnimArrayPlay>("AnimArrayPlay")
      .Field("array", &AnimArrayPlay::array)
      .Field("times", &AnimArrayPlay::times)
      .Field("index", &AnimArrayPlay::index)
      .Method("Play", &AnimArrayPlay::Play);
}

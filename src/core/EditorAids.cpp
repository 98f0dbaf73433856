/*
 * Registers the scene-building helpers and the event probes in one call. Some types go through
 * their own Register, the others are described inline against the shared registry.
 */
#include "src/core/ChangeScaleScript.h"
#include "src/core/DisplayInEditor.h"
#include "src/core/EditorMarkers.h"
#include "src/core/EventProbes.h"
#include "src/core/Image2SpriteRenderer.h"
#include "src/core/PositionZ20.h"
#include "src/core/PrefabCreater.h"
#include "src/core/TestTouchBtn.h"

void RegisterEditorAids() {
  TypeRegistry& r = TypeRegistry::Get();
  DisplayInEditor::Register();
  PositionZ20::Register();
  Image2SpriteRenderer::Register();
  ChangeScaleScript::Register();
  PrefabCreater::Register();
  TestTouchBtn::Register();
  // The quoted names are independent of the C++ ones, so renaming a member does not rename its
  // field or method in the registry.
  r.ComponentType<TestLine>("TestLine")
      .Field("startPos", &TestLine::startPos)
      .Field("endPos", &TestLine::endPos)
      .Field("image", &TestLine::image)
      .Field("finEvent", &TestLine::finEvent)
      .Method("Play", &TestLine::Play)
      .Method("Finish", &TestLine::Finish);
  // This type and the next three are registered by name alone, with no fields or methods.
  r.ComponentType<SendTest>("SendTest");
  r.ComponentType<ReceiveTest>("ReceiveTest");
  r.ComponentType<HideAnim>("HideAnim");
  r.ComponentType<EditorMarkPos>("EditorMarkPos");
  r.ComponentType<EffectShow>("EffectShow").Field("prefab", &EffectShow::prefab).Method("Show", &EffectShow::Show);
  r.ComponentType<AnimArrayPlay>("AnimArrayPlay")
      .Field("array", &AnimArrayPlay::array)
      .Field("times", &AnimArrayPlay::times)
      .Field("index", &AnimArrayPlay::index)
      .Method("Play", &AnimArrayPlay::Play);
}

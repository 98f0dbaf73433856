#include <gtest/gtest.h>

#include "src/core/MethodExtensionForTransform.h"
#include "tests/src/core/CoreScene.h"

// Scene files and AddComponentWithName reach every component by its class name.
TEST(CoreRegistration, EveryComponentByItsClassName) {
  PlayHarness h(CoreAssets());
  ASSERT_TRUE(h.LoadSceneText("S", CoreScene("")));
  const char* names[] = {
      "ButtonWithEvent", "PlayBGMusic", "BGSoundPlay", "MusicBtnScript", "PointerDown", "PointerEnter",
      "MyButtonSound",
  };
  for (const char* name : names) {
    SceneObject* o = SceneObject::Create(name, h.Find("Canvas")->GetTransform(), true);
    Component* c = MethodExtensionForComponent::AddComponentWithName(o, name);
    ASSERT_TRUE(c) << name;
    EXPECT_EQ(c->TypeName(), name);
  }
}
